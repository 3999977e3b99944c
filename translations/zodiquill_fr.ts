<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/screens/about_window.ui" line="+15"/>
        <source>Zodiquill icon</source>
        <translation>Icône de Zodiquill</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zodiquill is a combination if Chinese animal sign and Western star sign readings in one easy program. From your name, your sex and your date of birth it finds your animal sign in the Chinese calendar and your sun sign in the Western zodiac, and it reports the characteristics of each. Read about your ruling planet, your lucky colours and your best matches, and understand your positive and negative traits.</source>
        <translation>Zodiquill réunit en un seul programme simple le signe animal chinois et le signe du zodiaque occidental. À partir de votre nom, de votre sexe et de votre date de naissance, il trouve votre animal dans le calendrier chinois et votre signe solaire dans le zodiaque occidental, et décrit chacun. Découvrez votre planète maîtresse, vos couleurs porte-bonheur, vos meilleures affinités, vos qualités et vos défauts.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click here to visit {home}</source>
        <translation>Cliquez ici pour visiter {home}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Une activité à domicile&#xa0;: créez votre propre entreprise sur Internet et gagnez de l’argent en ligne. Obtenez ce logiciel entièrement aux couleurs de votre site.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Click here for more details.</source>
        <translation>Cliquez ici pour en savoir plus.</translation>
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
        <translation>Visitez {site}, le forum d’astrologie le plus populaire, et participez à la discussion.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Your Chinese Sign</source>
        <translation>Votre signe chinois</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Your Chinese Element</source>
        <translation>Votre élément chinois</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>About your element</source>
        <translation>À propos de votre élément</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>Votre date de naissance</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Ruling Planet</source>
        <translation>Planète maîtresse</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>Traits positifs</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>Traits négatifs</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Color</source>
        <translation>Couleur porte-bonheur</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>GemStone</source>
        <translation>Pierre précieuse</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Seasons</source>
        <translation>Saison favorable</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Month</source>
        <translation>Mois favorable</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Most Compatible Sign</source>
        <translation>Signe le plus compatible</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Least Compatible Sign</source>
        <translation>Signe le moins compatible</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Personnalités célèbres nées sous ce signe</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+83"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+74"/>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Une activité à domicile&#xa0;: créez votre propre entreprise sur Internet et gagnez de l’argent en ligne. Obtenez ce logiciel entièrement aux couleurs de votre site. Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>Vous avez un site web&#xa0;? Mettez son nom et son lien dans ce programme et offrez-le à vos visiteurs. L’aide explique comment faire. Cliquez ici pour en savoir plus sur le co-marquage.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gagner de l’argent</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/shell/command_line.cpp" line="+40"/>
        <source>Usage: zodiquill</source>
        <translation>Usage&#xa0;: zodiquill</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gives a Chinese zodiac or Western star-sign reading from a name, a sex and
a date of birth. A saved reading (a .chi or .str file) given on the command
line opens at once; when Zodiquill is already running, it opens there.</source>
        <translation>Donne une lecture astrologique chinoise ou occidentale à partir d’un nom,
d’un sexe et d’une date de naissance. Une fiche enregistrée (un fichier .chi
ou .str) donnée sur la ligne de commande s’ouvre aussitôt&#xa0;; si Zodiquill est
déjà lancé, elle s’y ouvre.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the version of Zodiquill and exits.</source>
        <translation>Affiche la version de Zodiquill et quitte.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>record</source>
        <comment>the argument&apos;s name in the usage</comment>
        <translation>fiche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A saved reading to open: a .chi (Chinese zodiac) or .str (star sign) file.</source>
        <translation>Une fiche enregistrée à ouvrir&#xa0;: un fichier .chi (astrologie chinoise) ou .str (signe du zodiaque).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>give at most one saved reading.</source>
        <translation>indiquez au plus une fiche enregistrée.</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.ui" line="+29"/>
        <source>Talk astrology with other readers in our free online discussion forum. Ask questions, share your readings and learn from each other. Visit us at {site}</source>
        <translation>Parlez d’astrologie avec d’autres amateurs sur notre forum gratuit. Posez vos questions, partagez vos lectures. Venez sur {site}</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Note: </source>
        <translation>Remarque&#xa0;: </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This program has been designed keeping in mind date settings according to MM/DD/YYYY format</source>
        <extracomment>The lists are month, day, year in every language. Name the format as the text &quot;MM/DD/YYYY&quot; is translated, or the order in words.</extracomment>
        <translation>Ce programme attend des dates au format MM/JJ/AAAA</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your Details Please</source>
        <translation>Vos informations</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Birth Day</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chinese Zodiac</source>
        <translation>Astrologie chinoise</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Star Signs</source>
        <translation>Signes du zodiaque</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Proceed</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Open Previously Saved Record</source>
        <translation>&amp;Ouvrir une fiche enregistrée</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>Vous avez un site web&#xa0;? Mettez son nom et son lien dans ce programme et offrez-le à vos visiteurs. L’aide explique comment faire. Cliquez ici pour en savoir plus sur le co-marquage.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Une activité à domicile&#xa0;: créez votre propre entreprise sur Internet et gagnez de l’argent en ligne. Obtenez ce logiciel entièrement aux couleurs de votre site. Cliquez ici pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../src/shell/qt_dialogs.cpp" line="+31"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/cups_queue.cpp" line="+93"/>
        <source>The printer %1 cannot be reached</source>
        <translation>L’imprimante %1 est injoignable</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer %1 is not accepting jobs</source>
        <translation>L’imprimante %1 n’accepte pas de travaux</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer %1 is stopped</source>
        <translation>L’imprimante %1 est arrêtée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 did not take the report</source>
        <translation>L’imprimante %1 n’a pas accepté le rapport</translation>
    </message>
    <message>
        <location filename="../src/printing/report_printing.cpp" line="+27"/>
        <source>Zodiquill report</source>
        <translation>Rapport Zodiquill</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>The report could not be laid out on the page.</source>
        <translation>Le rapport n’a pas pu être mis en page.</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>The printer &quot;%1&quot; cannot be found.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>No print server can be reached for the printer &quot;%1&quot;.</source>
        <translation>Aucun serveur d’impression n’est joignable pour l’imprimante «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer &quot;%1&quot; did not take the report.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’a pas accepté le rapport.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No printer can be reached: no print server answers at %1. The report can still be saved as a PDF file.</source>
        <translation>Aucune imprimante n’est joignable&#xa0;: aucun serveur d’impression ne répond à %1. Le rapport peut tout de même être enregistré au format PDF.</translation>
    </message>
    <message>
        <location filename="../src/shell/print_module_loader.cpp" line="+40"/>
        <source>%1 is a Qt plugin of another kind (%2), not the printing module (%3).</source>
        <translation>%1 est un module Qt d’un autre type (%2), pas le module d’impression (%3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is missing from %2.</source>
        <translation>%1 est absent de %2.</translation>
    </message>
    <message>
        <location filename="../src/shell/qt_print_service.cpp" line="+15"/>
        <source>The printing module could not be loaded. %1</source>
        <translation>Le module d’impression n’a pas pu être chargé. %1</translation>
    </message>
    <message>
        <location filename="../src/printing/print_server.cpp" line="+63"/>
        <source>The print server %1 does not answer. Try again later, or ask whoever looks after it.</source>
        <translation>Le serveur d’impression %1 ne répond pas. Réessayez plus tard ou demandez à la personne qui s’en occupe.</translation>
    </message>
</context>
<context>
    <name>RecordFileCheck</name>
    <message>
        <location filename="../src/records/record_file_check.cpp" line="+23"/>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is empty</source>
        <translation>le fichier est vide</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../src/reports/compose_report.cpp" line="+35"/>
        <location line="+27"/>
        <source>Name: </source>
        <translation>Nom&#xa0;: </translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Date of Birth: </source>
        <translation>Date de naissance&#xa0;: </translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Sign: </source>
        <translation>Signe&#xa0;: </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Element: </source>
        <translation>Élément&#xa0;: </translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Ruling Planet: </source>
        <translation>Planète maîtresse&#xa0;: </translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Element: </source>
        <comment>the Chinese element</comment>
        <translation>Élément&#xa0;: </translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>Positive Traits: </source>
        <translation>Traits positifs&#xa0;: </translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Negative Traits: </source>
        <translation>Traits négatifs&#xa0;: </translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Most Compatible Sign: </source>
        <translation>Signe le plus compatible&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Least Compatible Sign: </source>
        <translation>Signe le moins compatible&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Lucky Color: </source>
        <translation>Couleur porte-bonheur&#xa0;: </translation>
    </message>
    <message>
        <location line="-23"/>
        <source>GemStone: </source>
        <translation>Pierre précieuse&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy: </source>
        <translation>Énergie&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Season: </source>
        <translation>Saison favorable&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Month: </source>
        <translation>Mois favorable&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Famous Persons of this Star Sign are: </source>
        <comment>the Chinese sign</comment>
        <translation>Personnalités célèbres de ce signe&#xa0;: </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Famous Persons of this Star Sign are: </source>
        <translation>Personnalités célèbres de ce signe&#xa0;: </translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Lucky Number: </source>
        <translation>Nombre porte-bonheur&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>Jour de chance&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compatibility: </source>
        <translation>Compatibilité&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>Pierre de naissance&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality: </source>
        <translation>Qualité&#xa0;: </translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.ui" line="+9"/>
        <source>The most popular online astrology forum</source>
        <translation>Le forum d’astrologie en ligne le plus populaire</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Come and visit our forum at {site}</source>
        <translation>Venez visiter notre forum sur {site}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To advertise on this program, write to advertise@zodiquill.example</source>
        <translation>Pour faire de la publicité dans ce programme, écrivez à advertise@zodiquill.example</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>Vous avez un site web&#xa0;? Mettez son nom et son lien dans ce programme et offrez-le à vos visiteurs. L’aide explique comment faire. Cliquez ici pour en savoir plus sur le co-marquage.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Une activité à domicile&#xa0;: créez votre propre entreprise sur Internet et gagnez de l’argent en ligne. Obtenez ce logiciel entièrement aux couleurs de votre site. Cliquez ici pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>SavedRecord</name>
    <message>
        <location filename="../src/records/saved_record.cpp" line="+126"/>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This disk cannot set space aside for it, and writing over it without that could destroy the saved record. Save it under another name or in another folder.</source>
        <translation>Ce disque ne peut pas lui réserver de place, et l’écraser sans cela pourrait détruire la fiche enregistrée. Enregistrez-la sous un autre nom ou dans un autre dossier.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1. The old record could not be put back either.</source>
        <translation>%1. L’ancienne fiche n’a pas pu être remise en place non plus.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters, for example in pinyin.</source>
        <translation>Une fiche enregistrée garde les noms en lettres latines&#xa0;: veuillez saisir le nom en lettres latines, par exemple en pinyin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters.</source>
        <translation>Une fiche enregistrée garde les noms en lettres latines&#xa0;: veuillez saisir le nom en lettres latines.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sex</source>
        <translation>sexe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>year</source>
        <translation>année</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The %1 contains %2, which a saved record cannot hold.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» contient %2, qu’une fiche enregistrée ne peut pas contenir.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The record could not be written to %1: %2</source>
        <translation>La fiche n’a pas pu être écrite dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/records/character_description.cpp" line="+17"/>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+34"/>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>an invisible soft hyphen</source>
        <translation>un trait d’union conditionnel invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Arabic letter mark</source>
        <translation>une marque de lettre arabe invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Mongolian vowel separator</source>
        <translation>un séparateur de voyelles mongol invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width space</source>
        <translation>une espace sans chasse invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width non-joiner</source>
        <translation>un antiliant sans chasse invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width joiner</source>
        <translation>un liant sans chasse invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right mark</source>
        <translation>une marque gauche-à-droite invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left mark</source>
        <translation>une marque droite-à-gauche invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right embedding</source>
        <translation>un enchâssement gauche-à-droite invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left embedding</source>
        <translation>un enchâssement droite-à-gauche invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of a text direction change</source>
        <translation>une fin invisible de changement de sens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right override</source>
        <translation>un forçage gauche-à-droite invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left override</source>
        <translation>un forçage droite-à-gauche invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible word joiner</source>
        <translation>un gluon de mots invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right isolate</source>
        <translation>un isolat gauche-à-droite invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left isolate</source>
        <translation>un isolat droite-à-gauche invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible first-strong isolate</source>
        <translation>un isolat invisible (premier caractère fort)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of an isolate</source>
        <translation>une fin d’isolat invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width no-break space</source>
        <translation>une espace insécable sans chasse invisible</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an incomplete character (half of a surrogate pair)</source>
        <translation>un caractère incomplet (une moitié de paire de substitution)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an invisible control character</source>
        <translation>un caractère de commande invisible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an invisible formatting character</source>
        <translation>un caractère de mise en forme invisible</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a paragraph break</source>
        <translation>un saut de paragraphe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/records/open_saved_record.cpp" line="+50"/>
        <source>Please Check The File.</source>
        <translation>Veuillez vérifier le fichier.</translation>
    </message>
</context>
<context>
    <name>StarReadingScreen</name>
    <message>
        <location filename="../src/screens/star_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>Visitez {site}, le forum d’astrologie le plus populaire, et participez à la discussion.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Your Date of Birth</source>
        <translation>Votre date de naissance</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your Star Sign</source>
        <translation>Votre signe du zodiaque</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Picture of the star sign</source>
        <translation>Image du signe</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ruling Planet</source>
        <translation>Planète maîtresse</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>Traits positifs</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>Traits négatifs</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Number</source>
        <translation>Nombre porte-bonheur</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Color</source>
        <translation>Couleur porte-bonheur</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Day</source>
        <translation>Jour de chance</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Compatibility</source>
        <translation>Compatibilité</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Personnalités célèbres nées sous ce signe</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>BirthStone</source>
        <translation>Pierre de naissance</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+83"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+74"/>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Une activité à domicile&#xa0;: créez votre propre entreprise sur Internet et gagnez de l’argent en ligne. Obtenez ce logiciel entièrement aux couleurs de votre site. Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>Vous avez un site web&#xa0;? Mettez son nom et son lien dans ce programme et offrez-le à vos visiteurs. L’aide explique comment faire. Cliquez ici pour en savoir plus sur le co-marquage.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gagner de l’argent</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../src/shell/start_up.cpp" line="+88"/>
        <source>Application is already running</source>
        <translation>Zodiquill est déjà lancé</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/shell/update_reminder.cpp" line="+76"/>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.
Voulez-vous rechercher une mise à jour&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <location filename="../src/zodiac/shown_names.cpp" line="+15"/>
        <source>Rat</source>
        <translation>Rat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ox</source>
        <translation>Buffle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rabbit</source>
        <translation>Lapin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snake</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation>Cheval</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goat</source>
        <translation>Chèvre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monkey</source>
        <translation>Singe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rooster</source>
        <translation>Coq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dog</source>
        <translation>Chien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pig</source>
        <translation>Cochon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metal</source>
        <translation>Métal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>May</source>
        <extracomment>the month</extracomment>
        <translation>mai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 %2, %3</source>
        <comment>the first of the month</comment>
        <extracomment>The same on the first day of a month (%2 is 1), for a language that writes that day otherwise, as French does: &quot;1er janvier 2000&quot;</extracomment>
        <translation>%2er %1 %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, %3</source>
        <extracomment>%1 the month&apos;s name, %2 the day of the month, %3 the year</extracomment>
        <translation>%2 %1 %3</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <location filename="../src/shell/web_links.cpp" line="+16"/>
        <source>No web browser could be started for this page. To see it, open this address in a browser:
%1</source>
        <translation>Aucun navigateur web n’a pu être lancé pour cette page. Pour la voir, ouvrez cette adresse dans un navigateur&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>zodiquill::ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.cpp" line="+73"/>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
</context>
<context>
    <name>zodiquill::MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.cpp" line="+47"/>
        <source>MM/DD/YYYY</source>
        <extracomment>The date format as the note below the lists names it, kept on one line: month, day, year, in your language&apos;s letters (French MM/JJ/AAAA). Write it into the note exactly as here, or name the order in words without slashes.</extracomment>
        <translation>MM/JJ/AAAA</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Month of birth</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of birth</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year of birth</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Specify Your Sex</source>
        <translation>Veuillez indiquer votre sexe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Select One Option</source>
        <translation>Veuillez choisir une option</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Veuillez saisir une date valide&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Veuillez saisir une date valide&#xa0;!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select the source file</source>
        <translation>Choisir le fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zodiquill Chinese Zodiac (*.chi)</source>
        <translation>Astrologie chinoise Zodiquill (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zodiquill Star Signs(*.str)</source>
        <translation>Signes du zodiaque Zodiquill (*.str)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The record %1 could not be read: %2.</source>
        <translation>La fiche %1 n’a pas pu être lue&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>zodiquill::ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.cpp" line="+78"/>
        <source>Save Your Chinese Astrology Result ....</source>
        <translation>Enregistrer votre lecture d’astrologie chinoise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Your Star Sign Result ....</source>
        <translation>Enregistrer votre lecture du zodiaque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rich Text Format (*.chi)</source>
        <translation>Astrologie chinoise Zodiquill (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rich Text Format (*.str)</source>
        <translation>Signes du zodiaque Zodiquill (*.str)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The record was not saved.
%1</source>
        <translation>La fiche n’a pas été enregistrée.
%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The report was not printed.
%1</source>
        <translation>Le rapport n’a pas été imprimé.
%1</translation>
    </message>
</context>
<context>
    <name>zodiquill::ResultScreen</name>
    <message>
        <location filename="../src/screens/result_screen.cpp" line="+18"/>
        <source>Mr. %1</source>
        <translation>M. %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ms. / Mrs. %1</source>
        <translation>Mme %1</translation>
    </message>
</context>
</TS>
