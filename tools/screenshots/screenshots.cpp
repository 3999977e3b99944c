// Renders Zodiquill's windows with fixed example readings into PNG files, so
// the pictures in the README can be made again whenever the screens change.
// With a second folder it also prints both reports there as PDF files,
// through the same code as printing on paper.
// Usage: screenshots [--dark] <png folder> [<pdf folder>]   (QT_QPA_PLATFORM=offscreen)
// With --dark the windows are drawn in a dark desktop palette. They speak
// the user's language, as the program would (LANG=de_DE.UTF-8 screenshots …).

#include "content/make_reading.h"
#include "screens/about_window.h"
#include "screens/chinese_reading_screen.h"
#include "screens/main_screen.h"
#include "screens/program_style.h"
#include "screens/report_window.h"
#include "screens/star_reading_screen.h"
#include "services/dialogs.h"
#include "services/print_service.h"
#include "shell/interface_language.h"
#include "shell/print_module_loader.h"
#include "support/example_reading.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

using namespace zodiquill;

namespace {

// Nothing here asks or opens anything.
class QuietDialogs final : public Dialogs {
public:
    void showMessage(QWidget *, MessageIcon, const QString &) override {}
    bool askYesNo(QWidget *, const QString &) override { return false; }
    QString chooseFileToOpen(QWidget *, const FileDialogRequest &) override { return {}; }
    QString chooseFileToSave(QWidget *, const FileDialogRequest &) override { return {}; }
};

// Printing goes to a PDF file.
class PdfPrinting final : public PrintService {
public:
    QString pdfPath;

    PrintResult print(QWidget *, const QTextDocument &document) override
    {
        QString why;
        ReportPrinter *printer = loadReportPrinter(printModuleFolders(), why);
        if (printer && printer->printToFile(document, pdfPath))
            return {};
        return {PrintOutcome::Failed, why};
    }
};

bool save(QWidget &window, const QString &path)
{
    window.show();
    QApplication::processEvents();
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// A dark desktop palette of the kind many desktops offer.
QPalette darkPalette()
{
    QPalette p(QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    p.setColor(QPalette::ToolTipText, Qt::white);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const InterfaceLanguage language;
    // The program's own style, as its start-up installs it.
    installProgramStyle();
    if (argc > 1 && QByteArrayView(argv[1]) == "--dark") {
        QApplication::setPalette(darkPalette());
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots <png folder> [<pdf folder>]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QuietDialogs dialogs;
    PdfPrinting printing;
    bool ok = true;

    CurrentReading empty;
    MainScreen main(empty, dialogs);
    ok &= save(main, out.filePath(QStringLiteral("main-screen.png")));

    CurrentReading chinese = testing::exampleReading();
    ChineseReadingScreen chineseScreen(chinese);
    ok &= save(chineseScreen, out.filePath(QStringLiteral("chinese-reading.png")));

    CurrentReading star =
        bothReadings({QStringLiteral("Leo Tolstoy"), Sex::Male, QDate(1990, 8, 1)});
    StarReadingScreen starScreen(star);
    ok &= save(starScreen, out.filePath(QStringLiteral("star-reading.png")));

    ReportWindow chineseReport(ReadingKind::Chinese, chinese, dialogs, printing);
    ok &= save(chineseReport, out.filePath(QStringLiteral("chinese-report.png")));
    ReportWindow starReport(ReadingKind::Star, star, dialogs, printing);
    ok &= save(starReport, out.filePath(QStringLiteral("star-report.png")));
    AboutWindow about;
    ok &= save(about, out.filePath(QStringLiteral("about.png")));

    if (argc > 2) {
        const QDir pdfs(QString::fromLocal8Bit(argv[2]));
        QDir().mkpath(pdfs.path());
        printing.pdfPath = pdfs.filePath(QStringLiteral("chinese-report.pdf"));
        chineseReport.print();
        printing.pdfPath = pdfs.filePath(QStringLiteral("star-report.pdf"));
        starReport.print();
        std::printf("printed %s\n", qPrintable(pdfs.path()));
    }

    return ok ? 0 : 1;
}
