#include "develop/file_logger.hpp"

#include <QDir>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QStandardPaths>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <shared_mutex>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Tavrin::Selvo::Log
{

namespace
{

constexpr std::size_t maxFileSize = 1024 * 1024;
constexpr std::size_t maxFiles = 5;
// What a killed run loses of its log: lines of the last second at most, no warning or error.
constexpr auto flushInterval = std::chrono::seconds(1);

// Messages of one kind written in a second before the rest of that second is only counted; a
// second that had to count keeps the next one quiet too, so a flood costs one line a second.
constexpr auto floodWindow = std::chrono::milliseconds(1000);
constexpr int linesPerKind = 50;
// All kinds together: a sender that varies every message makes a new kind of each, so lines also
// come out of one bucket that holds a start-up's worth and refills slowly; an empty bucket counts.
constexpr double bucketLines = 2000;
constexpr double bucketRefillPerSecond = 50;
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

// Messages of one kind share type, category and text except for their numbers (addresses,
// counts, sizes), which is what differs between the repeats of one log statement.
QString kindOf(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QString key = QString::number(int(type)) + QLatin1Char('\x1f') +
                  QString::fromUtf8(context.category ? context.category : "") + QLatin1Char('\x1f');
    key.reserve(key.size() + message.size());
    for (const QChar c : message)
    {
        if (!c.isDigit())
            key.append(c);
    }
    return key;
}

FileLogger::Clock steadyClock()
{
    return []
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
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
        bool open = true;  // false after a counted message: nothing repeats it
    };

    // The flood count of one kind of message over the current window.
    struct Flood
    {
        std::chrono::milliseconds windowStart{0};
        int written = 0;
        qint64 counted = 0;
        bool quiet = false; // the window before had to count
        QtMsgType type = QtDebugMsg;
        QString firstCounted; // the formatted line of the window's first counted message
    };

    struct Line
    {
        QtMsgType type;
        QString formatted;
    };

    // What a message leads to once the mutex is released, in the order of writing.
    struct Outcome
    {
        std::optional<LogData> ended;
        QList<Line> floodCounts;
        bool write = false;
    };

    std::shared_ptr<spdlog::logger> logger;
    FileLogger::Clock clock;
    LogData last;
    QHash<QString, Flood> floods;
    Flood further; // the messages the bucket could not take
    double bucket = bucketLines;
    std::chrono::milliseconds bucketTime{0};
    std::chrono::milliseconds nextSweep{0};
    QMutex mutex;
    // Writers hold it shared for the whole message, close() alone: a closed logger writes nothing
    // more, while its object stays for writers that still hold a pointer to it.
    std::shared_mutex writing;
    bool closed = false;

    Impl(const QString& dataFolder, FileLogger::Clock givenClock)
        : clock(givenClock ? std::move(givenClock) : steadyClock()), bucketTime(clock())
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
        // Warnings and errors reach the disk at once, so a crash or a kill right after one keeps it
        // (and the lines before it).
        logger->flush_on(spdlog::level::warn);
    }

    // The repeat rule: the pending record's type and text again only counts. Anything else ends
    // the pending record, which is handed back, and is either written (and becomes the pending
    // record) or, when its kind floods, counted.
    Outcome swapOrIncrementLast(QtMsgType type, const QString& message, const QString& formatted,
                                const QString& kind)
    {
        QMutexLocker lock(&mutex);
        Outcome outcome;
        if (incrementIfLast(type, message))
            return outcome;
        outcome.ended = std::move(last);
        const std::chrono::milliseconds now = clock();
        sweep(now, false, outcome.floodCounts);
        outcome.write = admit(kind, type, formatted, now, outcome.floodCounts);
        if (outcome.write)
            last = LogData{0, type, message, formatted};
        else
            last = LogData{0, type, {}, {}, false};
        return outcome;
    }

    // Ends the record and every flood count for good (close()).
    Outcome finish()
    {
        QMutexLocker lock(&mutex);
        Outcome outcome;
        outcome.ended = std::move(last);
        last = LogData{0, QtDebugMsg, {}, {}, false};
        sweep(clock(), true, outcome.floodCounts);
        return outcome;
    }

    // Under the mutex. A window that is over hands back its count line; the next window of a kind
    // that had to count starts quiet.
    static void endWindowIfOver(Flood& flood, std::chrono::milliseconds now, bool force, QList<Line>& counts,
                                const char* suffix)
    {
        if (!force && now - flood.windowStart < floodWindow)
            return;
        flood.quiet = flood.counted > 0;
        if (flood.counted > 0)
            counts.append({flood.type, flood.firstCounted + QString::fromLatin1(suffix).arg(flood.counted)});
        flood.windowStart = now;
        flood.written = 0;
        flood.counted = 0;
        flood.firstCounted.clear();
    }

    // Under the mutex. Once a second at most: the windows that are over write their counts, and
    // kinds that no longer flood are forgotten.
    void sweep(std::chrono::milliseconds now, bool force, QList<Line>& counts)
    {
        if (!force && now < nextSweep)
            return;
        nextSweep = now + floodWindow;
        for (auto it = floods.begin(); it != floods.end();)
        {
            const bool over = force || now - it->windowStart >= floodWindow;
            endWindowIfOver(*it, now, force, counts, similarSuffix);
            if (over && !it->quiet)
                it = floods.erase(it);
            else
                ++it;
        }
        endWindowIfOver(further, now, force, counts, furtherSuffix);
    }

    // Under the mutex. Counts a message that is not written.
    static void count(Flood& flood, QtMsgType type, const QString& formatted)
    {
        if (flood.counted++ == 0)
        {
            flood.type = type;
            flood.firstCounted = formatted;
        }
    }

    // Under the mutex. Whether the bucket holds a line.
    bool bucketHasLine(std::chrono::milliseconds now)
    {
        const double refill = double((now - bucketTime).count()) * bucketRefillPerSecond / 1000.0;
        bucketTime = now;
        bucket = std::min(bucketLines, bucket + std::max(refill, 0.0));
        return bucket >= 1;
    }

    // Under the mutex. Whether the bucket holds a line; takes it when it does.
    bool takeFromBucket(std::chrono::milliseconds now)
    {
        if (!bucketHasLine(now))
            return false;
        bucket -= 1;
        return true;
    }

    // A message that the flood rules count and that leaves nothing to write: counted at once,
    // without the cost of formatting it, which a flood would otherwise pay for every message.
    // False when the message needs the full path (it may be written, or something is due).
    bool countFlooded(QtMsgType type, const QString& message, const QString& kind)
    {
        QMutexLocker lock(&mutex);
        if (incrementIfLast(type, message))
            return true;
        if (type == QtFatalMsg || (last.open && last.count > 0))
            return false;
        const std::chrono::milliseconds now = clock();
        if (now >= nextSweep)
            return false;
        Flood* flood = &further;
        if (const auto it = floods.find(kind); it != floods.end())
        {
            if (now - it->windowStart >= floodWindow || !(it->quiet || it->written >= linesPerKind))
                return false;
            flood = &*it;
        }
        else if (now - further.windowStart >= floodWindow || bucketHasLine(now))
        {
            return false;
        }
        // The count line shows the first counted message, which the full path formats.
        if (flood->counted == 0)
            return false;
        ++flood->counted;
        last = LogData{0, type, {}, {}, false};
        return true;
    }

    // Under the mutex. Whether the flood rules let the message be written; false counts it. A fatal
    // message, the last of the process, is always written.
    bool admit(const QString& kind, QtMsgType type, const QString& formatted, std::chrono::milliseconds now,
               QList<Line>& counts)
    {
        if (type == QtFatalMsg)
            return true;
        endWindowIfOver(further, now, false, counts, furtherSuffix);
        auto it = floods.find(kind);
        if (it != floods.end())
        {
            endWindowIfOver(*it, now, false, counts, similarSuffix);
            if (it->quiet || it->written >= linesPerKind)
            {
                count(*it, type, formatted);
                return false;
            }
        }
        if (!takeFromBucket(now))
        {
            count(further, type, formatted);
            return false;
        }
        if (it == floods.end())
            it = floods.insert(kind, Flood{now});
        ++it->written;
        return true;
    }

    static constexpr const char* similarSuffix = " [suppress %1 similar logs]";
    static constexpr const char* furtherSuffix = " [suppress %1 further logs]";

    bool countRepeat(QtMsgType type, const QString& message)
    {
        QMutexLocker lock(&mutex);
        return incrementIfLast(type, message);
    }

    // Under the mutex.
    bool incrementIfLast(QtMsgType type, const QString& message)
    {
        if (!last.open || type != last.type || message != last.message)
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

    void write(const Outcome& outcome, QtMsgType type, const QString& formatted)
    {
        if (outcome.ended)
            writeEnded(*outcome.ended);
        for (const Line& line : outcome.floodCounts)
            writeLine(line.type, line.formatted);
        if (outcome.write)
            writeLine(type, formatted);
    }
};

FileLogger::FileLogger() : FileLogger(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) {}

FileLogger::FileLogger(const QString& dataFolder, Clock clock)
    : d(std::make_unique<Impl>(dataFolder, std::move(clock)))
{
}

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
    // Formatting costs microseconds (Qt formats under one process-wide lock), so a repeat or a
    // flooding message, which write nothing, skip it; the swap tests again, since another thread
    // may have logged since.
    const QString kind = kindOf(type, context, message);
    if (d->countFlooded(type, message, kind))
        return;
    const QString formatted = qFormatLogMessage(type, context, message);
    d->write(d->swapOrIncrementLast(type, message, formatted, kind), type, formatted);
}

void FileLogger::close()
{
    std::unique_lock lock(d->writing);
    if (d->closed)
        return;
    d->write(d->finish(), QtDebugMsg, {});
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
