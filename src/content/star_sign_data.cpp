#include "famous_person.h"
#include "star_sign_records.h"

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
        .NegativeTraits = "You may be arrogant and domineering. You like to have your own way, and others who move more slowly soon test your patience. Many projects begin with great zeal and are dropped once the excitement wears off. Quick-tempered as you are, you sometimes speak before you think, which may wound people you care about. Risks get taken without weighing the cost to you or others, and failure rarely teaches you much. When your plans are at stake, selfishness can creep in. Taking orders annoys you, and admitting that somebody else was right is harder still. Looking before you leap would spare you much trouble.",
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
        .PositiveTraits = "You are patient and enduring in nature. Practical and reliable, you keep every promise you make. You work steadily toward your goals, and setbacks rarely discourage you. Security matters to you, so you build your life on firm foundations. A deep love of comfort and beauty draws you to good food, fine music and the quiet pleasures of home. Warm-hearted and affectionate, you are the one your friends lean on in hard times. Pressure leaves you steady, and in a crisis your pulse hardly rises. With a good eye for money, you manage it wisely. Gardens, kitchens and old trees bring you contentment. In love and in friendship you are loyal, giving your trust slowly but completely. Your strength lies in your staying power and your sense of what truly lasts.",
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
        .PositiveTraits = "You are very adjusting in nature and you fit easily into any company. Everything stirs your curiosity, and you love to learn, to read and to talk about what you have found. A quick and lively mind lets you grasp a new idea in moments. Witty and charming, you delight people with your sense of humor. Words are your home ground, whether you speak or write them. Change suits you, and you can juggle several tasks at once without losing your good cheer. Youthful in spirit, you never lose your sense of wonder. Letters, messages and phone calls are never a chore to you. Friendships come quickly, and you keep in touch with a wide circle of people. Your versatility lets you succeed in many fields, and you bring fresh energy to every one of them.",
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
        .PositiveTraits = "You are very sensitive in nature and you feel the moods of others almost before they do. Caring and protective, you look after your family and friends with real devotion. Home means a great deal to you, and you make it a warm and welcoming place for everyone who enters. A strong intuition often tells you what someone needs without a word being spoken. Once you love someone, you love them for life, for you are loyal and tender-hearted. Your good memory treasures the past, keeping old letters, photographs and traditions alive. You are imaginative and creative, and your gentle humor can ease the hardest day. Money is handled with care, and you like to save for the future. Water and moonlight can calm you when nothing else will help. When you set your heart on something, you hold on until you get it. Your kindness makes people feel safe and at home with you.",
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
        .PositiveTraits = "You are leaders and have a magnetic personality. Warm, generous and full of life, you draw people as though to the sun. Confidence and pride lend you great dignity; you enter a room as if it had been waiting for you. Your big heart gives freely to those you love.",
        .PositiveTraitsContinued = "You love drama and being cast in the main role. A creative flair and a gift for entertaining others serve you on stage or at the dinner table. Friends find in you a loyal protector who stands up for them without hesitation. Ambition sets your aim high, and courage and energy carry you to your goals. Your cheerful enthusiasm can lift a sleepy household, and a dull evening turns into a party when you arrive. Anything mean or petty repels you, for your nature is frank and open. As a natural organizer, you can inspire a team to give its best. Luxury and fine taste appeal to you, but good fortune is something you are happy to share. Warmth and playfulness keep you young at heart, and your presence makes any gathering a celebration.",
        .NegativeTraits = "You have a violent temper. When your pride is hurt you may roar first and think later. Vanity can make you crave attention and praise more than is good for you. At times you try to dominate others, and sharing the spotlight does not come easily. Criticism is hard for you to swallow, and you can be bossy and stubborn. Lavish spending to impress people may leave you regretting the cost. You can be arrogant, assuming that your way is always the best way. Good advice may be ignored simply because it came from someone else. When you feel unappreciated, you can sulk for days. Let others shine as well, and your own light will only grow brighter.",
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
        .PositiveTraits = "You are very modest by nature. Practical, hard-working and reliable, you take pride in doing a job well. Your sharp, analytical mind spots the one wrong figure on a page. Nothing pleases you more than being of real use to someone. Small kindnesses, quietly done, show your love. Muddle gives way to order wherever you work, for you are tidy and well-organized. Friends trust your advice because it is honest and sincere. You care about health, and you look after yourself and those around you with quiet devotion.",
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
        .PositiveTraits = "You are highly diplomatic individuals. Fairness guides you, and you always try to see both sides of every question. Charming and sociable, you win people over quickly, even perfect strangers. Peace and harmony matter so much that you will go out of your way to smooth over quarrels. A fine sense of beauty and good taste draws you to art, music and elegant surroundings. You are a natural partner, at your best when you share your life with someone you love. Gracious and considerate, you rarely say an unkind word. A lovely table gives you more joy than costly gifts. In argument you can make a case with great skill. Your gentle manner hides a clear mind, and your friends value your balanced and thoughtful advice.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You cannot take make decisions for themselves. Every choice may be weighed for so long that the chance to act slips away. The opinions of others sway you too easily. Conflict is something you avoid at any cost, even when a hard word is needed. At times you can be quite superficial and vain about your looks. Praise from others may matter to you more than it should.",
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
        .PositiveTraits = "You are intense and strong willed people, and whatever you do, you do with your whole heart. Passionate and determined, you let nothing turn you aside once a goal is set. Pretense does not fool you for an instant. With great courage you face hard truths that others would rather avoid. Loyal to the very end, you are the one friends count on in any crisis. Resourceful as you are, you can rise again after the heaviest blow. A magnetic presence and a deep, quiet charm draw people to you. Secrets are safe with you, and many choose you as their confidant. Once you trust someone, you guard the bond. Your emotional depth gives you great insight into people, and you use it to help those you care about.",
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
        .PositiveTraits = "You are a happy go lucky lot who meet life with a smile and an open mind. Optimism comes naturally, and you believe that the best is always just around the corner. Freedom and adventure call to you; you long to travel far and wide, for you are born explorers. You are honest and straightforward and say exactly what you think. A great sense of humor lets you make people laugh even in the darkest of times. Generous and broad-minded, you accept people as they are. Ideas fascinate you, whether in philosophy, in study or in long conversations late into the night. New projects get all of your boundless energy. Rules that make no sense chafe you, and you question them openly. A map, a bag and a free week are all you need to be happy. Strangers become friends wherever you go. Your faith in the future inspires others, and your zest for life is a gift to everyone you meet.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You may be too outspoken for your own good. Tactless words can hurt people without your ever meaning them to. Restless by nature, you find it hard to settle on one person or one plan. Money and details suffer from your careless ways. Promises may run ahead of what you can deliver. Now and then you take a foolish risk, and anyone who tries to slow you down tries your patience.",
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
        .PositiveTraits = "You are people with a traditional frame of mind. Ambitious and disciplined, you climb steadily toward your goals one step at a time. Others trust you with important tasks because you are responsible and reliable. Patience tells you that lasting success takes time. You are practical and careful, and you plan ahead for every possibility. A dry wit surprises people who think you are too serious. Family duties are something you take to heart. Age suits you; many of you seem to grow younger with the years. You honor experience and learn from those who came before you. Hard-working by nature, you never shirk a difficult task. Your quiet determination and good sense earn you respect, and you often rise to a position of authority.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You are very rigid in nature, and you may resist change even when it would do you good. Pessimism comes easily, and you may expect the worst. Life can seem so serious to you that you forget to enjoy yourself. Behind a wall of reserve, you may hide your feelings and seem cold and distant. Work may come before the people you love. Stubborn and set in your ways, you may look down on those who do not share your standards. Status and money may matter to you too much. You are sparing in praise. Relax now and then and let others see your warmer side.",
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
        .NegativeTraits = "You do not make friends very easily, because you keep a cool distance until you are sure of someone. Even those who love you may find you detached and aloof. Once you have formed an opinion, it rarely changes. Rules made by others may strike you as made to be broken. Sudden changes of plan make you unpredictable and may confuse those around you. Sometimes you rebel just to rebel. Humanity in general may receive more of your care than the people closest to you. When you speak your mind, tact can go missing, and emotional scenes make you uncomfortable. Pride may also stop you asking for help. Letting others come a little closer would warm your life.",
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
        .PositiveTraits = "You are very adjusting, friendly and good- natured people. Compassion runs deep in you, and you feel the pain of others as if it were your own. Imaginative and artistic, you often have a gift for music, poetry, dance or painting. Your intuition senses what lies beneath the surface. Animals, children and strangers trust your kindness at once. Gentle and selfless, you give your time freely to anyone in need. In love you are romantic and devoted, for life. You are easy-going, patient and tolerant, and you seldom judge others. A rich inner life and a vivid world of dreams keep you company always. Your sympathy and understanding make you a wonderful friend and a natural healer.",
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
