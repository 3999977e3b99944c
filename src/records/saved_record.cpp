#include "saved_record.h"

#include "character_description.h"
#include "path_bytes.h"
#include "text_shift.h"
#include "zodiac/joined_sentences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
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

bool writeAllAt(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

bool readAllAt(int fd, QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO; // shorter than it said
            return false;
        }
        done += n;
    }
    return true;
}

// Writes the content over an existing file, where no new file can be made
// beside it. The space is reserved before a byte changes, and the old bytes
// are kept to put back should any step fail, so that a full disk or a
// failing write leaves the old record as it was. The reason, when it fails.
std::optional<QString> writeInPlace(const QString &path, const QByteArray &content)
{
    const int fd = ::open(bytesOfPath(path).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return qt_error_string(errno);
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return qt_error_string(errno);
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("SavedRecord", "It is not a regular file.");

    const off_t oldSize = info.st_size;
    const off_t newSize = off_t(content.size());
    // Only the bytes the new content covers change; the size is put back too.
    QByteArray old(qsizetype(qMin(oldSize, newSize)), Qt::Uninitialized);
    if (!readAllAt(fd, old))
        return qt_error_string(errno);
    if (newSize > oldSize) {
        if (const int reserved = ::posix_fallocate(fd, 0, newSize); reserved != 0) {
            // A reserve made by writing zeros may have grown the file part way.
            [[maybe_unused]] const int undone = ::ftruncate(fd, oldSize);
            if (reserved == EOPNOTSUPP || reserved == EINVAL)
                return QCoreApplication::translate(
                    "SavedRecord",
                    "This disk cannot set space aside for it, and writing over it without "
                    "that could destroy the saved record. Save it under another name or in "
                    "another folder.");
            return qt_error_string(reserved);
        }
    }

    const auto failed = [&](int error) -> std::optional<QString> {
        const bool restored =
            writeAllAt(fd, old) && ::ftruncate(fd, oldSize) == 0 && ::fdatasync(fd) == 0;
        if (restored)
            return qt_error_string(error);
        return QCoreApplication::translate("SavedRecord",
                                           "%1. The old record could not be put back either.")
            .arg(qt_error_string(error));
    };
    if (!writeAllAt(fd, content))
        return failed(errno);
    if (newSize < oldSize && ::ftruncate(fd, newSize) != 0)
        return failed(errno);
    if (::fdatasync(fd) != 0)
        return failed(errno);
    return std::nullopt;
}

// A name in another script can still be saved once written in Latin
// letters; a Latin letter the file cannot hold needs no such advice.
QString latinLettersAdvice(char32_t letter)
{
    if (!QChar::isLetter(letter))
        return {};
    switch (QChar::script(letter)) {
    case QChar::Script_Latin:
    case QChar::Script_Common:
    case QChar::Script_Inherited:
        return {};
    case QChar::Script_Han:
        return QCoreApplication::translate(
            "SavedRecord", "A saved record keeps names in Latin letters: please type the name in "
                           "Latin letters, for example in pinyin.");
    default:
        return QCoreApplication::translate(
            "SavedRecord",
            "A saved record keeps names in Latin letters: please type the name in Latin letters.");
    }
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
            QString message =
                QCoreApplication::translate("SavedRecord",
                                            "The %1 contains %2, which a saved record cannot hold.")
                    .arg(QCoreApplication::translate("SavedRecord", what), describeCharacter(*c));
            if (const QString advice = latinLettersAdvice(*c);
                text == &texts.name && !advice.isEmpty())
                message = joinedSentences({message, advice});
            return {SaveResult::Status::UnstorableCharacter, message, *c};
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
                .arg(QDir::toNativeSeparators(displayedPath(path)), why)};
    };

    // A file the user may write in a folder where no new file can be made
    // is written over in place, as saving over a file always could.
    if (onlyWritableInPlace(path)) {
        if (const std::optional<QString> why = writeInPlace(path, content))
            return failed(*why);
        return {};
    }

    // Unbuffered, so that a write that fails (a full disk) is seen here:
    // a failure in the flush of a buffered QSaveFile does not stop commit().
    // The new content replaces the file only once it is complete, through a
    // temporary file beside it.
    QSaveFile file(path);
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
