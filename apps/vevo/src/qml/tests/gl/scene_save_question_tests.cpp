// The main window's save questions as a person meets them, with the character's mapping edited
// (a key set on an expression card with a real key press), each answer clicked and the model's
// file read back. A saved scene's key asks first, as the window's close does: with nothing edited
// the key applies the scene at once; a save that fails is told and keeps the scene, edit and all,
// and the window's own close then keeps the window open. A plug-in that replaces or removes the
// model while "Confirm save" shows ends the question, and the loss is told; the model list's
// "Change" asks too; a close asked while the scene's question shows waits for it with its own
// answer; a scene's key from the background waits for the program to be in front without taking
// the keys; and the list of two edited models saves the ticked one alone.
#include "../message_boxes.hpp"
#include "qml/common/library_contexts.hpp"
#include "save_question_fixture.hpp"
#include "scene/hotkeys_manager.hpp"
#include "settings/settings.hpp"

#include <framework/pipeline/vevo_settings.hpp>
#include <vevo/testsupport/file_size_limit.hpp>
#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/window_manager.hpp>
#include <vevo/testsupport/x_clients.hpp>

#include <QDateTime>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using namespace Tavrin::Selvo::Vevo::Testing;
using vevo::testsupport::windowPatienceMs;

namespace
{

enum class Answer
{
    NothingEdited,
    Cancel,
    Save,
    DoNotSave,
    // Save on a disk that takes nothing more.
    SaveFails,
};

struct AnswerCase
{
    const char* name;
    Answer answer;
};

class SceneSaveQuestionTest : public SaveQuestionTest, public ::testing::WithParamInterface<AnswerCase>
{
};

} // namespace

TEST_P(SceneSaveQuestionTest, TheScenesKeyAsksBeforeItReplacesAnEditedModel)
{
    const Answer answer = GetParam().answer;
    Scene* scene = context->scene();
    ASSERT_NE(scene, nullptr);
    QPointer<Model> model = scene->currentModel();
    ASSERT_NE(model, nullptr);
    const Framework::VevoSettings* document = model->vevoSettingsOrNull();
    ASSERT_NE(document, nullptr);
    const QString file = Qml::SaveQuestions::documentFile(model);
    ASSERT_FALSE(fileHoldsShortcut(file, cardKey));

    saveTheSceneOnCtrl1();
    if (HasFatalFailure())
        return;
    Qml::SceneContext* scenes = context->sceneContext();

    if (answer != Answer::NothingEdited)
    {
        setKeyOnTheFirstExpressionCard();
        if (HasFatalFailure())
            return;
    }

    QSignalSpy asked(scenes, &Qml::SceneContext::saveQuestionRequested);
    ASSERT_TRUE(mainWindowFocused());
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);

    auto* question = window->findChild<QObject*>(QStringLiteral("singleSaveCheckWindow"));
    ASSERT_NE(question, nullptr);
    if (answer == Answer::NothingEdited)
    {
        // Applied at once: the model comes again from its file, and nothing was asked.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return model.isNull() && scene->currentModel(); }, windowPatienceMs));
        EXPECT_EQ(asked.count(), 0);
        EXPECT_FALSE(question->property("visible").toBool());
        EXPECT_FALSE(scene->currentModel()->isEdited());
        return;
    }

    QQuickWindow* host = shownToolWindow(window, QStringLiteral("singleSaveCheckWindowWindow"), true);
    ASSERT_NE(host, nullptr) << "no save question came";
    EXPECT_FALSE(model.isNull()) << "the scene replaced the model before the answer";
    const char* button = answer == Answer::Cancel      ? "cancelButton"
                         : answer == Answer::DoNotSave ? "discardButton"
                                                       : "saveButton";
    QQuickItem* clicked = findItem(host->contentItem(), QLatin1String(button));
    ASSERT_NE(clicked, nullptr) << button;
    ASSERT_TRUE(activated(host));
    MessageBoxes boxes;
    auto full = answer == Answer::SaveFails ? std::make_unique<vevo::testsupport::FileSizeLimit>(0) : nullptr;
    clickSettled(host, clicked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host->isVisible(); }, windowPatienceMs));
    if (answer == Answer::SaveFails)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, windowPatienceMs));
        full.reset();
        EXPECT_TRUE(boxes.texts.first().contains(QStringLiteral("保存に失敗しました")))
            << boxes.texts.first().toStdString();
    }

    if (answer == Answer::Cancel || answer == Answer::SaveFails)
    {
        // A few frames later the scene is as it was: the same model with its edit, nothing written.
        ASSERT_TRUE(drewFrames(window));
        ASSERT_FALSE(model.isNull());
        EXPECT_EQ(scene->currentModel(), model.data());
        EXPECT_TRUE(model->isEdited());
        EXPECT_TRUE(window->title().endsWith(QLatin1Char('*')));
        EXPECT_FALSE(fileHoldsShortcut(file, cardKey));
        return;
    }
    // The scene applied: a new model from the file, nothing left edited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.isNull() && scene->currentModel(); }, windowPatienceMs));
    EXPECT_FALSE(scene->currentModel()->isEdited());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !window->title().endsWith(QLatin1Char('*')); }, windowPatienceMs));
    EXPECT_EQ(fileHoldsShortcut(file, cardKey), answer == Answer::Save);
}

INSTANTIATE_TEST_SUITE_P(Answers, SceneSaveQuestionTest,
                         ::testing::Values(AnswerCase{"NothingEdited", Answer::NothingEdited},
                                           AnswerCase{"Cancel", Answer::Cancel},
                                           AnswerCase{"Save", Answer::Save},
                                           AnswerCase{"DoNotSave", Answer::DoNotSave},
                                           AnswerCase{"SaveFails", Answer::SaveFails}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// The main window closed with its close button while the mapping holds an edit, "Save" clicked on a
// disk that takes nothing more: the failure is told, and the window stays open with its edit, as
// the edit was not saved; a close that went through would lose it.
TEST_F(SaveQuestionTest, AFailedSaveOfTheClosingMainWindowKeepsTheWindowAndItsEdit)
{
    Scene* scene = context->scene();
    ASSERT_NE(scene, nullptr);
    QPointer<Model> model = scene->currentModel();
    ASSERT_NE(model, nullptr);
    setKeyOnTheFirstExpressionCard();
    if (HasFatalFailure())
        return;

    const QPointer<QQuickWindow> main = window;
    QSignalSpy closed(window, SIGNAL(closed()));
    ASSERT_TRUE(activated(window));
    QQuickItem* close = findItem(window->contentItem(), QStringLiteral("closeButton"));
    ASSERT_NE(close, nullptr);
    clickSettled(window, close);
    QQuickWindow* host = shownToolWindow(window, QStringLiteral("singleSaveCheckWindowWindow"), true);
    ASSERT_NE(host, nullptr) << "the close asked nothing";
    QQuickItem* save = findItem(host->contentItem(), QStringLiteral("saveButton"));
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(activated(host));
    MessageBoxes boxes;
    auto full = std::make_unique<vevo::testsupport::FileSizeLimit>(0);
    clickSettled(host, save);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, windowPatienceMs))
        << "no failure told";
    full.reset();
    EXPECT_TRUE(boxes.texts.first().contains(QStringLiteral("保存に失敗しました")))
        << boxes.texts.first().toStdString();

    // A few frames later the window still shows, edit and all.
    ASSERT_TRUE(main) << "the close went through with the edit unsaved";
    const bool drawn = drewFrames(main);
    ASSERT_TRUE(main && main->isVisible()) << "the close went through with the edit unsaved";
    ASSERT_TRUE(drawn);
    EXPECT_EQ(closed.count(), 0);
    ASSERT_FALSE(model.isNull());
    EXPECT_TRUE(model->isEdited());
    EXPECT_TRUE(main->title().endsWith(QLatin1Char('*')));
}

namespace
{

struct PluginCase
{
    const char* name;
    // ChangeModel, else RemoveModel.
    bool change;
};

class APlugInReplacesTheAskedModelTest : public SaveQuestionTest,
                                         public ::testing::WithParamInterface<PluginCase>
{
};

} // namespace

// "Confirm save" for a saved scene's key, and a plug-in's ChangeModel (or RemoveModel) of the edited
// model meanwhile: the question ends, since what it asked about is gone; the message area says that
// the edits were not kept, until the user closes it; no model's file is written, the replacing
// model's least of all, and the scene is not applied.
TEST_P(APlugInReplacesTheAskedModelTest, TheQuestionEndsTheLossIsToldAndNoFileIsWritten)
{
    const bool change = GetParam().change;
    std::unique_ptr<PluginClient> plugin = connectedPlugin();
    if (HasFatalFailure())
        return;
    Scene* scene = context->scene();
    QPointer<Model> model = scene->currentModel();
    ASSERT_NE(model, nullptr);
    const QString file = Qml::SaveQuestions::documentFile(model);
    const QString name = model->displayName();
    const QString other = AppEnvironment::copySampleWithoutMapping(QStringLiteral("Other"));
    saveTheSceneOnCtrl1();
    setKeyOnTheFirstExpressionCard();
    if (HasFatalFailure())
        return;

    ASSERT_TRUE(mainWindowFocused());
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    QQuickWindow* host = shownQuestion();
    ASSERT_NE(host, nullptr) << "no save question came";
    ASSERT_TRUE(replaceByPlugin(*plugin, model, change ? other : QString()));
    // The replacing model writes its first mapping as it loads; nothing may write it again.
    const QString replacingFile =
        change && scene->currentModel() ? Qml::SaveQuestions::documentFile(scene->currentModel()) : QString();
    const QDateTime loaded = QFileInfo(replacingFile).lastModified();

    EXPECT_TRUE(QTest::qWaitFor([&] { return !host->isVisible(); }, windowPatienceMs))
        << "the question stayed for a model that is gone";
    EXPECT_TRUE(
        toldAsAFailure((change ? QStringLiteral("\"%1\" は置き換えられ、保存していない変更は失われました")
                               : QStringLiteral("\"%1\" は削除され、保存していない変更は失われました"))
                           .arg(name)));
    // A few frames later: nothing written, the scene as the plug-in left it.
    ASSERT_TRUE(drewFrames(window));
    EXPECT_FALSE(host->isVisible());
    EXPECT_FALSE(fileHoldsShortcut(file, cardKey));
    if (change)
    {
        ASSERT_NE(scene->currentModel(), nullptr);
        EXPECT_EQ(QFileInfo(replacingFile).lastModified(), loaded)
            << "the replacing model's file was written";
        EXPECT_FALSE(fileHoldsShortcut(replacingFile, cardKey));
        EXPECT_EQ(scene->currentModel()->url(), QUrl::fromLocalFile(other)) << "the scene was applied";
    }
    else
    {
        EXPECT_EQ(scene->modelCount(Framework::Scene::ExcludeItems), 0) << "the scene was applied";
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, APlugInReplacesTheAskedModelTest,
                         ::testing::Values(PluginCase{"ChangeModel", true}, PluginCase{"RemoveModel", false}),
                         [](const ::testing::TestParamInfo<PluginCase>& info) { return info.param.name; });

namespace
{

class ModelChangeQuestionTest : public SaveQuestionTest, public ::testing::WithParamInterface<AnswerCase>
{
};

} // namespace

// The model list's "Change" while the model holds an edit: "Confirm save" first, naming the change;
// Save writes the edit and changes, Do not save changes without it, Cancel keeps the model and its
// edit. The other model is chosen on its card, as a person chooses it.
TEST_P(ModelChangeQuestionTest, TheModelListsChangeAsksBeforeItReplacesAnEditedModel)
{
    const Answer answer = GetParam().answer;
    const QString second = AppEnvironment::copySampleWithoutMapping(QStringLiteral("Second"));
    const QString registered = gui->registeredModelContext()->registerModel(second);
    ASSERT_FALSE(registered.isEmpty());
    Scene* scene = context->scene();
    QPointer<Model> model = scene->currentModel();
    ASSERT_NE(model, nullptr);
    const QString file = Qml::SaveQuestions::documentFile(model);
    setKeyOnTheFirstExpressionCard();
    if (HasFatalFailure())
        return;

    clickSettled(window, findItem(window->contentItem(), QStringLiteral("modelListButton")));
    QQuickWindow* list = shownToolWindow(window, QStringLiteral("modelListWindow"), true);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(activated(list));
    QQuickItem* card = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            for (QQuickItem* item : itemsOf(list))
            {
                QQuickItem* folder = item->objectName() == QStringLiteral("modelTile")
                                         ? findItem(item, QStringLiteral("modelFolder"))
                                         : nullptr;
                if (folder && folder->property("text").toString() == QStringLiteral("Second") &&
                    item->isVisible() && item->width() > 0)
                    return (card = item) != nullptr;
            }
            return false;
        },
        windowPatienceMs));
    clickSettled(list, card);
    QQuickItem* change = findItem(list->contentItem(), QStringLiteral("changeButton"));
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return change->isEnabled(); }, windowPatienceMs));
    clickSettled(list, change);

    QQuickWindow* host = shownQuestion();
    ASSERT_NE(host, nullptr) << "the change asked nothing";
    EXPECT_TRUE(questionText().contains(QStringLiteral("モデルを変更する前に")))
        << questionText().toStdString();
    EXPECT_EQ(scene->currentModel(), model.data()) << "the model was changed before the answer";
    const char* button = answer == Answer::Cancel      ? "cancelButton"
                         : answer == Answer::DoNotSave ? "discardButton"
                                                       : "saveButton";
    QQuickItem* clicked = findItem(host->contentItem(), QLatin1String(button));
    ASSERT_NE(clicked, nullptr) << button;
    ASSERT_TRUE(activated(host));
    clickSettled(host, clicked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host->isVisible(); }, windowPatienceMs));

    if (answer == Answer::Cancel)
    {
        ASSERT_FALSE(model.isNull());
        EXPECT_EQ(scene->currentModel(), model.data());
        EXPECT_TRUE(model->isEdited());
        EXPECT_FALSE(fileHoldsShortcut(file, cardKey));
        return;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.isNull() && scene->currentModel(); }, windowPatienceMs));
    EXPECT_EQ(scene->currentModel()->url(), QUrl::fromLocalFile(registered));
    EXPECT_EQ(fileHoldsShortcut(file, cardKey), answer == Answer::Save);
    EXPECT_FALSE(context->userMessage().contains(QStringLiteral("失われました")))
        << "a loss the user chose was told: " << context->userMessage().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Answers, ModelChangeQuestionTest,
                         ::testing::Values(AnswerCase{"Cancel", Answer::Cancel},
                                           AnswerCase{"Save", Answer::Save},
                                           AnswerCase{"DoNotSave", Answer::DoNotSave}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// The window asked to close (as its window manager's close asks it) while the scene key's question
// shows: that question stays as it was; once it is cancelled, the close's own question comes, and
// its "Do not save" closes the window.
TEST_F(SaveQuestionTest, TheClosesQuestionWaitsForTheScenesAndKeepsItsOwnAnswer)
{
    Scene* scene = context->scene();
    QPointer<Model> model = scene->currentModel();
    ASSERT_NE(model, nullptr);
    saveTheSceneOnCtrl1();
    setKeyOnTheFirstExpressionCard();
    if (HasFatalFailure())
        return;
    QSignalSpy closed(window, SIGNAL(closed()));

    ASSERT_TRUE(mainWindowFocused());
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    QQuickWindow* host = shownQuestion();
    ASSERT_NE(host, nullptr) << "no save question came";
    const QString sceneText = questionText();
    EXPECT_TRUE(sceneText.contains(QStringLiteral("シーンを切り替える前に"))) << sceneText.toStdString();
    window->close();
    EXPECT_EQ(questionText(), sceneText) << "the close's question took the scene's place";
    EXPECT_EQ(closed.count(), 0);

    ASSERT_TRUE(activated(host));
    clickSettled(host, findItem(host->contentItem(), QStringLiteral("cancelButton")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return host->isVisible() && questionText().contains(QStringLiteral("閉じる前に")); },
        windowPatienceMs))
        << "the close's own question did not come: " << questionText().toStdString();
    EXPECT_EQ(scene->currentModel(), model.data());
    ASSERT_TRUE(activated(host));
    clickSettled(host, findItem(host->contentItem(), QStringLiteral("discardButton")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }, windowPatienceMs))
        << "the window stayed";
}

namespace
{

using vevo::testsupport::stackedAbove;
using vevo::testsupport::xdotool;

// Whether the window manager marks the window as one that asks for the user's attention.
bool demandsAttention(const QWindow* window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_NET_WM_STATE")});
    xprop.waitForFinished(10000);
    return xprop.readAllStandardOutput().contains("_NET_WM_STATE_DEMANDS_ATTENTION");
}

} // namespace

// A streamer in a game presses a saved scene's key, which the background key hook hears, while the
// model holds an edit: the question waits without taking the keys from the game (they would answer
// it), and the main window asks for the user's attention (its task bar entry flashes), so that the
// key does not seem dead; once the streamer switches to the program, the question is there, above
// the main window, with the keys. Under a window manager, the game being another X client.
TEST_F(SaveQuestionTest, ASceneKeyFromTheBackgroundAsksForAttentionWithoutTakingTheKeys)
{
    const vevo::testsupport::WindowManager manager;
    ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
    hub->settings()->setBackgroundHotkey(true);
    ASSERT_TRUE(hub->hotkeysManager()->nativeEventEnabled());
    saveTheSceneOnCtrl1();
    QAbstractListModel* scenes = context->sceneContext()->scenes();
    ASSERT_TRUE(scenes->setData(scenes->index(0), true, Qml::SceneList::BackgroundEnabledRole));
    setKeyOnTheFirstExpressionCard();
    if (HasFatalFailure())
        return;
    QPointer<Model> model = context->scene()->currentModel();
    // The streamer was in the main window last, then went to the game.
    ASSERT_TRUE(mainWindowFocused());

    QProcess game;
    game.start(QStringLiteral("xmessage"),
               {QStringLiteral("-geometry"), QStringLiteral("300x200+20+20"), QStringLiteral("game")});
    ASSERT_TRUE(game.waitForStarted());
    ASSERT_TRUE(
        xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--name"),
                 QStringLiteral("^xmessage$"), QStringLiteral("windowactivate"), QStringLiteral("--sync")}));
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; }, windowPatienceMs))
        << "the game did not take the keys";
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+1")}));

    EXPECT_TRUE(QTest::qWaitFor([&] { return demandsAttention(window); }, windowPatienceMs))
        << "the key seemed dead: the window asks for no attention";
    auto* question = window->findChild<QObject*>(QStringLiteral("singleSaveCheckWindow"));
    ASSERT_NE(question, nullptr);
    // A few frames later the game still has the keys, and the scene waits.
    ASSERT_TRUE(drewFrames(window));
    EXPECT_EQ(QGuiApplication::focusWindow(), nullptr) << "the question took the keys from the game";
    EXPECT_FALSE(question->property("visible").toBool());
    EXPECT_FALSE(model.isNull()) << "the scene replaced the edited model unasked";

    // The streamer switches to the program.
    ASSERT_TRUE(xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window->winId())}));
    QQuickWindow* host = shownQuestion();
    ASSERT_NE(host, nullptr) << "no question came once the program had the keys";
    EXPECT_TRUE(questionText().contains(QStringLiteral("シーンを切り替える前に")))
        << questionText().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == host; }, windowPatienceMs))
        << "the question does not have the keys";
    EXPECT_TRUE(QTest::qWaitFor([&] { return stackedAbove(host, window); }, windowPatienceMs))
        << "the question is under the main window";
    EXPECT_FALSE(model.isNull());
}

// The window closed with two edited models: the question lists both, ticked. Save with neither
// ticked keeps the question; with one ticked it writes that one alone, lets the other go, and the
// window closes.
TEST_F(SaveQuestionTest, TheListOfTwoEditedModelsSavesTheTickedOneAndClosesTheWindow)
{
    Scene* scene = context->scene();
    QPointer<Model> first = scene->currentModel();
    ASSERT_NE(first, nullptr);
    // The second model becomes the current one, whose card the key is set on.
    auto added = scene->addModel(
        QUrl::fromLocalFile(AppEnvironment::copySampleWithoutMapping(QStringLiteral("Second"))));
    ASSERT_TRUE(added.has_value());
    QPointer<Model> second = added.value();
    ASSERT_EQ(scene->currentModel(), second.data());
    setKeyOnTheFirstExpressionCard();
    if (HasFatalFailure())
        return;
    first->vevoSettings()->setModelDescription(QStringLiteral("Edited as well"));
    const QString firstFile = Qml::SaveQuestions::documentFile(first);
    const QString secondFile = Qml::SaveQuestions::documentFile(second);
    QSignalSpy closed(window, SIGNAL(closed()));

    ASSERT_TRUE(activated(window));
    clickSettled(window, findItem(window->contentItem(), QStringLiteral("closeButton")));
    QQuickWindow* host = shownToolWindow(window, QStringLiteral("multiSaveCheckWindowWindow"), true);
    ASSERT_NE(host, nullptr) << "the close asked nothing";
    QObject* entries = findItem(host->contentItem(), QStringLiteral("entries"));
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->property("count").toInt(), 2);
    const auto entry = [&](int row)
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(entries, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        return item;
    };
    ASSERT_TRUE(activated(host));
    for (int row = 0; row < 2; ++row)
    {
        ASSERT_NE(entry(row), nullptr);
        clickSettled(host, entry(row));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !entry(row)->property("checked").toBool(); }, windowPatienceMs));
    }
    QQuickItem* save = findItem(host->contentItem(), QStringLiteral("saveButton"));
    ASSERT_NE(save, nullptr);
    clickSettled(host, save);
    // A few frames later the question still shows, nothing written.
    ASSERT_TRUE(drewFrames(window, 3));
    EXPECT_TRUE(host->isVisible()) << "Save with nothing ticked answered the question";
    EXPECT_EQ(closed.count(), 0);

    clickSettled(host, entry(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return entry(1)->property("checked").toBool(); }, windowPatienceMs));
    clickSettled(host, save);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }, windowPatienceMs))
        << "the window stayed";
    EXPECT_TRUE(fileHoldsShortcut(secondFile, cardKey));
    QFile unticked(firstFile);
    ASSERT_TRUE(unticked.open(QIODevice::ReadOnly));
    EXPECT_FALSE(unticked.readAll().contains("Edited as well")) << "the unticked document was written";
}
