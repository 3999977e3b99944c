#include "start_up.h"

#include "navigator.h"
#include "records/open_saved_record.h"
#include "screens/main_screen.h"
#include "screens/program_style.h"
#include "screens/window_conventions.h"
#include "services/platform_services.h"
#include "shell_log.h"
#include "update_reminder.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>

#include <cmath>

namespace zodiquill {

int coBrandNumber(float r)
{
    // std::nearbyint rounds halves to even under the default rounding mode.
    return int(std::nearbyint(r * 6.0f + 1.0f));
}

int putRandomPromotionInFront(MainScreen &screen, RandomDraw &random)
{
    const int number = coBrandNumber(random.randomUnit());
    if (number == 1 || number == 3 || number == 5)
        screen.bringToFront(MainScreen::PromotionLabel::CoBrand);
    else if (number == 2 || number == 4 || number == 6)
        screen.bringToFront(MainScreen::PromotionLabel::FullBrand);
    return number;
}

namespace {

// Starts taking readings from later starts once the first window of the
// program has been painted, so that a start never waits for the socket. It
// watches every event until then; that is a handful.
class ListenAfterFirstPaint final : public QObject {
public:
    ListenAfterFirstPaint(Navigator &navigator, RunningInstance &instance)
        : QObject(&navigator), navigator(navigator), instance(instance)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // After the paint has reached the screen.
            QMetaObject::invokeMethod(
                this, [this] { listen(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void listen()
    {
        Navigator &to = navigator;
        instance.acceptHandedRecords([&to](const QString &path) { to.openHandedRecord(path); });
        deleteLater();
    }

    Navigator &navigator;
    RunningInstance &instance;
};

} // namespace

bool startUp(Navigator &navigator, const PlatformServices &services, const QString &recordPath)
{
    installProgramStyle();
    // Message boxes without a window of the program's own carry its icon too.
    QApplication::setWindowIcon(programIcon());
    if (!services.instance.acquireSingleInstanceLock()) {
        // A double-click on a saved reading while the program runs: the
        // running instance opens it, and this start ends quietly.
        if (!recordPath.isEmpty() && services.instance.handRecordToRunningInstance(recordPath)) {
            qCInfo(lcShell) << "handed" << recordPath << "to the running instance";
            return false;
        }
        services.dialogs.showMessage(
            nullptr, MessageIcon::Information,
            QCoreApplication::translate("StartUp", "Application is already running"));
        return false;
    }
    new ListenAfterFirstPaint(navigator, services.instance);
    // The generator was seeded from the clock when the services were made.
    remindOfUpdates(services.settings, services.dialogs, services.browser);
    MainScreen *main = navigator.showMain();
    putRandomPromotionInFront(*main, services.random);
    if (!recordPath.isEmpty()) {
        qCInfo(lcShell) << "opening record" << recordPath;
        main->openGivenRecord(recordPath);
    }
    return true;
}

} // namespace zodiquill
