<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/screens/about_window.ui" line="+15"/>
        <source>Zodiquill icon</source>
        <translation>Icono de Zodiquill</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zodiquill is a combination if Chinese animal sign and Western star sign readings in one easy program. From your name, your sex and your date of birth it finds your animal sign in the Chinese calendar and your sun sign in the Western zodiac, and it reports the characteristics of each. Read about your ruling planet, your lucky colours and your best matches, and understand your positive and negative traits.</source>
        <translation>Zodiquill reúne en un programa sencillo el animal del horóscopo chino y el signo del zodiaco occidental. A partir de tu nombre, tu sexo y tu fecha de nacimiento, encuentra tu animal en el calendario chino y tu signo solar en el zodiaco occidental, y describe las características de cada uno. Descubre tu planeta regente, tus colores de la suerte y tus mejores afinidades, y conoce tus rasgos positivos y negativos.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click here to visit {home}</source>
        <translation>Haz clic aquí para visitar {home}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en Internet y gana dinero en línea. Consigue este programa con la marca de tu sitio web.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Click here for more details.</source>
        <translation>Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>Visita {site}, el foro de astrología en línea más popular, y únete a la conversación.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>Hola</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Your Chinese Sign</source>
        <translation>Tu signo chino</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Your Chinese Element</source>
        <translation>Tu elemento chino</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>About your element</source>
        <translation>Sobre tu elemento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>Tu fecha de nacimiento</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>Rasgos positivos</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>Rasgos negativos</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Color</source>
        <translation>Color de la suerte</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>GemStone</source>
        <translation>Piedra preciosa</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Seasons</source>
        <translation>Estación de la suerte</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Month</source>
        <translation>Mes de la suerte</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Most Compatible Sign</source>
        <translation>Signo más compatible</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Least Compatible Sign</source>
        <translation>Signo menos compatible</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Personajes famosos de este signo</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+83"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+74"/>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en Internet y gana dinero en línea. Consigue este programa con la marca de tu sitio web. Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>¿Tienes un sitio web? Pon su nombre y su enlace en este programa y ofrécelo a tus visitantes. La ayuda explica cómo hacerlo. Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nuestra web</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>Acerca del &amp;programa</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>Ganar &amp;dinero</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/shell/command_line.cpp" line="+40"/>
        <source>Usage: zodiquill</source>
        <translation>Uso: zodiquill</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gives a Chinese zodiac or Western star-sign reading from a name, a sex and
a date of birth. A saved reading (a .chi or .str file) given on the command
line opens at once; when Zodiquill is already running, it opens there.</source>
        <translation>Da una lectura del horóscopo chino o del signo del zodiaco occidental a partir
de un nombre, un sexo y una fecha de nacimiento. Una lectura guardada (un
archivo .chi o .str) indicada en la línea de comandos se abre en el acto; si
Zodiquill ya está en marcha, se abre allí.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the version of Zodiquill and exits.</source>
        <translation>Muestra la versión de Zodiquill y termina.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>record</source>
        <comment>the argument&apos;s name in the usage</comment>
        <translation>lectura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A saved reading to open: a .chi (Chinese zodiac) or .str (star sign) file.</source>
        <translation>Una lectura guardada que abrir: un archivo .chi (horóscopo chino) o .str (signo del zodiaco).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>give at most one saved reading.</source>
        <translation>indica como máximo una lectura guardada.</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.ui" line="+29"/>
        <source>Talk astrology with other readers in our free online discussion forum. Ask questions, share your readings and learn from each other. Visit us at {site}</source>
        <translation>Habla de astrología con otros lectores en nuestro foro gratuito. Pregunta, comparte tus lecturas y aprende de los demás. Visítanos en {site}</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Note: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This program has been designed keeping in mind date settings according to MM/DD/YYYY format</source>
        <extracomment>The lists are month, day, year in every language. Name the format as the text &quot;MM/DD/YYYY&quot; is translated, or the order in words.</extracomment>
        <translation>Las fechas van en el orden mes, día, año.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your Details Please</source>
        <translation>Tus datos, por favor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Birth Day</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chinese Zodiac</source>
        <translation>Horóscopo chino</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Star Signs</source>
        <translation>Signos del zodiaco</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Proceed</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Open Previously Saved Record</source>
        <translation>&amp;Abrir datos guardados</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>¿Tienes un sitio web? Pon su nombre y su enlace en este programa y ofrécelo a tus visitantes. La ayuda explica cómo hacerlo. Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en Internet y gana dinero en línea. Consigue este programa con la marca de tu sitio web. Haz clic aquí para saber más.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../src/shell/qt_dialogs.cpp" line="+31"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/cups_queue.cpp" line="+93"/>
        <source>The printer %1 cannot be reached</source>
        <translation>No se puede acceder a la impresora %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer %1 is not accepting jobs</source>
        <translation>La impresora %1 no acepta trabajos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer %1 is stopped</source>
        <translation>La impresora %1 está detenida</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 did not take the report</source>
        <translation>La impresora %1 no ha aceptado el informe</translation>
    </message>
    <message>
        <location filename="../src/printing/report_printing.cpp" line="+27"/>
        <source>Zodiquill report</source>
        <translation>Informe de Zodiquill</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>The report could not be laid out on the page.</source>
        <translation>No se ha podido ajustar el informe a la página.</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>The printer &quot;%1&quot; cannot be found.</source>
        <translation>No se encuentra la impresora «%1».</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>No print server can be reached for the printer &quot;%1&quot;.</source>
        <translation>No se puede acceder a ningún servidor de impresión para la impresora «%1».</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>No se ha podido escribir el archivo «%1».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer &quot;%1&quot; did not take the report.</source>
        <translation>La impresora «%1» no ha aceptado el informe.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No printer can be reached: no print server answers at %1. The report can still be saved as a PDF file.</source>
        <translation>No se puede acceder a ninguna impresora: ningún servidor de impresión responde en %1. El informe se puede guardar igualmente como archivo PDF.</translation>
    </message>
    <message>
        <location filename="../src/shell/print_module_loader.cpp" line="+40"/>
        <source>%1 is a Qt plugin of another kind (%2), not the printing module (%3).</source>
        <translation>%1 es un complemento de Qt de otro tipo (%2), no el módulo de impresión (%3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is missing from %2.</source>
        <translation>Falta %1 en %2.</translation>
    </message>
    <message>
        <location filename="../src/shell/qt_print_service.cpp" line="+15"/>
        <source>The printing module could not be loaded. %1</source>
        <translation>No se ha podido cargar el módulo de impresión. %1</translation>
    </message>
    <message>
        <location filename="../src/printing/print_server.cpp" line="+63"/>
        <source>The print server %1 does not answer. Try again later, or ask whoever looks after it.</source>
        <translation>El servidor de impresión %1 no responde. Vuelve a intentarlo más tarde o pregunta a quien lo administre.</translation>
    </message>
</context>
<context>
    <name>RecordFileCheck</name>
    <message>
        <location filename="../src/records/record_file_check.cpp" line="+23"/>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../src/reports/compose_report.cpp" line="+35"/>
        <location line="+27"/>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Date of Birth: </source>
        <translation>Fecha de nacimiento: </translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Sign: </source>
        <translation>Signo: </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Element: </source>
        <translation>Elemento: </translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Ruling Planet: </source>
        <translation>Planeta regente: </translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Element: </source>
        <comment>the Chinese element</comment>
        <translation>Elemento: </translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+25"/>
        <source>Positive Traits: </source>
        <translation>Rasgos positivos: </translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Negative Traits: </source>
        <translation>Rasgos negativos: </translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Most Compatible Sign: </source>
        <translation>Signo más compatible: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Least Compatible Sign: </source>
        <translation>Signo menos compatible: </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Lucky Color: </source>
        <translation>Color de la suerte: </translation>
    </message>
    <message>
        <location line="-23"/>
        <source>GemStone: </source>
        <translation>Piedra preciosa: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy: </source>
        <translation>Energía: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Season: </source>
        <translation>Estación de la suerte: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favourable Month: </source>
        <translation>Mes de la suerte: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Famous Persons of this Star Sign are: </source>
        <comment>the Chinese sign</comment>
        <translation>Personajes famosos de este signo: </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Famous Persons of this Star Sign are: </source>
        <translation>Personajes famosos de este signo: </translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Lucky Number: </source>
        <translation>Número de la suerte: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>Día de la suerte: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compatibility: </source>
        <translation>Compatibilidad: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>Piedra natal: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality: </source>
        <translation>Cualidad: </translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.ui" line="+9"/>
        <source>The most popular online astrology forum</source>
        <translation>El foro de astrología en línea más popular</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Come and visit our forum at {site}</source>
        <translation>Visita nuestro foro en {site}</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To advertise on this program, write to advertise@zodiquill.example</source>
        <translation>Para anunciarte en este programa, escribe a advertise@zodiquill.example</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>¿Tienes un sitio web? Pon su nombre y su enlace en este programa y ofrécelo a tus visitantes. La ayuda explica cómo hacerlo. Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en Internet y gana dinero en línea. Consigue este programa con la marca de tu sitio web. Haz clic aquí para saber más.</translation>
    </message>
</context>
<context>
    <name>SavedRecord</name>
    <message>
        <location filename="../src/records/saved_record.cpp" line="+126"/>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This disk cannot set space aside for it, and writing over it without that could destroy the saved record. Save it under another name or in another folder.</source>
        <translation>Este disco no puede reservar el espacio necesario, y sobrescribir sin esa reserva podría destruir los datos guardados. Guárdalos con otro nombre o en otra carpeta.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1. The old record could not be put back either.</source>
        <translation>%1. Tampoco se han podido restaurar los datos anteriores.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters, for example in pinyin.</source>
        <translation>Los nombres se guardan solo en letras latinas: escribe el nombre en letras latinas, por ejemplo en pinyin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A saved record keeps names in Latin letters: please type the name in Latin letters.</source>
        <translation>Los nombres se guardan solo en letras latinas: escribe el nombre en letras latinas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sex</source>
        <translation>sexo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The %1 contains %2, which a saved record cannot hold.</source>
        <translation>El campo «%1» contiene %2, que los datos guardados no admiten.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The record could not be written to %1: %2</source>
        <translation>No se han podido escribir los datos en %1: %2</translation>
    </message>
    <message>
        <location filename="../src/records/character_description.cpp" line="+17"/>
        <source>a tab</source>
        <translation>una tabulación</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+34"/>
        <source>a line break</source>
        <translation>un salto de línea</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>an invisible soft hyphen</source>
        <translation>un guion opcional invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Arabic letter mark</source>
        <translation>una marca invisible de letra árabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible Mongolian vowel separator</source>
        <translation>un separador invisible de vocales mongol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width space</source>
        <translation>un espacio de ancho cero invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width non-joiner</source>
        <translation>una no unión de ancho cero invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width joiner</source>
        <translation>una unión de ancho cero invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right mark</source>
        <translation>una marca invisible de izquierda a derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left mark</source>
        <translation>una marca invisible de derecha a izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right embedding</source>
        <translation>una incrustación invisible de izquierda a derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left embedding</source>
        <translation>una incrustación invisible de derecha a izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of a text direction change</source>
        <translation>un fin invisible de cambio de dirección del texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right override</source>
        <translation>un forzado invisible de izquierda a derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left override</source>
        <translation>un forzado invisible de derecha a izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible word joiner</source>
        <translation>una unión de palabras invisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible left-to-right isolate</source>
        <translation>un aislamiento invisible de izquierda a derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible right-to-left isolate</source>
        <translation>un aislamiento invisible de derecha a izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible first-strong isolate</source>
        <translation>un aislamiento invisible según el primer carácter fuerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible end of an isolate</source>
        <translation>un fin invisible de aislamiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an invisible zero-width no-break space</source>
        <translation>un espacio sin separación de ancho cero invisible</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an incomplete character (half of a surrogate pair)</source>
        <translation>un carácter incompleto (la mitad de un par sustituto)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an invisible control character</source>
        <translation>un carácter de control invisible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an invisible formatting character</source>
        <translation>un carácter de formato invisible</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a paragraph break</source>
        <translation>un salto de párrafo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <location filename="../src/records/open_saved_record.cpp" line="+50"/>
        <source>Please Check The File.</source>
        <translation>Comprueba el archivo.</translation>
    </message>
</context>
<context>
    <name>StarReadingScreen</name>
    <message>
        <location filename="../src/screens/star_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>Visita {site}, el foro de astrología en línea más popular, y únete a la conversación.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Welcome</source>
        <translation>Hola</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Your Date of Birth</source>
        <translation>Tu fecha de nacimiento</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your Star Sign</source>
        <translation>Tu signo del zodiaco</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Picture of the star sign</source>
        <translation>Imagen del signo</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Positive Traits</source>
        <translation>Rasgos positivos</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Negative Traits</source>
        <translation>Rasgos negativos</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lucky Number</source>
        <translation>Número de la suerte</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Color</source>
        <translation>Color de la suerte</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lucky Day</source>
        <translation>Día de la suerte</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Personajes famosos de este signo</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>BirthStone</source>
        <translation>Piedra natal</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Quality</source>
        <translation>Cualidad</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+83"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+86"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-79"/>
        <location line="+74"/>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en Internet y gana dinero en línea. Consigue este programa con la marca de tu sitio web. Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Own a web site? Put your site&apos;s name and link into this program and hand it out to your visitors. The help explains how it works. Click here for more information on co-branding.</source>
        <translation>¿Tienes un sitio web? Pon su nombre y su enlace en este programa y ofrécelo a tus visitantes. La ayuda explica cómo hacerlo. Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nuestra web</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Software</source>
        <translation>Acerca del &amp;programa</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Make Money &amp;Online</source>
        <translation>Ganar &amp;dinero</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../src/shell/start_up.cpp" line="+88"/>
        <source>Application is already running</source>
        <translation>Zodiquill ya está en marcha</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/shell/update_reminder.cpp" line="+76"/>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Puede que haya una actualización de este programa.
¿Quieres buscar actualizaciones?</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <location filename="../src/zodiac/shown_names.cpp" line="+15"/>
        <source>Rat</source>
        <translation>Rata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ox</source>
        <translation>Buey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rabbit</source>
        <translation>Conejo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snake</source>
        <translation>Serpiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goat</source>
        <translation>Cabra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monkey</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rooster</source>
        <translation>Gallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dog</source>
        <translation>Perro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pig</source>
        <translation>Cerdo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wood</source>
        <translation>Madera</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>May</source>
        <extracomment>the month</extracomment>
        <translation>mayo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>%1 %2, %3</source>
        <comment>the first of the month</comment>
        <extracomment>The same on the first day of a month (%2 is 1), for a language that writes that day otherwise, as French does: &quot;1er janvier 2000&quot;</extracomment>
        <translation>%2 de %1 de %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2, %3</source>
        <extracomment>%1 the month&apos;s name, %2 the day of the month, %3 the year</extracomment>
        <translation>%2 de %1 de %3</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <location filename="../src/shell/web_links.cpp" line="+16"/>
        <source>No web browser could be started for this page. To see it, open this address in a browser:
%1</source>
        <translation>No se ha podido abrir ningún navegador para esta página. Para verla, abre esta dirección en un navegador:
%1</translation>
    </message>
</context>
<context>
    <name>zodiquill::ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.cpp" line="+73"/>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
</context>
<context>
    <name>zodiquill::MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.cpp" line="+47"/>
        <source>MM/DD/YYYY</source>
        <extracomment>The date format as the note below the lists names it, kept on one line: month, day, year, in your language&apos;s letters (French MM/JJ/AAAA). Write it into the note exactly as here, or name the order in words without slashes.</extracomment>
        <translation>MM/DD/AAAA</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Month of birth</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of birth</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year of birth</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Specify Your Sex</source>
        <translation>Indica tu sexo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Select One Option</source>
        <translation>Elige una opción</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>¡Introduce una fecha válida!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>¡Introduce una fecha válida!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select the source file</source>
        <translation>Selecciona el archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zodiquill Chinese Zodiac (*.chi)</source>
        <translation>Horóscopo chino de Zodiquill (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zodiquill Star Signs(*.str)</source>
        <translation>Signos del zodiaco de Zodiquill (*.str)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The record %1 could not be read: %2.</source>
        <translation>No se han podido leer los datos de %1: %2.</translation>
    </message>
</context>
<context>
    <name>zodiquill::ReportWindow</name>
    <message>
        <location filename="../src/screens/report_window.cpp" line="+78"/>
        <source>Save Your Chinese Astrology Result ....</source>
        <translation>Guardar tu lectura del horóscopo chino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Your Star Sign Result ....</source>
        <translation>Guardar tu lectura del signo del zodiaco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rich Text Format (*.chi)</source>
        <translation>Horóscopo chino de Zodiquill (*.chi)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rich Text Format (*.str)</source>
        <translation>Signos del zodiaco de Zodiquill (*.str)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The record was not saved.
%1</source>
        <translation>No se han guardado los datos.
%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The report was not printed.
%1</source>
        <translation>No se ha impreso el informe.
%1</translation>
    </message>
</context>
<context>
    <name>zodiquill::ResultScreen</name>
    <message>
        <location filename="../src/screens/result_screen.cpp" line="+18"/>
        <source>Mr. %1</source>
        <translation>Sr. %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ms. / Mrs. %1</source>
        <translation>Sra. %1</translation>
    </message>
</context>
</TS>
