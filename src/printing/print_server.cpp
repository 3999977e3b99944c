#include "print_server.h"

#include <QCoreApplication>

#include <cups/cups.h>

namespace zodiquill {

namespace {

// How often a waiting request looks at its deadline.
constexpr double PollSeconds = 0.25;
constexpr int ConnectMs = 3000;

} // namespace

QString PrintServer::configuredAddress()
{
    QString where = QString::fromLocal8Bit(cupsServer());
    if (!where.startsWith(u'/'))
        where += u':' + QString::number(ippPort());
    return where;
}

std::unique_ptr<PrintServer> PrintServer::connect()
{
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                ConnectMs, nullptr);
    if (!http)
        return nullptr;
    std::unique_ptr<PrintServer> made(new PrintServer(http, configuredAddress()));
    made->allow(AnswerTime);
    httpSetTimeout(http, PollSeconds, &PrintServer::keepWaiting, made.get());
    return made;
}

PrintServer::PrintServer(http_t *connection, QString where)
    : connection(connection), where(std::move(where))
{
}

PrintServer::~PrintServer()
{
    httpClose(connection);
}

void PrintServer::allow(std::chrono::milliseconds time)
{
    deadline.setRemainingTime(time);
}

int PrintServer::keepWaiting(http_t *, void *data)
{
    auto *server = static_cast<PrintServer *>(data);
    if (!server->deadline.hasExpired())
        return 1;
    server->gaveUp = true;
    return 0;
}

QString PrintServer::silence() const
{
    return QCoreApplication::translate("Printing",
                                       "The print server %1 does not answer. Try again later, "
                                       "or ask whoever looks after it.")
        .arg(where);
}

} // namespace zodiquill
