#include "command_line.h"

#include "zodiquill_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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
    return text;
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
