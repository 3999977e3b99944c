#include "saved_record.h"

#include "character_description.h"
#include "text_shift.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cerrno>
#include <utility>

namespace zodiquill {

using namespace Qt::StringLiterals;

namespace {

constexpr int LineCount = 5;

enum class LineStatus { Read, End, TooLong, Failed };

// Takes the next line, without its CR LF, into line. pending holds the bytes
// read past the end of the previous line; it never grows much beyond the
// limit, whatever the size of the file.

LineStatus readLine(QIODevice &device, QByteArray &pending, QByteArray &line, bool &atEnd)
{
    constexpr qsizetype ChunkSize = 16 * 1024;
    qsizetype searchFrom = 0;
    for (;;) {
        const qsizetype lineEnd = pending.indexOf("\r\n", searchFrom);
        if (lineEnd > SavedRecordLineLimit)
            return LineStatus::TooLong;
        if (lineEnd >= 0) {
            line = pending.left(lineEnd);
            pending.remove(0, lineEnd + 2);
            return LineStatus::Read;
        }
        // No line end yet, and more than the limit plus a CR that may start one.
        if (pending.size() > SavedRecordLineLimit + 1)
            return LineStatus::TooLong;
        if (atEnd) {
            if (pending.isEmpty())
                return LineStatus::End;
            if (pending.size() > SavedRecordLineLimit)
                return LineStatus::TooLong;
            line = std::exchange(pending, {});
            return LineStatus::Read;
        }
        // A CR at the end may be the first half of a line end.
        searchFrom = qMax<qsizetype>(0, pending.size() - 1);
        const qsizetype before = pending.size();
        pending.resize(before + ChunkSize);
        const qint64 got = device.read(pending.data() + before, ChunkSize);
        if (got < 0)
            return LineStatus::Failed;
        pending.resize(before + got);
        atEnd = got == 0;
    }
}

// An existing file the user may write, in a folder where the user may not
// create one.
bool onlyWritableInPlace(const QString &path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isWritable() && !QFileInfo(file.absolutePath()).isWritable();
}

} // namespace

SaveResult encodeSavedRecord(const SavedRecordTexts &texts, QByteArray &content)
{
    const std::array<std::pair<const char *, const QString *>, LineCount> fields{{
        {QT_TRANSLATE_NOOP("SavedRecord", "name"), &texts.name},
        {QT_TRANSLATE_NOOP("SavedRecord", "sex"), &texts.sex},
        {QT_TRANSLATE_NOOP("SavedRecord", "day"), &texts.day},
        {QT_TRANSLATE_NOOP("SavedRecord", "month"), &texts.month},
        {QT_TRANSLATE_NOOP("SavedRecord", "year"), &texts.year},
    }};

    content.clear();
    for (const auto &[what, text] : fields) {
        if (const std::optional<char32_t> c = firstUnstorableCharacter(*text)) {
            content.clear();
            return {
                SaveResult::Status::UnstorableCharacter,
                QCoreApplication::translate("SavedRecord",
                                            "The %1 contains %2, which a saved record cannot hold.")
                    .arg(QCoreApplication::translate("SavedRecord", what), describeCharacter(*c)),
                *c};
        }
        content += encodeToBytes(*text);
        content += "\r\n";
    }
    return {};
}

SaveResult writeSavedRecord(const QString &path, const SavedRecordTexts &texts)
{
    QByteArray content;
    if (SaveResult refused = encodeSavedRecord(texts, content); !refused.ok())
        return refused;

    const auto failed = [&path](const QString &why) {
        return SaveResult{
            SaveResult::Status::WriteFailed,
            QCoreApplication::translate("SavedRecord", "The record could not be written to %1: %2")
                .arg(QDir::toNativeSeparators(path), why)};
    };

    // Unbuffered, so that a write that fails (a full disk) is seen here:
    // a failure in the flush of a buffered QSaveFile does not stop commit().
    QSaveFile file(path);
    // The new content replaces the file only once it is complete, through a
    // temporary file beside it. A file the user may write in a folder where
    // no new file can be made is written over in place instead, as saving
    // over a file always could.
    file.setDirectWriteFallback(onlyWritableInPlace(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Said in the system's words, as for a folder that takes no new file,
        // rather than Qt's sentence that names the file a second time.
        const QFileInfo existing(path);
        return failed(existing.exists() && !existing.isWritable() ? qt_error_string(EACCES)
                                                                  : file.errorString());
    }
    for (qsizetype written = 0; written < content.size();) {
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            return failed(error);
        }
        written += n;
    }
    if (!file.commit())
        return failed(file.errorString());
    return {};
}

SavedRecordTexts readSavedRecord(QIODevice &device)
{
    std::array<QString, LineCount> texts;
    QByteArray pending;
    QByteArray line;
    bool atEnd = false;
    for (QString &text : texts) {
        const LineStatus status = readLine(device, pending, line, atEnd);
        if (status == LineStatus::Failed)
            return {};
        if (status != LineStatus::Read)
            break;
        text = decodeFromBytes(line);
    }
    return {texts[0], texts[1], texts[2], texts[3], texts[4]};
}

} // namespace zodiquill
