#include "develop/file_logger.hpp"

#include <QDir>
#include <QStandardPaths>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>

namespace Tavrin::Selvo::Log
{

namespace
{

constexpr std::size_t maxFileSize = 1024 * 1024;
constexpr std::size_t maxFiles = 5;
constexpr auto flushInterval = std::chrono::seconds(5);

// Qt Quick repeats this for every control without an accessible interface; it says nothing.
constexpr const char* accessibleNoise = "cannot set property Accessible.";

std::string loggerName()
{
    // The registry needs a unique name per logger (tests open several).
    static std::atomic<int> counter{0};
    return "vevo-file-" + std::to_string(counter++);
}

} // namespace

struct FileLogger::Impl
{
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::string name;
    bool closed = false;

    // The run of identical messages: the first one is written, the repeats only counted.
    QtMsgType lastType = QtDebugMsg;
    QString lastMessage;
    QString lastLine;
    bool hasLast = false;
    int suppressed = 0;

    void write(const QString& line) { logger->info(line.toStdString()); }

    void endRun()
    {
        if (suppressed > 0)
            write(lastLine + QStringLiteral(" [suppress %1 logs]").arg(suppressed));
        suppressed = 0;
    }
};

FileLogger::FileLogger() : FileLogger(logFolder()) {}

FileLogger::FileLogger(const QString& folder) : d(std::make_unique<Impl>())
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("Failed to make path!!");
    const auto path = QDir(folder).filePath(QString::fromLatin1(fileName));
    d->name = loggerName();
    auto sink =
        std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.toStdString(), maxFileSize, maxFiles);
    d->logger = std::make_shared<spdlog::logger>(d->name, std::move(sink));
    d->logger->set_pattern("%v");
    d->logger->set_level(spdlog::level::trace);
    spdlog::register_logger(d->logger);
    spdlog::flush_every(flushInterval);
}

FileLogger::~FileLogger()
{
    close();
}

void FileLogger::messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String(accessibleNoise)))
        return;
    const auto line = qFormatLogMessage(type, context, message);
    std::lock_guard lock(d->mutex);
    if (d->closed)
        return;
    if (d->hasLast && type == d->lastType && message == d->lastMessage)
    {
        ++d->suppressed;
        d->lastLine = line;
        return;
    }
    d->endRun();
    d->write(line);
    // Errors reach the disk at once, so a crash right after one keeps it. Every line is written
    // at one spdlog level, so the Qt type decides.
    if (type == QtFatalMsg || type == QtCriticalMsg)
        d->logger->flush();
    d->hasLast = true;
    d->lastType = type;
    d->lastMessage = message;
    d->lastLine = line;
}

void FileLogger::close()
{
    std::lock_guard lock(d->mutex);
    if (d->closed)
        return;
    d->endRun();
    d->logger->flush();
    spdlog::drop(d->name);
    // Dropping the sink closes the file; the logger object stays for a writer that already holds it.
    d->logger->sinks().clear();
    d->closed = true;
}

bool FileLogger::isClosed() const
{
    std::lock_guard lock(d->mutex);
    return d->closed;
}

QString FileLogger::logFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/log");
}

} // namespace Tavrin::Selvo::Log
