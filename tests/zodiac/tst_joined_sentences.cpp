#include "zodiac/joined_sentences.h"

#include <QTest>

using namespace zodiquill;
using namespace Qt::StringLiterals;

class TestJoinedSentences : public QObject {
    Q_OBJECT

private slots:
    void joined_data();
    void joined();
};

void TestJoinedSentences::joined_data()
{
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<QString>("joined");

    QTest::newRow("English") << QStringList{u"It cannot hold it."_s, u"Type it again."_s}
                             << u"It cannot hold it. Type it again."_s;
    QTest::newRow("French, after a closing guillemet")
        << QStringList{u"Le champ «\u00a0nom\u00a0» est vide."_s, u"Saisissez-le."_s}
        << u"Le champ «\u00a0nom\u00a0» est vide. Saisissez-le."_s;
    QTest::newRow("Simplified Chinese")
        << QStringList{u"姓名中含有王，无法保存到记录中。"_s, u"请改用汉语拼音输入。"_s}
        << u"姓名中含有王，无法保存到记录中。请改用汉语拼音输入。"_s;
    QTest::newRow("Chinese, after a full-width exclamation mark")
        << QStringList{u"日期无效！"_s, u"请重新选择。"_s} << u"日期无效！请重新选择。"_s;
    QTest::newRow("Chinese, full stop inside quotation marks")
        << QStringList{u"他说：“不行。”"_s, u"请重试。"_s} << u"他说：“不行。”请重试。"_s;
    QTest::newRow("Traditional Chinese, after corner brackets")
        << QStringList{u"名稱為「王」"_s, u"請改用英文字母。"_s}
        << u"名稱為「王」請改用英文字母。"_s;
    QTest::newRow("Chinese ending without a stop")
        << QStringList{u"无法读取记录"_s, u"文件为空。"_s} << u"无法读取记录文件为空。"_s;
    QTest::newRow("Japanese") << QStringList{u"保存できません。"_s,
                                             u"ローマ字で入力してください。"_s}
                              << u"保存できません。ローマ字で入力してください。"_s;
    // Korean sets a blank between sentences, as English does.
    QTest::newRow("Korean") << QStringList{u"저장할 수 없습니다."_s, u"다시 입력하십시오."_s}
                            << u"저장할 수 없습니다. 다시 입력하십시오."_s;
    QTest::newRow("English quoting Chinese")
        << QStringList{u"The name \"王\" cannot be saved."_s, u"Use pinyin."_s}
        << u"The name \"王\" cannot be saved. Use pinyin."_s;
    QTest::newRow("English sentence after Chinese")
        << QStringList{u"无法加载。"_s, u"Cannot load library x."_s}
        << u"无法加载。Cannot load library x."_s;
    QTest::newRow("three, with an empty one")
        << QStringList{u"One."_s, QString(), u"Two."_s, u"Three."_s} << u"One. Two. Three."_s;
    QTest::newRow("one") << QStringList{u"One."_s} << u"One."_s;
    QTest::newRow("empty first") << QStringList{QString(), u"Two."_s} << u"Two."_s;
    QTest::newRow("none") << QStringList{} << QString();
}

void TestJoinedSentences::joined()
{
    QFETCH(QStringList, sentences);
    QFETCH(QString, joined);
    QCOMPARE(joinedSentences(sentences), joined);
}

QTEST_APPLESS_MAIN(TestJoinedSentences)
#include "tst_joined_sentences.moc"
