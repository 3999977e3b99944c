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
        <translation>Dragon, Singe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation>Cheval</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carbuncle, Red Garnet</source>
        <translation>Escarboucle, grenat rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+34"/>
        <source>Yin (positive)</source>
        <translation>Yin (positive)</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+171"/>
        <source>Winter</source>
        <translation>Hiver</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are considered to be witty and charming people. Legend says the Rat won the great race of the animals by riding on the Ox&apos;s back and leaping ahead at the finish, and the same quick thinking is yours. A chance that others overlook rarely slips past you. As the sign that opens the zodiac, you like to be first, and you usually have a plan ready before anybody else has finished talking. Winter is your season, and you prepare for it well: you save steadily, waste nothing and keep something in reserve for the lean months ahead. You can spot a bargain or a fake across a crowded market. Your family can count on your fierce devotion and on your resourcefulness in hard seasons.</source>
        <extracomment>Rat: positive traits</extracomment>
        <translation>Vous avez, dit-on, de l’esprit et du charme à revendre. Selon la légende, le Rat remporta la grande course des animaux en se faisant porter sur le dos du Buffle, puis en bondissant devant lui sur la ligne d’arrivée&#xa0;: cette vivacité d’esprit, vous l’avez aussi. Une occasion que les autres laissent passer vous échappe rarement. Comme votre signe, qui ouvre le zodiaque, vous aimez passer en premier, et votre plan est souvent prêt avant que les autres aient fini de parler. L’hiver est votre saison, et vous savez vous y préparer&#xa0;: vous épargnez avec régularité, ne gaspillez rien et gardez toujours une réserve pour les mois de disette à venir. Au milieu d’un marché bondé, vous repérez d’un coup d’œil la bonne affaire ou la contrefaçon. Votre famille peut compter sur votre dévouement farouche et sur votre ingéniosité quand les temps sont durs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may become greedy. The instinct that fills your winter store can go on filling it long after the cupboard is full, and you may find it hard to part with anything. Midnight, the Rat&apos;s own hour, often finds you awake and scheming. Because you notice everything, you also notice other people&apos;s weak points, and gossip is a temptation you do not always resist. You may also keep a private tally of every favor you are owed. Your eye for advantage can make friends wonder whether you like them or just find them useful. When you feel trapped, you bite back fast and hard.</source>
        <extracomment>Rat: negative traits</extracomment>
        <translation>Vous pouvez vous montrer avide. L’instinct qui remplit vos réserves d’hiver peut continuer à les remplir bien après que le garde-manger est plein, et vous avez parfois du mal à vous séparer de quoi que ce soit. Minuit, l’heure du Rat, vous surprend souvent les yeux grands ouverts, en train d’échafauder quelque plan. Comme vous remarquez tout, vous remarquez aussi les points faibles des autres, et le commérage est une tentation à laquelle vous ne résistez pas toujours. Il se peut aussi que vous teniez en secret le compte de chaque service qu’on vous doit. Votre œil toujours à l’affût d’un avantage peut amener vos amis à se demander si vous les aimez vraiment ou si vous les trouvez simplement utiles. Quand le piège semble se refermer sur vous, vous mordez, vite et fort.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snake, Rooster</source>
        <translation>Serpent, Coq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goat</source>
        <translation>Chèvre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Onyx</source>
        <translation>Onyx blanc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End of Winter</source>
        <translation>Fin de l’hiver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are born leaders. You are smart and charming. Your leadership is of the quiet kind, though: people follow you because you walk the furrow first and never ask them to carry a load you would not carry yourself. In the old story of the great race, the Ox carried the Rat across the river without complaint, and your kindness is just as modest and just as useful. Like a farmer in late winter waiting for the soil to soften, you prepare carefully, then work with a stamina that outlasts everyone near you. Once you agree to a task, you will see it through to the end. Fashions come and go without moving you, and you judge ideas by whether they work rather than by who suggested them. At home you are a steady provider who mends whatever is broken and keeps the household running smoothly. Your calm manner hides real warmth, and the few true friends you admit into your confidence can rely on your support for a lifetime.</source>
        <extracomment>Ox: positive traits</extracomment>
        <translation>Diriger est chez vous une seconde nature, et vous ne manquez ni d’intelligence ni de charme. Votre autorité est pourtant discrète&#xa0;: on vous suit parce que vous ouvrez le sillon et que vous ne demandez jamais à personne de porter une charge que vous ne porteriez pas vous-même. Dans la vieille histoire de la grande course, le Buffle fit traverser la rivière au Rat sans se plaindre, et votre bonté est tout aussi modeste, et tout aussi utile. Tel le paysan qui, à la fin de l’hiver, attend que la terre dégèle, vous vous préparez avec soin, puis vous travaillez avec une endurance qui dépasse celle de tout votre entourage. Une tâche acceptée, vous la menez jusqu’au bout. Les modes passent sans vous ébranler, et vous jugez une idée à son efficacité plutôt qu’à la personne qui l’a proposée. À la maison, vous pourvoyez aux besoins de tous avec constance, vous réparez tout ce qui est cassé et vous veillez à la bonne marche du foyer. Sous votre calme se cache une vraie chaleur, et les rares amis véritables à qui vous accordez votre confiance peuvent compter sur votre soutien toute leur vie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not feel comfortable in crowds, and small talk with new people tires you out. Hurry you, and you slow down on purpose: a deadline set by someone else feels like a goad, and arguing with you feels like pushing a cart uphill. You may take a playful joke too seriously and feel slighted. Feelings are hard for you to put into words, and you may show love through chores and repairs while your partner waits for a kind word. You may also work yourself to exhaustion rather than admit, even to yourself, that a load is too heavy.</source>
        <extracomment>Ox: negative traits</extracomment>
        <translation>Vous n’êtes pas à l’aise dans la foule, et les bavardages avec des inconnus vous épuisent. Si l’on vous presse, vous ralentissez exprès&#xa0;: une échéance fixée par quelqu’un d’autre vous fait l’effet d’un aiguillon, et discuter avec vous revient à pousser une charrette dans une côte. Il vous arrive de prendre trop au sérieux une plaisanterie innocente et de vous en offusquer. Vous avez du mal à mettre des mots sur vos sentiments, et vous montrez parfois votre amour par des corvées et des réparations, alors que votre partenaire attend un mot tendre. Vous pouvez aussi travailler jusqu’à l’épuisement plutôt que de reconnaître, ne serait-ce qu’en votre for intérieur, qu’une charge est trop lourde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse, Dog</source>
        <translation>Cheval, Chien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monkey</source>
        <translation>Singe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Vert</translation>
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
        <translation>Yang (négative)</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Early Spring</source>
        <translation>Début du printemps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are born leaders and have an infectious zeal for life. Chinese tradition calls the Tiger the king of the mountain and embroiders its face on children&apos;s shoes and caps as a guardian, and protection is your gift too: when someone weaker is bullied, you step in first and count the cost afterwards. Early spring is yours, the time when the first thunder breaks the winter&apos;s cold. Daring and open-handed, you would rather attempt something grand and fall short than never try. Authority does not frighten you, and you will question a powerful person as readily as a friend. Friends love your warmth, your ready laughter and the generous praise you give each honest effort. With a cause worth fighting for, you will gladly pour every ounce of strength into it.</source>
        <extracomment>Tiger: positive traits</extracomment>
        <translation>Le goût du commandement vous est naturel, et votre amour de la vie est contagieux. La tradition chinoise fait du Tigre le roi de la montagne et brode sa tête sur les chaussures et les bonnets des enfants pour veiller sur eux&#xa0;; vous aussi avez le don de protéger&#xa0;: quand un plus faible est malmené, vous intervenez avant tout le monde et ne mesurez le prix à payer qu’après coup. Le début du printemps vous appartient, ce moment où le premier tonnerre brise le froid de l’hiver. Avec votre audace et votre générosité, vous préférez tenter quelque chose de grand et échouer que de ne jamais essayer. L’autorité ne vous intimide pas, et vous interpellez un puissant aussi volontiers qu’un ami. Vos amis aiment votre chaleur, votre rire facile et les éloges généreux que vous accordez à tout effort sincère. Pour une cause qui en vaut la peine, vous jetez volontiers toutes vos forces dans la bataille.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have a very short temper, and the pounce usually precedes the thought. Impatience pushes you to leap at decisions that deserve a night&apos;s sleep. You resist rules and resent being managed, even by someone who is right. Pride makes an apology difficult, and you may retreat into a stony silence instead. Your appetite for danger can put money, health or friendships at stake when the thrill of the chase is all you can see. Power struggles attract you, and a friendly rival may become an enemy to be beaten.</source>
        <extracomment>Tiger: negative traits</extracomment>
        <translation>Vous avez la colère très prompte, et chez vous le bond précède généralement la réflexion. L’impatience vous pousse à trancher sur-le-champ là où la nuit porterait conseil. Vous regimbez devant les règles et supportez mal qu’on vous dirige, même quand on a raison. L’orgueil vous rend les excuses difficiles, et il vous arrive de vous réfugier plutôt dans un silence de pierre. Votre goût du danger peut mettre en jeu votre argent, votre santé ou vos amitiés quand la griserie de la chasse vous fait perdre tout le reste de vue. Les luttes de pouvoir vous attirent, et un rival amical peut devenir un ennemi à abattre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Goat, Pig</source>
        <translation>Chèvre, Cochon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rooster</source>
        <translation>Coq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pale Green</source>
        <translation>Vert pâle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chrysolite</source>
        <translation>Chrysolithe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Spring</source>
        <translation>Milieu du printemps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are very softhearted people, and you handle every person and every creature with care. In Chinese legend a rabbit lives on the moon, patiently pounding herbs for a medicine of long life, and your kindness has that same calm, healing patience. You belong to mid spring, the time of blossoms and soft rain, and your manners have the same mildness. Your taste is subtle, and a walled garden or an old book restores you. Tact is one of your best gifts: you can break bad news so gently, when you must, that the listener thanks you for it. A wise rabbit, the proverb says, keeps three burrows, and you plan ahead, so a setback seldom catches you unprepared. A keen observer of people, you notice the guest left out and draw them in.</source>
        <extracomment>Rabbit: positive traits</extracomment>
        <translation>Vous avez le cœur très tendre, et vous traitez chaque personne et chaque créature avec délicatesse. Selon la légende chinoise, un lapin vit sur la lune, où il pile patiemment des herbes pour préparer un élixir de longue vie&#xa0;; votre bonté a la même patience, calme et bienfaisante. Vous appartenez au milieu du printemps, saison des fleurs et des pluies fines, et vos manières ont la même douceur. Vos goûts sont subtils, et un jardin clos ou un vieux livre suffit à vous ressourcer. Le tact est l’un de vos plus beaux dons&#xa0;: quand il le faut, vous savez annoncer une mauvaise nouvelle avec tant de douceur que votre interlocuteur vous en remercie. Un lapin avisé, dit le proverbe, a trois terriers&#xa0;; vous aussi, vous prévoyez, si bien qu’un revers vous prend rarement au dépourvu. Vous observez les gens avec finesse&#xa0;: vous remarquez l’invité laissé à l’écart et vous le faites entrer dans la conversation.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are dependent on others. Before an important choice you may ask five friends for their advice and then still wait for someone else to decide. Open confrontation frightens you, so you may agree to things you do not want, or slip away quietly rather than say no, while an unspoken problem grows larger. Your refined taste can make you a little snobbish about people whose manners are rougher than yours, and you may keep them at bay. The caution that protects you can also become timidity, and some good chances pass by while you are still checking the exits.</source>
        <extracomment>Rabbit: negative traits</extracomment>
        <translation>Vous dépendez des autres. Avant un choix important, il vous arrive de demander conseil à cinq amis, puis d’attendre encore que quelqu’un d’autre décide à votre place. L’affrontement ouvert vous effraie&#xa0;: vous acceptez parfois ce que vous ne voulez pas, ou vous vous éclipsez discrètement plutôt que de dire non, pendant qu’un problème passé sous silence ne cesse de grandir. Votre goût raffiné peut vous rendre un peu snob envers ceux dont les manières sont plus rudes que les vôtres, et vous les tenez parfois à distance. La prudence qui vous protège peut aussi tourner à la timidité, et de belles occasions vous passent sous le nez pendant que vous en êtes encore à repérer les sorties.</translation>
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
        <translation>Rat, Singe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dog</source>
        <translation>Chien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End of Spring</source>
        <translation>Fin du printemps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are a very powerful sign, the only creature of the twelve that comes from legend rather than from the farm or the forest. For centuries the dragon was the emblem of emperors and the bringer of spring rain, and people born in its year are believed to carry unusual luck. Large goals attract you, and small, safe ones bore you. Your imagination works on a grand scale, so you can picture a whole enterprise before the first stone is laid. You are frank in speech and open in your dealings, with no patience for intrigue. When friends are in need, you give generously and keep no accounts. In festival dances the dragon chases a flaming pearl; you chase your dreams with equal zest. Your vitality seldom fades, and in a crisis you take charge without waiting to be asked. Others may envy your good fortune without seeing how hard you work.</source>
        <extracomment>Dragon: positive traits</extracomment>
        <translation>Votre signe est d’une grande puissance&#xa0;: le Dragon est la seule des douze créatures qui vienne de la légende plutôt que de la ferme ou de la forêt. Pendant des siècles, il fut l’emblème des empereurs et le dispensateur des pluies de printemps, et l’on croit que les natifs de son année jouissent d’une chance hors du commun. Les grands objectifs vous attirent&#xa0;; les petits buts sans risque vous ennuient. Votre imagination voit grand&#xa0;: vous pouvez vous représenter toute une entreprise avant que la première pierre soit posée. Vous parlez franchement et agissez à visage découvert, et vous n’avez que faire des intrigues. Quand vos amis sont dans le besoin, vous donnez généreusement, sans tenir de comptes. Dans les danses des fêtes, le dragon poursuit une perle enflammée&#xa0;; vous poursuivez vos rêves avec la même ardeur. Votre vitalité faiblit rarement, et en cas de crise vous prenez les choses en main sans attendre qu’on vous le demande. D’autres envient parfois votre bonne fortune sans voir combien vous travaillez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be considered to talk too much, especially when a subject excites you and you forget that a conversation has two sides. Pride is the dragon&apos;s traditional fault, and like an emperor you may expect your wishes to be met before you have voiced them. Your standards are so high that colleagues feel they can never quite satisfy you. Impatience can make you brush aside careful objections that would have saved you trouble. When things go wrong, your first instinct is to look for someone else to blame. Grand promises tempt you, and you may make more of them than anyone could keep. A dragon chasing the pearl seldom looks down at the ground, and when a project outgrows its budget, you push on regardless, sure that it will end well.</source>
        <extracomment>Dragon: negative traits</extracomment>
        <translation>On vous reproche parfois de trop parler, surtout quand un sujet vous passionne et que vous oubliez qu’une conversation se joue à deux. L’orgueil est le défaut traditionnel du dragon, et, tel un empereur, vous attendez parfois qu’on exauce vos désirs avant même que vous les ayez exprimés. Vos exigences sont si élevées que vos collègues ont le sentiment de ne jamais tout à fait vous satisfaire. L’impatience peut vous faire balayer des objections prudentes qui vous auraient épargné bien des ennuis. Quand les choses tournent mal, votre premier réflexe est de chercher quelqu’un d’autre à blâmer. Les grandes promesses vous tentent, et vous risquez d’en faire plus que personne ne pourrait en tenir. Un dragon qui poursuit la perle regarde rarement le sol, et quand un projet dépasse son budget, vous continuez coûte que coûte, avec la certitude que tout finira bien.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+86"/>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Ox, Rooster</source>
        <translation>Buffle, Coq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger, Pig</source>
        <translation>Tigre, Cochon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mossagate</source>
        <translation>Agate mousse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin (Positive Energy)</source>
        <translation>Yin (énergie positive)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Early Summer</source>
        <translation>Début de l’été</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are usually very popular with people. Your charm is quiet rather than loud: you listen closely, speak with care and remember what others tell you. The Snake is the sign of wisdom, and your understanding often runs deeper than your words reveal. Flattery and tricks seldom work on you, for you sense hidden motives quickly. Elegance comes naturally to you, in your clothes, your home and your words. A snake sheds a skin it has outgrown, and you too can slip out of an old habit or an outgrown role and start again. Early summer sets your pace: warm, unhurried and watchful, like a long afternoon in May. The Snake is called the little dragon, and you have a small dragon&apos;s patient power. When a problem calls for strategy, not force, people bring it to you.</source>
        <extracomment>Snake: positive traits</extracomment>
        <translation>Vous jouissez généralement d’une grande popularité. Votre charme est discret plutôt que bruyant&#xa0;: vous écoutez attentivement, parlez avec soin et retenez ce que les autres vous confient. Le Serpent est le signe de la sagesse, et votre compréhension va souvent plus loin que vos paroles ne le laissent paraître. La flatterie et les ruses ont rarement prise sur vous, car vous devinez vite les intentions cachées. L’élégance vous est naturelle, dans vos vêtements, votre intérieur et vos mots. Le serpent se défait d’une peau devenue trop étroite, et vous savez, vous aussi, quitter une vieille habitude ou un rôle devenu trop petit pour repartir de zéro. Le début de l’été vous donne votre rythme, chaleureux, paisible et attentif, comme un long après-midi de mai. On surnomme le Serpent le «&#xa0;petit dragon&#xa0;», et vous avez la puissance patiente d’un petit dragon. Quand un problème demande de la stratégie plutôt que de la force, c’est à vous qu’on l’apporte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too lazy in nature. Like a snake basking on a warm stone, you can spend a long afternoon doing nothing in particular, and chores that bore you may wait for weeks. You keep your plans hidden, sometimes even from the people who need to know them, and secrecy can become a habit. Early mornings and brisk exercise hold little appeal for you. Charm is a powerful tool in your hands, and you may be tempted to use it to steer people without their noticing. You rarely forget an injury: you may wait calmly, sometimes for years, for a moment to settle the account. You may be sparing with praise, even to those who have earned it.</source>
        <extracomment>Snake: negative traits</extracomment>
        <translation>Vous pouvez avoir tendance à la paresse. Comme un serpent qui se chauffe sur une pierre tiède, vous êtes capable de passer un long après-midi à ne rien faire de particulier, et les corvées qui vous ennuient peuvent attendre des semaines. Vous gardez vos projets secrets, parfois même pour ceux qui auraient besoin de les connaître, et le goût du secret peut devenir une habitude. Les levers matinaux et l’exercice vigoureux ne vous disent pas grand-chose. Le charme est un outil puissant entre vos mains, et la tentation peut vous venir de l’utiliser pour mener les gens sans qu’ils s’en aperçoivent. Vous oubliez rarement une offense&#xa0;: vous pouvez attendre calmement, parfois des années, le moment de régler vos comptes. Il vous arrive d’être avare de compliments, même envers ceux qui les ont mérités.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+52"/>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Tiger, Dog</source>
        <translation>Tigre, Chien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rat</source>
        <translation>Rat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beryl</source>
        <translation>Béryl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Summer</source>
        <translation>Milieu de l’été</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have commanding presence amongst people. When you walk into a gathering, heads turn, and people look to you to set the pace. The Horse belongs to midsummer and to noon, the brightest hour of the day, and you burn at the same full strength. &apos;Success on the horse&apos;s arrival&apos; is a Chinese wish for a quick victory, and you do tend to win quickly whenever you set out with conviction. You need room to run: a fenced life, however comfortable, makes you restless, and the freedom to choose your own road matters more to you than status. You speak plainly, and people like knowing that your friendliness hides no agendas. Quick hands and feet make you a natural at sport, dance or any craft that needs speed. From an early age you prefer to stand on your own feet.</source>
        <extracomment>Horse: positive traits</extracomment>
        <translation>Vous avez une présence qui s’impose. Quand vous entrez dans une assemblée, les têtes se tournent, et l’on attend de vous que vous donniez le rythme. Le Cheval appartient au plein été et à midi, l’heure la plus lumineuse du jour, et vous brûlez avec la même intensité. «&#xa0;Succès dès l’arrivée du cheval&#xa0;»&#xa0;: c’est ainsi qu’en Chine on souhaite une victoire rapide, et vous l’emportez en effet rapidement chaque fois que vous partez avec conviction. Il vous faut de l’espace pour courir&#xa0;: une vie entre des clôtures, si confortable soit-elle, vous donne des fourmis dans les jambes, et la liberté de choisir votre propre chemin compte davantage pour vous que le statut social. Vous parlez sans détour, et l’on aime savoir que votre amabilité ne cache aucune arrière-pensée. Avec vos mains et vos pieds agiles, vous avez un don naturel pour le sport, la danse ou tout art qui exige de la vitesse. Depuis votre plus jeune âge, vous préférez ne compter que sur vous-même.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You feel inferior in your group at moments nobody would guess, and your brilliant public manner can be a way of hiding that doubt. Patience is not your strength: a slow meeting or careful plan can make you fidget. Freedom matters so much to you that commitment may feel like a harness, and partners can be left unsure where they stand. Your plain speaking can gallop into bluntness. When a new adventure calls, you may change course overnight and leave others to adjust.</source>
        <extracomment>Horse: negative traits</extracomment>
        <translation>Un sentiment d’infériorité vous saisit parfois au sein de votre groupe, à des moments où personne ne s’en douterait, et votre brio en public peut être une façon de cacher ce doute. La patience n’est pas votre fort&#xa0;: une réunion qui traîne ou un plan minutieux vous font trépigner. La liberté compte tant pour vous qu’un engagement peut ressembler à un harnais, et vos partenaires ne savent pas toujours sur quel pied danser. Votre franc-parler peut s’emballer jusqu’à la brusquerie. Quand une nouvelle aventure vous appelle, il vous arrive de changer de cap du jour au lendemain en laissant aux autres le soin de s’adapter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rabbit, Pig</source>
        <translation>Lapin, Cochon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ox</source>
        <translation>Buffle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink, Purple</source>
        <translation>Rose, pourpre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+35"/>
        <location line="+34"/>
        <source>Yin (Positive)</source>
        <translation>Yin (positive)</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>End of Summer</source>
        <translation>Fin de l’été</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have a charming personality. Gentleness is your strongest quality, and people relax in your company without quite knowing why. You see beauty where others see only the ordinary, and many people of the Goat year find their calling in art, music or crafts. In Chinese art, three goats together wish a household good fortune and peace for the new year, and your presence brings a home the same quiet blessing. The Goat is a creature of the flock, and you thrive in a close, peaceful circle where everyone helps one another. Competition for its own sake holds little interest for you; you would rather share the harvest than win a prize. Any friend in distress will find you a patient and tender listener. A mountain goat on a dry hillside at summer&apos;s end is tougher than it looks, and so are you.</source>
        <extracomment>Goat: positive traits</extracomment>
        <translation>Vous avez une personnalité charmante. La douceur est votre plus grande qualité, et l’on se détend en votre compagnie sans trop savoir pourquoi. Vous voyez de la beauté là où les autres ne voient que l’ordinaire, et bien des natifs de la Chèvre trouvent leur vocation dans l’art, la musique ou l’artisanat. Dans l’art chinois, trois chèvres réunies souhaitent à une maison bonheur et paix pour la nouvelle année, et votre présence apporte au foyer la même bénédiction tranquille. La Chèvre vit en troupeau, et vous vous épanouissez dans un cercle proche et paisible où l’on s’entraide. La compétition pour elle-même vous intéresse peu&#xa0;; vous préférez partager la récolte plutôt que remporter un prix. Tout ami en détresse trouvera en vous une oreille patiente et tendre. Une chèvre de montagne, sur un coteau sec à la fin de l’été, est plus coriace qu’elle n’en a l’air, et vous l’êtes tout autant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are always complaining about everything. So it can seem to a friend who hears about the drafty room, the delayed train and the rude waiter in a single evening. Worry tints your view of the future, and you may expect a storm under a clear sky. Timetables mean little to you, and friends may wait at the theater while you finish one more sketch. Envy may stir in you when friends seem to enjoy an easier life than you do. Left out, you may withdraw and sulk. A harsh word can cloud your whole week.</source>
        <extracomment>Goat: negative traits</extracomment>
        <translation>Vous vous plaignez sans cesse de tout. Du moins est-ce l’impression que peut avoir un ami qui, en une seule soirée, vous entend parler de la pièce pleine de courants d’air, du train en retard et du serveur impoli. L’inquiétude colore votre regard sur l’avenir, et vous redoutez parfois l’orage sous un ciel serein. Les horaires comptent peu pour vous, et vos amis risquent de vous attendre devant le théâtre pendant que vous terminez une dernière esquisse. L’envie peut s’éveiller en vous quand vos amis semblent mener une vie plus facile que la vôtre. Quand on vous laisse à l’écart, il vous arrive de vous replier et de bouder. Un mot dur peut assombrir toute votre semaine.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rat, Dragon</source>
        <translation>Rat, Dragon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow, Gold</source>
        <translation>Jaune, doré</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Early Autumn</source>
        <translation>Début de l’automne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love having a ball of a time. Fun follows you wherever you go, and your mischief is almost always good-natured. Your patron might well be the Monkey King of the old Chinese novel, who outwitted gods and demons with his tricks, and who could change into seventy-two different shapes.</source>
        <extracomment>Monkey: positive traits</extracomment>
        <translation>Vous adorez vous en donner à cœur joie. La gaieté vous suit partout où vous allez, et vos espiègleries sont presque toujours bon enfant. Votre saint patron pourrait bien être le Roi des singes du vieux roman chinois, qui déjouait dieux et démons par ses ruses et savait prendre soixante-douze formes différentes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may be a showoff and the center of attraction. Yet your audience seldom minds, because your stories are genuinely funny and you play your tricks with a wink rather than with malice. Your mind is the quickest in the zodiac: you solve a puzzle while others are still reading the question. New gadgets, games and skills come easily to you, and you learn by taking things apart to see how they work. When a plan fails, you improvise another one within minutes. In early autumn, when orchards hang heavy with ripe fruit, you feel most alive, and you gather ideas the way a monkey gathers fruit, quickly and with both hands. A problem that nobody else can crack is, to you, simply a game, and usually one you win.</source>
        <extracomment>Monkey: positive traits, second half (joined to the first with one blank)</extracomment>
        <translation>Vous avez peut-être un côté m’as-tu-vu et aimez attirer tous les regards. Votre public s’en plaint pourtant rarement, car vos histoires sont vraiment drôles et vous jouez vos tours avec un clin d’œil, jamais avec méchanceté. Votre esprit est le plus vif du zodiaque&#xa0;: vous résolvez une énigme pendant que les autres en sont encore à lire la question. Vous maîtrisez sans peine les nouveaux gadgets, les jeux et les savoir-faire, et vous apprenez en démontant les choses pour voir comment elles fonctionnent. Quand un plan échoue, vous en improvisez un autre en quelques minutes. C’est au début de l’automne, quand les vergers ploient sous les fruits mûrs, que votre vitalité est à son comble, et vous cueillez les idées comme un singe cueille les fruits, vite et à deux mains. Un problème que personne d’autre ne parvient à résoudre n’est pour vous qu’un jeu, et le plus souvent un jeu que vous gagnez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are never serious about issues. A joke can slip out at the very moment a friend needs sympathy, and you may laugh off a warning. Cleverness tempts you to take shortcuts that others would avoid. You can be vain about your wits and scornful of slow minds. A small deception may seem harmless to you when it makes a story better or a deal sweeter. Like the Monkey King, you sometimes need a hard lesson before you accept any limit.</source>
        <extracomment>Monkey: negative traits</extracomment>
        <translation>Vous ne prenez jamais rien au sérieux. Une plaisanterie peut vous échapper au moment précis où un ami a besoin de compassion, et vous balayez parfois un avertissement d’un éclat de rire. Votre habileté vous pousse à prendre des raccourcis que d’autres éviteraient. Vous pouvez tirer vanité de votre intelligence et mépriser les esprits lents. Une petite tromperie peut vous sembler inoffensive quand elle rend une histoire plus belle ou une affaire plus juteuse. Comme le Roi des singes, vous avez parfois besoin d’une dure leçon avant d’accepter la moindre limite.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ox, Dragon, Snake</source>
        <translation>Buffle, Dragon, Serpent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rabbit</source>
        <translation>Lapin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peach, Apricot</source>
        <translation>Pêche, abricot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pin Jasper</source>
        <translation>Jaspe rose</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Autumn</source>
        <translation>Milieu de l’automne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are a good decision maker and hard worker. An old Chinese saying credits the rooster with five virtues: the crown of a scholar, the spurs of a soldier, the courage to fight, the kindness to share food and the faithfulness to crow at dawn without fail. Each shows in you. Your eye for detail is keen, and you notice the missing comma or the crooked picture at a glance. An untidy plan offends you, and you are never late. In discussion you are candid and never hide your opinion, even from your superiors. Appearance matters to you, and your style is usually bold and memorable. Your orderly mind belongs to mid autumn, when farmers weigh the harvest and settle the year&apos;s accounts.</source>
        <extracomment>Rooster: positive traits</extracomment>
        <translation>Vous avez le sens de la décision et le goût du travail. Un vieux dicton chinois prête au coq cinq vertus&#xa0;: la coiffe du lettré, les ergots du soldat, le courage de combattre, la bonté de partager sa nourriture et la fidélité de chanter à l’aube sans jamais y manquer. Chacune se retrouve en vous. Votre sens du détail est aigu&#xa0;: vous remarquez d’un coup d’œil la virgule manquante ou le tableau de travers. Un plan brouillon vous heurte, et vous n’êtes jamais en retard. Dans une discussion, vous parlez avec franchise et ne cachez jamais votre opinion, même à vos supérieurs. L’apparence compte pour vous, et votre style est généralement audacieux et mémorable. Votre esprit d’ordre appartient au milieu de l’automne, quand les paysans pèsent la récolte et arrêtent les comptes de l’année.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very impractical and only proud. The two faults feed each other: because you care so much about how things look, you may spend hours polishing the cover of a report that nobody will read, or choose a handsome plan over a plain one that works. A scholar&apos;s crown can make you a schoolmaster: your corrections sting even when they are quite right. You crow loudly about each success and find it painful to admit even a small mistake.</source>
        <extracomment>Rooster: negative traits</extracomment>
        <translation>Vous manquez cruellement de sens pratique, et votre orgueil est grand. Les deux défauts s’alimentent l’un l’autre&#xa0;: comme l’apparence des choses compte tant pour vous, vous pouvez passer des heures à peaufiner la couverture d’un rapport que personne ne lira, ou préférer un beau plan à un plan modeste qui fonctionne. La coiffe du lettré peut faire de vous un maître d’école&#xa0;: vos corrections piquent, même quand elles sont tout à fait justes. Vous chantez victoire haut et fort à chaque succès et avez bien du mal à reconnaître la moindre erreur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tiger, Horse</source>
        <translation>Tigre, Cheval</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pale Yellow</source>
        <translation>Jaune pâle</translation>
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
        <translation>octobre</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>You are a trustworthy and faithful person. The Chinese say a dog never turns away from a poor home, and your loyalty has the same quality: it does not depend on anyone&apos;s wealth or rank. You stand guard over the people you love, and strangers who mean them harm will find you alert and fearless. Justice is dear to you. Where you see an injustice, at work, in your street or in the wider world, you feel obliged to act, and you often champion people who cannot speak for themselves. You never flatter and never boast, so your praise, when it comes, is worth the wait. When trouble strikes, you stay calm, and you are the last to leave a friend&apos;s side. Friendships you made as a child may still be among your closest, for you tend them well.</source>
        <extracomment>Dog: positive traits</extracomment>
        <translation>Vous êtes une personne fidèle et digne de confiance. Les Chinois disent qu’un chien ne se détourne jamais d’un foyer pauvre, et votre loyauté est de la même nature&#xa0;: elle ne dépend ni de la fortune ni du rang de quiconque. Vous montez la garde auprès de ceux que vous aimez, et les inconnus qui leur voudraient du mal trouveront en vous une sentinelle vigilante et sans peur. La justice vous tient à cœur. Là où vous voyez une injustice, au travail, dans votre rue ou dans le vaste monde, vous vous faites un devoir d’agir, et vous prenez souvent la défense de ceux qui ne peuvent pas parler pour eux-mêmes. Vous ne flattez jamais et ne vous vantez jamais, si bien que vos compliments, quand ils viennent, valent d’être attendus. Quand les ennuis surviennent, vous restez calme, et personne ne reste plus longtemps que vous aux côtés d’un ami. Les amitiés nouées dans votre enfance comptent peut-être encore parmi vos plus étroites, car vous savez les entretenir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not trust anyone. Until people have proven themselves, you keep them at arm&apos;s length, and the test takes years. A watchdog barks at every sound in the dark, and your mind can be just as alert, reading a threat into a friendly knock. Loyalty can blind you, and you may defend a friend&apos;s mistakes long after others have seen them. When you meet unfairness, your sharp tongue can make a quarrel worse. You may also see people in black and white, and a friend who errs once may find the door closed.</source>
        <extracomment>Dog: negative traits</extracomment>
        <translation>Vous ne faites confiance à personne. Tant que les gens n’ont pas fait leurs preuves, vous les tenez à distance, et l’épreuve dure des années. Un chien de garde aboie au moindre bruit dans la nuit, et votre esprit peut être tout aussi aux aguets, au point de voir une menace dans un coup amical frappé à la porte. La loyauté peut vous aveugler, et vous risquez de défendre les erreurs d’un ami longtemps après que les autres les ont vues. Face à l’injustice, votre langue acérée peut envenimer une querelle. Vous voyez parfois les gens tout en noir ou tout en blanc, et un ami qui commet une seule faute peut trouver porte close.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rabbit, Goat</source>
        <translation>Lapin, Chèvre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snake</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topaz</source>
        <translation>Topaze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Early Winter</source>
        <translation>Début de l’hiver</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are intelligent and love challenges. A puzzle, a hard climb or a new craft draws you in, and you keep at it cheerfully after others give up. In the old legend of the animals&apos; race, the Pig arrived last, unhurried and content, and still won its place; you too reach your goals in your own good time. You take people at their word, honest to the point of innocence. Hospitality is one of your great pleasures; your door stays open, and every guest finds a warm, easy welcome. You forgive readily and seldom hold a grudge for long. When families gather by the fire in early winter, yours is the house they choose.</source>
        <extracomment>Pig: positive traits</extracomment>
        <translation>Vous avez l’esprit vif et vous aimez les défis. Une énigme, une ascension difficile ou un nouveau savoir-faire à acquérir vous captivent, et vous persévérez gaiement quand les autres ont déjà abandonné. Dans la vieille légende de la course des animaux, le Cochon arriva le dernier, sans se presser et tout content, et gagna tout de même sa place&#xa0;; vous aussi, vous atteignez vos buts à votre propre rythme. Vous croyez les gens sur parole, avec une honnêteté qui confine à l’innocence. L’hospitalité est l’un de vos grands plaisirs&#xa0;: votre porte reste ouverte, et chaque invité y trouve un accueil chaleureux et simple. Vous pardonnez volontiers et gardez rarement rancune longtemps. Quand les familles se réunissent au coin du feu, au début de l’hiver, c’est votre maison qu’elles choisissent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too materialistic. A beautiful coat or a new gadget can take money meant for something more urgent. Your trust in others can be naive, and any smooth talker may find you an easy target. On a gray day, a shopping trip may be your first comfort, and your cupboards fill faster than your savings. You may take on other people&apos;s debts and troubles as your own and end up carrying far more than your fair share.</source>
        <extracomment>Pig: negative traits</extracomment>
        <translation>Vous pouvez vous montrer trop matérialiste. Un beau manteau ou un nouveau gadget peut engloutir l’argent réservé à quelque chose de plus urgent. Votre confiance envers les autres peut être naïve, et le premier beau parleur venu peut voir en vous une proie facile. Par un jour gris, courir les boutiques est parfois votre premier réconfort, et vos placards se remplissent plus vite que votre épargne. Il vous arrive de prendre à votre compte les dettes et les soucis des autres et de finir par porter bien plus que votre juste part.</translation>
    </message>
</context>
<context>
    <name>ChineseElement</name>
    <message>
        <location line="+7"/>
        <source>You are very focused and confident. Autumn&apos;s white frost, the west wind and the harvest blade all belong to Metal, and so does righteousness, its virtue: your will cuts through doubt as a sickle cuts through ripe grain. Struck, fine metal rings true. Good steel keeps its edge by knowing where to give.</source>
        <extracomment>Metal: the element&apos;s paragraph</extracomment>
        <translation>Vous avez une grande capacité de concentration et beaucoup d’assurance. La gelée blanche de l’automne, le vent d’ouest et la lame des moissons appartiennent au Métal, tout comme la droiture, sa vertu&#xa0;: votre volonté tranche le doute comme la faucille tranche le blé mûr. Sous le choc, un beau métal rend un son clair et juste. Un bon acier garde son tranchant parce qu’il sait où céder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have the fluidity of water, and, like water, you are stronger than you look. Picture a river in winter, running black and quiet under the ice toward the north: still on the surface, never still below. Standing water grows stale, and so would you without a goal. Wisdom, the virtue of Water, is yours, and few see how deep it runs.</source>
        <extracomment>Water: the element&apos;s paragraph</extracomment>
        <translation>Vous avez la fluidité de l’eau et, comme elle, une force qui dépasse les apparences. Imaginez une rivière en hiver, qui coule vers le nord, noire et silencieuse sous la glace&#xa0;: immobile en surface, jamais immobile en profondeur. L’eau stagnante croupit, et il en irait de même pour vous sans un but. La sagesse, vertu de l’Eau, vous appartient, et rares sont ceux qui en devinent la profondeur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are very confident about yourself. That confidence is a sapling&apos;s: it reaches for the sky without asking permission. Each spring, as the sun rises in the east and the hills turn green, Wood returns. Like a young tree, you can bend in the wind without breaking. Wood&apos;s virtue is benevolence, and you give help freely to anyone in need. A tree that spreads in every direction bears little fruit, and your plans thrive when pruned.</source>
        <extracomment>Wood: the element&apos;s paragraph</extracomment>
        <translation>Vous avez une grande confiance en vous. C’est la confiance d’une jeune pousse&#xa0;: elle s’élance vers le ciel sans demander la permission. Chaque printemps, quand le soleil se lève à l’est et que les collines reverdissent, le Bois revient. Comme un jeune arbre, vous savez plier sous le vent sans rompre. La vertu du Bois est la bienveillance, et vous aidez volontiers quiconque est dans le besoin. Un arbre qui s’étend dans toutes les directions porte peu de fruits, et vos projets prospèrent quand on les taille.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have an impulsive nature. Fire burns in you as it burns in the southern sky at midsummer, eager and bright. Red, its color, belongs to weddings and festivals. Its virtue is propriety, the art of courtesy and fitting ceremony, and that art is what turns your heat into warmth. Without it, a spark may grow into a blaze that burns friend and foe alike.</source>
        <extracomment>Fire: the element&apos;s paragraph</extracomment>
        <translation>Vous avez une nature impulsive. Le Feu brûle en vous comme il brûle dans le ciel du sud au cœur de l’été, ardent et lumineux. Le rouge, sa couleur, est celle des mariages et des fêtes. Sa vertu est la bienséance, l’art de la courtoisie et des rites qui conviennent, et c’est cet art qui change votre ardeur en chaleur humaine. Sans lui, une étincelle peut devenir un brasier qui dévore amis et ennemis sans distinction.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are more logical than emotional in nature. At the center of the compass stands Earth, ruler of late summer; its color is yellow. Reason, not mood, guides you, so people rely on you: trust is Earth&apos;s virtue, and friends build on your word as on firm ground. Only beware of ground so hard that nothing new will grow.</source>
        <extracomment>Earth: the element&apos;s paragraph</extracomment>
        <translation>Chez vous, la logique l’emporte sur l’émotion. Au centre de la rose des vents se tient la Terre, qui règne sur la fin de l’été&#xa0;; sa couleur est le jaune. C’est la raison, et non l’humeur, qui vous guide, si bien que l’on compte sur vous&#xa0;: la confiance est la vertu de la Terre, et vos amis bâtissent sur votre parole comme sur un sol ferme. Prenez garde seulement à ne pas devenir un sol si dur que rien de nouveau n’y pousse.</translation>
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
        <location filename="../src/shell/command_line.cpp" line="+89"/>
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
        <translation>Lady Diana</translation>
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
        <translation>J.&#xa0;K. Rowling</translation>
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
        <translation>André Agassi</translation>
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
        <translation>Mikhaïl Barychnikov</translation>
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
    <name>QAbstractFileIconProvider</name>
    <message>
        <location filename="../src/shell/qt_dialog_texts.cpp" line="+15"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive</source>
        <translation>Disque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <location line="+13"/>
        <source>Invalid Pages Definition</source>
        <translation>Pages non valides</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 n’est pas écrit correctement. Séparez les pages et les plages par «&#xa0;,&#xa0;», indiquez chaque plage avec «&#xa0;-&#xa0;» et veillez à ce que les plages ne se chevauchent pas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duplex Settings Conflicts</source>
        <translation>Options recto verso incompatibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Les options d’impression recto verso sont incompatibles. Voulez-vous les corriger&#xa0;?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <location line="-9"/>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Certaines options sont incompatibles entre elles. Veuillez les corriger.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <location line="-9"/>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Indiquez des pages ou des plages séparées par des virgules. Une plage s’écrit avec deux numéros reliés par un trait d’union. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double Sided Printing</source>
        <translation>Impression recto verso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long side binding</source>
        <translation>Reliure côté long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short side binding</source>
        <translation>Reliure côté court</translation>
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
    <name>StarSign</name>
    <message>
        <location filename="../src/content/star_sign_data.cpp" line="+6"/>
        <location line="+68"/>
        <location line="+69"/>
        <source>Fire</source>
        <translation>Feu</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Leo &amp; Sagittarius</source>
        <translation>Lion et Sagittaire</translation>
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
        <translation>Cardinal</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You may be pioneers in your fields, and Aries, the first sign of the zodiac, gives you the courage to start what nobody else has dared to begin. You arrive with the spring equinox, when the days begin to outgrow the nights, and you share its fresh force. Mars, the planet of action, makes you direct and decisive: you see a goal, lower your horns like the Ram, and charge. Competition sharpens your wits, and you enjoy a fair contest as much as victory. Honest to the bone, you never play games with people&apos;s feelings. A closed door is, to you, something to butt open. Your Ram wore the golden fleece that heroes sailed far to win, and you too aim for prizes worth the voyage. You are quick to back a newcomer with a bold idea.</source>
        <extracomment>Aries: positive traits</extracomment>
        <translation>Vous ouvrez peut-être la voie dans votre domaine, et le Bélier, premier signe du zodiaque, vous donne le courage d’entreprendre ce que personne d’autre n’a osé commencer. Vous arrivez avec l’équinoxe de printemps, quand les jours commencent à l’emporter sur les nuits, et vous en partagez la vigueur neuve. Mars, la planète de l’action, vous donne un tempérament direct et résolu&#xa0;: vous voyez un but, baissez les cornes comme le Bélier et foncez. La compétition aiguise votre esprit, et vous aimez une lutte loyale autant que la victoire. D’une honnêteté à toute épreuve, vous ne jouez jamais avec les sentiments des autres. Une porte fermée est pour vous une chose à enfoncer d’un coup de cornes. Votre Bélier portait la Toison d’or que des héros allèrent conquérir au-delà des mers, et vous aussi visez des trophées qui valent le voyage. Vous soutenez volontiers un nouveau venu porteur d’une idée audacieuse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be arrogant and domineering. Without asking whether anyone minds, you take over a shared task, and slower colleagues can feel pushed aside. Patience wears thin within minutes, above all in heavy traffic. You answer before the question is finished, and a friend&apos;s slow story may never reach its end. Many of your projects stay half built once the excitement of starting them has faded. In a hurry, you overlook the small courtesies, forgetting to say thank you or ask how others are. When your own plans are at stake, selfishness can take hold, and others may feel they exist only to help you win.</source>
        <extracomment>Aries: negative traits</extracomment>
        <translation>Vous avez parfois tendance à l’arrogance et à l’autoritarisme. Sans demander à quiconque s’il y voit un inconvénient, vous prenez en main une tâche commune, et des collègues plus lents peuvent se sentir mis à l’écart. Votre patience s’épuise en quelques minutes, surtout dans les embouteillages. Vous répondez avant que la question soit finie, et l’histoire un peu lente d’un ami risque de ne jamais arriver à son terme. Beaucoup de vos projets restent en plan une fois retombée l’excitation des débuts. Dans votre hâte, vous négligez les petites politesses&#xa0;: vous oubliez de dire merci ou de demander aux autres comment ils vont. Quand vos propres projets sont en jeu, l’égoïsme peut prendre le dessus, et les autres ont parfois l’impression de n’exister que pour vous aider à gagner.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+86"/>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+86"/>
        <location line="+85"/>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Capricorn &amp; Virgo</source>
        <translation>Capricorne et Vierge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <location line="+52"/>
        <location line="+51"/>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You are patient and enduring in nature. Born when spring is in full bloom, you carry the season&apos;s rich, steady calm, and under Venus, your ruling planet, you love beauty that you can touch, taste and hear. Taurus rules the throat, and many people of your sign have fine voices or a real gift for music. Your senses are keen: you notice the texture of cloth, the scent of a garden after spring rain, the quality of good bread or fine leather. Like the Bull grazing at peace in a meadow, you are gentle until provoked and strong when it matters. Hard work holds no terrors for you, and you build your security brick by brick rather than gambling on quick profits. Your affection, once given, is steady and generous, and it does not waver with passing moods.</source>
        <extracomment>Taurus: positive traits</extracomment>
        <translation>Vous avez une nature patiente et endurante. Votre signe arrive quand le printemps est en pleine floraison, et vous en avez la sérénité féconde et égale&#xa0;; sous Vénus, votre planète maîtresse, vous aimez la beauté que l’on peut toucher, goûter et entendre. Le Taureau gouverne la gorge, et beaucoup de natifs de votre signe ont une belle voix ou un vrai don pour la musique. Vos sens sont aiguisés&#xa0;: vous remarquez la texture d’une étoffe, le parfum d’un jardin après une pluie de printemps, la qualité d’un bon pain ou d’un beau cuir. Comme le Taureau qui paît tranquillement dans un pré, vous gardez votre douceur tant qu’on ne vous provoque pas et montrez votre force quand il le faut. Le travail acharné ne vous fait pas peur, et vous bâtissez votre sécurité brique après brique plutôt que de parier sur des gains rapides. Votre affection, une fois donnée, est constante et généreuse, et elle ne fléchit pas au gré des humeurs passagères.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very stubborn and inflexible. You plant your feet, and no amount of pushing moves you; only a good reason, slowly and patiently given, can. Possessiveness can color your love and friendship alike. Comfort can become a snare: you may stay in a dull job or a stale routine simply because it is safe and familiar. When your patience finally snaps, your anger is slow to cool and frightening to watch.</source>
        <extracomment>Taurus: negative traits</extracomment>
        <translation>Vous avez un caractère très obstiné et inflexible. Vous plantez les pieds dans le sol, et l’on a beau pousser, rien ne vous fait bouger&#xa0;; seule une bonne raison, exposée lentement et patiemment, y parvient. La possessivité peut teinter vos amours comme vos amitiés. Le confort peut devenir un piège&#xa0;: vous risquez de rester dans un emploi terne ou une routine usée simplement parce qu’ils sont sûrs et familiers. Quand votre patience finit par céder, votre colère est lente à retomber et effrayante à voir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+52"/>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+52"/>
        <location line="+85"/>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Aquarius &amp; Libra</source>
        <translation>Verseau et Balance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agate</source>
        <translation>Agate</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+52"/>
        <location line="+51"/>
        <location line="+51"/>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You are very adjusting in nature and can change your pace and your tone to suit any company, from a children&apos;s party to a formal dinner. Mercury, the messenger of the gods, rules your sign, and words are your element: you talk, write and translate with grace, and you can explain a tax form to a child or a cartoon to a judge. The Twins of your sign suggest two minds in one body, and you can be serious and playful, scholar and clown, in the same hour. Castor and Pollux, the twins of Greek myth, shared everything, and you too share a good idea the moment you have it. Curiosity drives you; a single question can lead you through a whole afternoon of reading. News seems to reach you first, so people come to you to find out what is happening.</source>
        <extracomment>Gemini: positive traits</extracomment>
        <translation>Vous avez une grande faculté d’adaptation et savez changer d’allure et de ton selon la compagnie, d’un goûter d’enfants à un dîner habillé. Mercure, le messager des dieux, gouverne votre signe, et les mots sont votre élément&#xa0;: vous parlez, écrivez et traduisez avec grâce, et vous savez expliquer une feuille d’impôts à un enfant ou un dessin humoristique à un juge. Les Gémeaux de votre signe évoquent deux esprits dans un seul corps, et chez vous le sérieux et le jeu, l’érudit et le pitre, se succèdent en l’espace d’une heure. Castor et Pollux, les jumeaux de la mythologie grecque, partageaient tout, et vous aussi partagez une bonne idée dès qu’elle vous vient. La curiosité vous anime&#xa0;; une seule question peut vous entraîner dans tout un après-midi de lecture. Les nouvelles semblent vous parvenir en premier, si bien que l’on vient vous voir pour savoir ce qui se passe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are inconsistent in your performance. You start a language in March and a guitar in May, and the March textbook gathers dust by June. Your two sides can pull in opposite directions, and people who met the bright twin on Monday may not recognize the bored one on Thursday. Words come so easily that you may talk over others or skim the surface of a subject. You may discuss your feelings cleverly without ever quite feeling them. Friends may feel that half of you is always somewhere else, already in the next conversation.</source>
        <extracomment>Gemini: negative traits</extracomment>
        <translation>Vous manquez de constance dans ce que vous entreprenez. Vous commencez une langue en mars et la guitare en mai, et dès juin le manuel de mars prend la poussière. Vos deux facettes peuvent tirer dans des directions opposées, et ceux qui ont rencontré le jumeau rayonnant le lundi ne reconnaîtront pas forcément celui qui s’ennuie le jeudi. Les mots vous viennent si facilement que vous risquez de couper la parole aux autres ou de survoler un sujet. Vous pouvez parler de vos sentiments avec brio sans jamais tout à fait les éprouver. Vos amis ont parfois l’impression que la moitié de vous-même est toujours ailleurs, déjà dans la conversation suivante.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>The Moon</source>
        <translation>La Lune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces &amp; Scorpio</source>
        <translation>Poissons et Scorpion</translation>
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
        <translation>Vous avez une nature très sensible, et vous devinez souvent ce dont quelqu’un a besoin avant qu’il ait dit un mot. Le Crabe, votre symbole, porte une carapace dure sur un cœur tendre, et ceux qui gagnent votre confiance découvrent vite toute la tendresse que cache votre réserve du premier abord. Le solstice d’été ouvre votre saison, et la Lune, qui gouverne les marées et le rythme des mois, est votre astre maître. Votre foyer est votre port d’attache. Vous cuisinez, gardez les photos de famille et n’oubliez aucun anniversaire, et toute la famille se rassemble autour de vous. La mémoire est un autre de vos dons&#xa0;: une chanson ou un parfum peut vous ramener vingt ans en arrière en un instant, et vous conservez histoires, recettes et souvenirs pour les transmettre à la génération suivante. Un crabe n’aborde jamais un problème de front, et vous en trouvez souvent la solution par un chemin patient et détourné que les autres ne voient pas. Dans l’adversité, vous faites preuve de ténacité, car un crabe ne lâche jamais prise une fois qu’il a saisi quelque chose.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very moody, and like the Moon that rules you, you go through phases: bright and sociable one week, withdrawn the next. A careless remark can wound you very deeply, and instead of saying so you may retreat inside your shell and wait for someone to notice. Your protectiveness can smother the people you love, especially children who are ready to stand on their own. You find it hard to let go of the past, and old hurts may resurface at the worst moment. Insecurity can make guilt and silence your weapons, when a direct request for what you want would work better.</source>
        <extracomment>Cancer: negative traits</extracomment>
        <translation>Vous avez l’humeur très changeante, et, comme la Lune qui vous gouverne, vous passez par des phases&#xa0;: une semaine tout en éclat et en sociabilité, la suivante en retrait. Une remarque maladroite peut vous blesser très profondément, et au lieu de le dire, il vous arrive de vous retirer dans votre carapace en attendant que quelqu’un s’en aperçoive. Votre instinct protecteur peut étouffer ceux que vous aimez, surtout des enfants prêts à voler de leurs propres ailes. Vous avez du mal à tourner la page du passé, et de vieilles blessures peuvent resurgir au pire moment. L’insécurité peut faire de la culpabilité et du silence vos armes, alors que demander directement ce que vous voulez serait plus efficace.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 &amp; 9</source>
        <translation>8 et 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Sagittarius</source>
        <translation>Bélier et Sagittaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruby</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are leaders and have a magnetic personality. The Sun is your ruler, and you too seem to give warmth and light to everyone in your orbit. Born in the height of summer, you carry yourself with the dignity of the Lion, and life often feels like a theater to you.</source>
        <extracomment>Leo: positive traits</extracomment>
        <translation>Vous savez prendre la tête, et votre personnalité a un pouvoir magnétique. Le Soleil vous gouverne, et vous semblez, vous aussi, dispenser chaleur et lumière à tous ceux qui gravitent autour de vous. Enfant du plein été, vous avez le port majestueux du Lion, et la vie vous fait souvent l’effet d’un théâtre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love drama and being cast in the main role. On a real stage or at a family wedding, you know how to hold an audience, and you make other people feel part of the show rather than mere spectators. Your generosity is on the same grand scale: you give lavish gifts, throw memorable parties and praise the achievements of others warmly and in public. Loyalty is a point of honor for you, and you never forget a kindness. Creative work gives you deep satisfaction, above all when it is bold. Children adore you, because you never forget how to play. Meanness disgusts you. Sunday, the Sun&apos;s day, is yours, and you rest on it as royally as a lion. You lead with a big heart, and a team that follows you feels, for once, like the main cast.</source>
        <extracomment>Leo: positive traits, second half (joined to the first with one blank)</extracomment>
        <translation>Vous aimez la théâtralité et les premiers rôles. Sur une vraie scène comme à un mariage de famille, vous savez captiver un public, et vous donnez aux autres le sentiment de faire partie du spectacle plutôt que d’en être de simples spectateurs. Votre générosité est à l’avenant&#xa0;: vous offrez des cadeaux somptueux, donnez des fêtes mémorables et saluez chaleureusement, et en public, les réussites des autres. La loyauté est pour vous une question d’honneur, et vous n’oubliez jamais un bienfait. Le travail créatif vous apporte une profonde satisfaction, surtout lorsqu’il est audacieux. Les enfants vous adorent, car vous n’avez jamais oublié comment on joue. La mesquinerie vous dégoûte. Le dimanche, jour du Soleil, vous appartient, et vous vous y reposez aussi royalement qu’un lion. Vous dirigez avec un grand cœur, et l’équipe qui vous suit a, pour une fois, le sentiment de tenir les premiers rôles.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have a violent temper. When your pride is wounded, you roar first and think later, and everyone nearby feels the heat. Praise matters to you more than it should, and a week without applause leaves you sulking. Sharing the spotlight is hard: you may interrupt another person&apos;s moment to tell your own tale. Criticism, however gentle, can feel like an insult to your dignity. You may spend lavishly to impress and then regret it. Bossiness takes over when you are sure you know best, which is often. You may court new admirers while old friends wait their turn, and vanity can make you seem shallow to those who do not know your generous heart.</source>
        <extracomment>Leo: negative traits</extracomment>
        <translation>Vous avez des colères violentes. Quand votre orgueil est blessé, vous rugissez d’abord et réfléchissez ensuite, et tout le monde alentour en sent la brûlure. Les éloges comptent plus pour vous qu’ils ne le devraient, et une semaine sans applaudissements vous fait bouder. Partager la vedette vous est difficile&#xa0;: vous interrompez parfois le moment d’un autre pour raconter votre propre histoire. La critique, si douce soit-elle, peut vous sembler une atteinte à votre dignité. Il vous arrive de dépenser sans compter pour impressionner, puis de le regretter. L’autoritarisme prend le dessus quand vous avez la certitude de savoir mieux que les autres, ce qui arrive souvent. Vous courtisez parfois de nouveaux admirateurs pendant que vos vieux amis attendent leur tour, et la vanité peut vous donner un air superficiel aux yeux de ceux qui ne connaissent pas votre cœur généreux.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3 &amp; 5</source>
        <translation>3 et 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Capricorn &amp; Taurus</source>
        <translation>Capricorne et Taureau</translation>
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
        <translation>Vous êtes d’une grande modestie. La Vierge de votre signe tient une gerbe de blé, rappel que votre naissance tombe au temps des moissons, quand des mains soigneuses séparent le bon grain de l’ivraie. Votre esprit, gouverné par Mercure, est vif et analytique, et vous savez mettre de l’ordre dans le problème le plus embrouillé. Rendre service est votre joie discrète&#xa0;; vous aidez sans faire d’histoires et sans jamais réclamer de reconnaissance. La santé, les bonnes habitudes et les savoir-faire utiles vous intéressent, et vos amis viennent souvent vous demander un remède. Tout ce que vous faites est soigné, minutieux et honnête.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your need for neatness may make them fussy: everyone who shares your home learns to straighten every cup before you see it. You are harder on yourself than on others. Small worries follow you from room to room. Perfectionism may stop you from finishing a task you began with pleasure, and you may seem cool when you are simply shy.</source>
        <extracomment>Virgo: negative traits</extracomment>
        <translation>Votre besoin d’ordre peut tourner à la maniaquerie&#xa0;: tous ceux qui partagent votre toit apprennent à redresser chaque tasse avant que vous la voyiez. Vous vous montrez plus sévère envers vous-même qu’envers les autres. Les petits soucis vous suivent de pièce en pièce. Le perfectionnisme peut vous empêcher d’achever une tâche commencée avec plaisir, et votre timidité passe parfois pour de la froideur.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6 &amp; 9</source>
        <translation>6 et 9</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquarius and Gemini</source>
        <translation>Verseau et Gémeaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are highly diplomatic individuals. Day and night stand in balance at the autumn equinox, when your sign begins, and its symbol, the Scales, is the only one in the zodiac that is not a living creature. You weigh each side of a question, and people on both sides of a dispute leave feeling that you heard them. Grace is the gift of Venus, your ruler, and with it comes an eye for proportion: you can arrange flowers, furniture or a guest list so that everything sits in harmony. Partnership brings out your best, in love and work alike. You can calm a tense meeting with a few well-chosen words. The Scales belonged to Astraea, goddess of justice, and your sense of justice is rooted in reason rather than in anger.</source>
        <extracomment>Libra: positive traits</extracomment>
        <translation>Vous avez un grand sens de la diplomatie. Le jour et la nuit s’équilibrent à l’équinoxe d’automne, quand commence votre signe, et son symbole, la Balance, est le seul du zodiaque qui ne soit pas une créature vivante. Vous pesez chaque aspect d’une question, et les deux parties d’un différend repartent avec le sentiment d’avoir été entendues. La grâce est le don de Vénus, votre planète maîtresse, et avec elle vient le sens des proportions&#xa0;: vous savez disposer des fleurs, des meubles ou une liste d’invités de sorte que tout soit en harmonie. C’est à deux que vous donnez le meilleur de vous-même, en amour comme au travail. Quelques mots bien choisis vous suffisent pour apaiser une réunion tendue. La Balance appartenait à Astrée, déesse de la justice, et votre sens de la justice s’enracine dans la raison plutôt que dans la colère.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cannot take make decisions for themselves. Weighing every option may leave you so evenly balanced between two choices that you choose neither. The last person who speaks can easily sway you. You may keep a friendship you have outgrown rather than risk an unpleasant scene. Appearances can matter too much to you, and flattery can persuade you where facts cannot.</source>
        <extracomment>Libra: negative traits</extracomment>
        <translation>Vous avez du mal à prendre vos décisions par vous-même. À force de peser chaque option, vous pouvez rester si parfaitement en équilibre entre deux choix que vous n’en retenez aucun. La dernière personne qui parle vous fait facilement changer d’avis. Il vous arrive de garder une amitié qui ne vous correspond plus plutôt que de risquer une scène désagréable. Les apparences peuvent compter trop pour vous, et la flatterie vous convainc là où les faits échouent.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pluto and Mars</source>
        <translation>Pluton et Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 &amp; 4</source>
        <translation>2 et 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy and Black</source>
        <translation>Bordeaux et noir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancer &amp; Pisces</source>
        <translation>Cancer et Poissons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topaz</source>
        <translation>Topaze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are intense and strong willed people, and everything you do, you do with full commitment. Late autumn, when the leaves come down and the year turns inward, is your time, and your sign is linked with change and renewal: old symbols show the scorpion rising again as an eagle. You share that power. After loss, you gather your strength and rebuild with a determination that astonishes others. Mars gives you courage, and Pluto gives you depth. You love to dig beneath the surface of any mystery, which makes you an excellent researcher, detective or doctor. People tell you more than they planned. Anyone who wins your trust gains a partner of rare loyalty and a confidant who never betrays a secret.</source>
        <extracomment>Scorpio: positive traits</extracomment>
        <translation>Vous êtes d’une nature intense et volontaire, et tout ce que vous faites, vous le faites avec un engagement total. L’automne finissant, quand les feuilles tombent et que l’année se replie sur elle-même, est votre saison, et votre signe est associé au changement et au renouveau&#xa0;: d’anciens symboles montrent le scorpion renaissant sous la forme d’un aigle. Vous partagez ce pouvoir. Après une perte, vous rassemblez vos forces et reconstruisez avec une détermination qui stupéfie les autres. Mars vous donne le courage, et Pluton la profondeur. Vous aimez creuser sous la surface de tout mystère, ce qui vous destine à la recherche, à l’enquête ou à la médecine. Les gens vous en disent plus qu’ils ne l’avaient prévu. Qui gagne votre confiance découvre une loyauté rare et une discrétion à toute épreuve&#xa0;: vous ne trahissez jamais un secret.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your bluntness may hurt a lot of people. You sting only when provoked, but you say what others only think, and the truth lands hard. Jealousy is your chief weakness, and in love you may demand a devotion that no one could give without losing their freedom. Suspicion leads you to test people secretly, and they may fail tests they never knew they were taking. Powerlessness frightens you, and you may try to control every detail around you. You guard your own secrets, yet you may pry into everyone else&apos;s.</source>
        <extracomment>Scorpio: negative traits</extracomment>
        <translation>Votre franchise brutale peut blesser bien des gens. Vous ne piquez que si l’on vous provoque, mais vous dites ce que les autres se contentent de penser, et la vérité frappe fort. La jalousie est votre principale faiblesse, et en amour vous pouvez exiger une dévotion que nul ne saurait offrir sans perdre sa liberté. La méfiance vous pousse à mettre les gens à l’épreuve en secret, et ils échouent parfois à des examens dont ils ignoraient l’existence. L’impuissance vous effraie, et vous cherchez parfois à contrôler le moindre détail autour de vous. Vous protégez vos propres secrets, et pourtant vous fouillez volontiers dans ceux de tous les autres.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 &amp; 7</source>
        <translation>5 et 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Leo</source>
        <translation>Bélier et Lion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are a happy go lucky lot, and no other sign meets the world with a wider smile than yours. The Archer of your sign is a centaur, half scholar and half wild horse, with an arrow aimed high at the stars. Jupiter, the greatest planet, rules you and gives you a generous outlook. You want to see the world: maps, old atlases and distant cities call to you, and a long journey feeds your spirit. Philosophy and the big questions of life keep you talking far into the night. Honesty is a firm principle for you, and you would rather speak an awkward truth than a comfortable lie. Your humor is broad and warm, and you find something funny even in a missed train. In the Greek myth, the wise centaur Chiron taught heroes; you too have a gift for teaching, and your enthusiasm opens other minds. Luck, the gift of Jupiter, often finds you, perhaps because you go out to meet it.</source>
        <extracomment>Sagittarius: positive traits</extracomment>
        <translation>Vous êtes d’un naturel insouciant et joyeux, et aucun signe n’aborde le monde avec un plus large sourire que le vôtre. L’Archer de votre signe est un centaure, mi-érudit, mi-cheval sauvage, dont la flèche vise haut, vers les étoiles. Jupiter, la plus grande des planètes, vous gouverne et vous donne une vision généreuse des choses. Vous voulez voir le monde&#xa0;: les cartes, les vieux atlas et les villes lointaines vous appellent, et un long voyage nourrit votre âme. La philosophie et les grandes questions de l’existence vous font parler tard dans la nuit. L’honnêteté est pour vous un principe ferme, et vous préférez dire une vérité gênante qu’un mensonge confortable. Votre humour est large et chaleureux, et vous trouvez matière à rire même dans un train manqué. Dans la mythologie grecque, le sage centaure Chiron instruisait les héros&#xa0;; vous aussi avez le don d’enseigner, et votre enthousiasme ouvre les esprits. La chance, don de Jupiter, vous trouve souvent, peut-être parce que vous allez à sa rencontre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too outspoken for your own good. An arrow once shot cannot be called back, and a careless word from you can wound a friend before you even notice. Birthdays and family reunions may slip past while you roam. Details irk you, so bills and forms pile up unopened. Optimism may also lead you to overcommit your hours, and to back a long shot where caution would be wiser.</source>
        <extracomment>Sagittarius: negative traits</extracomment>
        <translation>Votre franc-parler peut se retourner contre vous. Une flèche tirée ne revient pas, et une parole irréfléchie de votre part peut blesser un ami avant même que vous vous en rendiez compte. Anniversaires et réunions de famille risquent de vous échapper pendant que vous courez le monde. Les détails vous agacent, si bien que factures et formulaires s’empilent sans être ouverts. L’optimisme peut aussi vous pousser à surcharger votre emploi du temps et à miser sur l’improbable là où la prudence serait plus sage.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8, 2</source>
        <translation>8 et 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+17"/>
        <source>Taurus &amp; Virgo</source>
        <translation>Taureau et Vierge</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Garnet</source>
        <translation>Grenat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are people with a traditional frame of mind. Your sign begins at the winter solstice, the darkest day of the year, after which the light returns a minute at a time, and you make progress in the same patient way. The Sea-goat of your sign can climb the steepest mountain one sure step at a time. Saturn, the planet of time and discipline, teaches you to plan in years rather than weeks. You respect experience and the lessons of those before you, and you honor your family&apos;s traditions. You take on responsibility early in life. Your dry humor takes people by surprise, because it hides behind a serious face. Many of your sign seem to grow lighter and happier with age, as if the long, hard climb had finally earned them a view.</source>
        <extracomment>Capricorn: positive traits</extracomment>
        <translation>Vous avez un esprit attaché aux traditions. Votre signe commence au solstice d’hiver, le jour le plus sombre de l’année, après lequel la lumière revient minute après minute, et vous progressez avec la même patience. La Chèvre-Poisson de votre signe sait gravir la montagne la plus escarpée, un pas sûr après l’autre. Saturne, la planète du temps et de la discipline, vous apprend à planifier en années plutôt qu’en semaines. Vous respectez l’expérience et les leçons des générations passées, et vous honorez les traditions de votre famille. Très tôt dans la vie, vous prenez des responsabilités. Votre humour pince-sans-rire surprend, car il se cache derrière un visage sérieux. Beaucoup de natifs de votre signe semblent devenir plus légers et plus heureux avec l’âge, comme si la longue et rude ascension leur avait enfin valu une belle vue.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very rigid in nature and may insist on the proper form even when nobody else minds it. Saturn can give you a melancholy streak, and in a low mood nothing you do feels like enough. Fun can seem a waste of time, so you rarely stop to celebrate. You can be a stern taskmaster, expecting others to keep your hours. An idle afternoon can make you feel guilty, as though Saturn were watching the clock. You may prize status, titles or money too highly and judge others by their rank. You may dismiss a young person&apos;s idea simply because it is new.</source>
        <extracomment>Capricorn: negative traits</extracomment>
        <translation>Vous êtes d’une grande rigidité et pouvez tenir aux formes même quand personne d’autre ne s’en soucie. Saturne peut vous donner une pointe de mélancolie, et dans les mauvais jours, rien de ce que vous faites ne vous semble suffire. Le plaisir peut vous paraître une perte de temps, si bien que vous vous arrêtez rarement pour fêter quoi que ce soit. Vous pouvez mener les autres à la baguette et attendre d’eux qu’ils suivent vos horaires. Un après-midi oisif peut vous donner mauvaise conscience, comme si Saturne surveillait la pendule. Vous accordez parfois trop de prix au statut, aux titres ou à l’argent et jugez les autres sur leur rang. Il vous arrive de rejeter l’idée d’un jeune simplement parce qu’elle est nouvelle.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uranus and Saturn</source>
        <translation>Uranus et Saturne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1, 7</source>
        <translation>1 et 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are magnetic in nature, and people are drawn to you by the originality of your ideas rather than by an effort to please. The Water Bearer of your sign pours out water for everyone who is thirsty, and your care reaches beyond your own circle to humanity at large. Uranus, your modern ruler, is the planet of invention and sudden insight, and you are quick to see how a new machine or idea could change everyday life. Saturn, your older ruler, adds method to that spark. You treat everyone as an equal, whatever their age, wealth or origin. People of every kind find a place in your wide circle of acquaintances, and you relish conversations that challenge your views. You are unafraid to be different, and you encourage others to think for themselves.</source>
        <extracomment>Aquarius: positive traits</extracomment>
        <translation>Vous avez une nature magnétique, et l’on est attiré vers vous par l’originalité de vos idées plutôt que par un quelconque effort pour plaire. Le Porteur d’eau qui figure votre signe verse de l’eau à tous ceux qui ont soif, et votre sollicitude dépasse votre propre cercle pour embrasser l’humanité entière. Uranus, votre maître moderne, est la planète de l’invention et des intuitions soudaines, et vous voyez vite comment une machine ou une idée nouvelle pourrait changer la vie quotidienne. Saturne, votre maître plus ancien, ajoute de la méthode à cette étincelle. Vous traitez chacun d’égal à égal, quels que soient son âge, sa fortune ou son origine. Des gens de toutes sortes trouvent leur place dans votre vaste cercle de connaissances, et vous savourez les conversations qui bousculent vos idées. La différence ne vous fait pas peur, et vous encouragez les autres à penser par eux-mêmes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not make friends very easily, even though acquaintances gather around you at every party; real closeness takes longer, because you keep a cool distance until you are sure of a person. Once you form an opinion, arguments seldom change it. Your eccentric habits can puzzle people, and you may enjoy shocking them a little more than is kind. A new idea can strike like lightning, and you may change the whole plan overnight and expect everyone to follow. You may care more about humanity in general than about the one person who needs you today. Emotional scenes and tears make you uneasy, and pride can stop you from asking for help when you need it.</source>
        <extracomment>Aquarius: negative traits</extracomment>
        <translation>Vous ne vous liez pas facilement d’amitié, même si des connaissances se pressent autour de vous à chaque fête&#xa0;; la vraie intimité prend plus de temps, car vous gardez une distance froide tant qu’une personne n’a pas toute votre confiance. Une fois votre opinion faite, les arguments la changent rarement. Vos habitudes excentriques peuvent déconcerter, et vous prenez parfois à les choquer un peu plus de plaisir que la bienveillance ne le voudrait. Une idée nouvelle peut frapper comme la foudre, et vous risquez de changer tout le plan du jour au lendemain en vous attendant à ce que chacun suive. Vous vous souciez parfois davantage de l’humanité en général que de la personne qui a besoin de vous aujourd’hui. Les scènes émotionnelles et les larmes vous mettent mal à l’aise, et l’orgueil peut vous empêcher de demander de l’aide quand vous en avez besoin.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neptune and Jupiter</source>
        <translation>Neptune et Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, 6</source>
        <translation>2 et 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sea green</source>
        <translation>Vert marin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquamarine</source>
        <translation>Aigue-marine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very adjusting, friendly and good- natured people. Pisces is the last sign of the zodiac, and tradition says it holds a little of all the others, which may explain how easily you understand people unlike yourself. Your imagination is as wide as the sea of Neptune, your ruler; music, poetry, dance and film can move you to tears. Your compassion is deep and practical: you visit the sick, sit with the lonely and remember people others forget. Animals and strangers trust you at once. Your sign closes the winter, and you carry its quiet hope of spring. The two Fish of your symbol swim opposite ways, and you can live happily in the everyday world and the world of dreams.</source>
        <extracomment>Pisces: positive traits</extracomment>
        <translation>Vous avez une nature très accommodante, amicale et bienveillante. Les Poissons sont le dernier signe du zodiaque, et la tradition veut qu’ils renferment un peu de tous les autres, ce qui explique peut-être avec quelle facilité vous comprenez des gens très différents de vous. Votre imagination est aussi vaste que la mer de Neptune, votre maître&#xa0;; la musique, la poésie, la danse et le cinéma peuvent vous émouvoir aux larmes. Votre compassion est profonde et concrète&#xa0;: vous rendez visite aux malades, tenez compagnie aux personnes seules et vous souvenez de ceux que les autres oublient. Les animaux et les inconnus vous font confiance d’emblée. Votre signe clôt l’hiver, et vous portez en vous, comme lui, l’espoir tranquille du printemps. Les deux Poissons de votre symbole nagent en sens opposés, et vous vivez avec bonheur aussi bien dans le monde de tous les jours que dans celui des rêves.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You want people to sympathize with your personal problems. You may listen to their advice with gratitude and then follow none of it. When life turns harsh, you tend to slip into daydreams or distractions instead of facing it. Like a fish in a current, you can be carried far from where you meant to go, and may drift for years without a plan. You may also play the martyr, giving too much and secretly resenting it.</source>
        <extracomment>Pisces: negative traits</extracomment>
        <translation>Vous attendez des autres qu’ils compatissent à vos problèmes personnels. Il vous arrive d’écouter leurs conseils avec gratitude, puis de n’en suivre aucun. Quand la vie se fait dure, vous avez tendance à vous réfugier dans la rêverie ou les distractions au lieu d’y faire face. Comme un poisson pris dans le courant, vous pouvez vous laisser emporter loin de là où vous vouliez aller, et dériver des années sans projet. Vous jouez parfois aussi les martyrs, en donnant trop et en nourrissant en secret de la rancœur.</translation>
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
        <location filename="../src/screens/chinese_reading_screen.cpp" line="+72"/>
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
