/*
 * Tests the manager that passes application events on to script contexts. Most tests load scripts
 * that record their event calls in a global array, trigger the manager, and then read that array
 * back to see which functions ran and in what order. A context receives events only when both its
 * own switch and the manager's are on. Other tests cover lookup, deferred removal, deletion of
 * script files and a context added in the middle of a fan-out.
 */
#include "script_test_support.hpp"

#include <framework/script/application_script_context.hpp>
#include <framework/script/model_script_context.hpp>
#include <framework/script/script_dir_info.hpp>
#include <framework/script/script_global_object.hpp>
#include <framework/script/script_manager.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_shared_data.hpp>
#include <framework/script/script_template_list.hpp>

#include <QCoreApplication>
#include <QEvent>
#include <QJSEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace Tavrin::Selvo::Framework
{
namespace
{

using Testing::writeScript;

// Each event function appends its name to the global "calls".
constexpr const char* recorder =
    "var calls = [];\n"
    "function onEnable() { calls.push('enable'); }\n"
    "function start() { calls.push('start'); }\n"
    "function update() { calls.push('update'); }\n"
    "function paint() { calls.push('paint'); }\n"
    "function onDisable() { calls.push('disable'); }\n"
    "function onKeyDown(k) { calls.push('down ' + k); }\n"
    "function onKeyUp(k) { calls.push('up ' + k); }\n"
    "function onMouseDown(x, y, b) { calls.push('press ' + x + ' ' + y + ' ' + b); }\n"
    "function onMouseUp(x, y, b) { calls.push('release ' + x + ' ' + y + ' ' + b); }\n"
    "function onMouseMove(x, y) { calls.push('move ' + x + ' ' + y); }\n"
    "function onWheel(x, y) { calls.push('wheel ' + x + ' ' + y); }\n";

// Writes scripts into a temporary folder and reads back what they recorded.
class ScriptManagerTest : public ::testing::Test
{
protected:
    // Appends before enabling, so the manager already knows the context when its switch is set. If
    // scripting is on, the script therefore runs within this call and has recorded "enable" on
    // return; if it is off, the context is only marked.
    ScriptContext* add(const QString& name, ScriptContext::ScriptType type = ScriptContext::ApplicationScript,
                       bool enabled = true)
    {
        const QString path = writeScript(m_dir, name, recorder);
        ScriptContext* context =
            type == ScriptContext::ModelScript
                ? static_cast<ScriptContext*>(new ModelScriptContext(new ScriptModel(), nullptr, &m_owner))
                : new ApplicationScriptContext(nullptr, &m_owner);
        EXPECT_TRUE(context->load(path));
        m_manager.append(context);
        context->setEnabled(enabled);
        return context;
    }

    // Before a script has been evaluated its engine has no "calls" variable, and the undefined
    // value turns into an empty list. An empty result can thus mean that nothing was called or
    // that the script never ran.
    static QString calls(const ScriptContext* context)
    {
        return context->engine()
            ->globalObject()
            .property(QStringLiteral("calls"))
            .toVariant()
            .toStringList()
            .join(QLatin1Char(','));
    }
    // The event functions look up the global "calls" each time they run, so later entries go into
    // this new array.
    static void forget(ScriptContext* context)
    {
        context->engine()->globalObject().setProperty(QStringLiteral("calls"), context->engine()->newArray());
    }

    QTemporaryDir m_dir;
    // Has to follow m_dir, because its initializer reads the folder's path.
    ScriptManager m_manager{m_dir.path()};
    // Declared last and so destroyed first: the contexts are deleted while the manager still
    // exists.
    QObject m_owner; // the contexts' owner: the manager owns none
};

TEST_F(ScriptManagerTest, EveryFanOutReachesTheEnabledContextsOnlyWhileScriptingIsOn)
{
    ScriptContext* app = add(QStringLiteral("app.js"));
    ScriptContext* off = add(QStringLiteral("off.js"), ScriptContext::ApplicationScript, false);
    ScriptContext* model = add(QStringLiteral("model.js"), ScriptContext::ModelScript);
    EXPECT_EQ(app->parent(), &m_owner);
    // One row per event: how to trigger it, which signal announces it, and what the two enabled
    // contexts should record.
    struct Case
    {
        const char* label;
        std::function<void()> fanOut;
        QMetaMethod signal;
        const char* appCalls;
        const char* modelCalls;
    };
    // Turns signals with different signatures into one type, so that they fit in a single table.
    const auto signal = [](auto pointer) { return QMetaMethod::fromSignal(pointer); };
    // The application update is the one row where the two kinds differ: the model script defines
    // update() too but is not called. Mouse buttons arrive as their Qt numbers, 1 for left and 2
    // for right, and 1.5 has an exact binary form, so it prints unchanged.
    const Case cases[] = {
        {"update", [&] { m_manager.applicationUpdateEvent(); },
         signal(&ScriptManager::applicationUpdateEventOccurred), "update", ""},
        {"paint", [&] { m_manager.paintEvent(); }, signal(&ScriptManager::paintEventOccurred), "paint",
         "paint"},
        {"key press", [&] { m_manager.keyPressEvent(QStringLiteral("A")); },
         signal(&ScriptManager::keyPressEventOccurred), "down A", "down A"},
        {"key release", [&] { m_manager.keyReleaseEvent(QStringLiteral("B")); },
         signal(&ScriptManager::keyReleaseEventOccurred), "up B", "up B"},
        {"mouse press", [&] { m_manager.mousePressEvent(1.5f, 2, Qt::RightButton); },
         signal(&ScriptManager::mousePressEventOccurred), "press 1.5 2 2", "press 1.5 2 2"},
        {"mouse release", [&] { m_manager.mouseReleaseEvent(3, 4, Qt::LeftButton); },
         signal(&ScriptManager::mouseReleaseEventOccurred), "release 3 4 1", "release 3 4 1"},
        {"mouse move", [&] { m_manager.mouseMoveEvent(5, 6); },
         signal(&ScriptManager::mouseMoveEventOccurred), "move 5 6", "move 5 6"},
        {"wheel", [&] { m_manager.mouseWheelEvent(7, 8); }, signal(&ScriptManager::mouseWheelEventOccurred),
         "wheel 7 8", "wheel 7 8"},
    };
    // Off comes first, so the scripts have not been evaluated when the table runs for the first
    // time.
    for (bool on : {false, true})
    {
        m_manager.setEnabled(on);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.label);
            for (ScriptContext* context : {app, off, model})
            {
                // Also throws away the "enable" entry that switching scripting on has just added,
                // so that each row sees only its own event.
                forget(context);
            }
            QSignalSpy spy(&m_manager, c.signal);
            c.fanOut();
            EXPECT_EQ(spy.count(), on ? 1 : 0);
            EXPECT_EQ(calls(app), on ? QLatin1String(c.appCalls) : QString());
            EXPECT_EQ(calls(model), on ? QLatin1String(c.modelCalls) : QString());
            EXPECT_EQ(calls(off), QString());
        }
    }
    m_manager.setEnabled(false);
}

TEST_F(ScriptManagerTest, TheSwitchRunsAndStopsEnabledContextsOnceAndStartFollowsWhenReady)
{
    ScriptContext* early = add(QStringLiteral("early.js"));
    QSignalSpy changed(&m_manager, &ScriptManager::enabledChanged);
    QSignalSpy started(&m_manager, &ScriptManager::startEventOccurred);
    EXPECT_EQ(calls(early), QString()) << "only marked while scripting is off";
    m_manager.setEnabled(true);
    // Setting the same state again is no change: no second signal, and no second "enable" in the
    // script.
    m_manager.setEnabled(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(early->ready());
    EXPECT_EQ(calls(early), QStringLiteral("enable"));
    m_manager.setReadyToStartEvent();
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(calls(early), QStringLiteral("enable,start"));

    // The start flag is already set, so a context that joins now gets start() right after
    // onEnable() without another call to setReadyToStartEvent.
    ScriptContext* late = add(QStringLiteral("late.js"));
    EXPECT_EQ(calls(late), QStringLiteral("enable,start"));
    late->setEnabled(false);
    EXPECT_EQ(calls(late), QStringLiteral("enable,start,disable"));

    // Switching the manager off calls onDisable in the running context but leaves the context's
    // own enabled flag alone, so the two switches stay independent.
    m_manager.setEnabled(false);
    EXPECT_EQ(calls(early), QStringLiteral("enable,start,disable"));
    EXPECT_TRUE(early->enabled()) << "the contexts keep their own switch";
    EXPECT_EQ(changed.count(), 2);
    // Off: the start flag is set, nothing is called or announced.
    m_manager.setReadyToStartEvent();
    EXPECT_EQ(started.count(), 1);
}

TEST_F(ScriptManagerTest, ContextsAreLookedUpByPathIndexAndKind)
{
    ScriptContext* a = add(QStringLiteral("a.js"));
    auto* binding = new ScriptModel();
    auto* model = new ModelScriptContext(binding, nullptr, &m_owner);
    m_manager.append(model);
    EXPECT_EQ(m_manager.count(), 2);
    EXPECT_EQ(m_manager.scriptContext(a->path()), a);
    EXPECT_EQ(m_manager.scriptContext(1ul), model);
    // There are two contexts, so index 2 is one past the end and gives null.
    EXPECT_EQ(m_manager.scriptContext(2ul), nullptr);
    EXPECT_TRUE(m_manager.contains(a->path()));
    EXPECT_FALSE(m_manager.contains(m_dir.filePath(QStringLiteral("b.js"))));
    EXPECT_EQ(m_manager.modelScriptContexts(), QList<ModelScriptContext*>{model});
    // The unfiltered call above finds the context; asking for a particular model id leaves out
    // this one, whose binding was created without a model.
    EXPECT_TRUE(m_manager.modelScriptContexts(ModelId(10000)).isEmpty());
    EXPECT_EQ(m_manager.applicationScriptContexts(), QList<ScriptContext*>{a});
    EXPECT_EQ(m_manager.scriptDirInfoList()->appInfoRef().dir, m_dir.path());
    EXPECT_EQ(m_manager.scriptTemplateList()->parent(), &m_manager);
    EXPECT_EQ(m_manager.globalObject()->parent(), &m_manager);
    // The shared pointer is static and refers to the global object of this manager.
    EXPECT_EQ(Script::Private::SharedData::globalObject, m_manager.globalObject());
}

TEST_F(ScriptManagerTest, RemovalAnnouncesThePathOfAppendTime)
{
    ScriptContext* first = add(QStringLiteral("same.js"));
    // Two contexts may share a path. A removal by that path takes the one appended first and
    // leaves the second.
    ScriptContext* second = add(QStringLiteral("same.js"));
    QPointer<ScriptContext> firstGuard(first);
    QSignalSpy removed(&m_manager, &ScriptManager::removed);

    // An unknown path does nothing; the single removed signal counted below belongs to the next
    // call.
    m_manager.remove(m_dir.filePath(QStringLiteral("nothing.js")));
    m_manager.remove(first->path());
    EXPECT_TRUE(firstGuard) << "deleted later, not now";
    EXPECT_EQ(m_manager.count(), 2);
    const QString appended = first->path();
    // Changing the path between the request and the deletion shows that the signal uses the path
    // stored at append, not the current one.
    first->setPath(QStringLiteral("/elsewhere.js"));
    // No event loop runs here, so the pending deletions have to be delivered by hand. Only then
    // does the guard become null and the removed signal arrive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(firstGuard);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toString(), appended);
    EXPECT_EQ(m_manager.scriptContexts(), QList<QPointer<ScriptContext>>{second});
}

TEST_F(ScriptManagerTest, RemovingAScriptFileDropsItsContextsAndDeletesTheFile)
{
    ScriptContext* a = add(QStringLiteral("a.js"));
    ScriptContext* b = add(QStringLiteral("b.js"));
    QSignalSpy removed(&m_manager, &ScriptManager::removed);
    m_manager.removeScriptFile(m_dir.filePath(QStringLiteral("none.js")));
    EXPECT_EQ(removed.count(), 0);

    // Unlike remove, this drops the context from the manager at once and does not delete the
    // object, which is why a can still be used below.
    m_manager.removeScriptFile(a->path());
    EXPECT_FALSE(QFile::exists(a->path()));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toString(), a->path());
    EXPECT_EQ(m_manager.count(), 1);
    // Both contexts have their own switch on, but only b is still in the manager's list, so only b
    // is run.
    m_manager.setEnabled(true);
    m_manager.paintEvent();
    EXPECT_EQ(calls(a), QString()) << "alive, but without events";
    EXPECT_EQ(calls(b), QStringLiteral("enable,paint"));
    m_manager.setEnabled(false);
}

TEST_F(ScriptManagerTest, AContextAppendedDuringAFanOutIsReachedByTheNextOne)
{
    Testing::RecordingDelegate delegate;
    m_manager.setDelegate(&delegate);
    const QString path =
        writeScript(m_dir, QStringLiteral("spawner.js"),
                    "var calls = []; function paint() { calls.push('paint'); vevo.showMessage('x'); }");
    auto* spawner = new ApplicationScriptContext(nullptr, &m_owner);
    spawner->load(path);
    m_manager.append(spawner);
    spawner->setEnabled(true);
    ScriptContext* spawned = nullptr;
    // The chain is paintEvent, the script's paint(), vevo.showMessage and then this callback,
    // which appends to the manager while it is still going through its contexts.
    delegate.onMessage = [&](const QString&)
    {
        // The second paint sends a message as well; the check keeps it from adding another
        // context.
        if (!spawned)
        {
            spawned = add(QStringLiteral("spawned.js"));
        }
    };
    m_manager.setEnabled(true);
    m_manager.paintEvent();
    ASSERT_NE(spawned, nullptr);
    // Scripting is on, so the new context is enabled at once, but the paint in progress passes it
    // by. There is no "start", because the start flag was never set.
    EXPECT_EQ(calls(spawned), QStringLiteral("enable"));
    m_manager.paintEvent();
    EXPECT_EQ(calls(spawned), QStringLiteral("enable,paint"));
    m_manager.setEnabled(false);
    // The delegate is local and is destroyed before the manager, so the manager must let go of it
    // here.
    m_manager.setDelegate(nullptr);
}

} // namespace
} // namespace Tavrin::Selvo::Framework
