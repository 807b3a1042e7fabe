/*
 * Runs the file logger against temporary folders and compares the resulting files line by line,
 * then checks the neighbouring helpers: the message pool, its GUI handler, the screen functions
 * and the splash picture. Most logger tests feed messages straight to messageHandler() and let the
 * logger go out of scope before they read log.txt, because its end writes the repeats and counts
 * still held back. Time rules are driven by a clock passed to the constructor, which either races
 * ahead or is moved by hand. The message pattern and the installed Qt handler belong to the whole
 * process, so tests that change them put them back. The phone-link test uses a real UDP socket and
 * needs a running event loop.
 */
#include "develop/file_logger.hpp"
#include "develop/gui_message_handler.hpp"
#include "develop/message_pool.hpp"
#include "develop/screens.hpp"
#include "develop/splash.hpp"
#include "input/mobile_manager.hpp"
#include "input/phone_wire/osc_message.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

using Tavrin::Selvo::Log::FileLogger;
namespace QtEx = Tavrin::Selvo::QtEx;

namespace
{

// The lines of log.txt in the data folder, empty lines kept.
QStringList logLines(const QString& dataFolder)
{
    QFile file(QDir(dataFolder).filePath("log/log.txt"));
    // A file that cannot be opened reads as no lines, so a comparison with expected lines fails
    // instead of crashing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // Splitting leaves an empty piece after the final newline. Only that one goes; an empty line
    // that was really logged still counts.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Calls the handler directly, not through Qt's logging, so even a QtFatalMsg does not abort the
// test process. The category "default" is the one that %{if-category} leaves out of the line.
void log(FileLogger& logger, QtMsgType type, const QString& text, const char* category = "default")
{
    const QMessageLogContext context(nullptr, 0, nullptr, category);
    logger.messageHandler(type, context, text);
}

// A clock that a second passes on at each reading: no flood rule ever holds a line back.
FileLogger::Clock racingClock()
{
    // The counter is shared, so copies of the clock advance together, and atomic, so that readings
    // from several threads stay distinct.
    auto seconds = std::make_shared<std::atomic<qint64>>(0);
    return [seconds] { return std::chrono::milliseconds(1000 * seconds->fetch_add(1)); };
}

// The counts that the flood lines carry, summed.
qint64 countedIn(const QStringList& lines)
{
    static const QRegularExpression suffix(" \\[suppress (\\d+) (similar|further) logs\\]$");
    qint64 sum = 0;
    for (const QString& line : lines)
    {
        const auto match = suffix.match(line);
        if (match.hasMatch())
            sum += match.captured(1).toLongLong();
    }
    return sum;
}

// Letters only, distinct for each i: texts that no digit rule takes as one kind.
QString lettersOf(int i, int width = 6)
{
    // Writes i in base 26 with the last letter as the lowest digit: 0 gives "aaaaaa" and 27 gives
    // "aaaabb". With six letters the texts are distinct for i below 26 to the power of 6.
    QString text;
    for (int k = 0; k < width; ++k, i /= 26)
        text.prepend(QChar(u'a' + i % 26));
    return text;
}

// Holds a message pattern for one scope. The pattern is global to the process, so it must not
// reach the next test; declare it before the logger so that it also covers what the logger writes
// while it is destroyed.
struct Pattern
{
    explicit Pattern(const char* pattern) { qSetMessagePattern(QString::fromLatin1(pattern)); }
    ~Pattern() { qSetMessagePattern(QString()); }
};

struct Logged
{
    QtMsgType type;
    QString text;
    const char* category = "default";
};

// The messages go in order to a fresh logger; the lines are the whole expected content of its file
// after it closed.
struct LoggerCase
{
    const char* name;
    QList<Logged> messages;
    QStringList lines;
};

} // namespace

// A run is compared by type and text. Its first line is written at once and its repeats are held
// until another record or the end of the logger: A three times gives "A" and "A [suppress 2
// logs]", while a single repeat is written as a plain second line.
TEST(FileLogger, WritesEachRunOnceAndItsRepeatsWhenTheRunEnds)
{
    const Pattern pattern("[%{type}]%{if-category} [%{category}]%{endif} %{message}");
    // Dropped only as a warning; the same text at info level is written. The dropped one must not
    // count as another record, or the run of A around it would be split.
    const QString noise = "QQmlEngine: cannot set property Accessible. on Item";
    const QList<LoggerCase> cases = {
        {"two repeats carry the count",
         {{QtInfoMsg, "A"}, {QtInfoMsg, "A"}, {QtInfoMsg, "A"}, {QtInfoMsg, "B"}},
         {"[info] A", "[info] A [suppress 2 logs]", "[info] B"}},
        {"one repeat writes the line again unchanged",
         {{QtInfoMsg, "A"}, {QtInfoMsg, "A"}, {QtInfoMsg, "B"}},
         {"[info] A", "[info] A", "[info] B"}},
        {"another type is another record",
         {{QtWarningMsg, "A"}, {QtInfoMsg, "A"}},
         {"[warning] A", "[info] A"}},
        {"the category plays no part",
         {{QtInfoMsg, "A", "one"}, {QtInfoMsg, "A", "two"}, {QtInfoMsg, "B"}},
         {"[info] [one] A", "[info] [one] A", "[info] B"}},
        {"the accessible warning is dropped without ending a run",
         {{QtInfoMsg, "A"}, {QtWarningMsg, noise}, {QtInfoMsg, "A"}, {QtInfoMsg, noise}},
         {"[info] A", "[info] A", "[info] " + noise}},
        {"five repeats pending at the end",
         QList<Logged>(6, {QtCriticalMsg, "A"}),
         {"[critical] A", "[critical] A [suppress 5 logs]"}},
        {"one repeat pending at the end", {{QtInfoMsg, "A"}, {QtInfoMsg, "A"}}, {"[info] A", "[info] A"}},
        {"nothing pending at the end", {{QtInfoMsg, "A"}}, {"[info] A"}},
        {"an empty first debug message repeats the initial record",
         {{QtDebugMsg, ""}, {QtInfoMsg, "B"}},
         {"", "[info] B"}},
        {"braces and percent signs are literal",
         {{QtWarningMsg, "{} %s {0} %d"}},
         {"[warning] {} %s {0} %d"}},
        {"each level from debug to fatal is written, other types never",
         {{QtDebugMsg, "d"},
          {QtInfoMsg, "i"},
          {QtWarningMsg, "w"},
          {QtCriticalMsg, "c"},
          {QtFatalMsg, "f"},
          {QtMsgType(5), "odd"},
          {QtInfoMsg, "after"}},
         {"[debug] d", "[info] i", "[warning] w", "[critical] c", "[fatal] f", "[info] after"}},
        {"a NUL ends the line", {{QtInfoMsg, QString("cut") + QChar(0) + "off"}}, {"[info] cut"}},
    };
    for (const LoggerCase& c : cases)
    {
        QTemporaryDir home;
        {
            // The inner scope matters: destroying the logger writes the pending repeats, so the
            // file is complete only after it.
            FileLogger logger(home.path());
            for (const Logged& m : c.messages)
                log(logger, m.type, m.text, m.category);
        }
        EXPECT_EQ(logLines(home.path()), c.lines) << c.name;
    }
}

TEST(FileLogger, TheRepeatedLineKeepsTheTimeOfTheFirstOccurrence)
{
    // The stamp is the only part of the line that depends on time, so comparing lines compares
    // stamps.
    const Pattern pattern("%{time process} %{message}");
    QTemporaryDir home;
    QElapsedTimer clock;
    {
        FileLogger logger(home.path());
        log(logger, QtInfoMsg, "A");
        clock.start();
        // The stamps have millisecond steps; a later repeat must not move the written one.
        while (clock.elapsed() < 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        log(logger, QtInfoMsg, "A");
        log(logger, QtInfoMsg, "A");
        log(logger, QtInfoMsg, "B");
    }
    const auto lines = logLines(home.path());
    ASSERT_EQ(lines.size(), 3);
    // Equal up to the suffix, stamp included, although the repeats came at least 5 ms after the
    // first.
    EXPECT_EQ(lines[1], lines[0] + " [suppress 2 logs]");
    ASSERT_TRUE(lines[0].endsWith(" A") && lines[2].endsWith(" B"));
    // Cutting the two characters " A" and " B" leaves the stamps. That they differ shows the clock
    // did move, so the equality above is not an accident.
    EXPECT_NE(lines[2].chopped(2), lines[0].chopped(2));
}

// A plain file stands where a folder is needed. In the first case it blocks the data folder
// itself, in the second only the log folder inside an existing data folder; the two error texts
// tell the steps apart.
TEST(FileLogger, RefusesFoldersItCannotMake)
{
    QTemporaryDir home;
    QFile blocker(home.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QDir().mkpath(home.filePath("data"));
    QFile logBlocker(home.filePath("data/log"));
    ASSERT_TRUE(logBlocker.open(QIODevice::WriteOnly));
    logBlocker.close();
    const struct
    {
        QString folder;
        const char* error;
    } cases[] = {{home.filePath("file/data"), "Failed to make path!"},
                 {home.filePath("data"), "Failed to make path!!"}};
    for (const auto& c : cases)
    {
        try
        {
            FileLogger logger(c.folder);
            ADD_FAILURE() << "no exception for " << c.error;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
    // The refused loggers left no logger name behind.
    FileLogger logger(home.filePath("fresh"));
    log(logger, QtInfoMsg, "works");
}

// A run killed outright (kill -9) keeps what it logged, which is what a user sends with a report: a
// warning is in the file at once, with the lines before it, and any other line within a second (the
// wait below allows a loaded machine three; the file was once flushed only every five seconds).
TEST(FileLogger, ARunKilledOutrightKeepsItsWarningsAtOnceAndItsOtherLinesWithinASecond)
{
    for (const QString mode : {"warning", "info"})
    {
        SCOPED_TRACE(mode.toStdString());
        QTemporaryDir data;
        QProcess probe;
        probe.start(VEVO_FILE_LOGGER_PROBE, {data.path(), mode});
        ASSERT_TRUE(probe.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        // Waits in slices of 100 ms for the complete line by which the probe tells that it has
        // logged. The loop also ends when the probe exits or after 30 seconds, so a broken probe
        // fails the test instead of hanging it.
        while (!probe.canReadLine() && probe.state() == QProcess::Running && waited.elapsed() < 30000)
            probe.waitForReadyRead(100);
        ASSERT_EQ(probe.readLine().trimmed(), "logged") << probe.readAllStandardError().toStdString();
        const QString info = "[info] an info line of the killed run";
        // Only the info mode waits for the file. In warning mode the kill follows right after the
        // probe's answer, so the lines must already be there.
        if (mode == "info")
        {
            waited.restart();
            EXPECT_TRUE(QTest::qWaitFor([&] { return logLines(data.path()).contains(info); }, 3000))
                << "not in the file after " << waited.elapsed() << " ms";
        }
        ASSERT_GT(probe.processId(), 0); // 0 once it ended: kill(0) would reach the whole group
        ::kill(pid_t(probe.processId()), SIGKILL);
        ASSERT_TRUE(probe.waitForFinished(30000));
        // Confirms that the signal ended the probe: a normal exit could have flushed the file on
        // its way out and would prove nothing.
        EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit);
        const QStringList lines = logLines(data.path());
        // Expected in both modes: in warning mode the info line has to reach the file together
        // with the warning.
        EXPECT_TRUE(lines.contains(info)) << lines.join('\n').toStdString();
        if (mode == "warning")
            EXPECT_TRUE(lines.contains("[warning] a warning of the killed run"))
                << lines.join('\n').toStdString();
    }
}

TEST(FileLogger, AppendsAcrossRunsAndRotatesAtOneMebibyteThroughFiveFiles)
{
    QTemporaryDir home;
    const auto folder = home.filePath("log");
    QDir().mkpath(folder);
    {
        QFile existing(QDir(folder).filePath("log.txt"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        // Leaves 576 bytes below the limit of 1048576. The first line takes 501 with its newline
        // and still fits, leaving 75; the next needs 101, so the file is rotated to log.1.txt
        // before it is written.
        existing.write(QByteArray(1048000, 'o'));
    }
    {
        FileLogger logger(home.path());
        log(logger, QtInfoMsg, QString(500, 'a'));
    }
    EXPECT_EQ(QFileInfo(QDir(folder).filePath("log.txt")).size(), 1048000 + 501);
    {
        FileLogger logger(home.path());
        log(logger, QtInfoMsg, QString(100, 'b'));
    }
    EXPECT_EQ(QFileInfo(QDir(folder).filePath("log.1.txt")).size(), 1048000 + 501);
    EXPECT_EQ(logLines(home.path()), QStringList{QString(100, 'b')});
    {
        FileLogger logger(home.path(), racingClock());
        // Each line is a little over 64 KiB, so 15 fit in a file and a 16th would pass the limit.
        // 120 lines fill eight files, more than the six that are kept, so the oldest must be
        // dropped.
        const QString big(64 * 1024, QLatin1Char('x'));
        for (int i = 0; i < 120; ++i)
            log(logger, QtInfoMsg, big + QString::number(i));
    }
    const auto files = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files,
              (QStringList{"log.1.txt", "log.2.txt", "log.3.txt", "log.4.txt", "log.5.txt", "log.txt"}));
    for (const auto& name : files)
        EXPECT_LE(QFileInfo(QDir(folder).filePath(name)).size(), 1024 * 1024) << name.toStdString();
}

// The lines come to many times what six files hold, so rotation happens again and again while
// other threads are logging.
TEST(FileLogger, FourThreadsWithRunsOfRepeatsLeaveWholeLinesInSixFiles)
{
    const Pattern pattern("[%{type}] %{message}");
    QTemporaryDir home;
    const QString padding(80, QLatin1Char('-'));
    {
        FileLogger logger(home.path(), racingClock());
        std::vector<std::thread> writers;
        for (int t = 0; t < 4; ++t)
        {
            writers.emplace_back(
                [&, t]
                {
                    // Runs of three identical lines.
                    for (int i = 0; i < 50000; ++i)
                        log(logger, QtInfoMsg,
                            QStringLiteral("writer %1 line %2 ").arg(t).arg(i / 3) + padding);
                });
        }
        for (auto& writer : writers)
            writer.join();
    }
    const QDir folder(home.filePath("log"));
    const auto files = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files,
              (QStringList{"log.1.txt", "log.2.txt", "log.3.txt", "log.4.txt", "log.5.txt", "log.txt"}));
    // The suffix is optional because the threads interleave: a run of three may stay whole or be
    // broken by another writer's line.
    const QRegularExpression whole("^\\[info\\] writer [0-3] line \\d+ -{80}( \\[suppress \\d+ logs\\])?$");
    for (const auto& name : files)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_LE(bytes.size(), 1048576) << name.toStdString();
        // Ending on a newline shows that rotation falls between lines, never inside one.
        EXPECT_TRUE(bytes.endsWith('\n')) << name.toStdString();
        // Torn lines are counted and reported once per file, as a failure for each could flood the
        // test output.
        int bad = 0;
        for (const QString& line : QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts))
            bad += whole.match(line).hasMatch() ? 0 : 1;
        EXPECT_EQ(bad, 0) << name.toStdString();
    }
}

// Closing must be possible in the middle of logging, and later messages must be ignored without
// blocking or failing their callers.
TEST(FileLogger, CloseWhileOtherThreadsWriteEndsTheFileWithWholeLines)
{
    QTemporaryDir home;
    const auto file = QDir(home.path()).filePath("log/log.txt");
    FileLogger logger(home.path(), racingClock());
    std::atomic<bool> go{true};
    std::atomic<int> written{0};
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
    {
        writers.emplace_back(
            [&, t]
            {
                for (int i = 0; go; ++i)
                {
                    log(logger, QtInfoMsg, QStringLiteral("writer %1 line %2").arg(t).arg(i));
                    ++written;
                }
            });
    }
    // Makes sure that the writers are really logging before the close.
    while (written < 100)
        std::this_thread::yield();
    logger.close();
    EXPECT_TRUE(logger.isClosed());
    const auto closedSize = QFileInfo(file).size();
    const int atClose = written;
    // Another hundred calls have to return after the close, which shows that the writers are not
    // stuck. With four threads, only a few of them can have been under way when it happened.
    while (written < atClose + 100)
        std::this_thread::yield();
    go = false;
    for (auto& writer : writers)
        writer.join();
    log(logger, QtInfoMsg, "after close");
    // Neither the writers' later lines nor "after close" may have added a byte.
    EXPECT_EQ(QFileInfo(file).size(), closedSize);
    const auto lines = logLines(home.path());
    ASSERT_FALSE(lines.isEmpty());
    for (const auto& line : lines)
        EXPECT_TRUE(line.startsWith("writer ")) << line.toStdString();
}

TEST(FileLogger, AFloodOfOneKindIsCountedAndWrittenOnceASecond)
{
    const Pattern pattern("[%{type}] %{message}");
    QTemporaryDir home;
    std::chrono::milliseconds now{0};
    // The texts differ only in their digits, which makes them one kind to the logger: i = 257
    // gives 10.0.1.1.
    const auto dropped = [](int i)
    { return QStringLiteral("datagram from 10.0.%1.%2 dropped").arg(i / 256).arg(i % 256); };
    {
        // The clock returns the variable by reference, so time stands still until the test sets
        // it.
        FileLogger logger(home.path(), [&now] { return now; });
        log(logger, QtInfoMsg, "before");
        for (int i = 0; i < 200; ++i)
            log(logger, QtWarningMsg, dropped(i));
        log(logger, QtInfoMsg, "another kind goes on");
        now = std::chrono::milliseconds(999);
        log(logger, QtWarningMsg, dropped(200));
        // The second is over: its count comes out, and the flood's next second stays quiet.
        now = std::chrono::milliseconds(1000);
        for (int i = 201; i < 300; ++i)
            log(logger, QtWarningMsg, dropped(i));
        // A second without the flood ends its quiet; a second after that, it writes again.
        now = std::chrono::milliseconds(2500);
        log(logger, QtInfoMsg, "quiet");
        now = std::chrono::milliseconds(4000);
        log(logger, QtWarningMsg, dropped(300));
        log(logger, QtWarningMsg, dropped(300));
        log(logger, QtWarningMsg, dropped(300));
    }
    // One kind may write 50 lines in a second. Of the first 201 messages, 0 to 49 are written and
    // 50 to 200 are held, which makes 151, told on the text of the first one held. The 99 from 201
    // to 299 come out the same way before "quiet". At 4000 ms message 300 is written in full, and
    // its two identical repeats fall under the rule for runs, hence the plain "logs" in the
    // suffix.
    QStringList expected{"[info] before"};
    for (int i = 0; i < 50; ++i)
        expected.append("[warning] " + dropped(i));
    expected += QStringList{"[info] another kind goes on",
                            "[warning] " + dropped(50) + " [suppress 151 similar logs]",
                            "[warning] " + dropped(201) + " [suppress 99 similar logs]",
                            "[info] quiet",
                            "[warning] " + dropped(300),
                            "[warning] " + dropped(300) + " [suppress 2 logs]"};
    EXPECT_EQ(logLines(home.path()), expected);
}

// No two messages are of one kind, so the limit per kind never applies; what holds them back is a
// budget shared by all lines, 2000 at first and then refilled by 50 a second.
TEST(FileLogger, MessagesThatAllDifferWriteTwoThousandLinesAndCountTheRest)
{
    const Pattern pattern("%{message}");
    QTemporaryDir home;
    std::chrono::milliseconds now{0};
    {
        FileLogger logger(home.path(), [&now] { return now; });
        for (int i = 0; i < 5000; ++i)
            log(logger, QtWarningMsg, "unknown address pattern: /" + lettersOf(i));
        // Ten seconds refill five hundred lines.
        now = std::chrono::seconds(10);
        for (int i = 5000; i < 6000; ++i)
            log(logger, QtWarningMsg, "unknown address pattern: /" + lettersOf(i));
        log(logger, QtFatalMsg, "the last words");
    }
    const QStringList lines = logLines(home.path());
    // In order: 2000 lines, the count of the 3000 held, 500 refilled lines, the fatal message, and
    // the count of the last 500. The count lines do not use up the budget.
    ASSERT_EQ(lines.size(), 2000 + 1 + 500 + 1 + 1);
    EXPECT_EQ(lines[0], "unknown address pattern: /" + lettersOf(0));
    EXPECT_EQ(lines[2000], "unknown address pattern: /" + lettersOf(2000) + " [suppress 3000 further logs]");
    EXPECT_EQ(lines[2001], "unknown address pattern: /" + lettersOf(5000));
    // The fatal message is written although the budget is spent, and ahead of the count still
    // pending, which comes out only when the logger ends.
    EXPECT_EQ(lines[2501], "the last words");
    EXPECT_EQ(lines[2502], "unknown address pattern: /" + lettersOf(5500) + " [suppress 500 further logs]");
}

namespace
{

// A Qt message handler is a plain function and cannot carry an object, so the logger reaches it
// through this pointer. It must be set before floodHandler is installed and cleared only after the
// handler is taken out.
FileLogger* floodLogger = nullptr;
// What the phone link told of the flood: its warnings in full, and the datagrams its count lines
// add up to.
std::atomic<int> floodToldInFull{0};
std::atomic<int> floodCountLines{0};
std::atomic<qint64> floodCounted{0};

// Tallies what the link reports and passes every message on to the logger, so the tally can be
// compared with the file.
void floodHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Does not match the count lines, which continue with "datagrams" where this has a space.
    if (message.startsWith(QLatin1String("Mobile datagram from")))
        ++floodToldInFull;
    static const QString countLine = QStringLiteral("Mobile datagrams dropped in the last second: ");
    if (message.startsWith(countLine))
    {
        ++floodCountLines;
        // The text after the prefix must be just a number; anything else converts to 0, and the
        // totals would then fall short of the flood.
        floodCounted += message.mid(countLine.size()).toLongLong();
    }
    floodLogger->messageHandler(type, context, message);
}

} // namespace

// Bad datagrams on the phone-link port, as many as would have filled all six files had each been
// written: the lines logged before them are still in log.txt, and the flood is told in a few lines
// that count every datagram.
TEST(FileLogger, APhoneLinkFloodLeavesTheOlderLinesInPlaceAndWritesItsCount)
{
    namespace Mobile = Tavrin::Selvo::Mobile;
    const Pattern pattern("[%{type}] %{message}");
    QTemporaryDir home;
    Tavrin::Selvo::Vevo::MobileManager manager;
    QUdpSocket probe;
    // Port 0 lets the system choose a free port. The probe must give it up before the manager
    // starts to listen there.
    ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    manager.setUdpPort(probe.localPort());
    probe.close();
    manager.startUdp();

    const QString padding(200, u'p');
    constexpr int flood = 30000;
    QStringList older;
    {
        FileLogger logger(home.path());
        for (int i = 0; i < 20; ++i)
        {
            older.append(QStringLiteral("[info] older line %1").arg(i));
            // The list keeps the line as it will stand in the file; the seven characters of
            // "[info] " are cut off because the pattern adds them again.
            log(logger, QtInfoMsg, older.last().mid(7));
        }
        floodLogger = &logger;
        floodToldInFull = 0;
        floodCountLines = 0;
        floodCounted = 0;
        // Installed after the older lines, which went to the logger directly, so that from here on
        // messages logged through Qt reach the file too.
        const QtMessageHandler previous = qInstallMessageHandler(floodHandler);
        QUdpSocket sender;
        // Half the addresses differ only in their digits, half in their letters.
        for (int i = 0; i < flood; ++i)
        {
            const QString address = i % 2 == 0 ? QStringLiteral("/flood/%1/").arg(i) + padding
                                               : "/" + lettersOf(i) + "/" + padding;
            sender.writeDatagram(Mobile::OSC::Message{address, {1, 2}}.toBytes(), QHostAddress::LocalHost,
                                 manager.udpPort());
            // The receiving socket holds a few hundred datagrams: the link reads them as they come.
            if (i % 100 == 99)
                QCoreApplication::processEvents();
        }
        // The last count comes an interval after the flood.
        EXPECT_TRUE(QTest::qWaitFor([] { return floodToldInFull + floodCounted >= flood; }, 60000))
            << floodToldInFull << " told, " << floodCounted << " counted";
        // Taken out while the logger is still alive; a message after its scope would otherwise go
        // to a destroyed object.
        qInstallMessageHandler(previous);
        floodLogger = nullptr;
    }
    // The wait ends at this many or more, so equality is checked apart: no datagram may be both
    // told in full and counted, or counted twice.
    EXPECT_EQ(floodToldInFull + floodCounted, flood);
    const QStringList lines = logLines(home.path());
    ASSERT_GE(lines.size(), older.size());
    EXPECT_EQ(lines.mid(0, older.size()), older);
    // No rotation took place. With the padding of 200 characters written for each of the 30000
    // datagrams, that alone would be 6000000 bytes, far past the 1048576 of one file.
    EXPECT_FALSE(QFileInfo::exists(home.filePath("log/log.1.txt")));
    qint64 toldInFull = 0;
    qint64 countLines = 0;
    for (const QString& line : lines)
    {
        toldInFull += line.contains("Mobile datagram from") ? 1 : 0;
        countLines += line.contains("Mobile datagrams dropped in the last second: ") ? 1 : 0;
    }
    // Every line the link wrote reached the file, and they are a few: one a second of flood.
    EXPECT_EQ(toldInFull, floodToldInFull);
    EXPECT_EQ(countLines, floodCountLines);
    EXPECT_GE(toldInFull, 1);
    EXPECT_LT(toldInFull + countLines, 200);
}

// Taking the messages empties the pool, so a second pop gives nothing. A context without file or
// category yields empty texts.
TEST(MessagePool, HandsOverInPushOrderAndEmpties)
{
    QtEx::MessagePool pool;
    const QMessageLogContext context("file.cpp", 7, "void f()", "cat");
    pool.push(QtWarningMsg, context, "one");
    pool.push(QtInfoMsg, QMessageLogContext(), "two");
    const auto messages = pool.pop();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].type, QtWarningMsg);
    EXPECT_EQ(messages[0].text, "one");
    EXPECT_EQ(messages[0].file, "file.cpp");
    EXPECT_EQ(messages[0].function, "void f()");
    EXPECT_EQ(messages[0].line, 7);
    EXPECT_EQ(messages[0].category, "cat");
    EXPECT_EQ(messages[1].text, "two");
    EXPECT_TRUE(messages[1].file.isEmpty());
    EXPECT_TRUE(messages[1].category.isEmpty());
    EXPECT_TRUE(pool.pop().isEmpty());
}

TEST(GuiMessageHandler, EmitsOneViewportLogPerMessageInPushOrderOnceStarted)
{
    auto pool = std::make_shared<QtEx::MessagePool>();
    QtEx::GuiMessageHandler handler;
    QSignalSpy spy(&handler, &QtEx::GuiMessageHandler::viewportLog);
    pool->push(QtInfoMsg, QMessageLogContext("early.cpp", 1, nullptr, nullptr), "early");
    // Without a pool the update emits nothing. The early message stays in the pool and is the
    // first to be delivered after start().
    handler.update();
    EXPECT_EQ(spy.count(), 0);

    handler.start(pool);
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
    {
        producers.emplace_back(
            [&, t]
            {
                // The name's buffer is gone with its thread before update() reads the messages, so
                // the pool must have taken its own copy.
                const QByteArray file = "thread" + QByteArray::number(t);
                for (int i = 0; i < 1000; ++i)
                    pool->push(QtDebugMsg, QMessageLogContext(file.constData(), i, nullptr, nullptr),
                               QString::number(i));
            });
    }
    for (auto& producer : producers)
        producer.join();
    handler.update();
    ASSERT_EQ(spy.count(), 1 + 4000);
    EXPECT_EQ(spy[0], (QVariantList{"early.cpp", 1, "early"}));
    // The order between threads is open, but each thread's own messages must stay in order. A
    // missing key starts at 0, so each file is expected to count 0, 1, 2 and so on.
    QMap<QString, int> next;
    for (int i = 1; i < spy.count(); ++i)
    {
        const QString file = spy[i][0].toString();
        EXPECT_EQ(spy[i][1].toInt(), next[file]) << file.toStdString();
        EXPECT_EQ(spy[i][2].toString(), QString::number(next[file]));
        ++next[file];
    }
    // The previous update drained the pool, so nothing is emitted twice.
    handler.update();
    EXPECT_EQ(spy.count(), 1 + 4000);

    // A new pool replaces the old one.
    auto other = std::make_shared<QtEx::MessagePool>();
    handler.start(other);
    pool->push(QtInfoMsg, QMessageLogContext(), "old");
    other->push(QtInfoMsg, QMessageLogContext(), "new");
    handler.update();
    // One more than the 4001 before: the message in the replaced pool is not delivered.
    ASSERT_EQ(spy.count(), 4002);
    EXPECT_EQ(spy.last()[2].toString(), "new");
}

TEST(Screens, AvailableAreaEdgesCountAsOnScreenAndTheFallbackIsInsideThePrimaryScreen)
{
    const auto* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const auto area = screen->availableGeometry();
    EXPECT_TRUE(Tavrin::Selvo::QtEx::isContainsScreen(area.topLeft()));
    EXPECT_TRUE(Tavrin::Selvo::QtEx::isContainsScreen(area.bottomRight()));
    // In a QRect the bottom-right point is the last pixel inside, left + width - 1, so one pixel
    // further is already outside. This expects no other screen's available area to adjoin there.
    EXPECT_FALSE(Tavrin::Selvo::QtEx::isContainsScreen(area.bottomRight() + QPoint(1, 0)));
    EXPECT_FALSE(Tavrin::Selvo::QtEx::isContainsScreen(QPoint(-5000, -5000)));
    EXPECT_EQ(Tavrin::Selvo::QtEx::validWindowPosition(), area.topLeft() + QPoint(100, 100));
}

TEST(Splash, ItsPictureLiesInTheWidgetResources)
{
    // Has to come first: a path that is not registered gives a null image, just as a missing
    // picture would.
    Tavrin::Selvo::QtEx::initWidgetResources();
    const QImage picture(":/widget/splash.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), picture.height());
}
