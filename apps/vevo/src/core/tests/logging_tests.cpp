/*
 * Checks how log messages are sorted by level, category and source, what the start-up report
 * prints, and how expose events reach a window. The message tests call the handlers directly and
 * then read a capture, the script log pool or the log file. Filter rules, the logger pointer and
 * the default handler are process-wide, so a test that sets one clears it again before it ends.
 */
#include "core/application.hpp"
#include "core/logging.hpp"
#include "develop/file_logger.hpp"

#include <framework/script/script_log_pool.hpp>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;
using vevo::testsupport::LogCapture;

namespace
{

// Filter rules hold for the whole process, and setFilterRules() replaces the full set. Instances
// must not be nested: the inner one would drop the outer one's rules.
struct DebugOf
{
    explicit DebugOf(const char* rules) { QLoggingCategory::setFilterRules(rules); }
    ~DebugOf() { QLoggingCategory::setFilterRules(QString()); }
};

} // namespace

TEST(Logging, TheStartUpCategoriesShowFromTheInformationLevel)
{
    for (const QLoggingCategory* category : {&Vevo::MainProcess(), &Vevo::VantorLog()})
    {
        EXPECT_FALSE(category->isDebugEnabled()) << category->categoryName();
        EXPECT_TRUE(category->isInfoEnabled());
        EXPECT_TRUE(category->isWarningEnabled());
    }
    EXPECT_STREQ(Vevo::MainProcess().categoryName(), "selvo.main");
    EXPECT_STREQ(Vevo::VantorLog().categoryName(), "selvo.vantor");
}

TEST(Logging, TheModelSdkLevelLetterChoosesTheMessageType)
{
    DebugOf rules("selvo.vantor.debug=true");
    struct Case
    {
        const char* line;
        QList<QtMsgType> types;
        QStringList texts;
    };
    // Info lines come out at debug level, and the prefix and the final newline are dropped. An
    // unknown letter gives two critical messages: the text, then a notice in the default category.
    const Case cases[] = {
        {"[VTR][V]verbose\n", {QtDebugMsg}, {"verbose"}},
        {"[VTR] [D]core debug\n", {QtDebugMsg}, {"core debug"}},
        {"[VTR][I]info\n", {QtDebugMsg}, {"info"}},
        {"[VTR][W]careful\n", {QtWarningMsg}, {"careful"}},
        {"[VTR][E]broken\n", {QtCriticalMsg}, {"broken"}},
        {"[VTR][Q]odd\n", {QtCriticalMsg, QtCriticalMsg}, {"odd", "Unknown Vantor Message"}},
    };
    for (const auto& c : cases)
    {
        LogCapture log;
        Vevo::vantorMessageHandler(c.line);
        QList<QtMsgType> types;
        QStringList texts;
        for (const auto& m : log.messages())
        {
            types << m.type;
            texts << m.text;
        }
        EXPECT_EQ(types, c.types) << c.line;
        EXPECT_EQ(texts, c.texts) << c.line;
        ASSERT_FALSE(log.messages().isEmpty());
        EXPECT_EQ(log.messages().first().category, "selvo.vantor") << c.line;
        if (log.messages().size() > 1)
            EXPECT_EQ(log.messages().at(1).category, "default");
    }
}

TEST(Logging, MessagesGoToTheLogFileAndOnExceptUserScriptConsoleOutputWhichGoesToTheScriptLog)
{
    QTemporaryDir home;
    // Static so that the lambda can use it without a capture, as a plain function pointer
    // requires. A static keeps its contents, hence the clear.
    static QStringList forwarded;
    forwarded.clear();
    Log::FileLogger file(home.path());
    Vevo::logger = &file;
    Vevo::defaultMessageHandler = [](QtMsgType, const QMessageLogContext&, const QString& text)
    { forwarded << text; };
    auto* pool = Framework::ScriptLogPool::instance();
    // The pool is shared by the process and may hold lines already. With 5 before, the two new
    // ones are at 5 and 6.
    const int before = pool->allLine();
    const QMessageLogContext script("/home/user/scripts/wave.js", 12, "", "js");
    Vevo::messageHandler(QtWarningMsg, script, "from a user script");
    const QMessageLogContext ourOwn("qrc:/qml/MainWindow.qml", 3, "", "js");
    Vevo::messageHandler(QtInfoMsg, ourOwn, "from our own window");
    // The qrc: prefix is matched with case, so this path counts as a user script.
    const QMessageLogContext upperCase("QRC:/x.qml", 1, "", "js");
    Vevo::messageHandler(QtInfoMsg, upperCase, "not a resource path");
    Vevo::messageHandler(QtWarningMsg, QMessageLogContext(), "plain");
    // file dies with this test, and a message logged later would otherwise go through a dangling
    // pointer.
    Vevo::logger = nullptr;
    Vevo::defaultMessageHandler = nullptr;
    file.close();

    ASSERT_EQ(pool->allLine(), before + 2);
    const auto item = pool->log(before);
    EXPECT_EQ(item.type, int(QtWarningMsg));
    EXPECT_EQ(item.message, "from a user script");
    EXPECT_EQ(item.file, "/home/user/scripts/wave.js");
    EXPECT_EQ(item.line, 12);
    EXPECT_TRUE(item.consoleLog);
    EXPECT_EQ(pool->log(before + 1).message, "not a resource path");
    QFile text(home.filePath("log/log.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const auto written = QString::fromUtf8(text.readAll());
    EXPECT_FALSE(written.contains("from a user script"));
    EXPECT_FALSE(written.contains("not a resource path"));
    EXPECT_TRUE(written.contains("from our own window"));
    EXPECT_TRUE(written.contains("plain"));
    EXPECT_EQ(forwarded,
              (QStringList{"from a user script", "from our own window", "not a resource path", "plain"}));
}

TEST(Logging, TheStartUpReportNamesTheVersionsBuiltAgainstWithoutAMismatch)
{
    DebugOf rules("default.debug=true");
    LogCapture log;
    Vevo::dumpInfo();
    const auto all = [&]
    {
        QStringList texts;
        for (const auto& m : log.messages())
            texts << m.text;
        return texts;
    }();
    EXPECT_TRUE(log.lines(QtWarningMsg).isEmpty()) << log.lines(QtWarningMsg).join('\n').toStdString();
    EXPECT_TRUE(all.first().startsWith("---  "));
    EXPECT_EQ(all.last(), "--- --- ---");
    // QDebug puts quotes around a QString, so they are part of the pattern. The libarchive version
    // is a plain number of seven digits, such as 3007002 for 3.7.2.
    EXPECT_FALSE(all.filter(QRegularExpression("^spdlog: \"\\d+\\.\\d+\\.\\d+\"$")).isEmpty());
    EXPECT_FALSE(all.filter(QRegularExpression("^libarchive: \\d{7}$")).isEmpty());
    EXPECT_FALSE(all.filter(QRegularExpression("^Vantor: \"\\d+\\.\\d+\\.\\d+\"$")).isEmpty());
}

namespace
{

struct ExposeCounter : QObject
{
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose)
            ++count;
        return false;
    }
};

// At most 200 rounds of up to 10 ms, about 2 s in all, so a window that is never exposed fails the
// test instead of hanging it.
bool waitExposed(QWindow& window)
{
    for (int i = 0; i < 200 && !window.isExposed(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return window.isExposed();
}

} // namespace

// Queued, as the platform delivers them: a synchronous one would pass no handler.
TEST(ExposeEventInterceptor, EveryRepaintRequestReachesAnExposedWindowAndAHiddenOneStopsDrawing)
{
    Vevo::ExposeEventInterceptor interceptor;
    for (const bool titled : {true, false})
    {
        QWindow window;
        if (titled)
            window.setTitle("Scene");
        ExposeCounter counter;
        window.installEventFilter(&counter);
        window.resize(64, 64);
        window.show();
        ASSERT_TRUE(waitExposed(window));
        // Showing may bring more than one expose event, so the count is compared with this
        // baseline: from 1 it must reach 4.
        const int first = counter.count;
        EXPECT_GE(first, 1);
        for (int i = 0; i < 3; ++i)
        {
            QWindowSystemInterface::handleExposeEvent(&window, QRect(0, 0, 64, 64));
            // Delivers the queued event before the next is made, so the three arrive one by one.
            QWindowSystemInterface::flushWindowSystemEvents();
        }
        EXPECT_EQ(counter.count, first + 3) << titled;
        // A window being hidden stops drawing, titled or not.
        window.hide();
        for (int i = 0; i < 200 && window.isExposed(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_FALSE(window.isExposed()) << titled;
    }
}
