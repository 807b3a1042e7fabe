#include "develop/file_logger.hpp"
#include "develop/screens.hpp"
#include "develop/splash.hpp"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using Tavrin::Selvo::Log::FileLogger;

namespace
{

QStringList logLines(const QString& folder)
{
    QFile file(QDir(folder).filePath("log.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void log(FileLogger& logger, QtMsgType type, const QString& text)
{
    const QMessageLogContext context;
    logger.messageHandler(type, context, text);
}

} // namespace

TEST(FileLogger, WritesWithTheMessagePatternAndFoldsRunsOfIdenticalMessages)
{
    QTemporaryDir home;
    const auto folder = home.filePath("deep/log");
    qSetMessagePattern("[%{type}] %{message}");
    {
        FileLogger logger(folder);
        log(logger, QtInfoMsg, "first");
        for (int i = 0; i < 4; ++i)
            log(logger, QtWarningMsg, "again");
        log(logger, QtInfoMsg, "again"); // same text, other level: a new run
        log(logger, QtWarningMsg, "QQmlEngine: cannot set property Accessible. on Item");
        log(logger, QtInfoMsg, "last");
        log(logger, QtInfoMsg, "last");
    }
    qSetMessagePattern(QString());
    EXPECT_EQ(logLines(folder),
              (QStringList{"[info] first", "[warning] again", "[warning] again [suppress 3 logs]",
                           "[info] again", "[info] last", "[info] last [suppress 1 logs]"}));
}

TEST(FileLogger, RefusesAFolderItCannotMake)
{
    QTemporaryDir home;
    QFile blocker(home.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try
    {
        FileLogger logger(home.filePath("file/log"));
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Failed to make path!!");
    }
}

TEST(FileLogger, RotatesAtOneMebibyteThroughFiveFiles)
{
    QTemporaryDir home;
    const auto folder = home.filePath("log");
    {
        FileLogger logger(folder);
        const QString big(64 * 1024, QLatin1Char('x'));
        for (int i = 0; i < 120; ++i)
            log(logger, QtInfoMsg, big + QString::number(i));
    }
    const auto files = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files,
              (QStringList{"log.1.txt", "log.2.txt", "log.3.txt", "log.4.txt", "log.5.txt", "log.txt"}));
    for (const auto& name : files)
        EXPECT_LE(QFileInfo(QDir(folder).filePath(name)).size(), 1024 * 1024 + 70 * 1024)
            << name.toStdString();
}

TEST(FileLogger, CloseWhileOtherThreadsWriteEndsTheFileWithWholeLines)
{
    QTemporaryDir home;
    const auto folder = home.filePath("log");
    FileLogger logger(folder);
    std::atomic<bool> go{true};
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
    {
        writers.emplace_back(
            [&, t]
            {
                for (int i = 0; go; ++i)
                    log(logger, QtInfoMsg, QStringLiteral("writer %1 line %2").arg(t).arg(i));
            });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    logger.close();
    EXPECT_TRUE(logger.isClosed());
    const auto closedSize = QFileInfo(QDir(folder).filePath("log.txt")).size();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    go = false;
    for (auto& writer : writers)
        writer.join();
    log(logger, QtInfoMsg, "after close");
    EXPECT_EQ(QFileInfo(QDir(folder).filePath("log.txt")).size(), closedSize);
    const auto lines = logLines(folder);
    ASSERT_FALSE(lines.isEmpty());
    for (const auto& line : lines)
        EXPECT_TRUE(line.startsWith("writer ")) << line.toStdString();
}

TEST(Screens, AvailableAreaEdgesCountAsOnScreenAndTheFallbackIsInsideThePrimaryScreen)
{
    const auto* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const auto area = screen->availableGeometry();
    EXPECT_TRUE(Tavrin::Selvo::QtEx::isContainsScreen(area.topLeft()));
    EXPECT_TRUE(Tavrin::Selvo::QtEx::isContainsScreen(area.bottomRight()));
    EXPECT_FALSE(Tavrin::Selvo::QtEx::isContainsScreen(area.bottomRight() + QPoint(1, 0)));
    EXPECT_FALSE(Tavrin::Selvo::QtEx::isContainsScreen(QPoint(-5000, -5000)));
    EXPECT_EQ(Tavrin::Selvo::QtEx::validWindowPosition(), area.topLeft() + QPoint(100, 100));
}

TEST(Splash, ItsPictureLiesInTheWidgetResources)
{
    Tavrin::Selvo::QtEx::initWidgetResources();
    const QImage picture(":/widget/splash.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), picture.height());
}
