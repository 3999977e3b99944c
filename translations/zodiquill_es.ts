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
    <name>ChineseAnimal</name>
    <message>
        <location filename="../src/content/chinese_animal_data.cpp" line="+124"/>
        <location line="+51"/>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Dragon, Monkey</source>
        <translation>Dragón y Mono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carbuncle, Red Garnet</source>
        <translation>carbúnculo y granate rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+34"/>
        <source>Yin (positive)</source>
        <translation>yin (positivo)</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+171"/>
        <source>Winter</source>
        <translation>invierno</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are considered to be witty and charming people. Legend says the Rat won the great race of the animals by riding on the Ox&apos;s back and leaping ahead at the finish, and the same quick thinking is yours. A chance that others overlook rarely slips past you. As the sign that opens the zodiac, you like to be first, and you usually have a plan ready before anybody else has finished talking. Winter is your season, and you prepare for it well: you save steadily, waste nothing and keep something in reserve for the lean months ahead. You can spot a bargain or a fake across a crowded market. Your family can count on your fierce devotion and on your resourcefulness in hard seasons.</source>
        <extracomment>Rat: positive traits</extracomment>
        <translation>Tienes fama de ser una persona ingeniosa y encantadora. Cuenta la leyenda que la Rata ganó la gran carrera de los animales subida a lomos del Buey y adelantándolo de un salto en la meta, y esa misma rapidez mental es la tuya. Rara vez se te escapa una oportunidad que los demás pasan por alto. Tu signo es el que abre el zodiaco, y a ti te gusta llegar antes que nadie: sueles tener un plan preparado antes de que los demás hayan terminado de hablar. El invierno es tu estación, y te preparas bien para él: ahorras con constancia, no desperdicias nada y guardas siempre una reserva para los meses de escasez. Eres capaz de distinguir una ganga o una falsificación aunque esté en el otro extremo de un mercado abarrotado. Tu familia puede contar con tu entrega apasionada y con tu habilidad para salir adelante en las épocas difíciles.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may become greedy. The instinct that fills your winter store can go on filling it long after the cupboard is full, and you may find it hard to part with anything. Midnight, the Rat&apos;s own hour, often finds you awake and scheming. Because you notice everything, you also notice other people&apos;s weak points, and gossip is a temptation you do not always resist. You may also keep a private tally of every favor you are owed. Your eye for advantage can make friends wonder whether you like them or just find them useful. When you feel trapped, you bite back fast and hard.</source>
        <extracomment>Rat: negative traits</extracomment>
        <translation>Puedes caer en la avaricia. El instinto que llena tu despensa de invierno puede seguir llenándola mucho después de que los armarios estén a rebosar, y quizá te cueste desprenderte de cualquier cosa. La medianoche, la hora de la Rata, a menudo te sorprende sin dormir y tramando planes. Como te fijas en todo, también te fijas en los puntos débiles de los demás, y el chismorreo es una tentación que no siempre resistes. Puede que también lleves en secreto la cuenta de cada favor que te deben. Tu olfato para sacar ventaja puede hacer que tus amigos se pregunten si de verdad los aprecias o si solo te resultan útiles. Cuando te ves sin salida, muerdes rápido y fuerte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snake, Rooster</source>
        <translation>Serpiente y Gallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goat</source>
        <translation>Cabra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Onyx</source>
        <translation>ónix blanco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End of Winter</source>
        <translation>final de invierno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are born leaders. You are smart and charming. Your leadership is of the quiet kind, though: people follow you because you walk the furrow first and never ask them to carry a load you would not carry yourself. In the old story of the great race, the Ox carried the Rat across the river without complaint, and your kindness is just as modest and just as useful. Like a farmer in late winter waiting for the soil to soften, you prepare carefully, then work with a stamina that outlasts everyone near you. Once you agree to a task, you will see it through to the end. Fashions come and go without moving you, and you judge ideas by whether they work rather than by who suggested them. At home you are a steady provider who mends whatever is broken and keeps the household running smoothly. Your calm manner hides real warmth, and the few true friends you admit into your confidence can rely on your support for a lifetime.</source>
        <extracomment>Ox: positive traits</extracomment>
        <translation>Has nacido para liderar, y a tu inteligencia se suma un gran encanto. Tu liderazgo, eso sí, es de los callados: la gente te sigue porque eres quien abre el surco y nunca pides a nadie que cargue con un peso que tú no cargarías. En la antigua historia de la gran carrera, el Buey cruzó el río con la Rata a cuestas sin una queja, y tu bondad es igual de modesta e igual de útil. Como el campesino que a finales del invierno espera a que la tierra se ablande, te preparas con cuidado y luego trabajas con una resistencia que supera a la de todos los que te rodean. Cuando aceptas una tarea, la llevas hasta el final. Las modas van y vienen sin hacerte mella, y juzgas las ideas por si funcionan, no por quién las propone. En casa aportas estabilidad y sustento: reparas todo lo que se rompe y mantienes el hogar en marcha sin sobresaltos. Tus maneras tranquilas esconden un cariño auténtico, y los pocos amigos de verdad a los que abres tu confianza pueden contar con tu apoyo toda la vida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not feel comfortable in crowds, and small talk with new people tires you out. Hurry you, and you slow down on purpose: a deadline set by someone else feels like a goad, and arguing with you feels like pushing a cart uphill. You may take a playful joke too seriously and feel slighted. Feelings are hard for you to put into words, and you may show love through chores and repairs while your partner waits for a kind word. You may also work yourself to exhaustion rather than admit, even to yourself, that a load is too heavy.</source>
        <extracomment>Ox: negative traits</extracomment>
        <translation>No te sientes a gusto entre multitudes, y la charla intrascendente con desconocidos te agota. Si te meten prisa, vas más despacio a propósito: un plazo que fija otra persona te parece un aguijón, y discutir contigo es como empujar un carro cuesta arriba. Puedes tomarte demasiado en serio una broma inocente y sentir que te han faltado al respeto. Te cuesta poner en palabras lo que sientes, y quizá demuestres tu amor con tareas y arreglos mientras tu pareja espera una palabra cariñosa. También puedes trabajar hasta el agotamiento antes que reconocer, ni siquiera en tu fuero interno, que una carga es demasiado pesada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse, Dog</source>
        <translation>Caballo y Perro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monkey</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sapphire</source>
        <translation>zafiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+34"/>
        <location line="+34"/>
        <location line="+34"/>
        <location line="+35"/>
        <source>Yang (Negative)</source>
        <translation>yang (negativo)</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Early Spring</source>
        <translation>inicio de primavera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are born leaders and have an infectious zeal for life. Chinese tradition calls the Tiger the king of the mountain and embroiders its face on children&apos;s shoes and caps as a guardian, and protection is your gift too: when someone weaker is bullied, you step in first and count the cost afterwards. Early spring is yours, the time when the first thunder breaks the winter&apos;s cold. Daring and open-handed, you would rather attempt something grand and fall short than never try. Authority does not frighten you, and you will question a powerful person as readily as a friend. Friends love your warmth, your ready laughter and the generous praise you give each honest effort. With a cause worth fighting for, you will gladly pour every ounce of strength into it.</source>
        <extracomment>Tiger: positive traits</extracomment>
        <translation>Has nacido para liderar, y tu pasión por la vida es contagiosa. La tradición china llama al Tigre rey de la montaña y borda su cara en los zapatos y los gorros de los niños para que los proteja, y proteger es también tu don: cuando alguien más débil sufre abusos, intervienes antes que nadie y ya calcularás después lo que te cuesta. Tuyo es el inicio de la primavera, cuando el primer trueno rompe el frío del invierno. Tu audacia y tu generosidad te llevan a preferir intentar algo grandioso, aunque no lo alcances, a no intentarlo nunca. La autoridad no te asusta, y cuestionas a una persona poderosa con la misma soltura que a un amigo. Tus amigos adoran tu calidez, tu risa fácil y los elogios generosos que dedicas a cada esfuerzo sincero. Si encuentras una causa por la que valga la pena luchar, le entregarás con gusto hasta la última gota de tus fuerzas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have a very short temper, and the pounce usually precedes the thought. Impatience pushes you to leap at decisions that deserve a night&apos;s sleep. You resist rules and resent being managed, even by someone who is right. Pride makes an apology difficult, and you may retreat into a stony silence instead. Your appetite for danger can put money, health or friendships at stake when the thrill of the chase is all you can see. Power struggles attract you, and a friendly rival may become an enemy to be beaten.</source>
        <extracomment>Tiger: negative traits</extracomment>
        <translation>Tienes muy mal genio, y casi siempre el zarpazo llega antes que la reflexión. La impaciencia te empuja a tomar de un salto decisiones que convendría consultar con la almohada. Te resistes a las normas y te molesta que te dirijan, aunque quien lo haga tenga razón. Por orgullo te cuesta mucho pedir perdón, y en su lugar puedes encerrarte en un silencio de piedra. Tu gusto por el peligro puede poner en juego tu dinero, tu salud o tus amistades cuando no ves más que la emoción de la caza. Las luchas de poder te atraen, y un rival amistoso puede acabar convertido en un enemigo al que hay que vencer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Goat, Pig</source>
        <translation>Cabra y Cerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rooster</source>
        <translation>Gallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pale Green</source>
        <translation>verde pálido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chrysolite</source>
        <translation>crisolita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Spring</source>
        <translation>plena primavera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are very softhearted people, and you handle every person and every creature with care. In Chinese legend a rabbit lives on the moon, patiently pounding herbs for a medicine of long life, and your kindness has that same calm, healing patience. You belong to mid spring, the time of blossoms and soft rain, and your manners have the same mildness. Your taste is subtle, and a walled garden or an old book restores you. Tact is one of your best gifts: you can break bad news so gently, when you must, that the listener thanks you for it. A wise rabbit, the proverb says, keeps three burrows, and you plan ahead, so a setback seldom catches you unprepared. A keen observer of people, you notice the guest left out and draw them in.</source>
        <extracomment>Rabbit: positive traits</extracomment>
        <translation>Tienes un corazón muy tierno y tratas con delicadeza a todas las personas y a todas las criaturas. Según la leyenda china, en la Luna vive un conejo que machaca hierbas con paciencia para preparar el elixir de la larga vida, y tu bondad tiene esa misma paciencia serena y sanadora. Perteneces a la plena primavera, la época de las flores y la lluvia suave, y tus modales tienen su misma dulzura. Tu gusto es sutil, y un jardín rodeado de muros o un libro antiguo te devuelven la calma. El tacto es uno de tus mejores dones: cuando no queda más remedio, sabes dar una mala noticia con tanta suavidad que quien la escucha te lo agradece. Un conejo sabio, dice el proverbio, tiene tres madrigueras; tú también planificas con antelación, así que un revés rara vez te toma por sorpresa. Observas a la gente con atención, te fijas en el invitado que se ha quedado al margen y lo integras en el grupo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are dependent on others. Before an important choice you may ask five friends for their advice and then still wait for someone else to decide. Open confrontation frightens you, so you may agree to things you do not want, or slip away quietly rather than say no, while an unspoken problem grows larger. Your refined taste can make you a little snobbish about people whose manners are rougher than yours, and you may keep them at bay. The caution that protects you can also become timidity, and some good chances pass by while you are still checking the exits.</source>
        <extracomment>Rabbit: negative traits</extracomment>
        <translation>Dependes de los demás. Antes de una decisión importante puedes pedir consejo a cinco amigos y, aun así, esperar a que otro decida por ti. El enfrentamiento abierto te asusta, así que puedes aceptar cosas que no quieres, o escabullirte en silencio antes que decir que no, mientras un problema del que nadie habla se hace cada vez más grande. Tu gusto refinado puede volverte algo esnob con quienes tienen modales más toscos que los tuyos, y quizá los mantengas a distancia. La cautela que te protege también puede convertirse en timidez, y algunas buenas oportunidades pasan de largo mientras tú sigues comprobando las salidas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+120"/>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Rat, Monkey</source>
        <translation>Rata y Mono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dog</source>
        <translation>Perro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amethyst</source>
        <translation>amatista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End of Spring</source>
        <translation>final de primavera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are a very powerful sign, the only creature of the twelve that comes from legend rather than from the farm or the forest. For centuries the dragon was the emblem of emperors and the bringer of spring rain, and people born in its year are believed to carry unusual luck. Large goals attract you, and small, safe ones bore you. Your imagination works on a grand scale, so you can picture a whole enterprise before the first stone is laid. You are frank in speech and open in your dealings, with no patience for intrigue. When friends are in need, you give generously and keep no accounts. In festival dances the dragon chases a flaming pearl; you chase your dreams with equal zest. Your vitality seldom fades, and in a crisis you take charge without waiting to be asked. Others may envy your good fortune without seeing how hard you work.</source>
        <extracomment>Dragon: positive traits</extracomment>
        <translation>Tu signo es muy poderoso: el Dragón es la única de las doce criaturas que procede de la leyenda y no de la granja ni del bosque. Durante siglos, el dragón fue el emblema de los emperadores y el portador de la lluvia de primavera, y se cree que quienes nacen en su año tienen una suerte fuera de lo común. Las grandes metas te atraen; las pequeñas y seguras te aburren. Tu imaginación trabaja a lo grande, así que eres capaz de ver toda una empresa antes de que se ponga la primera piedra. Hablas con franqueza y actúas con transparencia, sin ninguna paciencia para las intrigas. Cuando tus amigos lo necesitan, das con generosidad y sin llevar la cuenta. En las danzas de las fiestas, el dragón persigue una perla en llamas; tú persigues tus sueños con el mismo entusiasmo. Tu vitalidad rara vez decae, y en una crisis tomas las riendas sin esperar a que te lo pidan. Puede que otros envidien tu buena suerte sin ver cuánto trabajas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be considered to talk too much, especially when a subject excites you and you forget that a conversation has two sides. Pride is the dragon&apos;s traditional fault, and like an emperor you may expect your wishes to be met before you have voiced them. Your standards are so high that colleagues feel they can never quite satisfy you. Impatience can make you brush aside careful objections that would have saved you trouble. When things go wrong, your first instinct is to look for someone else to blame. Grand promises tempt you, and you may make more of them than anyone could keep. A dragon chasing the pearl seldom looks down at the ground, and when a project outgrows its budget, you push on regardless, sure that it will end well.</source>
        <extracomment>Dragon: negative traits</extracomment>
        <translation>Quizá tengas fama de hablar demasiado, sobre todo cuando un tema te apasiona y olvidas que una conversación es cosa de dos. El orgullo es el defecto tradicional del dragón y, como un emperador, puedes esperar que se cumplan tus deseos antes incluso de haberlos expresado. Tus exigencias son tan altas que tus colegas sienten que nunca llegarán a satisfacerte del todo. La impaciencia puede llevarte a descartar objeciones bien pensadas que te habrían ahorrado problemas. Cuando algo sale mal, tu primer impulso es buscar a otro a quien culpar. Las grandes promesas te tientan, y puedes hacer más de las que nadie podría cumplir. Un dragón que persigue la perla rara vez mira al suelo, y cuando un proyecto se sale del presupuesto, sigues adelante de todos modos, con la certeza de que todo acabará bien.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+86"/>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Ox, Rooster</source>
        <translation>Buey y Gallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger, Pig</source>
        <translation>Tigre y Cerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mossagate</source>
        <translation>ágata musgo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin (Positive Energy)</source>
        <translation>yin (energía positiva)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Early Summer</source>
        <translation>inicio de verano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are usually very popular with people. Your charm is quiet rather than loud: you listen closely, speak with care and remember what others tell you. The Snake is the sign of wisdom, and your understanding often runs deeper than your words reveal. Flattery and tricks seldom work on you, for you sense hidden motives quickly. Elegance comes naturally to you, in your clothes, your home and your words. A snake sheds a skin it has outgrown, and you too can slip out of an old habit or an outgrown role and start again. Early summer sets your pace: warm, unhurried and watchful, like a long afternoon in May. The Snake is called the little dragon, and you have a small dragon&apos;s patient power. When a problem calls for strategy, not force, people bring it to you.</source>
        <extracomment>Snake: positive traits</extracomment>
        <translation>Sueles gozar de gran popularidad. Tu encanto es discreto, no ruidoso: escuchas con atención, hablas con cuidado y recuerdas lo que los demás te cuentan. La Serpiente es el signo de la sabiduría, y tu comprensión suele ser más profunda de lo que dejan ver tus palabras. Los halagos y las artimañas rara vez funcionan contigo, porque detectas enseguida las intenciones ocultas. La elegancia te sale de forma natural, en tu ropa, en tu casa y en tus palabras. La serpiente muda la piel que se le ha quedado pequeña, y tú también sabes desprenderte de una vieja costumbre o de un papel que ya no te corresponde y empezar de nuevo. El inicio del verano marca tu ritmo: cálido, sin prisas y atento, como una larga tarde de mayo. A la Serpiente la llaman «el pequeño dragón», y tú tienes el poder paciente de un dragón pequeño. Cuando un problema pide estrategia y no fuerza, la gente acude a ti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too lazy in nature. Like a snake basking on a warm stone, you can spend a long afternoon doing nothing in particular, and chores that bore you may wait for weeks. You keep your plans hidden, sometimes even from the people who need to know them, and secrecy can become a habit. Early mornings and brisk exercise hold little appeal for you. Charm is a powerful tool in your hands, and you may be tempted to use it to steer people without their noticing. You rarely forget an injury: you may wait calmly, sometimes for years, for a moment to settle the account. You may be sparing with praise, even to those who have earned it.</source>
        <extracomment>Snake: negative traits</extracomment>
        <translation>Tu naturaleza puede inclinarse demasiado a la pereza. Como una serpiente que toma el sol sobre una piedra caliente, puedes pasar una larga tarde sin hacer nada en particular, y las tareas que te aburren pueden esperar semanas. Mantienes ocultos tus planes, a veces incluso ante las personas que necesitan conocerlos, y el secreto puede convertirse en costumbre. Madrugar o hacer ejercicio con energía te atrae poco. El encanto es una herramienta poderosa en tus manos, y puedes sentir la tentación de usarlo para manejar a la gente sin que se dé cuenta. Rara vez olvidas una ofensa: puedes esperar con calma, a veces durante años, el momento de saldar la cuenta. Puede que escatimes los elogios, incluso a quienes se los han ganado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+52"/>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Tiger, Dog</source>
        <translation>Tigre y Perro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rat</source>
        <translation>Rata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beryl</source>
        <translation>berilo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Summer</source>
        <translation>pleno verano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have commanding presence amongst people. When you walk into a gathering, heads turn, and people look to you to set the pace. The Horse belongs to midsummer and to noon, the brightest hour of the day, and you burn at the same full strength. &apos;Success on the horse&apos;s arrival&apos; is a Chinese wish for a quick victory, and you do tend to win quickly whenever you set out with conviction. You need room to run: a fenced life, however comfortable, makes you restless, and the freedom to choose your own road matters more to you than status. You speak plainly, and people like knowing that your friendliness hides no agendas. Quick hands and feet make you a natural at sport, dance or any craft that needs speed. From an early age you prefer to stand on your own feet.</source>
        <extracomment>Horse: positive traits</extracomment>
        <translation>Tienes una presencia imponente. Cuando entras en una reunión, las cabezas se giran y todos esperan que seas tú quien marque el ritmo. El Caballo pertenece a la plenitud del verano y al mediodía, la hora más luminosa, y tú ardes con la misma intensidad. «Éxito a la llegada del caballo» es un deseo chino de victoria rápida, y lo cierto es que sueles ganar pronto cuando emprendes algo con convicción. Necesitas espacio para correr: una vida cercada, por cómoda que sea, te inquieta, y la libertad de elegir tu propio camino te importa más que la posición social. Hablas con claridad, y a la gente le gusta saber que tu simpatía no esconde segundas intenciones. Tus manos y tus pies ágiles te dan un talento natural para el deporte, el baile o cualquier oficio que exija rapidez. Desde la infancia prefieres no depender de nadie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You feel inferior in your group at moments nobody would guess, and your brilliant public manner can be a way of hiding that doubt. Patience is not your strength: a slow meeting or careful plan can make you fidget. Freedom matters so much to you that commitment may feel like a harness, and partners can be left unsure where they stand. Your plain speaking can gallop into bluntness. When a new adventure calls, you may change course overnight and leave others to adjust.</source>
        <extracomment>Horse: negative traits</extracomment>
        <translation>En momentos en que nadie lo imaginaría, te sientes inferior a los demás de tu grupo, y tu brillante desenvoltura en público puede ser una forma de ocultar esa duda. La paciencia no es tu fuerte: una reunión lenta o un plan minucioso te hacen removerte en la silla. La libertad te importa tanto que el compromiso puede parecerte unas riendas, y tu pareja puede quedarse sin saber a qué atenerse. Tu franqueza puede desbocarse hasta la brusquedad. Cuando te llama una nueva aventura, eres capaz de cambiar de rumbo de la noche a la mañana y dejar que los demás se adapten como puedan.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rabbit, Pig</source>
        <translation>Conejo y Cerdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ox</source>
        <translation>Buey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink, Purple</source>
        <translation>rosa y morado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Emerald</source>
        <translation>esmeralda</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+35"/>
        <location line="+34"/>
        <source>Yin (Positive)</source>
        <translation>yin (positivo)</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>End of Summer</source>
        <translation>final de verano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have a charming personality. Gentleness is your strongest quality, and people relax in your company without quite knowing why. You see beauty where others see only the ordinary, and many people of the Goat year find their calling in art, music or crafts. In Chinese art, three goats together wish a household good fortune and peace for the new year, and your presence brings a home the same quiet blessing. The Goat is a creature of the flock, and you thrive in a close, peaceful circle where everyone helps one another. Competition for its own sake holds little interest for you; you would rather share the harvest than win a prize. Any friend in distress will find you a patient and tender listener. A mountain goat on a dry hillside at summer&apos;s end is tougher than it looks, and so are you.</source>
        <extracomment>Goat: positive traits</extracomment>
        <translation>Tienes una personalidad encantadora. La dulzura es tu mayor virtud, y la gente se relaja en tu compañía sin saber muy bien por qué. Ves belleza donde otros solo ven lo corriente, y muchas personas nacidas en el año de la Cabra encuentran su vocación en el arte, la música o la artesanía. En el arte chino, tres cabras juntas simbolizan el deseo de que un hogar tenga buena fortuna y paz en el año nuevo, y tu presencia trae a una casa esa misma bendición serena. La Cabra es un animal de rebaño, y tú floreces en un círculo íntimo y tranquilo donde todos se ayudan entre sí. Competir por competir te interesa poco; prefieres compartir la cosecha a ganar un premio. Cualquier amigo en apuros encontrará en ti a alguien que sabe escuchar con paciencia y ternura. Una cabra montés en una ladera seca a finales del verano es más resistente de lo que parece, y tú también.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are always complaining about everything. So it can seem to a friend who hears about the drafty room, the delayed train and the rude waiter in a single evening. Worry tints your view of the future, and you may expect a storm under a clear sky. Timetables mean little to you, and friends may wait at the theater while you finish one more sketch. Envy may stir in you when friends seem to enjoy an easier life than you do. Left out, you may withdraw and sulk. A harsh word can cloud your whole week.</source>
        <extracomment>Goat: negative traits</extracomment>
        <translation>Siempre te estás quejando de todo. Al menos eso le puede parecer a un amigo que, en una sola velada, te oye hablar de la corriente de aire de la habitación, del tren que llegó con retraso y del camarero grosero. La preocupación tiñe tu visión del futuro, y puedes temer una tormenta aunque el cielo esté despejado. Los horarios significan poco para ti, y tus amigos pueden quedarse esperándote a la puerta del teatro mientras terminas un último boceto. Puede despertarse en ti la envidia cuando parece que tus amigos llevan una vida más fácil que la tuya. Si te dejan de lado, puedes retraerte y enfurruñarte. Una palabra dura puede nublarte la semana entera.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rat, Dragon</source>
        <translation>Rata y Dragón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow, Gold</source>
        <translation>amarillo y dorado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Early Autumn</source>
        <translation>inicio de otoño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love having a ball of a time. Fun follows you wherever you go, and your mischief is almost always good-natured. Your patron might well be the Monkey King of the old Chinese novel, who outwitted gods and demons with his tricks, and who could change into seventy-two different shapes.</source>
        <extracomment>Monkey: positive traits</extracomment>
        <translation>Te encanta divertirte a lo grande. La diversión te sigue allá donde vas, y tus travesuras casi siempre son inofensivas. Tu patrón bien podría ser el Rey Mono de la antigua novela china, que burló a dioses y demonios con sus trucos y podía adoptar setenta y dos formas distintas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may be a showoff and the center of attraction. Yet your audience seldom minds, because your stories are genuinely funny and you play your tricks with a wink rather than with malice. Your mind is the quickest in the zodiac: you solve a puzzle while others are still reading the question. New gadgets, games and skills come easily to you, and you learn by taking things apart to see how they work. When a plan fails, you improvise another one within minutes. In early autumn, when orchards hang heavy with ripe fruit, you feel most alive, and you gather ideas the way a monkey gathers fruit, quickly and with both hands. A problem that nobody else can crack is, to you, simply a game, and usually one you win.</source>
        <extracomment>Monkey: positive traits, second half (joined to the first with one blank)</extracomment>
        <translation>Puede que te guste lucirte y ser el centro de atención. Aun así, a tu público rara vez le importa, porque tus historias tienen verdadera gracia y gastas tus bromas con un guiño, nunca con malicia. Tu mente es la más rápida del zodiaco: resuelves un acertijo mientras los demás todavía están leyendo la pregunta. Los aparatos, los juegos y las habilidades nuevas se te dan con facilidad, y aprendes desmontando las cosas para ver cómo funcionan. Cuando un plan fracasa, improvisas otro en cuestión de minutos. A principios del otoño, cuando los árboles de los huertos se doblan bajo la fruta madura, es cuando sientes la vida con más intensidad, y recoges ideas como un mono recoge fruta: deprisa y con las dos manos. Un problema que nadie más consigue resolver es para ti simplemente un juego, y casi siempre uno que ganas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are never serious about issues. A joke can slip out at the very moment a friend needs sympathy, and you may laugh off a warning. Cleverness tempts you to take shortcuts that others would avoid. You can be vain about your wits and scornful of slow minds. A small deception may seem harmless to you when it makes a story better or a deal sweeter. Like the Monkey King, you sometimes need a hard lesson before you accept any limit.</source>
        <extracomment>Monkey: negative traits</extracomment>
        <translation>Nunca te tomas nada en serio. Se te puede escapar una broma justo cuando un amigo necesita comprensión, y quizá te rías de una advertencia. Tu astucia te tienta a tomar atajos que otros evitarían. Puedes presumir de tu ingenio y despreciar a las mentes lentas. Un pequeño engaño puede parecerte inofensivo si mejora una historia o endulza un trato. Como el Rey Mono, a veces necesitas una dura lección antes de aceptar cualquier límite.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ox, Dragon, Snake</source>
        <translation>Buey, Dragón y Serpiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rabbit</source>
        <translation>Conejo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peach, Apricot</source>
        <translation>melocotón y albaricoque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pin Jasper</source>
        <translation>jaspe rosa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Autumn</source>
        <translation>pleno otoño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are a good decision maker and hard worker. An old Chinese saying credits the rooster with five virtues: the crown of a scholar, the spurs of a soldier, the courage to fight, the kindness to share food and the faithfulness to crow at dawn without fail. Each shows in you. Your eye for detail is keen, and you notice the missing comma or the crooked picture at a glance. An untidy plan offends you, and you are never late. In discussion you are candid and never hide your opinion, even from your superiors. Appearance matters to you, and your style is usually bold and memorable. Your orderly mind belongs to mid autumn, when farmers weigh the harvest and settle the year&apos;s accounts.</source>
        <extracomment>Rooster: positive traits</extracomment>
        <translation>Sabes tomar buenas decisiones y trabajas con ahínco. Un antiguo dicho chino atribuye al gallo cinco virtudes: la corona del erudito, los espolones del soldado, el valor para pelear, la bondad de compartir la comida y la fidelidad de cantar al amanecer sin falta. Todas ellas se reflejan en ti. Tienes buen ojo para el detalle y ves de un vistazo la coma que falta o el cuadro torcido. Un plan desordenado te molesta, y nunca llegas tarde. En los debates hablas con franqueza y nunca ocultas tu opinión, ni siquiera ante tus superiores. La apariencia te importa, y tu estilo suele ser atrevido y memorable. Tu mente ordenada pertenece al pleno otoño, cuando los campesinos pesan la cosecha y saldan las cuentas del año.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very impractical and only proud. The two faults feed each other: because you care so much about how things look, you may spend hours polishing the cover of a report that nobody will read, or choose a handsome plan over a plain one that works. A scholar&apos;s crown can make you a schoolmaster: your corrections sting even when they are quite right. You crow loudly about each success and find it painful to admit even a small mistake.</source>
        <extracomment>Rooster: negative traits</extracomment>
        <translation>Te falta sentido práctico y te sobra orgullo. Ambos defectos se alimentan mutuamente: como te importa tanto la apariencia de las cosas, puedes pasar horas puliendo la portada de un informe que nadie leerá, o elegir un plan vistoso antes que uno sencillo que funciona. La corona del erudito puede darte aires de maestro de escuela: tus correcciones escuecen incluso cuando son del todo acertadas. Cacareas cada uno de tus éxitos y te resulta doloroso admitir hasta el más pequeño error.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tiger, Horse</source>
        <translation>Tigre y Caballo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pale Yellow</source>
        <translation>amarillo pálido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond</source>
        <translation>diamante</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>You are a trustworthy and faithful person. The Chinese say a dog never turns away from a poor home, and your loyalty has the same quality: it does not depend on anyone&apos;s wealth or rank. You stand guard over the people you love, and strangers who mean them harm will find you alert and fearless. Justice is dear to you. Where you see an injustice, at work, in your street or in the wider world, you feel obliged to act, and you often champion people who cannot speak for themselves. You never flatter and never boast, so your praise, when it comes, is worth the wait. When trouble strikes, you stay calm, and you are the last to leave a friend&apos;s side. Friendships you made as a child may still be among your closest, for you tend them well.</source>
        <extracomment>Dog: positive traits</extracomment>
        <translation>Eres una persona fiel y digna de confianza. Dicen los chinos que un perro nunca abandona un hogar pobre, y tu lealtad tiene esa misma cualidad: no depende de la riqueza ni de la posición de nadie. Montas guardia junto a las personas que quieres, y los extraños que pretendan hacerles daño te encontrarán alerta y sin miedo. La justicia es muy importante para ti. Donde ves una injusticia, en el trabajo, en tu calle o en el mundo, sientes la obligación de actuar, y a menudo defiendes a quienes no pueden hablar por sí mismos. Nunca adulas ni presumes, así que tus elogios, cuando llegan, merecen la espera. Cuando surgen problemas, mantienes la calma, y eres la última persona que se aparta del lado de un amigo. Puede que las amistades de tu infancia sigan estando entre las más íntimas, porque sabes cuidarlas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not trust anyone. Until people have proven themselves, you keep them at arm&apos;s length, and the test takes years. A watchdog barks at every sound in the dark, and your mind can be just as alert, reading a threat into a friendly knock. Loyalty can blind you, and you may defend a friend&apos;s mistakes long after others have seen them. When you meet unfairness, your sharp tongue can make a quarrel worse. You may also see people in black and white, and a friend who errs once may find the door closed.</source>
        <extracomment>Dog: negative traits</extracomment>
        <translation>No te fías de nadie. Hasta que la gente demuestra lo que vale, la mantienes a distancia, y la prueba dura años. Un perro guardián ladra a cada ruido en la oscuridad, y tu mente puede estar igual de alerta y ver una amenaza en una llamada amistosa a la puerta. La lealtad puede cegarte, y quizá defiendas los errores de un amigo mucho después de que los demás los hayan visto. Ante una injusticia, tu lengua afilada puede empeorar la disputa. También puedes juzgar a la gente en blanco o negro, sin matices, y un amigo que se equivoque una sola vez puede encontrarse la puerta cerrada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rabbit, Goat</source>
        <translation>Conejo y Cabra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snake</source>
        <translation>Serpiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topaz</source>
        <translation>topacio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Early Winter</source>
        <translation>inicio de invierno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are intelligent and love challenges. A puzzle, a hard climb or a new craft draws you in, and you keep at it cheerfully after others give up. In the old legend of the animals&apos; race, the Pig arrived last, unhurried and content, and still won its place; you too reach your goals in your own good time. You take people at their word, honest to the point of innocence. Hospitality is one of your great pleasures; your door stays open, and every guest finds a warm, easy welcome. You forgive readily and seldom hold a grudge for long. When families gather by the fire in early winter, yours is the house they choose.</source>
        <extracomment>Pig: positive traits</extracomment>
        <translation>Eres inteligente y te encantan los retos. Un acertijo, una escalada difícil o un oficio nuevo te atrapan, y sigues adelante con alegría cuando otros ya se han rendido. En la antigua leyenda de la carrera de los animales, el Cerdo llegó el último, sin prisa y satisfecho, y aun así se ganó su lugar; tú también alcanzas tus metas a tu propio ritmo. Crees en la palabra de los demás, con una honradez que roza la inocencia. La hospitalidad es uno de tus grandes placeres: tu puerta está siempre abierta, y cada invitado encuentra en tu casa una bienvenida cálida y sencilla. Perdonas con facilidad y rara vez guardas rencor mucho tiempo. Cuando las familias se reúnen junto al fuego al comenzar el invierno, es tu casa la que eligen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too materialistic. A beautiful coat or a new gadget can take money meant for something more urgent. Your trust in others can be naive, and any smooth talker may find you an easy target. On a gray day, a shopping trip may be your first comfort, and your cupboards fill faster than your savings. You may take on other people&apos;s debts and troubles as your own and end up carrying far more than your fair share.</source>
        <extracomment>Pig: negative traits</extracomment>
        <translation>Puedes ser demasiado materialista. Un abrigo bonito o un aparato nuevo pueden llevarse el dinero destinado a algo más urgente. Tu confianza en los demás puede pecar de ingenua, y cualquier persona con buena labia puede encontrar en ti un blanco fácil. En un día gris, ir de compras puede ser tu primer consuelo, y tus armarios se llenan más deprisa que tus ahorros. Puedes cargar con las deudas y los problemas de otros como si fueran tuyos y acabar llevando mucho más de lo que te corresponde.</translation>
    </message>
</context>
<context>
    <name>ChineseElement</name>
    <message>
        <location line="+7"/>
        <source>You are very focused and confident. Autumn&apos;s white frost, the west wind and the harvest blade all belong to Metal, and so does righteousness, its virtue: your will cuts through doubt as a sickle cuts through ripe grain. Struck, fine metal rings true. Good steel keeps its edge by knowing where to give.</source>
        <extracomment>Metal: the element&apos;s paragraph</extracomment>
        <translation>Eres una persona muy centrada y segura de sí misma. La escarcha blanca del otoño, el viento del oeste y la hoja que siega la cosecha pertenecen al Metal, igual que la rectitud, su virtud: tu voluntad atraviesa la duda como la hoz corta el grano maduro. Al golpearlo, el buen metal da un sonido limpio y verdadero. Un acero de calidad conserva el filo porque sabe dónde ceder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have the fluidity of water, and, like water, you are stronger than you look. Picture a river in winter, running black and quiet under the ice toward the north: still on the surface, never still below. Standing water grows stale, and so would you without a goal. Wisdom, the virtue of Water, is yours, and few see how deep it runs.</source>
        <extracomment>Water: the element&apos;s paragraph</extracomment>
        <translation>Tienes la fluidez del agua y, como ella, eres más fuerte de lo que aparentas. Imagina un río en invierno que corre oscuro y callado bajo el hielo, rumbo al norte: quieto en la superficie, nunca quieto en el fondo. El agua estancada se corrompe, y lo mismo te ocurriría a ti sin una meta. La sabiduría, virtud del Agua, es tuya, y pocos ven lo profunda que es.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are very confident about yourself. That confidence is a sapling&apos;s: it reaches for the sky without asking permission. Each spring, as the sun rises in the east and the hills turn green, Wood returns. Like a young tree, you can bend in the wind without breaking. Wood&apos;s virtue is benevolence, and you give help freely to anyone in need. A tree that spreads in every direction bears little fruit, and your plans thrive when pruned.</source>
        <extracomment>Wood: the element&apos;s paragraph</extracomment>
        <translation>Tienes una gran confianza en ti. Es la confianza de un retoño, que crece hacia el cielo sin pedir permiso. Cada primavera, cuando el sol sale por el este y las colinas se cubren de verde, vuelve la Madera. Como un árbol joven, puedes doblarte con el viento sin romperte. La virtud de la Madera es la benevolencia, y ayudas de buena gana a cualquiera que lo necesite. Un árbol que se extiende en todas direcciones da poco fruto, y tus planes prosperan cuando se podan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have an impulsive nature. Fire burns in you as it burns in the southern sky at midsummer, eager and bright. Red, its color, belongs to weddings and festivals. Its virtue is propriety, the art of courtesy and fitting ceremony, and that art is what turns your heat into warmth. Without it, a spark may grow into a blaze that burns friend and foe alike.</source>
        <extracomment>Fire: the element&apos;s paragraph</extracomment>
        <translation>Tienes un carácter impulsivo. El Fuego arde en ti como arde en el cielo del sur en pleno verano: vivo y luminoso. El rojo, su color, es el de las bodas y las fiestas. Su virtud es el decoro, el arte de la cortesía y de la ceremonia oportuna, y ese arte es lo que convierte tu ardor en calidez. Sin él, una chispa puede convertirse en un incendio que quema por igual a amigos y enemigos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are more logical than emotional in nature. At the center of the compass stands Earth, ruler of late summer; its color is yellow. Reason, not mood, guides you, so people rely on you: trust is Earth&apos;s virtue, and friends build on your word as on firm ground. Only beware of ground so hard that nothing new will grow.</source>
        <extracomment>Earth: the element&apos;s paragraph</extracomment>
        <translation>Por naturaleza, en ti pesa más la lógica que la emoción. En el centro de la rosa de los vientos se encuentra la Tierra, que rige el final del verano; su color es el amarillo. Te guía la razón, no el humor del momento, y por eso la gente confía en ti: la confianza es la virtud de la Tierra, y tus amigos construyen sobre tu palabra como sobre suelo firme. Solo ten cuidado de no volverte un suelo tan duro que en él no pueda crecer nada nuevo.</translation>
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
        <location filename="../src/shell/command_line.cpp" line="+89"/>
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
    <name>FamousPerson</name>
    <message>
        <location filename="../src/content/chinese_animal_data.cpp" line="-320"/>
        <source>Scarlett Johansson</source>
        <translation>Scarlett Johansson</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zendaya</source>
        <translation>Zendaya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark Zuckerberg</source>
        <translation>Mark Zuckerberg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cameron Diaz</source>
        <translation>Cameron Diaz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haruki Murakami</source>
        <translation>Haruki Murakami</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Barack Obama</source>
        <translation>Barack Obama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meryl Streep</source>
        <translation>Meryl Streep</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>George Clooney</source>
        <translation>George Clooney</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ichiro Suzuki</source>
        <translation>Ichiro Suzuki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simone Biles</source>
        <translation>Simone Biles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Princess Diana</source>
        <translation>Diana de Gales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malala Yousafzai</source>
        <translation>Malala Yousafzai</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Leonardo DiCaprio</source>
        <translation>Leonardo DiCaprio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penelope Cruz</source>
        <translation>Penélope Cruz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tom Cruise</source>
        <translation>Tom Cruise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Demi Moore</source>
        <translation>Demi Moore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usain Bolt</source>
        <translation>Usain Bolt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michelle Yeoh</source>
        <translation>Michelle Yeoh</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angelina Jolie</source>
        <translation>Angelina Jolie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Andy Murray</source>
        <translation>Andy Murray</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kate Winslet</source>
        <translation>Kate Winslet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jet Li</source>
        <translation>Jet Li</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robin Williams</source>
        <translation>Robin Williams</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michelle Obama</source>
        <translation>Michelle Obama</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Benedict Cumberbatch</source>
        <translation>Benedict Cumberbatch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bruce Lee</source>
        <translation>Bruce Lee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Juliette Binoche</source>
        <translation>Juliette Binoche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sarah Jessica Parker</source>
        <translation>Sarah Jessica Parker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pierce Brosnan</source>
        <translation>Pierce Brosnan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daniel Radcliffe</source>
        <translation>Daniel Radcliffe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J. K. Rowling</source>
        <translation>J. K. Rowling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Hawking</source>
        <translation>Stephen Hawking</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kei Nishikori</source>
        <translation>Kei Nishikori</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Harrison Ford</source>
        <translation>Harrison Ford</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jackie Chan</source>
        <translation>Jackie Chan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denzel Washington</source>
        <translation>Denzel Washington</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Lawrence</source>
        <translation>Jennifer Lawrence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kim Yuna</source>
        <translation>Kim Yu-na</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Robert De Niro</source>
        <translation>Robert De Niro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bruce Willis</source>
        <translation>Bruce Willis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicole Kidman</source>
        <translation>Nicole Kidman</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whoopi Goldberg</source>
        <translation>Whoopi Goldberg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zhang Ziyi</source>
        <translation>Zhang Ziyi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tim Berners-Lee</source>
        <translation>Tim Berners-Lee</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tom Hanks</source>
        <translation>Tom Hanks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celine Dion</source>
        <translation>Céline Dion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michael Douglas</source>
        <translation>Michael Douglas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Christina Aguilera</source>
        <translation>Christina Aguilera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yao Ming</source>
        <translation>Yao Ming</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Martina Navratilova</source>
        <translation>Martina Navratilova</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jennifer Lopez</source>
        <translation>Jennifer López</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roger Federer</source>
        <translation>Roger Federer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tan Dun</source>
        <translation>Tan Dun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Itzhak Perlman</source>
        <translation>Itzhak Perlman</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bill Clinton</source>
        <translation>Bill Clinton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freddie Mercury</source>
        <translation>Freddie Mercury</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steven Spielberg</source>
        <translation>Steven Spielberg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Andre Agassi</source>
        <translation>Andre Agassi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Madonna</source>
        <translation>Madonna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prince</source>
        <translation>Prince</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yuzuru Hanyu</source>
        <translation>Yuzuru Hanyu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neil deGrasse Tyson</source>
        <translation>Neil deGrasse Tyson</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elton John</source>
        <translation>Elton John</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arnold Schwarzenegger</source>
        <translation>Arnold Schwarzenegger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ewan McGregor</source>
        <translation>Ewan McGregor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liu Xiang</source>
        <translation>Liu Xiang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emma Thompson</source>
        <translation>Emma Thompson</translation>
    </message>
    <message>
        <location filename="../src/content/record_text.h" line="+48"/>
        <source>, </source>
        <extracomment>Between two names in the list of famous people born under a sign.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../src/content/star_sign_data.cpp" line="+21"/>
        <source>Francis Ford Coppola</source>
        <translation>Francis Ford Coppola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keira Knightley</source>
        <translation>Keira Knightley</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kristen Stewart</source>
        <translation>Kristen Stewart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pharrell Williams</source>
        <translation>Pharrell Williams</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robin Wright</source>
        <translation>Robin Wright</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stevie Wonder</source>
        <translation>Stevie Wonder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barbra Streisand</source>
        <translation>Barbra Streisand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michelle Pfeiffer</source>
        <translation>Michelle Pfeiffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cate Blanchett</source>
        <translation>Cate Blanchett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adele</source>
        <translation>Adele</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cillian Murphy</source>
        <translation>Cillian Murphy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kylie Minogue</source>
        <translation>Kylie Minogue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natalie Portman</source>
        <translation>Natalie Portman</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helena Bonham Carter</source>
        <translation>Helena Bonham Carter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isabella Rossellini</source>
        <translation>Isabella Rossellini</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angela Merkel</source>
        <translation>Angela Merkel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tony Leung</source>
        <translation>Tony Leung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ariana Grande</source>
        <translation>Ariana Grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margot Robbie</source>
        <translation>Margot Robbie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shohei Ohtani</source>
        <translation>Shohei Ohtani</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Antonio Banderas</source>
        <translation>Antonio Banderas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sandra Bullock</source>
        <translation>Sandra Bullock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helen Mirren</source>
        <translation>Helen Mirren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>James Cameron</source>
        <translation>James Cameron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Donnie Yen</source>
        <translation>Donnie Yen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pete Sampras</source>
        <translation>Pete Sampras</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shania Twain</source>
        <translation>Shania Twain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gloria Estefan</source>
        <translation>Gloria Estefan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hans Zimmer</source>
        <translation>Hans Zimmer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claudia Schiffer</source>
        <translation>Claudia Schiffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ronaldo Nazario</source>
        <translation>Ronaldo Nazário</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Naomi Osaka</source>
        <translation>Naomi Osaka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wynton Marsalis</source>
        <translation>Wynton Marsalis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hugh Jackman</source>
        <translation>Hugh Jackman</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serena Williams</source>
        <translation>Serena Williams</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gwyneth Paltrow</source>
        <translation>Gwyneth Paltrow</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Eliud Kipchoge</source>
        <translation>Eliud Kipchoge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter Jackson</source>
        <translation>Peter Jackson</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Julia Roberts</source>
        <translation>Julia Roberts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hillary Clinton</source>
        <translation>Hillary Clinton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anne Hathaway</source>
        <translation>Anne Hathaway</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kenneth Branagh</source>
        <translation>Kenneth Branagh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brad Pitt</source>
        <translation>Brad Pitt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taylor Swift</source>
        <translation>Taylor Swift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kim Basinger</source>
        <translation>Kim Basinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amanda Seyfried</source>
        <translation>Amanda Seyfried</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Connelly</source>
        <translation>Jennifer Connelly</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Billie Eilish</source>
        <translation>Billie Eilish</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anthony Hopkins</source>
        <translation>Anthony Hopkins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hayao Miyazaki</source>
        <translation>Hayao Miyazaki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rowan Atkinson</source>
        <translation>Rowan Atkinson</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bradley Cooper</source>
        <translation>Bradley Cooper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orlando Bloom</source>
        <translation>Orlando Bloom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eddie Redmayne</source>
        <translation>Eddie Redmayne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shirley Bassey</source>
        <translation>Shirley Bassey</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oprah Winfrey</source>
        <translation>Oprah Winfrey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Aniston</source>
        <translation>Jennifer Aniston</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harry Styles</source>
        <translation>Harry Styles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mikhail Baryshnikov</source>
        <translation>Mijaíl Baryshnikov</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Christie Brinkley</source>
        <translation>Christie Brinkley</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shaquille O&apos;Neal</source>
        <translation>Shaquille O&apos;Neal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jackie Joyner-Kersee</source>
        <translation>Jackie Joyner-Kersee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drew Barrymore</source>
        <translation>Drew Barrymore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Love Hewitt</source>
        <translation>Jennifer Love Hewitt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Curry</source>
        <translation>Stephen Curry</translation>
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
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/shell/qt_dialog_texts.cpp" line="+15"/>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <location line="+13"/>
        <source>Invalid Pages Definition</source>
        <translation>Páginas no válidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 no está bien escrito. Separa las páginas y los intervalos con «,», indica cada intervalo con «-» y comprueba que los intervalos no se solapen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duplex Settings Conflicts</source>
        <translation>Opciones de doble cara incompatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Las opciones de impresión a doble cara son incompatibles. ¿Quieres corregirlas?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <location line="-9"/>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Algunas opciones son incompatibles entre sí. Corrígelas.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <location line="-9"/>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indica páginas o intervalos separados por comas. Un intervalo son dos números unidos por un guion. Por ejemplo, 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double Sided Printing</source>
        <translation>Impresión a doble cara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long side binding</source>
        <translation>Encuadernación por el lado largo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short side binding</source>
        <translation>Encuadernación por el lado corto</translation>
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
    <name>StarSign</name>
    <message>
        <location filename="../src/content/star_sign_data.cpp" line="+6"/>
        <location line="+68"/>
        <location line="+69"/>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Leo &amp; Sagittarius</source>
        <translation>Leo y Sagitario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond</source>
        <translation>diamante</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <location line="+52"/>
        <location line="+51"/>
        <source>Cardinal</source>
        <translation>cardinal</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You may be pioneers in your fields, and Aries, the first sign of the zodiac, gives you the courage to start what nobody else has dared to begin. You arrive with the spring equinox, when the days begin to outgrow the nights, and you share its fresh force. Mars, the planet of action, makes you direct and decisive: you see a goal, lower your horns like the Ram, and charge. Competition sharpens your wits, and you enjoy a fair contest as much as victory. Honest to the bone, you never play games with people&apos;s feelings. A closed door is, to you, something to butt open. Your Ram wore the golden fleece that heroes sailed far to win, and you too aim for prizes worth the voyage. You are quick to back a newcomer with a bold idea.</source>
        <extracomment>Aries: positive traits</extracomment>
        <translation>Puedes abrir nuevos caminos en tu profesión, y Aries, el primer signo del zodiaco, te da el valor para emprender lo que nadie más se ha atrevido a empezar. Llegas con el equinoccio de primavera, cuando los días empiezan a ganar terreno a las noches, y compartes su fuerza renovada. Marte, el planeta de la acción, te da franqueza y decisión: ves una meta, bajas los cuernos como el Carnero y embistes. Competir te aguza el ingenio, y disfrutas de una lucha limpia tanto como de la victoria. Tu honradez llega hasta la médula: nunca juegas con los sentimientos de los demás. Para ti, una puerta cerrada es algo que hay que abrir a cornadas. El Carnero de tu signo lucía el vellocino de oro por el que los héroes navegaron hasta tierras lejanas, y tú también aspiras a premios que merezcan el viaje. Enseguida apoyas a quien llega con una idea audaz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be arrogant and domineering. Without asking whether anyone minds, you take over a shared task, and slower colleagues can feel pushed aside. Patience wears thin within minutes, above all in heavy traffic. You answer before the question is finished, and a friend&apos;s slow story may never reach its end. Many of your projects stay half built once the excitement of starting them has faded. In a hurry, you overlook the small courtesies, forgetting to say thank you or ask how others are. When your own plans are at stake, selfishness can take hold, and others may feel they exist only to help you win.</source>
        <extracomment>Aries: negative traits</extracomment>
        <translation>Puedes ser arrogante y dominante. Sin preguntar a nadie si le importa, te haces cargo de una tarea compartida, y los compañeros más lentos pueden sentirse desplazados. Tu paciencia se agota en cuestión de minutos, sobre todo en los atascos. Respondes antes de que terminen la pregunta, y puede que la historia pausada de un amigo nunca llegue a su final. Muchos de tus proyectos se quedan a medio construir en cuanto se apaga la emoción de empezarlos. Con las prisas, descuidas las pequeñas cortesías: olvidas dar las gracias o preguntar a los demás cómo están. Cuando están en juego tus propios planes, el egoísmo puede apoderarse de ti, y los demás pueden sentir que solo existen para ayudarte a ganar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+86"/>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+86"/>
        <location line="+85"/>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Capricorn &amp; Virgo</source>
        <translation>Capricornio y Virgo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emerald</source>
        <translation>esmeralda</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <location line="+52"/>
        <location line="+51"/>
        <source>Fixed</source>
        <translation>fija</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You are patient and enduring in nature. Born when spring is in full bloom, you carry the season&apos;s rich, steady calm, and under Venus, your ruling planet, you love beauty that you can touch, taste and hear. Taurus rules the throat, and many people of your sign have fine voices or a real gift for music. Your senses are keen: you notice the texture of cloth, the scent of a garden after spring rain, the quality of good bread or fine leather. Like the Bull grazing at peace in a meadow, you are gentle until provoked and strong when it matters. Hard work holds no terrors for you, and you build your security brick by brick rather than gambling on quick profits. Your affection, once given, is steady and generous, and it does not waver with passing moods.</source>
        <extracomment>Taurus: positive traits</extracomment>
        <translation>Eres paciente y constante por naturaleza. Has nacido con la primavera en plena flor y llevas dentro la calma honda y serena de la estación; bajo Venus, tu planeta regente, amas la belleza que se puede tocar, saborear y oír. Tauro rige la garganta, y muchas personas de tu signo tienen una voz hermosa o un verdadero don para la música. Tus sentidos son finos: notas la textura de una tela, el aroma de un jardín tras la lluvia de primavera, la calidad de un buen pan o de un cuero fino. Como el Toro que pasta en paz en un prado, tienes un carácter apacible hasta que te provocan, y muestras tu fuerza cuando hace falta. El trabajo duro no te asusta, y construyes tu seguridad ladrillo a ladrillo en lugar de apostarlo todo a ganancias rápidas. Tu afecto, una vez entregado, es firme y generoso, y no flaquea con los cambios de humor pasajeros.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very stubborn and inflexible. You plant your feet, and no amount of pushing moves you; only a good reason, slowly and patiently given, can. Possessiveness can color your love and friendship alike. Comfort can become a snare: you may stay in a dull job or a stale routine simply because it is safe and familiar. When your patience finally snaps, your anger is slow to cool and frightening to watch.</source>
        <extracomment>Taurus: negative traits</extracomment>
        <translation>Eres de ideas fijas y te cuesta muchísimo dar tu brazo a torcer. Plantas los pies y, por mucho que te empujen, no te mueves; solo una buena razón, expuesta despacio y con paciencia, lo consigue. La posesividad puede teñir por igual tus amores y tus amistades. La comodidad puede convertirse en una trampa: quizá sigas en un trabajo aburrido o en una rutina gastada solo porque es segura y conocida. Cuando por fin se te agota la paciencia, tu enfado tarda en enfriarse y da miedo verlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+52"/>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+52"/>
        <location line="+85"/>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Aquarius &amp; Libra</source>
        <translation>Acuario y Libra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agate</source>
        <translation>ágata</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+52"/>
        <location line="+51"/>
        <location line="+51"/>
        <source>Mutable</source>
        <translation>mutable</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You are very adjusting in nature and can change your pace and your tone to suit any company, from a children&apos;s party to a formal dinner. Mercury, the messenger of the gods, rules your sign, and words are your element: you talk, write and translate with grace, and you can explain a tax form to a child or a cartoon to a judge. The Twins of your sign suggest two minds in one body, and you can be serious and playful, scholar and clown, in the same hour. Castor and Pollux, the twins of Greek myth, shared everything, and you too share a good idea the moment you have it. Curiosity drives you; a single question can lead you through a whole afternoon of reading. News seems to reach you first, so people come to you to find out what is happening.</source>
        <extracomment>Gemini: positive traits</extracomment>
        <translation>Tienes una gran capacidad de adaptación y sabes cambiar de ritmo y de tono según la compañía, desde una fiesta infantil hasta una cena de gala. Mercurio, el mensajero de los dioses, rige tu signo, y las palabras son tu elemento: hablas, escribes y traduces con gracia, y eres capaz de explicarle un impreso de impuestos a un niño o una tira cómica a un juez. Los Gemelos de tu signo sugieren dos mentes en un solo cuerpo, y en una misma hora puedes pasar de la seriedad al juego, del sabio al payaso. Cástor y Pólux, los gemelos del mito griego, lo compartían todo, y tú también compartes una buena idea en cuanto se te ocurre. Te mueve la curiosidad; una sola pregunta puede llevarte a pasar una tarde entera leyendo. Parece que las noticias te llegan antes que a nadie, así que la gente acude a ti para enterarse de lo que pasa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are inconsistent in your performance. You start a language in March and a guitar in May, and the March textbook gathers dust by June. Your two sides can pull in opposite directions, and people who met the bright twin on Monday may not recognize the bored one on Thursday. Words come so easily that you may talk over others or skim the surface of a subject. You may discuss your feelings cleverly without ever quite feeling them. Friends may feel that half of you is always somewhere else, already in the next conversation.</source>
        <extracomment>Gemini: negative traits</extracomment>
        <translation>Tu rendimiento es irregular. Empiezas un idioma en marzo y la guitarra en mayo, y en junio el libro de marzo ya acumula polvo. Tus dos caras pueden tirar en direcciones opuestas, y quien conoció el lunes al gemelo brillante quizá no reconozca el jueves al aburrido. Las palabras te salen con tanta facilidad que puedes quitar la palabra a los demás o quedarte en la superficie de un tema. Puedes hablar de tus sentimientos con mucho ingenio sin llegar nunca a sentirlos del todo. Tus amigos pueden tener la impresión de que la mitad de ti está siempre en otra parte, ya en la conversación siguiente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>The Moon</source>
        <translation>la Luna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>plateado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces &amp; Scorpio</source>
        <translation>Piscis y Escorpio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pearl</source>
        <translation>perla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very sensitive in nature, and you often sense what someone needs before they have said a word. The Crab, your symbol, wears a hard shell over a soft heart, and those who earn your trust soon discover how tender you are beneath a cautious first manner. Midsummer opens your season, and the Moon, which governs the tides and the rhythm of the months, rules you. Home is your harbor. You cook, keep family photographs and remember birthdays, and the whole family gathers around you. Memory is another gift: a song or a scent can take you back twenty years at once, and you hold on to stories, recipes and keepsakes and hand them down to the next generation. A crab never walks straight at a problem, and you often solve one by a patient, sideways route that others never see. In hard times you prove tenacious, for a crab does not let go once it has taken hold.</source>
        <extracomment>Cancer: positive traits</extracomment>
        <translation>Eres una persona muy sensible por naturaleza, y a menudo intuyes lo que alguien necesita antes de que diga una palabra. El Cangrejo, tu símbolo, lleva un caparazón duro sobre un corazón blando, y quienes se ganan tu confianza pronto descubren cuánta ternura escondes tras una primera impresión de cautela. Tu estación comienza con el solsticio de verano, y te rige la Luna, que gobierna las mareas y el ritmo de los meses. El hogar es tu puerto. Cocinas, guardas las fotos de familia y recuerdas los cumpleaños, y toda la familia se reúne a tu alrededor. La memoria es otro de tus dones: una canción o un aroma pueden llevarte veinte años atrás en un instante, y conservas historias, recetas y recuerdos queridos para legarlos a la siguiente generación. Un cangrejo nunca va de frente hacia un problema, y tú a menudo lo resuelves por un camino paciente y lateral que los demás ni siquiera ven. En los tiempos difíciles demuestras tu tenacidad, porque un cangrejo, cuando agarra algo, no lo suelta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very moody, and like the Moon that rules you, you go through phases: bright and sociable one week, withdrawn the next. A careless remark can wound you very deeply, and instead of saying so you may retreat inside your shell and wait for someone to notice. Your protectiveness can smother the people you love, especially children who are ready to stand on their own. You find it hard to let go of the past, and old hurts may resurface at the worst moment. Insecurity can make guilt and silence your weapons, when a direct request for what you want would work better.</source>
        <extracomment>Cancer: negative traits</extracomment>
        <translation>Tu humor es muy cambiante y, como la Luna que te rige, pasas por fases: una semana te muestras radiante y sociable, y a la siguiente te repliegas en ti. Un comentario descuidado puede herirte muy hondo, y en lugar de decirlo puedes meterte en tu caparazón y esperar a que alguien se dé cuenta. Tu instinto protector puede asfixiar a quienes quieres, sobre todo a los hijos que ya están listos para valerse por sí mismos. Te cuesta dejar atrás el pasado, y las viejas heridas pueden reabrirse en el peor momento. La inseguridad puede convertir la culpa y el silencio en tus armas, cuando pedir directamente lo que quieres daría mejor resultado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Sun</source>
        <translation>el Sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 &amp; 9</source>
        <translation>8 y 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>dorado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Sagittarius</source>
        <translation>Aries y Sagitario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruby</source>
        <translation>rubí</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are leaders and have a magnetic personality. The Sun is your ruler, and you too seem to give warmth and light to everyone in your orbit. Born in the height of summer, you carry yourself with the dignity of the Lion, and life often feels like a theater to you.</source>
        <extracomment>Leo: positive traits</extracomment>
        <translation>Eres líder por naturaleza y tienes una personalidad magnética. El Sol te rige, y tú también pareces dar calor y luz a todos los que giran a tu alrededor. Como has nacido en pleno verano, te conduces con la dignidad del León, y a menudo la vida te parece un teatro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love drama and being cast in the main role. On a real stage or at a family wedding, you know how to hold an audience, and you make other people feel part of the show rather than mere spectators. Your generosity is on the same grand scale: you give lavish gifts, throw memorable parties and praise the achievements of others warmly and in public. Loyalty is a point of honor for you, and you never forget a kindness. Creative work gives you deep satisfaction, above all when it is bold. Children adore you, because you never forget how to play. Meanness disgusts you. Sunday, the Sun&apos;s day, is yours, and you rest on it as royally as a lion. You lead with a big heart, and a team that follows you feels, for once, like the main cast.</source>
        <extracomment>Leo: positive traits, second half (joined to the first with one blank)</extracomment>
        <translation>Te encanta la teatralidad y que te den el papel principal. Ya sea sobre un escenario de verdad o en una boda familiar, sabes cautivar al público, y haces que los demás se sientan parte del espectáculo y no meros espectadores. Tu generosidad es igual de grandiosa: haces regalos espléndidos, organizas fiestas memorables y elogias los logros ajenos con calidez y en público. La lealtad es para ti una cuestión de honor, y nunca olvidas un favor. El trabajo creativo te da una satisfacción profunda, sobre todo cuando es audaz. Los niños te adoran, porque nunca olvidas cómo se juega. La mezquindad te repugna. El domingo, el día del Sol, es tuyo, y lo dedicas al descanso con la majestad de un león. Diriges con un gran corazón, y el equipo que te sigue se siente, por una vez, protagonista.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have a violent temper. When your pride is wounded, you roar first and think later, and everyone nearby feels the heat. Praise matters to you more than it should, and a week without applause leaves you sulking. Sharing the spotlight is hard: you may interrupt another person&apos;s moment to tell your own tale. Criticism, however gentle, can feel like an insult to your dignity. You may spend lavishly to impress and then regret it. Bossiness takes over when you are sure you know best, which is often. You may court new admirers while old friends wait their turn, and vanity can make you seem shallow to those who do not know your generous heart.</source>
        <extracomment>Leo: negative traits</extracomment>
        <translation>Tienes un genio violento. Cuando hieren tu orgullo, primero ruges y luego piensas, y todos los que están cerca sienten el calor. Los elogios te importan más de lo debido, y una semana sin aplausos te pone de mal humor. Te cuesta compartir el protagonismo: puedes interrumpir el momento de otra persona para contar tu propia historia. Cualquier crítica, por suave que sea, puede parecerte una ofensa a tu dignidad. Puedes gastar a manos llenas para impresionar y arrepentirte después. Tu afán de mandar se impone cuando tienes la certeza de saber lo que más conviene, y eso ocurre a menudo. Puedes cortejar a nuevos admiradores mientras tus viejos amigos esperan su turno, y la vanidad puede hacerte parecer superficial ante quienes no conocen tu corazón generoso.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3 &amp; 5</source>
        <translation>3 y 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Capricorn &amp; Taurus</source>
        <translation>Capricornio y Tauro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sapphire</source>
        <translation>zafiro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very modest by nature. The Maiden of your sign holds a sheaf of wheat, a reminder that you were born at harvest time, when careful hands sort the good grain from the chaff. Your mind, ruled by Mercury, is sharp and analytical, and you can bring order to any muddled problem. Service is your quiet joy; you help without a fuss and without ever asking for credit. Health, good habits and useful skills interest you, and friends often come to you for a remedy. Everything you do is neat, thorough and honest.</source>
        <extracomment>Virgo: positive traits</extracomment>
        <translation>La modestia forma parte de tu naturaleza. La Doncella de tu signo sostiene una gavilla de trigo, recordatorio de que naciste en tiempo de cosecha, cuando unas manos cuidadosas separan el buen grano de la paja. Tu mente, regida por Mercurio, es aguda y analítica, y sabes poner orden en cualquier problema enmarañado. Servir es tu alegría callada; ayudas sin aspavientos y sin pedir nunca reconocimiento. Te interesan la salud, los buenos hábitos y las habilidades útiles, y tus amigos a menudo acuden a ti en busca de un remedio. Todo lo que haces es pulcro, minucioso y honrado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your need for neatness may make them fussy: everyone who shares your home learns to straighten every cup before you see it. You are harder on yourself than on others. Small worries follow you from room to room. Perfectionism may stop you from finishing a task you began with pleasure, and you may seem cool when you are simply shy.</source>
        <extracomment>Virgo: negative traits</extracomment>
        <translation>Tu amor por el orden puede rozar la manía: quienes comparten casa contigo aprenden a enderezar cada taza antes de que la veas. Eres más exigente contigo que con los demás. Las pequeñas preocupaciones te siguen de habitación en habitación. El perfeccionismo puede impedirte terminar una tarea que empezaste con gusto, y lo que no es más que timidez puede pasar por frialdad.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6 &amp; 9</source>
        <translation>6 y 9</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquarius and Gemini</source>
        <translation>Acuario y Géminis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opal</source>
        <translation>ópalo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are highly diplomatic individuals. Day and night stand in balance at the autumn equinox, when your sign begins, and its symbol, the Scales, is the only one in the zodiac that is not a living creature. You weigh each side of a question, and people on both sides of a dispute leave feeling that you heard them. Grace is the gift of Venus, your ruler, and with it comes an eye for proportion: you can arrange flowers, furniture or a guest list so that everything sits in harmony. Partnership brings out your best, in love and work alike. You can calm a tense meeting with a few well-chosen words. The Scales belonged to Astraea, goddess of justice, and your sense of justice is rooted in reason rather than in anger.</source>
        <extracomment>Libra: positive traits</extracomment>
        <translation>Tienes un gran talento para la diplomacia. El día y la noche están en equilibrio en el equinoccio de otoño, cuando comienza tu signo, y su símbolo, la Balanza, es el único del zodiaco que no es un ser vivo. Sopesas cada lado de una cuestión, y las dos partes de una disputa se van con la sensación de que las has escuchado. La gracia es el don de Venus, tu regente, y con ella te llega un buen ojo para las proporciones: sabes disponer unas flores, unos muebles o una lista de invitados de modo que todo quede en armonía. Compartir el camino con alguien saca lo mejor de ti, tanto en el amor como en el trabajo. Sabes calmar una reunión tensa con unas pocas palabras bien elegidas. La Balanza pertenecía a Astrea, diosa de la justicia, y tu sentido de la justicia nace de la razón, no de la ira.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cannot take make decisions for themselves. Weighing every option may leave you so evenly balanced between two choices that you choose neither. The last person who speaks can easily sway you. You may keep a friendship you have outgrown rather than risk an unpleasant scene. Appearances can matter too much to you, and flattery can persuade you where facts cannot.</source>
        <extracomment>Libra: negative traits</extracomment>
        <translation>Te cuesta tomar decisiones por tu cuenta. De tanto sopesar cada opción, puedes quedar en un equilibrio tan perfecto entre dos alternativas que no eliges ninguna. La última persona que habla puede hacerte cambiar de opinión con facilidad. Quizá mantengas una amistad que ya se te ha quedado pequeña antes que arriesgarte a una escena desagradable. Las apariencias pueden importarte demasiado, y los halagos pueden convencerte allí donde los hechos no lo consiguen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pluto and Mars</source>
        <translation>Plutón y Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 &amp; 4</source>
        <translation>2 y 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy and Black</source>
        <translation>burdeos y negro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancer &amp; Pisces</source>
        <translation>Cáncer y Piscis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topaz</source>
        <translation>topacio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are intense and strong willed people, and everything you do, you do with full commitment. Late autumn, when the leaves come down and the year turns inward, is your time, and your sign is linked with change and renewal: old symbols show the scorpion rising again as an eagle. You share that power. After loss, you gather your strength and rebuild with a determination that astonishes others. Mars gives you courage, and Pluto gives you depth. You love to dig beneath the surface of any mystery, which makes you an excellent researcher, detective or doctor. People tell you more than they planned. Anyone who wins your trust gains a partner of rare loyalty and a confidant who never betrays a secret.</source>
        <extracomment>Scorpio: positive traits</extracomment>
        <translation>Eres una persona intensa y de voluntad firme, y todo lo que haces lo haces con entrega total. El final del otoño, cuando caen las hojas y el año se recoge sobre sí mismo, es tu momento, y tu signo está ligado al cambio y a la renovación: los símbolos antiguos muestran al escorpión renaciendo como águila. Compartes ese poder. Tras una pérdida, reúnes fuerzas y reconstruyes con una determinación que asombra a los demás. Marte te da valor, y Plutón, profundidad. Te encanta escarbar bajo la superficie de cualquier misterio, y por eso destacas en la investigación, en el trabajo de detective o en la medicina. La gente te cuenta más de lo que pensaba contar. Quien se gana tu confianza encuentra en ti un apoyo de una lealtad poco común y alguien que jamás traiciona un secreto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your bluntness may hurt a lot of people. You sting only when provoked, but you say what others only think, and the truth lands hard. Jealousy is your chief weakness, and in love you may demand a devotion that no one could give without losing their freedom. Suspicion leads you to test people secretly, and they may fail tests they never knew they were taking. Powerlessness frightens you, and you may try to control every detail around you. You guard your own secrets, yet you may pry into everyone else&apos;s.</source>
        <extracomment>Scorpio: negative traits</extracomment>
        <translation>Tu franqueza puede herir a mucha gente. Solo clavas el aguijón cuando te provocan, pero dices lo que los demás solo piensan, y la verdad golpea fuerte. Los celos son tu principal debilidad, y en el amor puedes exigir una entrega que nadie podría darte sin perder su libertad. La desconfianza te lleva a poner a prueba a la gente en secreto, y quizá suspendan exámenes que ni siquiera sabían que estaban haciendo. Te asusta no tener poder sobre las cosas, y puedes intentar controlar cada detalle de tu entorno. Guardas tus propios secretos, pero puedes hurgar en los de todos los demás.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 &amp; 7</source>
        <translation>5 y 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Leo</source>
        <translation>Aries y Leo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are a happy go lucky lot, and no other sign meets the world with a wider smile than yours. The Archer of your sign is a centaur, half scholar and half wild horse, with an arrow aimed high at the stars. Jupiter, the greatest planet, rules you and gives you a generous outlook. You want to see the world: maps, old atlases and distant cities call to you, and a long journey feeds your spirit. Philosophy and the big questions of life keep you talking far into the night. Honesty is a firm principle for you, and you would rather speak an awkward truth than a comfortable lie. Your humor is broad and warm, and you find something funny even in a missed train. In the Greek myth, the wise centaur Chiron taught heroes; you too have a gift for teaching, and your enthusiasm opens other minds. Luck, the gift of Jupiter, often finds you, perhaps because you go out to meet it.</source>
        <extracomment>Sagittarius: positive traits</extracomment>
        <translation>Eres una persona alegre y despreocupada, y ningún otro signo recibe al mundo con una sonrisa más amplia que la tuya. El Arquero de tu signo es un centauro, mitad erudito y mitad caballo salvaje, con una flecha que apunta alto, hacia las estrellas. Júpiter, el mayor de los planetas, te rige y te da una visión generosa de la vida. Quieres ver mundo: los mapas, los atlas antiguos y las ciudades lejanas te llaman, y un largo viaje alimenta tu espíritu. La filosofía y las grandes preguntas de la vida te tienen conversando hasta altas horas de la noche. La honradez es para ti un principio firme, y prefieres decir una verdad incómoda antes que una mentira cómoda. Tu humor es desenfadado y cálido, y encuentras algo gracioso incluso en un tren perdido. En el mito griego, el sabio centauro Quirón fue maestro de héroes; tú también tienes un don para enseñar, y tu entusiasmo abre otras mentes. La suerte, regalo de Júpiter, te encuentra a menudo, quizá porque sales a su encuentro.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too outspoken for your own good. An arrow once shot cannot be called back, and a careless word from you can wound a friend before you even notice. Birthdays and family reunions may slip past while you roam. Details irk you, so bills and forms pile up unopened. Optimism may also lead you to overcommit your hours, and to back a long shot where caution would be wiser.</source>
        <extracomment>Sagittarius: negative traits</extracomment>
        <translation>Tu franqueza puede jugarte malas pasadas. Una flecha, una vez disparada, no se puede recuperar, y una palabra descuidada tuya puede herir a un amigo antes incluso de que te des cuenta. Los cumpleaños y las reuniones familiares pueden pasar de largo mientras recorres mundo. Los detalles te fastidian, así que las facturas y los formularios se amontonan sin abrir. El optimismo también puede llevarte a comprometer más horas de las que tienes y a apostar por lo improbable cuando sería más sensato actuar con cautela.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8, 2</source>
        <translation>8 y 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+17"/>
        <source>Taurus &amp; Virgo</source>
        <translation>Tauro y Virgo</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Garnet</source>
        <translation>granate</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are people with a traditional frame of mind. Your sign begins at the winter solstice, the darkest day of the year, after which the light returns a minute at a time, and you make progress in the same patient way. The Sea-goat of your sign can climb the steepest mountain one sure step at a time. Saturn, the planet of time and discipline, teaches you to plan in years rather than weeks. You respect experience and the lessons of those before you, and you honor your family&apos;s traditions. You take on responsibility early in life. Your dry humor takes people by surprise, because it hides behind a serious face. Many of your sign seem to grow lighter and happier with age, as if the long, hard climb had finally earned them a view.</source>
        <extracomment>Capricorn: positive traits</extracomment>
        <translation>Tienes una mentalidad tradicional. Tu signo empieza en el solsticio de invierno, el día más oscuro del año, tras el cual la luz regresa minuto a minuto, y tú avanzas de ese mismo modo paciente. La Cabra marina de tu signo es capaz de escalar la montaña más empinada paso a paso, con pie firme. Saturno, el planeta del tiempo y la disciplina, te enseña a planificar en años y no en semanas. Respetas la experiencia y las lecciones de quienes te precedieron, y honras las tradiciones de tu familia. Asumes responsabilidades desde edad temprana. Tu humor seco sorprende a la gente, porque se esconde tras un semblante serio. Muchas personas de tu signo parecen volverse más ligeras y felices con la edad, como si la larga y dura subida les hubiera regalado por fin unas vistas bien merecidas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very rigid in nature and may insist on the proper form even when nobody else minds it. Saturn can give you a melancholy streak, and in a low mood nothing you do feels like enough. Fun can seem a waste of time, so you rarely stop to celebrate. You can be a stern taskmaster, expecting others to keep your hours. An idle afternoon can make you feel guilty, as though Saturn were watching the clock. You may prize status, titles or money too highly and judge others by their rank. You may dismiss a young person&apos;s idea simply because it is new.</source>
        <extracomment>Capricorn: negative traits</extracomment>
        <translation>Tienes un carácter muy rígido y puedes insistir en las formas correctas aunque a nadie más le importen. Saturno puede darte una vena melancólica, y en tus horas bajas nada de lo que haces te parece suficiente. La diversión puede parecerte una pérdida de tiempo, así que rara vez te detienes a celebrar. Puedes exigir a los demás con la severidad de un capataz y esperar que sigan tu horario. Una tarde ociosa puede hacerte sentir culpable, como si Saturno estuviera vigilando el reloj. Puede que des demasiado valor a la posición, los títulos o el dinero y juzgues a los demás por su rango. Quizá descartes la idea de una persona joven solo porque es nueva.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uranus and Saturn</source>
        <translation>Urano y Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1, 7</source>
        <translation>1 y 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amethyst</source>
        <translation>amatista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are magnetic in nature, and people are drawn to you by the originality of your ideas rather than by an effort to please. The Water Bearer of your sign pours out water for everyone who is thirsty, and your care reaches beyond your own circle to humanity at large. Uranus, your modern ruler, is the planet of invention and sudden insight, and you are quick to see how a new machine or idea could change everyday life. Saturn, your older ruler, adds method to that spark. You treat everyone as an equal, whatever their age, wealth or origin. People of every kind find a place in your wide circle of acquaintances, and you relish conversations that challenge your views. You are unafraid to be different, and you encourage others to think for themselves.</source>
        <extracomment>Aquarius: positive traits</extracomment>
        <translation>Tienes un magnetismo natural, y la gente se siente atraída por la originalidad de tus ideas, no por ningún esfuerzo tuyo por agradar. El Aguador de tu signo vierte agua para todo el que tiene sed, y tu interés por los demás va más allá de tu propio círculo y abarca a toda la humanidad. Urano, tu regente moderno, es el planeta de la invención y de las intuiciones repentinas, y enseguida ves cómo una máquina o una idea nueva podría cambiar la vida cotidiana. Saturno, tu regente tradicional, añade método a esa chispa. Tratas a todo el mundo de igual a igual, sea cual sea su edad, su riqueza o su origen. Personas de toda clase tienen cabida en tu amplio círculo de conocidos, y disfrutas con las conversaciones que ponen a prueba tus opiniones. No te da miedo ser diferente, y animas a los demás a pensar por sí mismos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not make friends very easily, even though acquaintances gather around you at every party; real closeness takes longer, because you keep a cool distance until you are sure of a person. Once you form an opinion, arguments seldom change it. Your eccentric habits can puzzle people, and you may enjoy shocking them a little more than is kind. A new idea can strike like lightning, and you may change the whole plan overnight and expect everyone to follow. You may care more about humanity in general than about the one person who needs you today. Emotional scenes and tears make you uneasy, and pride can stop you from asking for help when you need it.</source>
        <extracomment>Aquarius: negative traits</extracomment>
        <translation>No haces amigos con mucha facilidad, aunque en cada fiesta te rodeen los conocidos; la verdadera cercanía lleva más tiempo, porque guardas una fría distancia hasta tener la certeza de que puedes confiar en alguien. Una vez que te formas una opinión, rara vez hay argumentos que te la hagan cambiar. Tus costumbres excéntricas pueden desconcertar a la gente, y quizá disfrutes escandalizándola un poco más de lo que sería amable. Una idea nueva puede llegarte como un relámpago, y puedes cambiar todo el plan de la noche a la mañana y esperar que todos te sigan. Puede que te importe más la humanidad en general que la persona concreta que te necesita hoy. Las escenas emotivas y las lágrimas te incomodan, y el orgullo puede impedirte pedir ayuda cuando la necesitas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neptune and Jupiter</source>
        <translation>Neptuno y Júpiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, 6</source>
        <translation>2 y 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sea green</source>
        <translation>verde mar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquamarine</source>
        <translation>aguamarina</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very adjusting, friendly and good- natured people. Pisces is the last sign of the zodiac, and tradition says it holds a little of all the others, which may explain how easily you understand people unlike yourself. Your imagination is as wide as the sea of Neptune, your ruler; music, poetry, dance and film can move you to tears. Your compassion is deep and practical: you visit the sick, sit with the lonely and remember people others forget. Animals and strangers trust you at once. Your sign closes the winter, and you carry its quiet hope of spring. The two Fish of your symbol swim opposite ways, and you can live happily in the everyday world and the world of dreams.</source>
        <extracomment>Pisces: positive traits</extracomment>
        <translation>Eres una persona muy adaptable, amistosa y de buen carácter. Piscis es el último signo del zodiaco, y la tradición dice que guarda un poco de todos los demás, lo que quizá explique la facilidad con que entiendes a personas muy distintas de ti. Tu imaginación es tan amplia como el mar de Neptuno, tu regente; la música, la poesía, la danza y el cine pueden emocionarte hasta las lágrimas. Tu compasión es profunda y práctica: visitas a los enfermos, acompañas a quienes están solos y te acuerdas de las personas que otros olvidan. Los animales y los desconocidos confían en ti al instante. Tu signo cierra el invierno, y llevas contigo su callada esperanza de primavera. Los dos Peces de tu símbolo nadan en direcciones opuestas, y tú puedes vivir feliz tanto en el mundo cotidiano como en el de los sueños.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You want people to sympathize with your personal problems. You may listen to their advice with gratitude and then follow none of it. When life turns harsh, you tend to slip into daydreams or distractions instead of facing it. Like a fish in a current, you can be carried far from where you meant to go, and may drift for years without a plan. You may also play the martyr, giving too much and secretly resenting it.</source>
        <extracomment>Pisces: negative traits</extracomment>
        <translation>Quieres que los demás se compadezcan de tus problemas personales. Puedes escuchar sus consejos con gratitud y luego no seguir ninguno. Cuando la vida se pone dura, tiendes a refugiarte en ensoñaciones o distracciones en lugar de hacerle frente. Como un pez arrastrado por la corriente, puedes acabar muy lejos de donde querías ir, y quizá pases años a la deriva sin un plan. También puedes hacerte la víctima: das demasiado y, en secreto, acabas guardando rencor por ello.</translation>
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
        <location filename="../src/screens/chinese_reading_screen.cpp" line="+72"/>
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
