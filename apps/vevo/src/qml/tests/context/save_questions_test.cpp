// The save questions of a main context over real hub scenes: one at a time, each with its own
// follow-up; bound to the documents they named, which Save writes and Do not save lets go; ended,
// and told, when a document leaves the scene meanwhile; asked again for edits that came later;
// and the change of model that asks first.
#include "context_fixture.hpp"
#include "qml/main/save_questions.hpp"
#include "qml/scene/scene_context.hpp"
#include "scene/scene_manager.hpp"

#include <framework/pipeline/vevo_settings.hpp>

#include <vevo/testsupport/file_size_limit.hpp>

#include <QFileInfo>
#include <QSignalSpy>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using Qml::SaveQuestions;
using vevo::testsupport::LogCapture;
using Step = SaveQuestions::Step;

class SaveQuestionsTest : public ContextTest
{
protected:
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A copy of the character under the home, without a mapping file of its own (one that other
    // tests saved beside the shared character stays behind), added to the scene.
    Model* addCopy(const QString& name)
    {
        const QString json = AppEnvironment::copySampleWithoutMapping(name);
        auto added = scene->addModel(QUrl::fromLocalFile(json));
        EXPECT_TRUE(added.has_value()) << name.toStdString();
        return added ? added.value() : nullptr;
    }
    // An edit of the model's mapping: a new description.
    static void edit(Model* model)
    {
        static int edits = 0;
        model->vevoSettings()->setModelDescription(QStringLiteral("edit %1").arg(++edits));
    }
    // Whether the model's file holds its mapping as it is now (a model without a file of its own
    // writes its first mapping as it loads).
    static bool written(const Model* model)
    {
        QFile file(SaveQuestions::documentFile(model));
        return file.open(QIODevice::ReadOnly) &&
               file.readAll().contains(model->vevoSettings()->modelDescription().toUtf8());
    }
};

TEST_F(SaveQuestionsTest, OneQuestionAtATimeEachWithItsOwnFollowUpAndLaterEditsAskedAgain)
{
    Model* model = addCopy(QStringLiteral("Smile"));
    auto& main = makeContext();
    SaveQuestions* questions = main.saveQuestions();
    QStringList ran;
    EXPECT_FALSE(questions->ask(Step::Close, {}, [&] { ran << "close"; })) << "nothing is edited";
    EXPECT_FALSE(questions->isOpen());

    edit(model);
    QSignalSpy changed(questions, &SaveQuestions::questionChanged);
    ASSERT_TRUE(questions->ask(Step::ApplyScene, {}, [&] { ran << "scene"; }));
    ASSERT_TRUE(questions->isOpen());
    EXPECT_EQ(questions->stepName(), QStringLiteral("scene"));
    EXPECT_TRUE(questions->isAboutCurrentModel());
    EXPECT_EQ(questions->labels(), QStringList{main.modelName()});
    EXPECT_EQ(questions->files(), QStringList{SaveQuestions::documentFile(model)});
    // The close asked meanwhile waits: the scene's question and its follow-up stay as they were.
    ASSERT_TRUE(questions->ask(Step::Close, {}, [&] { ran << "close"; }));
    EXPECT_EQ(questions->stepName(), QStringLiteral("scene"));
    EXPECT_EQ(changed.count(), 1);

    // Cancelled, the scene stays; the close's own question comes next, and its answer closes.
    questions->cancel();
    EXPECT_TRUE(ran.isEmpty());
    ASSERT_TRUE(questions->isOpen());
    EXPECT_EQ(questions->stepName(), QStringLiteral("close"));
    questions->discard();
    EXPECT_EQ(ran, QStringList{"close"});
    EXPECT_FALSE(questions->isOpen());
    EXPECT_TRUE(model->isEdited());
    EXPECT_FALSE(model->holdsUnansweredEdits());
    EXPECT_FALSE(written(model));

    // The edits let go are not asked about again, an edit made later is.
    EXPECT_FALSE(questions->ask(Step::Close, {}, [&] { ran << "again"; }));
    edit(model);
    EXPECT_TRUE(questions->ask(Step::Close, {}, [&] { ran << "again"; }));
    questions->save({0});
    EXPECT_EQ(ran, (QStringList{"close", "again"}));
    EXPECT_FALSE(model->isEdited());
    EXPECT_TRUE(written(model));
}

// The close asks only while the scene has a model of its own: an item's edits alone ask nothing.
TEST_F(SaveQuestionsTest, TheCloseOfAWindowWithoutAModelOfItsOwnAsksNothing)
{
    auto& main = makeContext();
    auto item = scene->addItem(sampleUrl());
    ASSERT_TRUE(item.has_value());
    ASSERT_NE(item.value()->model(), nullptr);
    edit(item.value()->model());
    EXPECT_FALSE(main.saveQuestions()->askBeforeClosing(QJSValue()));
    EXPECT_TRUE(main.saveQuestions()->askBeforeApplyingScene(QJSValue()));
    EXPECT_EQ(main.saveQuestions()->labels(),
              QStringList{SaveQuestions::documentLabel(item.value()->model())});
}

TEST_F(SaveQuestionsTest, SaveWritesTheTickedDocumentsAndLetsTheOthersGo)
{
    Model* first = addCopy(QStringLiteral("First"));
    Model* second = addCopy(QStringLiteral("Second"));
    auto& main = makeContext();
    SaveQuestions* questions = main.saveQuestions();
    edit(first);
    edit(second);
    int ran = 0;
    ASSERT_TRUE(questions->ask(Step::ApplyScene, {}, [&] { ++ran; }));
    EXPECT_FALSE(questions->isAboutCurrentModel());
    EXPECT_EQ(questions->labels(),
              (QStringList{SaveQuestions::documentLabel(first), SaveQuestions::documentLabel(second)}));
    EXPECT_TRUE(
        questions->labels().first().startsWith(QFileInfo(SaveQuestions::documentFile(first)).fileName()))
        << questions->labels().first().toStdString();

    LogCapture log;
    questions->save({});
    EXPECT_TRUE(logged(log, "No selection!"));
    EXPECT_TRUE(questions->isOpen());
    questions->save({1});
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(written(first));
    EXPECT_FALSE(first->holdsUnansweredEdits());
    EXPECT_TRUE(written(second));
    EXPECT_FALSE(second->isEdited());
}

// A plug-in's ChangeModel or RemoveModel (the scene's own calls, as the plug-in host makes them)
// while the question shows: the question ends with nothing written and no follow-up, and the
// message area tells the loss by the model's name until the user closes it. A model whose edits
// were let go goes without a word.
TEST_F(SaveQuestionsTest, ADocumentThatLeavesTheSceneEndsItsQuestionAndItsLossIsTold)
{
    for (const bool replaced : {true, false})
    {
        SCOPED_TRACE(replaced ? "replaced" : "removed");
        for (Model* model : scene->modelsExcludeItem())
            scene->removeModel(model);
        const QString what = replaced ? QStringLiteral("Replaced") : QStringLiteral("Removed");
        Model* model = addCopy(what);
        const QString other = AppEnvironment::copySampleWithoutMapping(what + QStringLiteral("By"));
        auto& main = makeContext();
        SaveQuestions* questions = main.saveQuestions();
        edit(model);
        const QString name = model->displayName();
        const QString file = SaveQuestions::documentFile(model);
        const QByteArray before = readFile(file);
        int ran = 0;
        ASSERT_TRUE(questions->ask(Step::ApplyScene, {}, [&] { ++ran; }));
        if (replaced)
            ASSERT_TRUE(scene->changeModel(model->id(), QUrl::fromLocalFile(other)).has_value());
        else
            ASSERT_TRUE(scene->removeModel(model));
        const QString replacingFile =
            replaced ? SaveQuestions::documentFile(scene->currentModel()) : QString();
        const QByteArray loaded = readFile(replacingFile);
        EXPECT_FALSE(questions->isOpen());
        questions->save({0});
        EXPECT_EQ(ran, 0);
        EXPECT_EQ(readFile(replacingFile), loaded) << "the replacing model's file was written";
        EXPECT_EQ(readFile(file), before);
        EXPECT_EQ(main.userMessageKind(), QStringLiteral("failure"));
        EXPECT_EQ(main.userMessage(),
                  (replaced ? QStringLiteral("\"%1\" は置き換えられ、保存していない変更は失われました")
                            : QStringLiteral("\"%1\" は削除され、保存していない変更は失われました"))
                      .arg(name));

        main.setUserMessageText({});
        Model* chosen = addCopy(what + QStringLiteral("LetGo"));
        edit(chosen);
        ASSERT_TRUE(questions->ask(Step::Close, {}, [] {}));
        questions->discard();
        scene->removeModel(chosen);
        EXPECT_TRUE(main.userMessage().isEmpty()) << main.userMessage().toStdString();
    }
}

TEST_F(SaveQuestionsTest, ASaveThatFailsEndsTheQuestionWithoutItsFollowUp)
{
    Model* model = addCopy(QStringLiteral("Full"));
    auto& main = makeContext();
    edit(model);
    int ran = 0;
    ASSERT_TRUE(main.saveQuestions()->ask(Step::Close, {}, [&] { ++ran; }));
    MessageBoxes boxes;
    {
        const vevo::testsupport::FileSizeLimit full(0);
        main.saveQuestions()->save({0});
    }
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(main.saveQuestions()->isOpen());
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.first().contains(QStringLiteral("保存に失敗しました")))
        << boxes.texts.first().toStdString();
    EXPECT_TRUE(model->holdsUnansweredEdits());
}

// The scene's file applied after the user saved the one document the question named: a document
// edited while the question showed is not dropped unasked, the scene asks again.
TEST_F(SaveQuestionsTest, AnEditMadeWhileTheQuestionShowedIsAskedAboutBeforeTheSceneReplacesIt)
{
    Model* first = addCopy(QStringLiteral("Early"));
    Model* second = addCopy(QStringLiteral("Late"));
    auto& main = makeContext();
    Qml::SceneContext* scenes = main.sceneContext();
    scenes->exportScene(QStringLiteral("Stage"));
    const QString path = QDir(userSceneDir()).filePath(QStringLiteral("Stage") + Qml::SceneContext::suffix());
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    QSignalSpy asked(scenes, &Qml::SceneContext::saveQuestionRequested);
    // The window's part: each request of the scene puts the question, whose answer applies again.
    QObject::connect(
        scenes, &Qml::SceneContext::saveQuestionRequested, scenes,
        [&](const QString& file)
        { main.saveQuestions()->ask(Step::ApplyScene, {}, [&, file] { scenes->applyScene(file); }); });
    const QPointer<Model> early = first;
    edit(first);
    scenes->applyScene(path);
    ASSERT_EQ(asked.count(), 1);
    ASSERT_EQ(main.saveQuestions()->labels().size(), 1);
    edit(second);
    main.saveQuestions()->save({0});
    EXPECT_EQ(asked.count(), 2);
    ASSERT_TRUE(main.saveQuestions()->isOpen());
    EXPECT_EQ(main.saveQuestions()->files(), QStringList{SaveQuestions::documentFile(second)});
    EXPECT_TRUE(early) << "the scene was applied over the edit made meanwhile";
    EXPECT_TRUE(written(first));
}

// The model list's change: asked first while the model holds edits, replacing the model asked
// about once answered; a change that fails to load keeps the edits and asks about them again.
TEST_F(SaveQuestionsTest, AChangeOfModelAsksFirstAndReplacesTheModelItAskedAbout)
{
    Model* model = addCopy(QStringLiteral("Before"));
    const QString after =
        AppEnvironment::copySampleAs(QDir::home().filePath(QStringLiteral("After")), QStringLiteral("After"));
    auto& main = makeContext();
    SaveQuestions* questions = main.saveQuestions();
    const QPointer<Model> asked = model;
    edit(model);
    main.changeModel(QUrl::fromLocalFile(QDir::home().filePath(QStringLiteral("missing.model3.json"))));
    ASSERT_TRUE(questions->isOpen());
    EXPECT_EQ(questions->stepName(), QStringLiteral("model"));
    MessageBoxes boxes;
    questions->discard();
    ASSERT_TRUE(asked);
    EXPECT_EQ(scene->currentModel(), model);
    EXPECT_TRUE(model->holdsUnansweredEdits()) << "the failed change keeps the edits asked about";

    main.changeModel(QUrl::fromLocalFile(after));
    ASSERT_TRUE(questions->isOpen());
    EXPECT_EQ(scene->currentModel(), model);
    main.setUserMessageText({});
    questions->discard();
    EXPECT_FALSE(asked && scene->holds(asked));
    ASSERT_NE(scene->currentModel(), nullptr);
    EXPECT_EQ(scene->currentModel()->url(), QUrl::fromLocalFile(after));
    EXPECT_TRUE(main.userMessage().isEmpty()) << "a loss the user chose is not told";

    // Nothing edited: the change goes at once.
    main.changeModel(QUrl::fromLocalFile(AppEnvironment::copySampleAs(
        QDir::home().filePath(QStringLiteral("Third")), QStringLiteral("Third"))));
    EXPECT_FALSE(questions->isOpen());
    EXPECT_TRUE(scene->currentModel()->url().toLocalFile().endsWith(QStringLiteral("Third.model3.json")));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
