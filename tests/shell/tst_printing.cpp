// The real printing, against a CUPS scheduler that the test runs itself:
// what reaches the queue, what the paper looks like, and what the user is
// told when a queue refuses or when there is no default printer.

#include "../support/private_cups.h"
#include "content/make_reading.h"
#include "screens/link_label.h"
#include "screens/report_window.h"
#include "shell/print_module_loader.h"
#include "shell/qt_platform_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QXmlStreamReader>

#include <atomic>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using zodiquill::testing::PrivateCups;

namespace {

const QString Desk = u"Zodiquill_Desk"_s;   // the default queue
const QString Shelf = u"Zodiquill_Shelf"_s; // another queue, never the default
const QString Spare = u"Zodiquill_Spare"_s;

// The report view's font, in points.
constexpr double ReportPointSize = 8.25;

CurrentReading reading(const QString &name, QDate born)
{
    return bothReadings({name, Sex::Female, born});
}

QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One line of text on a printed page, as poppler reads it back.
struct PrintedLine {
    int page = 0;
    QString text;
    QRectF box;       // in points, from the top left of the page
    QRectF firstWord; // the label's first word
};

struct PrintedPdf {
    QList<QSizeF> pages;
    QList<PrintedLine> lines;
};

PrintedPdf readPdf(const QString &path)
{
    PrintedPdf pdf;
    QXmlStreamReader xml(runTool(u"pdftotext"_s, {u"-bbox-layout"_s, path, u"-"_s}));
    const auto box = [&xml] {
        const QXmlStreamAttributes a = xml.attributes();
        return QRectF(QPointF(a.value(u"xMin"_s).toDouble(), a.value(u"yMin"_s).toDouble()),
                      QPointF(a.value(u"xMax"_s).toDouble(), a.value(u"yMax"_s).toDouble()));
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pdf.pages.append(QSizeF(xml.attributes().value(u"width"_s).toDouble(),
                                    xml.attributes().value(u"height"_s).toDouble()));
        } else if (xml.name() == u"line") {
            pdf.lines.append(PrintedLine{int(pdf.pages.size()) - 1, QString(), box(), QRectF()});
        } else if (xml.name() == u"word" && !pdf.lines.isEmpty()) {
            PrintedLine &line = pdf.lines.last();
            if (line.text.isEmpty())
                line.firstWord = box();
            line.text += xml.readElementText() + u' ';
        }
    }
    return pdf;
}

// Ligatures (fi, ff) come back as single characters, and a line may break
// after a hyphen: compare the letters only.
QString letters(const QString &text)
{
    QString out = text.normalized(QString::NormalizationForm_KC);
    out.removeIf([](QChar c) { return c.isSpace(); });
    return out;
}

QImage renderPage(const QString &pdf, int page, int dpi, QTemporaryDir &scratch)
{
    const QString base = scratch.filePath(u"page-%1"_s.arg(page));
    const QString number = QString::number(page + 1);
    runTool(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-f"_s, number, u"-l"_s, number,
                            u"-png"_s, u"-singlefile"_s, pdf, base});
    return QImage(base + u".png"_s);
}

// The most inked pixel in a box: on white paper, the one nearest the ink.
QColor inkIn(const QImage &image, const QRectF &points, int dpi)
{
    const QRect box = QRectF(points.topLeft() * dpi / 72.0, points.size() * dpi / 72.0)
                          .toAlignedRect()
                          .intersected(image.rect());
    QColor darkest = Qt::white;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < darkest.red() + darkest.green() + darkest.blue())
                darkest = c;
        }
    }
    return darkest;
}

bool near(const QColor &a, const QColor &b)
{
    constexpr int Tolerance = 40;
    return qAbs(a.red() - b.red()) <= Tolerance && qAbs(a.green() - b.green()) <= Tolerance &&
           qAbs(a.blue() - b.blue()) <= Tolerance;
}

struct Paragraph {
    QString text;
    QColor colour;
    int emptyLinesBefore = 0;
};

QList<Paragraph> paragraphsOf(const QTextDocument &document)
{
    QList<Paragraph> paragraphs;
    int empty = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty()) {
            ++empty;
            continue;
        }
        const QTextCharFormat format = block.begin().fragment().charFormat();
        paragraphs.append({block.text(), format.foreground().color(), empty});
        empty = 0;
    }
    return paragraphs;
}

// Checks a printed PDF against the report it was printed from: the same
// lines in the same order and nothing else, the empty lines between them,
// the report's type size, bold, and each line's colour.
void verifyPrintedReport(const QString &path, const QTextDocument &document, int pages)
{
    const PrintedPdf pdf = readPdf(path);
    QCOMPARE(pdf.pages.size(), pages);
    QVERIFY2(pdf.lines.size() >= 2, qPrintable(path));

    // Each paragraph of the report, in order, is one or more whole lines.
    const QList<Paragraph> paragraphs = paragraphsOf(document);
    QList<std::pair<qsizetype, qsizetype>> linesOf; // first and last line of each paragraph
    qsizetype next = 0;
    for (const Paragraph &p : paragraphs) {
        const QString wanted = letters(p.text);
        QString printed;
        const qsizetype first = next;
        while (next < pdf.lines.size() && printed.size() < wanted.size())
            printed += letters(pdf.lines.at(next++).text);
        if (printed != wanted) {
            qsizetype at = 0;
            while (at < printed.size() && at < wanted.size() && printed.at(at) == wanted.at(at))
                ++at;
            QFAIL(qPrintable(u"printed \"%1\" where the report has \"%2\""_s.arg(
                printed.mid(at - 20, 80), wanted.mid(at - 20, 80))));
        }
        linesOf.append({first, next - 1});
    }
    // Nothing after the report: no page number, header or footer.
    QVERIFY2(next == pdf.lines.size(), qPrintable(pdf.lines.value(next).text));

    // "Name" and "Date of Birth" are adjacent lines: their distance is the
    // line pitch, which follows from the type size.
    const double pitch = pdf.lines.at(1).box.top() - pdf.lines.at(0).box.top();
    QVERIFY2(pitch > ReportPointSize && pitch < ReportPointSize * 1.4,
             qPrintable(u"line pitch %1 pt"_s.arg(pitch)));
    for (qsizetype i = 1; i < paragraphs.size(); ++i) {
        const PrintedLine &above = pdf.lines.at(linesOf.at(i - 1).second);
        const PrintedLine &below = pdf.lines.at(linesOf.at(i).first);
        if (above.page != below.page)
            continue;
        const double lines = (below.box.top() - above.box.top()) / pitch;
        QVERIFY2(qAbs(lines - (paragraphs.at(i).emptyLinesBefore + 1)) < 0.2,
                 qPrintable(u"%1 lines above \"%2\""_s.arg(lines).arg(paragraphs.at(i).text)));
    }

    // Every font in the file is bold.
    const QStringList fonts =
        runTool(u"pdffonts"_s, {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString &font : fonts)
        QVERIFY2(font.section(u' ', 0, 0).contains(u"Bold"_s), qPrintable(font));

    // The label of every line is printed in the line's colour.
    constexpr int Dpi = 200;
    QTemporaryDir scratch;
    QList<QImage> rendered(pdf.pages.size());
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const PrintedLine &line = pdf.lines.at(linesOf.at(i).first);
        QImage &image = rendered[line.page];
        if (image.isNull())
            image = renderPage(path, line.page, Dpi, scratch);
        QVERIFY(!image.isNull());
        const QColor ink = inkIn(image, line.firstWord, Dpi);
        QVERIFY2(near(ink, paragraphs.at(i).colour),
                 qPrintable(u"\"%1\" printed in %2, not %3"_s.arg(line.text, ink.name(),
                                                                  paragraphs.at(i).colour.name())));
    }
}

// A print server that takes every connection and never says a word, as a
// stuck server on the network does. Its socket is a real one, in a short
// temporary folder.
class SilentPrintServer {
public:
    SilentPrintServer() : folder(QDir::tempPath() + u"/zq-silent-XXXXXX"_s)
    {
        path = folder.filePath(u"cups.sock"_s);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener < 0 ||
            ::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(listener, 16) != 0)
            return;
        acceptor = std::thread([this] {
            while (!stopping) {
                pollfd entry{listener, POLLIN, 0};
                if (::poll(&entry, 1, 50) > 0) {
                    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                    if (fd >= 0) {
                        held.push_back(fd); // read nothing, answer nothing
                        ++accepted;
                    }
                }
            }
        });
    }
    ~SilentPrintServer()
    {
        stopping = true;
        if (acceptor.joinable())
            acceptor.join();
        for (int fd : held)
            ::close(fd);
        if (listener >= 0)
            ::close(listener);
    }
    bool listening() const { return acceptor.joinable(); }

    QTemporaryDir folder;
    QString path;
    std::atomic<int> accepted = 0;

private:
    int listener = -1;
    std::atomic<bool> stopping = false;
    std::vector<int> held;
    std::thread acceptor;
};

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void onePrintIsOneJobHoldingTheWholeReport_data();
    void onePrintIsOneJobHoldingTheWholeReport();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void refusingQueueFailsWithItsReason_data();
    void refusingQueueFailsWithItsReason();
    void withoutDefaultPrinterTheUserChooses_data();
    void withoutDefaultPrinterTheUserChooses();
    void withoutSchedulerTheDialogStillOffersAFile();
    void silentServerNeverFreezesTheWindow();
    void reportClosedWhilePrinting();
    void moduleThatCannotLoadIsReported_data();
    void moduleThatCannotLoadIsReported();

private:
    PrintResult print(QtPlatformServices &services, ReportWindow &report);

    std::unique_ptr<PrivateCups> cups;
    QTemporaryDir folder;
};

void TestPrinting::initTestCase()
{
    const QString root = QCoreApplication::applicationDirPath() + u"/private-cups"_s;
    cups = std::make_unique<PrivateCups>(root);
    const bool mustRun = qEnvironmentVariable("CI") == u"true"_s;
    if (!cups->problem().isEmpty()) {
        const QString why = u"no private CUPS scheduler: "_s + cups->problem();
        if (mustRun)
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }
    for (const QString &tool : {u"pdftotext"_s, u"pdftoppm"_s, u"pdffonts"_s}) {
        if (runTool(u"sh"_s, {u"-c"_s, u"command -v "_s + tool}).isEmpty()) {
            const QString why = tool + u" is not installed (package poppler-utils)"_s;
            if (mustRun)
                QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
    }
    QVERIFY(folder.isValid());
    QVERIFY(cups->addQueue(Desk));
    QVERIFY(cups->addQueue(Shelf));
    QVERIFY(cups->setDefault(Desk));
}

void TestPrinting::cleanup()
{
    QLocale::setDefault(QLocale::c());
    cups->run(u"cupsaccept"_s, {Desk, Shelf});
    cups->run(u"cupsenable"_s, {Desk, Shelf});
}

PrintResult TestPrinting::print(QtPlatformServices &services, ReportWindow &report)
{
    // The service itself, not the screen's Print: a failure here must come
    // back as a result, not as a message box that waits for a click.
    return services.print(&report, *report.findChild<QTextEdit *>(u"reportView"_s)->document());
}

void TestPrinting::onePrintIsOneJobHoldingTheWholeReport_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("born");
    QTest::addColumn<int>("longTraits"); // sentences added to the positive traits
    QTest::addColumn<int>("pages");
    QTest::newRow("Chinese") << int(ReadingKind::Chinese) << QDate(1980, 3, 5) << 0 << 1;
    QTest::newRow("star") << int(ReadingKind::Star) << QDate(1990, 8, 1) << 0 << 1;
    QTest::newRow("Chinese, too long for a page")
        << int(ReadingKind::Chinese) << QDate(1975, 11, 30) << 150 << 2;
}

void TestPrinting::onePrintIsOneJobHoldingTheWholeReport()
{
    QFETCH(int, kind);
    QFETCH(QDate, born);
    QFETCH(int, longTraits);
    QFETCH(int, pages);

    CurrentReading r = reading(u"Ada Lovelace"_s, born);
    for (int i = 0; i < longTraits; ++i)
        r.chineseReading.positiveTraits += u" You keep going where others stop, line after line."_s;
    QtPlatformServices services;
    ReportWindow report(ReadingKind(kind), r, services, services);

    const int jobsBefore = cups->jobCount();
    QVERIFY(jobsBefore >= 0);
    const PrintResult result = print(services, report);
    QCOMPARE(result.outcome, PrintOutcome::Printed);
    QVERIFY(result.reason.isEmpty());
    QCOMPARE(cups->jobCount(), jobsBefore + 1);

    const QTextDocument *shown = report.findChild<QTextEdit *>(u"reportView"_s)->document();
    verifyPrintedReport(cups->newestJobFile(), *shown, pages);
}

void TestPrinting::paperFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSizeF>("paper"); // in points
    const QSizeF a4(595, 842);
    const QSizeF letter(612, 792);
    QTest::newRow("C") << QLocale::c() << a4;
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << a4;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << a4;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << letter;
    QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << letter;
    QTest::newRow("es_MX") << QLocale(QLocale::Spanish, QLocale::Mexico) << letter;
}

void TestPrinting::paperFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QSizeF, paper);
    QLocale::setDefault(locale);
    QtPlatformServices services;
    const CurrentReading r = reading(u"Ann"_s, QDate(1985, 6, 1));
    ReportWindow report(ReadingKind::Star, r, services, services);
    QCOMPARE(print(services, report).outcome, PrintOutcome::Printed);

    const PrintedPdf pdf = readPdf(cups->newestJobFile());
    QCOMPARE(pdf.pages.size(), 1);
    QVERIFY2(
        qAbs(pdf.pages.front().width() - paper.width()) < 1 &&
            qAbs(pdf.pages.front().height() - paper.height()) < 1,
        qPrintable(u"%1 x %2 pt"_s.arg(pdf.pages.front().width()).arg(pdf.pages.front().height())));
}

void TestPrinting::refusingQueueFailsWithItsReason_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("reason");
    QTest::newRow("rejecting jobs")
        << u"cupsreject"_s << u"out of paper"_s
        << u"The printer \"Zodiquill_Desk\" is not accepting jobs: out of paper."_s;
    QTest::newRow("stopped")
        << u"cupsdisable"_s << u"paper jam in tray 2"_s
        << u"The printer \"Zodiquill_Desk\" is stopped: paper jam in tray 2."_s;
}

void TestPrinting::refusingQueueFailsWithItsReason()
{
    QFETCH(QString, tool);
    QFETCH(QString, said);
    QFETCH(QString, reason);
    QVERIFY(cups->run(tool, {u"-r"_s, said, Desk}));

    QtPlatformServices services;
    const CurrentReading r = reading(u"Ann"_s, QDate(1985, 6, 1));
    ReportWindow report(ReadingKind::Chinese, r, services, services);
    const int jobsBefore = cups->jobCount();
    const PrintResult result = print(services, report);
    QCOMPARE(result.outcome, PrintOutcome::Failed);
    QCOMPARE(result.reason, reason);
    QCOMPARE(cups->jobCount(), jobsBefore);
}

void TestPrinting::withoutDefaultPrinterTheUserChooses_data()
{
    QTest::addColumn<QString>("choice"); // a queue, a file, or empty to cancel
    QTest::addColumn<bool>("shelfRejects");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("newJobs");
    QTest::newRow("cancelled") << QString() << false << int(PrintOutcome::Cancelled) << QString()
                               << 0;
    QTest::newRow("print to file")
        << u"file:report.pdf"_s << false << int(PrintOutcome::Printed) << QString() << 0;
    QTest::newRow("file in a missing folder")
        << u"file:missing/report.pdf"_s << false << int(PrintOutcome::Failed)
        << u"The file \"%1\" could not be written."_s << 0;
    QTest::newRow("a queue") << Shelf << false << int(PrintOutcome::Printed) << QString() << 1;
    QTest::newRow("a queue that rejects jobs")
        << Shelf << true << int(PrintOutcome::Failed)
        << u"The printer \"Zodiquill_Shelf\" is not accepting jobs: closed for the night."_s << 0;
}

void TestPrinting::withoutDefaultPrinterTheUserChooses()
{
    QFETCH(QString, choice);
    QFETCH(bool, shelfRejects);
    QFETCH(int, outcome);
    QFETCH(QString, reason);
    QFETCH(int, newJobs);

    // Two queues and neither is the default.
    QVERIFY(cups->removeQueue(Desk));
    QVERIFY(cups->addQueue(Spare));
    const auto restore = qScopeGuard([this] {
        cups->removeQueue(Spare);
        cups->addQueue(Desk);
        cups->setDefault(Desk);
    });
    if (shelfRejects)
        QVERIFY(cups->run(u"cupsreject"_s, {u"-r"_s, u"closed for the night"_s, Shelf}));

    const QString file = choice.startsWith(u"file:"_s) ? folder.filePath(choice.mid(5)) : QString();
    QtPlatformServices services;
    const CurrentReading r = reading(u"Ann"_s, QDate(1985, 6, 1));
    ReportWindow report(ReadingKind::Chinese, r, services, services);
    int asked = 0;
    QWidget *dialogParent = nullptr;
    QPageSize::PageSizeId startPaper = QPageSize::Custom;
    QString shownNotice = u"not asked"_s;
    services.replacePrintDialog([&](QPrinter &printer, QWidget *parent, const QString &notice) {
        ++asked;
        dialogParent = parent;
        startPaper = printer.pageLayout().pageSize().id();
        shownNotice = notice;
        if (choice.isEmpty())
            return false;
        if (!file.isEmpty())
            printer.setOutputFileName(file);
        else
            printer.setPrinterName(choice);
        // A raw queue counts as black and white; the user asks for colour.
        printer.setColorMode(QPrinter::Color);
        return true;
    });

    const int jobsBefore = cups->jobCount();
    const PrintResult result = print(services, report);
    QCOMPARE(asked, 1);
    // The dialog belongs to the report and starts on the report's paper.
    QCOMPARE(dialogParent, &report);
    QCOMPARE(startPaper, QPageSize::A4);
    // The server answers: the dialog lists its printers, nothing to explain.
    QCOMPARE(shownNotice, QString());
    QCOMPARE(result.outcome, PrintOutcome(outcome));
    QCOMPARE(result.reason, reason.contains(u"%1"_s) ? reason.arg(file) : reason);
    QCOMPARE(cups->jobCount(), jobsBefore + newJobs);

    const QTextDocument *shown = report.findChild<QTextEdit *>(u"reportView"_s)->document();
    if (PrintOutcome(outcome) != PrintOutcome::Printed)
        QVERIFY(file.isEmpty() || !QFile::exists(file));
    else if (!file.isEmpty())
        verifyPrintedReport(file, *shown, 1);
    else
        verifyPrintedReport(cups->newestJobFile(), *shown, 1);
}

void TestPrinting::withoutSchedulerTheDialogStillOffersAFile()
{
    // No print system at all: the dialog is the way out, to a PDF file.
    cups->stop();
    const auto restart = qScopeGuard([this] { cups->start(); });
    const QString file = folder.filePath(u"no-scheduler.pdf"_s);
    QtPlatformServices services;
    const CurrentReading r = reading(u"Ann"_s, QDate(1985, 6, 1));
    ReportWindow report(ReadingKind::Star, r, services, services);
    int asked = 0;
    QString shownNotice;
    services.replacePrintDialog([&](QPrinter &printer, QWidget *, const QString &notice) {
        ++asked;
        shownNotice = notice;
        printer.setOutputFileName(file);
        return true;
    });
    QCOMPARE(print(services, report).outcome, PrintOutcome::Printed);
    QCOMPARE(asked, 1);
    // The dialog says why it offers only a file, and where it looked.
    QVERIFY2(shownNotice.startsWith(u"No printer can be reached"_s) &&
                 shownNotice.contains(qEnvironmentVariable("CUPS_SERVER")),
             qPrintable(shownNotice));
    verifyPrintedReport(file, *report.findChild<QTextEdit *>(u"reportView"_s)->document(), 1);
}

void TestPrinting::silentServerNeverFreezesTheWindow()
{
    SilentPrintServer silent;
    QVERIFY2(silent.listening(), "no socket for the silent server");
    const QByteArray realServer = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(silent.path));
    const auto restore = qScopeGuard([&realServer] { qputenv("CUPS_SERVER", realServer); });

    QtPlatformServices services;
    const CurrentReading r = reading(u"Ann"_s, QDate(1985, 6, 1));
    ReportWindow report(ReadingKind::Chinese, r, services, services);
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    int dialogs = 0;
    services.replacePrintDialog(
        [&dialogs](QPrinter &, QWidget *, const QString &) { return ++dialogs, false; });

    // Clicks on the report's link every 20 ms, each timed from the moment
    // it is queued to the moment the label reports it.
    auto *link = report.findChild<LinkLabel *>(u"forumLink"_s);
    QVERIFY(link);
    QElapsedTimer clock;
    clock.start();
    qint64 queuedAt = -1;
    qint64 slowest = 0;
    int answered = 0;
    int busy = 0;
    QObject probe;
    QObject::connect(link, &LinkLabel::clicked, &probe, [&] {
        slowest = qMax(slowest, clock.elapsed() - queuedAt);
        ++answered;
        queuedAt = -1;
    });
    const QPointF centre = QRectF(link->rect()).center();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &probe, [&] {
        if (QGuiApplication::overrideCursor() &&
            QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor)
            ++busy;
        if (queuedAt >= 0)
            return; // the last click is still unanswered
        queuedAt = clock.elapsed();
        QCoreApplication::postEvent(link, new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                          link->mapToGlobal(centre), Qt::LeftButton,
                                                          Qt::NoButton, Qt::NoModifier));
    });
    ticker.start(20);

    QElapsedTimer took;
    took.start();
    const PrintResult result = print(services, report);
    const qint64 seconds = took.elapsed() / 1000;
    ticker.stop();

    QCOMPARE(result.outcome, PrintOutcome::Failed);
    QVERIFY2(result.reason.contains(silent.path) && result.reason.contains(u"does not answer"_s),
             qPrintable(result.reason));
    QCOMPARE(dialogs, 0); // a silent server is not the same as no server
    QVERIFY(silent.accepted >= 1);
    QVERIFY2(seconds <= 8, qPrintable(u"the print took %1 s"_s.arg(seconds)));
    // The window answered throughout: a click about every 20 ms, none late.
    QVERIFY2(answered >= took.elapsed() / 20 / 2,
             qPrintable(u"%1 clicks answered in %2 ms"_s.arg(answered).arg(took.elapsed())));
    QVERIFY2(slowest < 100, qPrintable(u"a click waited %1 ms"_s.arg(slowest)));
    QVERIFY(busy > 0);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    qInfo("silent server: failed after %lld ms, %d clicks answered, slowest %lld ms",
          took.elapsed(), answered, slowest);
}

// The window answers while the server is asked, so the user may close the
// report meanwhile; it goes as it always does, and the late answer is dropped.
void TestPrinting::reportClosedWhilePrinting()
{
    SilentPrintServer silent;
    QVERIFY2(silent.listening(), "no socket for the silent server");
    const QByteArray realServer = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(silent.path));
    const auto restore = qScopeGuard([&realServer] { qputenv("CUPS_SERVER", realServer); });

    QtPlatformServices services;
    const CurrentReading r = reading(u"Ann"_s, QDate(1985, 6, 1));
    QPointer<ReportWindow> report = new ReportWindow(ReadingKind::Star, r, services, services);
    report->setAttribute(Qt::WA_DeleteOnClose); // as the program shows it
    report->show();
    QVERIFY(QTest::qWaitForWindowExposed(report));
    QTimer::singleShot(300, report, [&report] { report->close(); });
    // A message box here would wait for a click for ever: the test would
    // time out instead of passing.
    QTimer::singleShot(20000, qApp, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    report->print();
    QVERIFY(report.isNull());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestPrinting::moduleThatCannotLoadIsReported_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no module file at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray() << u"zodiquill-print.so is missing from %1."_s;
    QTest::newRow("not a library") << QByteArray("#!/bin/sh\n") << u"%1/zodiquill-print.so"_s;
    QTest::newRow("a Qt plugin of another kind")
        << QByteArray("plugin")
        << u"%1/zodiquill-print.so is a Qt plugin of another kind (org.example.NotAPrinter/1), "
           "not the printing module (io.github.zodiquill.Zodiquill.ReportPrinter/1)."_s;
}

void TestPrinting::moduleThatCannotLoadIsReported()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir empty;
    if (content == "plugin") {
        QVERIFY(QFile::copy(QStringLiteral(ZODIQUILL_WRONG_KIND_PLUGIN),
                            empty.filePath(u"zodiquill-print.so"_s)));
    } else if (!content.isEmpty()) {
        QFile file(empty.filePath(u"zodiquill-print.so"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString error;
    QCOMPARE(loadReportPrinter({empty.path()}, error), nullptr);
    QVERIFY2(error.contains(reason.arg(empty.path())), qPrintable(error));
    QVERIFY2(!error.contains(u"Unknown error"_s), qPrintable(error));

    // The program's own folders hold the module that every print here used.
    QVERIFY(loadReportPrinter(printModuleFolders(), error));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
