#include "content/chinese_animal_records.h"
#include "content/chinese_sign_description.h"
#include "content/make_reading.h"
#include "content/record_text.h"
#include "content/star_sign_description.h"
#include "content/star_sign_records.h"
#include "long_field_rows.h"
#include "zodiac/chinese_sign.h"
#include "zodiac/star_sign.h"
#include "zodiac/vocabulary.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <span>

using namespace zodiquill;

namespace {

// Every long text is one line of plain ASCII sentences with single blanks.
void verifyPlainParagraph(const QString &text)
{
    QVERIFY2(!text.isEmpty(), "empty paragraph");
    for (QChar c : text)
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f, qPrintable(text));
    QVERIFY2(!text.contains(u"  "_s), qPrintable(text));
    QCOMPARE(text.trimmed(), text);
}

void verifyNames(const QString &names, int count, int length)
{
    QCOMPARE(names.split(u", "_s).size(), count);
    QCOMPARE(names.size(), length);
    verifyPlainParagraph(names);
}

void addLongFieldRows(std::span<const LongFieldRow> rows)
{
    QTest::addColumn<int>("positiveLength");
    QTest::addColumn<QString>("positiveOpening");
    QTest::addColumn<int>("negativeLength");
    QTest::addColumn<QString>("negativeOpening");
    QTest::addColumn<int>("nameCount");
    QTest::addColumn<int>("namesLength");
    for (const LongFieldRow &row : rows)
        QTest::newRow(row.record) << row.positiveLength << QString::fromLatin1(row.positiveOpening)
                                  << row.negativeLength << QString::fromLatin1(row.negativeOpening)
                                  << row.nameCount << row.namesLength;
}

// Checks a reading's paragraphs and names against the current data row.
void verifyLongFields(const QString &positive, const QString &negative, const QString &names)
{
    QFETCH(int, positiveLength);
    QFETCH(QString, positiveOpening);
    QFETCH(int, negativeLength);
    QFETCH(QString, negativeOpening);
    QFETCH(int, nameCount);
    QFETCH(int, namesLength);

    QCOMPARE(positive.size(), positiveLength);
    QVERIFY(positive.startsWith(positiveOpening));
    QCOMPARE(negative.size(), negativeLength);
    QVERIFY(negative.startsWith(negativeOpening));
    verifyPlainParagraph(positive);
    verifyPlainParagraph(negative);
    verifyNames(names, nameCount, namesLength);
}

// The value of an enumeration whose name is the data row's tag.
template <typename T, std::size_t N> T namedByTag(const std::array<QLatin1StringView, N> &names)
{
    const QLatin1StringView tag(QTest::currentDataTag());
    return T(std::find(names.begin(), names.end(), tag) - names.begin());
}

QDate bornOn(const FamousPerson &p)
{
    return QDate(p.bornYear, p.bornMonth, p.bornDay);
}

// One paragraph of the content, the record it belongs to, and the fixed
// openings inside it that records may share.
struct Passage {
    QString record;
    QString text;
    QStringList fixedOpenings = {};
};

// Words of a text in lower case; punctuation, blanks and hyphens only separate
// them, so "Hard-working," and "hard working" read alike.
QStringList normalisedWords(const QString &text)
{
    static const QRegularExpression separators(u"[^a-z0-9']+"_s);
    return text.toLower().split(separators, Qt::SkipEmptyParts);
}

// The sentences of a paragraph, split after each full stop, question or
// exclamation mark.
QStringList sentencesOf(const QString &text)
{
    static const QRegularExpression sentenceEnd(u"(?<=[.!?])\\s+"_s);
    return text.split(sentenceEnd, Qt::SkipEmptyParts);
}

// Which of a passage's words belong to one of its fixed openings.
QList<bool> fixedWords(const QStringList &words, const QStringList &fixedOpenings)
{
    QList<bool> fixed(words.size(), false);
    for (const QString &opening : fixedOpenings) {
        const QStringList openingWords = normalisedWords(opening);
        for (qsizetype i = 0; i + openingWords.size() <= words.size(); ++i) {
            if (words.mid(i, openingWords.size()) != openingWords)
                continue;
            for (qsizetype k = i; k < i + openingWords.size(); ++k)
                fixed[k] = true;
            break;
        }
    }
    return fixed;
}

// Sentences, and runs of this many words, that appear in more than one record.
// Someone who reads two records (an animal and its element, or the Chinese and
// the star-sign reading) must not meet the same sentence or phrase twice. The
// fixed openings are exempt: a run counts unless all its words lie inside one.
constexpr int kSharedRunWords = 5;

QStringList sharedPassages(const QList<Passage> &passages)
{
    QStringList shared;
    QHash<QString, QString> sentenceOwner;
    QHash<QString, QString> runOwner;
    auto claim = [&shared](QHash<QString, QString> &owners, const QString &key,
                           const QString &record) {
        const auto found = owners.constFind(key);
        if (found == owners.cend())
            owners.insert(key, record);
        else if (*found != record)
            shared.append(u"%1 / %2: \"%3\""_s.arg(*found, record, key));
    };

    for (const Passage &passage : passages) {
        for (const QString &sentence : sentencesOf(passage.text)) {
            const bool isFixed = std::any_of(
                passage.fixedOpenings.cbegin(), passage.fixedOpenings.cend(),
                [&sentence](const QString &opening) { return opening.contains(sentence); });
            if (!isFixed)
                claim(sentenceOwner, normalisedWords(sentence).join(u' '), passage.record);
        }
        const QStringList words = normalisedWords(passage.text);
        const QList<bool> fixed = fixedWords(words, passage.fixedOpenings);
        for (qsizetype i = 0; i + kSharedRunWords <= words.size(); ++i) {
            const auto run = fixed.mid(i, kSharedRunWords);
            if (run.count(true) == kSharedRunWords)
                continue;
            claim(runOwner, words.mid(i, kSharedRunWords).join(u' '), passage.record);
        }
    }
    return shared;
}

const LongFieldRow &longFieldRow(std::span<const LongFieldRow> rows, const QString &record)
{
    for (const LongFieldRow &row : rows) {
        if (record == QLatin1StringView(row.record))
            return row;
    }
    qFatal("no long-field row for %s", qPrintable(record));
}

QStringList positiveOpenings(const LongFieldRow &row)
{
    QStringList openings{QString::fromLatin1(row.positiveOpening)};
    if (row.continuedOpening)
        openings.append(QString::fromLatin1(row.continuedOpening));
    return openings;
}

QList<Passage> allPassages()
{
    QList<Passage> passages;
    for (const ChineseAnimalRecord &r : chineseAnimalRecords()) {
        const QString name = recordText(r.animal);
        const LongFieldRow &row = longFieldRow(kChineseLongFieldRows, name);
        passages.append(
            {name,
             joinedParagraph(recordText(r.positiveTraits), recordText(r.positiveTraitsContinued)),
             positiveOpenings(row)});
        passages.append(
            {name, recordText(r.negativeTraits), {QString::fromLatin1(row.negativeOpening)}});
    }
    for (const ElementParagraph &e : elementParagraphs()) {
        const QString name = recordText(e.element);
        QStringList opening;
        for (const ElementRow &row : kElementRows) {
            if (name == QLatin1StringView(row.element))
                opening.append(QString::fromLatin1(row.opening));
        }
        passages.append({name, recordText(e.text), opening});
    }
    for (const StarSignRecord &r : starSignRecords()) {
        const QString name = recordText(r.sign);
        const LongFieldRow &row = longFieldRow(kStarLongFieldRows, name);
        passages.append(
            {name,
             joinedParagraph(recordText(r.positiveTraits), recordText(r.positiveTraitsContinued)),
             positiveOpenings(row)});
        passages.append(
            {name, recordText(r.negativeTraits), {QString::fromLatin1(row.negativeOpening)}});
    }
    return passages;
}

// How many sentences of a paragraph open with "You" or "Your".
int sentencesOpeningWithYou(const QString &text)
{
    static const QRegularExpression youFirst(u"^Your?\\b"_s);
    const QStringList sentences = sentencesOf(text);
    return int(std::count_if(sentences.cbegin(), sentences.cend(), [](const QString &sentence) {
        return youFirst.match(sentence).hasMatch();
    }));
}

QStringList personNames(std::span<const FamousPerson> persons)
{
    QStringList names;
    for (const FamousPerson &person : persons)
        names.append(recordText(person.name));
    return names;
}

} // namespace

class TestContent : public QObject {
    Q_OBJECT

private slots:
    void chineseShortFields_data();
    void chineseShortFields();
    void chineseLongFields_data();
    void chineseLongFields();
    void elementParagraphs_data();
    void elementParagraphs();
    void youOpeningsAreCounted_data();
    void youOpeningsAreCounted();
    void monkeyParagraphIsJoinedFromTwoPieces();
    void everyAnimalAndElementHasItsRecord();
    void dateWithoutReadingKeepsTheEarlierOne_data();
    void dateWithoutReadingKeepsTheEarlierOne();
    void chineseFamousPersonsBelongToTheirAnimal();

    void starShortFields_data();
    void starShortFields();
    void starLongFields_data();
    void starLongFields();
    void leoParagraphIsJoinedFromTwoPieces();
    void starFamousPersonsBelongToTheirSign();

    void sharedPassagesAreFound_data();
    void sharedPassagesAreFound();
    void noRecordRepeatsAnotherRecord();
    void fewPeopleStandInBothKindsOfList();
    void compoundsAreSpelledOneWay_data();
    void compoundsAreSpelledOneWay();
};

void TestContent::chineseShortFields_data()
{
    QTest::addColumn<QStringList>("fields");
    // rulingPlanet, mostCompatibleSign, leastCompatibleSign, luckyColor, gemStone,
    // energy, luckySeason, luckyMonth
    QTest::newRow("Rat") << QStringList{
        "Jupiter",        "Dragon, Monkey", "Horse",   "Light Blue", "Carbuncle, Red Garnet",
        "Yin (positive)", "Winter",         "December"};
    QTest::newRow("Ox") << QStringList{"Saturn",     "Snake, Rooster", "Goat",          "Violet",
                                       "White Onyx", "Yin (positive)", "End of Winter", "January"};
    QTest::newRow("Tiger") << QStringList{"Uranus",       "Horse, Dog", "Monkey",
                                          "Green",        "Sapphire",   "Yang (Negative)",
                                          "Early Spring", "February"};
    QTest::newRow("Rabbit") << QStringList{"Jupiter",    "Goat, Pig",  "Rooster",
                                           "Pale Green", "Chrysolite", "Yin (positive)",
                                           "Mid Spring", "March"};
    QTest::newRow("Dragon") << QStringList{"Mars",          "Rat, Monkey", "Dog",
                                           "Turquoise",     "Amethyst",    "Yang (Negative)",
                                           "End of Spring", "April"};
    QTest::newRow("Snake") << QStringList{"Venus",        "Ox, Rooster", "Tiger, Pig",
                                          "Red",          "Mossagate",   "Yin (Positive Energy)",
                                          "Early Summer", "May"};
    QTest::newRow("Horse") << QStringList{"Mercury", "Tiger, Dog",      "Rat",        "Orange",
                                          "Beryl",   "Yang (Negative)", "Mid Summer", "June"};
    QTest::newRow("Goat") << QStringList{"Moon",          "Rabbit, Pig", "Ox",
                                         "Pink, Purple",  "Emerald",     "Yin (Positive)",
                                         "End of Summer", "July"};
    QTest::newRow("Monkey") << QStringList{"Sun",          "Rat, Dragon", "Tiger",
                                           "Yellow, Gold", "Emerald",     "Yang (Negative)",
                                           "Early Autumn", "August"};
    QTest::newRow("Rooster") << QStringList{"Mercury",        "Ox, Dragon, Snake", "Rabbit",
                                            "Peach, Apricot", "Pin Jasper",        "Yin (Positive)",
                                            "Mid Autumn",     "September"};
    QTest::newRow("Dog") << QStringList{"Venus",   "Tiger, Horse",    "Dragon", "Pale Yellow",
                                        "Diamond", "Yang (Negative)", "Winter", "October"};
    QTest::newRow("Pig") << QStringList{"Mars",  "Rabbit, Goat",   "Snake",        "Dark Blue",
                                        "Topaz", "Yin (Positive)", "Early Winter", "October"};
}

void TestContent::chineseShortFields()
{
    QFETCH(QStringList, fields);
    const ChineseReading r = describeChineseSign({Element::Wood, namedByTag<Animal>(animalNames)});
    QCOMPARE(nameOrEmpty(r.animal), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(r.element, Element::Wood);
    const QStringList actual{r.rulingPlanet, r.mostCompatibleSign, r.leastCompatibleSign,
                             r.luckyColor,   r.gemStone,           r.energy,
                             r.luckySeason,  r.luckyMonth};
    QCOMPARE(actual, fields);
}

void TestContent::chineseLongFields_data()
{
    addLongFieldRows(kChineseLongFieldRows);
}

void TestContent::chineseLongFields()
{
    const ChineseReading r = describeChineseSign({Element::Fire, namedByTag<Animal>(animalNames)});
    verifyLongFields(r.positiveTraits, r.negativeTraits, r.famousPersons);
}

void TestContent::elementParagraphs_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("opening");
    for (const ElementRow &row : kElementRows)
        QTest::newRow(row.element) << row.length << QString::fromLatin1(row.opening);
}

void TestContent::elementParagraphs()
{
    QFETCH(int, length);
    QFETCH(QString, opening);
    const ChineseReading r = describeChineseSign({namedByTag<Element>(elementNames), Animal::Rat});
    QCOMPARE(r.elementText.size(), length);
    QVERIFY(r.elementText.startsWith(opening));
    verifyPlainParagraph(r.elementText);
    // Each element speaks in its own voice: at most two sentences in five
    // open with "You" or "Your", the fixed opening included.
    const int youOpenings = sentencesOpeningWithYou(r.elementText);
    QVERIFY2(youOpenings * 5 <= int(sentencesOf(r.elementText).size()) * 2,
             qPrintable(r.elementText));
}

void TestContent::youOpeningsAreCounted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("you and your") << u"You are calm. Your hands are steady. Rain falls."_s << 2;
    QTest::newRow("words that merely begin alike")
        << u"Young trees bend. Yours is the west. Yourself first? You win!"_s << 1;
    QTest::newRow("you inside a sentence") << u"Like water, you flow. So do you."_s << 0;
}

void TestContent::youOpeningsAreCounted()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(sentencesOpeningWithYou(text), expected);
}

void TestContent::monkeyParagraphIsJoinedFromTwoPieces()
{
    const ChineseAnimalRecord &monkey = chineseAnimalRecords()[8];
    QCOMPARE(monkey.animal, "Monkey");
    QCOMPARE(monkey.positiveTraits.size(), 286u);
    QCOMPARE(monkey.positiveTraitsContinued.size(), 711u);
    for (const ChineseAnimalRecord &other : chineseAnimalRecords())
        QVERIFY(&other == &monkey || other.positiveTraitsContinued.empty());

    const ChineseReading r = describeChineseSign({Element::Metal, Animal::Monkey});
    QCOMPARE(r.positiveTraits.size(), 998);
    QVERIFY(r.positiveTraits.contains(u". You may be a showoff and the center of attraction."_s));
}

void TestContent::everyAnimalAndElementHasItsRecord()
{
    // Each is matched on its own: every animal with any element has its
    // record, every element with any animal its paragraph.
    for (int a = 0; a < int(animalNames.size()); ++a) {
        for (int e = 0; e < int(elementNames.size()); ++e) {
            const ChineseReading r = describeChineseSign({Element(e), Animal(a)});
            const QString which = nameOrEmpty(r.element) + u' ' + nameOrEmpty(r.animal);
            QCOMPARE(r.animal, Animal(a));
            QCOMPARE(r.element, Element(e));
            QVERIFY2(!r.rulingPlanet.isEmpty() && !r.famousPersons.isEmpty(), qPrintable(which));
            QCOMPARE(r.positiveTraits,
                     describeChineseSign({Element::Fire, Animal(a)}).positiveTraits);
            QCOMPARE(r.elementText, describeChineseSign({Element(e), Animal::Rat}).elementText);
        }
    }
    for (int s = 0; s < int(starSignNames.size()); ++s) {
        const StarReading r = describeStarSign(StarSign(s));
        QCOMPARE(r.sign, StarSign(s));
        QVERIFY2(!r.element.isEmpty() && !r.quality.isEmpty(), starSignNames[s].data());
    }
}

void TestContent::dateWithoutReadingKeepsTheEarlierOne_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("hasStarSign");
    QTest::newRow("no date") << QDate() << false;
    QTest::newRow("29 February 2001") << QDate(2001, 2, 29) << false;
    QTest::newRow("before the year table") << QDate(1899, 12, 31) << true;
    QTest::newRow("after the year table") << QDate(2101, 1, 29) << true;
}

void TestContent::dateWithoutReadingKeepsTheEarlierOne()
{
    QFETCH(QDate, date);
    QFETCH(bool, hasStarSign);

    // A reading of each kind, then details whose date has no Chinese reading.
    CurrentReading reading;
    takeReading(reading, {u"Ann"_s, Sex::Male, QDate(1980, 3, 5)}, ReadingKind::Chinese);
    takeReading(reading, {u"Ann"_s, Sex::Male, QDate(1980, 3, 5)}, ReadingKind::Star);
    QCOMPARE(reading.chineseReading.animal, Animal::Monkey);
    QCOMPARE(reading.starReading.sign, StarSign::Pisces);

    const BirthDetails later{u"Bo"_s, Sex::Female, date};
    takeReading(reading, later, ReadingKind::Chinese);
    QCOMPARE(reading.birthDetails.name, u"Bo"_s);
    QCOMPARE(reading.birthDetails.dateOfBirth, date);
    QCOMPARE(reading.chineseReading.animal, Animal::Monkey);
    QCOMPARE(reading.chineseReading.luckyMonth, u"August"_s);
    QCOMPARE(reading.starReading.sign, StarSign::Pisces); // the other kind is never touched

    takeReading(reading, later, ReadingKind::Star);
    if (hasStarSign) {
        QCOMPARE(reading.starReading.sign, starSign(date));
    } else {
        QCOMPARE(reading.starReading.sign, StarSign::Pisces);
        QCOMPARE(reading.starReading.compatibility, u"Taurus & Virgo"_s);
    }
    QCOMPARE(reading.chineseReading.animal, Animal::Monkey);
}

void TestContent::chineseFamousPersonsBelongToTheirAnimal()
{
    for (const ChineseAnimalRecord &record : chineseAnimalRecords()) {
        for (const FamousPerson &person : record.famousPersons) {
            const QDate born = bornOn(person);
            const QString who = recordText(person.name);
            QVERIFY2(born.isValid(), qPrintable(who));
            QVERIFY2(born.year() >= 1936 && born.year() <= 2019, qPrintable(who));
            // Two days either side of the birthday give the same animal, so
            // the name is right whichever new-year convention one follows.
            for (int shift = -2; shift <= 2; ++shift) {
                const std::optional<ChineseSign> sign = chineseSign(born.addDays(shift));
                QVERIFY2(sign && nameOf(sign->animal) == recordText(record.animal),
                         qPrintable(who));
            }
        }
    }
}

void TestContent::starShortFields_data()
{
    QTest::addColumn<QStringList>("fields");
    // Element, RulingPlanet, LuckyNumber, LuckyColor, LuckyDay, Compatibility,
    // BirthStone, Quality
    QTest::newRow("Aries") << QStringList{
        "Fire", "Mars", "9", "Red", "Tuesday", "Leo & Sagittarius", "Diamond", "Cardinal"};
    QTest::newRow("Taurus") << QStringList{
        "Earth", "Venus", "6", "Green", "Friday", "Capricorn & Virgo", "Emerald", "Fixed"};
    QTest::newRow("Gemini") << QStringList{"Air",       "Mercury",          "5",     "Yellow",
                                           "Wednesday", "Aquarius & Libra", "Agate", "Mutable"};
    QTest::newRow("Cancer") << QStringList{"Water",  "The Moon",         "2",     "Silver",
                                           "Monday", "Pisces & Scorpio", "Pearl", "Cardinal"};
    QTest::newRow("Leo") << QStringList{
        "Fire", "The Sun", "8 & 9", "Gold", "Sunday", "Aries & Sagittarius", "Ruby", "Fixed"};
    QTest::newRow("Virgo") << QStringList{"Earth",    "Mercury",   "3 & 5",
                                          "Blue",     "Wednesday", "Capricorn & Taurus",
                                          "Sapphire", "Mutable"};
    QTest::newRow("Libra") << QStringList{
        "Air", "Venus", "6 & 9", "Blue", "Friday", "Aquarius and Gemini", "Opal", "Cardinal"};
    QTest::newRow("Scorpio") << QStringList{
        "Water",   "Pluto and Mars",  "2 & 4", "Burgundy and Black",
        "Tuesday", "Cancer & Pisces", "Topaz", "Fixed"};
    QTest::newRow("Sagittarius") << QStringList{"Fire",     "Jupiter",     "5 & 7",     "Purple",
                                                "Thursday", "Aries & Leo", "Turquoise", "Mutable"};
    QTest::newRow("Capricorn") << QStringList{"Earth",    "Saturn",         "8, 2",   "Brown",
                                              "Saturday", "Taurus & Virgo", "Garnet", "Cardinal"};
    QTest::newRow("Aquarius") << QStringList{"Air",       "Uranus and Saturn", "1, 7",     "Violet",
                                             "Wednesday", "Taurus & Virgo",    "Amethyst", "Fixed"};
    QTest::newRow("Pisces") << QStringList{
        "Water",  "Neptune and Jupiter", "2, 6",       "Sea green",
        "Friday", "Taurus & Virgo",      "Aquamarine", "Mutable"};
}

void TestContent::starShortFields()
{
    QFETCH(QStringList, fields);
    const StarReading r = describeStarSign(namedByTag<StarSign>(starSignNames));
    QCOMPARE(nameOrEmpty(r.sign), QString::fromLatin1(QTest::currentDataTag()));
    const QStringList actual{r.element,  r.rulingPlanet,  r.luckyNumber, r.luckyColor,
                             r.luckyDay, r.compatibility, r.birthStone,  r.quality};
    QCOMPARE(actual, fields);
}

void TestContent::starLongFields_data()
{
    addLongFieldRows(kStarLongFieldRows);
}

void TestContent::starLongFields()
{
    const StarReading r = describeStarSign(namedByTag<StarSign>(starSignNames));
    verifyLongFields(r.positiveTraits, r.negativeTraits, r.famousPersons);
}

void TestContent::leoParagraphIsJoinedFromTwoPieces()
{
    const StarSignRecord &leo = starSignRecords()[4];
    QCOMPARE(leo.sign, "Leo");
    QCOMPARE(leo.positiveTraits.size(), 263u);
    QCOMPARE(leo.positiveTraitsContinued.size(), 736u);
    for (const StarSignRecord &other : starSignRecords())
        QVERIFY(&other == &leo || other.positiveTraitsContinued.empty());

    const StarReading r = describeStarSign(StarSign::Leo);
    QCOMPARE(r.positiveTraits.size(), 1000);
    QVERIFY(r.positiveTraits.contains(u". You love drama and being cast in the main role."_s));
}

void TestContent::starFamousPersonsBelongToTheirSign()
{
    for (const StarSignRecord &record : starSignRecords()) {
        for (const FamousPerson &person : record.famousPersons) {
            const QDate born = bornOn(person);
            const QString who = recordText(person.name);
            QVERIFY2(born.isValid(), qPrintable(who));
            QVERIFY2(born.year() >= 1936 && born.year() <= 2019, qPrintable(who));
            // Two days either side of the birthday give the same sign, so the
            // name is right under any cusp convention.
            for (int shift = -2; shift <= 2; ++shift) {
                const std::optional<StarSign> sign = starSign(born.addDays(shift));
                QVERIFY2(sign && nameOf(*sign) == recordText(record.sign), qPrintable(who));
            }
        }
    }
}

void TestContent::sharedPassagesAreFound_data()
{
    QTest::addColumn<QList<Passage>>("passages");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("short sentence in two records")
        << QList<Passage>{{u"A"_s, u"You are kind. You sing."_s},
                          {u"B"_s, u"You dance. You are kind!"_s}}
        << QStringList{u"A / B: \"you are kind\""_s};
    QTest::newRow("five words across case, commas and hyphens")
        << QList<Passage>{{u"A"_s, u"Calm, you stay hard-working under any load."_s},
                          {u"B"_s, u"Friends say you Stay Hard Working under all weather."_s}}
        << QStringList{u"A / B: \"you stay hard working under\""_s};
    QTest::newRow("four shared words are allowed")
        << QList<Passage>{{u"A"_s, u"You stay hard working under stress."_s},
                          {u"B"_s, u"Yes, you stay hard at rest."_s}}
        << QStringList{};
    QTest::newRow("a record may repeat itself")
        << QList<Passage>{{u"A"_s, u"You are kind and you are very brave."_s},
                          {u"A"_s, u"You are kind and you are very brave."_s}}
        << QStringList{};
    QTest::newRow("runs inside fixed openings do not count")
        << QList<Passage>{{u"A"_s,
                           u"You are born to lead others. You sing."_s,
                           {u"You are born to lead others."_s}},
                          {u"B"_s,
                           u"You are born to lead others well, and you dance."_s,
                           {u"You are born to lead others well"_s}}}
        << QStringList{};
    QTest::newRow("a run that leaves the fixed opening counts")
        << QList<Passage>{{u"A"_s, u"You are calm and you keep going."_s, {u"You are calm"_s}},
                          {u"B"_s, u"Friends say you are calm and you rest."_s}}
        << QStringList{u"A / B: \"you are calm and you\""_s};
}

void TestContent::sharedPassagesAreFound()
{
    QFETCH(QList<Passage>, passages);
    QFETCH(QStringList, expected);
    QCOMPARE(sharedPassages(passages), expected);
}

void TestContent::noRecordRepeatsAnotherRecord()
{
    const QList<Passage> passages = allPassages();
    QCOMPARE(passages.size(), 12 * 2 + 5 + 12 * 2);
    const QStringList shared = sharedPassages(passages);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
}

void TestContent::fewPeopleStandInBothKindsOfList()
{
    // Someone who reads both readings should mostly meet different people.
    QSet<QString> chinese;
    for (const ChineseAnimalRecord &record : chineseAnimalRecords()) {
        for (const QString &name : personNames(record.famousPersons))
            chinese.insert(name);
    }
    QStringList inBoth;
    for (const StarSignRecord &record : starSignRecords()) {
        for (const QString &name : personNames(record.famousPersons)) {
            if (chinese.contains(name))
                inBoth.append(name);
        }
    }
    QVERIFY2(inBoth.size() <= 10, qPrintable(inBoth.join(u", ")));
}

void TestContent::compoundsAreSpelledOneWay_data()
{
    // Written with a hyphen everywhere (the fixed openings aside, which hold
    // none of these).
    QTest::addColumn<QString>("loose");
    for (const char *loose : {"hardworking", "hard working", "warm hearted", "quick tempered",
                              "easygoing", "easy going", "tender hearted", "broad minded",
                              "open minded", "kind hearted", "well organized", "clear thinking"})
        QTest::newRow(loose) << QString::fromLatin1(loose);
}

void TestContent::compoundsAreSpelledOneWay()
{
    QFETCH(QString, loose);
    for (const Passage &passage : allPassages())
        QVERIFY2(!passage.text.contains(loose, Qt::CaseInsensitive), qPrintable(passage.record));
}

QTEST_APPLESS_MAIN(TestContent)
#include "tst_content.moc"
