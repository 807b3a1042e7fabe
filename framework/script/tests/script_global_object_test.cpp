/*
 * Tests the object that scripts see as "vevo" and "Vevo" by evaluating JavaScript in an
 * application context and comparing the results as JSON text. Values flow from a recording
 * delegate through the manager to the script, and the delegate's call counts show when a cached
 * list was used instead. Further tests cover the parameter registry, file opening, the scene
 * search and timers, the last of which need a running event loop. Tests that install a delegate
 * take it out again before they end.
 */
#include "script_test_support.hpp"

#include <framework/pipeline/source_attributes.hpp>
#include <framework/script/application_script_context.hpp>
#include <framework/script/script_global_object.hpp>
#include <framework/script/script_manager.hpp>
#include <framework/script/script_scene.hpp>

#include <QCoreApplication>
#include <QJSEngine>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Framework
{
namespace
{

using vevo::testsupport::LogCapture;

// The members are destroyed in reverse order, so the delegate goes before the manager that was
// given its address. That is why a test that calls setDelegate also ends with
// setDelegate(nullptr).
class ScriptGlobalObjectTest : public ::testing::Test
{
protected:
    // The script value of an expression, as JSON text.
    QString eval(const QString& expression)
    {
        // JSON.stringify gives undefined for undefined, which toString turns into the text
        // "undefined"; the showMessage row of the fallback table relies on that. A thrown script
        // error comes back with the prefix "error: ", so it cannot pass for a value.
        const QJSValue value =
            m_context.engine()->evaluate(QStringLiteral("JSON.stringify(") + expression + u')');
        return value.isError() ? QStringLiteral("error: ") + value.toString() : value.toString();
    }
    // Runs the code as the named event function would be run.
    QString evalInEvent(const char* event, const QString& code)
    {
        // Defines a global function with the event's name and then runs it through callFunction,
        // since openFile depends on which event function is running. A direct evaluate, as in
        // eval, runs outside any event.
        m_context.engine()->evaluate(
            QStringLiteral("function %1() { return JSON.stringify(%2); }").arg(QLatin1String(event), code));
        return m_context.callFunction(QLatin1String(event), {}).toString();
    }

    ScriptManager m_manager;
    ApplicationScriptContext m_context;
    Testing::RecordingDelegate m_delegate;
};

// Every delegate-backed member answers its fallback without a delegate and, with the warning,
// when the delegate throws.
TEST_F(ScriptGlobalObjectTest, MembersFallBackWithoutADelegateAndWhenItThrows)
{
    // Expected values are JSON text, so an empty string is written with its quotes. The comma
    // expression assigns currentWindow and then reads it, to show that the write had no effect.
    const std::pair<const char*, const char*> fallbacks[] = {
        {"vevo.fps", "0"},
        {"vevo.width", "0"},
        {"vevo.height", "0"},
        {"vevo.currentWindow", "-1"},
        {"vevo.currentSceneId", "\"\""},
        {"vevo.iniPath", "\"\""},
        {"vevo.currentModel", "null"},
        {"vevo.currentScene", "null"},
        {"vevo.registeredModels", "[]"},
        {"vevo.registeredItems", "[]"},
        {"vevo.shaderEffectLayerIds", "[]"},
        {"vevo.currentParameters('Model_1')", "[]"},
        {"vevo.showMessage('hi')", "undefined"},
        {"(vevo.currentWindow = 2, vevo.currentWindow)", "-1"},
        {"vevo.scenes", "[]"},
        {"vevo.models", "[]"},
        {"vevo.items", "[]"},
        {"vevo.version", "\"2.0.0\""},
    };
    // The pass without a delegate runs first, then the same table runs against one that throws;
    // both must give the same answers.
    for (bool throwing : {false, true})
    {
        m_delegate.throwing = throwing;
        m_manager.setDelegate(throwing ? &m_delegate : nullptr);
        for (const auto& [expression, fallback] : fallbacks)
        {
            SCOPED_TRACE(expression);
            // Lists are cached between frames. Without this reset the second pass could answer
            // from the first and never reach the throwing delegate.
            m_manager.globalObject()->resetCache();
            LogCapture log;
            EXPECT_EQ(eval(QLatin1String(expression)), QLatin1String(fallback)) << "throwing " << throwing;
            for (const QString& warning : log.warnings())
            {
                EXPECT_EQ(warning, QStringLiteral("Internal Script Error!!"));
            }
        }
    }
    // Proves that the throwing pass really asked the delegate; the fallbacks alone would look the
    // same if it had never been called.
    EXPECT_GT(m_delegate.calls.value(QStringLiteral("fps")), 0);
    m_manager.setDelegate(nullptr);
}

TEST_F(ScriptGlobalObjectTest, MembersAnswerWhatTheDelegateOfTheMomentSays)
{
    m_manager.setDelegate(&m_delegate);
    m_delegate.currentSceneIdValue = SceneId(3);
    EXPECT_EQ(eval("[vevo.fps, vevo.width, vevo.height, vevo.iniPath, vevo.currentSceneId]"),
              QStringLiteral("[30,640,480,\"/settings.ini\",\"3\"]"));
    // Written through one name, read through the other.
    eval("Vevo.currentWindow = 4");
    EXPECT_EQ(eval("vevo.currentWindow"), QStringLiteral("4"));
    LogCapture log;
    // The negative value is dropped with one warning, and the 4 written before stays in force.
    eval("Vevo.currentWindow = -1");
    EXPECT_EQ(eval("vevo.currentWindow"), QStringLiteral("4")) << "a negative number names no scene";
    EXPECT_EQ(log.warnings().size(), 1);
    eval("vevo.showMessage('hello')");
    EXPECT_EQ(m_delegate.messages, QStringList{"hello"});
    // The text form puts alpha first: 0.5 of 255 rounds to 128, which is hex 80, followed by 00,
    // 00 and ff for blue.
    EXPECT_EQ(eval("[vevo.rgb(1, 0, 0) == vevo.rgba(1, 0, 0, 1), '' + vevo.rgba(0, 0, 1, 0.5)]"),
              QStringLiteral("[true,\"#800000ff\"]"));

    // An object that is no binding of the kind reads as null.
    QObject plain;
    m_delegate.currentModelObject = &plain;
    EXPECT_EQ(eval("vevo.currentModel"), QStringLiteral("null"));

    // A second delegate takes over at once: nothing keeps the first.
    Testing::RecordingDelegate other;
    other.window = 7;
    m_manager.setDelegate(&other);
    EXPECT_EQ(eval("vevo.currentWindow"), QStringLiteral("7"));
    m_manager.setDelegate(nullptr);
}

TEST_F(ScriptGlobalObjectTest, TheFourListsAreBuiltOncePerFrame)
{
    m_manager.setDelegate(&m_delegate);
    // Scripting has to be on, because the manager passes on no update event while it is off and
    // the frames below would not begin.
    m_manager.setEnabled(true);
    m_delegate.registeredModelsValue = QJsonArray{QJsonObject{{"Name", "Orvel"}}};
    // The frame number serves as two expected values. In frame 1 three reads cost one delegate
    // call, and the list still has length 1 after the delegate's value grows to two entries. Frame
    // 2 asks again, bringing the calls to 2, and sees length 2.
    for (int frame = 1; frame <= 2; ++frame)
    {
        m_manager.applicationUpdateEvent();
        for (int read = 0; read < 3; ++read)
        {
            EXPECT_EQ(eval("vevo.registeredModels[0].Name"), QStringLiteral("\"Orvel\""));
            eval("[vevo.registeredItems, vevo.shaderEffectLayerIds, vevo.parameters]");
        }
        EXPECT_EQ(m_delegate.calls.value(QStringLiteral("registeredModels")), frame);
        EXPECT_EQ(m_delegate.calls.value(QStringLiteral("registeredItems")), frame);
        EXPECT_EQ(m_delegate.calls.value(QStringLiteral("shaderEffectLayerIds")), frame);
        // A change shows from the next frame on.
        m_delegate.registeredModelsValue =
            QJsonArray{QJsonObject{{"Name", "Orvel"}}, QJsonObject{{"Name", "New"}}};
        EXPECT_EQ(eval("vevo.registeredModels.length"), QStringLiteral("%1").arg(frame));
    }
    // Switching scripting resets the caches too.
    m_manager.setEnabled(false);
    // Two frames made two calls; the switch emptied the cache, so this read makes the third
    // although no new frame began.
    eval("vevo.registeredModels");
    EXPECT_EQ(m_delegate.calls.value(QStringLiteral("registeredModels")), 3);
    m_manager.setDelegate(nullptr);
}

TEST_F(ScriptGlobalObjectTest, InsertedParametersJoinTheRegistryWithTheirDefaults)
{
    // The registry is reached through static functions and outlives this fixture, so the test uses
    // an id built from the process id and compares sizes with the one found at the start.
    const QString id = QStringLiteral("ScriptParam%1").arg(QCoreApplication::applicationPid());
    const qsizetype before = SourceAttributes::attributes().size();
    // Reading the list before the insert means that a stale cached copy would be noticed below,
    // where the new entry has to be the last one.
    eval("vevo.parameters");
    eval(QStringLiteral("vevo.insertParameter({Id: '%1', Group: 'Mine', Max: 10})").arg(id));
    ASSERT_EQ(SourceAttributes::attributes().size(), before + 1);
    // Only Id, Group and Max were given. Base and min fall back to 0, repeat to false, and
    // createdBy is set to "Script".
    EXPECT_EQ(
        eval("vevo.parameters[vevo.parameters.length - 1]"),
        QStringLiteral("{\"base\":0,\"createdBy\":\"Script\",\"group\":\"Mine\",\"id\":\"%1\",\"max\":10,"
                       "\"min\":0,\"repeat\":false}")
            .arg(id));
    // A second registration of the id leaves the first in force.
    eval(QStringLiteral("vevo.insertParameter({Id: '%1', Group: 'Other'})").arg(id));
    EXPECT_EQ(SourceAttributes::attribute(id).group, QStringLiteral("Mine"));
    // Without "Id" (names are case-sensitive) nothing is registered: an empty id means none.
    for (const char* json : {"{id: 'lower', Group: 'g'}", "5", "undefined", "{}"})
    {
        // Covers a wrongly cased key, a number, undefined and an empty object. The size check
        // after the loop shows that none of them added an entry.
        eval(QStringLiteral("vevo.insertParameter(%1)").arg(QLatin1String(json)));
    }
    EXPECT_EQ(SourceAttributes::attributes().size(), before + 1);
    EXPECT_FALSE(SourceAttributes::contains(QString()));
    // A parameter some other part registered stays as it was.
    SourceAttributes::append(
        {QStringLiteral("Other%1").arg(id), QStringLiteral("Tracker"), QStringLiteral("T"), 2, -2, 0, true});
    // The id is already taken, so the 99 is ignored and max stays at the 2 registered above, even
    // though the first registration did not come from a script.
    eval(QStringLiteral("vevo.insertParameter({Id: 'Other%1', Max: 99})").arg(id));
    EXPECT_EQ(SourceAttributes::attribute(QStringLiteral("Other%1").arg(id)).max, 2.0f);
}

TEST_F(ScriptGlobalObjectTest, CurrentParametersNeedAModelIdThatParses)
{
    m_manager.setDelegate(&m_delegate);
    // The id is stored as 10003 and the script may name it in two ways: "Model_3", where the
    // number counts from 10000, or the plain "10003".
    m_delegate.parametersModel = ModelId(10003);
    m_delegate.parametersValue = QJsonArray{QJsonObject{{"id", "MouthOpen"}, {"value", 0.5}}};
    // No argument, the prefix of another kind, a prefix without a number and a bare 77 are all
    // rejected. Each gives an empty list and exactly one warning, so a script goes on running.
    for (const char* call : {"vevo.currentParameters()", "vevo.currentParameters('Scene_3')",
                             "vevo.currentParameters('Model_')", "vevo.currentParameters('77')"})
    {
        LogCapture log;
        EXPECT_EQ(eval(QLatin1String(call)), QStringLiteral("[]")) << call;
        ASSERT_EQ(log.warnings().size(), 1) << call;
        EXPECT_TRUE(log.warnings().first().startsWith(QStringLiteral("Invalid Model ID:")));
    }
    EXPECT_EQ(eval("vevo.currentParameters('Model_3')[0].id"), QStringLiteral("\"MouthOpen\""));
    EXPECT_EQ(eval("vevo.currentParameters('10003').length"), QStringLiteral("1"));
    // "Model_4" parses, so it gets as far as the lookup; the list is empty because the delegate
    // holds parameters for 10003 only.
    EXPECT_EQ(eval("vevo.currentParameters('Model_4').length"), QStringLiteral("0"));
    m_manager.setDelegate(nullptr);
}

TEST_F(ScriptGlobalObjectTest, OpenFileAnswersFalseOutsideInputEventsAndForMissingFiles)
{
    QTemporaryDir dir;
    // The file does exist, so the false answers in the loop below come from the event name and not
    // from a missing file.
    const QString file = Testing::writeScript(dir, QStringLiteral("notes.txt"), "text");
    for (const char* event : {"update", "start", "paint", "onEnable"})
    {
        EXPECT_EQ(evalInEvent(event, QStringLiteral("vevo.openFile('%1')").arg(file)),
                  QStringLiteral("false"))
            << event;
    }
    EXPECT_EQ(eval(QStringLiteral("vevo.openFile('%1')").arg(file)), QStringLiteral("false"));
    // The reverse case: the event is an input event, but the file is missing.
    EXPECT_EQ(evalInEvent("onKeyDown", QStringLiteral("vevo.openFile('%1')").arg(dir.filePath("none.txt"))),
              QStringLiteral("false"));
    for (const char* name : {"onMouseDown", "onMouseMove", "onMouseUp", "onWheel", "onKeyDown", "onKeyUp"})
    {
        EXPECT_TRUE(isInputEvent(QLatin1String(name)));
    }
    // The match is exact, including case: "onkeydown" is no input event, and neither is the empty
    // name.
    for (const char* name : {"onkeydown", "update", "", "onModelAdd"})
    {
        EXPECT_FALSE(isInputEvent(QLatin1String(name)));
    }
}

TEST_F(ScriptGlobalObjectTest, ScenesAreFoundUnderTheRootInTreeOrderUntilTheRootGoes)
{
    // The tree is root > holder > first > inner, with second directly under root. The search has
    // to pass through the plain holder and go depth first: level by level, second would come
    // before inner.
    auto root = std::make_unique<QObject>();
    QObject* holder = new QObject(root.get());
    auto* first = new ScriptScene(holder);
    first->setObjectName(QStringLiteral("first"));
    (new ScriptScene(first))->setObjectName(QStringLiteral("inner"));
    (new ScriptScene(root.get()))->setObjectName(QStringLiteral("second"));
    m_manager.globalObject()->setRoot(root.get());
    EXPECT_EQ(eval("vevo.scenes.map(function (s) { return s.objectName; })"),
              QStringLiteral("[\"first\",\"inner\",\"second\"]"));
    // Deleting the root takes the whole tree with it. No setRoot(nullptr) follows, so the global
    // object has to notice by itself that its root is gone.
    root.reset();
    EXPECT_EQ(eval("[vevo.scenes, vevo.models, vevo.items]"), QStringLiteral("[[],[],[]]"));
}

TEST_F(ScriptGlobalObjectTest, IntervalsAlwaysGetFourArgumentsAndOneClearStopsEveryScript)
{
    // A second context has its own engine and its own "ticks" array, but both reach the same
    // global object, where the intervals are kept.
    ApplicationScriptContext other;
    // Each tick records the argument count, the first argument and the fourth. With only 'a'
    // passed, the callback still gets four arguments, the rest undefined, which gives
    // "4:a:undefined".
    const char* code =
        "var ticks = [];\n"
        "function start() {\n"
        "  return vevo.setInterval(1, function () { ticks.push(arguments.length + ':' + arguments[0] +"
        " ':' + arguments[3]); }, 'a');\n"
        "}\n";
    for (ScriptContext* context :
         {static_cast<ScriptContext*>(&m_context), static_cast<ScriptContext*>(&other)})
    {
        context->setBytes(code);
        context->evaluate();
        // setInterval returns an id above 0, so 0 never names an interval.
        EXPECT_GT(context->startEvent().toInt(), 0);
    }
    const auto ticks = [](ScriptContext& context)
    { return context.engine()->globalObject().property(QStringLiteral("ticks")).property("length").toInt(); };
    // Waits for a condition with a generous limit instead of sleeping for a fixed time, so a slow
    // machine delays the test but does not fail it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks(m_context) >= 2 && ticks(other) >= 2; }, 20000));
    EXPECT_EQ(m_context.engine()->evaluate("ticks[0]").toString(), QStringLiteral("4:a:undefined"));

    // Through the other name, with no argument: the intervals of both scripts stop.
    other.engine()->evaluate("Vevo.clearInterval()");
    // No events are processed between the clear and these two reads, so the counts are final if
    // the clear worked.
    const int mine = ticks(m_context);
    const int theirs = ticks(other);
    // A one-shot timer that fires later proves the event loop ran past any tick still due.
    EXPECT_EQ(m_context.engine()
                  ->evaluate("var done = false; vevo.setTimeout(30, function () { done = true; })")
                  .toInt(),
              0);
    m_context.engine()->evaluate("vevo.clearInterval(0)");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_context.engine()->globalObject().property("done").toBool(); }, 20000))
        << "clearInterval(0) does not stop a one-shot timer";
    EXPECT_EQ(ticks(m_context), mine);
    EXPECT_EQ(ticks(other), theirs);
}

TEST_F(ScriptGlobalObjectTest, AZeroIntervalRunsAndTimersOfADestroyedEngineAreNeverCalled)
{
    m_manager.setDelegate(&m_delegate);
    // The context is held by pointer so that its engine can be destroyed while the interval is
    // running and the 200 ms timer is still pending.
    auto doomed = std::make_unique<ApplicationScriptContext>();
    doomed->engine()->evaluate("vevo.setInterval(0, function () { vevo.showMessage('interval'); });"
                               "vevo.setTimeout(200, function () { vevo.showMessage('timeout'); });");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_delegate.messages.contains(QStringLiteral("interval")); }, 20000));
    doomed.reset();
    // Cleared after the engine is gone, so whatever arrives from here on could only come from a
    // timer that outlived it.
    m_delegate.messages.clear();
    // A live script's timer after the dead one's would have fired tells when to look.
    m_context.engine()->evaluate("var done = false; vevo.setTimeout(400, function () { done = true; })");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_context.engine()->globalObject().property("done").toBool(); }, 20000));
    EXPECT_TRUE(m_delegate.messages.isEmpty()) << m_delegate.messages.join(u',').toStdString();
    m_manager.globalObject()->clearInterval();
    m_manager.setDelegate(nullptr);
}

} // namespace
} // namespace Tavrin::Selvo::Framework
