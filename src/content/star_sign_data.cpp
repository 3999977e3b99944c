#include "famous_person.h"
#include "star_sign_records.h"

#include <QtGlobal>

#include <array>
#include <string_view>

namespace zodiquill {

namespace {

// Each paragraph is one line of plain ASCII text with one blank between
// sentences; English readings show them exactly as written here, other
// languages their translation (the sign names are the keys and stay). Every famous
// person carries a birth date well inside the sign, so that a date two
// days either side still falls under the same sign.

// clang-format off
constexpr FamousPerson kAriesPersons[] = {
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Francis Ford Coppola"), 1939, 4, 7},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Keira Knightley"), 1985, 3, 26},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Kristen Stewart"), 1990, 4, 9},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Pharrell Williams"), 1973, 4, 5},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Robin Wright"), 1966, 4, 8},
};

constexpr FamousPerson kTaurusPersons[] = {
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Stevie Wonder"), 1950, 5, 13},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Barbra Streisand"), 1942, 4, 24},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Michelle Pfeiffer"), 1958, 4, 29},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Cate Blanchett"), 1969, 5, 14},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Adele"), 1988, 5, 5},
};

constexpr FamousPerson kGeminiPersons[] = {
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Cillian Murphy"), 1976, 5, 25},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Kylie Minogue"), 1968, 5, 28},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Natalie Portman"), 1981, 6, 9},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Helena Bonham Carter"), 1966, 5, 26},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Isabella Rossellini"), 1952, 6, 18},
};

constexpr FamousPerson kCancerPersons[] = {
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Angela Merkel"), 1954, 7, 17},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Tony Leung"), 1962, 6, 27},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Ariana Grande"), 1993, 6, 26},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Margot Robbie"), 1990, 7, 2},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Shohei Ohtani"), 1994, 7, 5},
};

constexpr FamousPerson kLeoPersons[] = {
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Antonio Banderas"), 1960, 8, 10},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Sandra Bullock"), 1964, 7, 26},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Helen Mirren"), 1945, 7, 26},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "James Cameron"), 1954, 8, 16},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Donnie Yen"), 1963, 7, 27},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Pete Sampras"), 1971, 8, 12},
};

constexpr FamousPerson kVirgoPersons[] = {
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Shania Twain"), 1965, 8, 28},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Gloria Estefan"), 1957, 9, 1},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Hans Zimmer"), 1957, 9, 12},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Claudia Schiffer"), 1970, 8, 25},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Ronaldo Nazario"), 1976, 9, 18},
};

constexpr FamousPerson kLibraPersons[] = {
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Naomi Osaka"), 1997, 10, 16},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Wynton Marsalis"), 1961, 10, 18},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Hugh Jackman"), 1968, 10, 12},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Serena Williams"), 1981, 9, 26},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Gwyneth Paltrow"), 1972, 9, 27},
};

constexpr FamousPerson kScorpioPersons[] = {
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Eliud Kipchoge"), 1984, 11, 5},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Peter Jackson"), 1961, 10, 31},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Julia Roberts"), 1967, 10, 28},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Hillary Clinton"), 1947, 10, 26},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Anne Hathaway"), 1982, 11, 12},
};

constexpr FamousPerson kSagittariusPersons[] = {
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Kenneth Branagh"), 1960, 12, 10},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Brad Pitt"), 1963, 12, 18},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Taylor Swift"), 1989, 12, 13},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Kim Basinger"), 1953, 12, 8},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Amanda Seyfried"), 1985, 12, 3},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Jennifer Connelly"), 1970, 12, 12},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Billie Eilish"), 2001, 12, 18},
};

constexpr FamousPerson kCapricornPersons[] = {
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Anthony Hopkins"), 1937, 12, 31},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Hayao Miyazaki"), 1941, 1, 5},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Rowan Atkinson"), 1955, 1, 6},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Bradley Cooper"), 1975, 1, 5},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Orlando Bloom"), 1977, 1, 13},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Eddie Redmayne"), 1982, 1, 6},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Shirley Bassey"), 1937, 1, 8},
};

constexpr FamousPerson kAquariusPersons[] = {
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Oprah Winfrey"), 1954, 1, 29},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Jennifer Aniston"), 1969, 2, 11},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Harry Styles"), 1994, 2, 1},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Mikhail Baryshnikov"), 1948, 1, 27},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Christie Brinkley"), 1954, 2, 2},
};

constexpr FamousPerson kPiscesPersons[] = {
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Shaquille O'Neal"), 1972, 3, 6},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Jackie Joyner-Kersee"), 1962, 3, 3},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Drew Barrymore"), 1975, 2, 22},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Jennifer Love Hewitt"), 1979, 2, 21},
    FamousPerson{QT_TRANSLATE_NOOP("FamousPerson", "Stephen Curry"), 1988, 3, 14},
};

constexpr std::array<StarSignRecord, 12> kSigns{{
    {
        .sign = "Aries",
        .element = QT_TRANSLATE_NOOP("StarSign", "Fire"),
        .rulingPlanet = QT_TRANSLATE_NOOP("StarSign", "Mars"),
        .luckyNumber = QT_TRANSLATE_NOOP("StarSign", "9"),
        .luckyColor = QT_TRANSLATE_NOOP("StarSign", "Red"),
        .luckyDay = QT_TRANSLATE_NOOP("StarSign", "Tuesday"),
        .compatibility = QT_TRANSLATE_NOOP("StarSign", "Leo & Sagittarius"),
        .birthStone = QT_TRANSLATE_NOOP("StarSign", "Diamond"),
        .quality = QT_TRANSLATE_NOOP("StarSign", "Cardinal"),
        //: Aries: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("StarSign", "You may be pioneers in your fields, and Aries, the first sign of the zodiac, gives you the courage to start what nobody else has dared to begin. You arrive with the spring equinox, when the days begin to outgrow the nights, and you share its fresh force. Mars, the planet of action, makes you direct and decisive: you see a goal, lower your horns like the Ram, and charge. Competition sharpens your wits, and you enjoy a fair contest as much as victory. Honest to the bone, you never play games with people's feelings. A closed door is, to you, something to butt open. Your Ram wore the golden fleece that heroes sailed far to win, and you too aim for prizes worth the voyage. You are quick to back a newcomer with a bold idea."),
        .positiveTraitsContinued = {},
        //: Aries: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("StarSign", "You may be arrogant and domineering. Without asking whether anyone minds, you take over a shared task, and slower colleagues can feel pushed aside. Patience wears thin within minutes, above all in heavy traffic. You answer before the question is finished, and a friend's slow story may never reach its end. Many of your projects stay half built once the excitement of starting them has faded. In a hurry, you overlook the small courtesies, forgetting to say thank you or ask how others are. When your own plans are at stake, selfishness can take hold, and others may feel they exist only to help you win."),
        .famousPersons = kAriesPersons,
    },
    {
        .sign = "Taurus",
        .element = QT_TRANSLATE_NOOP("StarSign", "Earth"),
        .rulingPlanet = QT_TRANSLATE_NOOP("StarSign", "Venus"),
        .luckyNumber = QT_TRANSLATE_NOOP("StarSign", "6"),
        .luckyColor = QT_TRANSLATE_NOOP("StarSign", "Green"),
        .luckyDay = QT_TRANSLATE_NOOP("StarSign", "Friday"),
        .compatibility = QT_TRANSLATE_NOOP("StarSign", "Capricorn & Virgo"),
        .birthStone = QT_TRANSLATE_NOOP("StarSign", "Emerald"),
        .quality = QT_TRANSLATE_NOOP("StarSign", "Fixed"),
        //: Taurus: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("StarSign", "You are patient and enduring in nature. Born when spring is in full bloom, you carry the season's rich, steady calm, and under Venus, your ruling planet, you love beauty that you can touch, taste and hear. Taurus rules the throat, and many people of your sign have fine voices or a real gift for music. Your senses are keen: you notice the texture of cloth, the scent of a garden after spring rain, the quality of good bread or fine leather. Like the Bull grazing at peace in a meadow, you are gentle until provoked and strong when it matters. Hard work holds no terrors for you, and you build your security brick by brick rather than gambling on quick profits. Your affection, once given, is steady and generous, and it does not waver with passing moods."),
        .positiveTraitsContinued = {},
        //: Taurus: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("StarSign", "You are very stubborn and inflexible. You plant your feet, and no amount of pushing moves you; only a good reason, slowly and patiently given, can. Possessiveness can color your love and friendship alike. Comfort can become a snare: you may stay in a dull job or a stale routine simply because it is safe and familiar. When your patience finally snaps, your anger is slow to cool and frightening to watch."),
        .famousPersons = kTaurusPersons,
    },
    {
        .sign = "Gemini",
        .element = QT_TRANSLATE_NOOP("StarSign", "Air"),
        .rulingPlanet = QT_TRANSLATE_NOOP("StarSign", "Mercury"),
        .luckyNumber = QT_TRANSLATE_NOOP("StarSign", "5"),
        .luckyColor = QT_TRANSLATE_NOOP("StarSign", "Yellow"),
        .luckyDay = QT_TRANSLATE_NOOP("StarSign", "Wednesday"),
        .compatibility = QT_TRANSLATE_NOOP("StarSign", "Aquarius & Libra"),
        .birthStone = QT_TRANSLATE_NOOP("StarSign", "Agate"),
        .quality = QT_TRANSLATE_NOOP("StarSign", "Mutable"),
        //: Gemini: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("StarSign", "You are very adjusting in nature and can change your pace and your tone to suit any company, from a children's party to a formal dinner. Mercury, the messenger of the gods, rules your sign, and words are your element: you talk, write and translate with grace, and you can explain a tax form to a child or a cartoon to a judge. The Twins of your sign suggest two minds in one body, and you can be serious and playful, scholar and clown, in the same hour. Castor and Pollux, the twins of Greek myth, shared everything, and you too share a good idea the moment you have it. Curiosity drives you; a single question can lead you through a whole afternoon of reading. News seems to reach you first, so people come to you to find out what is happening."),
        .positiveTraitsContinued = {},
        //: Gemini: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("StarSign", "You are inconsistent in your performance. You start a language in March and a guitar in May, and the March textbook gathers dust by June. Your two sides can pull in opposite directions, and people who met the bright twin on Monday may not recognize the bored one on Thursday. Words come so easily that you may talk over others or skim the surface of a subject. You may discuss your feelings cleverly without ever quite feeling them. Friends may feel that half of you is always somewhere else, already in the next conversation."),
        .famousPersons = kGeminiPersons,
    },
    {
        .sign = "Cancer",
        .element = QT_TRANSLATE_NOOP("StarSign", "Water"),
        .rulingPlanet = QT_TRANSLATE_NOOP("StarSign", "The Moon"),
        .luckyNumber = QT_TRANSLATE_NOOP("StarSign", "2"),
        .luckyColor = QT_TRANSLATE_NOOP("StarSign", "Silver"),
        .luckyDay = QT_TRANSLATE_NOOP("StarSign", "Monday"),
        .compatibility = QT_TRANSLATE_NOOP("StarSign", "Pisces & Scorpio"),
        .birthStone = QT_TRANSLATE_NOOP("StarSign", "Pearl"),
        .quality = QT_TRANSLATE_NOOP("StarSign", "Cardinal"),
        //: Cancer: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("StarSign", "You are very sensitive in nature, and you often sense what someone needs before they have said a word. The Crab, your symbol, wears a hard shell over a soft heart, and those who earn your trust soon discover how tender you are beneath a cautious first manner. Midsummer opens your season, and the Moon, which governs the tides and the rhythm of the months, rules you. Home is your harbor. You cook, keep family photographs and remember birthdays, and the whole family gathers around you. Memory is another gift: a song or a scent can take you back twenty years at once, and you hold on to stories, recipes and keepsakes and hand them down to the next generation. A crab never walks straight at a problem, and you often solve one by a patient, sideways route that others never see. In hard times you prove tenacious, for a crab does not let go once it has taken hold."),
        .positiveTraitsContinued = {},
        //: Cancer: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("StarSign", "You are very moody, and like the Moon that rules you, you go through phases: bright and sociable one week, withdrawn the next. A careless remark can wound you very deeply, and instead of saying so you may retreat inside your shell and wait for someone to notice. Your protectiveness can smother the people you love, especially children who are ready to stand on their own. You find it hard to let go of the past, and old hurts may resurface at the worst moment. Insecurity can make guilt and silence your weapons, when a direct request for what you want would work better."),
        .famousPersons = kCancerPersons,
    },
    {
        .sign = "Leo",
        .element = QT_TRANSLATE_NOOP("StarSign", "Fire"),
        .rulingPlanet = QT_TRANSLATE_NOOP("StarSign", "The Sun"),
        .luckyNumber = QT_TRANSLATE_NOOP("StarSign", "8 & 9"),
        .luckyColor = QT_TRANSLATE_NOOP("StarSign", "Gold"),
        .luckyDay = QT_TRANSLATE_NOOP("StarSign", "Sunday"),
        .compatibility = QT_TRANSLATE_NOOP("StarSign", "Aries & Sagittarius"),
        .birthStone = QT_TRANSLATE_NOOP("StarSign", "Ruby"),
        .quality = QT_TRANSLATE_NOOP("StarSign", "Fixed"),
        //: Leo: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("StarSign", "You are leaders and have a magnetic personality. The Sun is your ruler, and you too seem to give warmth and light to everyone in your orbit. Born in the height of summer, you carry yourself with the dignity of the Lion, and life often feels like a theater to you."),
        //: Leo: positive traits, second half (joined to the first with one blank)
        .positiveTraitsContinued = QT_TRANSLATE_NOOP("StarSign", "You love drama and being cast in the main role. On a real stage or at a family wedding, you know how to hold an audience, and you make other people feel part of the show rather than mere spectators. Your generosity is on the same grand scale: you give lavish gifts, throw memorable parties and praise the achievements of others warmly and in public. Loyalty is a point of honor for you, and you never forget a kindness. Creative work gives you deep satisfaction, above all when it is bold. Children adore you, because you never forget how to play. Meanness disgusts you. Sunday, the Sun's day, is yours, and you rest on it as royally as a lion. You lead with a big heart, and a team that follows you feels, for once, like the main cast."),
        //: Leo: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("StarSign", "You have a violent temper. When your pride is wounded, you roar first and think later, and everyone nearby feels the heat. Praise matters to you more than it should, and a week without applause leaves you sulking. Sharing the spotlight is hard: you may interrupt another person's moment to tell your own tale. Criticism, however gentle, can feel like an insult to your dignity. You may spend lavishly to impress and then regret it. Bossiness takes over when you are sure you know best, which is often. You may court new admirers while old friends wait their turn, and vanity can make you seem shallow to those who do not know your generous heart."),
        .famousPersons = kLeoPersons,
    },
    {
        .sign = "Virgo",
        .element = QT_TRANSLATE_NOOP("StarSign", "Earth"),
        .rulingPlanet = QT_TRANSLATE_NOOP("StarSign", "Mercury"),
        .luckyNumber = QT_TRANSLATE_NOOP("StarSign", "3 & 5"),
        .luckyColor = QT_TRANSLATE_NOOP("StarSign", "Blue"),
        .luckyDay = QT_TRANSLATE_NOOP("StarSign", "Wednesday"),
        .compatibility = QT_TRANSLATE_NOOP("StarSign", "Capricorn & Taurus"),
        .birthStone = QT_TRANSLATE_NOOP("StarSign", "Sapphire"),
        .quality = QT_TRANSLATE_NOOP("StarSign", "Mutable"),
        //: Virgo: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("StarSign", "You are very modest by nature. The Maiden of your sign holds a sheaf of wheat, a reminder that you were born at harvest time, when careful hands sort the good grain from the chaff. Your mind, ruled by Mercury, is sharp and analytical, and you can bring order to any muddled problem. Service is your quiet joy; you help without a fuss and without ever asking for credit. Health, good habits and useful skills interest you, and friends often come to you for a remedy. Everything you do is neat, thorough and honest."),
        .positiveTraitsContinued = {},
        //: Virgo: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("StarSign", "Your need for neatness may make them fussy: everyone who shares your home learns to straighten every cup before you see it. You are harder on yourself than on others. Small worries follow you from room to room. Perfectionism may stop you from finishing a task you began with pleasure, and you may seem cool when you are simply shy."),
        .famousPersons = kVirgoPersons,
    },
    {
        .sign = "Libra",
        .element = QT_TRANSLATE_NOOP("StarSign", "Air"),
        .rulingPlanet = QT_TRANSLATE_NOOP("StarSign", "Venus"),
        .luckyNumber = QT_TRANSLATE_NOOP("StarSign", "6 & 9"),
        .luckyColor = QT_TRANSLATE_NOOP("StarSign", "Blue"),
        .luckyDay = QT_TRANSLATE_NOOP("StarSign", "Friday"),
        .compatibility = QT_TRANSLATE_NOOP("StarSign", "Aquarius and Gemini"),
        .birthStone = QT_TRANSLATE_NOOP("StarSign", "Opal"),
        .quality = QT_TRANSLATE_NOOP("StarSign", "Cardinal"),
        //: Libra: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("StarSign", "You are highly diplomatic individuals. Day and night stand in balance at the autumn equinox, when your sign begins, and its symbol, the Scales, is the only one in the zodiac that is not a living creature. You weigh each side of a question, and people on both sides of a dispute leave feeling that you heard them. Grace is the gift of Venus, your ruler, and with it comes an eye for proportion: you can arrange flowers, furniture or a guest list so that everything sits in harmony. Partnership brings out your best, in love and work alike. You can calm a tense meeting with a few well-chosen words. The Scales belonged to Astraea, goddess of justice, and your sense of justice is rooted in reason rather than in anger."),
        .positiveTraitsContinued = {},
        //: Libra: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("StarSign", "You cannot take make decisions for themselves. Weighing every option may leave you so evenly balanced between two choices that you choose neither. The last person who speaks can easily sway you. You may keep a friendship you have outgrown rather than risk an unpleasant scene. Appearances can matter too much to you, and flattery can persuade you where facts cannot."),
        .famousPersons = kLibraPersons,
    },
    {
        .sign = "Scorpio",
        .element = QT_TRANSLATE_NOOP("StarSign", "Water"),
        .rulingPlanet = QT_TRANSLATE_NOOP("StarSign", "Pluto and Mars"),
        .luckyNumber = QT_TRANSLATE_NOOP("StarSign", "2 & 4"),
        .luckyColor = QT_TRANSLATE_NOOP("StarSign", "Burgundy and Black"),
        .luckyDay = QT_TRANSLATE_NOOP("StarSign", "Tuesday"),
        .compatibility = QT_TRANSLATE_NOOP("StarSign", "Cancer & Pisces"),
        .birthStone = QT_TRANSLATE_NOOP("StarSign", "Topaz"),
        .quality = QT_TRANSLATE_NOOP("StarSign", "Fixed"),
        //: Scorpio: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("StarSign", "You are intense and strong willed people, and everything you do, you do with full commitment. Late autumn, when the leaves come down and the year turns inward, is your time, and your sign is linked with change and renewal: old symbols show the scorpion rising again as an eagle. You share that power. After loss, you gather your strength and rebuild with a determination that astonishes others. Mars gives you courage, and Pluto gives you depth. You love to dig beneath the surface of any mystery, which makes you an excellent researcher, detective or doctor. People tell you more than they planned. Anyone who wins your trust gains a partner of rare loyalty and a confidant who never betrays a secret."),
        .positiveTraitsContinued = {},
        //: Scorpio: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("StarSign", "Your bluntness may hurt a lot of people. You sting only when provoked, but you say what others only think, and the truth lands hard. Jealousy is your chief weakness, and in love you may demand a devotion that no one could give without losing their freedom. Suspicion leads you to test people secretly, and they may fail tests they never knew they were taking. Powerlessness frightens you, and you may try to control every detail around you. You guard your own secrets, yet you may pry into everyone else's."),
        .famousPersons = kScorpioPersons,
    },
    {
        .sign = "Sagittarius",
        .element = QT_TRANSLATE_NOOP("StarSign", "Fire"),
        .rulingPlanet = QT_TRANSLATE_NOOP("StarSign", "Jupiter"),
        .luckyNumber = QT_TRANSLATE_NOOP("StarSign", "5 & 7"),
        .luckyColor = QT_TRANSLATE_NOOP("StarSign", "Purple"),
        .luckyDay = QT_TRANSLATE_NOOP("StarSign", "Thursday"),
        .compatibility = QT_TRANSLATE_NOOP("StarSign", "Aries & Leo"),
        .birthStone = QT_TRANSLATE_NOOP("StarSign", "Turquoise"),
        .quality = QT_TRANSLATE_NOOP("StarSign", "Mutable"),
        //: Sagittarius: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("StarSign", "You are a happy go lucky lot, and no other sign meets the world with a wider smile than yours. The Archer of your sign is a centaur, half scholar and half wild horse, with an arrow aimed high at the stars. Jupiter, the greatest planet, rules you and gives you a generous outlook. You want to see the world: maps, old atlases and distant cities call to you, and a long journey feeds your spirit. Philosophy and the big questions of life keep you talking far into the night. Honesty is a firm principle for you, and you would rather speak an awkward truth than a comfortable lie. Your humor is broad and warm, and you find something funny even in a missed train. In the Greek myth, the wise centaur Chiron taught heroes; you too have a gift for teaching, and your enthusiasm opens other minds. Luck, the gift of Jupiter, often finds you, perhaps because you go out to meet it."),
        .positiveTraitsContinued = {},
        //: Sagittarius: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("StarSign", "You may be too outspoken for your own good. An arrow once shot cannot be called back, and a careless word from you can wound a friend before you even notice. Birthdays and family reunions may slip past while you roam. Details irk you, so bills and forms pile up unopened. Optimism may also lead you to overcommit your hours, and to back a long shot where caution would be wiser."),
        .famousPersons = kSagittariusPersons,
    },
    {
        .sign = "Capricorn",
        .element = QT_TRANSLATE_NOOP("StarSign", "Earth"),
        .rulingPlanet = QT_TRANSLATE_NOOP("StarSign", "Saturn"),
        .luckyNumber = QT_TRANSLATE_NOOP("StarSign", "8, 2"),
        .luckyColor = QT_TRANSLATE_NOOP("StarSign", "Brown"),
        .luckyDay = QT_TRANSLATE_NOOP("StarSign", "Saturday"),
        .compatibility = QT_TRANSLATE_NOOP("StarSign", "Taurus & Virgo"),
        .birthStone = QT_TRANSLATE_NOOP("StarSign", "Garnet"),
        .quality = QT_TRANSLATE_NOOP("StarSign", "Cardinal"),
        //: Capricorn: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("StarSign", "You are people with a traditional frame of mind. Your sign begins at the winter solstice, the darkest day of the year, after which the light returns a minute at a time, and you make progress in the same patient way. The Sea-goat of your sign can climb the steepest mountain one sure step at a time. Saturn, the planet of time and discipline, teaches you to plan in years rather than weeks. You respect experience and the lessons of those before you, and you honor your family's traditions. You take on responsibility early in life. Your dry humor takes people by surprise, because it hides behind a serious face. Many of your sign seem to grow lighter and happier with age, as if the long, hard climb had finally earned them a view."),
        .positiveTraitsContinued = {},
        //: Capricorn: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("StarSign", "You are very rigid in nature and may insist on the proper form even when nobody else minds it. Saturn can give you a melancholy streak, and in a low mood nothing you do feels like enough. Fun can seem a waste of time, so you rarely stop to celebrate. You can be a stern taskmaster, expecting others to keep your hours. An idle afternoon can make you feel guilty, as though Saturn were watching the clock. You may prize status, titles or money too highly and judge others by their rank. You may dismiss a young person's idea simply because it is new."),
        .famousPersons = kCapricornPersons,
    },
    {
        .sign = "Aquarius",
        .element = QT_TRANSLATE_NOOP("StarSign", "Air"),
        .rulingPlanet = QT_TRANSLATE_NOOP("StarSign", "Uranus and Saturn"),
        .luckyNumber = QT_TRANSLATE_NOOP("StarSign", "1, 7"),
        .luckyColor = QT_TRANSLATE_NOOP("StarSign", "Violet"),
        .luckyDay = QT_TRANSLATE_NOOP("StarSign", "Wednesday"),
        .compatibility = QT_TRANSLATE_NOOP("StarSign", "Taurus & Virgo"),
        .birthStone = QT_TRANSLATE_NOOP("StarSign", "Amethyst"),
        .quality = QT_TRANSLATE_NOOP("StarSign", "Fixed"),
        //: Aquarius: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("StarSign", "You are magnetic in nature, and people are drawn to you by the originality of your ideas rather than by an effort to please. The Water Bearer of your sign pours out water for everyone who is thirsty, and your care reaches beyond your own circle to humanity at large. Uranus, your modern ruler, is the planet of invention and sudden insight, and you are quick to see how a new machine or idea could change everyday life. Saturn, your older ruler, adds method to that spark. You treat everyone as an equal, whatever their age, wealth or origin. People of every kind find a place in your wide circle of acquaintances, and you relish conversations that challenge your views. You are unafraid to be different, and you encourage others to think for themselves."),
        .positiveTraitsContinued = {},
        //: Aquarius: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("StarSign", "You do not make friends very easily, even though acquaintances gather around you at every party; real closeness takes longer, because you keep a cool distance until you are sure of a person. Once you form an opinion, arguments seldom change it. Your eccentric habits can puzzle people, and you may enjoy shocking them a little more than is kind. A new idea can strike like lightning, and you may change the whole plan overnight and expect everyone to follow. You may care more about humanity in general than about the one person who needs you today. Emotional scenes and tears make you uneasy, and pride can stop you from asking for help when you need it."),
        .famousPersons = kAquariusPersons,
    },
    {
        .sign = "Pisces",
        .element = QT_TRANSLATE_NOOP("StarSign", "Water"),
        .rulingPlanet = QT_TRANSLATE_NOOP("StarSign", "Neptune and Jupiter"),
        .luckyNumber = QT_TRANSLATE_NOOP("StarSign", "2, 6"),
        .luckyColor = QT_TRANSLATE_NOOP("StarSign", "Sea green"),
        .luckyDay = QT_TRANSLATE_NOOP("StarSign", "Friday"),
        .compatibility = QT_TRANSLATE_NOOP("StarSign", "Taurus & Virgo"),
        .birthStone = QT_TRANSLATE_NOOP("StarSign", "Aquamarine"),
        .quality = QT_TRANSLATE_NOOP("StarSign", "Mutable"),
        //: Pisces: positive traits
        .positiveTraits = QT_TRANSLATE_NOOP("StarSign", "You are very adjusting, friendly and good- natured people. Pisces is the last sign of the zodiac, and tradition says it holds a little of all the others, which may explain how easily you understand people unlike yourself. Your imagination is as wide as the sea of Neptune, your ruler; music, poetry, dance and film can move you to tears. Your compassion is deep and practical: you visit the sick, sit with the lonely and remember people others forget. Animals and strangers trust you at once. Your sign closes the winter, and you carry its quiet hope of spring. The two Fish of your symbol swim opposite ways, and you can live happily in the everyday world and the world of dreams."),
        .positiveTraitsContinued = {},
        //: Pisces: negative traits
        .negativeTraits = QT_TRANSLATE_NOOP("StarSign", "You want people to sympathize with your personal problems. You may listen to their advice with gratitude and then follow none of it. When life turns harsh, you tend to slip into daydreams or distractions instead of facing it. Like a fish in a current, you can be carried far from where you meant to go, and may drift for years without a plan. You may also play the martyr, giving too much and secretly resenting it."),
        .famousPersons = kPiscesPersons,
    },
}};
// clang-format on

} // namespace

const std::array<StarSignRecord, 12> &starSignRecords()
{
    return kSigns;
}

} // namespace zodiquill
