// The fixed descriptions of the twelve Chinese zodiac animals and of the five
// elements. Every paragraph is one line of plain ASCII text with a single blank
// between sentences. Each famous person carries a birth date so that a test can
// confirm the person really was born in the animal's year. The texts a reading
// shows are marked for translation; the animal and element names are the keys
// the records are found by and stay as they are.

#include "chinese_animal_records.h"

#include <QtGlobal>

namespace zodiquill {

namespace {

// clang-format off

constexpr FamousPerson kRatPersons[] = {
    {QT_TRANSLATE_NOOP("FamousPerson", "Scarlett Johansson"), 1984, 11, 22},
    {QT_TRANSLATE_NOOP("FamousPerson", "Zendaya"), 1996, 9, 1},
    {QT_TRANSLATE_NOOP("FamousPerson", "Mark Zuckerberg"), 1984, 5, 14},
    {QT_TRANSLATE_NOOP("FamousPerson", "Cameron Diaz"), 1972, 8, 30},
    {QT_TRANSLATE_NOOP("FamousPerson", "Haruki Murakami"), 1949, 1, 12},
};

constexpr FamousPerson kOxPersons[] = {
    {QT_TRANSLATE_NOOP("FamousPerson", "Barack Obama"), 1961, 8, 4},
    {QT_TRANSLATE_NOOP("FamousPerson", "Meryl Streep"), 1949, 6, 22},
    {QT_TRANSLATE_NOOP("FamousPerson", "George Clooney"), 1961, 5, 6},
    {QT_TRANSLATE_NOOP("FamousPerson", "Ichiro Suzuki"), 1973, 10, 22},
    {QT_TRANSLATE_NOOP("FamousPerson", "Simone Biles"), 1997, 3, 14},
    {QT_TRANSLATE_NOOP("FamousPerson", "Princess Diana"), 1961, 7, 1},
    {QT_TRANSLATE_NOOP("FamousPerson", "Malala Yousafzai"), 1997, 7, 12},
};

constexpr FamousPerson kTigerPersons[] = {
    {QT_TRANSLATE_NOOP("FamousPerson", "Leonardo DiCaprio"), 1974, 11, 11},
    {QT_TRANSLATE_NOOP("FamousPerson", "Penelope Cruz"), 1974, 4, 28},
    {QT_TRANSLATE_NOOP("FamousPerson", "Tom Cruise"), 1962, 7, 3},
    {QT_TRANSLATE_NOOP("FamousPerson", "Demi Moore"), 1962, 11, 11},
    {QT_TRANSLATE_NOOP("FamousPerson", "Usain Bolt"), 1986, 8, 21},
    {QT_TRANSLATE_NOOP("FamousPerson", "Michelle Yeoh"), 1962, 8, 6},
};

constexpr FamousPerson kRabbitPersons[] = {
    {QT_TRANSLATE_NOOP("FamousPerson", "Angelina Jolie"), 1975, 6, 4},
    {QT_TRANSLATE_NOOP("FamousPerson", "Andy Murray"), 1987, 5, 15},
    {QT_TRANSLATE_NOOP("FamousPerson", "Kate Winslet"), 1975, 10, 5},
    {QT_TRANSLATE_NOOP("FamousPerson", "Jet Li"), 1963, 4, 26},
    {QT_TRANSLATE_NOOP("FamousPerson", "Robin Williams"), 1951, 7, 21},
    {QT_TRANSLATE_NOOP("FamousPerson", "Michelle Obama"), 1964, 1, 17},
};

constexpr FamousPerson kDragonPersons[] = {
    {QT_TRANSLATE_NOOP("FamousPerson", "Benedict Cumberbatch"), 1976, 7, 19},
    {QT_TRANSLATE_NOOP("FamousPerson", "Bruce Lee"), 1940, 11, 27},
    {QT_TRANSLATE_NOOP("FamousPerson", "Juliette Binoche"), 1964, 3, 9},
};

constexpr FamousPerson kSnakePersons[] = {
    {QT_TRANSLATE_NOOP("FamousPerson", "Sarah Jessica Parker"), 1965, 3, 25},
    {QT_TRANSLATE_NOOP("FamousPerson", "Pierce Brosnan"), 1953, 5, 16},
    {QT_TRANSLATE_NOOP("FamousPerson", "Daniel Radcliffe"), 1989, 7, 23},
    {QT_TRANSLATE_NOOP("FamousPerson", "J. K. Rowling"), 1965, 7, 31},
    {QT_TRANSLATE_NOOP("FamousPerson", "Stephen Hawking"), 1942, 1, 8},
    {QT_TRANSLATE_NOOP("FamousPerson", "Kei Nishikori"), 1989, 12, 29},
};

constexpr FamousPerson kHorsePersons[] = {
    {QT_TRANSLATE_NOOP("FamousPerson", "Harrison Ford"), 1942, 7, 13},
    {QT_TRANSLATE_NOOP("FamousPerson", "Jackie Chan"), 1954, 4, 7},
    {QT_TRANSLATE_NOOP("FamousPerson", "Denzel Washington"), 1954, 12, 28},
    {QT_TRANSLATE_NOOP("FamousPerson", "Jennifer Lawrence"), 1990, 8, 15},
    {QT_TRANSLATE_NOOP("FamousPerson", "Kim Yuna"), 1990, 9, 5},
};

constexpr FamousPerson kGoatPersons[] = {
    {QT_TRANSLATE_NOOP("FamousPerson", "Robert De Niro"), 1943, 8, 17},
    {QT_TRANSLATE_NOOP("FamousPerson", "Bruce Willis"), 1955, 3, 19},
    {QT_TRANSLATE_NOOP("FamousPerson", "Nicole Kidman"), 1967, 6, 20},
    {QT_TRANSLATE_NOOP("FamousPerson", "Whoopi Goldberg"), 1955, 11, 13},
    {QT_TRANSLATE_NOOP("FamousPerson", "Zhang Ziyi"), 1979, 2, 9},
    {QT_TRANSLATE_NOOP("FamousPerson", "Tim Berners-Lee"), 1955, 6, 8},
};

constexpr FamousPerson kMonkeyPersons[] = {
    {QT_TRANSLATE_NOOP("FamousPerson", "Tom Hanks"), 1956, 7, 9},
    {QT_TRANSLATE_NOOP("FamousPerson", "Celine Dion"), 1968, 3, 30},
    {QT_TRANSLATE_NOOP("FamousPerson", "Michael Douglas"), 1944, 9, 25},
    {QT_TRANSLATE_NOOP("FamousPerson", "Christina Aguilera"), 1980, 12, 18},
    {QT_TRANSLATE_NOOP("FamousPerson", "Yao Ming"), 1980, 9, 12},
    {QT_TRANSLATE_NOOP("FamousPerson", "Martina Navratilova"), 1956, 10, 18},
};

constexpr FamousPerson kRoosterPersons[] = {
    {QT_TRANSLATE_NOOP("FamousPerson", "Jennifer Lopez"), 1969, 7, 24},
    {QT_TRANSLATE_NOOP("FamousPerson", "Roger Federer"), 1981, 8, 8},
    {QT_TRANSLATE_NOOP("FamousPerson", "Tan Dun"), 1957, 8, 18},
    {QT_TRANSLATE_NOOP("FamousPerson", "Itzhak Perlman"), 1945, 8, 31},
};

constexpr FamousPerson kDogPersons[] = {
    {QT_TRANSLATE_NOOP("FamousPerson", "Bill Clinton"), 1946, 8, 19},
    {QT_TRANSLATE_NOOP("FamousPerson", "Freddie Mercury"), 1946, 9, 5},
    {QT_TRANSLATE_NOOP("FamousPerson", "Steven Spielberg"), 1946, 12, 18},
    {QT_TRANSLATE_NOOP("FamousPerson", "Andre Agassi"), 1970, 4, 29},
    {QT_TRANSLATE_NOOP("FamousPerson", "Madonna"), 1958, 8, 16},
    {QT_TRANSLATE_NOOP("FamousPerson", "Prince"), 1958, 6, 7},
    {QT_TRANSLATE_NOOP("FamousPerson", "Yuzuru Hanyu"), 1994, 12, 7},
    {QT_TRANSLATE_NOOP("FamousPerson", "Neil deGrasse Tyson"), 1958, 10, 5},
};

constexpr FamousPerson kPigPersons[] = {
    {QT_TRANSLATE_NOOP("FamousPerson", "Elton John"), 1947, 3, 25},
    {QT_TRANSLATE_NOOP("FamousPerson", "Arnold Schwarzenegger"), 1947, 7, 30},
    {QT_TRANSLATE_NOOP("FamousPerson", "Ewan McGregor"), 1971, 3, 31},
    {QT_TRANSLATE_NOOP("FamousPerson", "Liu Xiang"), 1983, 7, 13},
    {QT_TRANSLATE_NOOP("FamousPerson", "Emma Thompson"), 1959, 4, 15},
};

constexpr std::array<ChineseAnimalRecord, 12> kAnimals{{
    {
        .animal = "Rat",
        .rulingPlanet = QT_TRANSLATE_NOOP("ChineseAnimal", "Jupiter"),
        .mostCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Dragon, Monkey"),
        .leastCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Horse"),
        .luckyColor = QT_TRANSLATE_NOOP("ChineseAnimal", "Light Blue"),
        .gemStone = QT_TRANSLATE_NOOP("ChineseAnimal", "Carbuncle, Red Garnet"),
        .energy = QT_TRANSLATE_NOOP("ChineseAnimal", "Yin (positive)"),
        .luckySeason = QT_TRANSLATE_NOOP("ChineseAnimal", "Winter"),
        .luckyMonth = QT_TRANSLATE_NOOP("ChineseAnimal", "December"),
        //: Rat: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are considered to be witty and charming people. Legend says the Rat won the great race of the animals by riding on the Ox's back and leaping ahead at the finish, and the same quick thinking is yours. A chance that others overlook rarely slips past you. As the sign that opens the zodiac, you like to be first, and you usually have a plan ready before anybody else has finished talking. Winter is your season, and you prepare for it well: you save steadily, waste nothing and keep something in reserve for the lean months ahead. You can spot a bargain or a fake across a crowded market. Your family can count on your fierce devotion and on your resourcefulness in hard seasons."),
        .positiveTraitsContinued = {},
        //: Rat: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You may become greedy. The instinct that fills your winter store can go on filling it long after the cupboard is full, and you may find it hard to part with anything. Midnight, the Rat's own hour, often finds you awake and scheming. Because you notice everything, you also notice other people's weak points, and gossip is a temptation you do not always resist. You may also keep a private tally of every favor you are owed. Your eye for advantage can make friends wonder whether you like them or just find them useful. When you feel trapped, you bite back fast and hard."),
        .famousPersons = kRatPersons,
    },
    {
        .animal = "Ox",
        .rulingPlanet = QT_TRANSLATE_NOOP("ChineseAnimal", "Saturn"),
        .mostCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Snake, Rooster"),
        .leastCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Goat"),
        .luckyColor = QT_TRANSLATE_NOOP("ChineseAnimal", "Violet"),
        .gemStone = QT_TRANSLATE_NOOP("ChineseAnimal", "White Onyx"),
        .energy = QT_TRANSLATE_NOOP("ChineseAnimal", "Yin (positive)"),
        .luckySeason = QT_TRANSLATE_NOOP("ChineseAnimal", "End of Winter"),
        .luckyMonth = QT_TRANSLATE_NOOP("ChineseAnimal", "January"),
        //: Ox: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are born leaders. You are smart and charming. Your leadership is of the quiet kind, though: people follow you because you walk the furrow first and never ask them to carry a load you would not carry yourself. In the old story of the great race, the Ox carried the Rat across the river without complaint, and your kindness is just as modest and just as useful. Like a farmer in late winter waiting for the soil to soften, you prepare carefully, then work with a stamina that outlasts everyone near you. Once you agree to a task, you will see it through to the end. Fashions come and go without moving you, and you judge ideas by whether they work rather than by who suggested them. At home you are a steady provider who mends whatever is broken and keeps the household running smoothly. Your calm manner hides real warmth, and the few true friends you admit into your confidence can rely on your support for a lifetime."),
        .positiveTraitsContinued = {},
        //: Ox: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You do not feel comfortable in crowds, and small talk with new people tires you out. Hurry you, and you slow down on purpose: a deadline set by someone else feels like a goad, and arguing with you feels like pushing a cart uphill. You may take a playful joke too seriously and feel slighted. Feelings are hard for you to put into words, and you may show love through chores and repairs while your partner waits for a kind word. You may also work yourself to exhaustion rather than admit, even to yourself, that a load is too heavy."),
        .famousPersons = kOxPersons,
    },
    {
        .animal = "Tiger",
        .rulingPlanet = QT_TRANSLATE_NOOP("ChineseAnimal", "Uranus"),
        .mostCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Horse, Dog"),
        .leastCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Monkey"),
        .luckyColor = QT_TRANSLATE_NOOP("ChineseAnimal", "Green"),
        .gemStone = QT_TRANSLATE_NOOP("ChineseAnimal", "Sapphire"),
        .energy = QT_TRANSLATE_NOOP("ChineseAnimal", "Yang (Negative)"),
        .luckySeason = QT_TRANSLATE_NOOP("ChineseAnimal", "Early Spring"),
        .luckyMonth = QT_TRANSLATE_NOOP("ChineseAnimal", "February"),
        //: Tiger: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are born leaders and have an infectious zeal for life. Chinese tradition calls the Tiger the king of the mountain and embroiders its face on children's shoes and caps as a guardian, and protection is your gift too: when someone weaker is bullied, you step in first and count the cost afterwards. Early spring is yours, the time when the first thunder breaks the winter's cold. Daring and open-handed, you would rather attempt something grand and fall short than never try. Authority does not frighten you, and you will question a powerful person as readily as a friend. Friends love your warmth, your ready laughter and the generous praise you give each honest effort. With a cause worth fighting for, you will gladly pour every ounce of strength into it."),
        .positiveTraitsContinued = {},
        //: Tiger: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You have a very short temper, and the pounce usually precedes the thought. Impatience pushes you to leap at decisions that deserve a night's sleep. You resist rules and resent being managed, even by someone who is right. Pride makes an apology difficult, and you may retreat into a stony silence instead. Your appetite for danger can put money, health or friendships at stake when the thrill of the chase is all you can see. Power struggles attract you, and a friendly rival may become an enemy to be beaten."),
        .famousPersons = kTigerPersons,
    },
    {
        .animal = "Rabbit",
        .rulingPlanet = QT_TRANSLATE_NOOP("ChineseAnimal", "Jupiter"),
        .mostCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Goat, Pig"),
        .leastCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Rooster"),
        .luckyColor = QT_TRANSLATE_NOOP("ChineseAnimal", "Pale Green"),
        .gemStone = QT_TRANSLATE_NOOP("ChineseAnimal", "Chrysolite"),
        .energy = QT_TRANSLATE_NOOP("ChineseAnimal", "Yin (positive)"),
        .luckySeason = QT_TRANSLATE_NOOP("ChineseAnimal", "Mid Spring"),
        .luckyMonth = QT_TRANSLATE_NOOP("ChineseAnimal", "March"),
        //: Rabbit: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are very softhearted people, and you handle every person and every creature with care. In Chinese legend a rabbit lives on the moon, patiently pounding herbs for a medicine of long life, and your kindness has that same calm, healing patience. You belong to mid spring, the time of blossoms and soft rain, and your manners have the same mildness. Your taste is subtle, and a walled garden or an old book restores you. Tact is one of your best gifts: you can break bad news so gently, when you must, that the listener thanks you for it. A wise rabbit, the proverb says, keeps three burrows, and you plan ahead, so a setback seldom catches you unprepared. A keen observer of people, you notice the guest left out and draw them in."),
        .positiveTraitsContinued = {},
        //: Rabbit: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are dependent on others. Before an important choice you may ask five friends for their advice and then still wait for someone else to decide. Open confrontation frightens you, so you may agree to things you do not want, or slip away quietly rather than say no, while an unspoken problem grows larger. Your refined taste can make you a little snobbish about people whose manners are rougher than yours, and you may keep them at bay. The caution that protects you can also become timidity, and some good chances pass by while you are still checking the exits."),
        .famousPersons = kRabbitPersons,
    },
    {
        .animal = "Dragon",
        .rulingPlanet = QT_TRANSLATE_NOOP("ChineseAnimal", "Mars"),
        .mostCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Rat, Monkey"),
        .leastCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Dog"),
        .luckyColor = QT_TRANSLATE_NOOP("ChineseAnimal", "Turquoise"),
        .gemStone = QT_TRANSLATE_NOOP("ChineseAnimal", "Amethyst"),
        .energy = QT_TRANSLATE_NOOP("ChineseAnimal", "Yang (Negative)"),
        .luckySeason = QT_TRANSLATE_NOOP("ChineseAnimal", "End of Spring"),
        .luckyMonth = QT_TRANSLATE_NOOP("ChineseAnimal", "April"),
        //: Dragon: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are a very powerful sign, the only creature of the twelve that comes from legend rather than from the farm or the forest. For centuries the dragon was the emblem of emperors and the bringer of spring rain, and people born in its year are believed to carry unusual luck. Large goals attract you, and small, safe ones bore you. Your imagination works on a grand scale, so you can picture a whole enterprise before the first stone is laid. You are frank in speech and open in your dealings, with no patience for intrigue. When friends are in need, you give generously and keep no accounts. In festival dances the dragon chases a flaming pearl; you chase your dreams with equal zest. Your vitality seldom fades, and in a crisis you take charge without waiting to be asked. Others may envy your good fortune without seeing how hard you work."),
        .positiveTraitsContinued = {},
        //: Dragon: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You may be considered to talk too much, especially when a subject excites you and you forget that a conversation has two sides. Pride is the dragon's traditional fault, and like an emperor you may expect your wishes to be met before you have voiced them. Your standards are so high that colleagues feel they can never quite satisfy you. Impatience can make you brush aside careful objections that would have saved you trouble. When things go wrong, your first instinct is to look for someone else to blame. Grand promises tempt you, and you may make more of them than anyone could keep. A dragon chasing the pearl seldom looks down at the ground, and when a project outgrows its budget, you push on regardless, sure that it will end well."),
        .famousPersons = kDragonPersons,
    },
    {
        .animal = "Snake",
        .rulingPlanet = QT_TRANSLATE_NOOP("ChineseAnimal", "Venus"),
        .mostCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Ox, Rooster"),
        .leastCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Tiger, Pig"),
        .luckyColor = QT_TRANSLATE_NOOP("ChineseAnimal", "Red"),
        .gemStone = QT_TRANSLATE_NOOP("ChineseAnimal", "Mossagate"),
        .energy = QT_TRANSLATE_NOOP("ChineseAnimal", "Yin (Positive Energy)"),
        .luckySeason = QT_TRANSLATE_NOOP("ChineseAnimal", "Early Summer"),
        .luckyMonth = QT_TRANSLATE_NOOP("ChineseAnimal", "May"),
        //: Snake: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are usually very popular with people. Your charm is quiet rather than loud: you listen closely, speak with care and remember what others tell you. The Snake is the sign of wisdom, and your understanding often runs deeper than your words reveal. Flattery and tricks seldom work on you, for you sense hidden motives quickly. Elegance comes naturally to you, in your clothes, your home and your words. A snake sheds a skin it has outgrown, and you too can slip out of an old habit or an outgrown role and start again. Early summer sets your pace: warm, unhurried and watchful, like a long afternoon in May. The Snake is called the little dragon, and you have a small dragon's patient power. When a problem calls for strategy, not force, people bring it to you."),
        .positiveTraitsContinued = {},
        //: Snake: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You may be too lazy in nature. Like a snake basking on a warm stone, you can spend a long afternoon doing nothing in particular, and chores that bore you may wait for weeks. You keep your plans hidden, sometimes even from the people who need to know them, and secrecy can become a habit. Early mornings and brisk exercise hold little appeal for you. Charm is a powerful tool in your hands, and you may be tempted to use it to steer people without their noticing. You rarely forget an injury: you may wait calmly, sometimes for years, for a moment to settle the account. You may be sparing with praise, even to those who have earned it."),
        .famousPersons = kSnakePersons,
    },
    {
        .animal = "Horse",
        .rulingPlanet = QT_TRANSLATE_NOOP("ChineseAnimal", "Mercury"),
        .mostCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Tiger, Dog"),
        .leastCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Rat"),
        .luckyColor = QT_TRANSLATE_NOOP("ChineseAnimal", "Orange"),
        .gemStone = QT_TRANSLATE_NOOP("ChineseAnimal", "Beryl"),
        .energy = QT_TRANSLATE_NOOP("ChineseAnimal", "Yang (Negative)"),
        .luckySeason = QT_TRANSLATE_NOOP("ChineseAnimal", "Mid Summer"),
        .luckyMonth = QT_TRANSLATE_NOOP("ChineseAnimal", "June"),
        //: Horse: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You have commanding presence amongst people. When you walk into a gathering, heads turn, and people look to you to set the pace. The Horse belongs to midsummer and to noon, the brightest hour of the day, and you burn at the same full strength. 'Success on the horse's arrival' is a Chinese wish for a quick victory, and you do tend to win quickly whenever you set out with conviction. You need room to run: a fenced life, however comfortable, makes you restless, and the freedom to choose your own road matters more to you than status. You speak plainly, and people like knowing that your friendliness hides no agendas. Quick hands and feet make you a natural at sport, dance or any craft that needs speed. From an early age you prefer to stand on your own feet."),
        .positiveTraitsContinued = {},
        //: Horse: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You feel inferior in your group at moments nobody would guess, and your brilliant public manner can be a way of hiding that doubt. Patience is not your strength: a slow meeting or careful plan can make you fidget. Freedom matters so much to you that commitment may feel like a harness, and partners can be left unsure where they stand. Your plain speaking can gallop into bluntness. When a new adventure calls, you may change course overnight and leave others to adjust."),
        .famousPersons = kHorsePersons,
    },
    {
        .animal = "Goat",
        .rulingPlanet = QT_TRANSLATE_NOOP("ChineseAnimal", "Moon"),
        .mostCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Rabbit, Pig"),
        .leastCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Ox"),
        .luckyColor = QT_TRANSLATE_NOOP("ChineseAnimal", "Pink, Purple"),
        .gemStone = QT_TRANSLATE_NOOP("ChineseAnimal", "Emerald"),
        .energy = QT_TRANSLATE_NOOP("ChineseAnimal", "Yin (Positive)"),
        .luckySeason = QT_TRANSLATE_NOOP("ChineseAnimal", "End of Summer"),
        .luckyMonth = QT_TRANSLATE_NOOP("ChineseAnimal", "July"),
        //: Goat: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You have a charming personality. Gentleness is your strongest quality, and people relax in your company without quite knowing why. You see beauty where others see only the ordinary, and many people of the Goat year find their calling in art, music or crafts. In Chinese art, three goats together wish a household good fortune and peace for the new year, and your presence brings a home the same quiet blessing. The Goat is a creature of the flock, and you thrive in a close, peaceful circle where everyone helps one another. Competition for its own sake holds little interest for you; you would rather share the harvest than win a prize. Any friend in distress will find you a patient and tender listener. A mountain goat on a dry hillside at summer's end is tougher than it looks, and so are you."),
        .positiveTraitsContinued = {},
        //: Goat: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are always complaining about everything. So it can seem to a friend who hears about the drafty room, the delayed train and the rude waiter in a single evening. Worry tints your view of the future, and you may expect a storm under a clear sky. Timetables mean little to you, and friends may wait at the theater while you finish one more sketch. Envy may stir in you when friends seem to enjoy an easier life than you do. Left out, you may withdraw and sulk. A harsh word can cloud your whole week."),
        .famousPersons = kGoatPersons,
    },
    {
        .animal = "Monkey",
        .rulingPlanet = QT_TRANSLATE_NOOP("ChineseAnimal", "Sun"),
        .mostCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Rat, Dragon"),
        .leastCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Tiger"),
        .luckyColor = QT_TRANSLATE_NOOP("ChineseAnimal", "Yellow, Gold"),
        .gemStone = QT_TRANSLATE_NOOP("ChineseAnimal", "Emerald"),
        .energy = QT_TRANSLATE_NOOP("ChineseAnimal", "Yang (Negative)"),
        .luckySeason = QT_TRANSLATE_NOOP("ChineseAnimal", "Early Autumn"),
        .luckyMonth = QT_TRANSLATE_NOOP("ChineseAnimal", "August"),
        //: Monkey: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You love having a ball of a time. Fun follows you wherever you go, and your mischief is almost always good-natured. Your patron might well be the Monkey King of the old Chinese novel, who outwitted gods and demons with his tricks, and who could change into seventy-two different shapes."),
        //: Monkey: positive traits, second half (joined to the first with one blank)
        .positiveTraitsContinued = QT_TRANSLATE_NOOP("ChineseAnimal", "You may be a showoff and the center of attraction. Yet your audience seldom minds, because your stories are genuinely funny and you play your tricks with a wink rather than with malice. Your mind is the quickest in the zodiac: you solve a puzzle while others are still reading the question. New gadgets, games and skills come easily to you, and you learn by taking things apart to see how they work. When a plan fails, you improvise another one within minutes. In early autumn, when orchards hang heavy with ripe fruit, you feel most alive, and you gather ideas the way a monkey gathers fruit, quickly and with both hands. A problem that nobody else can crack is, to you, simply a game, and usually one you win."),
        //: Monkey: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are never serious about issues. A joke can slip out at the very moment a friend needs sympathy, and you may laugh off a warning. Cleverness tempts you to take shortcuts that others would avoid. You can be vain about your wits and scornful of slow minds. A small deception may seem harmless to you when it makes a story better or a deal sweeter. Like the Monkey King, you sometimes need a hard lesson before you accept any limit."),
        .famousPersons = kMonkeyPersons,
    },
    {
        .animal = "Rooster",
        .rulingPlanet = QT_TRANSLATE_NOOP("ChineseAnimal", "Mercury"),
        .mostCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Ox, Dragon, Snake"),
        .leastCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Rabbit"),
        .luckyColor = QT_TRANSLATE_NOOP("ChineseAnimal", "Peach, Apricot"),
        .gemStone = QT_TRANSLATE_NOOP("ChineseAnimal", "Pin Jasper"),
        .energy = QT_TRANSLATE_NOOP("ChineseAnimal", "Yin (Positive)"),
        .luckySeason = QT_TRANSLATE_NOOP("ChineseAnimal", "Mid Autumn"),
        .luckyMonth = QT_TRANSLATE_NOOP("ChineseAnimal", "September"),
        //: Rooster: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are a good decision maker and hard worker. An old Chinese saying credits the rooster with five virtues: the crown of a scholar, the spurs of a soldier, the courage to fight, the kindness to share food and the faithfulness to crow at dawn without fail. Each shows in you. Your eye for detail is keen, and you notice the missing comma or the crooked picture at a glance. An untidy plan offends you, and you are never late. In discussion you are candid and never hide your opinion, even from your superiors. Appearance matters to you, and your style is usually bold and memorable. Your orderly mind belongs to mid autumn, when farmers weigh the harvest and settle the year's accounts."),
        .positiveTraitsContinued = {},
        //: Rooster: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are very impractical and only proud. The two faults feed each other: because you care so much about how things look, you may spend hours polishing the cover of a report that nobody will read, or choose a handsome plan over a plain one that works. A scholar's crown can make you a schoolmaster: your corrections sting even when they are quite right. You crow loudly about each success and find it painful to admit even a small mistake."),
        .famousPersons = kRoosterPersons,
    },
    {
        .animal = "Dog",
        .rulingPlanet = QT_TRANSLATE_NOOP("ChineseAnimal", "Venus"),
        .mostCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Tiger, Horse"),
        .leastCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Dragon"),
        .luckyColor = QT_TRANSLATE_NOOP("ChineseAnimal", "Pale Yellow"),
        .gemStone = QT_TRANSLATE_NOOP("ChineseAnimal", "Diamond"),
        .energy = QT_TRANSLATE_NOOP("ChineseAnimal", "Yang (Negative)"),
        .luckySeason = QT_TRANSLATE_NOOP("ChineseAnimal", "Winter"),
        .luckyMonth = QT_TRANSLATE_NOOP("ChineseAnimal", "October"),
        //: Dog: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are a trustworthy and faithful person. The Chinese say a dog never turns away from a poor home, and your loyalty has the same quality: it does not depend on anyone's wealth or rank. You stand guard over the people you love, and strangers who mean them harm will find you alert and fearless. Justice is dear to you. Where you see an injustice, at work, in your street or in the wider world, you feel obliged to act, and you often champion people who cannot speak for themselves. You never flatter and never boast, so your praise, when it comes, is worth the wait. When trouble strikes, you stay calm, and you are the last to leave a friend's side. Friendships you made as a child may still be among your closest, for you tend them well."),
        .positiveTraitsContinued = {},
        //: Dog: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You do not trust anyone. Until people have proven themselves, you keep them at arm's length, and the test takes years. A watchdog barks at every sound in the dark, and your mind can be just as alert, reading a threat into a friendly knock. Loyalty can blind you, and you may defend a friend's mistakes long after others have seen them. When you meet unfairness, your sharp tongue can make a quarrel worse. You may also see people in black and white, and a friend who errs once may find the door closed."),
        .famousPersons = kDogPersons,
    },
    {
        .animal = "Pig",
        .rulingPlanet = QT_TRANSLATE_NOOP("ChineseAnimal", "Mars"),
        .mostCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Rabbit, Goat"),
        .leastCompatibleSign = QT_TRANSLATE_NOOP("ChineseAnimal", "Snake"),
        .luckyColor = QT_TRANSLATE_NOOP("ChineseAnimal", "Dark Blue"),
        .gemStone = QT_TRANSLATE_NOOP("ChineseAnimal", "Topaz"),
        .energy = QT_TRANSLATE_NOOP("ChineseAnimal", "Yin (Positive)"),
        .luckySeason = QT_TRANSLATE_NOOP("ChineseAnimal", "Early Winter"),
        .luckyMonth = QT_TRANSLATE_NOOP("ChineseAnimal", "October"),
        //: Pig: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You are intelligent and love challenges. A puzzle, a hard climb or a new craft draws you in, and you keep at it cheerfully after others give up. In the old legend of the animals' race, the Pig arrived last, unhurried and content, and still won its place; you too reach your goals in your own good time. You take people at their word, honest to the point of innocence. Hospitality is one of your great pleasures; your door stays open, and every guest finds a warm, easy welcome. You forgive readily and seldom hold a grudge for long. When families gather by the fire in early winter, yours is the house they choose."),
        .positiveTraitsContinued = {},
        //: Pig: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("ChineseAnimal", "You may be too materialistic. A beautiful coat or a new gadget can take money meant for something more urgent. Your trust in others can be naive, and any smooth talker may find you an easy target. On a gray day, a shopping trip may be your first comfort, and your cupboards fill faster than your savings. You may take on other people's debts and troubles as your own and end up carrying far more than your fair share."),
        .famousPersons = kPigPersons,
    },
}};

constexpr std::array<ElementParagraph, 5> kElements{{
    //: Metal: the element's paragraph
    {"Metal", QT_TRANSLATE_NOOP("ChineseElement", "You are very focused and confident. Autumn's white frost, the west wind and the harvest blade all belong to Metal, and so does righteousness, its virtue: your will cuts through doubt as a sickle cuts through ripe grain. Struck, fine metal rings true. Good steel keeps its edge by knowing where to give.")},
    //: Water: the element's paragraph
    {"Water", QT_TRANSLATE_NOOP("ChineseElement", "You have the fluidity of water, and, like water, you are stronger than you look. Picture a river in winter, running black and quiet under the ice toward the north: still on the surface, never still below. Standing water grows stale, and so would you without a goal. Wisdom, the virtue of Water, is yours, and few see how deep it runs.")},
    //: Wood: the element's paragraph
    {"Wood", QT_TRANSLATE_NOOP("ChineseElement", "You are very confident about yourself. That confidence is a sapling's: it reaches for the sky without asking permission. Each spring, as the sun rises in the east and the hills turn green, Wood returns. Like a young tree, you can bend in the wind without breaking. Wood's virtue is benevolence, and you give help freely to anyone in need. A tree that spreads in every direction bears little fruit, and your plans thrive when pruned.")},
    //: Fire: the element's paragraph
    {"Fire", QT_TRANSLATE_NOOP("ChineseElement", "You have an impulsive nature. Fire burns in you as it burns in the southern sky at midsummer, eager and bright. Red, its color, belongs to weddings and festivals. Its virtue is propriety, the art of courtesy and fitting ceremony, and that art is what turns your heat into warmth. Without it, a spark may grow into a blaze that burns friend and foe alike.")},
    //: Earth: the element's paragraph
    {"Earth", QT_TRANSLATE_NOOP("ChineseElement", "You are more logical than emotional in nature. At the center of the compass stands Earth, ruler of late summer; its color is yellow. Reason, not mood, guides you, so people rely on you: trust is Earth's virtue, and friends build on your word as on firm ground. Only beware of ground so hard that nothing new will grow.")},
}};

// clang-format on

} // namespace

const std::array<ChineseAnimalRecord, 12> &chineseAnimalRecords()
{
    return kAnimals;
}

const std::array<ElementParagraph, 5> &elementParagraphs()
{
    return kElements;
}

} // namespace zodiquill
