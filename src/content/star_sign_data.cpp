#include "star_sign_records.h"

#include "famous_person.h"

#include <array>
#include <string_view>

namespace zodiquill {

namespace {

// Each paragraph is one line of plain ASCII text with one blank between
// sentences; the readings show them exactly as written here. Every famous
// person carries a birth date well inside the sign, so that a date two
// days either side still falls under the same sign.

// clang-format off
constexpr FamousPerson kAriesPersons[] = {
    FamousPerson{"Elton John", 1947, 3, 25},
    FamousPerson{"Aretha Franklin", 1942, 3, 25},
    FamousPerson{"Quentin Tarantino", 1963, 3, 27},
    FamousPerson{"Robert Downey Jr.", 1965, 4, 4},
    FamousPerson{"Francis Ford Coppola", 1939, 4, 7},
};

constexpr FamousPerson kTaurusPersons[] = {
    FamousPerson{"George Clooney", 1961, 5, 6},
    FamousPerson{"David Beckham", 1975, 5, 2},
    FamousPerson{"Al Pacino", 1940, 4, 25},
    FamousPerson{"Stevie Wonder", 1950, 5, 13},
    FamousPerson{"Barbra Streisand", 1942, 4, 24},
};

constexpr FamousPerson kGeminiPersons[] = {
    FamousPerson{"Paul McCartney", 1942, 6, 18},
    FamousPerson{"Angelina Jolie", 1975, 6, 4},
    FamousPerson{"Morgan Freeman", 1937, 6, 1},
    FamousPerson{"Helena Bonham Carter", 1966, 5, 26},
    FamousPerson{"Isabella Rossellini", 1952, 6, 18},
};

constexpr FamousPerson kCancerPersons[] = {
    FamousPerson{"Tom Hanks", 1956, 7, 9},
    FamousPerson{"Tom Cruise", 1962, 7, 3},
    FamousPerson{"Harrison Ford", 1942, 7, 13},
    FamousPerson{"Lionel Messi", 1987, 6, 24},
    FamousPerson{"Sylvester Stallone", 1946, 7, 6},
};

constexpr FamousPerson kLeoPersons[] = {
    FamousPerson{"Barack Obama", 1961, 8, 4},
    FamousPerson{"Madonna", 1958, 8, 16},
    FamousPerson{"Mick Jagger", 1943, 7, 26},
    FamousPerson{"Whitney Houston", 1963, 8, 9},
    FamousPerson{"Arnold Schwarzenegger", 1947, 7, 30},
    FamousPerson{"Halle Berry", 1966, 8, 14},
};

constexpr FamousPerson kVirgoPersons[] = {
    FamousPerson{"Ronaldo Nazario", 1976, 9, 18},
    FamousPerson{"Freddie Mercury", 1946, 9, 5},
    FamousPerson{"Keanu Reeves", 1964, 9, 2},
    FamousPerson{"Hugh Grant", 1960, 9, 9},
    FamousPerson{"Claudia Schiffer", 1970, 8, 25},
};

constexpr FamousPerson kLibraPersons[] = {
    FamousPerson{"John Lennon", 1940, 10, 9},
    FamousPerson{"Will Smith", 1968, 9, 25},
    FamousPerson{"Bruce Springsteen", 1949, 9, 23},
    FamousPerson{"Serena Williams", 1981, 9, 26},
    FamousPerson{"Gwyneth Paltrow", 1972, 9, 27},
};

constexpr FamousPerson kScorpioPersons[] = {
    FamousPerson{"Bill Gates", 1955, 10, 28},
    FamousPerson{"Leonardo DiCaprio", 1974, 11, 11},
    FamousPerson{"Julia Roberts", 1967, 10, 28},
    FamousPerson{"Hillary Clinton", 1947, 10, 26},
    FamousPerson{"Anne Hathaway", 1982, 11, 12},
};

constexpr FamousPerson kSagittariusPersons[] = {
    FamousPerson{"Brad Pitt", 1963, 12, 18},
    FamousPerson{"Steven Spielberg", 1946, 12, 18},
    FamousPerson{"Taylor Swift", 1989, 12, 13},
    FamousPerson{"Jimi Hendrix", 1942, 11, 27},
    FamousPerson{"Britney Spears", 1981, 12, 2},
    FamousPerson{"Pope Francis", 1936, 12, 17},
    FamousPerson{"Christina Aguilera", 1980, 12, 18},
};

constexpr FamousPerson kCapricornPersons[] = {
    FamousPerson{"Muhammad Ali", 1942, 1, 17},
    FamousPerson{"David Bowie", 1947, 1, 8},
    FamousPerson{"Stephen Hawking", 1942, 1, 8},
    FamousPerson{"Denzel Washington", 1954, 12, 28},
    FamousPerson{"Anthony Hopkins", 1937, 12, 31},
    FamousPerson{"Michelle Obama", 1964, 1, 17},
    FamousPerson{"Bradley Cooper", 1975, 1, 5},
};

constexpr FamousPerson kAquariusPersons[] = {
    FamousPerson{"Oprah Winfrey", 1954, 1, 29},
    FamousPerson{"Cristiano Ronaldo", 1985, 2, 5},
    FamousPerson{"Jennifer Aniston", 1969, 2, 11},
    FamousPerson{"Justin Timberlake", 1981, 1, 31},
    FamousPerson{"Christian Bale", 1974, 1, 30},
};

constexpr FamousPerson kPiscesPersons[] = {
    FamousPerson{"Justin Bieber", 1994, 3, 1},
    FamousPerson{"Drew Barrymore", 1975, 2, 22},
    FamousPerson{"Shaquille O'Neal", 1972, 3, 6},
    FamousPerson{"Jennifer Love Hewitt", 1979, 2, 21},
    FamousPerson{"Jackie Joyner-Kersee", 1962, 3, 3},
};

constexpr std::array<StarSignRecord, 12> kSigns{{
    {
        .Sign = "Aries",
        .Element = "Fire",
        .RulingPlanet = "Mars",
        .LuckyNumber = "9",
        .LuckyColor = "Red",
        .LuckyDay = "Tuesday",
        .Compatibility = "Leo & Sagittarius",
        .BirthStone = "Diamond",
        .Quality = "Cardinal",
        .PositiveTraits = "You may be pioneers in your fields, the first to try what others only talk about. You are full of energy and enthusiasm, and you meet each new challenge head on. You are courageous and confident, and you rarely wait for permission before you act. You have a quick mind and a direct manner, so people always know where they stand with you. You love competition and you play to win, yet you are generous to those who keep up with you. Pretense offends you, and your own words are always candid. You are happiest when you have a goal in sight and a clear road to it. Your optimism is infectious, and you can lift a tired team with a single word. Friends in need find in you a fierce champion who never counts the costs of loyalty.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You may be arrogant and domineering. You like to have your own way and you can grow impatient when others move more slowly than you. You may start many projects with great zeal and then drop them once the excitement wears off. You can be quick-tempered, and you sometimes speak before you think, which may wound people you care about. You may take risks without weighing the cost, and you rarely learn from failure. You can be selfish when your plans are at stake. You dislike taking orders and may find it hard to admit that somebody else was right. Looking before you leap would spare you much trouble.",
        .FamousPersons = kAriesPersons,
    },
    {
        .Sign = "Taurus",
        .Element = "Earth",
        .RulingPlanet = "Venus",
        .LuckyNumber = "6",
        .LuckyColor = "Green",
        .LuckyDay = "Friday",
        .Compatibility = "Capricorn & Virgo",
        .BirthStone = "Emerald",
        .Quality = "Fixed",
        .PositiveTraits = "You are patient and enduring in nature. You are practical and reliable, and once you make a promise you keep it. You work steadily toward your goals and you are not easily discouraged by setbacks. You value security and you build your life on firm foundations. You have a deep love of comfort and beauty, and you enjoy good food, fine music and the quiet pleasures of home. You are warm-hearted and affectionate, and your friends know that they can lean on you in hard times. Pressure leaves you steady, and a crisis slows your pulse. You have a good eye for money and you manage it wisely. You are loyal in love and in friendship, and you give your trust slowly but completely. Your strength lies in your staying power and your sense of what truly lasts.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You are very stubborn and inflexible. Once your mind is made up, it is almost impossible to change it. Novel ideas meet your suspicion before they meet your curiosity. You can be possessive of the people and things you love, and jealousy may creep in. Rich food, wine and comfort may tempt you to excess, and a diet never lasts long. You may be slow to forgive, and your anger, once roused, can be fierce.",
        .FamousPersons = kTaurusPersons,
    },
    {
        .Sign = "Gemini",
        .Element = "Air",
        .RulingPlanet = "Mercury",
        .LuckyNumber = "5",
        .LuckyColor = "Yellow",
        .LuckyDay = "Wednesday",
        .Compatibility = "Aquarius & Libra",
        .BirthStone = "Agate",
        .Quality = "Mutable",
        .PositiveTraits = "You are very adjusting in nature and you fit easily into any company. Everything stirs your curiosity, and you love to learn, to read and to talk about what you have found. You have a quick and lively mind, and you can grasp a new idea in moments. You are witty and charming, and people enjoy your sense of humor. You are a natural communicator, at home with words whether you speak or write them. You adapt well to change, and you can juggle several tasks all at once without losing your good cheer. You stay youthful in spirit and you never lose your sense of wonder. You make friends quickly and you keep in touch with a wide circle of people. Your versatility lets you succeed in many fields, and you bring fresh energy to every one of them.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You are inconsistent in your performance. You may shine brilliantly one day and lose interest the next. You can be restless and easily bored, and you may leave tasks half done while you chase something new. You often talk more than you listen, and you stretch yourself thin. You can be superficial and may avoid deep feelings by making a joke of them. Your moods change quickly, and others may find you hard to pin down. You may be tempted to bend the truth to make a good story. Finishing what you begin would serve you best.",
        .FamousPersons = kGeminiPersons,
    },
    {
        .Sign = "Cancer",
        .Element = "Water",
        .RulingPlanet = "The Moon",
        .LuckyNumber = "2",
        .LuckyColor = "Silver",
        .LuckyDay = "Monday",
        .Compatibility = "Pisces & Scorpio",
        .BirthStone = "Pearl",
        .Quality = "Cardinal",
        .PositiveTraits = "You are very sensitive in nature and you feel the moods of others almost before they do. You are caring and protective, and you look after your family and friends with real devotion. Home means a great deal to you, and you make it a warm and welcoming place for everyone who enters. You have a strong intuition and you can often sense what someone needs without a word being spoken. You are loyal and tender-hearted, and once you love someone you love them for life. You have a good memory and you treasure the past, keeping old letters, photographs and traditions alive. You are imaginative and creative, and your gentle humor can ease the hardest day. You are careful with money and you like to save for the future. You are tenacious, and when you set your heart on something you hold on until you get it. Your kindness makes people feel safe and at home with you.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You are very moody, and your feelings can swing from joy to gloom in a single afternoon. You may take things too personally and be hurt by remarks that were never meant to wound. When you feel threatened you tend to withdraw into your shell and sulk rather than speak openly. You can be overprotective and may cling too tightly to the people you love most. You may dwell on old hurts and find it hard to let the past go. You can be manipulative when you are insecure, using guilt to get your way. Sharing your worries with those you trust eases them more than hiding them.",
        .FamousPersons = kCancerPersons,
    },
    {
        .Sign = "Leo",
        .Element = "Fire",
        .RulingPlanet = "The Sun",
        .LuckyNumber = "8 & 9",
        .LuckyColor = "Gold",
        .LuckyDay = "Sunday",
        .Compatibility = "Aries & Sagittarius",
        .BirthStone = "Ruby",
        .Quality = "Fixed",
        .PositiveTraits = "You are leaders and have a magnetic personality. Warm, generous and full of life, you draw people as if to the sun. Confidence and pride lend you great dignity, and you enter a room as if it were waiting for you, and your big heart gives freely to those you love.",
        .PositiveTraitsContinued = "You love drama and being cast in the main role. A creative flair and a gift for entertaining others serve you on stage or at the dinner table. Friends find in you a loyal protector who stands up for them without hesitation. Ambition sets your aim high, and courage and energy carry you to your goals. Your cheerful enthusiasm can lift a sleepy household, and a dull evening turns into a party when you arrive. Anything mean or petty repels you, for your nature is frank and open. As a natural organizer, you can inspire a team to give its best. Luxury and fine taste appeal to you, but good fortune is something you are happy to share. Warmth and playfulness keep you young at heart, and your presence makes any gathering a celebration.",
        .NegativeTraits = "You have a violent temper. When your pride is hurt you may roar first and think later. You can be vain and you may crave attention and praise more than is good for you. You sometimes try to dominate others and sharing the spotlight does not come easily. You can be bossy and stubborn, and you do not take criticism well. You may spend lavishly to impress people and then regret the cost. You can be arrogant, assuming that your way is always the best way. You may ignore good advice simply because it came from someone else. When you feel unappreciated, you can sulk for days. Let others shine as well, and your own light will only grow brighter.",
        .FamousPersons = kLeoPersons,
    },
    {
        .Sign = "Virgo",
        .Element = "Earth",
        .RulingPlanet = "Mercury",
        .LuckyNumber = "3 & 5",
        .LuckyColor = "Blue",
        .LuckyDay = "Wednesday",
        .Compatibility = "Capricorn & Taurus",
        .BirthStone = "Sapphire",
        .Quality = "Mutable",
        .PositiveTraits = "You are very modest by nature. You are practical, hard-working and reliable, and you take pride in doing a job well. You have a sharp and analytical mind, and you spot the one wrong figure on a page. You are helpful and kind, and you are happiest when you are being of real use to someone. You are tidy and well-organized, and you bring order to any muddle. You are honest and sincere, and your friends trust your advice. You care about health and you look after yourself and those around you with quiet devotion.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "Your need for neatness may make them fussy, and you can be far too critical of yourself and of others. You may worry endlessly over small things and lose sight of the bigger picture. You can be a perfectionist who is never satisfied with the results. Relaxation often eludes you, and you may come across as rather cold and distant.",
        .FamousPersons = kVirgoPersons,
    },
    {
        .Sign = "Libra",
        .Element = "Air",
        .RulingPlanet = "Venus",
        .LuckyNumber = "6 & 9",
        .LuckyColor = "Blue",
        .LuckyDay = "Friday",
        .Compatibility = "Aquarius and Gemini",
        .BirthStone = "Opal",
        .Quality = "Cardinal",
        .PositiveTraits = "You are highly diplomatic individuals. Fairness guides you, and you always try to see both sides of every question. You are charming and sociable, and people warm to you quickly, even perfect strangers. You love peace and harmony, and you will go out of your way to smooth over quarrels. You have a fine sense of beauty and good taste, and you enjoy art, music and elegant surroundings. You are a natural partner, and you are at your best when you share your life with someone you love. You are gracious and considerate, and you rarely say an unkind word. You are intelligent and you can argue a case with great skill. Your gentle manner hides a clear mind, and your friends value your balanced and thoughtful advice.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You cannot take make decisions for themselves. You may weigh every choice for so long that the chance to act slips away. You can be indecisive and easily swayed by the opinions of others. You may avoid conflict at any cost, even when a hard word is needed. You can be superficial at times and vain about your looks. You may also depend too much on others for praise.",
        .FamousPersons = kLibraPersons,
    },
    {
        .Sign = "Scorpio",
        .Element = "Water",
        .RulingPlanet = "Pluto and Mars",
        .LuckyNumber = "2 & 4",
        .LuckyColor = "Burgundy and Black",
        .LuckyDay = "Tuesday",
        .Compatibility = "Cancer & Pisces",
        .BirthStone = "Topaz",
        .Quality = "Fixed",
        .PositiveTraits = "You are intense and strong willed people, and whatever you do, you do with your whole heart. You are passionate and determined, and once you have set a goal nothing can turn you aside. You are perceptive and you can see through pretense in an instant. You have great courage and you face hard truths that others would rather avoid. You are loyal to the very end, and your friends know they can count on you in any crisis. You are resourceful, and you can rise again after the heaviest blow. You have a magnetic presence and a deep, quiet charm. You keep secrets well and you are a trusted confidant. Your emotional depth gives you great insight into people, and you use it to help those you care about.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "Your bluntness may hurt a lot of people. You can be jealous and possessive, and you may demand more loyalty than you are willing to give. You find it very hard to forgive and you may nurse a grudge for years. You can be secretive and suspicious, and you may test the people around you without telling them. When you are crossed you may seek bitter revenge. You can be obsessive and controlling when you feel insecure. You may hide your true feelings so well that even those closest to you cannot reach you.",
        .FamousPersons = kScorpioPersons,
    },
    {
        .Sign = "Sagittarius",
        .Element = "Fire",
        .RulingPlanet = "Jupiter",
        .LuckyNumber = "5 & 7",
        .LuckyColor = "Purple",
        .LuckyDay = "Thursday",
        .Compatibility = "Aries & Leo",
        .BirthStone = "Turquoise",
        .Quality = "Mutable",
        .PositiveTraits = "You are a happy go lucky lot who meet life with a smile and an open mind. You are optimistic and cheerful, and you believe that the best is always just around the corner. You love freedom and adventure, and you long to travel far and wide across many lands. You are born explorers. You are honest and straightforward, and you say exactly what you think. You have a great sense of humor and you can make people laugh even in the darkest of times. You are generous and broad-minded, and you accept people as they are. You are curious about ideas, and you enjoy philosophy, learning and long conversations late into the night. You are enthusiastic and you throw yourself into new projects with boundless energy. You are friendly and sociable, and you make friends wherever you go. Your faith in the future inspires others, and your zest for life is a gift to everyone you meet.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You may be too outspoken for your own good. You can be tactless and may hurt people without ever meaning to. You are restless and commitment to one person or one plan may be hard for you. You can be careless with money and with details. You may promise more than you can deliver. You sometimes take foolish risks and you may lose patience with anyone who tries to slow you down.",
        .FamousPersons = kSagittariusPersons,
    },
    {
        .Sign = "Capricorn",
        .Element = "Earth",
        .RulingPlanet = "Saturn",
        .LuckyNumber = "8, 2",
        .LuckyColor = "Brown",
        .LuckyDay = "Saturday",
        .Compatibility = "Taurus & Virgo",
        .BirthStone = "Garnet",
        .Quality = "Cardinal",
        .PositiveTraits = "You are people with a traditional frame of mind. You are ambitious and disciplined, and you climb steadily toward your goals one step at a time. You are responsible and reliable, and others trust you with important tasks. You are patient and you know that lasting success takes time. You are practical and careful, and you plan ahead for every possibility. You have a dry wit that surprises people who think you are too serious. You are loyal to your family and you take your duties to them to heart. You respect experience and you learn from those who came before you. Hard-working by nature, you never shirk a difficult task. Your quiet determination and good sense earn you respect, and you often rise to a position of authority.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You are very rigid in nature, and you may resist change even when it would do you good. You can be pessimistic and you may expect the worst. You sometimes take life too seriously and forget to enjoy yourself. You can be cold and distant, and you may hide your feelings behind a wall of reserve. You may put work before the people you love. You can be stubborn and set in your ways, and you may look down on those who do not share your standards. You may be too concerned with status and money. Relax now and then and let others see your warmer side.",
        .FamousPersons = kCapricornPersons,
    },
    {
        .Sign = "Aquarius",
        .Element = "Air",
        .RulingPlanet = "Uranus and Saturn",
        .LuckyNumber = "1, 7",
        .LuckyColor = "Violet",
        .LuckyDay = "Wednesday",
        .Compatibility = "Taurus & Virgo",
        .BirthStone = "Amethyst",
        .Quality = "Fixed",
        .PositiveTraits = "You are magnetic in nature and people are drawn to your original mind. You are independent and inventive, and you love ideas that nobody has thought of before. You are friendly and humane, and you care deeply about the good of the world. You are open-minded and tolerant, and you accept people from every walk of life. Injustice rouses you, and you will fight for the causes you believe in. You are intelligent and clear-thinking, and you can see far into the future. You value freedom, both your own and that of others. As a friend you are loyal and always ready to help in hard times. You are unconventional and you are not afraid to be different. Your vision and your ideals make you a natural reformer, and you inspire others to think for themselves.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You do not make friends very easily, because you keep a cool distance until you are sure of someone. You can be detached and may seem aloof even to those who love you. You may be stubborn about your opinions and refuse to change your mind once it is made up. You can be unpredictable, and your sudden changes of plan may confuse those around you. You sometimes rebel just to rebel. You may care more for humanity in general than for the people closest to you. You can be tactless when you speak your mind, and you may find emotional scenes uncomfortable. You may also be too proud to ask for help. Letting others come a little closer would warm your life.",
        .FamousPersons = kAquariusPersons,
    },
    {
        .Sign = "Pisces",
        .Element = "Water",
        .RulingPlanet = "Neptune and Jupiter",
        .LuckyNumber = "2, 6",
        .LuckyColor = "Sea green",
        .LuckyDay = "Friday",
        .Compatibility = "Taurus & Virgo",
        .BirthStone = "Aquamarine",
        .Quality = "Mutable",
        .PositiveTraits = "You are very adjusting, friendly and good- natured people. You are compassionate and kind, and you feel the pain of others as if it were your own. You are imaginative and artistic, and you often have a gift for music, poetry, dance or painting. You are intuitive and you can sense what lies beneath the surface. You are gentle and selfless, and you will give your time freely to anyone in need. You are romantic and devoted, and you love entirely, for life. You are easy-going, patient and tolerant, and you seldom judge others. You have a rich inner life and a vivid world of dreams and of visions. Your sympathy and understanding make you a wonderful friend and a natural healer.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You want people to sympathize with your personal problems. You can be overly sensitive and easily hurt. You may escape from reality into daydreams when life becomes hard. Stronger personalities may lead you where you never meant to go. You may be too trusting and people may take advantage of your good nature. You sometimes play the victim to win attention. Try to face your problems with courage, then stand firm.",
        .FamousPersons = kPiscesPersons,
    },
}};
// clang-format on

} // namespace

const std::array<StarSignRecord, 12> &starSignRecords()
{
    return kSigns;
}

} // namespace zodiquill
