// A file dialog of a model's window answered after a plug-in replaced or removed that model: the
// file goes to no other model, and a box says that nothing was done with it. And a model chosen
// through the model list's "+" whose files cannot be read: it is told at once, in the message area,
// by its name. Each dialog is opened with the window's own button or menu entry, the file typed into
// the dialog, and the plug-in speaks over the real plug-in API.
#include "../message_boxes.hpp"
#include "save_question_fixture.hpp"
#include "settings/folders.hpp"

#include <framework/pipeline/vevo_settings.hpp>
#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/save_dialog_answer.hpp>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QRandomGenerator>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using namespace Tavrin::Selvo::Vevo::Testing;
using vevo::testsupport::windowPatienceMs;

namespace
{

// The file dialog that shows, once it does; null when none came.
QFileDialog* shownFileDialog()
{
    QFileDialog* dialog = nullptr;
    const bool shown = QTest::qWaitFor(
        [&]
        {
            dialog = vevo::testsupport::showing<QFileDialog>();
            return dialog && dialog->isVisible();
        },
        windowPatienceMs);
    return shown ? dialog : nullptr;
}

// The shown item of the window or its pop-ups whose text is `text`, waiting for it.
QQuickItem* shownEntry(QQuickWindow* window, const QString& text)
{
    QQuickItem* found = nullptr;
    (void)QTest::qWaitFor(
        [&]
        {
            for (QQuickItem* item : itemsOf(window))
            {
                if (item->isVisible() && item->width() > 0 && item->property("text").toString() == text &&
                    !item->inherits("QQuickText"))
                    return (found = item) != nullptr;
            }
            return false;
        },
        windowPatienceMs);
    return found;
}

enum class Opener
{
    Expression,
    Motion,
    ParameterImport,
};

struct BoundCase
{
    const char* name;
    Opener opener;
    // ChangeModel, else RemoveModel.
    bool change;
};

class BoundAnswerTest : public SaveQuestionTest, public ::testing::WithParamInterface<BoundCase>
{
protected:
    // The motion window, opened with its button.
    QQuickWindow* openMotions()
    {
        clickSettled(window, findItem(window->contentItem(), QStringLiteral("motionButton")));
        QQuickWindow* motions = shownToolWindow(window, QStringLiteral("motionListWindow"), true);
        return motions && activated(motions) ? motions : nullptr;
    }
    // The parameter window, opened with its button, once it shows and has the keys.
    QQuickWindow* openParameters()
    {
        clickSettled(window, findItem(window->contentItem(), QStringLiteral("parameterButton")));
        QQuickWindow* parameters = nullptr;
        (void)QTest::qWaitFor(
            [&]
            {
                for (QQuickWindow* child : window->findChildren<QQuickWindow*>())
                {
                    if (child->isExposed() && child->title().startsWith(QStringLiteral("パラメータ設定")))
                        parameters = child;
                }
                return parameters != nullptr;
            },
            windowPatienceMs);
        if (!parameters || !activated(parameters))
            return nullptr;
        return parameters;
    }
};

} // namespace

TEST_P(BoundAnswerTest, AFileChosenForAModelThatWentGoesToNoOtherAndIsTold)
{
    const BoundCase c = GetParam();
    std::unique_ptr<PluginClient> plugin = connectedPlugin();
    if (HasFatalFailure())
        return;
    Scene* scene = context->scene();
    QPointer<Model> model = scene->currentModel();
    ASSERT_NE(model, nullptr);
    const QString name = model->displayName();
    const QString other = AppEnvironment::copySampleWithoutMapping(QStringLiteral("Other"));
    // What is chosen: a file of the kind the dialog asks for, which no model holds yet.
    const QString sample = QStringLiteral(VEVO_SAMPLE_MODEL_DIR);
    QString chosen;
    switch (c.opener)
    {
    case Opener::Expression:
        chosen = QDir::home().filePath(QStringLiteral("Wink.exp3.json"));
        ASSERT_TRUE(QFile::copy(sample + QStringLiteral("/expressions/Smile.exp3.json"), chosen));
        break;
    case Opener::Motion:
        chosen = QDir::home().filePath(QStringLiteral("Bow.motion3.json"));
        ASSERT_TRUE(QFile::copy(sample + QStringLiteral("/motions/idle.motion3.json"), chosen));
        break;
    case Opener::ParameterImport:
    {
        chosen = QDir::home().filePath(QStringLiteral("Stage.vevo.json"));
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(model->vevoSettings()->toJson());
        break;
    }
    }

    if (c.opener == Opener::ParameterImport)
    {
        QQuickWindow* parameters = openParameters();
        ASSERT_NE(parameters, nullptr);
        clickSettled(parameters, findItem(parameters->contentItem(), QStringLiteral("menuButton")));
        QQuickItem* entry = shownEntry(parameters, QStringLiteral("パラメータ設定の読込"));
        ASSERT_NE(entry, nullptr);
        clickSettled(parameters, entry);
    }
    else
    {
        QQuickWindow* motions = openMotions();
        ASSERT_NE(motions, nullptr);
        QQuickItem* button = findItem(motions->contentItem(), c.opener == Opener::Expression
                                                                  ? QStringLiteral("loadExpressionButton")
                                                                  : QStringLiteral("loadMotionButton"));
        ASSERT_NE(button, nullptr);
        clickSettled(motions, button);
    }
    QPointer<QFileDialog> dialog = shownFileDialog();
    ASSERT_TRUE(dialog) << "no file dialog came";

    // While the user chooses, the plug-in replaces or removes the model the dialog is about.
    ASSERT_TRUE(replaceByPlugin(*plugin, model, c.change ? other : QString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model || model->parent() != scene; }, windowPatienceMs));
    Model* replacing = c.change ? scene->currentModel() : nullptr;
    const int expressions = replacing ? int(replacing->expressionActions().size()) : 0;
    const int motions = replacing ? int(replacing->motionActions().size()) : 0;
    MessageBoxes boxes;
    ASSERT_TRUE(dialog);
    // The path typed into the dialog's name field and accepted, as a person chooses a file.
    vevo::testsupport::answerSaveDialog(chosen);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, windowPatienceMs))
        << "nothing was told";
    EXPECT_EQ(boxes.texts.first(),
              QStringLiteral("Error: \"%1\" はシーンからなくなったため、選んだファイルには何もしませんでした")
                  .arg(name));
    if (replacing)
    {
        EXPECT_EQ(int(replacing->expressionActions().size()), expressions);
        EXPECT_EQ(int(replacing->motionActions().size()), motions);
        EXPECT_NE(replacing->vevoSettings()->path(), chosen) << "the settings went into the replacing model";
        EXPECT_FALSE(replacing->isEdited());
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, BoundAnswerTest,
                         ::testing::Values(BoundCase{"ExpressionAfterChangeModel", Opener::Expression, true},
                                           BoundCase{"MotionAfterRemoveModel", Opener::Motion, false},
                                           BoundCase{"ParameterImportAfterChangeModel",
                                                     Opener::ParameterImport, true}),
                         [](const ::testing::TestParamInfo<BoundCase>& info) { return info.param.name; });

// A model folder whose moc is random bytes, its model file naming it, chosen with the model list's
// "+": the card comes, and the message area tells at once, by the model's name, which file keeps it
// from opening.
TEST_F(SaveQuestionTest, AModelChosenWithThePlusThatCannotBeReadIsToldAtOnceByItsName)
{
    const QString folder = QDir::home().filePath(QStringLiteral("Broken"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QByteArray noise(4096, '\0');
    for (char& byte : noise)
        byte = char(QRandomGenerator::global()->bounded(256));
    {
        QFile moc(folder + QStringLiteral("/Broken.moc3"));
        ASSERT_TRUE(moc.open(QIODevice::WriteOnly));
        moc.write(noise);
        QImage texture(8, 8, QImage::Format_ARGB32);
        texture.fill(Qt::white);
        ASSERT_TRUE(texture.save(folder + QStringLiteral("/texture.png")));
        QFile json(folder + QStringLiteral("/Broken.model3.json"));
        ASSERT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(
            R"({"Version": 3, "FileReferences": {"Moc": "Broken.moc3", "Textures": ["texture.png"]}})");
    }

    clickSettled(window, findItem(window->contentItem(), QStringLiteral("modelListButton")));
    QQuickWindow* list = shownToolWindow(window, QStringLiteral("modelListWindow"), true);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(activated(list));
    QQuickItem* plus = findItem(list->contentItem(), QStringLiteral("registerTile"));
    ASSERT_NE(plus, nullptr);
    clickSettled(list, plus);
    QPointer<QFileDialog> dialog = shownFileDialog();
    ASSERT_TRUE(dialog) << "no file dialog came";
    MessageBoxes boxes;
    vevo::testsupport::answerSaveDialog(folder + QStringLiteral("/Broken.model3.json"));

    const QString registered =
        QDir::toNativeSeparators(userModelDir() + QStringLiteral("/Broken/Broken.moc3"));
    EXPECT_TRUE(
        toldAsAFailure(QStringLiteral("モデル \"Broken\" を登録しましたが、%1 を読み込めないため開けません")
                           .arg(registered)))
        << context->userMessage().toStdString();
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'\n').toStdString();
}
