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
    <name>ChineseAnimal</name>
    <message>
        <location filename="../src/content/chinese_animal_data.cpp" line="+124"/>
        <location line="+51"/>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Dragon, Monkey</source>
        <translation>Drache, Affe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation>Pferd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carbuncle, Red Garnet</source>
        <translation>Karfunkel, roter Granat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+34"/>
        <source>Yin (positive)</source>
        <translation>Yin (positiv)</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+171"/>
        <source>Winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are considered to be witty and charming people. Legend says the Rat won the great race of the animals by riding on the Ox&apos;s back and leaping ahead at the finish, and the same quick thinking is yours. A chance that others overlook rarely slips past you. As the sign that opens the zodiac, you like to be first, and you usually have a plan ready before anybody else has finished talking. Winter is your season, and you prepare for it well: you save steadily, waste nothing and keep something in reserve for the lean months ahead. You can spot a bargain or a fake across a crowded market. Your family can count on your fierce devotion and on your resourcefulness in hard seasons.</source>
        <extracomment>Rat: positive traits</extracomment>
        <translation>Sie gelten als geistreich und charmant. Der Legende nach gewann die Ratte das große Wettrennen der Tiere, weil sie auf dem Rücken des Büffels ritt und kurz vor dem Ziel nach vorn sprang – und dieselbe Geistesgegenwart ist auch Ihnen eigen. Eine Gelegenheit, die andere übersehen, entgeht Ihnen selten. Ihr Zeichen eröffnet den Tierkreis, und so sind Sie gern ganz vorn; meist haben Sie schon einen Plan parat, bevor die anderen ausgeredet haben. Der Winter ist Ihre Jahreszeit, und Sie sorgen gut für ihn vor: Sie sparen beständig, verschwenden nichts und legen für die mageren Monate etwas zurück. Ein Schnäppchen – oder eine Fälschung – erkennen Sie selbst auf einem überfüllten Markt schon von Weitem. Ihre Familie kann sich auf Ihre leidenschaftliche Hingabe verlassen und in schweren Zeiten auf Ihren Einfallsreichtum.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may become greedy. The instinct that fills your winter store can go on filling it long after the cupboard is full, and you may find it hard to part with anything. Midnight, the Rat&apos;s own hour, often finds you awake and scheming. Because you notice everything, you also notice other people&apos;s weak points, and gossip is a temptation you do not always resist. You may also keep a private tally of every favor you are owed. Your eye for advantage can make friends wonder whether you like them or just find them useful. When you feel trapped, you bite back fast and hard.</source>
        <extracomment>Rat: negative traits</extracomment>
        <translation>Sie können habgierig werden. Der Instinkt, der Ihren Wintervorrat füllt, füllt ihn womöglich noch weiter, wenn die Speisekammer längst voll ist, und es fällt Ihnen schwer, sich von irgendetwas zu trennen. Um Mitternacht, der Stunde der Ratte, sind Sie oft noch wach und hecken Pläne aus. Weil Ihnen nichts entgeht, bemerken Sie auch die Schwächen anderer, und der Versuchung zum Klatsch widerstehen Sie nicht immer. Vielleicht führen Sie auch insgeheim Buch über jeden Gefallen, den man Ihnen schuldet. Ihr Blick für den eigenen Vorteil kann Freunde zweifeln lassen, ob Sie sie mögen oder nur nützlich finden. Fühlen Sie sich in die Enge getrieben, beißen Sie schnell und kräftig zurück.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snake, Rooster</source>
        <translation>Schlange, Hahn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goat</source>
        <translation>Ziege</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Onyx</source>
        <translation>Weißer Onyx</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End of Winter</source>
        <translation>Spätwinter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are born leaders. You are smart and charming. Your leadership is of the quiet kind, though: people follow you because you walk the furrow first and never ask them to carry a load you would not carry yourself. In the old story of the great race, the Ox carried the Rat across the river without complaint, and your kindness is just as modest and just as useful. Like a farmer in late winter waiting for the soil to soften, you prepare carefully, then work with a stamina that outlasts everyone near you. Once you agree to a task, you will see it through to the end. Fashions come and go without moving you, and you judge ideas by whether they work rather than by who suggested them. At home you are a steady provider who mends whatever is broken and keeps the household running smoothly. Your calm manner hides real warmth, and the few true friends you admit into your confidence can rely on your support for a lifetime.</source>
        <extracomment>Ox: positive traits</extracomment>
        <translation>Ihnen liegt das Führen im Blut, und Sie sind klug und charmant. Doch Sie führen auf die leise Art: Man folgt Ihnen, weil Sie die erste Furche selbst ziehen und niemandem eine Last aufbürden, die Sie nicht auch selbst tragen würden. In der alten Geschichte vom großen Wettrennen trug der Büffel die Ratte ohne Klagen über den Fluss, und Ihre Güte ist ebenso bescheiden und ebenso nützlich. Wie ein Bauer im Spätwinter, der wartet, bis der Boden weich wird, bereiten Sie alles sorgfältig vor und arbeiten dann mit einer Ausdauer, bei der niemand in Ihrer Nähe mithalten kann. Haben Sie eine Aufgabe einmal übernommen, bringen Sie sie auch zu Ende. Moden kommen und gehen, ohne Sie zu berühren, und Sie beurteilen Ideen danach, ob sie funktionieren, nicht danach, von wem sie stammen. Zu Hause sorgen Sie verlässlich für alle, reparieren, was kaputtgeht, und halten den Haushalt reibungslos am Laufen. Hinter Ihrer ruhigen Art verbirgt sich echte Wärme, und die wenigen wahren Freunde, die Sie ins Vertrauen ziehen, können ein Leben lang auf Ihre Unterstützung zählen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not feel comfortable in crowds, and small talk with new people tires you out. Hurry you, and you slow down on purpose: a deadline set by someone else feels like a goad, and arguing with you feels like pushing a cart uphill. You may take a playful joke too seriously and feel slighted. Feelings are hard for you to put into words, and you may show love through chores and repairs while your partner waits for a kind word. You may also work yourself to exhaustion rather than admit, even to yourself, that a load is too heavy.</source>
        <extracomment>Ox: negative traits</extracomment>
        <translation>In Menschenmengen fühlen Sie sich nicht wohl, und Plaudereien mit neuen Bekanntschaften ermüden Sie. Drängt man Sie, werden Sie absichtlich langsamer: Eine Frist, die jemand anderes gesetzt hat, empfinden Sie wie den Stecken des Treibers, und mit Ihnen zu streiten ist, als schöbe man einen Karren bergauf. Einen harmlosen Scherz nehmen Sie womöglich zu ernst und fühlen sich gekränkt. Gefühle in Worte zu fassen fällt Ihnen schwer; vielleicht zeigen Sie Ihre Liebe durch Hausarbeit und Reparaturen, während der Mensch an Ihrer Seite auf ein liebes Wort wartet. Womöglich arbeiten Sie auch bis zur Erschöpfung, statt zuzugeben, und sei es nur vor sich selbst, dass eine Last zu schwer ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse, Dog</source>
        <translation>Pferd, Hund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monkey</source>
        <translation>Affe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+34"/>
        <location line="+34"/>
        <location line="+34"/>
        <location line="+35"/>
        <source>Yang (Negative)</source>
        <translation>Yang (negativ)</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Early Spring</source>
        <translation>Vorfrühling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are born leaders and have an infectious zeal for life. Chinese tradition calls the Tiger the king of the mountain and embroiders its face on children&apos;s shoes and caps as a guardian, and protection is your gift too: when someone weaker is bullied, you step in first and count the cost afterwards. Early spring is yours, the time when the first thunder breaks the winter&apos;s cold. Daring and open-handed, you would rather attempt something grand and fall short than never try. Authority does not frighten you, and you will question a powerful person as readily as a friend. Friends love your warmth, your ready laughter and the generous praise you give each honest effort. With a cause worth fighting for, you will gladly pour every ounce of strength into it.</source>
        <extracomment>Tiger: positive traits</extracomment>
        <translation>Sie sind zum Führen geboren und haben eine ansteckende Lebensfreude. Nach chinesischer Überlieferung ist der Tiger der König der Berge, und sein Gesicht wird als Schutzzeichen auf Kinderschuhe und Kindermützen gestickt. Auch Sie haben die Gabe, andere zu beschützen: Wird jemand Schwächeres drangsaliert, greifen Sie sofort ein und fragen erst hinterher nach dem Preis. Ihnen gehört der Vorfrühling, die Zeit, in der der erste Donner die Winterkälte bricht. Kühn und freigebig, wie Sie sind, wagen Sie lieber etwas Großes und bleiben dahinter zurück, als es gar nicht erst zu versuchen. Autorität schüchtert Sie nicht ein, und einem Mächtigen stellen Sie ebenso unbefangen kritische Fragen wie einem Freund. Freunde lieben Ihre Wärme, Ihr herzliches Lachen und das großzügige Lob, das Sie jeder ehrlichen Mühe zollen. Für eine Sache, für die es sich zu kämpfen lohnt, setzen Sie mit Freuden jedes Quäntchen Kraft ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have a very short temper, and the pounce usually precedes the thought. Impatience pushes you to leap at decisions that deserve a night&apos;s sleep. You resist rules and resent being managed, even by someone who is right. Pride makes an apology difficult, and you may retreat into a stony silence instead. Your appetite for danger can put money, health or friendships at stake when the thrill of the chase is all you can see. Power struggles attract you, and a friendly rival may become an enemy to be beaten.</source>
        <extracomment>Tiger: negative traits</extracomment>
        <translation>Sie sind sehr jähzornig, und meist kommt der Sprung vor dem Gedanken. Aus Ungeduld stürzen Sie sich auf Entscheidungen, die man besser erst einmal überschlafen sollte. Sie lehnen sich gegen Regeln auf und lassen sich ungern lenken, selbst von jemandem, der recht hat. Ihr Stolz macht Ihnen eine Entschuldigung schwer, und vielleicht ziehen Sie sich stattdessen in steinernes Schweigen zurück. Ihre Lust an der Gefahr kann Geld, Gesundheit oder Freundschaften aufs Spiel setzen, wenn Sie nur noch den Reiz der Jagd vor Augen haben. Machtkämpfe ziehen Sie an, und aus einem freundschaftlichen Rivalen kann ein Feind werden, den es zu besiegen gilt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Goat, Pig</source>
        <translation>Ziege, Schwein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rooster</source>
        <translation>Hahn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pale Green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chrysolite</source>
        <translation>Chrysolith</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Spring</source>
        <translation>Mitte des Frühlings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are very softhearted people, and you handle every person and every creature with care. In Chinese legend a rabbit lives on the moon, patiently pounding herbs for a medicine of long life, and your kindness has that same calm, healing patience. You belong to mid spring, the time of blossoms and soft rain, and your manners have the same mildness. Your taste is subtle, and a walled garden or an old book restores you. Tact is one of your best gifts: you can break bad news so gently, when you must, that the listener thanks you for it. A wise rabbit, the proverb says, keeps three burrows, and you plan ahead, so a setback seldom catches you unprepared. A keen observer of people, you notice the guest left out and draw them in.</source>
        <extracomment>Rabbit: positive traits</extracomment>
        <translation>Sie sind sehr weichherzig und gehen mit jedem Menschen und jedem Lebewesen behutsam um. Nach chinesischer Legende lebt auf dem Mond ein Hase, der geduldig Kräuter für ein Elixier des langen Lebens im Mörser zerstößt, und Ihre Güte hat dieselbe ruhige, heilsame Geduld. Sie gehören zur Mitte des Frühlings, der Zeit der Blüten und des sanften Regens, und Ihre Umgangsformen sind ebenso mild. Ihr Geschmack ist feinsinnig, und ein ummauerter Garten oder ein altes Buch gibt Ihnen neue Kraft. Taktgefühl gehört zu Ihren schönsten Gaben: Muss es sein, überbringen Sie eine schlechte Nachricht so behutsam, dass man Ihnen noch dafür dankt. Ein kluger Hase, sagt das Sprichwort, hat drei Schlupflöcher, und auch Sie planen voraus, sodass ein Rückschlag Sie selten unvorbereitet trifft. Mit Ihrem feinen Gespür für Menschen bemerken Sie den Gast, der außen vor bleibt, und beziehen ihn ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are dependent on others. Before an important choice you may ask five friends for their advice and then still wait for someone else to decide. Open confrontation frightens you, so you may agree to things you do not want, or slip away quietly rather than say no, while an unspoken problem grows larger. Your refined taste can make you a little snobbish about people whose manners are rougher than yours, and you may keep them at bay. The caution that protects you can also become timidity, and some good chances pass by while you are still checking the exits.</source>
        <extracomment>Rabbit: negative traits</extracomment>
        <translation>Sie machen sich leicht von anderen abhängig. Vor einer wichtigen Entscheidung fragen Sie womöglich fünf Freunde um Rat und warten dann doch darauf, dass jemand anderes entscheidet. Offene Auseinandersetzungen machen Ihnen Angst; deshalb stimmen Sie vielleicht Dingen zu, die Sie nicht wollen, oder ziehen sich still zurück, statt Nein zu sagen, während ein unausgesprochenes Problem immer größer wird. Ihr verfeinerter Geschmack kann Sie ein wenig hochnäsig machen gegenüber Menschen, deren Manieren rauer sind als Ihre eigenen, und vielleicht halten Sie sie auf Abstand. Die Vorsicht, die Sie schützt, kann auch zu Zaghaftigkeit werden, und manche gute Gelegenheit zieht vorüber, während Sie noch die Ausgänge prüfen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+120"/>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Rat, Monkey</source>
        <translation>Ratte, Affe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End of Spring</source>
        <translation>Spätfrühling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are a very powerful sign, the only creature of the twelve that comes from legend rather than from the farm or the forest. For centuries the dragon was the emblem of emperors and the bringer of spring rain, and people born in its year are believed to carry unusual luck. Large goals attract you, and small, safe ones bore you. Your imagination works on a grand scale, so you can picture a whole enterprise before the first stone is laid. You are frank in speech and open in your dealings, with no patience for intrigue. When friends are in need, you give generously and keep no accounts. In festival dances the dragon chases a flaming pearl; you chase your dreams with equal zest. Your vitality seldom fades, and in a crisis you take charge without waiting to be asked. Others may envy your good fortune without seeing how hard you work.</source>
        <extracomment>Dragon: positive traits</extracomment>
        <translation>Ihr Zeichen ist sehr mächtig: Der Drache ist das einzige der zwölf Tiere, das aus der Sage stammt und nicht vom Bauernhof oder aus dem Wald. Jahrhundertelang war er das Sinnbild der Kaiser und der Bringer des Frühlingsregens, und wer in seinem Jahr geboren ist, soll ungewöhnliches Glück in sich tragen. Große Ziele reizen Sie, kleine, sichere langweilen Sie. Ihre Vorstellungskraft arbeitet in großem Maßstab: Sie sehen ein ganzes Unternehmen vor sich, bevor der erste Stein gelegt ist. Sie sprechen freiheraus, handeln offen und haben für Intrigen keine Geduld. Sind Freunde in Not, geben Sie großzügig und rechnen nicht nach. Beim Drachentanz an Festtagen jagt der Drache einer flammenden Perle nach; mit derselben Begeisterung jagen Sie Ihren Träumen nach. Ihre Lebenskraft versiegt selten, und in einer Krise übernehmen Sie die Führung, ohne dass man Sie darum bitten muss. Andere beneiden Sie vielleicht um Ihr Glück, ohne zu sehen, wie hart Sie dafür arbeiten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be considered to talk too much, especially when a subject excites you and you forget that a conversation has two sides. Pride is the dragon&apos;s traditional fault, and like an emperor you may expect your wishes to be met before you have voiced them. Your standards are so high that colleagues feel they can never quite satisfy you. Impatience can make you brush aside careful objections that would have saved you trouble. When things go wrong, your first instinct is to look for someone else to blame. Grand promises tempt you, and you may make more of them than anyone could keep. A dragon chasing the pearl seldom looks down at the ground, and when a project outgrows its budget, you push on regardless, sure that it will end well.</source>
        <extracomment>Dragon: negative traits</extracomment>
        <translation>Vielleicht heißt es, Sie redeten zu viel, besonders wenn ein Thema Sie begeistert und Sie vergessen, dass ein Gespräch zwei Seiten hat. Stolz ist die überlieferte Schwäche des Drachen, und wie ein Kaiser erwarten Sie womöglich, dass man Ihnen Ihre Wünsche erfüllt, bevor Sie sie ausgesprochen haben. Ihre Ansprüche sind so hoch, dass Kollegen glauben, Ihnen nie ganz genügen zu können. Aus Ungeduld wischen Sie vielleicht sorgfältige Einwände beiseite, die Ihnen Ärger erspart hätten. Geht etwas schief, suchen Sie zuerst nach jemand anderem, dem Sie die Schuld geben können. Große Versprechen locken Sie, und womöglich geben Sie mehr davon, als irgendjemand halten könnte. Ein Drache, der die Perle jagt, blickt selten auf den Boden, und wenn ein Vorhaben sein Budget sprengt, machen Sie trotzdem weiter, überzeugt, dass alles gut ausgeht.</translation>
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
        <translation>Büffel, Hahn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger, Pig</source>
        <translation>Tiger, Schwein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mossagate</source>
        <translation>Moosachat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin (Positive Energy)</source>
        <translation>Yin (positive Energie)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Early Summer</source>
        <translation>Frühsommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are usually very popular with people. Your charm is quiet rather than loud: you listen closely, speak with care and remember what others tell you. The Snake is the sign of wisdom, and your understanding often runs deeper than your words reveal. Flattery and tricks seldom work on you, for you sense hidden motives quickly. Elegance comes naturally to you, in your clothes, your home and your words. A snake sheds a skin it has outgrown, and you too can slip out of an old habit or an outgrown role and start again. Early summer sets your pace: warm, unhurried and watchful, like a long afternoon in May. The Snake is called the little dragon, and you have a small dragon&apos;s patient power. When a problem calls for strategy, not force, people bring it to you.</source>
        <extracomment>Snake: positive traits</extracomment>
        <translation>Sie sind meist sehr beliebt. Ihr Charme ist eher leise als laut: Sie hören genau zu, sprechen mit Bedacht und behalten, was andere Ihnen erzählen. Die Schlange ist das Zeichen der Weisheit, und Ihr Verständnis reicht oft tiefer, als Ihre Worte verraten. Schmeicheleien und Tricks verfangen bei Ihnen selten, denn verborgene Absichten spüren Sie schnell. Eleganz ist Ihnen wie angeboren – in Ihrer Kleidung, in Ihrem Zuhause und in Ihren Worten. Eine Schlange streift ihre alte Haut ab, wenn sie ihr zu eng geworden ist, und auch Sie können eine alte Gewohnheit oder eine Rolle, der Sie entwachsen sind, ablegen und neu beginnen. Der Frühsommer bestimmt Ihr Tempo: warm, gelassen und wachsam wie ein langer Nachmittag im Mai. Die Schlange nennt man den kleinen Drachen, und Sie besitzen seine geduldige Kraft. Verlangt ein Problem eher Strategie als Gewalt, kommt man damit zu Ihnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too lazy in nature. Like a snake basking on a warm stone, you can spend a long afternoon doing nothing in particular, and chores that bore you may wait for weeks. You keep your plans hidden, sometimes even from the people who need to know them, and secrecy can become a habit. Early mornings and brisk exercise hold little appeal for you. Charm is a powerful tool in your hands, and you may be tempted to use it to steer people without their noticing. You rarely forget an injury: you may wait calmly, sometimes for years, for a moment to settle the account. You may be sparing with praise, even to those who have earned it.</source>
        <extracomment>Snake: negative traits</extracomment>
        <translation>Von Natur aus sind Sie vielleicht zu bequem. Wie eine Schlange, die sich auf einem warmen Stein sonnt, können Sie einen langen Nachmittag mit Nichtstun verbringen, und Pflichten, die Sie langweilen, warten womöglich wochenlang. Ihre Pläne halten Sie geheim, manchmal sogar vor denen, die sie kennen müssten, und Heimlichtuerei kann Ihnen zur Gewohnheit werden. Frühe Morgenstunden und flotte Bewegung locken Sie wenig. Charme ist in Ihren Händen ein mächtiges Werkzeug, und vielleicht sind Sie versucht, Menschen damit zu lenken, ohne dass sie es merken. Eine Kränkung vergessen Sie selten: Womöglich warten Sie in aller Ruhe, manchmal jahrelang, auf den Augenblick, die Rechnung zu begleichen. Mit Lob gehen Sie vielleicht sparsam um, selbst bei denen, die es verdient haben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+52"/>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Tiger, Dog</source>
        <translation>Tiger, Hund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rat</source>
        <translation>Ratte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beryl</source>
        <translation>Beryll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Summer</source>
        <translation>Hochsommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have commanding presence amongst people. When you walk into a gathering, heads turn, and people look to you to set the pace. The Horse belongs to midsummer and to noon, the brightest hour of the day, and you burn at the same full strength. &apos;Success on the horse&apos;s arrival&apos; is a Chinese wish for a quick victory, and you do tend to win quickly whenever you set out with conviction. You need room to run: a fenced life, however comfortable, makes you restless, and the freedom to choose your own road matters more to you than status. You speak plainly, and people like knowing that your friendliness hides no agendas. Quick hands and feet make you a natural at sport, dance or any craft that needs speed. From an early age you prefer to stand on your own feet.</source>
        <extracomment>Horse: positive traits</extracomment>
        <translation>Unter Menschen haben Sie eine gebieterische Ausstrahlung. Betreten Sie eine Gesellschaft, drehen sich die Köpfe, und man erwartet von Ihnen, dass Sie das Tempo vorgeben. Das Pferd gehört zum Hochsommer und zur Mittagsstunde, der hellsten Zeit des Tages, und Sie brennen mit derselben vollen Kraft. „Erfolg mit der Ankunft des Pferdes“ – so wünscht man sich in China einen raschen Sieg, und tatsächlich siegen Sie meist schnell, wenn Sie mit Überzeugung aufbrechen. Sie brauchen Auslauf: Ein eingezäuntes Leben, so bequem es auch sein mag, macht Sie unruhig, und die Freiheit, Ihren eigenen Weg zu wählen, bedeutet Ihnen mehr als Ansehen. Sie sprechen offen, und man schätzt es, dass hinter Ihrer Freundlichkeit keine Hintergedanken stecken. Flinke Hände und Füße machen Sie zum Naturtalent im Sport, im Tanz oder in jedem Handwerk, das Schnelligkeit verlangt. Schon in jungen Jahren stehen Sie lieber auf eigenen Füßen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You feel inferior in your group at moments nobody would guess, and your brilliant public manner can be a way of hiding that doubt. Patience is not your strength: a slow meeting or careful plan can make you fidget. Freedom matters so much to you that commitment may feel like a harness, and partners can be left unsure where they stand. Your plain speaking can gallop into bluntness. When a new adventure calls, you may change course overnight and leave others to adjust.</source>
        <extracomment>Horse: negative traits</extracomment>
        <translation>In Ihrer Gruppe fühlen Sie sich manchmal unterlegen, gerade dann, wenn es niemand vermuten würde, und Ihr glänzendes Auftreten kann eine Art sein, diesen Zweifel zu verbergen. Geduld ist nicht Ihre Stärke: Eine zähe Besprechung oder ein sorgfältiger Plan kann Sie zappelig machen. Freiheit bedeutet Ihnen so viel, dass sich eine feste Bindung wie Zaumzeug anfühlen kann, und Partner wissen manchmal nicht, woran sie bei Ihnen sind. Ihre Offenheit kann mit Ihnen durchgehen und in Schroffheit umschlagen. Ruft ein neues Abenteuer, schlagen Sie womöglich über Nacht eine andere Richtung ein und überlassen es den anderen, sich darauf einzustellen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rabbit, Pig</source>
        <translation>Hase, Schwein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ox</source>
        <translation>Büffel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink, Purple</source>
        <translation>Rosa, Purpur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+35"/>
        <location line="+34"/>
        <source>Yin (Positive)</source>
        <translation>Yin (positiv)</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>End of Summer</source>
        <translation>Spätsommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have a charming personality. Gentleness is your strongest quality, and people relax in your company without quite knowing why. You see beauty where others see only the ordinary, and many people of the Goat year find their calling in art, music or crafts. In Chinese art, three goats together wish a household good fortune and peace for the new year, and your presence brings a home the same quiet blessing. The Goat is a creature of the flock, and you thrive in a close, peaceful circle where everyone helps one another. Competition for its own sake holds little interest for you; you would rather share the harvest than win a prize. Any friend in distress will find you a patient and tender listener. A mountain goat on a dry hillside at summer&apos;s end is tougher than it looks, and so are you.</source>
        <extracomment>Goat: positive traits</extracomment>
        <translation>Sie haben eine bezaubernde Persönlichkeit. Sanftmut ist Ihre stärkste Eigenschaft, und in Ihrer Gegenwart entspannen sich die Menschen, ohne recht zu wissen, warum. Sie sehen Schönheit, wo andere nur Gewöhnliches sehen, und viele, die im Jahr der Ziege geboren sind, finden ihre Berufung in Kunst, Musik oder Handwerk. In der chinesischen Kunst wünschen drei Ziegen zusammen einem Haus Glück und Frieden für das neue Jahr, und Ihre Anwesenheit schenkt einem Zuhause denselben stillen Segen. Die Ziege ist ein Herdentier, und Sie blühen in einem engen, friedlichen Kreis auf, in dem jeder jedem hilft. Wettbewerb um seiner selbst willen reizt Sie wenig; Sie teilen lieber die Ernte, als einen Preis zu gewinnen. Wer von Ihren Freunden in Not ist, findet bei Ihnen ein geduldiges und mitfühlendes Ohr. Eine Bergziege an einem dürren Hang am Ende des Sommers ist zäher, als sie aussieht, und das gilt auch für Sie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are always complaining about everything. So it can seem to a friend who hears about the drafty room, the delayed train and the rude waiter in a single evening. Worry tints your view of the future, and you may expect a storm under a clear sky. Timetables mean little to you, and friends may wait at the theater while you finish one more sketch. Envy may stir in you when friends seem to enjoy an easier life than you do. Left out, you may withdraw and sulk. A harsh word can cloud your whole week.</source>
        <extracomment>Goat: negative traits</extracomment>
        <translation>Sie klagen ständig über alles. So jedenfalls kann es einem Freund vorkommen, der an einem einzigen Abend vom zugigen Zimmer, vom verspäteten Zug und vom unhöflichen Kellner hört. Sorgen trüben Ihren Blick in die Zukunft, und womöglich erwarten Sie bei klarem Himmel ein Unwetter. Zeitpläne bedeuten Ihnen wenig, und Freunde warten vielleicht vor dem Theater, während Sie noch eine letzte Skizze beenden. Neid kann sich in Ihnen regen, wenn Freunde ein leichteres Leben zu haben scheinen als Sie. Fühlen Sie sich ausgeschlossen, ziehen Sie sich womöglich zurück und schmollen. Ein hartes Wort kann Ihnen die ganze Woche verdüstern.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rat, Dragon</source>
        <translation>Ratte, Drache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger</source>
        <translation>Tiger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow, Gold</source>
        <translation>Gelb, Gold</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Early Autumn</source>
        <translation>Frühherbst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love having a ball of a time. Fun follows you wherever you go, and your mischief is almost always good-natured. Your patron might well be the Monkey King of the old Chinese novel, who outwitted gods and demons with his tricks, and who could change into seventy-two different shapes.</source>
        <extracomment>Monkey: positive traits</extracomment>
        <translation>Sie lieben es, sich prächtig zu amüsieren. Der Spaß folgt Ihnen auf Schritt und Tritt, und Ihre Streiche sind fast immer gutmütig. Ihr Schutzpatron könnte durchaus der Affenkönig aus dem alten chinesischen Roman sein, der Götter und Dämonen mit seinen Listen hinters Licht führte und sich in zweiundsiebzig verschiedene Gestalten verwandeln konnte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may be a showoff and the center of attraction. Yet your audience seldom minds, because your stories are genuinely funny and you play your tricks with a wink rather than with malice. Your mind is the quickest in the zodiac: you solve a puzzle while others are still reading the question. New gadgets, games and skills come easily to you, and you learn by taking things apart to see how they work. When a plan fails, you improvise another one within minutes. In early autumn, when orchards hang heavy with ripe fruit, you feel most alive, and you gather ideas the way a monkey gathers fruit, quickly and with both hands. A problem that nobody else can crack is, to you, simply a game, and usually one you win.</source>
        <extracomment>Monkey: positive traits, second half (joined to the first with one blank)</extracomment>
        <translation>Vielleicht geben Sie gern an und stehen am liebsten im Mittelpunkt. Doch Ihr Publikum stört das selten, denn Ihre Geschichten sind wirklich komisch, und Ihre Streiche spielen Sie mit einem Augenzwinkern statt mit Bosheit. Ihr Verstand ist der schnellste im ganzen Tierkreis: Sie lösen ein Rätsel, während andere noch die Frage lesen. Neue Geräte, Spiele und Fertigkeiten meistern Sie mühelos, und Sie lernen, indem Sie Dinge auseinandernehmen, um zu sehen, wie sie funktionieren. Scheitert ein Plan, improvisieren Sie binnen Minuten einen neuen. Im Frühherbst, wenn sich in den Obstgärten die Äste unter reifen Früchten biegen, fühlen Sie sich am lebendigsten, und Sie sammeln Ideen, wie ein Affe Früchte sammelt: schnell und mit beiden Händen. Ein Problem, das sonst niemand knacken kann, ist für Sie einfach ein Spiel, und meist eines, das Sie gewinnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are never serious about issues. A joke can slip out at the very moment a friend needs sympathy, and you may laugh off a warning. Cleverness tempts you to take shortcuts that others would avoid. You can be vain about your wits and scornful of slow minds. A small deception may seem harmless to you when it makes a story better or a deal sweeter. Like the Monkey King, you sometimes need a hard lesson before you accept any limit.</source>
        <extracomment>Monkey: negative traits</extracomment>
        <translation>Sie nehmen nichts wirklich ernst. Ein Scherz kann Ihnen genau in dem Augenblick herausrutschen, in dem ein Freund Mitgefühl braucht, und eine Warnung tun Sie vielleicht lachend ab. Ihre Klugheit verleitet Sie zu Abkürzungen, die andere meiden würden. Sie können sich viel auf Ihren Scharfsinn einbilden und auf langsamere Köpfe herabsehen. Eine kleine Täuschung erscheint Ihnen womöglich harmlos, wenn sie eine Geschichte verbessert oder ein Geschäft versüßt. Wie der Affenkönig brauchen Sie manchmal erst eine harte Lektion, bevor Sie eine Grenze akzeptieren.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ox, Dragon, Snake</source>
        <translation>Büffel, Drache, Schlange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rabbit</source>
        <translation>Hase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peach, Apricot</source>
        <translation>Pfirsich, Aprikose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pin Jasper</source>
        <translation>Rosa Jaspis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Autumn</source>
        <translation>Mitte des Herbstes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are a good decision maker and hard worker. An old Chinese saying credits the rooster with five virtues: the crown of a scholar, the spurs of a soldier, the courage to fight, the kindness to share food and the faithfulness to crow at dawn without fail. Each shows in you. Your eye for detail is keen, and you notice the missing comma or the crooked picture at a glance. An untidy plan offends you, and you are never late. In discussion you are candid and never hide your opinion, even from your superiors. Appearance matters to you, and your style is usually bold and memorable. Your orderly mind belongs to mid autumn, when farmers weigh the harvest and settle the year&apos;s accounts.</source>
        <extracomment>Rooster: positive traits</extracomment>
        <translation>Sie entscheiden klug und arbeiten hart. Ein altes chinesisches Sprichwort schreibt dem Hahn fünf Tugenden zu: die Krone des Gelehrten, die Sporen des Kriegers, den Mut zum Kampf, die Güte, sein Futter zu teilen, und die Treue, unfehlbar im Morgengrauen zu krähen. Jede davon zeigt sich in Ihnen. Sie haben ein scharfes Auge für Einzelheiten und bemerken das fehlende Komma oder das schief hängende Bild auf Anhieb. Ein unordentlicher Plan ärgert Sie, und Sie kommen nie zu spät. In Diskussionen sind Sie offen und verbergen Ihre Meinung nie, auch nicht vor Vorgesetzten. Ihr Äußeres ist Ihnen wichtig, und Ihr Stil ist meist kühn und unvergesslich. Ihr ordnungsliebender Geist gehört in die Mitte des Herbstes, wenn die Bauern die Ernte wiegen und die Bücher des Jahres abschließen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very impractical and only proud. The two faults feed each other: because you care so much about how things look, you may spend hours polishing the cover of a report that nobody will read, or choose a handsome plan over a plain one that works. A scholar&apos;s crown can make you a schoolmaster: your corrections sting even when they are quite right. You crow loudly about each success and find it painful to admit even a small mistake.</source>
        <extracomment>Rooster: negative traits</extracomment>
        <translation>Sie sind sehr unpraktisch und dabei stolz. Die beiden Schwächen nähren einander: Weil Ihnen so viel daran liegt, wie die Dinge aussehen, polieren Sie womöglich stundenlang am Umschlag eines Berichts, den niemand lesen wird, oder wählen einen schönen Plan statt eines schlichten, der funktioniert. Die Krone des Gelehrten kann Sie schulmeisterlich machen: Ihre Korrekturen stechen, selbst wenn sie völlig berechtigt sind. Jeden Erfolg krähen Sie laut hinaus, und selbst einen kleinen Fehler einzugestehen schmerzt Sie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tiger, Horse</source>
        <translation>Tiger, Pferd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>Drache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pale Yellow</source>
        <translation>Blassgelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>You are a trustworthy and faithful person. The Chinese say a dog never turns away from a poor home, and your loyalty has the same quality: it does not depend on anyone&apos;s wealth or rank. You stand guard over the people you love, and strangers who mean them harm will find you alert and fearless. Justice is dear to you. Where you see an injustice, at work, in your street or in the wider world, you feel obliged to act, and you often champion people who cannot speak for themselves. You never flatter and never boast, so your praise, when it comes, is worth the wait. When trouble strikes, you stay calm, and you are the last to leave a friend&apos;s side. Friendships you made as a child may still be among your closest, for you tend them well.</source>
        <extracomment>Dog: positive traits</extracomment>
        <translation>Sie sind vertrauenswürdig und treu. In China sagt man, ein Hund verachte kein armes Zuhause, und Ihre Treue ist von derselben Art: Sie hängt weder von Reichtum noch von Rang ab. Sie wachen über die Menschen, die Sie lieben, und Fremde, die ihnen Böses wollen, finden Sie wachsam und furchtlos. Gerechtigkeit liegt Ihnen am Herzen. Wo Sie Unrecht sehen – bei der Arbeit, in Ihrer Straße oder in der weiten Welt –, fühlen Sie sich verpflichtet zu handeln, und oft setzen Sie sich für Menschen ein, die nicht für sich selbst sprechen können. Sie schmeicheln nie und prahlen nie, darum ist Ihr Lob, wenn es kommt, das Warten wert. In der Not behalten Sie die Ruhe, und niemand bleibt länger an der Seite eines Freundes als Sie. Freundschaften aus Kindertagen gehören vielleicht noch heute zu Ihren engsten, denn Sie pflegen sie gut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not trust anyone. Until people have proven themselves, you keep them at arm&apos;s length, and the test takes years. A watchdog barks at every sound in the dark, and your mind can be just as alert, reading a threat into a friendly knock. Loyalty can blind you, and you may defend a friend&apos;s mistakes long after others have seen them. When you meet unfairness, your sharp tongue can make a quarrel worse. You may also see people in black and white, and a friend who errs once may find the door closed.</source>
        <extracomment>Dog: negative traits</extracomment>
        <translation>Sie vertrauen niemandem. Bis Menschen sich bewährt haben, halten Sie sie auf Distanz, und die Prüfung dauert Jahre. Ein Wachhund bellt bei jedem Geräusch in der Dunkelheit, und Ihr Geist kann ebenso wachsam sein und in einem freundlichen Klopfen eine Bedrohung sehen. Treue kann Sie blind machen, und vielleicht verteidigen Sie die Fehler eines Freundes noch lange, nachdem andere sie erkannt haben. Stoßen Sie auf Ungerechtigkeit, kann Ihre spitze Zunge einen Streit noch verschärfen. Womöglich sehen Sie die Menschen auch nur in Schwarz und Weiß, und ein Freund, der ein einziges Mal einen Fehler macht, findet die Tür vielleicht verschlossen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rabbit, Goat</source>
        <translation>Hase, Ziege</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snake</source>
        <translation>Schlange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Early Winter</source>
        <translation>Frühwinter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are intelligent and love challenges. A puzzle, a hard climb or a new craft draws you in, and you keep at it cheerfully after others give up. In the old legend of the animals&apos; race, the Pig arrived last, unhurried and content, and still won its place; you too reach your goals in your own good time. You take people at their word, honest to the point of innocence. Hospitality is one of your great pleasures; your door stays open, and every guest finds a warm, easy welcome. You forgive readily and seldom hold a grudge for long. When families gather by the fire in early winter, yours is the house they choose.</source>
        <extracomment>Pig: positive traits</extracomment>
        <translation>Sie sind intelligent und lieben Herausforderungen. Ein Rätsel, ein schwerer Aufstieg oder ein neues Handwerk zieht Sie in seinen Bann, und Sie bleiben gut gelaunt dabei, wenn andere längst aufgegeben haben. In der alten Legende vom Wettrennen der Tiere kam das Schwein als Letztes an, gemächlich und zufrieden, und bekam trotzdem seinen Platz; auch Sie erreichen Ihre Ziele in Ihrem eigenen Tempo. Sie nehmen Menschen beim Wort, ehrlich bis zur Arglosigkeit. Gastfreundschaft gehört zu Ihren großen Freuden; Ihre Tür steht offen, und jeder Gast findet einen warmen, ungezwungenen Empfang. Sie verzeihen bereitwillig und tragen selten lange etwas nach. Wenn im Frühwinter die Familien am Feuer zusammenkommen, dann am liebsten bei Ihnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too materialistic. A beautiful coat or a new gadget can take money meant for something more urgent. Your trust in others can be naive, and any smooth talker may find you an easy target. On a gray day, a shopping trip may be your first comfort, and your cupboards fill faster than your savings. You may take on other people&apos;s debts and troubles as your own and end up carrying far more than your fair share.</source>
        <extracomment>Pig: negative traits</extracomment>
        <translation>Vielleicht hängen Sie zu sehr an materiellen Dingen. Ein schöner Mantel oder ein neues Gerät kann Geld verschlingen, das für Dringenderes gedacht war. Ihr Vertrauen in andere kann naiv sein, und jeder Schönredner findet in Ihnen womöglich ein leichtes Opfer. An einem grauen Tag ist ein Einkaufsbummel vielleicht Ihr erster Trost, und Ihre Schränke füllen sich schneller als Ihr Sparkonto. Womöglich übernehmen Sie die Schulden und Sorgen anderer, als wären es Ihre eigenen, und tragen am Ende weit mehr, als Ihnen zukommt.</translation>
    </message>
</context>
<context>
    <name>ChineseElement</name>
    <message>
        <location line="+7"/>
        <source>You are very focused and confident. Autumn&apos;s white frost, the west wind and the harvest blade all belong to Metal, and so does righteousness, its virtue: your will cuts through doubt as a sickle cuts through ripe grain. Struck, fine metal rings true. Good steel keeps its edge by knowing where to give.</source>
        <extracomment>Metal: the element&apos;s paragraph</extracomment>
        <translation>Sie sind sehr zielstrebig und selbstbewusst. Der weiße Reif des Herbstes, der Westwind und die Klinge der Erntezeit gehören zum Metall, ebenso die Rechtschaffenheit, seine Tugend: Ihr Wille schneidet durch Zweifel wie eine Sichel durch reifes Korn. Schlägt man edles Metall an, klingt es rein. Guter Stahl behält seine Schneide, weil er weiß, wo er nachgeben muss.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have the fluidity of water, and, like water, you are stronger than you look. Picture a river in winter, running black and quiet under the ice toward the north: still on the surface, never still below. Standing water grows stale, and so would you without a goal. Wisdom, the virtue of Water, is yours, and few see how deep it runs.</source>
        <extracomment>Water: the element&apos;s paragraph</extracomment>
        <translation>Sie haben etwas Fließendes wie das Wasser, und wie das Wasser sind Sie stärker, als Sie aussehen. Stellen Sie sich einen Fluss im Winter vor, der schwarz und still unter dem Eis nach Norden fließt: an der Oberfläche ruhig, in der Tiefe niemals still. Stehendes Wasser verdirbt, und Ihnen erginge es ohne ein Ziel ebenso. Die Weisheit, die Tugend des Wassers, gehört Ihnen, und nur wenige ahnen, wie tief sie reicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are very confident about yourself. That confidence is a sapling&apos;s: it reaches for the sky without asking permission. Each spring, as the sun rises in the east and the hills turn green, Wood returns. Like a young tree, you can bend in the wind without breaking. Wood&apos;s virtue is benevolence, and you give help freely to anyone in need. A tree that spreads in every direction bears little fruit, and your plans thrive when pruned.</source>
        <extracomment>Wood: the element&apos;s paragraph</extracomment>
        <translation>Sie sind sehr selbstbewusst. Es ist das Selbstvertrauen eines Schösslings: Er wächst dem Himmel entgegen, ohne um Erlaubnis zu fragen. Jedes Frühjahr, wenn die Sonne im Osten aufgeht und die Hügel grün werden, kehrt das Holz zurück. Wie ein junger Baum können Sie sich im Wind biegen, ohne zu brechen. Die Tugend des Holzes ist die Güte, und Sie helfen jedem bereitwillig, der in Not ist. Ein Baum, der sich nach allen Seiten ausbreitet, trägt wenig Frucht, und Ihre Pläne gedeihen, wenn Sie sie zurückschneiden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have an impulsive nature. Fire burns in you as it burns in the southern sky at midsummer, eager and bright. Red, its color, belongs to weddings and festivals. Its virtue is propriety, the art of courtesy and fitting ceremony, and that art is what turns your heat into warmth. Without it, a spark may grow into a blaze that burns friend and foe alike.</source>
        <extracomment>Fire: the element&apos;s paragraph</extracomment>
        <translation>Sie haben ein impulsives Wesen. Das Feuer brennt in Ihnen wie am südlichen Himmel im Hochsommer, ungestüm und hell. Seine Farbe Rot gehört zu Hochzeiten und Festen. Seine Tugend ist der Anstand, die Kunst der Höflichkeit und des angemessenen Zeremoniells, und erst diese Kunst verwandelt Ihre Hitze in Wärme. Ohne sie kann aus einem Funken ein Brand werden, der Freund und Feind gleichermaßen versengt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are more logical than emotional in nature. At the center of the compass stands Earth, ruler of late summer; its color is yellow. Reason, not mood, guides you, so people rely on you: trust is Earth&apos;s virtue, and friends build on your word as on firm ground. Only beware of ground so hard that nothing new will grow.</source>
        <extracomment>Earth: the element&apos;s paragraph</extracomment>
        <translation>Sie sind von Natur aus eher Verstandes- als Gefühlsmensch. Im Mittelpunkt der Windrose steht die Erde, Herrscherin des Spätsommers; ihre Farbe ist Gelb. Nicht Stimmungen, sondern die Vernunft leitet Sie, darum kann man auf Sie zählen: Verlässlichkeit ist die Tugend der Erde, und Freunde bauen auf Ihr Wort wie auf festen Grund. Hüten Sie sich nur vor einem Boden, der so hart ist, dass nichts Neues mehr darauf wächst.</translation>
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
        <location filename="../src/shell/command_line.cpp" line="+89"/>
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
        <translation>Prinzessin Diana</translation>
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
        <translation>Martina Navrátilová</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jennifer Lopez</source>
        <translation>Jennifer Lopez</translation>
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
        <translation>Michail Baryschnikow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Christie Brinkley</source>
        <translation>Christie Brinkley</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shaquille O&apos;Neal</source>
        <translation>Shaquille O’Neal</translation>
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
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/shell/qt_dialog_texts.cpp" line="+15"/>
        <source>Folder</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <location line="+13"/>
        <source>Invalid Pages Definition</source>
        <translation>Ungültige Seitendefinition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 entspricht nicht der richtigen Schreibweise. Bitte benutzen Sie &apos;,&apos; um Bereiche und Seitennummern voneinander abzugrenzen, &apos;-&apos; um Bereiche festzulegen, und stellen Sie sicher, dass sich die Bereiche nicht überschneiden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duplex Settings Conflicts</source>
        <translation>Widersprüchliche Duplexeinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Die Duplexeinstellungen sind widersprüchlich. Möchten Sie diese korrigieren?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <location line="-9"/>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Einige Einstellungen sind widersprüchlich. Bitte korrigieren Sie diese.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <location line="-9"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Geben Sie die Seiten oder Bereiche durch Kommata getrennt ein. Bereiche werden durch zwei durch einen Bindestrich getrennte Zahlen festgelegt. Beispiel: 3,5-7,9 druckt die Seiten 3, 5, 6, 7 und 9.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double Sided Printing</source>
        <translation>Beidseitiger Druck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long side binding</source>
        <translation>Lange Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short side binding</source>
        <translation>Kurze Seite</translation>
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
    <name>StarSign</name>
    <message>
        <location filename="../src/content/star_sign_data.cpp" line="+6"/>
        <location line="+68"/>
        <location line="+69"/>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Leo &amp; Sagittarius</source>
        <translation>Löwe und Schütze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <location line="+52"/>
        <location line="+51"/>
        <source>Cardinal</source>
        <translation>kardinal</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You may be pioneers in your fields, and Aries, the first sign of the zodiac, gives you the courage to start what nobody else has dared to begin. You arrive with the spring equinox, when the days begin to outgrow the nights, and you share its fresh force. Mars, the planet of action, makes you direct and decisive: you see a goal, lower your horns like the Ram, and charge. Competition sharpens your wits, and you enjoy a fair contest as much as victory. Honest to the bone, you never play games with people&apos;s feelings. A closed door is, to you, something to butt open. Your Ram wore the golden fleece that heroes sailed far to win, and you too aim for prizes worth the voyage. You are quick to back a newcomer with a bold idea.</source>
        <extracomment>Aries: positive traits</extracomment>
        <translation>Vielleicht gehören Sie zu den Pionieren auf Ihrem Gebiet: Der Widder, das erste Zeichen des Tierkreises, gibt Ihnen den Mut, zu beginnen, was noch niemand gewagt hat. Ihr Zeichen beginnt mit der Tagundnachtgleiche im Frühling, wenn die Tage allmählich länger werden als die Nächte, und Sie teilen die frische Kraft dieser Jahreszeit. Mars, der Planet der Tat, macht Sie direkt und entschlossen: Sie sehen ein Ziel, senken wie der Widder die Hörner und stürmen los. Wettbewerb schärft Ihren Verstand, und ein fairer Wettkampf freut Sie ebenso sehr wie der Sieg. Grundehrlich, wie Sie sind, spielen Sie nie mit den Gefühlen anderer. Eine verschlossene Tür ist für Sie nur dazu da, mit den Hörnern aufgestoßen zu werden. Der Widder Ihres Zeichens trug das Goldene Vlies, für das Helden weit übers Meer segelten, und auch Sie streben nach Preisen, die eine solche Reise lohnen. Einen Neuling mit einer kühnen Idee unterstützen Sie ohne Zögern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be arrogant and domineering. Without asking whether anyone minds, you take over a shared task, and slower colleagues can feel pushed aside. Patience wears thin within minutes, above all in heavy traffic. You answer before the question is finished, and a friend&apos;s slow story may never reach its end. Many of your projects stay half built once the excitement of starting them has faded. In a hurry, you overlook the small courtesies, forgetting to say thank you or ask how others are. When your own plans are at stake, selfishness can take hold, and others may feel they exist only to help you win.</source>
        <extracomment>Aries: negative traits</extracomment>
        <translation>Sie können arrogant und herrisch sein. Ohne zu fragen, ob es jemanden stört, übernehmen Sie eine gemeinsame Aufgabe, und langsamere Kollegen fühlen sich beiseitegedrängt. Ihre Geduld ist binnen Minuten erschöpft, vor allem im dichten Verkehr. Sie antworten, bevor die Frage zu Ende ist, und die bedächtige Geschichte eines Freundes kommt womöglich nie zum Schluss. Viele Ihrer Vorhaben bleiben halb fertig liegen, sobald die Begeisterung des Anfangs verflogen ist. In der Eile übersehen Sie die kleinen Höflichkeiten und vergessen, Danke zu sagen oder zu fragen, wie es anderen geht. Stehen Ihre eigenen Pläne auf dem Spiel, kann die Selbstsucht die Oberhand gewinnen, und andere haben dann das Gefühl, nur dazu da zu sein, Ihnen zum Sieg zu verhelfen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Earth</source>
        <translation>Erde</translation>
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
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+86"/>
        <location line="+85"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Capricorn &amp; Virgo</source>
        <translation>Steinbock und Jungfrau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <location line="+52"/>
        <location line="+51"/>
        <source>Fixed</source>
        <translation>fix</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You are patient and enduring in nature. Born when spring is in full bloom, you carry the season&apos;s rich, steady calm, and under Venus, your ruling planet, you love beauty that you can touch, taste and hear. Taurus rules the throat, and many people of your sign have fine voices or a real gift for music. Your senses are keen: you notice the texture of cloth, the scent of a garden after spring rain, the quality of good bread or fine leather. Like the Bull grazing at peace in a meadow, you are gentle until provoked and strong when it matters. Hard work holds no terrors for you, and you build your security brick by brick rather than gambling on quick profits. Your affection, once given, is steady and generous, and it does not waver with passing moods.</source>
        <extracomment>Taurus: positive traits</extracomment>
        <translation>Sie sind von Natur aus geduldig und ausdauernd. Geboren, wenn der Frühling in voller Blüte steht, tragen Sie die reiche, beständige Ruhe dieser Jahreszeit in sich, und unter Venus, Ihrem Herrscherplaneten, lieben Sie eine Schönheit, die man berühren, schmecken und hören kann. Dem Stier ist die Kehle zugeordnet, und viele Menschen Ihres Zeichens haben eine schöne Stimme oder eine echte musikalische Begabung. Ihre Sinne sind fein: Sie bemerken, wie sich ein Stoff anfühlt, wie ein Garten nach dem Frühlingsregen duftet und was gutes Brot oder feines Leder ausmacht. Wie der Stier, der friedlich auf der Weide grast, sind Sie sanft, solange man Sie nicht reizt, und stark, wenn es darauf ankommt. Harte Arbeit schreckt Sie nicht, und Sie bauen Ihre Sicherheit Stein für Stein auf, statt auf schnelle Gewinne zu setzen. Haben Sie Ihre Zuneigung einmal geschenkt, ist sie beständig und großzügig und schwankt nicht mit flüchtigen Launen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very stubborn and inflexible. You plant your feet, and no amount of pushing moves you; only a good reason, slowly and patiently given, can. Possessiveness can color your love and friendship alike. Comfort can become a snare: you may stay in a dull job or a stale routine simply because it is safe and familiar. When your patience finally snaps, your anger is slow to cool and frightening to watch.</source>
        <extracomment>Taurus: negative traits</extracomment>
        <translation>Sie sind sehr stur und unbeweglich. Sie stemmen die Füße in den Boden, und kein noch so kräftiges Schieben bringt Sie von der Stelle; das schafft nur ein guter Grund, langsam und geduldig vorgebracht. Besitzdenken kann Ihre Liebe ebenso färben wie Ihre Freundschaften. Bequemlichkeit kann zur Falle werden: Vielleicht bleiben Sie bei einer öden Arbeit oder in einem eingefahrenen Trott, nur weil beides sicher und vertraut ist. Reißt Ihnen schließlich doch der Geduldsfaden, kühlt Ihr Zorn nur langsam ab und ist beängstigend anzusehen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+52"/>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+52"/>
        <location line="+85"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Aquarius &amp; Libra</source>
        <translation>Wassermann und Waage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agate</source>
        <translation>Achat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+52"/>
        <location line="+51"/>
        <location line="+51"/>
        <source>Mutable</source>
        <translation>veränderlich</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You are very adjusting in nature and can change your pace and your tone to suit any company, from a children&apos;s party to a formal dinner. Mercury, the messenger of the gods, rules your sign, and words are your element: you talk, write and translate with grace, and you can explain a tax form to a child or a cartoon to a judge. The Twins of your sign suggest two minds in one body, and you can be serious and playful, scholar and clown, in the same hour. Castor and Pollux, the twins of Greek myth, shared everything, and you too share a good idea the moment you have it. Curiosity drives you; a single question can lead you through a whole afternoon of reading. News seems to reach you first, so people come to you to find out what is happening.</source>
        <extracomment>Gemini: positive traits</extracomment>
        <translation>Sie sind von Natur aus sehr anpassungsfähig und stellen sich in Tempo und Ton auf jede Gesellschaft ein, vom Kindergeburtstag bis zum festlichen Abendessen. Merkur, der Götterbote, regiert Ihr Zeichen, und Worte sind Ihr Element: Sie reden, schreiben und übersetzen mit Anmut, und Sie können einem Kind ein Steuerformular erklären und einem Richter einen Cartoon. Die Zwillinge Ihres Zeichens stehen für zwei Seelen in einer Brust, und Sie können in derselben Stunde ernst und verspielt sein, Bücherwurm und Spaßvogel zugleich. Kastor und Pollux, die Zwillinge der griechischen Sage, teilten alles, und auch Sie teilen eine gute Idee, sobald Sie sie haben. Neugier treibt Sie an; eine einzige Frage kann Sie einen ganzen Nachmittag lang von Buch zu Buch führen. Neuigkeiten scheinen Sie als Erstes zu erreichen, und so kommt man zu Ihnen, um zu erfahren, was gerade geschieht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are inconsistent in your performance. You start a language in March and a guitar in May, and the March textbook gathers dust by June. Your two sides can pull in opposite directions, and people who met the bright twin on Monday may not recognize the bored one on Thursday. Words come so easily that you may talk over others or skim the surface of a subject. You may discuss your feelings cleverly without ever quite feeling them. Friends may feel that half of you is always somewhere else, already in the next conversation.</source>
        <extracomment>Gemini: negative traits</extracomment>
        <translation>Ihre Leistungen sind unbeständig. Im März fangen Sie mit einer Sprache an, im Mai mit der Gitarre, und im Juni verstaubt das Lehrbuch vom März. Ihre beiden Seiten können in entgegengesetzte Richtungen ziehen, und wer am Montag den strahlenden Zwilling kennengelernt hat, erkennt am Donnerstag den gelangweilten vielleicht nicht wieder. Worte fallen Ihnen so leicht, dass Sie andere womöglich übertönen oder nur an der Oberfläche eines Themas bleiben. Vielleicht sprechen Sie geistreich über Ihre Gefühle, ohne sie je ganz zu fühlen. Freunde haben manchmal den Eindruck, dass eine Hälfte von Ihnen immer woanders ist, schon beim nächsten Gespräch.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>The Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces &amp; Scorpio</source>
        <translation>Fische und Skorpion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very sensitive in nature, and you often sense what someone needs before they have said a word. The Crab, your symbol, wears a hard shell over a soft heart, and those who earn your trust soon discover how tender you are beneath a cautious first manner. Midsummer opens your season, and the Moon, which governs the tides and the rhythm of the months, rules you. Home is your harbor. You cook, keep family photographs and remember birthdays, and the whole family gathers around you. Memory is another gift: a song or a scent can take you back twenty years at once, and you hold on to stories, recipes and keepsakes and hand them down to the next generation. A crab never walks straight at a problem, and you often solve one by a patient, sideways route that others never see. In hard times you prove tenacious, for a crab does not let go once it has taken hold.</source>
        <extracomment>Cancer: positive traits</extracomment>
        <translation>Sie sind von Natur aus sehr feinfühlig und spüren oft, was jemand braucht, noch bevor ein Wort gefallen ist. Der Krebs, Ihr Symbol, trägt einen harten Panzer über einem weichen Herzen, und wer Ihr Vertrauen gewinnt, entdeckt bald, wie zärtlich Sie hinter Ihrer anfänglichen Zurückhaltung sind. Mit dem Mittsommer beginnt Ihre Zeit, und der Mond, der die Gezeiten und den Rhythmus der Monate lenkt, regiert Sie. Ihr Zuhause ist Ihr Hafen. Sie kochen, bewahren Familienfotos auf und denken an Geburtstage, und die ganze Familie versammelt sich um Sie. Auch Ihr Gedächtnis ist eine Gabe: Ein Lied oder ein Duft kann Sie im Nu zwanzig Jahre zurückversetzen, und Sie bewahren Geschichten, Rezepte und Andenken auf und geben sie an die nächste Generation weiter. Ein Krebs geht nie geradewegs auf ein Problem zu, und oft lösen Sie eines geduldig von der Seite her, auf einem Weg, den andere nie sehen. In schweren Zeiten erweisen Sie sich als zäh, denn ein Krebs lässt nicht los, wenn er einmal zugepackt hat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very moody, and like the Moon that rules you, you go through phases: bright and sociable one week, withdrawn the next. A careless remark can wound you very deeply, and instead of saying so you may retreat inside your shell and wait for someone to notice. Your protectiveness can smother the people you love, especially children who are ready to stand on their own. You find it hard to let go of the past, and old hurts may resurface at the worst moment. Insecurity can make guilt and silence your weapons, when a direct request for what you want would work better.</source>
        <extracomment>Cancer: negative traits</extracomment>
        <translation>Sie sind sehr launisch, und wie der Mond, der Sie regiert, durchlaufen Sie Phasen: in der einen Woche strahlend und gesellig, in der nächsten in sich gekehrt. Eine achtlose Bemerkung kann Sie zutiefst verletzen, und statt es auszusprechen, ziehen Sie sich vielleicht in Ihren Panzer zurück und warten, bis es jemand bemerkt. Ihre Fürsorge kann die Menschen, die Sie lieben, erdrücken, besonders Kinder, die längst auf eigenen Füßen stehen wollen. Es fällt Ihnen schwer, die Vergangenheit loszulassen, und alte Kränkungen tauchen womöglich im ungünstigsten Augenblick wieder auf. Unsicherheit kann Schuldgefühle und Schweigen zu Ihren Waffen machen, wo eine offene Bitte um das, was Sie möchten, mehr erreichen würde.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 &amp; 9</source>
        <translation>8 und 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Sagittarius</source>
        <translation>Widder und Schütze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are leaders and have a magnetic personality. The Sun is your ruler, and you too seem to give warmth and light to everyone in your orbit. Born in the height of summer, you carry yourself with the dignity of the Lion, and life often feels like a theater to you.</source>
        <extracomment>Leo: positive traits</extracomment>
        <translation>Sie sind eine Führungsnatur mit magnetischer Ausstrahlung. Die Sonne regiert Ihr Zeichen, und auch Sie scheinen allen, die Sie umkreisen, Wärme und Licht zu schenken. Geboren auf dem Höhepunkt des Sommers, treten Sie mit der Würde des Löwen auf, und das Leben kommt Ihnen oft wie ein Theater vor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love drama and being cast in the main role. On a real stage or at a family wedding, you know how to hold an audience, and you make other people feel part of the show rather than mere spectators. Your generosity is on the same grand scale: you give lavish gifts, throw memorable parties and praise the achievements of others warmly and in public. Loyalty is a point of honor for you, and you never forget a kindness. Creative work gives you deep satisfaction, above all when it is bold. Children adore you, because you never forget how to play. Meanness disgusts you. Sunday, the Sun&apos;s day, is yours, and you rest on it as royally as a lion. You lead with a big heart, and a team that follows you feels, for once, like the main cast.</source>
        <extracomment>Leo: positive traits, second half (joined to the first with one blank)</extracomment>
        <translation>Sie lieben das Drama und die Hauptrolle. Ob auf einer echten Bühne oder bei einer Familienhochzeit: Sie wissen ein Publikum zu fesseln, und Sie geben anderen das Gefühl, Teil der Vorstellung zu sein statt bloße Zuschauer. Ihre Großzügigkeit hat dasselbe große Format: Sie machen üppige Geschenke, geben unvergessliche Feste und loben die Leistungen anderer herzlich und vor allen Leuten. Treue ist für Sie Ehrensache, und eine Freundlichkeit vergessen Sie nie. Schöpferische Arbeit erfüllt Sie zutiefst, vor allem wenn sie kühn ist. Kinder himmeln Sie an, weil Sie nie verlernen zu spielen. Kleinlichkeit ist Ihnen zuwider. Der Sonntag, der Tag der Sonne, gehört Ihnen, und Sie ruhen an ihm so königlich wie ein Löwe. Sie führen mit großem Herzen, und ein Team, das Ihnen folgt, fühlt sich endlich einmal selbst wie die Hauptbesetzung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have a violent temper. When your pride is wounded, you roar first and think later, and everyone nearby feels the heat. Praise matters to you more than it should, and a week without applause leaves you sulking. Sharing the spotlight is hard: you may interrupt another person&apos;s moment to tell your own tale. Criticism, however gentle, can feel like an insult to your dignity. You may spend lavishly to impress and then regret it. Bossiness takes over when you are sure you know best, which is often. You may court new admirers while old friends wait their turn, and vanity can make you seem shallow to those who do not know your generous heart.</source>
        <extracomment>Leo: negative traits</extracomment>
        <translation>Sie haben ein heftiges Temperament. Ist Ihr Stolz verletzt, brüllen Sie zuerst und denken danach, und alle in Ihrer Nähe bekommen die Hitze zu spüren. Lob ist Ihnen wichtiger, als es sein sollte, und eine Woche ohne Beifall lässt Sie schmollen. Das Rampenlicht zu teilen fällt Ihnen schwer: Vielleicht unterbrechen Sie den großen Augenblick eines anderen, um Ihre eigene Geschichte zu erzählen. Kritik, so sanft sie auch sein mag, kann sich wie eine Beleidigung Ihrer Würde anfühlen. Womöglich geben Sie verschwenderisch Geld aus, um Eindruck zu machen, und bereuen es hinterher. Herrisch werden Sie, wenn Sie sicher sind, es besser zu wissen – und das sind Sie oft. Vielleicht umwerben Sie neue Bewunderer, während alte Freunde warten müssen, und Eitelkeit kann Sie oberflächlich wirken lassen auf alle, die Ihr großzügiges Herz nicht kennen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3 &amp; 5</source>
        <translation>3 und 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Capricorn &amp; Taurus</source>
        <translation>Steinbock und Stier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very modest by nature. The Maiden of your sign holds a sheaf of wheat, a reminder that you were born at harvest time, when careful hands sort the good grain from the chaff. Your mind, ruled by Mercury, is sharp and analytical, and you can bring order to any muddled problem. Service is your quiet joy; you help without a fuss and without ever asking for credit. Health, good habits and useful skills interest you, and friends often come to you for a remedy. Everything you do is neat, thorough and honest.</source>
        <extracomment>Virgo: positive traits</extracomment>
        <translation>Sie sind von Natur aus sehr bescheiden. Die Jungfrau Ihres Zeichens hält eine Weizengarbe in der Hand, zur Erinnerung daran, dass Sie zur Erntezeit geboren sind, wenn sorgfältige Hände das gute Korn von der Spreu trennen. Ihr Verstand, von Merkur regiert, ist scharf und analytisch, und Sie können Ordnung in jedes verworrene Problem bringen. Anderen zu dienen ist Ihre stille Freude; Sie helfen ohne Aufhebens und ohne je Anerkennung zu verlangen. Gesundheit, gute Gewohnheiten und nützliche Fertigkeiten interessieren Sie, und Freunde kommen oft zu Ihnen, wenn sie ein gutes Mittel gegen ihre Beschwerden suchen. Alles, was Sie tun, ist ordentlich, gründlich und ehrlich.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your need for neatness may make them fussy: everyone who shares your home learns to straighten every cup before you see it. You are harder on yourself than on others. Small worries follow you from room to room. Perfectionism may stop you from finishing a task you began with pleasure, and you may seem cool when you are simply shy.</source>
        <extracomment>Virgo: negative traits</extracomment>
        <translation>Ihr Ordnungsbedürfnis kann Sie pingelig machen: Wer mit Ihnen zusammenwohnt, lernt, jede Tasse gerade zu rücken, bevor Sie sie sehen. Mit sich selbst sind Sie strenger als mit anderen. Kleine Sorgen folgen Ihnen von Zimmer zu Zimmer. Ihr Perfektionismus kann Sie daran hindern, eine Aufgabe zu beenden, die Sie mit Freude begonnen haben, und vielleicht wirken Sie kühl, obwohl Sie einfach nur schüchtern sind.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6 &amp; 9</source>
        <translation>6 und 9</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquarius and Gemini</source>
        <translation>Wassermann und Zwillinge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are highly diplomatic individuals. Day and night stand in balance at the autumn equinox, when your sign begins, and its symbol, the Scales, is the only one in the zodiac that is not a living creature. You weigh each side of a question, and people on both sides of a dispute leave feeling that you heard them. Grace is the gift of Venus, your ruler, and with it comes an eye for proportion: you can arrange flowers, furniture or a guest list so that everything sits in harmony. Partnership brings out your best, in love and work alike. You can calm a tense meeting with a few well-chosen words. The Scales belonged to Astraea, goddess of justice, and your sense of justice is rooted in reason rather than in anger.</source>
        <extracomment>Libra: positive traits</extracomment>
        <translation>Sie sind äußerst diplomatisch. Ihr Zeichen beginnt mit der Tagundnachtgleiche im Herbst, wenn sich Tag und Nacht die Waage halten, und sein Symbol, die Waage, ist das einzige im Tierkreis, das kein Lebewesen ist. Sie wägen jede Seite einer Frage ab, und bei einem Streit gehen beide Parteien mit dem Gefühl, dass Sie sie angehört haben. Anmut ist das Geschenk der Venus, Ihrer Herrscherin, und mit ihr kommt ein Auge für Proportionen: Sie können Blumen, Möbel oder eine Gästeliste so anordnen, dass alles im Einklang steht. Eine Partnerschaft bringt das Beste in Ihnen hervor, in der Liebe wie im Beruf. Mit ein paar wohlgewählten Worten können Sie eine angespannte Besprechung beruhigen. Die Waage gehörte Astraia, der Göttin der Gerechtigkeit, und Ihr Gerechtigkeitssinn wurzelt in der Vernunft, nicht im Zorn.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cannot take make decisions for themselves. Weighing every option may leave you so evenly balanced between two choices that you choose neither. The last person who speaks can easily sway you. You may keep a friendship you have outgrown rather than risk an unpleasant scene. Appearances can matter too much to you, and flattery can persuade you where facts cannot.</source>
        <extracomment>Libra: negative traits</extracomment>
        <translation>Sie können sich kaum allein entscheiden. Weil Sie jede Möglichkeit abwägen, halten sich zwei Alternativen womöglich so genau die Waage, dass Sie keine von beiden wählen. Wer zuletzt spricht, kann Sie leicht umstimmen. Vielleicht halten Sie an einer Freundschaft fest, aus der Sie längst herausgewachsen sind, statt eine unangenehme Szene zu riskieren. Der äußere Schein kann Ihnen zu wichtig sein, und Schmeichelei überzeugt Sie womöglich, wo Tatsachen es nicht vermögen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pluto and Mars</source>
        <translation>Pluto und Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 &amp; 4</source>
        <translation>2 und 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy and Black</source>
        <translation>Bordeauxrot und Schwarz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancer &amp; Pisces</source>
        <translation>Krebs und Fische</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are intense and strong willed people, and everything you do, you do with full commitment. Late autumn, when the leaves come down and the year turns inward, is your time, and your sign is linked with change and renewal: old symbols show the scorpion rising again as an eagle. You share that power. After loss, you gather your strength and rebuild with a determination that astonishes others. Mars gives you courage, and Pluto gives you depth. You love to dig beneath the surface of any mystery, which makes you an excellent researcher, detective or doctor. People tell you more than they planned. Anyone who wins your trust gains a partner of rare loyalty and a confidant who never betrays a secret.</source>
        <extracomment>Scorpio: positive traits</extracomment>
        <translation>Sie sind intensiv und willensstark, und was Sie tun, tun Sie mit ganzer Hingabe. Der Spätherbst, wenn die Blätter fallen und das Jahr sich nach innen wendet, ist Ihre Zeit, und Ihr Zeichen steht für Wandel und Erneuerung: Alte Symbole zeigen den Skorpion, wie er als Adler wiederaufersteht. Diese Kraft besitzen auch Sie. Nach einem Verlust sammeln Sie Ihre Kräfte und bauen mit einer Entschlossenheit wieder auf, die andere in Erstaunen versetzt. Mars schenkt Ihnen Mut, Pluto Tiefe. Sie gehen jedem Rätsel gern auf den Grund, und das macht Sie wie geschaffen für Forschung, Detektivarbeit oder den Arztberuf. Die Menschen erzählen Ihnen mehr, als sie vorhatten. Wer Ihr Vertrauen gewinnt, findet in Ihnen einen Menschen von seltener Treue, der nie ein Geheimnis verrät.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your bluntness may hurt a lot of people. You sting only when provoked, but you say what others only think, and the truth lands hard. Jealousy is your chief weakness, and in love you may demand a devotion that no one could give without losing their freedom. Suspicion leads you to test people secretly, and they may fail tests they never knew they were taking. Powerlessness frightens you, and you may try to control every detail around you. You guard your own secrets, yet you may pry into everyone else&apos;s.</source>
        <extracomment>Scorpio: negative traits</extracomment>
        <translation>Ihre Unverblümtheit kann viele Menschen verletzen. Sie stechen nur, wenn man Sie reizt, doch Sie sprechen aus, was andere nur denken, und die Wahrheit trifft hart. Eifersucht ist Ihre größte Schwäche, und in der Liebe verlangen Sie womöglich eine Hingabe, die niemand geben könnte, ohne seine Freiheit zu verlieren. Aus Misstrauen stellen Sie Menschen heimlich auf die Probe, und womöglich fallen sie durch Prüfungen, von denen sie nichts ahnten. Ohnmacht macht Ihnen Angst, und vielleicht versuchen Sie, jede Einzelheit um sich herum zu kontrollieren. Ihre eigenen Geheimnisse hüten Sie, doch in denen aller anderen stochern Sie womöglich herum.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 &amp; 7</source>
        <translation>5 und 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Leo</source>
        <translation>Widder und Löwe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are a happy go lucky lot, and no other sign meets the world with a wider smile than yours. The Archer of your sign is a centaur, half scholar and half wild horse, with an arrow aimed high at the stars. Jupiter, the greatest planet, rules you and gives you a generous outlook. You want to see the world: maps, old atlases and distant cities call to you, and a long journey feeds your spirit. Philosophy and the big questions of life keep you talking far into the night. Honesty is a firm principle for you, and you would rather speak an awkward truth than a comfortable lie. Your humor is broad and warm, and you find something funny even in a missed train. In the Greek myth, the wise centaur Chiron taught heroes; you too have a gift for teaching, and your enthusiasm opens other minds. Luck, the gift of Jupiter, often finds you, perhaps because you go out to meet it.</source>
        <extracomment>Sagittarius: positive traits</extracomment>
        <translation>Sie sind eine unbeschwerte Frohnatur, und kein anderes Zeichen begegnet der Welt mit einem breiteren Lächeln. Der Schütze Ihres Zeichens ist ein Kentaur, halb Gelehrter und halb wildes Pferd, dessen Pfeil hoch zu den Sternen zielt. Jupiter, der größte Planet, regiert Sie und schenkt Ihnen eine großzügige Sicht auf das Leben. Sie wollen die Welt sehen: Landkarten, alte Atlanten und ferne Städte rufen nach Ihnen, und eine lange Reise nährt Ihre Seele. Philosophie und die großen Fragen des Lebens lassen Sie bis tief in die Nacht diskutieren. Ehrlichkeit ist für Sie ein fester Grundsatz, und Sie sprechen lieber eine unbequeme Wahrheit aus als eine bequeme Lüge. Ihr Humor ist herzhaft und warm, und selbst einem verpassten Zug können Sie noch etwas Komisches abgewinnen. In der griechischen Sage unterrichtete der weise Kentaur Chiron die Helden; auch Sie haben eine Begabung zum Lehren, und Ihre Begeisterung öffnet anderen den Geist. Das Glück, ein Geschenk Jupiters, findet Sie oft, vielleicht weil Sie ihm entgegengehen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too outspoken for your own good. An arrow once shot cannot be called back, and a careless word from you can wound a friend before you even notice. Birthdays and family reunions may slip past while you roam. Details irk you, so bills and forms pile up unopened. Optimism may also lead you to overcommit your hours, and to back a long shot where caution would be wiser.</source>
        <extracomment>Sagittarius: negative traits</extracomment>
        <translation>Sie sind womöglich offenherziger, als Ihnen guttut. Ein abgeschossener Pfeil lässt sich nicht zurückholen, und ein unbedachtes Wort von Ihnen kann einen Freund verletzen, bevor Sie es überhaupt bemerken. Geburtstage und Familientreffen ziehen womöglich an Ihnen vorbei, während Sie unterwegs sind. Einzelheiten sind Ihnen lästig, und so stapeln sich Rechnungen und Formulare ungeöffnet. Ihr Optimismus kann Sie auch dazu verleiten, mehr Stunden zu verplanen, als Sie haben, und auf einen Außenseiter zu setzen, wo Vorsicht klüger wäre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8, 2</source>
        <translation>8, 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+17"/>
        <source>Taurus &amp; Virgo</source>
        <translation>Stier und Jungfrau</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Garnet</source>
        <translation>Granat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are people with a traditional frame of mind. Your sign begins at the winter solstice, the darkest day of the year, after which the light returns a minute at a time, and you make progress in the same patient way. The Sea-goat of your sign can climb the steepest mountain one sure step at a time. Saturn, the planet of time and discipline, teaches you to plan in years rather than weeks. You respect experience and the lessons of those before you, and you honor your family&apos;s traditions. You take on responsibility early in life. Your dry humor takes people by surprise, because it hides behind a serious face. Many of your sign seem to grow lighter and happier with age, as if the long, hard climb had finally earned them a view.</source>
        <extracomment>Capricorn: positive traits</extracomment>
        <translation>Sie sind traditionsbewusst. Ihr Zeichen beginnt mit der Wintersonnenwende, dem dunkelsten Tag des Jahres, nach dem das Licht Minute um Minute zurückkehrt, und ebenso geduldig kommen Sie voran. Der Steinbock Ihres Zeichens, in alten Bildern eine Meerziege, erklimmt selbst den steilsten Berg, Schritt für sicheren Schritt. Saturn, der Planet der Zeit und der Disziplin, lehrt Sie, in Jahren statt in Wochen zu planen. Sie achten die Erfahrung und die Lehren derer, die vor Ihnen kamen, und halten die Traditionen Ihrer Familie in Ehren. Schon früh im Leben übernehmen Sie Verantwortung. Ihr trockener Humor überrascht die Menschen, weil er sich hinter einer ernsten Miene versteckt. Viele Menschen Ihres Zeichens scheinen mit dem Alter leichter und fröhlicher zu werden, als hätten sie sich mit dem langen, harten Aufstieg endlich die Aussicht verdient.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very rigid in nature and may insist on the proper form even when nobody else minds it. Saturn can give you a melancholy streak, and in a low mood nothing you do feels like enough. Fun can seem a waste of time, so you rarely stop to celebrate. You can be a stern taskmaster, expecting others to keep your hours. An idle afternoon can make you feel guilty, as though Saturn were watching the clock. You may prize status, titles or money too highly and judge others by their rank. You may dismiss a young person&apos;s idea simply because it is new.</source>
        <extracomment>Capricorn: negative traits</extracomment>
        <translation>Sie sind von Natur aus sehr unnachgiebig und bestehen womöglich auf der korrekten Form, selbst wenn sie sonst niemanden kümmert. Saturn kann Ihnen einen Hang zur Schwermut geben, und in gedrückter Stimmung scheint nichts, was Sie tun, genug zu sein. Vergnügen kann Ihnen wie Zeitverschwendung vorkommen, darum halten Sie selten inne, um zu feiern. Sie können andere streng antreiben und erwarten, dass sie so lange arbeiten wie Sie. Ein müßiger Nachmittag kann Ihnen Schuldgefühle bereiten, als sähe Saturn auf die Uhr. Vielleicht schätzen Sie Stellung, Titel oder Geld zu hoch und beurteilen andere nach ihrem Rang. Womöglich tun Sie die Idee eines jungen Menschen ab, nur weil sie neu ist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uranus and Saturn</source>
        <translation>Uranus und Saturn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1, 7</source>
        <translation>1, 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are magnetic in nature, and people are drawn to you by the originality of your ideas rather than by an effort to please. The Water Bearer of your sign pours out water for everyone who is thirsty, and your care reaches beyond your own circle to humanity at large. Uranus, your modern ruler, is the planet of invention and sudden insight, and you are quick to see how a new machine or idea could change everyday life. Saturn, your older ruler, adds method to that spark. You treat everyone as an equal, whatever their age, wealth or origin. People of every kind find a place in your wide circle of acquaintances, and you relish conversations that challenge your views. You are unafraid to be different, and you encourage others to think for themselves.</source>
        <extracomment>Aquarius: positive traits</extracomment>
        <translation>Sie haben eine anziehende Art, und die Menschen fühlen sich eher von der Originalität Ihrer Ideen zu Ihnen hingezogen als davon, dass Sie gefallen wollen. Der Wassermann Ihres Zeichens gießt Wasser für alle aus, die Durst haben, und Ihre Fürsorge reicht über Ihren eigenen Kreis hinaus bis zur ganzen Menschheit. Uranus, Ihr moderner Herrscher, ist der Planet der Erfindung und der plötzlichen Eingebung, und Sie erkennen schnell, wie eine neue Maschine oder Idee den Alltag verändern könnte. Saturn, Ihr älterer Herrscher, gibt diesem Funken Methode. Sie begegnen jedem auf Augenhöhe, unabhängig von Alter, Vermögen oder Herkunft. Menschen aller Art finden einen Platz in Ihrem großen Bekanntenkreis, und Sie genießen Gespräche, die Ihre Ansichten herausfordern. Sie haben keine Angst, anders zu sein, und ermutigen andere, selbst zu denken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not make friends very easily, even though acquaintances gather around you at every party; real closeness takes longer, because you keep a cool distance until you are sure of a person. Once you form an opinion, arguments seldom change it. Your eccentric habits can puzzle people, and you may enjoy shocking them a little more than is kind. A new idea can strike like lightning, and you may change the whole plan overnight and expect everyone to follow. You may care more about humanity in general than about the one person who needs you today. Emotional scenes and tears make you uneasy, and pride can stop you from asking for help when you need it.</source>
        <extracomment>Aquarius: negative traits</extracomment>
        <translation>Sie schließen nicht leicht Freundschaften, auch wenn sich auf jeder Party Bekannte um Sie scharen; echte Nähe braucht länger, weil Sie kühle Distanz wahren, bis Sie sich eines Menschen sicher sind. Haben Sie sich einmal eine Meinung gebildet, ändern Argumente sie selten. Ihre exzentrischen Gewohnheiten können andere verwirren, und vielleicht schockieren Sie sie etwas lieber, als es freundlich ist. Eine neue Idee kann wie ein Blitz einschlagen, und dann ändern Sie womöglich über Nacht den ganzen Plan und erwarten, dass alle mitziehen. Vielleicht liegt Ihnen die Menschheit im Allgemeinen mehr am Herzen als der eine Mensch, der Sie heute braucht. Gefühlsausbrüche und Tränen sind Ihnen unbehaglich, und Stolz kann Sie davon abhalten, um Hilfe zu bitten, wenn Sie sie brauchen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neptune and Jupiter</source>
        <translation>Neptun und Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, 6</source>
        <translation>2, 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very adjusting, friendly and good- natured people. Pisces is the last sign of the zodiac, and tradition says it holds a little of all the others, which may explain how easily you understand people unlike yourself. Your imagination is as wide as the sea of Neptune, your ruler; music, poetry, dance and film can move you to tears. Your compassion is deep and practical: you visit the sick, sit with the lonely and remember people others forget. Animals and strangers trust you at once. Your sign closes the winter, and you carry its quiet hope of spring. The two Fish of your symbol swim opposite ways, and you can live happily in the everyday world and the world of dreams.</source>
        <extracomment>Pisces: positive traits</extracomment>
        <translation>Sie sind sehr anpassungsfähig, freundlich und gutmütig. Die Fische sind das letzte Zeichen des Tierkreises, und der Überlieferung nach tragen sie ein wenig von allen anderen in sich; vielleicht verstehen Sie deshalb so leicht Menschen, die ganz anders sind als Sie. Ihre Fantasie ist so weit wie das Meer Neptuns, Ihres Herrschers; Musik, Dichtung, Tanz und Film können Sie zu Tränen rühren. Ihr Mitgefühl ist tief und tatkräftig: Sie besuchen Kranke, leisten Einsamen Gesellschaft und denken an Menschen, die andere vergessen. Tiere und Fremde fassen sofort Vertrauen zu Ihnen. Ihr Zeichen beschließt den Winter, und Sie tragen seine stille Hoffnung auf den Frühling in sich. Die beiden Fische Ihres Symbols schwimmen in entgegengesetzte Richtungen, und Sie können in der Welt des Alltags ebenso glücklich leben wie in der Welt der Träume.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You want people to sympathize with your personal problems. You may listen to their advice with gratitude and then follow none of it. When life turns harsh, you tend to slip into daydreams or distractions instead of facing it. Like a fish in a current, you can be carried far from where you meant to go, and may drift for years without a plan. You may also play the martyr, giving too much and secretly resenting it.</source>
        <extracomment>Pisces: negative traits</extracomment>
        <translation>Sie wünschen sich, dass andere an Ihren persönlichen Sorgen Anteil nehmen. Vielleicht hören Sie sich ihren Rat dankbar an und befolgen dann nichts davon. Wird das Leben hart, flüchten Sie sich eher in Tagträume oder Ablenkungen, statt sich ihm zu stellen. Wie ein Fisch in der Strömung können Sie weit von dem Ort abgetrieben werden, den Sie ansteuern wollten, und womöglich jahrelang ohne Plan dahintreiben. Vielleicht opfern Sie sich auch auf, geben zu viel und grollen insgeheim darüber.</translation>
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
        <location filename="../src/screens/chinese_reading_screen.cpp" line="+72"/>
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
