// The fixed descriptions of the twelve Chinese zodiac animals and of the five
// elements. Every paragraph is one line of plain ASCII text with a single blank
// between sentences. Each famous person carries a birth date so that a test can
// confirm the person really was born in the animal's year.

#include "chinese_animal_records.h"

namespace zodiquill {

namespace {

// clang-format off

constexpr FamousPerson kRatPersons[] = {
    {"Scarlett Johansson", 1984, 11, 22},
    {"Antonio Banderas", 1960, 8, 10},
    {"Mark Zuckerberg", 1984, 5, 14},
    {"Cameron Diaz", 1972, 8, 30},
    {"Eminem", 1972, 10, 17},
};

constexpr FamousPerson kOxPersons[] = {
    {"Barack Obama", 1961, 8, 4},
    {"Meryl Streep", 1949, 6, 22},
    {"George Clooney", 1961, 5, 6},
    {"Jack Nicholson", 1937, 4, 22},
    {"Dustin Hoffman", 1937, 8, 8},
    {"Bruce Springsteen", 1949, 9, 23},
    {"Jane Fonda", 1937, 12, 21},
};

constexpr FamousPerson kTigerPersons[] = {
    {"Leonardo DiCaprio", 1974, 11, 11},
    {"Penelope Cruz", 1974, 4, 28},
    {"Stevie Wonder", 1950, 5, 13},
    {"Tom Cruise", 1962, 7, 3},
    {"Demi Moore", 1962, 11, 11},
    {"Usain Bolt", 1986, 8, 21},
};

constexpr FamousPerson kRabbitPersons[] = {
    {"Angelina Jolie", 1975, 6, 4},
    {"David Beckham", 1975, 5, 2},
    {"Andy Murray", 1987, 5, 15},
    {"Brad Pitt", 1963, 12, 18},
    {"Lionel Messi", 1987, 6, 24},
    {"Kate Winslet", 1975, 10, 5},
};

constexpr FamousPerson kDragonPersons[] = {
    {"John Lennon", 1940, 10, 9},
    {"Cillian Murphy", 1976, 5, 25},
    {"Benedict Cumberbatch", 1976, 7, 19},
};

constexpr FamousPerson kSnakePersons[] = {
    {"Sarah Jessica Parker", 1965, 3, 25},
    {"Robert Downey Jr.", 1965, 4, 4},
    {"Pierce Brosnan", 1953, 5, 16},
    {"Daniel Radcliffe", 1989, 7, 23},
    {"Taylor Swift", 1989, 12, 13},
    {"Kim Basinger", 1953, 12, 8},
};

constexpr FamousPerson kHorsePersons[] = {
    {"Paul McCartney", 1942, 6, 18},
    {"Harrison Ford", 1942, 7, 13},
    {"Jackie Chan", 1954, 4, 7},
    {"Emma Watson", 1990, 4, 15},
    {"Denzel Washington", 1954, 12, 28},
};

constexpr FamousPerson kGoatPersons[] = {
    {"Mick Jagger", 1943, 7, 26},
    {"Robert De Niro", 1943, 8, 17},
    {"Bruce Willis", 1955, 3, 19},
    {"Nicole Kidman", 1967, 6, 20},
    {"Whoopi Goldberg", 1955, 11, 13},
    {"Keith Richards", 1943, 12, 18},
};

constexpr FamousPerson kMonkeyPersons[] = {
    {"Tom Hanks", 1956, 7, 9},
    {"Celine Dion", 1968, 3, 30},
    {"Michael Douglas", 1944, 9, 25},
    {"Christina Aguilera", 1980, 12, 18},
    {"Kim Kardashian", 1980, 10, 21},
    {"Kylie Minogue", 1968, 5, 28},
};

constexpr FamousPerson kRoosterPersons[] = {
    {"Beyonce", 1981, 9, 4},
    {"Jennifer Lopez", 1969, 7, 24},
    {"Roger Federer", 1981, 8, 8},
    {"Britney Spears", 1981, 12, 2},
};

constexpr FamousPerson kDogPersons[] = {
    {"Bill Clinton", 1946, 8, 19},
    {"Freddie Mercury", 1946, 9, 5},
    {"Sylvester Stallone", 1946, 7, 6},
    {"Steven Spielberg", 1946, 12, 18},
    {"Andre Agassi", 1970, 4, 29},
    {"Madonna", 1958, 8, 16},
    {"Justin Bieber", 1994, 3, 1},
    {"Prince", 1958, 6, 7},
};

constexpr FamousPerson kPigPersons[] = {
    {"Elton John", 1947, 3, 25},
    {"Arnold Schwarzenegger", 1947, 7, 30},
    {"Ewan McGregor", 1971, 3, 31},
    {"Mark Wahlberg", 1971, 6, 5},
    {"Brian May", 1947, 7, 19},
};

constexpr std::array<ChineseAnimalRecord, 12> kAnimals{{
    {
        .Animal = "Rat",
        .RulingPlanet = "Jupiter",
        .MostCompSign = "Dragon, Monkey",
        .LeastCompSign = "Horse",
        .LuckyColor = "Light Blue",
        .GemStone = "Carbuncle, Red Garnet",
        .Energy = "Yin (positive)",
        .LuckySeason = "Winter",
        .LuckyMonth = "December",
        .PositiveTraits = "You are considered to be witty and charming people. You are quick to notice an opening and quicker still to act on it, and this sharp eye for opportunity often puts you a step ahead of the crowd. You are thrifty with money and generous with friends, and you keep a careful store of resources for the lean days that others forget to plan for. People enjoy your company because you are lively, sociable and full of clever observations. You adapt easily to new surroundings and can find a way through any difficulty. Hard-working and ambitious, you chase every goal you set with energy and persistence. Your family and friends know you as a loyal ally who guards them with fond care.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You may become greedy. Your wish to gather and keep can turn into hoarding, and you may cling to money or possessions long after they have stopped serving you. You can be restless and anxious, always looking for the next chance, and this leaves you little room to relax and enjoy what you have. Insecurity can turn you critical or sharp-tongued, and your clever remarks can wound people more than you intend. Small slights linger for weeks. Quick gain may tempt you to cut corners or bend the rules. Peace comes more easily to you once you trust others and share freely.",
        .FamousPersons = kRatPersons,
    },
    {
        .Animal = "Ox",
        .RulingPlanet = "Saturn",
        .MostCompSign = "Snake, Rooster",
        .LeastCompSign = "Goat",
        .LuckyColor = "Violet",
        .GemStone = "White Onyx",
        .Energy = "Yin (positive)",
        .LuckySeason = "End of Winter",
        .LuckyMonth = "January",
        .PositiveTraits = "You are born leaders. You are smart and charming. You work steadily and patiently, and you finish what you start. People rely on you because you are dependable, honest and straightforward, and your word means something. You are not easily swayed by fashion or gossip; you form your own opinions and hold to them with quiet conviction. You have great physical and mental stamina, and you can carry big responsibilities without complaint. In your career you rise through diligence rather than luck, and your methodical approach brings lasting results. You are a devoted family member who values tradition, home and security. Though you may seem reserved at first, you are warm and caring with those you let into your circle. Fairness matters deeply to you, and you will stand up for what is right. Your calm, grounded presence steadies others in hard times, and your patience lets you build something solid that will endure.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You do not feel comfortable in crowds and may withdraw when a gathering becomes noisy. You can be stubborn to the point of inflexibility, refusing to change your mind even when the facts are against you. Change unsettles you, and an untried method can look suspect to you for its novelty alone. You find it hard to express your feelings, so others may think you cold or aloof. Your temper is slow to rise, like a swell, but it is fierce once it finally breaks. You may also demand too much of yourself and of the people around you.",
        .FamousPersons = kOxPersons,
    },
    {
        .Animal = "Tiger",
        .RulingPlanet = "Uranus",
        .MostCompSign = "Horse, Dog",
        .LeastCompSign = "Monkey",
        .LuckyColor = "Green",
        .GemStone = "Sapphire",
        .Energy = "Yang (Negative)",
        .LuckySeason = "Early Spring",
        .LuckyMonth = "February",
        .PositiveTraits = "You are born leaders and have an infectious zeal for life. You are brave, energetic and very confident, and you face challenges head on rather than waiting for them to pass. Your enthusiasm lifts the spirits of the people around you, and they are happy to follow where you lead. You are generous and warm-hearted, quick to defend the weak and to fight against injustice. You love adventure and novelty, and a new experience or a voyage always tempts you. Your sense of humor and your sincere, open manner win you many friends. You think big and act boldly, and your courage often brings success where more cautious people hesitate. Honesty comes first with you, and you expect the same from others. When you commit to a cause, you give it everything you have.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You have a very short temper and can flare up over small matters, saying things you later deeply regret. You are impulsive and may rush into decisions without weighing the risks. Your need for excitement can make you restless, and you may abandon projects once the thrill has worn off. You dislike being told what to do and can be rebellious toward authority. At times you are vain or self-centered, and you may expect others to admire you. A pause before you speak would spare you a dozen awkward apologies.",
        .FamousPersons = kTigerPersons,
    },
    {
        .Animal = "Rabbit",
        .RulingPlanet = "Jupiter",
        .MostCompSign = "Goat, Pig",
        .LeastCompSign = "Rooster",
        .LuckyColor = "Pale Green",
        .GemStone = "Chrysolite",
        .Energy = "Yin (positive)",
        .LuckySeason = "Mid Spring",
        .LuckyMonth = "March",
        .PositiveTraits = "You are very softhearted people who feel deeply for others and cannot bear to see anyone suffer. You are gentle, kind and considerate, and you prefer harmony to conflict. Your good taste and refined manners make you pleasant company, and you have a natural eye for beauty in art, music and your surroundings. You are tactful and diplomatic, able to smooth over disagreements with a few well-chosen words. You think carefully before acting, and your caution protects you from many mistakes. You are a loyal friend and a devoted partner who makes a home feel warm and welcoming. People trust you with their secrets because you are discreet. Your quiet intelligence and good judgment often lead you to success in business and in life.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You are dependent on others. You look to friends and family for support and may struggle to make important decisions on your own. You avoid confrontation at almost any cost, so problems can grow while you hope they will go away. You are easily hurt, and a careless word may stay with you for days. Your caution can become timidity, causing you to miss chances that require a bold step. You can also be moody and withdrawn when life becomes too hectic. At times you put your own comfort ahead of the needs of others. Building self-reliance will help you greatly.",
        .FamousPersons = kRabbitPersons,
    },
    {
        .Animal = "Dragon",
        .RulingPlanet = "Mars",
        .MostCompSign = "Rat, Monkey",
        .LeastCompSign = "Dog",
        .LuckyColor = "Turquoise",
        .GemStone = "Amethyst",
        .Energy = "Yang (Negative)",
        .LuckySeason = "End of Spring",
        .LuckyMonth = "April",
        .PositiveTraits = "You are a very powerful sign and carry a natural air of authority wherever you go. You are confident, ambitious and full of vitality, and you set yourself high goals that you usually reach. Your intelligence and imagination allow you to see possibilities that others miss, and you chase them with a bold and fearless heart. People are naturally drawn to your charisma and your bold, generous spirit. Those who work with you follow you gladly, inspired by your loyalty and enthusiasm. You are honest and direct, and you dislike pretense and hypocrisy. Luck often seems to follow you, but your success also comes from hard work and determination. You are passionate about what you believe in and will defend it with courage. You enjoy challenges and thrive under pressure. Your energy is contagious, and your presence can lift an entire room.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You may be considered to talk too much and to dominate conversations, leaving little room for others to be heard. You can be arrogant and proud, certain your way is the best way. When people disagree with you, you may grow impatient or dismissive. Your high standards can make you demanding and hard to please, both with yourself and with others. You are sometimes reckless, acting on impulse without considering the consequences. Your temper, when it flares, can be fierce and intimidating. You may also crave attention and admiration, and feel hurt when you do not receive it. Because you are so self-assured, you find it hard to admit mistakes or seek help. A measure of modesty would make your leadership stronger, and far kinder too.",
        .FamousPersons = kDragonPersons,
    },
    {
        .Animal = "Snake",
        .RulingPlanet = "Venus",
        .MostCompSign = "Ox, Rooster",
        .LeastCompSign = "Tiger, Pig",
        .LuckyColor = "Red",
        .GemStone = "Mossagate",
        .Energy = "Yin (Positive Energy)",
        .LuckySeason = "Early Summer",
        .LuckyMonth = "May",
        .PositiveTraits = "You are usually very popular with people. You are wise, intuitive and reflective, and you often understand situations long before others do. You have an elegant, composed manner that draws admiration, and you carry yourself with quiet confidence. You are a careful planner who thinks through every step before taking action. Your intelligence and keen judgment make you excellent at solving problems and managing money. You enjoy the finer things in life, including art, music, literature and good conversation. A crisis finds you composed and clear-headed while everyone else panics. Although you may keep your feelings private, you are loyal and generous to those you love. Your mysterious charm and sharp mind leave a lasting impression on everyone you meet.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You may be too lazy in nature. You prefer comfort and ease, and you may put off tasks that do not interest you. Secretive and wary by habit, you are reluctant to trust others or to reveal your true intentions. When you feel wronged, you may hold a grudge for a long time and wait patiently for a chance to even the score. Your possessiveness can strain relationships, as you may become jealous if you feel neglected. You sometimes judge others too quickly and harshly. You also tend to keep your worries to yourself, which can leave you feeling isolated. Opening up to people you trust will bring you closer to them and ease your mind.",
        .FamousPersons = kSnakePersons,
    },
    {
        .Animal = "Horse",
        .RulingPlanet = "Mercury",
        .MostCompSign = "Tiger, Dog",
        .LeastCompSign = "Rat",
        .LuckyColor = "Orange",
        .GemStone = "Beryl",
        .Energy = "Yang (Negative)",
        .LuckySeason = "Mid Summer",
        .LuckyMonth = "June",
        .PositiveTraits = "You have commanding presence amongst people. You are energetic, cheerful and independent, and you love freedom more than almost anything. Your quick wit and lively conversation make you popular in any gathering. You are hard-working and practical, able to handle many tasks at once with speed and skill. You love travel, sports and adventure, and you are always eager to explore new places and ideas. Frank and open, you say what you think plainly and without hidden motives. Your enthusiasm is infectious, and you can motivate others to join your projects. You are talented with money and good at seizing opportunities whenever they arise. You are warm-hearted and generous, and you make friends easily wherever you go. Your spirit and drive will carry you far.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You feel inferior in your group at times and you may hide this doubt behind a show of confidence. You are impatient and can lose interest quickly when things move too slowly. You may start many new projects and finish few. Your love of freedom can make you restless in relationships, and you may avoid commitment. You can be hot-headed and blunt, hurting others without meaning to. With more persistence and tact, your great energy could turn into a lasting achievement.",
        .FamousPersons = kHorsePersons,
    },
    {
        .Animal = "Goat",
        .RulingPlanet = "Moon",
        .MostCompSign = "Rabbit, Pig",
        .LeastCompSign = "Ox",
        .LuckyColor = "Pink, Purple",
        .GemStone = "Emerald",
        .Energy = "Yin (Positive)",
        .LuckySeason = "End of Summer",
        .LuckyMonth = "July",
        .PositiveTraits = "You have a charming personality. Gentle, kind and sympathetic, you put people at ease the moment you walk in. A rich imagination and a strong artistic sense often let you excel in music, painting, writing or design. Beauty in all its forms appeals to you, and you like to surround yourself with comfort and elegance. Calm and peaceful by nature, you prefer cooperation to competition. Gentle music restores you. Your compassion makes you a wonderful friend who listens without judging. You are generous with your time and your possessions, always ready to help anyone in need. Sincere and well-mannered, you win many admirers with your politeness. Though you are quiet, you have an inner strength that helps you endure hardship. Your creativity and warmth make the world around you a softer place.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You are always complaining about everything. You may dwell on small problems until they seem much larger than they are. You can be pessimistic and prone to worry, expecting the worst even when things are going well. You are often indecisive and rely on others to make choices for you. Your sensitivity can make you moody, and you may sulk when you feel unappreciated. You sometimes lack discipline with money and with time. Trusting your own judgment, and your own taste, is the surest cure for this.",
        .FamousPersons = kGoatPersons,
    },
    {
        .Animal = "Monkey",
        .RulingPlanet = "Sun",
        .MostCompSign = "Rat, Dragon",
        .LeastCompSign = "Tiger",
        .LuckyColor = "Yellow, Gold",
        .GemStone = "Emerald",
        .Energy = "Yang (Negative)",
        .LuckySeason = "Early Autumn",
        .LuckyMonth = "August",
        .PositiveTraits = "You love having a ball of a time. You are lively, playful and full of fun, and your good humor brightens every room you enter. You are clever and quick-witted, with a mind that jumps easily from one idea to the next. Curiosity keeps you exploring new places, books and things every day.",
        .PositiveTraitsContinued = "You may be a showoff and the center of attraction. Friends seek you out often, since your performance is always full of warmth and wit. You are inventive and resourceful, able to find a clever solution when others are stuck. You adapt quickly to change and can turn an unexpected setback into an opportunity. You are a gifted problem solver who enjoys puzzles, games and challenges of every kind. Your memory is excellent, and you absorb information with remarkable speed. You are confident in your talents and are not afraid to take on difficult tasks. Your versatility means you can succeed in many different fields. With your enthusiasm and ingenuity, you can accomplish almost anything you set your mind to.",
        .NegativeTraits = "You are never serious about issues. You may joke your way through situations that call for careful thinking, and others may think you unreliable. You can be vain and a little too satisfied with your own cleverness. Restlessness keeps you from staying with one task or one plan for long. At times you may manipulate people or bend the truth to get your way. People trust you more deeply, and longer, when you are focused and sincere.",
        .FamousPersons = kMonkeyPersons,
    },
    {
        .Animal = "Rooster",
        .RulingPlanet = "Mercury",
        .MostCompSign = "Ox, Dragon, Snake",
        .LeastCompSign = "Rabbit",
        .LuckyColor = "Peach, Apricot",
        .GemStone = "Pin Jasper",
        .Energy = "Yin (Positive)",
        .LuckySeason = "Mid Autumn",
        .LuckyMonth = "September",
        .PositiveTraits = "You are a good decision maker and hard worker. Observant and precise, you are well-organized, and little escapes your eye. Honesty makes you candid: you say what you mean without hesitation. Pride shows in your appearance and in the quality of your work. When your family or friends are threatened, you defend them without a second thought. Confidence and quick judgment make you a natural spokesperson for others. Punctual and reliable, you keep your promises. Early mornings suit you, and your best work is done before sunrise. There is an entertaining side to you as well, and company brings it out. Your high standards and determination lead you to success in the field you choose.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You are very impractical and only proud. Your pride can make you boastful, and you may exaggerate your own achievements. You can be critical and fussy, pointing out the faults of others in a way that seems harsh. You find it hard to accept criticism yourself and may become defensive. At times you dream up grand plans that have very little chance of working. A little modesty and patience would make you far easier to work and live with.",
        .FamousPersons = kRoosterPersons,
    },
    {
        .Animal = "Dog",
        .RulingPlanet = "Venus",
        .MostCompSign = "Tiger, Horse",
        .LeastCompSign = "Dragon",
        .LuckyColor = "Pale Yellow",
        .GemStone = "Diamond",
        .Energy = "Yang (Negative)",
        .LuckySeason = "Winter",
        .LuckyMonth = "October",
        .PositiveTraits = "You are a trustworthy and faithful person. Through good times and bad, you stand by your friends and family. Justice and duty matter to you, and you cannot ignore unfairness when you see it. Honest, sincere and dependable, you are trusted with secrets and responsibilities. As a good listener, you offer thoughtful and sensible advice. Old friendships mean the world to you, and you keep them alive for years. You work hard and do not seek the spotlight, preferring to let your actions speak. Anyone in trouble can count on your generosity and kindness. Intelligence and common sense help you solve problems in a practical way. When it matters you are brave, and you protect the people you love. Your devotion makes you a treasured friend.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You do not trust anyone. You are wary of strangers and may take a long time to welcome new people into your life. You can be anxious and pessimistic, expecting trouble before it arrives. When you feel that something is unjust, you may become stubborn and sharp-tongued. You can be critical of others and quick to point out their faults. Your worries may keep you from enjoying the present moment. Giving people the benefit of the doubt now and then brings you a happiness and a peace you rarely expect.",
        .FamousPersons = kDogPersons,
    },
    {
        .Animal = "Pig",
        .RulingPlanet = "Mars",
        .MostCompSign = "Rabbit, Goat",
        .LeastCompSign = "Snake",
        .LuckyColor = "Dark Blue",
        .GemStone = "Topaz",
        .Energy = "Yin (Positive)",
        .LuckySeason = "Early Winter",
        .LuckyMonth = "October",
        .PositiveTraits = "You are intelligent and love challenges. You are honest, sincere and kind-hearted, and you treat everyone with tolerance and respect. You work hard and enjoy the rewards of your effort, and you have a good head for business. You are generous and hospitable, always happy to share what you have with family and friends. You have a calm, easy-going nature and rarely hold grudges. A long meal with friends is your idea of heaven. Your optimism and sense of humor help you through difficult times. Genuine relationships matter more to you than appearances. People find you warm, trustworthy and pleasant to be around.",
        .PositiveTraitsContinued = {},
        .NegativeTraits = "You may be too materialistic. You love comfort, good food and fine possessions, and you may spend far more than you should. You can be naive and too trusting, which leaves you open to being taken advantage of. Self-indulgence can crowd out discipline, and a budget rarely survives the first treat. Provoked often enough, you turn stubborn and short-tempered. Moderation and a little caution keep your life in balance.",
        .FamousPersons = kPigPersons,
    },
}};

constexpr std::array<ElementParagraph, 5> kElements{{
    {"Metal", "You are very focused and confident. You are determined and disciplined, and you pursue your goals with a strong will. You are self-reliant and you value order, loyalty and justice. You can be rigid and inflexible at times, so try hard to listen to others. Your courage and persistence help you succeed."},
    {"Water", "You have the fluidity of water and can adapt yourself to almost any situation. You are intuitive, sensitive and persuasive, and you understand people easily. You communicate well and can influence others with gentle words. You may be too passive or too easily swayed at times. Your flexibility and insight are your greatest strengths."},
    {"Wood", "You are very confident about yourself. You are generous, cooperative and full of ideas, and you enjoy working with others toward a shared goal. You have very high moral standards and a strong sense of fairness. You love growth and progress, and you are always looking for ways to improve yourself and your surroundings. You may take on more work than you can handle. Your warmth and vision help you to succeed in many areas of life."},
    {"Fire", "You have an impulsive nature. You are passionate, dynamic and adventurous, and you love excitement and action. You are warm, open and big-hearted. You are a natural leader who draws people with your energy and enthusiasm. You can be impatient and quick-tempered, so take time to consider others' feelings. Your courage and drive inspire those around you."},
    {"Earth", "You are more logical than emotional in nature. You are practical, patient and reliable, and you like to plan carefully. You value stability and security, and you work steadily toward your long-term goals. You may be a bit too cautious or conservative at times. Your honesty and common sense make you a trusted advisor."},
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
