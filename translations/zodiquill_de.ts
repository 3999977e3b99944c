<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/screens/about_window.ui" line="+15"/>
        <source>Zodiquill icon</source>
        <translation>Zodiquill-Symbol</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zodiquill is a combination if Chinese animal sign and Western star sign readings in one easy program. From your name, your sex and your date of birth it finds your animal sign in the Chinese calendar and your sun sign in the Western zodiac, and it reports the characteristics of each. Read about your ruling planet, your lucky colours and your best matches, and understand your positive and negative traits.</source>
        <translation>Zodiquill vereint chinesisches und westliches Horoskop in einem einfachen Programm. Aus Name, Geschlecht und Geburtsdatum ermittelt es Ihr chinesisches Tierzeichen und Ihr westliches Sternzeichen und beschreibt beide. Erfahren Sie mehr über Ihren Herrscherplaneten, Ihre Glücksfarben und die Zeichen, die zu Ihnen passen, und lernen Sie Ihre Stärken und Schwächen kennen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click here to visit {home}</source>
        <translation>Hier klicken, um {home} zu besuchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Dieses Programm gibt es auch unter dem Namen Ihrer Website.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Click here for more details.</source>
        <translation>Hier klicken für weitere Einzelheiten.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>Besuchen Sie {site}, das beliebteste Astrologie-Forum im Netz, und reden Sie mit.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Your Chinese Sign</source>
        <translation>Ihr Tierzeichen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Your Chinese Element</source>
        <translation>Ihr chinesisches Element</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>About your element</source>
        <translation>Über Ihr Element</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>Ihr Geburtsdatum</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>Positive Eigenschaften</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>Negative Eigenschaften</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>GemStone</source>
        <translation>Edelstein</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Seasons</source>
        <translation>Glücksjahreszeit</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Month</source>
        <translation>Glücksmonat</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Most Compatible Sign</source>
        <translation>Passt am besten zu</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Least Compatible Sign</source>
        <translation>Passt am wenigsten zu</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Berühmte Menschen dieses Zeichens</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+83"/>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+74"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Dieses Programm gibt es auch unter dem Namen Ihrer Website. Hier klicken für weitere Einzelheiten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>Sie haben eine Website? Setzen Sie deren Namen und Link in dieses Programm und geben Sie es an Ihre Besucher weiter. Die Hilfe erklärt, wie es geht. Hier klicken für mehr über Co-Branding.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber das Programm</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Geld verdienen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/shell/command_line.cpp" line="+40"/>
        <source>Usage: zodiquill</source>
        <translation>Aufruf: zodiquill</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gives a Chinese zodiac or Western star-sign reading from a name, a sex and
a date of birth. A saved reading (a .chi or .str file) given on the command
line opens at once; when Zodiquill is already running, it opens there.</source>
        <translation>Erstellt aus Name, Geschlecht und Geburtsdatum eine Deutung nach dem
chinesischen Tierkreis oder dem westlichen Sternzeichen. Eine gespeicherte
Deutung (eine .chi- oder .str-Datei) auf der Befehlszeile wird sofort geöffnet;
läuft Zodiquill schon, öffnet sie sich dort.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the version of Zodiquill and exits.</source>
        <translation>Zeigt die Version von Zodiquill und beendet das Programm.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>record</source>
        <comment>the argument&apos;s name in the usage</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A saved reading to open: a .chi (Chinese zodiac) or .str (star sign) file.</source>
        <translation>Eine gespeicherte Deutung zum Öffnen: eine .chi-Datei (chinesisches Tierzeichen) oder .str-Datei (Sternzeichen).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>give at most one saved reading.</source>
        <translation>Bitte höchstens eine gespeicherte Deutung angeben.</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.ui" line="+29"/>
        <source>Talk astrology with other readers in our free online discussion forum. Ask questions, share your readings and learn from each other. Visit us at {site}</source>
        <translation>Reden Sie in unserem Forum mit anderen über Astrologie, stellen Sie Fragen, teilen Sie Ihre Deutungen: {site}</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Note: </source>
        <translation>Hinweis: </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This program has been designed keeping in mind date settings according to MM/DD/YYYY format</source>
        <extracomment>The lists are month, day, year in every language. Name the format as the text &quot;MM/DD/YYYY&quot; is translated, or the order in words.</extracomment>
        <translation>Das Datum wird in der Reihenfolge Monat, Tag, Jahr angegeben.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your Details Please</source>
        <translation>Ihre Angaben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Birth Day</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Option</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chinese Zodiac</source>
        <translation>Chinesisches Horoskop</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Star Signs</source>
        <translation>Sternzeichen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Proceed</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Open Previously Saved Record</source>
        <translation>&amp;Gespeicherte Angaben öffnen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>Sie haben eine Website? Setzen Sie deren Namen und Link in dieses Programm und geben Sie es an Ihre Besucher weiter. Die Hilfe erklärt, wie es geht. Hier klicken für mehr über Co-Branding.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Dieses Programm gibt es auch unter dem Namen Ihrer Website. Hier klicken für weitere Einzelheiten.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../src/shell/qt_dialogs.cpp" line="+31"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/cups_queue.cpp" line="+93"/>
        <source>The printer %1 cannot be reached</source>
        <translation>Der Drucker %1 ist nicht erreichbar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer %1 is not accepting jobs</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer %1 is stopped</source>
        <translation>Der Drucker %1 ist angehalten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 did not take the report</source>
        <translation>Der Drucker %1 hat den Bericht nicht angenommen</translation>
    </message>
    <message>
        <location filename="../src/printing/report_printing.cpp" line="+27"/>
        <source>Zodiquill report</source>
        <translation>Zodiquill-Bericht</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>The report could not be laid out on the page.</source>
        <translation>Der Bericht ließ sich nicht auf der Seite anordnen.</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>The printer &quot;%1&quot; cannot be found.</source>
        <translation>Der Drucker „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>No print server can be reached for the printer &quot;%1&quot;.</source>
        <translation>Für den Drucker „%1“ ist kein Druckserver erreichbar.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer &quot;%1&quot; did not take the report.</source>
        <translation>Der Drucker „%1“ hat den Bericht nicht angenommen.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No printer can be reached: no print server answers at %1. The report can still be saved as a PDF file.</source>
        <translation>Kein Drucker erreichbar: Unter %1 antwortet kein Druckserver. Der Bericht lässt sich aber als PDF-Datei speichern.</translation>
    </message>
    <message>
        <location filename="../src/shell/print_module_loader.cpp" line="+40"/>
        <source>%1 is a Qt plugin of another kind (%2), not the printing module (%3).</source>
        <translation>%1 ist ein Qt-Plugin anderer Art (%2), nicht das Druckmodul (%3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is missing from %2.</source>
        <translation>%1 fehlt in %2.</translation>
    </message>
    <message>
        <location filename="../src/shell/qt_print_service.cpp" line="+15"/>
        <source>The printing module could not be loaded. %1</source>
        <translation>Das Druckmodul konnte nicht geladen werden. %1</translation>
    </message>
    <message>
        <location filename="../src/printing/print_server.cpp" line="+63"/>
        <source>The print server %1 does not answer. Try again later, or ask whoever looks after it.</source>
        <translation>Der Druckserver %1 antwortet nicht. Versuchen Sie es später erneut oder fragen Sie Ihren Administrator.</translation>
    </message>
</context>
<context>
    <name>RecordFileCheck</name>
    <message>
        <location filename="../src/records/record_file_check.cpp" line="+23"/>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../src/reports/compose_report.cpp" line="+35"/>
        <location line="+27"/>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Date of Birth: </source>
        <translation>Geburtsdatum: </translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Sign: </source>
        <translation>Tierzeichen: </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Element: </source>
        <translation>Element: </translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Ruling Planet: </source>
        <translation>Herrscherplanet: </translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Element: </source>
        <comment>the Chinese element</comment>
        <translation>Element: </translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>Positive Traits: </source>
        <translation>Positive Eigenschaften: </translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Negative Traits: </source>
        <translation>Negative Eigenschaften: </translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Most Compatible Sign: </source>
        <translation>Passt am besten zu: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Least Compatible Sign: </source>
        <translation>Passt am wenigsten zu: </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Lucky Color: </source>
        <translation>Glücksfarbe: </translation>
    </message>
    <message>
        <location line="-23"/>
        <source>GemStone: </source>
        <translation>Edelstein: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy: </source>
        <translation>Energie: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Season: </source>
        <translation>Glücksjahreszeit: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Month: </source>
        <translation>Glücksmonat: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Famous Persons of this Star Sign are: </source>
        <comment>the Chinese sign</comment>
        <translation>Berühmte Menschen dieses Zeichens: </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Famous Persons of this Star Sign are: </source>
        <translation>Berühmte Menschen dieses Zeichens: </translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Lucky Number: </source>
        <translation>Glückszahl: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>Glückstag: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compatibility: </source>
        <translation>Passt gut zu: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>Geburtsstein: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality: </source>
        <translation>Qualität: </translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.ui" line="+9"/>
        <source>The most popular online astrology forum</source>
        <translation>Das beliebteste Astrologie-Forum im Netz</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Come and visit our forum at {site}</source>
        <translation>Besuchen Sie unser Forum auf {site}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To advertise on this program, write to advertise@zodiquill.example</source>
        <translation>Für Werbung in diesem Programm schreiben Sie an advertise@zodiquill.example</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>Sie haben eine Website? Setzen Sie deren Namen und Link in dieses Programm und geben Sie es an Ihre Besucher weiter. Die Hilfe erklärt, wie es geht. Hier klicken für mehr über Co-Branding.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Dieses Programm gibt es auch unter dem Namen Ihrer Website. Hier klicken für weitere Einzelheiten.</translation>
    </message>
</context>
<context>
    <name>SavedRecord</name>
    <message>
        <location filename="../src/records/saved_record.cpp" line="+126"/>
        <source>It is not a regular file.</source>
        <translation>Keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This disk cannot set space aside for it, and writing over it without that could destroy the saved record. Save it under another name or in another folder.</source>
        <translation>Dieser Datenträger kann dafür keinen Platz reservieren, und ein Überschreiben ohne Reserve könnte die gespeicherten Angaben zerstören. Speichern Sie unter einem anderen Namen oder in einem anderen Ordner.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1. The old record could not be put back either.</source>
        <translation>%1. Auch die alten Angaben ließen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters, for example in pinyin.</source>
        <translation>Namen werden nur in lateinischen Buchstaben gespeichert. Bitte geben Sie den Namen in lateinischen Buchstaben ein, zum Beispiel in Pinyin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters.</source>
        <translation>Namen werden nur in lateinischen Buchstaben gespeichert. Bitte geben Sie den Namen in lateinischen Buchstaben ein.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The %1 contains %2, which a saved record cannot hold.</source>
        <translation>Das Feld „%1“ enthält %2, und das lässt sich nicht speichern.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The record could not be written to %1: %2</source>
        <translation>Die Angaben konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../src/records/character_description.cpp" line="+17"/>
        <source>a tab</source>
        <translation>einen Tabulator</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+34"/>
        <source>a line break</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>an invisible soft hyphen</source>
        <translation>einen unsichtbaren weichen Trennstrich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Arabic letter mark</source>
        <translation>eine unsichtbare arabische Buchstabenmarke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Mongolian vowel separator</source>
        <translation>einen unsichtbaren mongolischen Vokaltrenner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width space</source>
        <translation>ein unsichtbares Leerzeichen ohne Breite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width non-joiner</source>
        <translation>einen unsichtbaren Nicht-Verbinder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width joiner</source>
        <translation>einen unsichtbaren Verbinder ohne Breite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right mark</source>
        <translation>eine unsichtbare Links-nach-rechts-Marke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left mark</source>
        <translation>eine unsichtbare Rechts-nach-links-Marke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right embedding</source>
        <translation>eine unsichtbare Links-nach-rechts-Einbettung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left embedding</source>
        <translation>eine unsichtbare Rechts-nach-links-Einbettung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of a text direction change</source>
        <translation>ein unsichtbares Ende einer Richtungsänderung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right override</source>
        <translation>eine unsichtbare Links-nach-rechts-Überschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left override</source>
        <translation>eine unsichtbare Rechts-nach-links-Überschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible word joiner</source>
        <translation>einen unsichtbaren Wortverbinder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right isolate</source>
        <translation>eine unsichtbare Links-nach-rechts-Isolierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left isolate</source>
        <translation>eine unsichtbare Rechts-nach-links-Isolierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible first-strong isolate</source>
        <translation>eine unsichtbare Isolierung nach dem ersten starken Zeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of an isolate</source>
        <translation>ein unsichtbares Ende einer Isolierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width no-break space</source>
        <translation>ein unsichtbares geschütztes Leerzeichen ohne Breite</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an incomplete character (half of a surrogate pair)</source>
        <translation>ein unvollständiges Zeichen (ein halbes Surrogatpaar)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an invisible control character</source>
        <translation>ein unsichtbares Steuerzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an invisible formatting character</source>
        <translation>ein unsichtbares Formatierungszeichen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a paragraph break</source>
        <translation>einen Absatzumbruch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <location filename="../src/records/open_saved_record.cpp" line="+50"/>
        <source>Please Check The File.</source>
        <translation>Bitte prüfen Sie die Datei.</translation>
    </message>
</context>
<context>
    <name>StarReadingScreen</name>
    <message>
        <location filename="../src/screens/star_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>Besuchen Sie {site}, das beliebteste Astrologie-Forum im Netz, und reden Sie mit.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Your Date of Birth</source>
        <translation>Ihr Geburtsdatum</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your Star Sign</source>
        <translation>Ihr Sternzeichen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Picture of the star sign</source>
        <translation>Bild des Sternzeichens</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>Positive Eigenschaften</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>Negative Eigenschaften</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Number</source>
        <translation>Glückszahl</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Day</source>
        <translation>Glückstag</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Compatibility</source>
        <translation>Passt gut zu</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Berühmte Menschen dieses Zeichens</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>BirthStone</source>
        <translation>Geburtsstein</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+83"/>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+74"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Gründen Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Dieses Programm gibt es auch unter dem Namen Ihrer Website. Hier klicken für weitere Einzelheiten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>Sie haben eine Website? Setzen Sie deren Namen und Link in dieses Programm und geben Sie es an Ihre Besucher weiter. Die Hilfe erklärt, wie es geht. Hier klicken für mehr über Co-Branding.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber das Programm</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Geld verdienen</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../src/shell/start_up.cpp" line="+88"/>
        <source>Application is already running</source>
        <translation>Zodiquill läuft bereits</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/shell/update_reminder.cpp" line="+76"/>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Möglicherweise gibt es eine neue Version dieses Programms.
Möchten Sie jetzt nach Updates suchen?</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <location filename="../src/zodiac/shown_names.cpp" line="+15"/>
        <source>Rat</source>
        <translation>Ratte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ox</source>
        <translation>Büffel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger</source>
        <translation>Tiger</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rabbit</source>
        <translation>Hase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>Drache</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snake</source>
        <translation>Schlange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation>Pferd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goat</source>
        <translation>Ziege</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monkey</source>
        <translation>Affe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rooster</source>
        <translation>Hahn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pig</source>
        <translation>Schwein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>May</source>
        <extracomment>the month</extracomment>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 %2, %3</source>
        <comment>the first of the month</comment>
        <extracomment>The same on the first day of a month (%2 is 1), for a language that writes that day otherwise, as French does: &quot;1er janvier 2000&quot;</extracomment>
        <translation>%2. %1 %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, %3</source>
        <extracomment>%1 the month&apos;s name, %2 the day of the month, %3 the year</extracomment>
        <translation>%2. %1 %3</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <location filename="../src/shell/web_links.cpp" line="+16"/>
        <source>No web browser could be started for this page. To see it, open this address in a browser:
%1</source>
        <translation>Für diese Seite ließ sich kein Webbrowser starten. Öffnen Sie diese Adresse in einem Browser:
%1</translation>
    </message>
</context>
<context>
    <name>zodiquill::ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.cpp" line="+73"/>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
</context>
<context>
    <name>zodiquill::MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.cpp" line="+47"/>
        <source>MM/DD/YYYY</source>
        <extracomment>The date format as the note below the lists names it, kept on one line: month, day, year, in your language&apos;s letters (French MM/JJ/AAAA). Write it into the note exactly as here, or name the order in words without slashes.</extracomment>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Month of birth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of birth</source>
        <translation>Tag der Geburt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year of birth</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Specify Your Sex</source>
        <translation>Bitte geben Sie Ihr Geschlecht an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Select One Option</source>
        <translation>Bitte treffen Sie eine Auswahl</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte geben Sie ein gültiges Datum ein!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Bitte geben Sie ein gültiges Datum ein!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select the source file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zodiquill Chinese Zodiac (*.chi)</source>
        <translation>Chinesisches Horoskop (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zodiquill Star Signs(*.str)</source>
        <translation>Sternzeichen (*.str)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The record %1 could not be read: %2.</source>
        <translation>Die Angaben in %1 ließen sich nicht lesen: %2.</translation>
    </message>
</context>
<context>
    <name>zodiquill::ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.cpp" line="+78"/>
        <source>Save Your Chinese Astrology Result ....</source>
        <translation>Chinesische Deutung speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Your Star Sign Result ....</source>
        <translation>Sternzeichen-Deutung speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rich Text Format (*.chi)</source>
        <translation>Chinesisches Horoskop (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rich Text Format (*.str)</source>
        <translation>Sternzeichen (*.str)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The record was not saved.
%1</source>
        <translation>Die Angaben wurden nicht gespeichert.
%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The report was not printed.
%1</source>
        <translation>Der Bericht wurde nicht gedruckt.
%1</translation>
    </message>
</context>
<context>
    <name>zodiquill::ResultScreen</name>
    <message>
        <location filename="../src/screens/result_screen.cpp" line="+18"/>
        <source>Mr. %1</source>
        <translation>Herr %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ms. / Mrs. %1</source>
        <translation>Frau %1</translation>
    </message>
</context>
</TS>
