#pragma once

// What every reading's long fields must look like: each paragraph's length
// and the opening words it must keep, and how many names the famous-person
// list holds and how long it is. The openings are fixed text that the records
// share by design, so the check for repeated phrases leaves them out.

namespace zodiquill {

struct LongFieldRow {
    const char *record;
    int positiveLength;
    const char *positiveOpening;
    // Where a paragraph is stored in two pieces, the second piece's opening.
    const char *continuedOpening;
    int negativeLength;
    const char *negativeOpening;
    int nameCount;
    int namesLength;
};

// clang-format off
inline constexpr LongFieldRow kChineseLongFieldRows[] = {
    {"Rat", 680, "You are considered to be witty and charming people.", nullptr,
     570, "You may become greedy.", 5, 75},
    {"Ox", 922, "You are born leaders. You are smart and charming.", nullptr,
     531, "You do not feel comfortable in crowds", 7, 105},
    {"Tiger", 759, "You are born leaders and have an infectious zeal for life.", nullptr,
     508, "You have a very short temper", 6, 83},
    {"Rabbit", 731, "You are very softhearted people", nullptr,
     561, "You are dependent on others.", 6, 81},
    {"Dragon", 840, "You are a very powerful sign", nullptr,
     738, "You may be considered to talk too much", 3, 49},
    {"Snake", 761, "You are usually very popular with people.", nullptr,
     635, "You may be too lazy in nature.", 6, 101},
    {"Horse", 762, "You have commanding presence amongst people.", nullptr,
     470, "You feel inferior in your group", 5, 74},
    {"Goat", 797, "You have a charming personality.", nullptr,
     500, "You are always complaining about everything.", 6, 89},
    {"Monkey", 998, "You love having a ball of a time.",
     "You may be a showoff and the center of attraction.",
     432, "You are never serious about issues.", 6, 90},
    {"Rooster", 685, "You are a good decision maker and hard worker.", nullptr,
     438, "You are very impractical and only proud.", 4, 54},
    {"Dog", 739, "You are a trustworthy and faithful person.", nullptr,
     502, "You do not trust anyone.", 8, 113},
    {"Pig", 614, "You are intelligent and love challenges.", nullptr,
     417, "You may be too materialistic.", 5, 74},
};

inline constexpr LongFieldRow kStarLongFieldRows[] = {
    {"Aries", 727, "You may be pioneers in your fields", nullptr,
     604, "You may be arrogant and domineering.", 5, 87},
    {"Taurus", 755, "You are patient and enduring in nature.", nullptr,
     405, "You are very stubborn and inflexible.", 5, 73},
    {"Gemini", 745, "You are very adjusting in nature", nullptr,
     526, "You are inconsistent in your performance.", 5, 89},
    {"Cancer", 866, "You are very sensitive in nature", nullptr,
     572, "You are very moody", 5, 70},
    {"Leo", 1000, "You are leaders and have a magnetic personality.",
     "You love drama and being cast in the main role.",
     646, "You have a violent temper.", 6, 87},
    {"Virgo", 513, "You are very modest by nature.", nullptr,
     331, "Your need for neatness may make them fussy", 5, 76},
    {"Libra", 717, "You are highly diplomatic individuals.", nullptr,
     366, "You cannot take make decisions for themselves.", 5, 76},
    {"Scorpio", 702, "You are intense and strong willed people", nullptr,
     506, "Your bluntness may hurt a lot of people.", 5, 76},
    {"Sagittarius", 874, "You are a happy go lucky lot", nullptr,
     378, "You may be too outspoken for your own good.", 7, 105},
    {"Capricorn", 732, "You are people with a traditional frame of mind.", nullptr,
     549, "You are very rigid in nature", 7, 110},
    {"Aquarius", 754, "You are magnetic in nature", nullptr,
     655, "You do not make friends very easily", 5, 85},
    {"Pisces", 681, "You are very adjusting, friendly and good- natured people.", nullptr,
     415, "You want people to sympathize with your personal problems.", 5, 91},
};

struct ElementRow {
    const char *element;
    int length;
    const char *opening;
};

inline constexpr ElementRow kElementRows[] = {
    {"Metal", 302, "You are very focused and confident."},
    {"Water", 334, "You have the fluidity of water"},
    {"Wood", 432, "You are very confident about yourself."},
    {"Fire", 354, "You have an impulsive nature."},
    {"Earth", 318, "You are more logical than emotional in nature."},
};
// clang-format on

} // namespace zodiquill
