// The main context's state of its scene: names, the four flags, edited live settings documents,
// user messages, expiry and the item windows' contexts.
#include "context_fixture.hpp"
#include "qml/main/recorder.hpp"
#include "qml/motion/expression_context.hpp"
#include "qml/motion/motion_context.hpp"
#include "qml/parameter/parameter_settings_context.hpp"

#include <framework/pipeline/vevo_settings.hpp>

#include <vevo/testsupport/file_size_limit.hpp>
#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/zip_folder.hpp>

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using vevo::testsupport::LogCapture;

// The empty subclass gives these tests a suite name of their own. GoogleTest builds a fresh
// fixture object for each test, so nothing kept in the fixture passes from one test to the next.
class MainContextStateTest : public ContextTest
{
};

TEST_F(MainContextStateTest, AnEmptySceneIsNamedByItsIdAndTheApplicationAndHasNoModel)
{
    auto& main = makeContext();
    // The expected names are built from the context's own number, so the test does not depend on
    // which number it was given.
    const QString number = QString::number(main.id());
    EXPECT_EQ(main.sceneName(), number + QStringLiteral(" selvo VEVO 2.5.1"));
    EXPECT_EQ(main.contextId(), QStringLiteral("MainContext") + number);
    EXPECT_EQ(main.modelName(), QString());
    EXPECT_EQ(main.currentModelId(), -1);
    EXPECT_FALSE(main.editedDocument());
    // The flags are read by name. An unknown name yields an invalid QVariant, which also reads as
    // false, so it is the later loop expecting true that shows three of these names really exist.
    for (const char* flag : {"hasModel", "hasLocalModel", "hasItem", "currentModelIsLocal"})
        EXPECT_FALSE(main.property(flag).toBool()) << flag;
    EXPECT_EQ(main.parameterSettingsContext(), nullptr);

    // The spies are attached before the first model arrives, so their counts cover the change from
    // an empty scene to one with a model.
    QSignalSpy hasModel(&main, &Qml::MainContext::hasModelChanged);
    QSignalSpy local(&main, &Qml::MainContext::currentModelIsLocalChanged);
    QSignalSpy settingsContext(&main, &Qml::MainContext::parameterSettingsContextChanged);
    Model* model = scene->addModel(sampleUrl()).value();
    // With a model the name goes between the number and the application: number 3 and a model
    // called Ann give "3 Ann" and then the suffix.
    EXPECT_EQ(main.sceneName(), number + u' ' + model->name() + QStringLiteral(" selvo VEVO 2.5.1"));
    // Place markers in the model's name are shown as they are.
    const QString marked = QStringLiteral("%1 %2 %3 %L1 %99");
    // If the name were put in by one arg() call and another ran over the result, the "%1" inside
    // it would be replaced too. The expected text is joined with + for the same reason.
    model->vevoSettings()->setModelName(marked);
    EXPECT_EQ(main.sceneName(), number + u' ' + marked + QStringLiteral(" selvo VEVO 2.5.1"));
    EXPECT_EQ(main.currentModelId(), int(model->id().toInt()));
    // Exactly one signal, although the model was both added and renamed: a rename does not
    // announce the flag again.
    EXPECT_EQ(hasModel.count(), 1);
    EXPECT_EQ(local.count(), 1);
    for (const char* flag : {"hasModel", "hasLocalModel", "currentModelIsLocal"})
        EXPECT_TRUE(main.property(flag).toBool()) << flag;
    EXPECT_GE(settingsContext.count(), 1);
    ASSERT_NE(main.parameterSettingsContext(), nullptr);
    EXPECT_EQ(main.parameterSettingsContext()->modelId(), model->id());
    EXPECT_EQ(main.motionContext()->model(), model);

    // A second model changes no flag that is already set.
    scene->addModel(sampleUrl());
    EXPECT_EQ(hasModel.count(), 1);
}

TEST_F(MainContextStateTest, APeersOnlyModelCountsAsAModelButNotALocalOneAndItsExpiryClosesTheWindow)
{
    QTemporaryDir zipped;
    const QByteArray archive = vevo::testsupport::zipFolder(QStringLiteral(VEVO_SAMPLE_MODEL_DIR));
    auto& main = makeContext();
    Model* peer = scene->addCollaborationModel(archive, 3, QMatrix4x4()).value();
    ASSERT_NE(peer, nullptr);
    ASSERT_TRUE(peer->isOtherUserModel());
    // The peer is made current explicitly, so the false currentModelIsLocal below speaks of a
    // peer's model and not of having no current model.
    scene->setCurrentModel(peer);
    EXPECT_TRUE(main.property("hasModel").toBool());
    EXPECT_FALSE(main.property("hasLocalModel").toBool());
    EXPECT_FALSE(main.property("currentModelIsLocal").toBool());
    // Even as the current model, a peer's model is not handed to the motion and expression
    // contexts.
    EXPECT_EQ(main.motionContext()->model(), nullptr);
    EXPECT_EQ(main.expressionContext()->model(), nullptr);

    // Another peer model leaves while a local model stays: the window stays open.
    Model* local = scene->addModel(sampleUrl()).value();
    Model* second = scene->addCollaborationModel(archive, 4, QMatrix4x4()).value();
    QSignalSpy closeRequested(&main, &Qml::MainContext::closeRequested);
    LogCapture log;
    // The test emits the scene's signal itself. The checks follow with no event loop in between,
    // so the model must be gone by the time the emission returns.
    Q_EMIT scene->collaborationExpired(second->id());
    EXPECT_EQ(scene->model(second->id()), nullptr);
    EXPECT_TRUE(logged(log, "Collaboration model expired"));
    EXPECT_EQ(closeRequested.count(), 0);

    // The last model that is not an item goes: the window is asked to close.
    scene->removeModel(local);
    Q_EMIT scene->collaborationExpired(peer->id());
    EXPECT_TRUE(logged(log, "Close empty scene"));
    EXPECT_EQ(closeRequested.count(), 1);
    // Expiry of the whole scene asks for closing again, even though a request has already been
    // made.
    Q_EMIT scene->expired();
    EXPECT_TRUE(logged(log, "Scene expired"));
    EXPECT_EQ(closeRequested.count(), 2);
}

TEST_F(MainContextStateTest, EditedDocumentsAreListedByIdAndEqualLabelsOnceAndSavedPastAnUnknownId)
{
    // Two copies under the same name in different folders give two models with different ids and
    // files but one label, the case in which messages are merged.
    const QString first = AppEnvironment::copySampleAs(QDir::home().filePath("a/Same"), "Same");
    const QString second = AppEnvironment::copySampleAs(QDir::home().filePath("b/Same"), "Same");
    Model* a = scene->addModel(QUrl::fromLocalFile(first)).value();
    Model* b = scene->addModel(QUrl::fromLocalFile(second)).value();
    // This model is never marked as edited, so it must not appear in any of the lists.
    scene->addModel(sampleUrl());
    auto& main = makeContext();
    EXPECT_TRUE(main.editedVevoSettingsIds().isEmpty());
    a->vevoSettings()->setEdited(true);
    b->vevoSettings()->setEdited(true);
    ASSERT_EQ(a->name(), b->name());

    EXPECT_EQ(main.editedVevoSettingsIds(), (QList<int>{int(a->id().toInt()), int(b->id().toInt())}));
    EXPECT_EQ(main.editedVevoSettingsFiles().size(), 2);
    // The expected label is the file name, with the model's name in brackets if it has one:
    // "doc.vevo.json" and Ann give "doc.vevo.json (Ann)".
    const QString label = QFileInfo(a->vevoSettings()->path()).fileName();
    EXPECT_EQ(main.editedVevoSettingsMessages(),
              QStringList{a->name().isEmpty() ? label : QStringLiteral("%1 (%2)").arg(label, a->name())});

    LogCapture log;
    main.saveMultiVevoSettings({});
    EXPECT_TRUE(logged(log, "Failed to save! ID is empty!!"));
    // The unknown id comes first on purpose: if saving stopped there, both real documents would
    // still be marked as edited.
    main.saveMultiVevoSettings({12345, int(a->id().toInt()), int(b->id().toInt())});
    EXPECT_TRUE(logged(log, "Invalid ID!!"));
    EXPECT_FALSE(a->isEdited());
    EXPECT_FALSE(b->isEdited());
    EXPECT_TRUE(QFileInfo::exists(a->vevoSettings()->path()));
    // The save above cleared the edited mark, so the same id now finds nothing to write and only
    // logs.
    main.saveMultiVevoSettings({int(a->id().toInt())});
    EXPECT_TRUE(logged(log, "No edit vevo.json!"));

    // A document that does not fit on the disk keeps its file, and the box names it and says why.
    const QByteArray saved = Selvo::Testing::readFile(a->vevoSettings()->path());
    a->vevoSettings()->setEdited(true);
    MessageBoxes boxes;
    {
        // The limit lasts only for this block, so the comparison and the checks below run without
        // it.
        const vevo::testsupport::FileSizeLimit limit(64);
        main.saveMultiVevoSettings({int(a->id().toInt())});
    }
    EXPECT_EQ(Selvo::Testing::readFile(a->vevoSettings()->path()), saved);
    EXPECT_EQ(boxes.texts,
              QStringList{QString::fromUtf8("Error: 保存に失敗しました。 ") + label +
                          QString::fromUtf8(": ファイルがシステムで許される大きさを超えています。")});
    // The mark survives a failed save, so the document still counts as unsaved.
    EXPECT_TRUE(a->isEdited());
}

TEST_F(MainContextStateTest, SavingTheCurrentModelsDocumentShowsAMessageAndAFailureABox)
{
    auto& main = makeContext();
    LogCapture log;
    // With no model in the scene the failure is only logged.
    main.saveVevoSettings();
    EXPECT_TRUE(logged(log, "Failed to save!"));

    Model* model = scene->addModel(sampleUrl()).value();
    model->vevoSettings()->setEdited(true);
    // Attached after the model is added, so that only messages from saving are counted.
    QSignalSpy messages(&main, &Qml::MainContext::userMessageChanged);
    main.saveVevoSettings();
    EXPECT_FALSE(model->isEdited());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(main.userMessage(), QString::fromUtf8("モデル設定を保存しました"));

    // A document whose folder is a file cannot be written.
    const QString blocker = QDir::home().filePath("blocker");
    writeFile(blocker, "x");
    model->vevoSettings()->setPath(blocker + QStringLiteral("/doc.vevo.json"));
    MessageBoxes boxes;
    main.saveVevoSettings();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.at(0).startsWith(QString::fromUtf8("Error: 保存に失敗しました。 ")))
        << boxes.texts.at(0).toStdString();
    EXPECT_EQ(messages.count(), 1);

    // On a full disk the saved document stays whole, the box gives the reason, and no message
    // says it was saved.
    const QString path = QDir::home().filePath("doc.vevo.json");
    model->vevoSettings()->setPath(path);
    main.saveVevoSettings();
    // This successful save gives the second message and the file contents that the failing save
    // must leave alone.
    ASSERT_EQ(messages.count(), 2);
    const QByteArray saved = Selvo::Testing::readFile(path);
    // The document must be larger than the limit used below, or the save would succeed and the
    // test would prove nothing.
    ASSERT_GT(saved.size(), 64);
    model->vevoSettings()->setEdited(true);
    {
        const vevo::testsupport::FileSizeLimit limit(64);
        main.saveVevoSettings();
    }
    EXPECT_EQ(Selvo::Testing::readFile(path), saved);
    // Index 0 holds the earlier failure. value(1) gives an empty string if no second box appeared,
    // so the check fails instead of reading past the end. Unlike the save of several documents,
    // this text does not name the file.
    EXPECT_EQ(
        boxes.texts.value(1),
        QString::fromUtf8("Error: 保存に失敗しました。 ファイルがシステムで許される大きさを超えています。"));
    EXPECT_TRUE(model->isEdited());
    EXPECT_EQ(messages.count(), 2);
}

TEST_F(MainContextStateTest, EveryMessageIsAnnouncedEvenWhenUnchanged)
{
    auto& main = makeContext();
    QSignalSpy messages(&main, &Qml::MainContext::userMessageChanged);
    QSignalSpy links(&main, &Qml::MainContext::userMessageLinkChanged);
    main.setUserMessage(QStringLiteral("saved"), QStringLiteral("file:///tmp"));
    // Writing the property sets the text without a link, so the link from the call above is
    // dropped. The same text is written twice more, which makes three announcements in all.
    main.setProperty("userMessage", QStringLiteral("saved"));
    main.setProperty("userMessage", QStringLiteral("saved"));
    EXPECT_EQ(messages.count(), 3);
    EXPECT_EQ(links.count(), 3);
    EXPECT_EQ(main.userMessageLink(), QString());

    // A camera failure tells the user what failed, not the source's own text, in the chosen language.
    Q_EMIT scene->sourceErrorOccured(QStringLiteral("device busy"));
    EXPECT_EQ(main.userMessage(), QString::fromUtf8("カメラの取得に失敗しました"));
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/tr_en.qm")));
    QCoreApplication::installTranslator(&english);
    // The text is chosen when the error arrives, so the error is sent again with the translator
    // installed. The English text is still there after the translator is removed.
    Q_EMIT scene->sourceErrorOccured(QStringLiteral("device busy"));
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(main.userMessage(), QStringLiteral("Camera acquisition failed"));
}

// The window's frames go to the scene's video recorder while it runs, and what the recorder
// tells reaches the window's message area.
TEST_F(MainContextStateTest, DeliveredFramesAreRecordedWhileTheRecorderRunsAndItsMessagesReachTheWindow)
{
    QTemporaryDir folder;
    // The test does not create the "videos" folder, yet the recording is found in it at the end.
    hub->settings()->setRecordDir(folder.filePath(QStringLiteral("videos")));
    hub->settings()->setRecordAudioInputDeviceId({});
    auto& main = makeContext();
    auto* recorder = main.findChild<Qml::Recorder*>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_FALSE(main.isRecording());

    QSignalSpy recording(&main, &Qml::MainContext::recordingChanged);
    QSignalSpy states(recorder, &Qml::Recorder::stateChanged);
    recorder->start();
    ASSERT_TRUE(main.isRecording());
    EXPECT_EQ(recording.count(), 1);
    EXPECT_EQ(main.userMessage(), QStringLiteral("録画開始しました"));

    QImage frame(96, 64, QImage::Format_RGB32);
    for (int i = 0; i < 10; ++i)
    {
        // The hue runs from 0 to 270 in steps of 30, so all ten frames differ and stay within the
        // range of hues.
        frame.fill(QColor::fromHsv(i * 30, 255, 255));
        main.sendImage(frame);
    }
    recorder->stop();
    // The recorder may still be running when stop() returns. Each state change ends a wait early
    // and running() is checked again, for at most 60 waits of one second.
    for (int i = 0; i < 60 && recorder->running(); ++i)
        states.wait(1000);
    ASSERT_FALSE(main.isRecording());
    EXPECT_GE(recording.count(), 2);
    EXPECT_EQ(QUrl(main.userMessageLink()),
              QUrl::fromLocalFile(QDir(hub->settings()->recordDir()).absolutePath()));
    const QFileInfoList files = QDir(hub->settings()->recordDir()).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_GT(files.first().size(), 0);
}

TEST_F(MainContextStateTest, TheItemWindowsFollowTheChosenItemUntilItIsRemoved)
{
    auto& main = makeContext();
    LogCapture log;
    // Before a valid item has been chosen, a bad id creates no item contexts: both stay null
    // rather than holding an empty model.
    main.setCurrentItemModelId(-1);
    EXPECT_TRUE(logged(log, "Invalid model ID!!"));
    EXPECT_EQ(main.itemMotionContext(), nullptr);
    EXPECT_EQ(main.itemExpressionContext(), nullptr);

    Item* item = scene->addItem(sampleUrl()).value();
    ASSERT_NE(item->model(), nullptr);
    QSignalSpy itemSettings(&main, &Qml::MainContext::itemParameterSettingsContextChanged);
    // An item with a model is chosen by the model's id, while the picture below, which has none,
    // is chosen by its own id.
    main.setCurrentItemModelId(int(item->model()->id().toInt()));
    ASSERT_NE(main.itemMotionContext(), nullptr);
    EXPECT_EQ(main.itemMotionContext()->model(), item->model());
    EXPECT_EQ(main.itemExpressionContext()->model(), item->model());
    ASSERT_NE(main.itemParameterSettingsContext(), nullptr);
    EXPECT_EQ(itemSettings.count(), 1);

    // A picture carries no model: the windows show none and the settings stay empty.
    Item* picture = addPicture();
    main.setCurrentItemModelId(int(picture->id().toInt()));
    EXPECT_TRUE(logged(log, "Not Tavrin model!"));
    EXPECT_EQ(main.itemParameterSettingsContext(), nullptr);
    // The motion context itself stays alive and only its model is cleared, whereas the settings
    // context becomes null.
    EXPECT_EQ(main.itemMotionContext()->model(), nullptr);

    // The item is chosen again so that its removal starts from filled contexts. Removing it must
    // empty them with no further call to setCurrentItemModelId().
    main.setCurrentItemModelId(int(item->model()->id().toInt()));
    ASSERT_NE(main.itemParameterSettingsContext(), nullptr);
    scene->removeItem(item);
    EXPECT_EQ(main.itemParameterSettingsContext(), nullptr);
    EXPECT_EQ(main.itemMotionContext()->model(), nullptr);
    EXPECT_EQ(main.itemExpressionContext()->model(), nullptr);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
