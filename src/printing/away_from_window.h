#pragma once

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QThread>

#include <memory>
#include <type_traits>

namespace zodiquill {

// Runs work on a thread of its own and keeps the windows answering until it
// is done, under a busy pointer: talking to a print server may take seconds.
// Work must not touch any widget. The caller must expect any window, even
// its own, to have been closed meanwhile.
template <typename Work> std::invoke_result_t<Work> awayFromWindow(Work work)
{
    std::invoke_result_t<Work> result{};
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create([&result, &work] { result = work(); }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    thread->start();
    loop.exec();
    // The loop also ends when the program is quitting; the work is bounded.
    thread->wait();
    return result;
}

} // namespace zodiquill
