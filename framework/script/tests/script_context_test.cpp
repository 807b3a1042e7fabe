#include <framework/script/application_script_context.hpp>
#include <framework/script/script_log_pool.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_template_list.hpp>

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Framework
{
namespace
{

using vevo::testsupport::LogCapture;

class ScriptContextTest : public ::testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& code)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(code);
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(ScriptContextTest, LoadingAFileEvaluatesItInTheContextsOwnEngine)
{
    const QString path =
        write(QStringLiteral("hello.js"), "var greeting = 'hello';\n"
                                          "function onModelAdd(model) { return greeting + ' model'; }\n");
    ApplicationScriptContext context;
    EXPECT_EQ(context.type(), ScriptContext::ApplicationScript);
    ASSERT_NE(context.engine(), nullptr);
    EXPECT_TRUE(context.load(path));
    EXPECT_EQ(context.path(), path);
    EXPECT_EQ(context.name(), QStringLiteral("hello.js"));
    EXPECT_EQ(context.engine()->globalObject().property(QStringLiteral("greeting")).toString(),
              QStringLiteral("hello"));

    ScriptModel model;
    EXPECT_EQ(context.modelAddEvent(&model).toString(), QStringLiteral("hello model"));
}

TEST_F(ScriptContextTest, AGivenEngineIsUsedAndLeftToItsOwner)
{
    QJSEngine engine;
    {
        ApplicationScriptContext context(&engine);
        EXPECT_EQ(context.engine(), &engine);
        EXPECT_TRUE(context.load(write(QStringLiteral("a.js"), "var shared = 3;")));
    }
    EXPECT_EQ(engine.globalObject().property(QStringLiteral("shared")).toInt(), 3);
}

TEST_F(ScriptContextTest, AnUnreadableOrBrokenFileKeepsItsPathAndIsReportedOnce)
{
    struct Case
    {
        const char* label;
        QString path;
    };
    const Case cases[] = {
        {"missing file", m_dir.filePath(QStringLiteral("missing.js"))},
        {"a folder", m_dir.path()},
        {"syntax error", write(QStringLiteral("broken.js"), "function (")},
        {"throws while loading", write(QStringLiteral("throws.js"), "throw new Error('no');")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        ApplicationScriptContext context;
        QSignalSpy errors(&context, &ScriptContext::errorOccurred);
        QSignalSpy log(ScriptLogPool::instance(), &ScriptLogPool::appended);
        EXPECT_FALSE(context.load(c.path));
        EXPECT_EQ(context.path(), c.path);
        EXPECT_EQ(errors.count(), 1);
        ASSERT_EQ(log.count(), 1);
        const auto item = log.at(0).at(0).value<ScriptLogPool::LogItem>();
        EXPECT_FALSE(item.consoleLog);
        EXPECT_EQ(item.file, c.path);
    }
}

TEST_F(ScriptContextTest, AnEventFunctionThatThrowsIsReportedAndTheResultIsTheError)
{
    ApplicationScriptContext context;
    ASSERT_TRUE(context.load(write(QStringLiteral("bad.js"), "function onModelAdd(m) { null.x; }\n")));
    QSignalSpy errors(&context, &ScriptContext::errorOccurred);
    ScriptModel model;
    LogCapture log;
    EXPECT_TRUE(context.modelAddEvent(&model).isError());
    ASSERT_FALSE(log.warnings().isEmpty());
    EXPECT_EQ(log.warnings().first(), QStringLiteral("Failed to call script! onModelAdd() bad.js TypeError"));
    EXPECT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.at(0).at(0).toString().contains(QStringLiteral("bad.js")));
}

TEST_F(ScriptContextTest, MissingEventFunctionsAnswerUndefinedWithoutAnError)
{
    ApplicationScriptContext context;
    ASSERT_TRUE(context.load(write(QStringLiteral("empty.js"), "var x = 1;")));
    QSignalSpy errors(&context, &ScriptContext::errorOccurred);
    EXPECT_TRUE(context.startEvent().isUndefined());
    EXPECT_TRUE(context.updateEvent().isUndefined());
    EXPECT_TRUE(context.paintEvent().isUndefined());
    EXPECT_TRUE(context.modelAddEvent(nullptr).isUndefined());
    EXPECT_EQ(errors.count(), 0);
}

TEST_F(ScriptContextTest, ReadyNeedsTheContextAndScriptingSwitchedOn)
{
    ApplicationScriptContext context;
    QSignalSpy changed(&context, &ScriptContext::enabledChanged);
    const bool table[4][3] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& row : table)
    {
        context.setEnabled(row[0]);
        context.setScriptingEnabled(row[1]);
        EXPECT_EQ(context.ready(), row[2]);
    }
    // Off, on, off, on: a signal for each change only.
    EXPECT_EQ(changed.count(), 3);
    context.setEnabled(true);
    EXPECT_EQ(changed.count(), 3);
}

TEST(ScriptTemplateListTest, TemplatesAreTheScriptFilesOfTheTemplateSubFolder)
{
    QTemporaryDir dir;
    ScriptTemplateList list;
    QSignalSpy changed(&list, &ScriptTemplateList::changed);
    list.update(dir.path());
    EXPECT_TRUE(list.names().isEmpty());
    EXPECT_EQ(changed.count(), 0);

    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("template/sub.js")));
    for (const char* name : {"b.js", "a.js", "notes.txt", "c.JS.bak"})
    {
        QFile file(QDir(dir.filePath(QStringLiteral("template"))).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    list.update(dir.path());
    EXPECT_EQ(list.names(), (QStringList{QStringLiteral("a.js"), QStringLiteral("b.js")}));
    EXPECT_EQ(changed.count(), 1);

    // The same folder again adds nothing.
    list.update(dir.path());
    EXPECT_EQ(list.names().size(), 2);
    EXPECT_EQ(changed.count(), 1);
    list.update(QString());
    EXPECT_EQ(list.names().size(), 2);
}

} // namespace
} // namespace Tavrin::Selvo::Framework
