#include "script/script_delegate.hpp"
#include "script/script_manager.hpp"

#include <framework/script/application_script_context.hpp>
#include <framework/script/script_shared_data.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

class ScriptManagerTest : public ::testing::Test
{
protected:
    Framework::ScriptContext* load(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("var loaded = true;");
        file.close();
        // The manager only lists its contexts; their owner here is the fixture.
        auto* context = new Framework::ApplicationScriptContext(nullptr, &m_owner);
        context->load(path);
        return context;
    }

    QTemporaryDir m_dir;
    ScriptManager m_manager{nullptr};
    QObject m_owner;
};

TEST_F(ScriptManagerTest, RememberedPathsAreASetThatAddsAndRemoves)
{
    m_manager.setLastEnabledScriptPaths(
        {QStringLiteral("/a.js"), QStringLiteral("/b.js"), QStringLiteral("/a.js")});
    EXPECT_EQ(m_manager.currentEnabledScriptPaths(),
              (QStringList{QStringLiteral("/a.js"), QStringLiteral("/b.js")}));

    struct Step
    {
        const char* path;
        bool enabled;
        QStringList after;
    };
    const Step steps[] = {
        {"/c.js", true, {QStringLiteral("/a.js"), QStringLiteral("/b.js"), QStringLiteral("/c.js")}},
        {"/c.js", true, {QStringLiteral("/a.js"), QStringLiteral("/b.js"), QStringLiteral("/c.js")}},
        {"/a.js", false, {QStringLiteral("/b.js"), QStringLiteral("/c.js")}},
        {"/x.js", false, {QStringLiteral("/b.js"), QStringLiteral("/c.js")}},
    };
    for (const Step& s : steps)
    {
        m_manager.setLastEnabledScriptPath(QLatin1String(s.path), s.enabled);
        EXPECT_EQ(m_manager.currentEnabledScriptPaths(), s.after) << s.path;
    }
    m_manager.setLastEnabledScriptPaths({});
    EXPECT_TRUE(m_manager.currentEnabledScriptPaths().isEmpty());
}

TEST_F(ScriptManagerTest, AScriptStartsEnabledWhenItsPathIsRememberedAndItsSwitchIsRemembered)
{
    Framework::ScriptContext* remembered = load(QStringLiteral("remembered.js"));
    Framework::ScriptContext* fresh = load(QStringLiteral("fresh.js"));
    m_manager.setLastEnabledScriptPaths({remembered->path()});
    m_manager.append(remembered);
    m_manager.append(fresh);
    EXPECT_TRUE(remembered->enabled());
    EXPECT_FALSE(fresh->enabled());
    EXPECT_EQ(m_manager.scriptContexts().size(), 2);

    fresh->setEnabled(true);
    remembered->setEnabled(false);
    EXPECT_EQ(m_manager.currentEnabledScriptPaths(), QStringList{fresh->path()});

    m_manager.setEnabled(true);
    EXPECT_TRUE(fresh->ready());
    EXPECT_FALSE(remembered->ready());
}

TEST_F(ScriptManagerTest, WithoutAHubThereIsNothingToFollowOrReload)
{
    m_manager.setupDownloadConnections(); // only logs
    m_manager.reload();
    EXPECT_TRUE(m_manager.scriptContexts().isEmpty());
}

TEST(ScriptDelegateTest, TheDelegateGuardsWhatItReachesAndAnswersNeutralValues)
{
    auto gui = std::make_unique<QObject>();
    ScriptManager manager(nullptr);
    ScriptDelegate* delegate = createScriptDelegate(nullptr, gui.get(), &manager);
    EXPECT_EQ(delegate->parent(), &manager);
    manager.setDelegate(delegate);
    EXPECT_EQ(Framework::Script::Private::SharedData::delegate, delegate);
    EXPECT_EQ(delegate->gui(), gui.get());
    EXPECT_EQ(delegate->core(), nullptr);
    gui.reset();
    EXPECT_EQ(delegate->gui(), nullptr);

    EXPECT_FALSE(delegate->currentSceneId().isValid());
    EXPECT_FALSE(delegate->currentModelId().isValid());
    EXPECT_EQ(delegate->currentWindow(), -1);
    EXPECT_EQ(delegate->width(), -1);
    EXPECT_EQ(delegate->height(), -1);
    EXPECT_EQ(delegate->currentScene(), nullptr);
    EXPECT_TRUE(delegate->currentParameters(Framework::ModelId(10000)).isEmpty());
    EXPECT_FALSE(
        delegate->addShader(Framework::SceneId(0), Framework::EffectTarget::Model, "Blur").has_value());
    EXPECT_TRUE(
        delegate->layerParameter(Framework::SceneId(0), Framework::EffectTarget::Overall, 0, "a").isNull());
    // Never empty: with no scene to offer effect types, the built-in list in its own order.
    const QStringList ids = delegate->shaderEffectLayerIds();
    ASSERT_EQ(ids.size(), 46);
    EXPECT_EQ(ids.mid(3, 3), QStringList({"AreaScaling", "Blur", "Backlight"}));
    EXPECT_EQ(ids.last(), QStringLiteral("Woble"));

    delete delegate;
    EXPECT_EQ(Framework::Script::Private::SharedData::delegate, nullptr);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
