// A saved scene's key while the character's mapping holds edits not saved yet: the main window's
// save question comes first, as its close asks it. A key set on an expression card with a real key
// press is the edit; the scene's key is pressed in the main window; each answer is clicked; the
// model's file is read back. With nothing edited the key applies the scene at once; a save that
// fails is told and keeps the scene, edit and all. So does the main window's own close: a save
// that fails there is told and keeps the window open, edit and all.
#include "../message_boxes.hpp"
#include "main_window_fixture.hpp"
#include "qml/main/main_context.hpp"
#include "qml/scene/scene_context.hpp"
#include "qml/scene/scene_list.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/pipeline/vevo_settings.hpp>
#include <vevo/testsupport/file_size_limit.hpp>
#include <vevo/testsupport/patience.hpp>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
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

// The key set on the card, as the card stores it.
const QString cardKey = QStringLiteral("Ctrl+Shift+J");

// Whether any record of the JSON value carries the shortcut.
bool holdsShortcut(const QJsonValue& value, const QString& shortcut)
{
    if (value.isObject())
    {
        const QJsonObject object = value.toObject();
        if (object.value(QLatin1String("shortcut")).toString() == shortcut)
            return true;
        for (const QJsonValue& member : object)
        {
            if (holdsShortcut(member, shortcut))
                return true;
        }
    }
    for (const QJsonValue& element : value.toArray())
    {
        if (holdsShortcut(element, shortcut))
            return true;
    }
    return false;
}

bool fileHoldsShortcut(const QString& path, const QString& shortcut)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return holdsShortcut(QJsonDocument::fromJson(file.readAll()).object(), shortcut);
}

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

// The main window with the character's mapping edited as a person edits it.
class SaveQuestionTest : public MainWindowShortcutTest
{
protected:
    // Opens the expression and motion window with its button, unfolds the first expression card
    // and types the key into its shortcut field.
    void setKeyOnTheFirstExpressionCard()
    {
        clickSettled(window, findItem(window->contentItem(), QStringLiteral("motionButton")));
        QQuickWindow* motions = shownToolWindow(window, QStringLiteral("motionListWindow"), true);
        ASSERT_NE(motions, nullptr);
        ASSERT_TRUE(activated(motions));
        QQuickItem* card = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                for (QQuickItem* item : itemsOf(motions))
                {
                    if (item->isVisible() && item->width() > 0 &&
                        item->objectName().startsWith(QStringLiteral("expressionCard_")))
                        return (card = item) != nullptr;
                }
                return false;
            },
            windowPatienceMs));
        QQuickItem* fold = findItem(card, QStringLiteral("foldButton"));
        ASSERT_NE(fold, nullptr);
        clickSettled(motions, fold);
        QQuickItem* selector = findItem(card, QStringLiteral("keySelector"));
        ASSERT_NE(selector, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return selector->isVisible() && selector->width() > 0; },
                                    windowPatienceMs));
        clickSettled(motions, selector);
        ASSERT_TRUE(QTest::qWaitFor([&] { return selector->hasActiveFocus(); }, windowPatienceMs));
        QTest::keyClick(motions, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return card->property("key").toString() == cardKey; }, windowPatienceMs))
            << card->property("key").toString().toStdString();
        motions->close();
    }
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
    // Where the save writes: the file the mapping came from, else the one beside the model.
    const QString file = document->path().isEmpty() ? document->defaultVevoJsonPath() : document->path();
    ASSERT_FALSE(fileHoldsShortcut(file, cardKey));

    // The scene saved once with its key, as the scene window does.
    Qml::SceneContext* scenes = context->sceneContext();
    scenes->exportScene(QStringLiteral("Opening"));
    QAbstractListModel* list = scenes->scenes();
    ASSERT_EQ(list->rowCount(), 1);
    ASSERT_TRUE(list->setData(list->index(0), QStringLiteral("Ctrl+1"), Qml::SceneList::KeyRole));

    if (answer != Answer::NothingEdited)
    {
        setKeyOnTheFirstExpressionCard();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window->title().endsWith(QLatin1Char('*')); }, windowPatienceMs))
            << window->title().toStdString();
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
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        for (int frame = 0; frame < 5; ++frame)
        {
            window->requestUpdate();
            ASSERT_TRUE(frames.wait(windowPatienceMs));
        }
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->title().endsWith(QLatin1Char('*')); }, windowPatienceMs))
        << window->title().toStdString();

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
    QSignalSpy frames(main.data(), &QQuickWindow::frameSwapped);
    for (int frame = 0; frame < 5 && main && main->isVisible(); ++frame)
    {
        main->requestUpdate();
        ASSERT_TRUE(frames.wait(windowPatienceMs));
    }
    ASSERT_TRUE(main && main->isVisible()) << "the close went through with the edit unsaved";
    EXPECT_EQ(closed.count(), 0);
    ASSERT_FALSE(model.isNull());
    EXPECT_TRUE(model->isEdited());
    EXPECT_TRUE(main->title().endsWith(QLatin1Char('*')));
}
