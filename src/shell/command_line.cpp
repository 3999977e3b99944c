#include "command_line.h"

#include "zodiquill_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace zodiquill {

using namespace Qt::StringLiterals;

namespace {

// Options that QGuiApplication and QApplication read from the command line
// themselves; they are accepted here so that they still reach Qt.
constexpr const char *QtValueOptions[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "display",         "style",
    "stylesheet",      "session",
    "qwindowgeometry", "qwindowtitle",
    "qwindowicon",     "geometry",
    "title",           "name",
    "visual",          "fontengine",
};
constexpr const char *QtFlagOptions[] = {"reverse", "sync", "nograb", "dograb", "widgetcount"};

// Columns a character takes in a terminal: two for the wide characters of
// East Asian scripts, one for the others.
int terminalColumns(char32_t c)
{
    const bool wide = (c >= 0x1100 && c <= 0x115F)       // Hangul initial consonants
                      || (c >= 0x2E80 && c <= 0xA4CF)    // CJK radicals … Yi
                      || (c >= 0xAC00 && c <= 0xD7A3)    // Hangul syllables
                      || (c >= 0xF900 && c <= 0xFAFF)    // CJK compatibility ideographs
                      || (c >= 0xFE30 && c <= 0xFE4F)    // CJK compatibility forms
                      || (c >= 0xFF00 && c <= 0xFF60)    // full-width forms
                      || (c >= 0xFFE0 && c <= 0xFFE6)    // full-width signs
                      || (c >= 0x20000 && c <= 0x3FFFD); // supplementary ideographs
    return wide ? 2 : 1;
}

int terminalColumns(QStringView text)
{
    int columns = 0;
    for (const char32_t c : text.toUcs4())
        columns += terminalColumns(c);
    return columns;
}

// Qt pads the names of the options and arguments to one column by counting
// characters; a name in Chinese takes two columns a character, which pushes
// its description out of line. Takes the surplus out of the padding.
QString alignedInTerminal(const QString &help)
{
    QStringList lines = help.split(u'\n');
    for (QString &line : lines) {
        if (!line.startsWith("  "_L1) || line.size() < 3 || line.at(2).isSpace())
            continue;
        const qsizetype nameEnd = line.indexOf("  "_L1, 2);
        if (nameEnd < 0)
            continue;
        const QStringView name = QStringView(line).mid(2, nameEnd - 2);
        qsizetype padding = 0;
        while (nameEnd + padding < line.size() && line.at(nameEnd + padding) == u' ')
            ++padding;
        const qsizetype surplus =
            std::min<qsizetype>(terminalColumns(name) - name.size(), padding - 1);
        if (surplus > 0)
            line.remove(nameEnd, surplus);
    }
    return lines.join(u'\n');
}

QString usageOf(const QCommandLineParser &parser)
{
    // Without an application object Qt does not know the program's name; the
    // installed name is what the user types anyway.
    QString text = parser.helpText();
    // The parser's own word, from Qt's catalogue (named through variables so
    // that it stays out of the program's catalogues).
    static constexpr const char *parserContext = "QCommandLineParser";
    static constexpr const char *optionsPlaceholder = "[options]";
    const QString optionsWord = QCoreApplication::translate(parserContext, optionsPlaceholder);
    const qsizetype options = text.indexOf(u' ' + optionsWord);
    if (options >= 0)
        text.replace(0, options, QCoreApplication::translate("CommandLine", "Usage: zodiquill"));
    return alignedInTerminal(text);
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Gives a Chinese zodiac or Western star-sign reading from a name, a sex and\n"
        "a date of birth. A saved reading (a .chi or .str file) given on the command\n"
        "line opens at once; when Zodiquill is already running, it opens there."));
    // Qt's options are single-dash words (-platform); so is -help.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        {u"h"_s, u"help"_s},
        QCoreApplication::translate("CommandLine", "Shows this help and exits."));
    const QCommandLineOption version(
        {u"v"_s, u"version"_s},
        QCoreApplication::translate("CommandLine", "Shows the version of Zodiquill and exits."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char *name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), u"value"_s);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    const QString recordWord =
        QCoreApplication::translate("CommandLine", "record", "the argument's name in the usage");
    parser.addPositionalArgument(
        recordWord,
        QCoreApplication::translate(
            "CommandLine",
            "A saved reading to open: a .chi (Chinese zodiac) or .str (star sign) file."),
        u'[' + recordWord + u']');

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Refuse;
        result.text = u"zodiquill: %1\n\n%2"_s.arg(parser.errorText(), usageOf(parser));
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        result.text = usageOf(parser);
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.text = u"zodiquill %1\n"_s.arg(QLatin1StringView(Version));
        return result;
    }
    const QStringList records = parser.positionalArguments();
    if (records.size() > 1) {
        result.action = CommandLine::Action::Refuse;
        result.text = u"zodiquill: %1\n\n%2"_s.arg(
            QCoreApplication::translate("CommandLine", "give at most one saved reading."),
            usageOf(parser));
        return result;
    }
    result.recordPath = records.value(0);
    return result;
}

} // namespace zodiquill
