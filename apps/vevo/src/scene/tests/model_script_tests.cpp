// A model's scripts through the real hub's script manager: the packaged scripts, the scripts
// folder followed while the program runs, the enabled marks of files that go, and the frame's
// values handed to a script's update.

#include "scene_fixture.hpp"

#include "script/script_manager.hpp"
#include "settings/file_copies.hpp"

#include <framework/loading/model_files.hpp>
#include <framework/script/model_script_context.hpp>
#include <framework/script/script_dir_info.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_shared_data.hpp>
#include <framework/script/script_vevo_parameter_values.hpp>

#include <QDir>
#include <QSignalSpy>

namespace scenetest
{
namespace
{

constexpr int kWaitMs = 20000;

class ModelScriptTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        if (HasFatalFailure())
            return;
        folder = home.filePath(QStringLiteral("scripted"));
        ASSERT_TRUE(QtEx::copyRecursively(sampleDir(), folder));
        ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("scripts")));
        write(QStringLiteral("a.js"), "function update(model, values) { values.setValue('Pitch', 7); }");
        write(QStringLiteral("B.JS"), "var b = 1;");
        write(QStringLiteral("notes.txt"), "not a script");
        scene = newTrackerScene();
        manager = trackerCore->scriptManager();
        ASSERT_NE(manager, nullptr);
        model =
            scene->addModel(QUrl::fromLocalFile(folder + QStringLiteral("/vevo_sample.model3.json"))).value();
        ASSERT_NE(model, nullptr);
    }

    void TearDown() override
    {
        Framework::Script::Private::SharedData::enabled = false;
        SceneTest::TearDown();
    }

    QString scriptPath(const QString& name) const
    {
        return QDir(folder + QStringLiteral("/scripts")).absoluteFilePath(name);
    }
    void write(const QString& name, const QByteArray& code) const
    {
        QFile file(scriptPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(code);
    }
    QStringList contextPaths() const
    {
        QStringList paths;
        for (const auto& context : model->scriptComponent().contexts)
        {
            if (context)
                paths.append(context->path());
        }
        return paths;
    }
    // Waits until the manager holds (or no longer holds) a context of that path.
    bool waitForContext(const QString& path, bool present) const
    {
        QSignalSpy appended(manager, &Framework::ScriptManager::appended);
        QSignalSpy removed(manager, &Framework::ScriptManager::removed);
        for (int waited = 0; manager->contains(path) != present && waited < kWaitMs; waited += 100)
        {
            if (present)
                appended.wait(100);
            else
                removed.wait(100);
        }
        return manager->contains(path) == present;
    }

    QString folder;
    Vevo::Scene* scene = nullptr;
    Vevo::Model* model = nullptr;
    Vevo::ScriptManager* manager = nullptr;
};

TEST_F(ModelScriptTest, TheScriptsFolderIsFollowedWhileTheProgramRuns)
{
    // By name; the folder's filter takes any case of ".js", and other files stay out.
    EXPECT_EQ(contextPaths().join(u'|').toStdString(),
              (scriptPath(QStringLiteral("a.js")) + u'|' + scriptPath(QStringLiteral("B.JS"))).toStdString());
    EXPECT_TRUE(manager->contains(scriptPath(QStringLiteral("a.js"))));
    EXPECT_TRUE(manager->hasModelScript(model->id()));
    const Framework::ScriptDirInfoList* dirs = manager->scriptDirInfoList();
    ASSERT_EQ(dirs->count(), 2);
    EXPECT_EQ(dirs->infoRef(1).modelId, std::optional<Framework::ModelId>(model->id()));

    // Added.
    write(QStringLiteral("c.js"), "var c = 1;");
    ASSERT_TRUE(waitForContext(scriptPath(QStringLiteral("c.js")), true));
    EXPECT_TRUE(contextPaths().contains(scriptPath(QStringLiteral("c.js"))));

    // Edited: the context hears of its file.
    Framework::ScriptContext* c = manager->scriptContext(scriptPath(QStringLiteral("c.js")));
    ASSERT_NE(c, nullptr);
    QSignalSpy changed(c, &Framework::ScriptContext::scriptFileChanged);
    write(QStringLiteral("c.js"), "var c = 2;");
    EXPECT_TRUE(changed.wait(kWaitMs));

    // Deleted: the context goes and so does the file's enabled mark; back again, it starts off.
    const QString a = scriptPath(QStringLiteral("a.js"));
    manager->setLastEnabledScriptPath(a, true);
    manager->scriptContext(a)->setEnabled(true);
    ASSERT_TRUE(QFile::remove(a));
    ASSERT_TRUE(waitForContext(a, false));
    EXPECT_FALSE(contextPaths().contains(a));
    EXPECT_FALSE(manager->lastEnabledScriptPaths().contains(a));
    write(QStringLiteral("a.js"), "var back = true;");
    ASSERT_TRUE(waitForContext(a, true));
    EXPECT_FALSE(manager->scriptContext(a)->enabled());

    // The whole folder gone: the next reload drops every context but keeps the enabled marks.
    const QString b = scriptPath(QStringLiteral("B.JS"));
    manager->setLastEnabledScriptPath(b, true);
    ASSERT_TRUE(QDir(folder + QStringLiteral("/scripts")).removeRecursively());
    model->reloadScript();
    EXPECT_TRUE(contextPaths().isEmpty());
    EXPECT_TRUE(manager->lastEnabledScriptPaths().contains(b));
}

TEST_F(ModelScriptTest, PackagedScriptsNeedTheExactSuffixAndAnUpdateWritesTheLiveValues)
{
    Framework::ModelFiles files;
    files.entries.insert(QStringLiteral("scripts/p.js"), "var p = 1;");
    files.entries.insert(QStringLiteral("scripts/Q.JS"), "var q = 1;");
    files.entries.insert(QStringLiteral("motions/r.js"), "var r = 1;");
    Vevo::ScriptComponent& component = model->scriptComponent();
    const qsizetype before = component.contexts.size();
    component.load(files, model);
    ASSERT_EQ(component.contexts.size(), before + 1);
    const Framework::ModelScriptContext* packaged = component.contexts.last();
    EXPECT_EQ(packaged->name(), QStringLiteral("p.js"));
    EXPECT_EQ(packaged->path(), component.homePath + QStringLiteral("scripts/p.js"));

    // The frame's values reach the script's update, and its write comes back for the model.
    manager->setEnabled(true);
    Framework::ScriptContext* a = manager->scriptContext(scriptPath(QStringLiteral("a.js")));
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    ASSERT_TRUE(a->ready());
    component.updateTrackingEvent(Framework::SourceParameters{{QStringLiteral("Yaw"), 3.0f}});
    EXPECT_FLOAT_EQ(component.scriptModel->vevoParameters()->value(QStringLiteral("Yaw")), 3.0f);
    EXPECT_FLOAT_EQ(component.takeEditedValues().value(QStringLiteral("Pitch")), 7.0f);
    EXPECT_TRUE(component.takeEditedValues().isEmpty());
    manager->setEnabled(false);
}

} // namespace
} // namespace scenetest
