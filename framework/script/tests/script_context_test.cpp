/*
 * Runs script contexts against small JavaScript sources and checks what the scripts received, what
 * the contexts signalled and what reached the log. The fixture holds one ScriptManager, whose
 * global object is what contexts made in the test bodies expose to scripts as Vevo. The usual path
 * is: setBytes or load supplies code, evaluate runs it, an event method calls a handler, and the
 * outcome is read back from a global variable of the engine. LogCapture and QSignalSpy record from
 * their creation on, so they are set up before the action they observe.
 */
#include "script_test_support.hpp"

#include <framework/script/application_script_context.hpp>
#include <framework/script/image_painter.hpp>
#include <framework/script/model_script_context.hpp>
#include <framework/script/script_global_object.hpp>
#include <framework/script/script_log_pool.hpp>
#include <framework/script/script_manager.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_template_loader.hpp>

#include <QCoreApplication>
#include <QImage>
#include <QJSEngine>
#include <QSignalSpy>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace Tavrin::Selvo::Framework
{
namespace
{

using Testing::writeScript;
using vevo::testsupport::LogCapture;

// Names what a script received: objects by their object name, everything else as text.
constexpr const char* describe =
    "function describe(list) {\n"
    "  return Array.prototype.map.call(list, function (v) {\n"
    "    return (typeof v === 'object' && v !== null) ? v.objectName : String(v);\n"
    "  }).join(',');\n"
    "}\n"
    "var got = null;\n";

// Contexts are locals of the test bodies, so they are created after m_manager and destroyed before
// it. Code that needs the global object at construction depends on that order.
class ScriptContextTest : public ::testing::Test
{
protected:
    // The argument table expects this name wherever an application script is handed the global
    // object.
    ScriptContextTest() { m_manager.globalObject()->setObjectName(QStringLiteral("global")); }

    // Reads a script variable as text, so expectations compare strings: a boolean gives "true", a
    // count gives "3", and a variable still holding null gives "null".
    static QString global(const ScriptContext& context, const char* name)
    {
        return context.engine()->globalObject().property(QLatin1String(name)).toString();
    }
    // Keeps the captured lines of category "js", in order, so warnings logged by the framework
    // under other categories do not disturb the line counts.
    static QStringList scriptLines(const LogCapture& log)
    {
        QStringList lines;
        for (const auto& line : log.messages())
        {
            if (line.category == QLatin1String("js"))
            {
                lines.append(line.text);
            }
        }
        return lines;
    }

    // Declared before m_manager, so the folder with the script files is removed only after the
    // manager is gone.
    QTemporaryDir m_dir;
    ScriptManager m_manager;
};

TEST_F(ScriptContextTest, IdsCountUpAndNameTheContextWithItsKind)
{
    ApplicationScriptContext app;
    auto* binding = new ScriptModel();
    ModelScriptContext model(binding);
    // Both kinds draw from one counter, so the second context gets the next id. Creating another
    // context between these two would break the expectation.
    EXPECT_EQ(model.id(), app.id() + 1);
    EXPECT_EQ(app.objectName(), QStringLiteral("ApplicationScript %1").arg(app.id()));
    EXPECT_EQ(model.objectName(), QStringLiteral("ModelScript %1").arg(model.id()));
    EXPECT_EQ(binding->parent(), &model) << "an orphan binding belongs to its context";
    EXPECT_EQ(ScriptContext::toString(ScriptContext::DeveloperScript), QStringLiteral("DeveloperScript"));
    EXPECT_FALSE(model.modelId().has_value());
    EXPECT_TRUE(model.iconUrl().isEmpty());
}

TEST_F(ScriptContextTest, BothGlobalNamesAreTheOneObjectAndConsoleIsInstalled)
{
    ApplicationScriptContext context;
    context.setBytes("var same = (Vevo === vevo); var version = vevo.version;"
                     "var hasConsole = typeof console.log === 'function';");
    EXPECT_FALSE(context.evaluate().isError());
    EXPECT_EQ(global(context, "same"), QStringLiteral("true"));
    EXPECT_EQ(global(context, "version"), QStringLiteral("2.0.0"));
    EXPECT_EQ(global(context, "hasConsole"), QStringLiteral("true"));
}

// Uses TEST rather than TEST_F, so no ScriptManager is created for it. The capture has to precede
// the context because the warning is issued during construction; the engine still evaluates code,
// just without Vevo.
TEST(ScriptContextWithoutManagerTest, AContextMadeBeforeTheGlobalObjectRunsWithoutIt)
{
    LogCapture log;
    ApplicationScriptContext context;
    EXPECT_TRUE(log.warnings().contains(QStringLiteral("GlobalObject is not ready!!")));
    context.setBytes("var kind = typeof Vevo;");
    context.evaluate();
    EXPECT_EQ(context.engine()->globalObject().property(QStringLiteral("kind")).toString(),
              QStringLiteral("undefined"));
}

// The number of declared parameters decides whether the owner (global object or model binding) is
// passed first. onMouseDown with three parameters gets "10.5,20,2"; with four it gets
// "global,10.5,20,4". Parameter names play no part, and a surplus parameter adds nothing:
// update(a, b) still receives one argument. With no parameters the result depends on the event:
// update() and onModelAdd() receive nothing, while onMouseUp() gets all four values.
TEST_F(ScriptContextTest, ArgumentsFollowTheDeclaredParameterCount)
{
    struct Case
    {
        ScriptContext::ScriptType type;
        const char* declaration;
        // Takes the base class, so rows that need a method of ModelScriptContext downcast inside
        // the lambda. That is valid only when the row's type is ModelScript.
        std::function<void(ScriptContext&)> event;
        // An empty string means the handler ran without arguments. A handler that never ran leaves
        // got at null, which reads as "null" and fails the row.
        const char* received;
    };
    const auto tracking = [](ScriptContext& c) { static_cast<ModelScriptContext&>(c).updateTrackingEvent(); };
    const Case cases[] = {
        {ScriptContext::ApplicationScript, "update()", [](ScriptContext& c) { c.updateEvent(); }, ""},
        {ScriptContext::ApplicationScript, "update(model)", [](ScriptContext& c) { c.updateEvent(); },
         "global"},
        {ScriptContext::ApplicationScript, "update(a, b)", [](ScriptContext& c) { c.updateEvent(); },
         "global"},
        {ScriptContext::ModelScript, "update(values)", tracking, "values"},
        {ScriptContext::ModelScript, "update(model, values)", tracking, "binding,values"},
        {ScriptContext::ModelScript, "update()", tracking, ""},
        {ScriptContext::ModelScript, "update(model)", [](ScriptContext& c) { c.updateEvent(); }, "binding"},
        {ScriptContext::ApplicationScript, "paint(painter)", [](ScriptContext& c) { c.paintEvent(); },
         "canvas"},
        {ScriptContext::ApplicationScript, "paint(m, painter)", [](ScriptContext& c) { c.paintEvent(); },
         "global,canvas"},
        {ScriptContext::ApplicationScript, "onMouseDown(x, y, button)",
         [](ScriptContext& c) { c.mousePressEvent(10.5f, 20, Qt::RightButton); }, "10.5,20,2"},
        {ScriptContext::ApplicationScript, "onMouseDown(m, x, y, button)",
         [](ScriptContext& c) { c.mousePressEvent(10.5f, 20, Qt::MiddleButton); }, "global,10.5,20,4"},
        {ScriptContext::ApplicationScript, "onMouseUp()",
         [](ScriptContext& c) { c.mouseReleaseEvent(1, 2, Qt::LeftButton); }, "global,1,2,1"},
        {ScriptContext::ApplicationScript, "onMouseMove(x, y)",
         [](ScriptContext& c) { c.mouseMoveEvent(3, 4); }, "3,4"},
        {ScriptContext::ApplicationScript, "onWheel(m, x, y)",
         [](ScriptContext& c) { c.mouseWheelEvent(5, 6); }, "global,5,6"},
        {ScriptContext::ApplicationScript, "onKeyDown(key)",
         [](ScriptContext& c) { c.keyPressEvent("Ctrl+A"); }, "Ctrl+A"},
        {ScriptContext::ApplicationScript, "onKeyUp(m, key)",
         [](ScriptContext& c) { c.keyReleaseEvent("B"); }, "global,B"},
        {ScriptContext::ApplicationScript, "onModelAdd()", [](ScriptContext& c) { c.modelAddEvent(nullptr); },
         ""},
        {ScriptContext::ApplicationScript, "onModelAdd(model)",
         [](ScriptContext& c) { c.modelAddEvent(c.findChild<ScriptModel*>()); }, "added"},
        {ScriptContext::ApplicationScript, "userEvent(text)",
         [](ScriptContext& c) { c.userEvent(nullptr, QStringLiteral("blink")); }, "blink"},
        {ScriptContext::ModelScript, "userEvent(m, text)",
         [](ScriptContext& c) { c.userEvent(nullptr, QStringLiteral("wave")); }, "binding,wave"},
        {ScriptContext::ApplicationScript, "onEnable(m)", [](ScriptContext& c) { c.enabledEvent(); },
         "global"},
        {ScriptContext::ApplicationScript, "start()", [](ScriptContext& c) { c.startEvent(); }, ""},
        {ScriptContext::ModelScript, "onDestroy(m)",
         [](ScriptContext& c) { static_cast<ModelScriptContext&>(c).destroyEvent(); }, "binding"},
    };
    // A fresh context, and with it a fresh engine, is built for each row, so no handler or value
    // of got carries over to the next.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.declaration);
        std::unique_ptr<ScriptContext> context;
        if (c.type == ScriptContext::ModelScript)
        {
            // Created without a parent; the context takes ownership. The binding and its parameter
            // object are named because describe reports objects by objectName, and those names
            // appear in the expected text.
            auto* binding = new ScriptModel();
            binding->setObjectName(QStringLiteral("binding"));
            binding->vevoParameters()->setObjectName(QStringLiteral("values"));
            context = std::make_unique<ModelScriptContext>(binding);
        }
        else
        {
            context = std::make_unique<ApplicationScriptContext>();
        }
        (new ScriptModel(context.get()))->setObjectName(QStringLiteral("added"));
        // Named before the event fires, so that paint rows can recognise the painter as "canvas".
        context->painter()->setObjectName(QStringLiteral("canvas"));
        // Cuts "update(model)" down to "update" for the failure message.
        const QString name = QString::fromLatin1(c.declaration).section(QLatin1Char('('), 0, 0);
        // Produces, for example, "function update(model) { got = describe(arguments); }" after the
        // helper. Using arguments instead of the named parameters also shows values passed beyond
        // the declared ones.
        context->setBytes(QByteArray(describe) + "function " + c.declaration +
                          " { got = describe(arguments); }");
        ASSERT_FALSE(context->evaluate().isError());
        c.event(*context);
        EXPECT_EQ(global(*context, "got"), QLatin1String(c.received)) << name.toStdString();
    }
}

// A throwing update or paint would otherwise report on every frame, so each is dropped after its
// first error. Input handlers stay callable and report every time.
TEST_F(ScriptContextTest, AThrowingUpdateOrPaintIsReportedOnceAndDropsOtherHandlersStay)
{
    ApplicationScriptContext context;
    context.setBytes("var keys = 0;\n"
                     "function update() { throw new Error('update broke'); }\n"
                     "function paint(p) { throw new Error('paint broke'); }\n"
                     "function onKeyDown(k) { keys++; throw new Error('key broke'); }\n");
    context.evaluate();
    QSignalSpy errors(&context, &ScriptContext::errorOccurred);
    QSignalSpy pool(ScriptLogPool::instance(), &ScriptLogPool::appended);
    LogCapture log;
    // Three frames give 1 error from update, 1 from paint and 3 from onKeyDown, 5 in total. keys
    // is raised before the throw, so it reaches 3 and proves that the key handler kept being
    // called.
    for (int frame = 0; frame < 3; ++frame)
    {
        context.updateEvent();
        context.paintEvent();
        context.keyPressEvent(QStringLiteral("A"));
    }
    EXPECT_EQ(global(context, "keys"), QStringLiteral("3"));
    EXPECT_EQ(errors.count(), 5) << "update and paint once, the key handler each time";
    EXPECT_FALSE(context.isCallable(QStringLiteral("update")));
    EXPECT_FALSE(context.isCallable(QStringLiteral("paint")));
    const QString prefix =
        QStringLiteral("Failed to call script! update()  ") + context.objectName() + QLatin1Char(' ');
    ASSERT_FALSE(log.warnings().isEmpty());
    EXPECT_TRUE(log.warnings().first().startsWith(prefix)) << log.warnings().first().toStdString();
    EXPECT_TRUE(log.warnings().contains(
        QStringLiteral("Failed to call script! paint()  %1 1").arg(context.objectName())));

    // Each errorOccurred has a matching entry in the shared log pool. The count is asserted first
    // because the next step reads entry 0.
    ASSERT_EQ(pool.count(), 5);
    const auto item = pool.at(0).at(0).value<ScriptLogPool::LogItem>();
    EXPECT_EQ(item.type, int(QtCriticalMsg));
    EXPECT_EQ(item.message, QStringLiteral("Error : update broke"));
    EXPECT_FALSE(item.consoleLog);
    EXPECT_EQ(item.line, 2);
}

// Both evaluations share one engine, so globals survive from the first to the second. The clearing
// happens before the new code runs; otherwise the functions that code declares would be lost at
// once.
TEST_F(ScriptContextTest, EvaluationClearsTheLifecycleFunctionsButNotTheOthers)
{
    ApplicationScriptContext context;
    context.setBytes("var wheels = 0, keys = 0;\n"
                     "function onWheel() { wheels++; }\nfunction onKeyDown() { keys++; }\n"
                     "function onModelAdd() {}\nfunction userEvent() {}\n");
    context.evaluate();
    context.setBytes("var again = true;");
    EXPECT_TRUE(context.codePending());
    context.evaluate();
    EXPECT_FALSE(context.codePending());
    // onWheel from the first code is still there and counts to 1, while onKeyDown was cleared, so
    // keys stays 0.
    context.mouseWheelEvent(1, 1);
    context.keyPressEvent(QStringLiteral("A"));
    EXPECT_EQ(global(context, "wheels"), QStringLiteral("1"));
    EXPECT_EQ(global(context, "keys"), QStringLiteral("0"));
    for (const char* kept : {"onWheel", "onModelAdd", "userEvent"})
    {
        EXPECT_TRUE(context.isCallable(QLatin1String(kept))) << kept;
    }
    // Cleared names are set to null, not removed. This also holds for names such as start that
    // neither source declared.
    for (const char* cleared : {"onEnable", "start", "update", "paint", "onDisable", "onDestroy",
                                "onMouseDown", "onMouseMove", "onMouseUp", "onKeyDown", "onKeyUp"})
    {
        EXPECT_TRUE(context.engine()->globalObject().property(QLatin1String(cleared)).isNull()) << cleared;
    }
}

TEST_F(ScriptContextTest, NonFunctionsAndMissingFunctionsAreNotCalledOrReported)
{
    ApplicationScriptContext context;
    context.setBytes("var update = 5; var paint = 'no';");
    context.evaluate();
    // Evaluation cleared them; set them again as plain values.
    context.engine()->globalObject().setProperty(QStringLiteral("update"), 5);
    QSignalSpy errors(&context, &ScriptContext::errorOccurred);
    // A value that is not a function is treated like an absent handler: the call yields undefined
    // and no error signal, so scripts may leave out any handler tested here.
    EXPECT_TRUE(context.callFunction(QStringLiteral("update"), {}).isUndefined());
    EXPECT_TRUE(context.updateEvent().isUndefined());
    EXPECT_TRUE(context.startEvent().isUndefined());
    EXPECT_TRUE(context.modelAddEvent(nullptr).isUndefined());
    EXPECT_EQ(errors.count(), 0);
}

TEST_F(ScriptContextTest, LoadingKeepsPathAndNameAndAFailedEvaluationKeepsItsCode)
{
    ApplicationScriptContext missing;
    const QString path = m_dir.filePath(QStringLiteral("missing.js"));
    // A failed load still records the path and derives the name from it, but leaves no code
    // pending.
    EXPECT_FALSE(missing.load(path));
    EXPECT_EQ(missing.path(), path);
    EXPECT_EQ(missing.name(), QStringLiteral("missing.js"));
    EXPECT_FALSE(missing.codePending());
    EXPECT_FALSE(missing.load(m_dir.path())) << "a folder is not a script";
    EXPECT_FALSE(missing.reload());

    ApplicationScriptContext broken;
    // A name set before loading wins over the file name, so name() stays "Mine" and not
    // "broken.js".
    broken.setName(QStringLiteral("Mine"));
    ASSERT_TRUE(
        broken.load(writeScript(m_dir, QStringLiteral("broken.js"), "function onEnable() { x = 1; }\n(")));
    EXPECT_EQ(broken.name(), QStringLiteral("Mine"));
    QSignalSpy evaluated(&broken, &ScriptContext::evaluated);
    QSignalSpy errors(&broken, &ScriptContext::errorOccurred);
    LogCapture log;
    // The unclosed parenthesis on the second line makes the whole source fail to parse. A failure
    // emits errorOccurred but not evaluated, and it clears the pending flag just as a success
    // does.
    const QJSValue result = broken.evaluate();
    EXPECT_TRUE(result.isError());
    EXPECT_EQ(result.errorType(), QJSValue::SyntaxError);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(evaluated.count(), 0);
    ASSERT_FALSE(log.warnings().isEmpty());
    // The 5 is the numeric value of QJSValue::SyntaxError.
    EXPECT_TRUE(log.warnings().first().startsWith(QStringLiteral("Error!! 5 SyntaxError : ")))
        << log.warnings().first().toStdString();
    EXPECT_FALSE(broken.codePending());
}

TEST_F(ScriptContextTest, ErrorTextsNameTheErrorItsPlaceAndItsStack)
{
    ApplicationScriptContext context;
    context.setPath(m_dir.filePath(QStringLiteral("my script.js")));
    context.setBytes("\nmissing.call();");
    const QJSValue error = context.evaluate();
    const QString text = toErrorMessage(error);
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << text.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ReferenceError : missing is not defined [")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("my%20script.js:2] "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(" stack: ")));
    EXPECT_EQ(toSimpleErrorMessage(error), QStringLiteral("ReferenceError : missing is not defined"));

    // A marker inside the message takes part in the substitutions after it.
    context.setBytes("throw new Error('%5');");
    // The message "%5" is replaced by the stack text, so the result starts with "Error : ", the
    // stack and " [" instead of showing the marker.
    const QJSValue markedError = context.evaluate();
    const QString stack = markedError.property(QStringLiteral("stack")).toString();
    EXPECT_TRUE(
        toErrorMessage(markedError).startsWith(QStringLiteral("Error : ") + stack + QStringLiteral(" [")))
        << toErrorMessage(markedError).toStdString();

    // Only real error objects produce text. A string that merely looks like an error, such as
    // "Error: text", gives an empty result like undefined or a number does.
    for (const QJSValue& plain : {QJSValue(), QJSValue(3), QJSValue(QStringLiteral("Error: text"))})
    {
        EXPECT_TRUE(toErrorMessage(plain).isEmpty());
        EXPECT_TRUE(toSimpleErrorMessage(plain).isEmpty());
    }
}

TEST_F(ScriptContextTest, TheEventTemplateRunsItsLifecycleAndASavedFileRunsAgain)
{
    const QString path = writeScript(m_dir, QStringLiteral("event.js"), ScriptTemplateLoader::loadEventJs());
    ApplicationScriptContext context;
    ASSERT_TRUE(context.load(path));
    m_manager.append(&context);
    m_manager.setEnabled(true);
    // Capturing starts before the context is enabled, since the script's top-level line "event
    // script" is among the lines expected below.
    LogCapture log;
    context.setEnabled(true);
    m_manager.setReadyToStartEvent();
    for (int frame = 0; frame < 3; ++frame)
    {
        m_manager.applicationUpdateEvent();
        m_manager.paintEvent();
    }
    QStringList lines = scriptLines(log);
    // Three frames run, yet update and paint each log only on their first call: top level,
    // onEnable, start, update and paint make 5 lines.
    ASSERT_EQ(lines.size(), 5) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("event script"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("onEnable! ")));
    EXPECT_EQ(lines.mid(2), QStringList({"start!", "update! (first)", "paint! (first)"}));
    // Its canvas was drawn on, from x 100.
    const QImage canvas = context.painter()->image();
    int drawn = 0;
    for (int y = 0; y < 200; ++y)
    {
        for (int x = 0; x < canvas.width(); ++x)
        {
            // A pixel with non-zero alpha counts as drawn. The scan covers the top 200 rows, and
            // drawn must end above zero so that a blank canvas cannot pass.
            if (qAlpha(canvas.pixel(x, y)) != 0)
            {
                EXPECT_GE(x, 100);
                ++drawn;
            }
        }
    }
    EXPECT_GT(drawn, 0);

    QSignalSpy changed(&context, &ScriptContext::scriptFileChanged);
    QByteArray code = ScriptTemplateLoader::loadEventJs();
    // Changes just the top-level log line, so seeing the new text proves that the saved file was
    // evaluated and not the earlier code.
    code.replace("console.log(\"event script\");", "console.log(\"event script saved\");");
    writeScript(m_dir, QStringLiteral("event.js"), code);
    // Runs the event loop until the file change is noticed, for at most 20 seconds.
    ASSERT_TRUE(changed.wait(20000));
    // Skips the 5 lines of the first run. The old code's onDisable must come before the new top
    // level, because evaluation clears the old handlers.
    lines = scriptLines(log).mid(5);
    ASSERT_GE(lines.size(), 4) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("onDisable!"));
    EXPECT_EQ(lines[1], QStringLiteral("event script saved"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("onEnable! ")));
    EXPECT_EQ(lines[3], QStringLiteral("start!"));
    EXPECT_TRUE(context.enabled());

    // Deleting the file changes nothing.
    const int before = int(scriptLines(log).size());
    ASSERT_TRUE(QFile::remove(path));
    QCoreApplication::processEvents();
    EXPECT_EQ(scriptLines(log).size(), before);
    // The manager is switched off while the context still exists; the local context is destroyed
    // before the fixture's manager.
    m_manager.setEnabled(false);
}

// This context is not appended to the manager, so a file change only marks a reload as pending
// until run is called again.
TEST_F(ScriptContextTest, AnUnreadableChangedFileKeepsTheFunctionsOfTheLastEvaluation)
{
    const QString path =
        writeScript(m_dir, QStringLiteral("a.js"), "var runs = 0; function onEnable() { runs++; }");
    ApplicationScriptContext context;
    ASSERT_TRUE(context.load(path));
    context.run();
    QSignalSpy changed(&context, &ScriptContext::scriptFileChanged);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path)); // the path now names a folder, which cannot be read
    ASSERT_TRUE(changed.wait(20000));
    EXPECT_TRUE(context.reloadPending());
    LogCapture log;
    context.run();
    EXPECT_TRUE(log.warnings().contains(QStringLiteral("Failed to reload script!!")));
    EXPECT_FALSE(context.reloadPending());
    // The first run raised runs from 0 to 1 and the second called the same onEnable again, giving
    // 2. Evaluating the old code afresh would have reset runs to 0 and ended at 1.
    EXPECT_EQ(global(context, "runs"), QStringLiteral("2"));
}

TEST_F(ScriptContextTest, AModelContextFindsItsSceneThroughTheDelegateOrItsModel)
{
    Testing::RecordingDelegate delegate;
    QObject scene;
    scene.setObjectName(QStringLiteral("the scene"));
    delegate.modelSceneObject = &scene;
    m_manager.setDelegate(&delegate);
    ModelScriptContext withDelegate(new ScriptModel());
    // The scene is requested while the context is being constructed, so the delegate must be set
    // beforehand.
    EXPECT_EQ(delegate.calls.value(QStringLiteral("modelScene")), 1);
    EXPECT_EQ(withDelegate.engine()->globalObject().property(QStringLiteral("scene")).toQObject(), &scene);
    // delegate is a local and dies before m_manager, so the pointer must be taken back. It also
    // leaves the next context with no delegate to ask.
    m_manager.setDelegate(nullptr);

    LogCapture log;
    // With neither a delegate nor a scene on the model, construction still succeeds: it warns,
    // leaves scene undefined and still provides model.
    ModelScriptContext noModel(new ScriptModel());
    EXPECT_TRUE(log.warnings().contains(QStringLiteral("No Scene")));
    EXPECT_TRUE(noModel.engine()->globalObject().property(QStringLiteral("scene")).isUndefined());
    EXPECT_FALSE(noModel.engine()->globalObject().property(QStringLiteral("model")).isUndefined());
}

} // namespace
} // namespace Tavrin::Selvo::Framework
