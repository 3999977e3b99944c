#include "cups_queue.h"

#include <QCoreApplication>

#include <cups/cups.h>

namespace zodiquill {

namespace {

QString lastCupsError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

QString quoted(const QString &name)
{
    return u'"' + name + u'"';
}

// The text an administrator or a backend left on the printer, if any.
QString withMessage(const QString &sentence, const QString &message)
{
    if (message.isEmpty())
        return sentence + u'.';
    const QString end = message.endsWith(u'.') ? QString() : QStringLiteral(".");
    return sentence + QStringLiteral(": ") + message + end;
}

} // namespace

void CupsQueue::FreeDest::operator()(cups_dest_s *d) const
{
    cupsFreeDests(1, d);
}

CupsQueue::CupsQueue(http_t *server, cups_dest_s *d) : server(server), dest(d) {}
CupsQueue::CupsQueue(CupsQueue &&) noexcept = default;
CupsQueue &CupsQueue::operator=(CupsQueue &&) noexcept = default;
CupsQueue::~CupsQueue() = default;

std::optional<CupsQueue> CupsQueue::userDefault(http_t *server)
{
    // Honours the user's own choice (lpoptions, LPDEST, PRINTER) before the
    // system's default; null when there is no scheduler or no default.
    cups_dest_t *found = cupsGetNamedDest(server, nullptr, nullptr);
    if (!found)
        return std::nullopt;
    return CupsQueue(server, found);
}

std::optional<CupsQueue> CupsQueue::named(http_t *server, const QString &name)
{
    const QByteArray full = name.toUtf8();
    const qsizetype slash = full.indexOf('/');
    const QByteArray queue = slash < 0 ? full : full.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : full.mid(slash + 1);
    cups_dest_t *found = cupsGetNamedDest(server, queue.constData(),
                                          instance.isEmpty() ? nullptr : instance.constData());
    if (!found)
        return std::nullopt;
    return CupsQueue(server, found);
}

QString CupsQueue::name() const
{
    return QString::fromUtf8(dest->name);
}

QString CupsQueue::refusal() const
{
    // The scheduler names the queue's address (a printer's or a class's).
    char uri[HTTP_MAX_URI];
    if (const char *supported =
            cupsGetOption("printer-uri-supported", dest->num_options, dest->options))
        qstrncpy(uri, supported, sizeof uri);
    else
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/printers/%s", dest->name);
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char *const wanted[] = {"printer-is-accepting-jobs", "printer-state",
                                         "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    // cupsDoRequest frees the request.
    ipp_t *response = cupsDoRequest(server, request, "/");
    const QString printer = quoted(name());
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        const QString why = lastCupsError();
        ippDelete(response);
        return withMessage(
            QCoreApplication::translate("Printing", "The printer %1 cannot be reached")
                .arg(printer),
            why);
    }

    ipp_attribute_t *accepting =
        ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    ipp_attribute_t *state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t *message = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
    const QString said =
        message ? QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed() : QString();
    QString refused;
    if (accepting && !ippGetBoolean(accepting, 0))
        refused = withMessage(
            QCoreApplication::translate("Printing", "The printer %1 is not accepting jobs")
                .arg(printer),
            said);
    else if (state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED)
        // A stopped queue would keep the job until someone starts it again.
        refused = withMessage(
            QCoreApplication::translate("Printing", "The printer %1 is stopped").arg(printer),
            said);
    ippDelete(response);
    return refused;
}

QString CupsQueue::submitPdf(const QByteArray &pdf, const QString &title) const
{
    const QString notTaken =
        QCoreApplication::translate("Printing", "The printer %1 did not take the report")
            .arg(quoted(name()));
    const QByteArray jobTitle = title.toUtf8();

    // The queue's options as the user set them, as the lp command passes them.
    cups_option_t *options = nullptr;
    int optionCount = 0;
    for (int i = 0; i < dest->num_options; ++i)
        optionCount =
            cupsAddOption(dest->options[i].name, dest->options[i].value, optionCount, &options);
    const int job = cupsCreateJob(server, dest->name, jobTitle.constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job == 0)
        return withMessage(notTaken, lastCupsError());

    const bool sent =
        cupsStartDocument(server, dest->name, job, jobTitle.constData(), CUPS_FORMAT_PDF, 1) ==
            HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(server, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    const ipp_status_t finished = cupsFinishDocument(server, dest->name);
    if (sent && finished <= IPP_STATUS_OK_CONFLICTING)
        return {};
    const QString why = lastCupsError();
    // A job the scheduler holds without its document would never print.
    cupsCancelJob2(server, dest->name, job, 0);
    return withMessage(notTaken, why);
}

} // namespace zodiquill
