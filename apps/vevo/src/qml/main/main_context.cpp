/*
 * Holds together everything one scene window needs: it creates the contexts for camera, motion,
 * expressions, effects and objects, and turns signals of the scene, the settings and the recorder
 * into its own. Cached flags and the parameter contexts follow the scene's models; most other
 * getters look the value up when asked. All texts for the user's message area pass through
 * setUserMessage, where a later one replaces an earlier one. Saving model settings runs through
 * saveVevoSettings or saveDocument, and both refresh the dependent contexts by way of
 * currentModelSaved. The contexts and the private data are built before any signal is connected,
 * as the handlers use them.
 */
#include "qml/main/main_context.hpp"

#include "core/qml_functions.hpp"
#include "core/vevo_core.hpp"
#include "develop/dialogs.hpp"
#include "input/lip_sync_manager.hpp"
#include "online/maintenance_tool.hpp"
#include "output/pipe_manager.hpp"
#include "output/vcam.hpp"
#include "qml/camera/camera_context.hpp"
#include "qml/camera/mocopi_scene_context.hpp"
#include "qml/effect/effect_context.hpp"
#include "qml/main/main_context_private.hpp"
#include "qml/main/save_questions.hpp"
#include "qml/model_list/scene_model_context.hpp"
#include "qml/motion/expression_context.hpp"
#include "qml/motion/motion_context.hpp"
#include "qml/parameter/parameter_settings_context.hpp"
#include "qml/scene/scene_context.hpp"
#include "qml/sceneobject/scene_object_context.hpp"
#include "recorder/motion_recorder_context.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"
#include "settings/window_settings_file.hpp"

#include <framework/base/file_writing.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <exception>
#include <functional>
#include <utility>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// Gives "MainContext2" for scene 2 and "MainContext-1" for an invalid id.
QString contextIdOfNumber(int number)
{
    return QStringLiteral("MainContext%1").arg(number);
}

bool isLocal(const Model* model)
{
    // No model counts as not local, so callers need no null check of their own.
    return model && !model->isOtherUserModel();
}

} // namespace

MainContext::MainContext(VevoCore* core, Framework::SceneId sceneId, AccountManager* accountManager,
                         QObject* parent)
    : QObject(parent)
{
    // Either the core or the scene may be missing. The contexts below are created all the same, so
    // their getters do not return null for a window without a scene.
    Scene* scene = core ? core->scene(sceneId) : nullptr;
    Model* current = scene ? scene->currentModel() : nullptr;
    m_vcam = new VCam::VCam(this);
    m_cameraContext = new CameraContext(scene, this);
    m_mocopiSceneContext = new MocopiSceneContext(scene, this);
    m_effectContext = new EffectContext(core, sceneId, this);
    m_motionContext = new MotionContext(scene, current, this);
    m_expressionContext = new ExpressionContext(scene, current, this);
    m_sceneModelContext = new SceneModelContext(core, sceneId, this);
    m_sceneObjectContext = new SceneObjectContext(core, sceneId, this);
    m_sceneContext = new SceneContext(core, sceneId, this);
    m_motionRecorder = new MotionRecorderContext(core, sceneId, this);

    // Until this line the accessors that go through d must not be called, which includes calls
    // from the constructors of the contexts above.
    d = std::make_unique<Private>();
    // Set before the pipe manager is made, because id() reads it from d.
    d->sceneId = sceneId;
    d->core = core;
    d->accountManager = accountManager;
    d->pipeManager = new PipeManager(id(), this);
    d->recorder = new Recorder(core, sceneId, this);
    // Saving is handed over as a callback, so a document saved from a question takes the same
    // route as one saved by id, including the error box and the refresh.
    m_saveQuestions = new SaveQuestions(
        scene, core, [this](Model* model) { return saveDocument(model); }, this);

    // From here on the core is known to be non-null, since the scene came from it, and the code
    // below uses it without a check.
    if (!scene)
    {
        qWarning() << "Failed to access scene!";
        return;
    }
    if (auto* actions = core->generalActions())
    {
        CameraContext* camera = m_cameraContext;
        // The camera context is the receiver of the connection, so Qt drops the connection when
        // that context goes, and the captured pointer is not used afterwards. An action that does
        // not exist is skipped.
        const auto onTrigger = [this](HotkeyAction* action, auto&& run)
        {
            if (action)
                connect(action, &Action::triggered, m_cameraContext, run);
        };
        onTrigger(actions->resetFace, [camera] { camera->calibrate(); });
        // Pressing the key again while the left hand is being calibrated stops the calibration.
        // The key for both hands further down has no such toggle: it switches both on whatever
        // their state.
        onTrigger(actions->resetLeftHand,
                  [camera] { camera->calibrateLeftHand(!camera->calibratingLeftHand()); });
        onTrigger(actions->resetRightHand,
                  [camera] { camera->calibrateRightHand(!camera->calibratingRightHand()); });
        onTrigger(actions->resetBothHand,
                  [camera]
                  {
                      camera->calibrateLeftHand(true);
                      camera->calibrateRightHand(true);
                  });
    }
    if (current)
    {
        // The model that is current at construction needs its own setup here, because
        // currentModelChanged was not connected when it became current. The unique connection
        // matches the one in onCurrentModelChanged, so coming back to this model does not add a
        // second.
        m_parameterSettingsContext = new ParameterSettingsContext(current, core->clipboard(), this);
        connect(current, &Model::vevoJsonLoaded, this, &MainContext::resetParameterSettingsWindow,
                Qt::UniqueConnection);
    }
    connectScene(scene);

    // Sets the cached flags to the scene's state now; the connections that follow keep them up to
    // date.
    updateHasModel();
    updateHasLocalModel();
    updateHasItem();
    updateCurrentModelIsLocal();
    // Adding and removing lead to the same slot, which asks the scene afresh instead of counting,
    // so a missed or repeated signal cannot make the flag drift.
    connect(scene, &Scene::modelAdded, this, &MainContext::updateHasModel);
    connect(scene, &Scene::modelRemoved, this, &MainContext::updateHasModel);
    connect(scene, &Scene::modelAdded, this, &MainContext::updateHasLocalModel);
    connect(scene, &Scene::modelRemoved, this, &MainContext::updateHasLocalModel);
    connect(scene, &Scene::itemAdded, this, &MainContext::updateHasItem);
    connect(scene, &Scene::itemRemoved, this, &MainContext::updateHasItem);
    // connectScene has already connected onCurrentModelChanged to this signal, and on one thread
    // Qt calls slots in the order of connection. The motion and expression contexts therefore hold
    // the new model by the time the flag changes.
    connect(scene, &Scene::currentModelChanged, this, &MainContext::updateCurrentModelIsLocal);
    connect(scene, &Scene::currentModelChanged, this, &MainContext::modelNameChanged);

    const auto showMessage = [this](const QString& message, const QString& link, MessageKind kind)
    { setUserMessage(message, link, kind); };
    connect(m_sceneContext, &SceneContext::userMessageRequested, this, showMessage);
    connect(d->recorder, &Recorder::userMessageRequested, this, showMessage);
    // The source's own text is for the log; the user is told what failed.
    connect(scene, &Scene::sourceErrorOccured, this,
            [this](const QString&)
            { setUserMessage(tr("カメラの取得に失敗しました"), {}, MessageKind::Failure); });
    connect(scene, &Scene::videoFileFailed, this,
            [this](const QString& path, const QString&)
            {
                setUserMessage(tr("動画ファイル %1 を再生できませんでした").arg(QFileInfo(path).fileName()),
                               {}, MessageKind::Failure);
            });
    connect(d->recorder, &Recorder::stateChanged, this, &MainContext::recordingChanged);
    // A plug-in, a script or the editor link replaces or removes models without asking; what the
    // user had not answered for is lost then, and told until the user closes the message.
    connect(scene, &Scene::unsavedEditsLost, this,
            [this](const QString& name, bool replaced)
            {
                setUserMessage(replaced
                                   ? tr("\"%1\" は置き換えられ、保存していない変更は失われました").arg(name)
                                   : tr("\"%1\" は削除され、保存していない変更は失われました").arg(name),
                               {}, MessageKind::Failure);
            });

    // The first window tells, once a wait begins, that lip sync waits for a microphone; a wait
    // that began before the window came is told as it opens.
    if (LipSyncManager* lipSync = core->lipSyncManager(); lipSync && sceneId.sequentialNumber() == 0)
    {
        // Nothing happens when a wait ends: the message stays until another one replaces it or it
        // is cleared.
        const auto tellWait = [this](bool waiting)
        {
            if (waiting)
                setUserMessage(
                    tr("リップシンクはマイクを待っています。マイクが使えるようになると自動で始まります"), {},
                    MessageKind::Failure);
        };
        connect(lipSync, &LipSyncManager::waitingForMicrophoneChanged, this, tellWait);
        tellWait(lipSync->waitingForMicrophone());
    }
    // The core may come without settings; the window settings file has its own notices and is
    // followed either way.
    auto* settings = core->settings();
    if (settings)
        followSettingsNotices(settings->notices());
    followSettingsNotices(&windowSettingsNotices());
    // Limited to the scene with sequential number 0, so further windows opened later do not switch
    // on a camera of their own.
    if (sceneId.sequentialNumber() == 0 && settings && settings->virtualCameraOnStartUp())
        m_vcam->setActive(true);
}

// Defined here because the unique_ptr needs the complete Private type to delete it, and the header
// does not have to show that type.
MainContext::~MainContext() = default;

// Ties one source of notices to the message area. The constructor calls it once for the settings
// and once for the window settings file, and each call gets its own handler.
void MainContext::followSettingsNotices(SettingsFileNotices* notices)
{
    using Notice = SettingsFileNotices::Notice;
    const auto tell = [this, notices]
    {
        // A failed save first: what a notice of the file itself says stays in the message area.
        // %1 names the file or its copy, %2 says why the file could not be read.
        const std::pair<Notice, QString> texts[] = {
            {Notice::SaveFailed, tr("設定を保存できませんでした（%1）")},
            {Notice::DamagedNotKeptAside,
             tr("設定ファイル %1 を読み込めず、別の名前で残すこともできません。%2 "
                "既定の設定で起動し、変更は保存されません")},
            {Notice::DamagedKeptAside,
             tr("設定ファイルを読み込めませんでした。%2 元のファイルは %1 に残し、設定は新しく保存します")},
            {Notice::KeptAfterAFailedRun, tr("設定ファイルがないため、既定の設定で起動しました。エラーで終了"
                                             "した実行の設定は %1 に残っています")},
            {Notice::KeychainUnreachable, tr("キーチェーンに接続できなくなりました。実行はそのまま続き、"
                                             "サインイン情報は次回の起動まで保たれます")},
        };
        // Goes through all kinds at each signal, not just the one that was posted. When several
        // are pending, each overwrites the one before, so the order of the table decides which
        // text remains.
        for (const auto& [notice, text] : texts)
        {
            QString reason;
            // An empty detail means there is no notice of this kind.
            const QString detail = notices->take(notice, &reason);
            if (detail.isEmpty())
                continue;
            // This text has no place marker, so nothing may be filled in.
            if (notice == Notice::KeychainUnreachable)
            {
                setUserMessage(text, {}, MessageKind::Failure);
                continue;
            }
            // QString::arg replaces the lowest marker still present, wherever it stands in the
            // sentence. The detail therefore goes to %1 first, and the second call finds %2 as the
            // lowest one left. Swapping the two calls would exchange file name and reason.
            QString message = text.arg(notice == Notice::SaveFailed ? Framework::translatedWriteError(detail)
                                                                    : QDir::toNativeSeparators(detail));
            // These are the two texts with a second marker; another arg() on the others would find
            // nothing to replace.
            if (notice == Notice::DamagedKeptAside || notice == Notice::DamagedNotKeptAside)
                message = message.arg(Framework::reasonSentence(reason));
            setUserMessage(message, {}, MessageKind::Failure);
        }
    };
    connect(notices, &SettingsFileNotices::posted, this, tell);
    connect(notices, &SettingsFileNotices::failingFileChanged, this,
            &MainContext::unsavedSettingsFilesChanged);
    // Catches notices posted before this window existed, for which the signal has already passed.
    tell();
}

void MainContext::checkWindowPlaceStored(int x, int y)
{
    checkWindowSettingsStored({{QStringLiteral("mainWindow/x"), x}, {QStringLiteral("mainWindow/y"), y}});
}

QStringList MainContext::unsavedSettingsFiles() const
{
    // Entry n here belongs to entry n of unsavedSettingsReasons: both walk settingsNotices() in
    // the same order and skip a source by the same test. A change to one loop has to be made in
    // the other.
    QStringList files;
    for (const SettingsFileNotices* notices : settingsNotices())
    {
        if (const QString file = notices->failingFile(); !file.isEmpty())
            files.append(QDir::toNativeSeparators(file));
    }
    return files;
}

QStringList MainContext::unsavedSettingsReasons() const
{
    QStringList reasons;
    for (const SettingsFileNotices* notices : settingsNotices())
    {
        // Tests the file and not the reason, so that an empty reason still takes its place beside
        // its file.
        if (!notices->failingFile().isEmpty())
            reasons.append(Framework::translatedWriteError(notices->failingReason()));
    }
    return reasons;
}

QList<const SettingsFileNotices*> MainContext::settingsNotices() const
{
    // The order is fixed, settings first and window settings second. Without a core or settings
    // the list has one entry.
    QList<const SettingsFileNotices*> all;
    if (const Settings* settings = d->core ? d->core->settings() : nullptr)
        all.append(settings->notices());
    all.append(&windowSettingsNotices());
    return all;
}

// Expects a non-null scene, d filled in and the child contexts created; the constructor calls it
// after all three are given.
void MainContext::connectScene(Scene* scene)
{
    // The window's context goes with its scene. Deletion is deferred to the event loop, so
    // handlers that are still running for this object can finish.
    connect(scene, &QObject::destroyed, this, &QObject::deleteLater);
    connect(scene, &Scene::documentEdited, this, &MainContext::editedDocumentChanged);
    connect(scene, &Scene::nameChanged, this, &MainContext::sceneNameChanged);
    connect(scene, &Scene::afterUpdating, this, &MainContext::afterSceneUpdating);
    connect(scene, &Scene::currentModelChanged, this, &MainContext::onCurrentModelChanged);
    // The scene's name contains the first model's name, so removing models can change the title
    // even though the scene itself reports no new name.
    connect(m_sceneModelContext, &SceneModelContext::modelsRemoved, this, &MainContext::sceneNameChanged);
    connect(scene, &Scene::expired, this,
            [this]
            {
                qDebug() << "Scene expired";
                Q_EMIT closeRequested();
            });
    connect(scene, &Scene::collaborationExpired, this,
            [this](Framework::ModelId id)
            {
                qDebug() << "Collaboration model expired";
                // The scene is looked up again through d instead of being captured, and may be
                // gone by now.
                auto* scene = d->scene();
                if (!scene)
                    return;
                scene->removeModel(id);
                // Items do not count: a scene left with nothing but items is treated as empty and
                // its window is asked to close.
                if (scene->modelCount(Framework::Scene::ExcludeItems) == 0)
                {
                    qDebug() << "Close empty scene";
                    Q_EMIT closeRequested();
                }
            });
    // Covers a change inside the current model as well as a switch to another one, which
    // onCurrentModelChanged handles.
    connect(scene, &Scene::modelChanged, this, &MainContext::resetParameterSettingsWindow);
    if (auto* settings = d->core->settings())
        connect(settings, &Settings::staysOnTopChanged, this, &MainContext::stayOnTopChanged);
    // These links let one signal serve two purposes: QML re-reads the property, and the context
    // reloads its contents. currentModelSaved relies on this and calls no reset directly.
    connect(this, &MainContext::motionContextChanged, m_motionContext, &MotionContext::reset);
    connect(this, &MainContext::expressionContextChanged, m_expressionContext, &ExpressionContext::reset);
    connect(this, &MainContext::itemAttachChanged, m_sceneObjectContext, &SceneObjectContext::reset);
    connect(scene, &Scene::itemRemoved, this, &MainContext::onItemRemoved);
    connect(scene, &Scene::highlightObjectIdChanged, this, &MainContext::highlightObjectChanged);
}

void MainContext::onCurrentModelChanged(Model* model)
{
    Q_EMIT editedDocumentChanged();
    Q_EMIT currentModelIdChanged();
    // Works from d->currentModel() and not from the parameter, so the scene must have switched
    // before it emits the signal.
    resetParameterSettingsWindow();
    // Once per model, however often it becomes current again: a reload resets the window once.
    if (model)
        connect(model, &Model::vevoJsonLoaded, this, &MainContext::resetParameterSettingsWindow,
                Qt::UniqueConnection);
    // Another user's model is passed on as null, which empties the motion and expression contexts.
    // The parameter context reset above makes no such difference.
    Model* shown = isLocal(model) ? model : nullptr;
    m_motionContext->setModel(shown);
    m_expressionContext->setModel(shown);
}

void MainContext::onItemRemoved(Framework::SceneObjectId id)
{
    // An item that is not a model has no motions, expressions or parameters, so none of the item
    // contexts can refer to it.
    if (!id.isModel())
        return;
    const Framework::ModelId modelId = id.modelId();
    // The item contexts may not exist, and they may show another item; just those showing the
    // removed model let go of it.
    if (m_itemMotionContext && m_itemMotionContext->modelId() == modelId)
        m_itemMotionContext->setModel(nullptr);
    if (m_itemExpressionContext && m_itemExpressionContext->modelId() == modelId)
        m_itemExpressionContext->setModel(nullptr);
    if (m_itemParameterSettingsContext && m_itemParameterSettingsContext->modelId() == modelId)
    {
        // Later, not at once: the item window's bindings still hold the context while this
        // signal runs.
        m_itemParameterSettingsContext->setParent(nullptr);
        m_itemParameterSettingsContext->deleteLater();
        // Cleared before the signal, so bindings that read the property again get null and not the
        // object about to be deleted.
        m_itemParameterSettingsContext = nullptr;
        Q_EMIT itemParameterSettingsContextChanged();
    }
}

void MainContext::updateHasModel()
{
    auto* scene = d->scene();
    const bool value = scene && scene->hasModel();
    // Each of these update methods compares first, so adding a second model leaves QML
    // undisturbed.
    if (value == m_hasModel)
        return;
    m_hasModel = value;
    Q_EMIT hasModelChanged();
}

void MainContext::updateHasLocalModel()
{
    auto* scene = d->scene();
    bool value = false;
    // Stops at the first local model. With two partners' models and one local model the value is
    // true; with the partners' alone it is false, although hasModel may be true.
    for (const Model* model : scene ? scene->modelsExcludeItem() : QList<Model*>())
    {
        if (isLocal(model))
        {
            value = true;
            break;
        }
    }
    if (value == m_hasLocalModel)
        return;
    m_hasLocalModel = value;
    Q_EMIT hasLocalModelChanged();
}

void MainContext::updateHasItem()
{
    auto* scene = d->scene();
    const bool value = scene && scene->hasItem();
    if (value == m_hasItem)
        return;
    m_hasItem = value;
    Q_EMIT hasItemChanged();
}

void MainContext::updateCurrentModelIsLocal()
{
    // Without a current model this is false, the same as for another user's model.
    const bool value = isLocal(d->currentModel());
    if (value == m_currentModelIsLocal)
        return;
    m_currentModelIsLocal = value;
    Q_EMIT currentModelIsLocalChanged();
}

void MainContext::resetParameterSettingsWindow()
{
    qDebug() << "reset animation settings window";
    if (m_parameterSettingsContext)
    {
        // The old context is detached and deleted from the event loop, because QML may still be
        // using it while this method runs.
        m_parameterSettingsContext->setParent(nullptr);
        m_parameterSettingsContext->deleteLater();
        m_parameterSettingsContext = nullptr;
    }
    // Without a current model the pointer stays null.
    if (auto* model = d->currentModel())
        m_parameterSettingsContext = new ParameterSettingsContext(model, d->core->clipboard(), this);
    // Emitted in either case, since the old context is no longer valid even when no new one
    // replaced it.
    Q_EMIT parameterSettingsContextChanged();
}

void MainContext::resetItemParameterSettingsWindow()
{
    qDebug() << "reset item parameter settings window" << d->currentItemModelId;
    if (m_itemParameterSettingsContext)
    {
        m_itemParameterSettingsContext->setParent(nullptr);
        m_itemParameterSettingsContext->deleteLater();
        m_itemParameterSettingsContext = nullptr;
    }
    auto* scene = d->scene();
    // The stored number is turned back into an object id and looked up now, so an item that has
    // been removed in the meantime is noticed here.
    Item* item = scene ? scene->item(Framework::SceneObjectId(d->currentItemModelId)) : nullptr;
    if (!item)
    {
        qDebug() << "no item";
        return;
    }
    // An item need not contain a model; one that does not has no parameters to edit, and the
    // context stays null.
    if (auto* model = item->model())
    {
        m_itemParameterSettingsContext = new ParameterSettingsContext(model, d->core->clipboard(), this);
        Q_EMIT itemParameterSettingsContextChanged();
        return;
    }
    qWarning() << "Failed to find Model class!";
    qWarning() << "Not Tavrin model!" << item->id();
}

// ---- Names and state

int MainContext::id() const
{
    return numberOf(d->sceneId);
}

QString MainContext::contextId() const
{
    return contextIdOfNumber(id());
}

int MainContext::numberOf(Framework::SceneId id)
{
    // All ids handed to QML in this class use -1 for none, which cannot collide with a real number
    // counted from 0.
    return id.isValid() ? static_cast<int>(id.toInt()) : -1;
}

QString MainContext::contextIdOf(Framework::SceneId id)
{
    return contextIdOfNumber(numberOf(id));
}

Scene* MainContext::scene() const
{
    return d->scene();
}

QString MainContext::sceneName() const
{
    const QString title =
        QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
    auto* scene = d->scene();
    // Items are left out, and the first model of the list gives the name, which need not be the
    // current one.
    const QList<Model*> models = scene ? scene->modelsExcludeItem() : QList<Model*>();
    // One pass each, so that a place marker in a name stays as it is.
    const QString number = QString::number(id());
    // For scene 0 of an application "App" in version "1.0" this gives "0 App 1.0"; with a model
    // named "Cat" the line below gives "0 Cat App 1.0".
    if (models.isEmpty())
        return QStringLiteral("%1 %2").arg(number, title);
    return QStringLiteral("%1 %2 %3").arg(number, getDisplayName(models.first(), d->core), title);
}

QString MainContext::modelName() const
{
    auto* model = d->currentModel();
    return model ? getDisplayName(model, d->core) : QString();
}

int MainContext::currentModelId() const
{
    auto* model = d->currentModel();
    // The id narrows to int for QML; -1 stands for no current model.
    return model ? static_cast<int>(model->id().toInt()) : -1;
}

bool MainContext::editedDocument() const
{
    auto* model = d->currentModel();
    return model && model->isEdited();
}

bool MainContext::isRecording() const
{
    return d->recorder && d->recorder->running();
}

// Nothing in the window offers recording yet: both only say that they were asked.
void MainContext::startRecord()
{
    if (!d->recorder)
        return;
    qDebug() << "startRecord";
    d->recorder->start();
}

void MainContext::stopRecord()
{
    if (!d->recorder)
        return;
    qDebug() << "stopRecord";
    d->recorder->stop();
}

QString MainContext::userMessage() const
{
    return d->userMessage;
}

QString MainContext::userMessageLink() const
{
    return d->userMessageLink;
}

QString MainContext::userMessageKind() const
{
    return messageKindName(d->userMessageKind);
}

// Does not compare with the earlier message, so the same text sent twice is announced twice.
void MainContext::setUserMessage(const QString& message, const QString& link, MessageKind kind)
{
    // All three parts are stored before the first signal. The kind has no signal of its own here,
    // so a handler of the text signal has to find it already updated.
    d->userMessage = message;
    d->userMessageLink = link;
    d->userMessageKind = kind;
    Q_EMIT userMessageChanged(message);
    Q_EMIT userMessageLinkChanged(link);
}

void MainContext::setUserMessageText(const QString& message)
{
    // Clears the link of an earlier message too, so that it does not stay beside a text it does
    // not belong to.
    setUserMessage(message, {}, MessageKind::Success);
}

void MainContext::tellRoomLost()
{
    setUserMessage(tr("コラボルームとの接続が切れ、ルームから退出しました"), {}, MessageKind::Failure);
}

MaintenanceTool* MainContext::maintenanceTool() const
{
    return d->core ? d->core->maintenanceTool() : nullptr;
}

QString MainContext::highlightObject() const
{
    auto* scene = d->scene();
    // There are two ways of having no highlight, an empty optional and an invalid id; both become
    // an empty text.
    const auto id = scene ? scene->highlightObjectId() : std::nullopt;
    if (!id || !id->isValid())
        return QString();
    return QString::number(id->toInt());
}

int MainContext::permanentCollaborationUserNo() const
{
    auto* model = d->currentModel();
    return model ? model->permanentCollaborationUserNo() : -1;
}

bool MainContext::isObsPluginEnabled() const
{
    return d->core && d->core->settings() && d->core->settings()->obsPluginEnabled();
}

bool MainContext::isImageCaptureEnabled() const
{
    // On as long as at least one capture request is registered.
    return !d->captureRequests.isEmpty();
}

VCam::VCam* MainContext::vcam() const
{
    return m_vcam;
}

CameraContext* MainContext::cameraContext() const
{
    return m_cameraContext;
}

MocopiSceneContext* MainContext::mocopiSceneContext() const
{
    return m_mocopiSceneContext;
}

EffectContext* MainContext::effectContext() const
{
    return m_effectContext;
}

MotionContext* MainContext::motionContext() const
{
    return m_motionContext;
}

MotionContext* MainContext::itemMotionContext() const
{
    return m_itemMotionContext;
}

ExpressionContext* MainContext::expressionContext() const
{
    return m_expressionContext;
}

ExpressionContext* MainContext::itemExpressionContext() const
{
    return m_itemExpressionContext;
}

ParameterSettingsContext* MainContext::parameterSettingsContext() const
{
    return m_parameterSettingsContext;
}

ParameterSettingsContext* MainContext::itemParameterSettingsContext() const
{
    return m_itemParameterSettingsContext;
}

SceneModelContext* MainContext::sceneModelContext() const
{
    return m_sceneModelContext;
}

SceneObjectContext* MainContext::sceneObjectContext() const
{
    return m_sceneObjectContext;
}

SceneContext* MainContext::sceneContext() const
{
    return m_sceneContext;
}

MotionRecorderContext* MainContext::motionRecorder() const
{
    return m_motionRecorder;
}

SaveQuestions* MainContext::saveQuestions() const
{
    return m_saveQuestions;
}

QColor MainContext::backgroundColor() const
{
    // An invalid colour, not black, tells QML that there is no setting.
    return d->core && d->core->settings() ? d->core->settings()->qmlBackgroundColor() : QColor();
}

QString MainContext::backgroundState() const
{
    return d->core && d->core->settings() ? d->core->settings()->qmlBackgroundState()
                                          : QStringLiteral("transparent");
}

QUrl MainContext::backgroundImage() const
{
    return d->core && d->core->settings() ? QUrl(d->core->settings()->qmlBackgroundImagePath()) : QUrl();
}

QPoint MainContext::windowPosition() const
{
    return d->core && d->core->settings() ? d->core->settings()->qmlWindowPosition() : QPoint();
}

QSize MainContext::windowSize() const
{
    return d->core && d->core->settings() ? d->core->settings()->qmlWindowSize() : QSize();
}

void MainContext::saveWindowPosition(int x, int y)
{
    if (d->core && d->core->settings())
        d->core->settings()->setQmlWindowPosition(QPoint(x, y));
}

// ---- Scene and application

void MainContext::close()
{
    qDebug() << "Close Scene" << sceneName();
    // The name was logged above while the scene was still open, as it is built from the scene's
    // models.
    auto* scene = d->scene();
    if (!scene || !scene->close())
        qWarning() << "Failed to close scene!";
    // Emitted even if the scene was gone or refused to close, so whoever waits for the window's
    // end is told in any case.
    Q_EMIT closed();
}

void MainContext::quit()
{
    if (d->core)
        d->core->quit();
}

// ---- Live settings documents

namespace
{

// The live settings of the model when it has some with unsaved changes.
Framework::VevoSettings* editedSettings(const Model* model)
{
    // Does not create settings for a model that has none; such a model counts as unedited.
    auto* settings = model ? model->vevoSettingsOrNull() : nullptr;
    return settings && settings->isEdited() ? settings : nullptr;
}

template <typename Entry>
QList<Entry> editedEntries(const Scene* scene,
                           const std::function<Entry(Model*, Framework::VevoSettings*)>& entry)
{
    QList<Entry> entries;
    for (Model* model : scene ? scene->editedModels() : QList<Model*>())
    {
        // Equal entries appear once. If two edited models share one document, the id list has two
        // entries and the file list one, so the lists must not be matched by position.
        const Entry value = entry(model, model->vevoSettingsOrNull());
        if (!entries.contains(value))
            entries.append(value);
    }
    return entries;
}

} // namespace

void MainContext::saveVevoSettings()
{
    // Saves without asking whether there are edits, unlike saveMultiVevoSettings, which skips
    // unedited models.
    auto* model = d->currentModel();
    if (!model)
    {
        qWarning() << "Failed to save!";
        return;
    }
    // A failed export arrives as an exception. It is caught here, shown in a box, and the method
    // returns before the success message.
    try
    {
        model->exportVevoSettings();
        currentModelSaved();
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what();
        QtEx::showWarningBox(
            QStringLiteral("Error"),
            tr("保存に失敗しました。 %1").arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
        return;
    }
    setUserMessage(tr("モデル設定を保存しました"), {}, MessageKind::Success);
}

QList<int> MainContext::editedVevoSettingsIds() const
{
    return editedEntries<int>(d->scene(), [](Model* model, Framework::VevoSettings*)
                              { return static_cast<int>(model->id().toInt()); });
}

QStringList MainContext::editedVevoSettingsFiles() const
{
    return editedEntries<QString>(d->scene(), [](Model* model, Framework::VevoSettings*)
                                  { return SaveQuestions::documentFile(model); });
}

QStringList MainContext::editedVevoSettingsMessages() const
{
    return editedEntries<QString>(d->scene(), [](Model* model, Framework::VevoSettings*)
                                  { return SaveQuestions::documentLabel(model); });
}

void MainContext::saveMultiVevoSettings(const QList<int>& sceneObjectIds)
{
    if (sceneObjectIds.isEmpty())
    {
        qWarning() << "Failed to save! ID is empty!!";
        return;
    }
    auto* scene = d->scene();
    if (!scene)
        return;
    for (const int number : sceneObjectIds)
    {
        // A number can name a model directly or an item that contains one, and the model is tried
        // first. Negative numbers are sorted out before the cast, since -1 would become the
        // largest 64-bit id.
        Model* model = number < 0 ? nullptr : scene->model(Framework::ModelId(std::uint64_t(number)));
        if (!model)
        {
            Item* item = number < 0 ? nullptr : scene->item(Framework::SceneObjectId(std::uint64_t(number)));
            if (!item)
            {
                qDebug() << sceneObjectIds;
                qWarning() << "Invalid ID!!" << number;
                // An unknown id is skipped, and the remaining ones are still saved.
                continue;
            }
            model = item->model();
            if (!model)
                continue;
        }
        // The ids may be older than the call; a model without unsaved edits by now is not written
        // again.
        if (editedSettings(model))
            saveDocument(model);
        else
            qWarning() << "No edit vevo.json!" << model->name();
    }
}

// Returns whether the document was written. SaveQuestions gets this result through its callback,
// so a failure must not come back as true.
bool MainContext::saveDocument(Model* model)
{
    const QString path = SaveQuestions::documentFile(model);
    qDebug() << "save" << path;
    try
    {
        model->exportVevoSettings();
    }
    catch (const std::exception& e)
    {
        // One document that cannot be written keeps the others from nothing; the user hears of
        // each in a box of its own, which stays when the window closes.
        qWarning() << e.what();
        // The reason is preceded by the file name, as in "name.json: reason", because several
        // documents may be saved in a row and each box has to say which one it is about.
        QtEx::showWarningBox(QStringLiteral("Error"),
                             tr("保存に失敗しました。 %1")
                                 .arg(Framework::reasonSentence(
                                     QFileInfo(path).fileName() + QStringLiteral(": ") +
                                     Framework::translatedWriteError(QString::fromUtf8(e.what())))));
        return false;
    }
    // The contexts refreshed here show the current model, so saving any other one does not touch
    // them.
    if (model == d->currentModel())
        currentModelSaved();
    return true;
}

void MainContext::currentModelSaved()
{
    // The lists and curves of the current model's windows read what is saved now.
    Q_EMIT motionContextChanged();
    // Both signals also run the reset of the matching context through the connections made in
    // connectScene.
    Q_EMIT expressionContextChanged();
    if (m_parameterSettingsContext)
        m_parameterSettingsContext->resetInitialCurves();
}

// ---- Background

void MainContext::setBackgroundColor(const QColor& color)
{
    if (auto* scene = d->scene())
    {
        scene->setBackgroundMode(Scene::BackgroundMode::Color);
        scene->setBackgroundColor(color);
    }
}

void MainContext::setBackgroundImageUrl(const QUrl& url)
{
    auto* scene = d->scene();
    // An address that is not local, or whose file is missing, leaves the mode and the picture as
    // they were.
    if (!scene || !fileExists(url))
        return;
    scene->setBackgroundMode(Scene::BackgroundMode::Image);
    scene->setBackgroundImagePath(url.toLocalFile());
}

void MainContext::setBackgroundInvisible()
{
    if (auto* scene = d->scene())
        scene->setBackgroundMode(Scene::BackgroundMode::Invisible);
}

bool MainContext::fileExists(const QUrl& url) const
{
    // The first test matters because toLocalFile() gives an empty path for a web or resource
    // address. A folder passes as existing too.
    return url.isLocalFile() && QFileInfo::exists(url.toLocalFile());
}

QPoint MainContext::cursorPos() const
{
    // In global screen coordinates, not relative to the window.
    return QCursor::pos();
}

void MainContext::setRenderSizeFixed(bool fixed)
{
    // The value is not kept here; it just travels on with the signal, so a listener connected
    // later does not learn of it.
    Q_EMIT renderSizeFixedChanged(fixed);
}

} // namespace Tavrin::Selvo::Vevo::Qml
