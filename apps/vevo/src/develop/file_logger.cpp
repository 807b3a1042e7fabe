#include "develop/file_logger.hpp"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <optional>
#include <shared_mutex>
#include <stdexcept>
#include <string_view>

namespace Tavrin::Selvo::Log
{

namespace
{

constexpr std::size_t maxFileSize = 1024 * 1024;
constexpr std::size_t maxFiles = 5;
constexpr auto flushInterval = std::chrono::seconds(5);
// spdlog keeps logger names unique in the process, so there is one file logger at a time.
constexpr const char* loggerName = "file";

// Qt Quick repeats this for every control without an accessible interface; it says nothing.
constexpr const char* accessibleNoise = "cannot set property Accessible.";

spdlog::level::level_enum levelOf(QtMsgType type)
{
    switch (type)
    {
    case QtDebugMsg:
        return spdlog::level::debug;
    case QtInfoMsg:
        return spdlog::level::info;
    case QtWarningMsg:
        return spdlog::level::warn;
    case QtCriticalMsg:
        return spdlog::level::err;
    case QtFatalMsg:
        return spdlog::level::critical;
    }
    return spdlog::level::trace;
}

} // namespace

struct FileLogger::Impl
{
    struct LogData
    {
        qint32 count = 0; // repeats after the first occurrence
        QtMsgType type = QtDebugMsg;
        QString message;   // the raw text, compared for repeats
        QString formatted; // the line of the first occurrence, which is what gets written
    };

    std::shared_ptr<spdlog::logger> logger;
    LogData last;
    QMutex mutex;
    // Writers hold it shared for the whole message, close() alone: a closed logger writes nothing
    // more, while its object stays for writers that still hold a pointer to it.
    std::shared_mutex writing;
    bool closed = false;

    explicit Impl(const QString& dataFolder)
    {
        if (!QDir(dataFolder).exists() && !QDir().mkpath(dataFolder))
            throw std::runtime_error("Failed to make path!");
        const QString path = QDir(dataFolder).filePath(QString::fromLatin1(filePath));
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir(folder).exists() && !QDir().mkpath(folder))
            throw std::runtime_error("Failed to make path!!");
        spdlog::flush_every(flushInterval);
        spdlog::set_level(spdlog::level::debug);
        logger =
            spdlog::rotating_logger_mt(loggerName, path.toLocal8Bit().toStdString(), maxFileSize, maxFiles);
        logger->set_pattern("%v", spdlog::pattern_time_type::local);
        // Errors reach the disk at once, so a crash right after one keeps it.
        logger->flush_on(spdlog::level::err);
    }

    // The repeat rule: the pending record's type and text again only counts; anything else
    // replaces the pending record, which is handed back.
    std::optional<LogData> swapOrIncrementLast(QtMsgType type, const QString& message,
                                               const QString& formatted)
    {
        QMutexLocker lock(&mutex);
        if (incrementIfLast(type, message))
            return std::nullopt;
        std::optional<LogData> ended(std::move(last));
        last = LogData{0, type, message, formatted};
        return ended;
    }

    bool countRepeat(QtMsgType type, const QString& message)
    {
        QMutexLocker lock(&mutex);
        return incrementIfLast(type, message);
    }

    // Under the mutex.
    bool incrementIfLast(QtMsgType type, const QString& message)
    {
        if (type != last.type || message != last.message)
            return false;
        ++last.count;
        return true;
    }

    void writeLine(QtMsgType type, const QString& formatted)
    {
        const QByteArray utf8 = formatted.toUtf8();
        // A plain string, never a format string; a NUL ends the line.
        logger->log(levelOf(type), std::string_view(utf8.constData()));
    }

    // A run ended: its first line once more, with the count when it repeated more than once.
    void writeEnded(const LogData& ended)
    {
        if (ended.count <= 0)
            return;
        if (ended.count > 1)
            writeLine(ended.type, ended.formatted + QStringLiteral(" [suppress %1 logs]").arg(ended.count));
        else
            writeLine(ended.type, ended.formatted);
    }
};

FileLogger::FileLogger() : FileLogger(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) {}

FileLogger::FileLogger(const QString& dataFolder) : d(std::make_unique<Impl>(dataFolder)) {}

FileLogger::~FileLogger()
{
    close();
}

void FileLogger::messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String(accessibleNoise)))
        return;
    std::shared_lock lock(d->writing);
    if (d->closed || d->countRepeat(type, message))
        return;
    // Formatting costs microseconds (Qt formats under one process-wide lock), so a repeat, which
    // writes nothing, skips it; the swap tests again, since another thread may have logged since.
    const QString formatted = qFormatLogMessage(type, context, message);
    const auto ended = d->swapOrIncrementLast(type, message, formatted);
    if (!ended)
        return;
    d->writeEnded(*ended);
    d->writeLine(type, formatted);
}

void FileLogger::close()
{
    std::unique_lock lock(d->writing);
    if (d->closed)
        return;
    if (const auto ended = d->swapOrIncrementLast(QtDebugMsg, {}, {}))
        d->writeEnded(*ended);
    d->logger->flush();
    spdlog::drop_all();
    // Dropping the sink closes the file; the logger object stays for a writer that already holds it.
    d->logger->sinks().clear();
    d->closed = true;
}

bool FileLogger::isClosed() const
{
    std::shared_lock lock(d->writing);
    return d->closed;
}

} // namespace Tavrin::Selvo::Log
