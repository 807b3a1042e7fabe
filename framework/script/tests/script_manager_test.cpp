#include <framework/script/application_script_context.hpp>
#include <framework/script/script_delegate.hpp>
#include <framework/script/script_manager.hpp>
#include <framework/script/script_template_list.hpp>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QJSEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Framework
{
namespace
{

// Each event function appends its name to the global "calls".
constexpr const char* recorder = "var calls = [];\n"
                                 "function onStart() { calls.push('start'); }\n"
                                 "function onUpdate() { calls.push('update'); }\n"
                                 "function onPaint() { calls.push('paint'); }\n";

class ScriptManagerTest : public ::testing::Test
{
protected:
    ScriptContext* add(const QString& name, ScriptContext::Type type = ScriptContext::ApplicationScript,
                       bool enabled = true)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(recorder);
        file.close();
        auto* context = new ScriptContext(type, nullptr);
        EXPECT_TRUE(context->load(path));
        context->setEnabled(enabled);
        m_manager.append(context);
        return context;
    }

    static QString calls(const ScriptContext* context)
    {
        return context->engine()
            ->globalObject()
            .property(QStringLiteral("calls"))
            .toVariant()
            .toStringList()
            .join(QLatin1Char(','));
    }

    QTemporaryDir m_dir;
    ScriptManager m_manager;
};

TEST_F(ScriptManagerTest, EventsReachOnlyReadyContextsAndUpdatesSkipModelScripts)
{
    ScriptContext* app = add(QStringLiteral("app.js"));
    ScriptContext* off = add(QStringLiteral("off.js"), ScriptContext::ApplicationScript, false);
    ScriptContext* model = add(QStringLiteral("model.js"), ScriptContext::ModelScript);
    EXPECT_EQ(app->parent(), &m_manager);

    QSignalSpy started(&m_manager, &ScriptManager::startEventOccurred);
    QSignalSpy updated(&m_manager, &ScriptManager::applicationUpdateEventOccurred);
    QSignalSpy painted(&m_manager, &ScriptManager::paintEventOccurred);

    // Scripting is off: nothing runs, nothing is announced.
    m_manager.setReadyToStartEvent();
    m_manager.applicationUpdateEvent();
    m_manager.paintEvent();
    EXPECT_EQ(started.count() + updated.count() + painted.count(), 0);
    EXPECT_TRUE(m_manager.isReadyToStart());
    EXPECT_FALSE(app->ready());

    m_manager.setEnabled(true);
    EXPECT_TRUE(app->ready());
    m_manager.setReadyToStartEvent();
    m_manager.applicationUpdateEvent();
    m_manager.paintEvent();
    EXPECT_EQ(calls(app), QStringLiteral("start,update,paint"));
    EXPECT_EQ(calls(off), QString());
    EXPECT_EQ(calls(model), QStringLiteral("start,paint"));
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(painted.count(), 1);

    // Once started, a newly appended script starts at once.
    ScriptContext* late = add(QStringLiteral("late.js"));
    EXPECT_EQ(calls(late), QStringLiteral("start"));
}

TEST_F(ScriptManagerTest, TheMasterSwitchSignalsOnlyChangesAndReachesEveryContext)
{
    ScriptContext* a = add(QStringLiteral("a.js"));
    QSignalSpy spy(&m_manager, &ScriptManager::enabledChanged);
    const bool steps[] = {false, true, true, false, false, true};
    for (bool on : steps)
    {
        m_manager.setEnabled(on);
        EXPECT_EQ(m_manager.enabled(), on);
        EXPECT_EQ(a->scriptingEnabled(), on);
    }
    ASSERT_EQ(spy.count(), 3);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
    EXPECT_TRUE(spy.at(2).at(0).toBool());
}

TEST_F(ScriptManagerTest, RemoveSchedulesTheDeletionOfTheFirstContextWithThePath)
{
    ScriptContext* first = add(QStringLiteral("same.js"));
    ScriptContext* second = add(QStringLiteral("same.js"));
    ScriptContext* other = add(QStringLiteral("other.js"));
    QPointer<ScriptContext> firstGuard(first);
    QPointer<ScriptContext> secondGuard(second);

    m_manager.remove(m_dir.filePath(QStringLiteral("nothing.js")));
    EXPECT_EQ(m_manager.scriptContexts().size(), 3);

    m_manager.remove(first->path());
    EXPECT_TRUE(firstGuard); // deleted later, not now
    ASSERT_EQ(m_manager.scriptContexts().size(), 2);
    EXPECT_EQ(m_manager.scriptContexts().at(0), second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(firstGuard);
    EXPECT_TRUE(secondGuard);

    // A context deleted by someone else drops out of the list too.
    delete other;
    EXPECT_EQ(m_manager.scriptContexts().size(), 1);
}

TEST_F(ScriptManagerTest, TheDelegateIsKeptAndAnOrphanIsAdopted)
{
    auto* orphan = new ScriptDelegate();
    m_manager.setDelegate(orphan);
    EXPECT_EQ(m_manager.delegate(), orphan);
    EXPECT_EQ(orphan->parent(), &m_manager);

    QObject owner;
    auto* owned = new ScriptDelegate(&owner);
    m_manager.setDelegate(owned);
    EXPECT_EQ(owned->parent(), &owner);
    delete owned;
    EXPECT_EQ(m_manager.delegate(), nullptr);
}

TEST_F(ScriptManagerTest, TheTemplateListBelongsToTheManager)
{
    ASSERT_NE(m_manager.scriptTemplateList(), nullptr);
    EXPECT_EQ(m_manager.scriptTemplateList()->parent(), &m_manager);
}

} // namespace
} // namespace Tavrin::Selvo::Framework
