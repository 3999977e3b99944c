// In-process timings: the Chinese sign over every day of the year table, the
// reports, the saved record, and the three clicks that change screens (Proceed,
// Print, Back) measured from the click until the new window's first paint.
// The clicks run through the Navigator with the recording fake services, so
// nothing is asked, opened or printed. Runs headless (offscreen) unless
// QT_QPA_PLATFORM says otherwise.
//
// `bench-interactions --count-click=Proceed/chinese [--first]`, run under
// `valgrind --tool=callgrind --collect-atstart=no`, instead makes one click of
// that name and has callgrind count only it: the second such click of the
// process (the first with --first), from the click to the new window's paint.

#include "content/make_reading.h"
#include "records/open_saved_record.h"
#include "records/saved_record.h"
#include "reports/compose_report.h"
#include "screens/main_screen.h"
#include "screens/program_style.h"
#include "screens/report_window.h"
#include "screens/result_screen.h"
#include "shell/navigator.h"
#include "support/example_reading.h"
#include "support/fake_platform_services.h"
#include "support/widgets.h"
#include "zodiac/chinese_sign.h"
#include "zodiac/chinese_year_table.h"
#include "zodiac/date_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <valgrind/callgrind.h>
#include <vector>

using namespace zodiquill;
using zodiquill::testing::child;
using zodiquill::testing::exampleBirthDetails;
using zodiquill::testing::exampleReading;
using zodiquill::testing::FakePlatformServices;

namespace {

const char *kindName(ReadingKind kind)
{
    return kind == ReadingKind::Chinese ? "chinese" : "star";
}

// ---------------------------------------------------------------------------
// Calculations

void BM_FindChineseSign(benchmark::State &state)
{
    std::vector<QDate> days;
    for (QDate d = ChineseYearTable.front().startDate.toDate();
         d <= ChineseYearTable.back().endDate.toDate(); d = d.addDays(1))
        days.push_back(d);

    // Every row's first and last day must give that row's animal, or this
    // would time a search that finds nothing.
    for (const ChineseYear &year : ChineseYearTable) {
        for (const CalendarDay &day : {year.startDate, year.endDate}) {
            if (chineseSign(day.toDate()) != ChineseSign{year.element, year.animal}) {
                state.SkipWithError("chineseSign disagrees with the year table");
                return;
            }
        }
    }

    for (auto _ : state) {
        for (const QDate &day : days) {
            std::optional<ChineseSign> sign = chineseSign(day);
            benchmark::DoNotOptimize(sign);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * qint64(days.size()));
    state.counters["days"] = double(days.size());
}
BENCHMARK(BM_FindChineseSign)->Unit(benchmark::kMicrosecond);

void BM_ComposeReport(benchmark::State &state, ReadingKind kind)
{
    const CurrentReading reading = exampleReading();
    qsizetype characters = 0;
    for (auto _ : state) {
        const QList<ReportRun> runs = kind == ReadingKind::Chinese ? composeChineseReport(reading)
                                                                   : composeStarReport(reading);
        characters = 0;
        for (const ReportRun &run : runs)
            characters += run.text.size();
        benchmark::DoNotOptimize(characters);
    }
    if (characters == 0)
        state.SkipWithError("the report is empty");
    state.counters["characters"] = double(characters);
}
BENCHMARK_CAPTURE(BM_ComposeReport, chinese, ReadingKind::Chinese)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComposeReport, star, ReadingKind::Star)->Unit(benchmark::kMicrosecond);

// The report window's constructor composes the report and places it into the
// view: this is the work Print does before the window appears.
void BM_ReportIntoView(benchmark::State &state, ReadingKind kind)
{
    const CurrentReading reading = exampleReading();
    FakePlatformServices services;
    QString shown;
    for (auto _ : state) {
        ReportWindow report(kind, reading, services, services);
        shown = report.findChild<QTextEdit *>(QStringLiteral("reportView"))->toPlainText();
        benchmark::DoNotOptimize(shown);
    }
    if (!shown.contains(reading.birthDetails.name))
        state.SkipWithError("the report view does not show the reading");
}
BENCHMARK_CAPTURE(BM_ReportIntoView, chinese, ReadingKind::Chinese)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportIntoView, star, ReadingKind::Star)->Unit(benchmark::kMillisecond);

void BM_WriteSavedRecord(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.chi"));
    const BirthDetails details = exampleReading().birthDetails;
    for (auto _ : state) {
        const SaveResult result = writeSavedRecord(path, recordTexts(details));
        if (!result.ok()) {
            state.SkipWithError("the record was not saved");
            return;
        }
    }
}
BENCHMARK(BM_WriteSavedRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadSavedRecord(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.chi"));
    const SavedRecordTexts details = recordTexts(exampleReading().birthDetails);
    if (!writeSavedRecord(path, details).ok()) {
        state.SkipWithError("the record was not saved");
        return;
    }
    SavedRecordTexts texts;
    for (auto _ : state) {
        texts = openSavedRecord(path).record.value_or(SavedRecord{}).texts;
        benchmark::DoNotOptimize(texts);
    }
    if (texts.name != details.name || texts.year != details.year)
        state.SkipWithError("the record read back differs from the one written");
}
BENCHMARK(BM_ReadSavedRecord)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------
// Clicks between screens

// Notes every window that has had a paint event since it was last cleared.
class PaintLog final : public QObject {
public:
    PaintLog() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintLog() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow())
            painted.insert(watched);
        return false;
    }

    // Runs the event loop until the window has painted; false after 5 s.
    bool waitFor(QWidget *window)
    {
        QElapsedTimer waited;
        waited.start();
        while (!painted.contains(window)) {
            if (waited.elapsed() > 5000)
                return false;
            QCoreApplication::processEvents();
        }
        return true;
    }

    QSet<QObject *> painted;
};

// A Navigator with the fake services, with the helpers to move it between
// screens untimed.
struct Session {
    CurrentReading reading;
    FakePlatformServices services;
    Navigator navigator{reading, services};
    PaintLog paints;
    ReadingKind kind;

    explicit Session(ReadingKind kind) : kind(kind) {}

    ~Session()
    {
        navigator.endProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Clears the paint log, clicks the button and waits for `next()` to
    // paint; returns the seconds taken, or a negative number when the
    // expected window never came. With `counted`, callgrind collects from
    // the click to the paint and nothing else (outside valgrind the toggle
    // costs a few instructions and does nothing).
    template <typename Next>
    double clickAndWait(QAbstractButton *button, Next next, bool counted = false)
    {
        paints.painted.clear();
        if (counted)
            CALLGRIND_TOGGLE_COLLECT;
        const auto start = std::chrono::steady_clock::now();
        button->click();
        QWidget *window = next();
        const bool painted = window && paints.waitFor(window);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (counted)
            CALLGRIND_TOGGLE_COLLECT;
        if (!painted)
            return -1;
        // Windows closed by the hand-over go now, outside the timing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return took.count();
    }

    MainScreen *mainScreen() { return qobject_cast<MainScreen *>(navigator.currentScreen()); }
    ResultScreen *resultScreen() { return qobject_cast<ResultScreen *>(navigator.currentScreen()); }

    void enterDetails(MainScreen *main)
    {
        // The entries whose Proceed gives the example reading.
        const BirthDetails details = exampleBirthDetails();
        const DateTexts date = dateTexts(details.dateOfBirth);
        child<QLineEdit>(main, "nameEdit")->setText(details.name);
        child<QRadioButton>(main, "femaleButton")->setChecked(true);
        child<QRadioButton>(main, kind == ReadingKind::Chinese ? "chineseButton" : "starButton")
            ->setChecked(true);
        child<QComboBox>(main, "dayList")->setCurrentText(date.day);
        child<QComboBox>(main, "monthList")->setCurrentText(date.month);
        child<QComboBox>(main, "yearList")->setCurrentText(date.year);
    }

    // The main screen shown, painted and filled in.
    MainScreen *readyMain()
    {
        MainScreen *main = navigator.showMain();
        if (!paints.waitFor(main))
            return nullptr;
        enterDetails(main);
        return main;
    }

    // The result screen shown and painted, reached by Proceed.
    ResultScreen *readyResult()
    {
        MainScreen *main = readyMain();
        if (!main)
            return nullptr;
        if (clickAndWait(child<QPushButton>(main, "proceedButton"),
                         [this] { return resultScreen(); }) < 0)
            return nullptr;
        return resultScreen();
    }
};

enum class Click { Proceed, Print, Back };

// Brings the session to the screen the click starts from, then clicks and
// waits for the next window's paint; the seconds the click took, or a
// negative number when a window never came or a message was shown.
double clickOnce(Session &session, Click click, bool counted = false)
{
    double seconds = -1;
    switch (click) {
    case Click::Proceed:
        if (MainScreen *main = session.readyMain())
            seconds = session.clickAndWait(
                child<QPushButton>(main, "proceedButton"), [&] { return session.resultScreen(); },
                counted);
        break;
    case Click::Print:
        if (ResultScreen *result = session.readyResult())
            seconds = session.clickAndWait(
                child<QPushButton>(result, "printButton"),
                [&] { return result->findChild<ReportWindow *>(); }, counted);
        break;
    case Click::Back:
        if (ResultScreen *result = session.readyResult())
            seconds = session.clickAndWait(
                child<QPushButton>(result, "backButton"), [&] { return session.mainScreen(); },
                counted);
        break;
    }
    return session.services.messages.isEmpty() ? seconds : -1;
}

// One click per repetition, each from a fresh session, so the median and the
// maximum are those of single clicks rather than of averages.
void timeClick(benchmark::State &state, Click click, ReadingKind kind)
{
    Session session(kind);
    for (auto _ : state) {
        const double seconds = clickOnce(session, click);
        if (seconds < 0) {
            state.SkipWithError("the click did not lead to the expected window");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

double maximum(const std::vector<double> &v)
{
    return *std::max_element(v.begin(), v.end());
}

constexpr std::pair<const char *, Click> Clicks[] = {
    {"Proceed", Click::Proceed}, {"Print", Click::Print}, {"Back", Click::Back}};

void registerClicks()
{
    for (const auto &[name, click] : Clicks) {
        for (ReadingKind kind : {ReadingKind::Chinese, ReadingKind::Star}) {
            benchmark::RegisterBenchmark(
                (std::string("BM_") + name + "/" + kindName(kind)).c_str(),
                [click = click, kind](benchmark::State &state) { timeClick(state, click, kind); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(40)
                ->ComputeStatistics("max", maximum)
                ->ReportAggregatesOnly(true);
        }
    }
}

// The --count-click mode: a click named like the benchmarks without "BM_"
// ("Back/star"), made once untimed unless `first`, then once counted.
int countClick(const char *name, bool first)
{
    for (const auto &[clickName, click] : Clicks) {
        for (ReadingKind kind : {ReadingKind::Chinese, ReadingKind::Star}) {
            if (std::string(clickName) + "/" + kindName(kind) != name)
                continue;
            Session session(kind);
            if (!first && clickOnce(session, click) < 0)
                break;
            const double seconds = clickOnce(session, click, true);
            if (seconds < 0)
                break;
            std::printf("%s %s click: %.2f ms\n", name, first ? "first" : "second", seconds * 1000);
            return 0;
        }
    }
    std::fprintf(stderr, "bench-interactions: no click %s, or it did not lead to its window\n",
                 name);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's own style, as its start-up installs it.
    installProgramStyle();

    const char *counted = nullptr;
    bool first = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--count-click=", 14) == 0)
            counted = argv[i] + 14;
        else if (std::strcmp(argv[i], "--first") == 0)
            first = true;
    }
    if (counted)
        return countClick(counted, first);

    registerClicks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
