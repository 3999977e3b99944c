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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Dragon, Monkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse</source>
        <translation type="unfinished">Cheval</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carbuncle, Red Garnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+34"/>
        <source>Yin (positive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+171"/>
        <source>Winter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-170"/>
        <source>December</source>
        <translation type="unfinished">décembre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are considered to be witty and charming people. Legend says the Rat won the great race of the animals by riding on the Ox&apos;s back and leaping ahead at the finish, and the same quick thinking is yours. A chance that others overlook rarely slips past you. As the sign that opens the zodiac, you like to be first, and you usually have a plan ready before anybody else has finished talking. Winter is your season, and you prepare for it well: you save steadily, waste nothing and keep something in reserve for the lean months ahead. You can spot a bargain or a fake across a crowded market. Your family can count on your fierce devotion and on your resourcefulness in hard seasons.</source>
        <extracomment>Rat: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may become greedy. The instinct that fills your winter store can go on filling it long after the cupboard is full, and you may find it hard to part with anything. Midnight, the Rat&apos;s own hour, often finds you awake and scheming. Because you notice everything, you also notice other people&apos;s weak points, and gossip is a temptation you do not always resist. You may also keep a private tally of every favor you are owed. Your eye for advantage can make friends wonder whether you like them or just find them useful. When you feel trapped, you bite back fast and hard.</source>
        <extracomment>Rat: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snake, Rooster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goat</source>
        <translation type="unfinished">Chèvre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Onyx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End of Winter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>January</source>
        <translation type="unfinished">janvier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are born leaders. You are smart and charming. Your leadership is of the quiet kind, though: people follow you because you walk the furrow first and never ask them to carry a load you would not carry yourself. In the old story of the great race, the Ox carried the Rat across the river without complaint, and your kindness is just as modest and just as useful. Like a farmer in late winter waiting for the soil to soften, you prepare carefully, then work with a stamina that outlasts everyone near you. Once you agree to a task, you will see it through to the end. Fashions come and go without moving you, and you judge ideas by whether they work rather than by who suggested them. At home you are a steady provider who mends whatever is broken and keeps the household running smoothly. Your calm manner hides real warmth, and the few true friends you admit into your confidence can rely on your support for a lifetime.</source>
        <extracomment>Ox: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not feel comfortable in crowds, and small talk with new people tires you out. Hurry you, and you slow down on purpose: a deadline set by someone else feels like a goad, and arguing with you feels like pushing a cart uphill. You may take a playful joke too seriously and feel slighted. Feelings are hard for you to put into words, and you may show love through chores and repairs while your partner waits for a kind word. You may also work yourself to exhaustion rather than admit, even to yourself, that a load is too heavy.</source>
        <extracomment>Ox: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Uranus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horse, Dog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monkey</source>
        <translation type="unfinished">Singe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sapphire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+34"/>
        <location line="+34"/>
        <location line="+34"/>
        <location line="+35"/>
        <source>Yang (Negative)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Early Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation type="unfinished">février</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are born leaders and have an infectious zeal for life. Chinese tradition calls the Tiger the king of the mountain and embroiders its face on children&apos;s shoes and caps as a guardian, and protection is your gift too: when someone weaker is bullied, you step in first and count the cost afterwards. Early spring is yours, the time when the first thunder breaks the winter&apos;s cold. Daring and open-handed, you would rather attempt something grand and fall short than never try. Authority does not frighten you, and you will question a powerful person as readily as a friend. Friends love your warmth, your ready laughter and the generous praise you give each honest effort. With a cause worth fighting for, you will gladly pour every ounce of strength into it.</source>
        <extracomment>Tiger: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have a very short temper, and the pounce usually precedes the thought. Impatience pushes you to leap at decisions that deserve a night&apos;s sleep. You resist rules and resent being managed, even by someone who is right. Pride makes an apology difficult, and you may retreat into a stony silence instead. Your appetite for danger can put money, health or friendships at stake when the thrill of the chase is all you can see. Power struggles attract you, and a friendly rival may become an enemy to be beaten.</source>
        <extracomment>Tiger: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Goat, Pig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rooster</source>
        <translation type="unfinished">Coq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pale Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chrysolite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation type="unfinished">mars</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are very softhearted people, and you handle every person and every creature with care. In Chinese legend a rabbit lives on the moon, patiently pounding herbs for a medicine of long life, and your kindness has that same calm, healing patience. You belong to mid spring, the time of blossoms and soft rain, and your manners have the same mildness. Your taste is subtle, and a walled garden or an old book restores you. Tact is one of your best gifts: you can break bad news so gently, when you must, that the listener thanks you for it. A wise rabbit, the proverb says, keeps three burrows, and you plan ahead, so a setback seldom catches you unprepared. A keen observer of people, you notice the guest left out and draw them in.</source>
        <extracomment>Rabbit: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are dependent on others. Before an important choice you may ask five friends for their advice and then still wait for someone else to decide. Open confrontation frightens you, so you may agree to things you do not want, or slip away quietly rather than say no, while an unspoken problem grows larger. Your refined taste can make you a little snobbish about people whose manners are rougher than yours, and you may keep them at bay. The caution that protects you can also become timidity, and some good chances pass by while you are still checking the exits.</source>
        <extracomment>Rabbit: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+120"/>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Rat, Monkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dog</source>
        <translation type="unfinished">Chien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amethyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End of Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation type="unfinished">avril</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are a very powerful sign, the only creature of the twelve that comes from legend rather than from the farm or the forest. For centuries the dragon was the emblem of emperors and the bringer of spring rain, and people born in its year are believed to carry unusual luck. Large goals attract you, and small, safe ones bore you. Your imagination works on a grand scale, so you can picture a whole enterprise before the first stone is laid. You are frank in speech and open in your dealings, with no patience for intrigue. When friends are in need, you give generously and keep no accounts. In festival dances the dragon chases a flaming pearl; you chase your dreams with equal zest. Your vitality seldom fades, and in a crisis you take charge without waiting to be asked. Others may envy your good fortune without seeing how hard you work.</source>
        <extracomment>Dragon: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be considered to talk too much, especially when a subject excites you and you forget that a conversation has two sides. Pride is the dragon&apos;s traditional fault, and like an emperor you may expect your wishes to be met before you have voiced them. Your standards are so high that colleagues feel they can never quite satisfy you. Impatience can make you brush aside careful objections that would have saved you trouble. When things go wrong, your first instinct is to look for someone else to blame. Grand promises tempt you, and you may make more of them than anyone could keep. A dragon chasing the pearl seldom looks down at the ground, and when a project outgrows its budget, you push on regardless, sure that it will end well.</source>
        <extracomment>Dragon: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+86"/>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Ox, Rooster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger, Pig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mossagate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin (Positive Energy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Early Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation type="unfinished">mai</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are usually very popular with people. Your charm is quiet rather than loud: you listen closely, speak with care and remember what others tell you. The Snake is the sign of wisdom, and your understanding often runs deeper than your words reveal. Flattery and tricks seldom work on you, for you sense hidden motives quickly. Elegance comes naturally to you, in your clothes, your home and your words. A snake sheds a skin it has outgrown, and you too can slip out of an old habit or an outgrown role and start again. Early summer sets your pace: warm, unhurried and watchful, like a long afternoon in May. The Snake is called the little dragon, and you have a small dragon&apos;s patient power. When a problem calls for strategy, not force, people bring it to you.</source>
        <extracomment>Snake: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too lazy in nature. Like a snake basking on a warm stone, you can spend a long afternoon doing nothing in particular, and chores that bore you may wait for weeks. You keep your plans hidden, sometimes even from the people who need to know them, and secrecy can become a habit. Early mornings and brisk exercise hold little appeal for you. Charm is a powerful tool in your hands, and you may be tempted to use it to steer people without their noticing. You rarely forget an injury: you may wait calmly, sometimes for years, for a moment to settle the account. You may be sparing with praise, even to those who have earned it.</source>
        <extracomment>Snake: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+52"/>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Tiger, Dog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rat</source>
        <translation type="unfinished">Rat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beryl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation type="unfinished">juin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have commanding presence amongst people. When you walk into a gathering, heads turn, and people look to you to set the pace. The Horse belongs to midsummer and to noon, the brightest hour of the day, and you burn at the same full strength. &apos;Success on the horse&apos;s arrival&apos; is a Chinese wish for a quick victory, and you do tend to win quickly whenever you set out with conviction. You need room to run: a fenced life, however comfortable, makes you restless, and the freedom to choose your own road matters more to you than status. You speak plainly, and people like knowing that your friendliness hides no agendas. Quick hands and feet make you a natural at sport, dance or any craft that needs speed. From an early age you prefer to stand on your own feet.</source>
        <extracomment>Horse: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You feel inferior in your group at moments nobody would guess, and your brilliant public manner can be a way of hiding that doubt. Patience is not your strength: a slow meeting or careful plan can make you fidget. Freedom matters so much to you that commitment may feel like a harness, and partners can be left unsure where they stand. Your plain speaking can gallop into bluntness. When a new adventure calls, you may change course overnight and leave others to adjust.</source>
        <extracomment>Horse: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rabbit, Pig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ox</source>
        <translation type="unfinished">Buffle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink, Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Emerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+35"/>
        <location line="+34"/>
        <source>Yin (Positive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-68"/>
        <source>End of Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation type="unfinished">juillet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have a charming personality. Gentleness is your strongest quality, and people relax in your company without quite knowing why. You see beauty where others see only the ordinary, and many people of the Goat year find their calling in art, music or crafts. In Chinese art, three goats together wish a household good fortune and peace for the new year, and your presence brings a home the same quiet blessing. The Goat is a creature of the flock, and you thrive in a close, peaceful circle where everyone helps one another. Competition for its own sake holds little interest for you; you would rather share the harvest than win a prize. Any friend in distress will find you a patient and tender listener. A mountain goat on a dry hillside at summer&apos;s end is tougher than it looks, and so are you.</source>
        <extracomment>Goat: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are always complaining about everything. So it can seem to a friend who hears about the drafty room, the delayed train and the rude waiter in a single evening. Worry tints your view of the future, and you may expect a storm under a clear sky. Timetables mean little to you, and friends may wait at the theater while you finish one more sketch. Envy may stir in you when friends seem to enjoy an easier life than you do. Left out, you may withdraw and sulk. A harsh word can cloud your whole week.</source>
        <extracomment>Goat: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rat, Dragon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tiger</source>
        <translation type="unfinished">Tigre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow, Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Early Autumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation type="unfinished">août</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love having a ball of a time. Fun follows you wherever you go, and your mischief is almost always good-natured. Your patron might well be the Monkey King of the old Chinese novel, who outwitted gods and demons with his tricks, and who could change into seventy-two different shapes.</source>
        <extracomment>Monkey: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may be a showoff and the center of attraction. Yet your audience seldom minds, because your stories are genuinely funny and you play your tricks with a wink rather than with malice. Your mind is the quickest in the zodiac: you solve a puzzle while others are still reading the question. New gadgets, games and skills come easily to you, and you learn by taking things apart to see how they work. When a plan fails, you improvise another one within minutes. In early autumn, when orchards hang heavy with ripe fruit, you feel most alive, and you gather ideas the way a monkey gathers fruit, quickly and with both hands. A problem that nobody else can crack is, to you, simply a game, and usually one you win.</source>
        <extracomment>Monkey: positive traits, second half (joined to the first with one blank)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are never serious about issues. A joke can slip out at the very moment a friend needs sympathy, and you may laugh off a warning. Cleverness tempts you to take shortcuts that others would avoid. You can be vain about your wits and scornful of slow minds. A small deception may seem harmless to you when it makes a story better or a deal sweeter. Like the Monkey King, you sometimes need a hard lesson before you accept any limit.</source>
        <extracomment>Monkey: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ox, Dragon, Snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rabbit</source>
        <translation type="unfinished">Lapin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peach, Apricot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pin Jasper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Autumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation type="unfinished">septembre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are a good decision maker and hard worker. An old Chinese saying credits the rooster with five virtues: the crown of a scholar, the spurs of a soldier, the courage to fight, the kindness to share food and the faithfulness to crow at dawn without fail. Each shows in you. Your eye for detail is keen, and you notice the missing comma or the crooked picture at a glance. An untidy plan offends you, and you are never late. In discussion you are candid and never hide your opinion, even from your superiors. Appearance matters to you, and your style is usually bold and memorable. Your orderly mind belongs to mid autumn, when farmers weigh the harvest and settle the year&apos;s accounts.</source>
        <extracomment>Rooster: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very impractical and only proud. The two faults feed each other: because you care so much about how things look, you may spend hours polishing the cover of a report that nobody will read, or choose a handsome plan over a plain one that works. A scholar&apos;s crown can make you a schoolmaster: your corrections sting even when they are quite right. You crow loudly about each success and find it painful to admit even a small mistake.</source>
        <extracomment>Rooster: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tiger, Horse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation type="unfinished">Dragon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pale Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>October</source>
        <translation type="unfinished">octobre</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>You are a trustworthy and faithful person. The Chinese say a dog never turns away from a poor home, and your loyalty has the same quality: it does not depend on anyone&apos;s wealth or rank. You stand guard over the people you love, and strangers who mean them harm will find you alert and fearless. Justice is dear to you. Where you see an injustice, at work, in your street or in the wider world, you feel obliged to act, and you often champion people who cannot speak for themselves. You never flatter and never boast, so your praise, when it comes, is worth the wait. When trouble strikes, you stay calm, and you are the last to leave a friend&apos;s side. Friendships you made as a child may still be among your closest, for you tend them well.</source>
        <extracomment>Dog: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not trust anyone. Until people have proven themselves, you keep them at arm&apos;s length, and the test takes years. A watchdog barks at every sound in the dark, and your mind can be just as alert, reading a threat into a friendly knock. Loyalty can blind you, and you may defend a friend&apos;s mistakes long after others have seen them. When you meet unfairness, your sharp tongue can make a quarrel worse. You may also see people in black and white, and a friend who errs once may find the door closed.</source>
        <extracomment>Dog: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rabbit, Goat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snake</source>
        <translation type="unfinished">Serpent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Early Winter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are intelligent and love challenges. A puzzle, a hard climb or a new craft draws you in, and you keep at it cheerfully after others give up. In the old legend of the animals&apos; race, the Pig arrived last, unhurried and content, and still won its place; you too reach your goals in your own good time. You take people at their word, honest to the point of innocence. Hospitality is one of your great pleasures; your door stays open, and every guest finds a warm, easy welcome. You forgive readily and seldom hold a grudge for long. When families gather by the fire in early winter, yours is the house they choose.</source>
        <extracomment>Pig: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too materialistic. A beautiful coat or a new gadget can take money meant for something more urgent. Your trust in others can be naive, and any smooth talker may find you an easy target. On a gray day, a shopping trip may be your first comfort, and your cupboards fill faster than your savings. You may take on other people&apos;s debts and troubles as your own and end up carrying far more than your fair share.</source>
        <extracomment>Pig: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChineseElement</name>
    <message>
        <location line="+7"/>
        <source>You are very focused and confident. Autumn&apos;s white frost, the west wind and the harvest blade all belong to Metal, and so does righteousness, its virtue: your will cuts through doubt as a sickle cuts through ripe grain. Struck, fine metal rings true. Good steel keeps its edge by knowing where to give.</source>
        <extracomment>Metal: the element&apos;s paragraph</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have the fluidity of water, and, like water, you are stronger than you look. Picture a river in winter, running black and quiet under the ice toward the north: still on the surface, never still below. Standing water grows stale, and so would you without a goal. Wisdom, the virtue of Water, is yours, and few see how deep it runs.</source>
        <extracomment>Water: the element&apos;s paragraph</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are very confident about yourself. That confidence is a sapling&apos;s: it reaches for the sky without asking permission. Each spring, as the sun rises in the east and the hills turn green, Wood returns. Like a young tree, you can bend in the wind without breaking. Wood&apos;s virtue is benevolence, and you give help freely to anyone in need. A tree that spreads in every direction bears little fruit, and your plans thrive when pruned.</source>
        <extracomment>Wood: the element&apos;s paragraph</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have an impulsive nature. Fire burns in you as it burns in the southern sky at midsummer, eager and bright. Red, its color, belongs to weddings and festivals. Its virtue is propriety, the art of courtesy and fitting ceremony, and that art is what turns your heat into warmth. Without it, a spark may grow into a blaze that burns friend and foe alike.</source>
        <extracomment>Fire: the element&apos;s paragraph</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are more logical than emotional in nature. At the center of the compass stands Earth, ruler of late summer; its color is yellow. Reason, not mood, guides you, so people rely on you: trust is Earth&apos;s virtue, and friends build on your word as on firm ground. Only beware of ground so hard that nothing new will grow.</source>
        <extracomment>Earth: the element&apos;s paragraph</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChineseReadingScreen</name>
    <message>
        <location filename="../src/screens/chinese_reading_screen.ui" line="+10"/>
        <source>Visit {site}, the most popular online astrology forum, and join the conversation.</source>
        <translation>Visitez {site}, le forum d’astrologie en ligne le plus populaire, et participez à la discussion.</translation>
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
        <translation>Donne une lecture de l’astrologie chinoise ou du signe du zodiaque occidental
à partir d’un nom, d’un sexe et d’une date de naissance. Une lecture enregistrée
(un fichier .chi ou .str) donnée sur la ligne de commande s’ouvre aussitôt&#xa0;; si
Zodiquill est déjà lancé, elle s’ouvre dans celui-ci.</translation>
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
        <translation>lecture</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A saved reading to open: a .chi (Chinese zodiac) or .str (star sign) file.</source>
        <translation>Une lecture enregistrée à ouvrir&#xa0;: un fichier .chi (astrologie chinoise) ou .str (signe du zodiaque).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>give at most one saved reading.</source>
        <translation>indiquez au plus une lecture enregistrée.</translation>
    </message>
</context>
<context>
    <name>FamousPerson</name>
    <message>
        <location filename="../src/content/chinese_animal_data.cpp" line="-320"/>
        <source>Scarlett Johansson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zendaya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark Zuckerberg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cameron Diaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Haruki Murakami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Barack Obama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meryl Streep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>George Clooney</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ichiro Suzuki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simone Biles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Princess Diana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Malala Yousafzai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Leonardo DiCaprio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penelope Cruz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tom Cruise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Demi Moore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usain Bolt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michelle Yeoh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angelina Jolie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Andy Murray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kate Winslet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jet Li</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robin Williams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michelle Obama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Benedict Cumberbatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bruce Lee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Juliette Binoche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sarah Jessica Parker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pierce Brosnan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daniel Radcliffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J. K. Rowling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Hawking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kei Nishikori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Harrison Ford</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jackie Chan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Denzel Washington</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Lawrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kim Yuna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Robert De Niro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bruce Willis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicole Kidman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whoopi Goldberg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zhang Ziyi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tim Berners-Lee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tom Hanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celine Dion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michael Douglas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Christina Aguilera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yao Ming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Martina Navratilova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jennifer Lopez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roger Federer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tan Dun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Itzhak Perlman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bill Clinton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freddie Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steven Spielberg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Andre Agassi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Madonna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prince</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yuzuru Hanyu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neil deGrasse Tyson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Elton John</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arnold Schwarzenegger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ewan McGregor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liu Xiang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emma Thompson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/content/record_text.h" line="+51"/>
        <source>, </source>
        <extracomment>Between two names in the list of famous people born under a sign.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/content/star_sign_data.cpp" line="+21"/>
        <source>Francis Ford Coppola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keira Knightley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kristen Stewart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pharrell Williams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Robin Wright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stevie Wonder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barbra Streisand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Michelle Pfeiffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cate Blanchett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cillian Murphy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kylie Minogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natalie Portman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helena Bonham Carter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isabella Rossellini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angela Merkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tony Leung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ariana Grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margot Robbie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shohei Ohtani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Antonio Banderas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sandra Bullock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helen Mirren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>James Cameron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Donnie Yen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pete Sampras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shania Twain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gloria Estefan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hans Zimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Claudia Schiffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ronaldo Nazario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Naomi Osaka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wynton Marsalis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hugh Jackman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serena Williams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gwyneth Paltrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Eliud Kipchoge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peter Jackson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Julia Roberts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hillary Clinton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anne Hathaway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kenneth Branagh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brad Pitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taylor Swift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kim Basinger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amanda Seyfried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Connelly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Billie Eilish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Anthony Hopkins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hayao Miyazaki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rowan Atkinson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bradley Cooper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orlando Bloom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eddie Redmayne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shirley Bassey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oprah Winfrey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Aniston</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harry Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mikhail Baryshnikov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Christie Brinkley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shaquille O&apos;Neal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jackie Joyner-Kersee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drew Barrymore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jennifer Love Hewitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stephen Curry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <location filename="../src/screens/main_screen.ui" line="+29"/>
        <source>Talk astrology with other readers in our free online discussion forum. Ask questions, share your readings and learn from each other. Visit us at {site}</source>
        <translation>Parlez d’astrologie avec d’autres lecteurs sur notre forum gratuit. Posez vos questions, partagez vos lectures. Venez sur {site}</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Note: </source>
        <translation>Remarque&#xa0;: </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This program has been designed keeping in mind date settings according to MM/DD/YYYY format</source>
        <translation>Ce programme a été conçu pour des dates au format MM/DD/YYYY</translation>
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
        <translation>Aucune imprimante n’est joignable&#xa0;: aucun serveur d’impression ne répond à %1. Le rapport peut tout de même être enregistré en fichier PDF.</translation>
    </message>
    <message>
        <location filename="../src/shell/print_module_loader.cpp" line="+38"/>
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
        <location filename="../src/records/saved_record.cpp" line="+125"/>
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
        <translation>une fin de changement de sens du texte invisible</translation>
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
        <translation>un isolat selon le premier caractère fort invisible</translation>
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
        <translation>Visitez {site}, le forum d’astrologie en ligne le plus populaire, et participez à la discussion.</translation>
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
        <translation type="unfinished">Feu</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-119"/>
        <source>Leo &amp; Sagittarius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <location line="+52"/>
        <location line="+51"/>
        <source>Cardinal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You may be pioneers in your fields, and Aries, the first sign of the zodiac, gives you the courage to start what nobody else has dared to begin. You arrive with the spring equinox, when the days begin to outgrow the nights, and you share its fresh force. Mars, the planet of action, makes you direct and decisive: you see a goal, lower your horns like the Ram, and charge. Competition sharpens your wits, and you enjoy a fair contest as much as victory. Honest to the bone, you never play games with people&apos;s feelings. A closed door is, to you, something to butt open. Your Ram wore the golden fleece that heroes sailed far to win, and you too aim for prizes worth the voyage. You are quick to back a newcomer with a bold idea.</source>
        <extracomment>Aries: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be arrogant and domineering. Without asking whether anyone minds, you take over a shared task, and slower colleagues can feel pushed aside. Patience wears thin within minutes, above all in heavy traffic. You answer before the question is finished, and a friend&apos;s slow story may never reach its end. Many of your projects stay half built once the excitement of starting them has faded. In a hurry, you overlook the small courtesies, forgetting to say thank you or ask how others are. When your own plans are at stake, selfishness can take hold, and others may feel they exist only to help you win.</source>
        <extracomment>Aries: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Earth</source>
        <translation type="unfinished">Terre</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+86"/>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-85"/>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+86"/>
        <location line="+85"/>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Capricorn &amp; Virgo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <location line="+52"/>
        <location line="+51"/>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You are patient and enduring in nature. Born when spring is in full bloom, you carry the season&apos;s rich, steady calm, and under Venus, your ruling planet, you love beauty that you can touch, taste and hear. Taurus rules the throat, and many people of your sign have fine voices or a real gift for music. Your senses are keen: you notice the texture of cloth, the scent of a garden after spring rain, the quality of good bread or fine leather. Like the Bull grazing at peace in a meadow, you are gentle until provoked and strong when it matters. Hard work holds no terrors for you, and you build your security brick by brick rather than gambling on quick profits. Your affection, once given, is steady and generous, and it does not waver with passing moods.</source>
        <extracomment>Taurus: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very stubborn and inflexible. You plant your feet, and no amount of pushing moves you; only a good reason, slowly and patiently given, can. Possessiveness can color your love and friendship alike. Comfort can become a snare: you may stay in a dull job or a stale routine simply because it is safe and familiar. When your patience finally snaps, your anger is slow to cool and frightening to watch.</source>
        <extracomment>Taurus: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+52"/>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-51"/>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+52"/>
        <location line="+85"/>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Aquarius &amp; Libra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+52"/>
        <location line="+51"/>
        <location line="+51"/>
        <source>Mutable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-152"/>
        <source>You are very adjusting in nature and can change your pace and your tone to suit any company, from a children&apos;s party to a formal dinner. Mercury, the messenger of the gods, rules your sign, and words are your element: you talk, write and translate with grace, and you can explain a tax form to a child or a cartoon to a judge. The Twins of your sign suggest two minds in one body, and you can be serious and playful, scholar and clown, in the same hour. Castor and Pollux, the twins of Greek myth, shared everything, and you too share a good idea the moment you have it. Curiosity drives you; a single question can lead you through a whole afternoon of reading. News seems to reach you first, so people come to you to find out what is happening.</source>
        <extracomment>Gemini: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are inconsistent in your performance. You start a language in March and a guitar in May, and the March textbook gathers dust by June. Your two sides can pull in opposite directions, and people who met the bright twin on Monday may not recognize the bored one on Thursday. Words come so easily that you may talk over others or skim the surface of a subject. You may discuss your feelings cleverly without ever quite feeling them. Friends may feel that half of you is always somewhere else, already in the next conversation.</source>
        <extracomment>Gemini: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+69"/>
        <location line="+68"/>
        <source>Water</source>
        <translation type="unfinished">Eau</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>The Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces &amp; Scorpio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pearl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very sensitive in nature, and you often sense what someone needs before they have said a word. The Crab, your symbol, wears a hard shell over a soft heart, and those who earn your trust soon discover how tender you are beneath a cautious first manner. Midsummer opens your season, and the Moon, which governs the tides and the rhythm of the months, rules you. Home is your harbor. You cook, keep family photographs and remember birthdays, and the whole family gathers around you. Memory is another gift: a song or a scent can take you back twenty years at once, and you hold on to stories, recipes and keepsakes and hand them down to the next generation. A crab never walks straight at a problem, and you often solve one by a patient, sideways route that others never see. In hard times you prove tenacious, for a crab does not let go once it has taken hold.</source>
        <extracomment>Cancer: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very moody, and like the Moon that rules you, you go through phases: bright and sociable one week, withdrawn the next. A careless remark can wound you very deeply, and instead of saying so you may retreat inside your shell and wait for someone to notice. Your protectiveness can smother the people you love, especially children who are ready to stand on their own. You find it hard to let go of the past, and old hurts may resurface at the worst moment. Insecurity can make guilt and silence your weapons, when a direct request for what you want would work better.</source>
        <extracomment>Cancer: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 &amp; 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Sagittarius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are leaders and have a magnetic personality. The Sun is your ruler, and you too seem to give warmth and light to everyone in your orbit. Born in the height of summer, you carry yourself with the dignity of the Lion, and life often feels like a theater to you.</source>
        <extracomment>Leo: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You love drama and being cast in the main role. On a real stage or at a family wedding, you know how to hold an audience, and you make other people feel part of the show rather than mere spectators. Your generosity is on the same grand scale: you give lavish gifts, throw memorable parties and praise the achievements of others warmly and in public. Loyalty is a point of honor for you, and you never forget a kindness. Creative work gives you deep satisfaction, above all when it is bold. Children adore you, because you never forget how to play. Meanness disgusts you. Sunday, the Sun&apos;s day, is yours, and you rest on it as royally as a lion. You lead with a big heart, and a team that follows you feels, for once, like the main cast.</source>
        <extracomment>Leo: positive traits, second half (joined to the first with one blank)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have a violent temper. When your pride is wounded, you roar first and think later, and everyone nearby feels the heat. Praise matters to you more than it should, and a week without applause leaves you sulking. Sharing the spotlight is hard: you may interrupt another person&apos;s moment to tell your own tale. Criticism, however gentle, can feel like an insult to your dignity. You may spend lavishly to impress and then regret it. Bossiness takes over when you are sure you know best, which is often. You may court new admirers while old friends wait their turn, and vanity can make you seem shallow to those who do not know your generous heart.</source>
        <extracomment>Leo: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3 &amp; 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Capricorn &amp; Taurus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sapphire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very modest by nature. The Maiden of your sign holds a sheaf of wheat, a reminder that you were born at harvest time, when careful hands sort the good grain from the chaff. Your mind, ruled by Mercury, is sharp and analytical, and you can bring order to any muddled problem. Service is your quiet joy; you help without a fuss and without ever asking for credit. Health, good habits and useful skills interest you, and friends often come to you for a remedy. Everything you do is neat, thorough and honest.</source>
        <extracomment>Virgo: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your need for neatness may make them fussy: everyone who shares your home learns to straighten every cup before you see it. You are harder on yourself than on others. Small worries follow you from room to room. Perfectionism may stop you from finishing a task you began with pleasure, and you may seem cool when you are simply shy.</source>
        <extracomment>Virgo: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6 &amp; 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquarius and Gemini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are highly diplomatic individuals. Day and night stand in balance at the autumn equinox, when your sign begins, and its symbol, the Scales, is the only one in the zodiac that is not a living creature. You weigh each side of a question, and people on both sides of a dispute leave feeling that you heard them. Grace is the gift of Venus, your ruler, and with it comes an eye for proportion: you can arrange flowers, furniture or a guest list so that everything sits in harmony. Partnership brings out your best, in love and work alike. You can calm a tense meeting with a few well-chosen words. The Scales belonged to Astraea, goddess of justice, and your sense of justice is rooted in reason rather than in anger.</source>
        <extracomment>Libra: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cannot take make decisions for themselves. Weighing every option may leave you so evenly balanced between two choices that you choose neither. The last person who speaks can easily sway you. You may keep a friendship you have outgrown rather than risk an unpleasant scene. Appearances can matter too much to you, and flattery can persuade you where facts cannot.</source>
        <extracomment>Libra: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pluto and Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 &amp; 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy and Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancer &amp; Pisces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are intense and strong willed people, and everything you do, you do with full commitment. Late autumn, when the leaves come down and the year turns inward, is your time, and your sign is linked with change and renewal: old symbols show the scorpion rising again as an eagle. You share that power. After loss, you gather your strength and rebuild with a determination that astonishes others. Mars gives you courage, and Pluto gives you depth. You love to dig beneath the surface of any mystery, which makes you an excellent researcher, detective or doctor. People tell you more than they planned. Anyone who wins your trust gains a partner of rare loyalty and a confidant who never betrays a secret.</source>
        <extracomment>Scorpio: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your bluntness may hurt a lot of people. You sting only when provoked, but you say what others only think, and the truth lands hard. Jealousy is your chief weakness, and in love you may demand a devotion that no one could give without losing their freedom. Suspicion leads you to test people secretly, and they may fail tests they never knew they were taking. Powerlessness frightens you, and you may try to control every detail around you. You guard your own secrets, yet you may pry into everyone else&apos;s.</source>
        <extracomment>Scorpio: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 &amp; 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Leo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are a happy go lucky lot, and no other sign meets the world with a wider smile than yours. The Archer of your sign is a centaur, half scholar and half wild horse, with an arrow aimed high at the stars. Jupiter, the greatest planet, rules you and gives you a generous outlook. You want to see the world: maps, old atlases and distant cities call to you, and a long journey feeds your spirit. Philosophy and the big questions of life keep you talking far into the night. Honesty is a firm principle for you, and you would rather speak an awkward truth than a comfortable lie. Your humor is broad and warm, and you find something funny even in a missed train. In the Greek myth, the wise centaur Chiron taught heroes; you too have a gift for teaching, and your enthusiasm opens other minds. Luck, the gift of Jupiter, often finds you, perhaps because you go out to meet it.</source>
        <extracomment>Sagittarius: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may be too outspoken for your own good. An arrow once shot cannot be called back, and a careless word from you can wound a friend before you even notice. Birthdays and family reunions may slip past while you roam. Details irk you, so bills and forms pile up unopened. Optimism may also lead you to overcommit your hours, and to back a long shot where caution would be wiser.</source>
        <extracomment>Sagittarius: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8, 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+17"/>
        <source>Taurus &amp; Virgo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Garnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are people with a traditional frame of mind. Your sign begins at the winter solstice, the darkest day of the year, after which the light returns a minute at a time, and you make progress in the same patient way. The Sea-goat of your sign can climb the steepest mountain one sure step at a time. Saturn, the planet of time and discipline, teaches you to plan in years rather than weeks. You respect experience and the lessons of those before you, and you honor your family&apos;s traditions. You take on responsibility early in life. Your dry humor takes people by surprise, because it hides behind a serious face. Many of your sign seem to grow lighter and happier with age, as if the long, hard climb had finally earned them a view.</source>
        <extracomment>Capricorn: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very rigid in nature and may insist on the proper form even when nobody else minds it. Saturn can give you a melancholy streak, and in a low mood nothing you do feels like enough. Fun can seem a waste of time, so you rarely stop to celebrate. You can be a stern taskmaster, expecting others to keep your hours. An idle afternoon can make you feel guilty, as though Saturn were watching the clock. You may prize status, titles or money too highly and judge others by their rank. You may dismiss a young person&apos;s idea simply because it is new.</source>
        <extracomment>Capricorn: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uranus and Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1, 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amethyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are magnetic in nature, and people are drawn to you by the originality of your ideas rather than by an effort to please. The Water Bearer of your sign pours out water for everyone who is thirsty, and your care reaches beyond your own circle to humanity at large. Uranus, your modern ruler, is the planet of invention and sudden insight, and you are quick to see how a new machine or idea could change everyday life. Saturn, your older ruler, adds method to that spark. You treat everyone as an equal, whatever their age, wealth or origin. People of every kind find a place in your wide circle of acquaintances, and you relish conversations that challenge your views. You are unafraid to be different, and you encourage others to think for themselves.</source>
        <extracomment>Aquarius: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You do not make friends very easily, even though acquaintances gather around you at every party; real closeness takes longer, because you keep a cool distance until you are sure of a person. Once you form an opinion, arguments seldom change it. Your eccentric habits can puzzle people, and you may enjoy shocking them a little more than is kind. A new idea can strike like lightning, and you may change the whole plan overnight and expect everyone to follow. You may care more about humanity in general than about the one person who needs you today. Emotional scenes and tears make you uneasy, and pride can stop you from asking for help when you need it.</source>
        <extracomment>Aquarius: negative traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Neptune and Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sea green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquamarine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very adjusting, friendly and good- natured people. Pisces is the last sign of the zodiac, and tradition says it holds a little of all the others, which may explain how easily you understand people unlike yourself. Your imagination is as wide as the sea of Neptune, your ruler; music, poetry, dance and film can move you to tears. Your compassion is deep and practical: you visit the sick, sit with the lonely and remember people others forget. Animals and strangers trust you at once. Your sign closes the winter, and you carry its quiet hope of spring. The two Fish of your symbol swim opposite ways, and you can live happily in the everyday world and the world of dreams.</source>
        <extracomment>Pisces: positive traits</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You want people to sympathize with your personal problems. You may listen to their advice with gratitude and then follow none of it. When life turns harsh, you tend to slip into daydreams or distractions instead of facing it. Like a fish in a current, you can be carried far from where you meant to go, and may drift for years without a plan. You may also play the martyr, giving too much and secretly resenting it.</source>
        <extracomment>Pisces: negative traits</extracomment>
        <translation type="unfinished"></translation>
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
        <location line="+53"/>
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
        <location filename="../src/screens/main_screen.cpp" line="+63"/>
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
