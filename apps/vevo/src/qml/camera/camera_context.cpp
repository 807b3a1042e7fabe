/*
 * Joins the properties of the camera window to the scene's current model and to four monitoring
 * sources: face, hands, phone and mocopi. Scene and settings signals run a reset function that
 * points a source at what the current model uses; if that changed something, the rows reload under
 * their new key and the lists are announced. Parameter updates then flow from the sources into the
 * rows, and hands updates also drive a running HandReset. Getters read the current model afresh,
 * while the setters for tracking choices write to the selected models and emit nothing themselves:
 * the announcement comes back through the scene's signals.
 */
#include "qml/camera/camera_context.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/vevo_core.hpp"
#include "develop/media_devices.hpp"
#include "input/mobile_manager.hpp"
#include "input/mobile_receive_source.hpp"
#include "input/mocopi_attributes.hpp"
#include "input/mocopi_source.hpp"
#include "interfaces/face_tracking_interface.hpp"
#include "interfaces/hands_tracking_interface.hpp"
#include "qml/camera/adjuster_item.hpp"
#include "qml/camera/camera_adjuster_rows.hpp"
#include "qml/camera/camera_calibration.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"
#include "tracking/camera.hpp"
#include "tracking/camera_previews.hpp"
#include "tracking/face_analyzer_source.hpp"
#include "tracking/hands_analyzer_source.hpp"

#include <QDebug>
#include <QPointer>
#include <QQuickItem>

namespace Tavrin::Selvo::Vevo::Qml
{

using Framework::ModelId;
using Rows = CameraAdjusterRows;

namespace
{

// Null when the scene or its core is missing; users of the settings have to allow for that.
Settings* settingsOf(Scene* scene)
{
    return scene && scene->core() ? scene->core()->settings() : nullptr;
}

VevoCore* coreOf(Scene* scene)
{
    return scene ? scene->core() : nullptr;
}

// A list of derived pointers does not convert to a list of base pointers, so a new list is built.
// It points to the same rows.
QList<QObject*> objects(const QList<AdjusterItem*>& rows)
{
    return {rows.cbegin(), rows.cend()};
}

// An index outside the device list, such as -1 for no choice, gives an empty id. The list is
// fetched once, so the range check and the access see the same devices.
QString cameraIdAt(int index)
{
    const QList<CameraDeviceInfo> devices = CameraHandler::deviceList();
    return index >= 0 && index < devices.size() ? devices.at(index).id : QString();
}

// Gives an analyser source the hub's current plug-in (compared by identity); true when it changed.
template <class Source, class Plugin> bool retarget(Source& source, const std::weak_ptr<Plugin>& current)
{
    // Two expired or empty pointers both lock to null and compare equal, so having no plug-in
    // before and after is not a change.
    const auto plugin = current.lock();
    if (source.analyzer().lock() == plugin)
    {
        return false;
    }
    source.setAnalyzer(plugin);
    return true;
}

} // namespace

// Holds the sources, previews, rows and hand resets behind the context. Members are destroyed in
// reverse order, so the rows, whose storage callback reads the sources, go before the sources do.
class CameraContext::Impl
{
public:
    Impl(Scene* scene, CameraContext* context)
        : scene(scene), faceSource(settingsOf(scene)), handsSource(settingsOf(scene)),
          mobileSource(coreOf(scene)), mocopiSource(coreOf(scene)), cameraWatch(context)
    {
        // Rows read their source key afresh on every store and load, since the key follows the
        // monitoring sources.
        rows = std::make_unique<Rows>(
            settings(), mocopiParameterIds(), [this](Rows::Kind kind) { return storage(kind); }, nullptr);
    }

    VevoCore* vevoCore() const { return coreOf(scene); }
    Settings* settings() const { return settingsOf(scene); }
    MobileManager* mobileManager() const { return vevoCore() ? vevoCore()->mobileNetworkManager() : nullptr; }
    CollaborationManager* collaborationManager() const
    {
        return vevoCore() ? vevoCore()->collaborationManager() : nullptr;
    }
    Model* currentModel() const { return scene ? scene->currentModel() : nullptr; }
    // The current model if it has this id, otherwise null. Handlers of per-model signals use it to
    // ignore models that are not on display.
    Model* currentModel(ModelId id) const
    {
        Model* model = currentModel();
        return model && model->id() == id ? model : nullptr;
    }
    // The parent is tested as well, because an item that has not been placed in a window yet can
    // still report itself visible.
    bool isFaceVisible() const { return facePreview.parentItem() && facePreview.isVisible(); }
    bool isHandsVisible() const { return handsPreview.parentItem() && handsPreview.isVisible(); }
    QList<Model*> selectedModels() const { return scene ? scene->selectedModels() : QList<Model*>(); }

    AdjusterStorage storage(Rows::Kind kind) const;
    // The rows of the adjuster list, in its order.
    QList<AdjusterItem*> shownRows() const;
    QList<AdjusterItem*> faceRows() const;
    QString mobileName(const QString& id) const;

    bool resetFaceAnalyzer();
    bool resetHandsAnalyzer();
    bool resetMobileSource();
    bool resetMocopiSource();
    void updateCollaborationUsers();

    // Becomes null by itself when the scene is destroyed; the helpers above then answer null or an
    // empty list.
    QPointer<Scene> scene;
    FaceAnalyzerSource faceSource;
    HandsAnalyzerSource handsSource;
    MobileReceiveSource mobileSource;
    MocopiSource mocopiSource;
    FacePreview facePreview;
    HandsPreview handsPreview;
    // Parented to the context only so that a test can find it and tell it of a camera; the member
    // leaves its parent when the Impl goes, before the context deletes its children.
    QtEx::CameraWatch cameraWatch;
    // Parallel to collaborationUserNos: entry i of both lists belongs to the same partner, so they
    // must be changed together.
    QStringList collaborationNames;
    QList<int> collaborationUserNos;
    std::unique_ptr<Rows> rows;
    HandReset hands;
};

// Builds the key under which a kind of row loads and stores: settings, plug-in name and input. It
// is worked out from the present state of the sources on each call, so a result should not be kept
// across a source change.
AdjusterStorage CameraContext::Impl::storage(Rows::Kind kind) const
{
    Settings* stored = settings();
    switch (kind)
    {
    case Rows::Face:
    {
        const auto plugin = faceSource.analyzer().lock();
        // The key the source itself applies: its camera, or its video file.
        const QString input =
            faceSource.videoFile().isEmpty() ? faceSource.cameraDeviceId() : faceSource.videoFile();
        return {stored, plugin ? plugin->pluginName() : QString(), input, faceSource.isValid()};
    }
    case Rows::Hands:
    {
        const auto plugin = handsSource.analyzer().lock();
        return {stored, plugin ? plugin->pluginName() : QString(), handsSource.cameraDeviceId(),
                handsSource.isValid()};
    }
    case Rows::Mobile:
        // The phone is keyed by its name, not its address, so the input part is empty while the
        // device list does not contain it.
        return {stored, QLatin1String(Rows::mobilePluginName), mobileName(mobileSource.address())};
    case Rows::Mocopi:
        return {stored, QLatin1String(Rows::mocopiPluginName), QString()};
    }
    return {};
}

// Phone rows count as face rows and come after the analyser's own. They depend on an address being
// set, not on data having arrived.
QList<AdjusterItem*> CameraContext::Impl::faceRows() const
{
    QList<AdjusterItem*> shown;
    if (faceSource.isValid())
    {
        shown += rows->rows(Rows::Face);
    }
    if (!mobileSource.address().isEmpty())
    {
        shown += rows->rows(Rows::Mobile);
    }
    return shown;
}

// The order is face, phone, hands. Mocopi rows are left out and are reachable through
// bodyAdjusters().
QList<AdjusterItem*> CameraContext::Impl::shownRows() const
{
    QList<AdjusterItem*> shown = faceRows();
    if (handsSource.isValid())
    {
        shown += rows->rows(Rows::Hands);
    }
    return shown;
}

// Empty without a manager or when no listed device has this id.
QString CameraContext::Impl::mobileName(const QString& id) const
{
    if (MobileManager* manager = mobileManager())
    {
        for (const MobileDevice& device : manager->devices())
        {
            if (device.id == id)
            {
                return device.name;
            }
        }
    }
    return {};
}

// Points the face source at the hub's present plug-in and at the current model's camera or video.
// Returns whether either changed, so that the caller reloads the rows just when needed.
bool CameraContext::Impl::resetFaceAnalyzer()
{
    VevoCore* core = vevoCore();
    if (!core)
    {
        return false;
    }
    bool changed = retarget(faceSource, core->currentFaceAnalyzer());
    QString cameraId;
    QString video;
    // At most one of the two strings is filled. Without a model, or with a tracking type other
    // than camera or video, both stay empty and the source ends up with no input.
    if (Model* model = currentModel())
    {
        if (model->trackingType() == AbstractTrackingSource::WebCamera)
        {
            cameraId = model->cameraDeviceId();
        }
        else if (model->trackingType() == AbstractTrackingSource::Video)
        {
            video = model->videoFile();
        }
    }
    if (!video.isEmpty())
    {
        // The same file is not set again, so an unrelated signal does not touch a video that is
        // already being analysed.
        if (video != faceSource.videoFile())
        {
            faceSource.setVideoFile(video);
            changed = true;
        }
    }
    // A model that leaves its video for anything but a camera stops the monitoring video too:
    // nothing would show its analysis any more.
    else if (faceSource.cameraDeviceId() != cameraId || !faceSource.videoFile().isEmpty())
    {
        // Also reached with an unchanged camera id when a video was set. For example, going from a
        // video to phone tracking may compare an empty id with an empty id, and it is the video
        // file that makes the condition true.
        faceSource.setCameraDeviceId(cameraId);
        changed = true;
    }
    return changed;
}

// Works like resetFaceAnalyzer(), but with a camera as the sole kind of input. Turning hand
// tracking off gives an empty id even if the model still remembers a device.
bool CameraContext::Impl::resetHandsAnalyzer()
{
    VevoCore* core = vevoCore();
    if (!core)
    {
        return false;
    }
    bool changed = retarget(handsSource, core->currentHandsAnalyzer());
    Model* model = currentModel();
    const QString cameraId =
        model && model->isUsingHandTracking() ? model->handTrackingDeviceId() : QString();
    if (handsSource.cameraDeviceId() != cameraId)
    {
        handsSource.setCameraDeviceId(cameraId);
        changed = true;
    }
    return changed;
}

// The address is the model's phone id while it tracks by phone, and empty for other tracking
// types, which also removes the phone rows from the lists.
bool CameraContext::Impl::resetMobileSource()
{
    if (!vevoCore())
    {
        return false;
    }
    Model* model = currentModel();
    const QString address = model && model->trackingType() == AbstractTrackingSource::MobileNetwork
                                ? model->mobileUserId()
                                : QString();
    if (address == mobileSource.address())
    {
        return false;
    }
    mobileSource.setAddress(address);
    return true;
}

// Unlike the phone, mocopi does not depend on the model's tracking type: body data can accompany
// any face tracking, so the address alone decides.
bool CameraContext::Impl::resetMocopiSource()
{
    if (!vevoCore())
    {
        return false;
    }
    Model* model = currentModel();
    const QString address = model ? model->mocopiAddress() : QString();
    if (address == mocopiSource.address())
    {
        return false;
    }
    mocopiSource.setAddress(address);
    return true;
}

// Rebuilds both lists from the room. Partners for whom userShareModel() is true are skipped, so
// list positions differ from room positions: with users 0, 1 and 2 and user 1 skipped, list entry
// 1 is user 2.
void CameraContext::Impl::updateCollaborationUsers()
{
    collaborationNames.clear();
    collaborationUserNos.clear();
    CollaborationManager* room = collaborationManager();
    if (!room)
    {
        return;
    }
    for (int i = 0; i < room->otherUserCount(); ++i)
    {
        if (!room->userShareModel(i))
        {
            collaborationNames.append(room->userName(i));
            collaborationUserNos.append(room->userNo(i));
        }
    }
}

// Builds the Impl, then wires it up. Qt calls the slots of one signal in the order they were
// connected, so for a model change the source resets connected first have run before the previews
// are cleared and the properties announced. Scene, settings, phone manager and room may each be
// null, and their connections are then left out.
CameraContext::CameraContext(Scene* scene, QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>(scene, this))
{
    Settings* settings = d->settings();
    MobileManager* mobile = d->mobileManager();
    CollaborationManager* room = d->collaborationManager();
    // Monitoring-source changes give the rows a new key: they reload and the lists are announced.
    auto resetting = [this](bool (Impl::*reset)(), void (CameraContext::*listChanged)())
    {
        // The handler takes no arguments, so it fits signals with differing parameters. The reload
        // comes before the signals, since listeners read the rows in response.
        return [this, reset, listChanged]
        {
            if ((d.get()->*reset)())
            {
                d->rows->reload();
                Q_EMIT adjusterChanged(adjuster());
                Q_EMIT(this->*listChanged)();
            }
        };
    };
    const auto faceReset = resetting(&Impl::resetFaceAnalyzer, &CameraContext::faceAdjustersChanged);
    const auto handsReset = resetting(&Impl::resetHandsAnalyzer, &CameraContext::handAdjustersChanged);
    // Announces the face list, because faceRows() includes the phone rows.
    const auto mobileReset = resetting(&Impl::resetMobileSource, &CameraContext::faceAdjustersChanged);
    const auto mocopiReset = resetting(&Impl::resetMocopiSource, &CameraContext::bodyAdjustersChanged);
    // Landmarks and other overlay data are asked of a source just while its preview can be seen.
    auto faceDisplay = [this] { d->faceSource.setDisplayInfoEnabled(d->isFaceVisible()); };
    auto handsDisplay = [this] { d->handsSource.setDisplayInfoEnabled(d->isHandsVisible()); };

    // Face monitoring.
    if (scene)
    {
        connect(scene, &Scene::currentModelChanged, this, faceReset);
        connect(scene, &Scene::trackingTypeChanged, this, faceReset);
        connect(scene, &Scene::cameraDeviceIdChanged, this, faceReset);
    }
    if (settings)
    {
        connect(settings, &Settings::currentPluginIndexChanged, this, faceReset);
    }
    connect(&d->faceSource, &FaceAnalyzerSource::displayInfoChanged, this,
            [this](const AnalyzerDisplayInfo& info)
            {
                // An update that arrives while the preview is hidden is dropped, and
                // previewUpdated is not emitted for it.
                if (!d->isFaceVisible())
                {
                    return;
                }
                d->facePreview.setSourceSize(info.imageSize);
                d->facePreview.setLandmarks(info.points);
                d->facePreview.update();
                Q_EMIT previewUpdated();
            });
    connect(&d->faceSource, &AbstractTrackingSource::parametersChanged, this,
            [this] { d->rows->setFaceValues(d->faceSource.shiftedParameters()); });
    // The connections react to later changes only; this call takes over the model and plug-in that
    // are already current. The other resets below are started the same way.
    faceReset();

    // Hands monitoring; each update also steps a running hand reset.
    if (scene)
    {
        connect(scene, &Scene::currentModelChanged, this, handsReset);
        connect(scene, &Scene::isUsingHandTrackingChanged, this, handsReset);
        connect(scene, &Scene::handTrackingDeviceIdChanged, this, handsReset);
    }
    connect(&d->handsSource, &HandsAnalyzerSource::displayInfoChanged, this,
            [this](const AnalyzerDisplayInfo& left, const AnalyzerDisplayInfo& right)
            {
                if (!d->isHandsVisible())
                {
                    return;
                }
                HandsPreview& preview = d->handsPreview;
                // One image size serves both hands, as both outlines are drawn over the same
                // picture.
                preview.setSourceSize(left.imageSize);
                preview.setLeftRect(left.polygon);
                preview.setLeftLandmarks(left.points);
                preview.setLeftLines(left.lines);
                preview.setRightRect(right.polygon);
                preview.setRightLandmarks(right.points);
                preview.setRightLines(right.lines);
                preview.update();
                Q_EMIT previewUpdated();
            });
    connect(&d->handsSource, &AbstractTrackingSource::parametersChanged, this,
            [this]
            {
                d->rows->setHandsValues(d->handsSource.shiftedParameters());
                // The reset samples the raw set, not the shifted one that the rows show, because
                // the stored defaults are themselves averaged raw poses. The storage is fetched
                // per update so that a completed reset is written under the present plug-in and
                // camera.
                d->hands.step(d->handsSource.rawParameters(), d->rows->storage(Rows::Hands));
            });
    handsReset();

    // Phone and motion-capture monitoring.
    if (scene)
    {
        connect(scene, &Scene::currentModelChanged, this, mobileReset);
        connect(scene, &Scene::trackingTypeChanged, this, mobileReset);
        connect(scene, &Scene::mobileUserIdChanged, this, mobileReset);
    }
    connect(&d->mobileSource, &AbstractTrackingSource::parametersChanged, this,
            [this] { d->rows->setMobileValues(d->mobileSource.shiftedParameters()); });
    mobileReset();
    if (scene)
    {
        connect(scene, &Scene::currentModelChanged, this, mocopiReset);
        connect(scene, &Scene::mocopiAddressChanged, this, mocopiReset);
    }
    // This source hands over its shifted set with the signal, so nothing has to be fetched from
    // it.
    connect(&d->mocopiSource, &MocopiSource::shiftedParametersChanged, this,
            [this](const Framework::SourceParameters& shifted) { d->rows->setMocopiValues(shifted); });
    mocopiReset();

    // Previews: cleared when what they show changes; overlay geometry only while on screen.
    if (scene)
    {
        connect(scene, &Scene::currentModelChanged, &d->facePreview, &FacePreview::clear);
        connect(scene, &Scene::trackingTypeChanged, &d->facePreview, &FacePreview::clear);
        connect(scene, &Scene::cameraDeviceIdChanged, &d->facePreview, &FacePreview::clear);
    }
    // Both signals are needed, since isFaceVisible() depends on the parent as well as on
    // visibility.
    connect(&d->facePreview, &QQuickItem::parentChanged, this, faceDisplay);
    connect(&d->facePreview, &QQuickItem::visibleChanged, this, faceDisplay);
    // Sets the starting state: without a parent the preview is not visible, so overlay data stays
    // off until setVideoOutput() places it.
    faceDisplay();
    if (scene)
    {
        connect(scene, &Scene::currentModelChanged, &d->handsPreview, &HandsPreview::clear);
        connect(scene, &Scene::isUsingHandTrackingChanged, &d->handsPreview, &HandsPreview::clear);
        connect(scene, &Scene::handTrackingDeviceIdChanged, &d->handsPreview, &HandsPreview::clear);
    }
    connect(&d->handsPreview, &QQuickItem::parentChanged, this, handsDisplay);
    connect(&d->handsPreview, &QQuickItem::visibleChanged, this, handsDisplay);
    handsDisplay();

    // Property notifications: each reads its property afresh.
    auto ifCurrent = [this](auto notify)
    {
        return [this, notify](ModelId id)
        {
            if (d->currentModel(id))
            {
                notify();
            }
        };
    };
    // A new tracking type can switch one choice off and another on, so the flags and indexes of
    // all choices are announced together.
    auto faceChoice = [this]
    {
        Q_EMIT usingWebCameraChanged(usingWebCamera());
        Q_EMIT webCameraIndexChanged(webCameraIndex());
        Q_EMIT usingMobileNetworkChanged(usingMobileNetwork());
        Q_EMIT mobileIndexChanged(mobileIndex());
        Q_EMIT usingCollaborationNetworkChanged(usingCollaborationNetwork());
        Q_EMIT collaborationIndexChanged(collaborationIndex());
        Q_EMIT videoFileChanged(videoFile());
    };
    auto handChoice = [this]
    {
        Q_EMIT usingHandTrackingChanged(usingHandTracking());
        Q_EMIT handTrackingIndexChanged(handTrackingIndex());
    };
    // For changes of the phone link: usingMobileNetwork() depends on the link status as well as on
    // the model.
    auto mobileLink = [this]
    {
        Q_EMIT usingMobileNetworkChanged(usingMobileNetwork());
        Q_EMIT mobileWaitingChanged(mobileWaiting());
    };
    auto mobileChoice = [this]
    {
        Q_EMIT mobileWaitingChanged(mobileWaiting());
        Q_EMIT mobileIndexChanged(mobileIndex());
    };
    if (scene)
    {
        // A change of current model may alter each property that reads the model, so they are
        // announced without the ifCurrent filter. Properties that come from the settings are not
        // part of it.
        connect(scene, &Scene::currentModelChanged, this,
                [this]
                {
                    Q_EMIT usingWebCameraChanged(usingWebCamera());
                    Q_EMIT webCameraIndexChanged(webCameraIndex());
                    Q_EMIT usingHandTrackingChanged(usingHandTracking());
                    Q_EMIT handTrackingIndexChanged(handTrackingIndex());
                    Q_EMIT usingMobileNetworkChanged(usingMobileNetwork());
                    Q_EMIT mobileWaitingChanged(mobileWaiting());
                    Q_EMIT mobileIndexChanged(mobileIndex());
                    Q_EMIT usingCollaborationNetworkChanged(usingCollaborationNetwork());
                    Q_EMIT isOtherUserModelChanged(otherUserModel());
                    Q_EMIT collaborationIndexChanged(collaborationIndex());
                    Q_EMIT videoFileChanged(videoFile());
                });
        connect(scene, &Scene::trackingTypeChanged, this, ifCurrent(faceChoice));
        connect(scene, &Scene::isUsingHandTrackingChanged, this, ifCurrent(handChoice));
        connect(scene, &Scene::cameraDeviceIdChanged, this,
                ifCurrent([this] { Q_EMIT webCameraIndexChanged(webCameraIndex()); }));
        connect(scene, &Scene::handTrackingDeviceIdChanged, this,
                ifCurrent([this] { Q_EMIT handTrackingIndexChanged(handTrackingIndex()); }));
        connect(scene, &Scene::mobileUserIdChanged, this, ifCurrent(mobileChoice));
        connect(scene, &Scene::collaborationUserNoChanged, this,
                ifCurrent([this] { Q_EMIT collaborationIndexChanged(collaborationIndex()); }));
    }
    connect(&d->cameraWatch, &QtEx::CameraWatch::camerasChanged, this, &CameraContext::refreshCameras);
    if (settings)
    {
        connect(settings, &Settings::currentPluginIndexChanged, this,
                [this] { Q_EMIT currentPluginIndexChanged(currentPluginIndex()); });
        connect(settings, &Settings::inputCorrectionLevelChanged, this,
                &CameraContext::inputCorrectionLevelChanged);
        connect(settings, &Settings::autoCameraChanged, this,
                [this] { Q_EMIT autoCameraChanged(autoCamera()); });
    }
    if (mobile)
    {
        connect(mobile, &MobileManager::udpStatusChanged, this, mobileLink);
        connect(mobile, &MobileManager::usbmuxStatusChanged, this, mobileLink);
        // The index is a position in the device list, so it can change even when the model keeps
        // its phone.
        connect(mobile, &MobileManager::deviceChanged, this,
                [this]
                {
                    Q_EMIT mobileNamesChanged(mobileNames());
                    Q_EMIT mobileIndexChanged(mobileIndex());
                });
    }
    if (room)
    {
        connect(room, &CollaborationManager::otherUsersChanged, this,
                [this]
                {
                    // Must come first: both properties announced next are read from the lists it
                    // rebuilds.
                    d->updateCollaborationUsers();
                    Q_EMIT collaborationNamesChanged(collaborationNames());
                    Q_EMIT collaborationIndexChanged(collaborationIndex());
                });
    }
    connect(&d->hands, &HandReset::calibratingLeftHandChanged, this,
            &CameraContext::calibratingLeftHandChanged);
    connect(&d->hands, &HandReset::calibratingRightHandChanged, this,
            &CameraContext::calibratingRightHandChanged);
}

CameraContext::~CameraContext()
{
    // The Impl goes first (its sources stop their workers), then the QObject base deletes the
    // children.
    d.reset();
}

bool CameraContext::usingWebCamera() const
{
    const Model* model = d->currentModel();
    return model && model->trackingType() == AbstractTrackingSource::WebCamera;
}

QStringList CameraContext::webCameraNames() const
{
    QStringList names;
    for (const CameraDeviceInfo& device : CameraHandler::deviceList())
    {
        names.append(device.description);
    }
    return names;
}

// Refreshes first and announces afterwards, since the signals carry values read at that moment.
// The indexes go out too, because a plugged or unplugged camera can move a device whose id is
// unchanged.
void CameraContext::refreshCameras()
{
    CameraInfoModel::refresh();
    Q_EMIT webCameraNamesChanged(webCameraNames());
    Q_EMIT webCameraIndexChanged(webCameraIndex());
    Q_EMIT usingHandTrackingChanged(usingHandTracking());
    Q_EMIT handTrackingIndexChanged(handTrackingIndex());
}

int CameraContext::webCameraIndex() const
{
    // usingWebCamera() is true only with a current model, so the model can be dereferenced without
    // another test.
    return usingWebCamera() ? CameraHandler::findDeviceIndex(d->currentModel()->cameraDeviceId()) : -1;
}

// Writes to all selected models, while webCameraIndex() reads the current one. An index out of
// range stores an empty id.
void CameraContext::setWebCameraIndex(int index)
{
    const QString id = cameraIdAt(index);
    for (Model* model : d->selectedModels())
    {
        model->setCameraDeviceId(id);
    }
}

bool CameraContext::usingHandTracking() const
{
    const Model* model = d->currentModel();
    return model && model->isUsingHandTracking();
}

// A position in the same device list as the web camera's; -1 while hand tracking is off or there
// is no model.
int CameraContext::handTrackingIndex() const
{
    return usingHandTracking() ? CameraHandler::findDeviceIndex(d->currentModel()->handTrackingDeviceId())
                               : -1;
}

void CameraContext::setHandTrackingIndex(int index)
{
    const QString id = cameraIdAt(index);
    for (Model* model : d->selectedModels())
    {
        model->setHandTrackingDeviceId(id);
    }
}

QStringList CameraContext::pluginNames() const
{
    const Settings* settings = d->settings();
    return settings ? settings->pluginNames() : QStringList();
}

int CameraContext::currentPluginIndex() const
{
    const Settings* settings = d->settings();
    return settings ? settings->currentPluginIndex() : -1;
}

void CameraContext::setCurrentPluginIndex(int index)
{
    Settings* settings = d->settings();
    // Choosing the plug-in already in use does not reach the settings, so nothing is reset for it.
    if (settings && index != currentPluginIndex())
    {
        settings->setCurrentPluginIndex(index);
    }
}

int CameraContext::inputCorrectionLevel() const
{
    const Settings* settings = d->settings();
    // Without settings a fixed level of 50 is reported.
    return settings ? settings->inputCorrectionLevel() : 50;
}

void CameraContext::setInputCorrectionLevel(int level)
{
    if (Settings* settings = d->settings())
    {
        settings->setInputCorrectionLevel(level);
    }
}

bool CameraContext::autoCamera() const
{
    const Settings* settings = d->settings();
    return settings && settings->autoCamera();
}

void CameraContext::setAutoCamera(bool on)
{
    if (Settings* settings = d->settings())
    {
        settings->setAutoCamera(on);
    }
}

bool CameraContext::calibratingLeftHand() const
{
    return d->hands.calibratingLeftHand();
}

bool CameraContext::calibratingRightHand() const
{
    return d->hands.calibratingRightHand();
}

void CameraContext::calibrateLeftHand(bool on)
{
    d->hands.calibrateLeftHand(on);
}

void CameraContext::calibrateRightHand(bool on)
{
    d->hands.calibrateRightHand(on);
}

// True when the model tracks by phone and at least one of the two links, UDP or usbmux, is in a
// state other than Disconnected. A USB link alone is enough.
bool CameraContext::usingMobileNetwork() const
{
    const Model* model = d->currentModel();
    const MobileManager* manager = d->mobileManager();
    return model && model->trackingType() == AbstractTrackingSource::MobileNetwork && manager &&
           (manager->udpStatus() != MobileManager::Disconnected ||
            manager->usbmuxStatus() != MobileManager::Disconnected);
}

bool CameraContext::mobileWaiting() const
{
    const Model* model = d->currentModel();
    return model && model->isMobileWaiting();
}

QStringList CameraContext::mobileNames() const
{
    QStringList names;
    if (const MobileManager* manager = d->mobileManager())
    {
        for (const MobileDevice& device : manager->devices())
        {
            // A device without a name is listed by its id, so the list keeps one entry per device
            // and its positions match mobileIndex().
            names.append(device.name.isEmpty() ? device.id : device.name);
        }
    }
    return names;
}

// Finds the current model's phone by id in the order of mobileNames(). It is -1 without a model or
// manager, or when the phone is not listed at present.
int CameraContext::mobileIndex() const
{
    const Model* model = d->currentModel();
    const MobileManager* manager = d->mobileManager();
    if (!model || !manager)
    {
        return -1;
    }
    const QList<MobileDevice> devices = manager->devices();
    for (qsizetype i = 0; i < devices.size(); ++i)
    {
        if (devices.at(i).id == model->mobileUserId())
        {
            return int(i);
        }
    }
    return -1;
}

// Without a manager nothing changes, whereas an index out of range stores an empty id in the
// selected models.
void CameraContext::setMobileIndex(int index)
{
    const MobileManager* manager = d->mobileManager();
    if (!manager)
    {
        return;
    }
    const QList<MobileDevice> devices = manager->devices();
    const QString id = index >= 0 && index < devices.size() ? devices.at(index).id : QString();
    for (Model* model : d->selectedModels())
    {
        model->setMobileUserId(id);
    }
}

bool CameraContext::usingCollaborationNetwork() const
{
    const Model* model = d->currentModel();
    return model && model->trackingType() == AbstractTrackingSource::CollaborationNetwork;
}

bool CameraContext::otherUserModel() const
{
    const Model* model = d->currentModel();
    return model && model->isOtherUserModel();
}

QStringList CameraContext::collaborationNames() const
{
    return d->collaborationNames;
}

int CameraContext::collaborationIndex() const
{
    const Model* model = d->currentModel();
    // indexOf() gives -1 for a number that is not in the list, which includes partners skipped by
    // updateCollaborationUsers().
    return model ? int(d->collaborationUserNos.indexOf(model->collaborationUserNo())) : -1;
}

// An index out of range is refused with a warning and the models keep their partner, unlike the
// camera and phone setters, which store an empty id.
void CameraContext::setCollaborationIndex(int index)
{
    if (index < 0 || index >= d->collaborationUserNos.size())
    {
        qWarning() << "No collaboration partner at index" << index;
        return;
    }
    // Translates the list position into the partner's number, which stays meaningful when the list
    // is rebuilt in another order.
    const int userNo = d->collaborationUserNos.at(index);
    for (Model* model : d->selectedModels())
    {
        model->setCollaborationUserNo(userNo);
    }
}

QList<QObject*> CameraContext::adjuster() const
{
    return objects(d->shownRows());
}

QList<QObject*> CameraContext::faceAdjusters() const
{
    return objects(d->faceRows());
}

// Empty unless the hands source is valid, by the same test that shownRows() uses, so both lists
// agree.
QList<QObject*> CameraContext::handAdjusters() const
{
    return d->handsSource.isValid() ? objects(d->rows->rows(Rows::Hands)) : QList<QObject*>();
}

// The mocopi rows appear here and not in adjuster(), so the sampling functions below do not reach
// them.
QList<QObject*> CameraContext::bodyAdjusters() const
{
    return d->mocopiSource.address().isEmpty() ? QList<QObject*>() : objects(d->rows->rows(Rows::Mocopi));
}

QString CameraContext::videoFile() const
{
    const Model* model = d->currentModel();
    return model ? model->videoFile() : QString();
}

void CameraContext::clear()
{
    for (Model* model : d->selectedModels())
    {
        model->clearTrackingSource();
    }
}

// Makes the item the visual parent of both previews, which does not pass on their ownership. The
// change of parent also triggers the display handlers that turn overlay data on. With null, an
// earlier placement is kept.
void CameraContext::setVideoOutput(QQuickItem* item)
{
    if (item)
    {
        d->facePreview.setParentItem(item);
        d->handsPreview.setParentItem(item);
    }
}

// Resets the face by whichever way the current model tracks: through the analyser for a camera, or
// by a request to the phone. Other tracking types, a video file among them, give false.
bool CameraContext::calibrate()
{
    if (usingWebCamera() && d->faceSource.isValid())
    {
        return resetFaceFromCamera(d->faceSource, d->rows->rows(Rows::Face));
    }
    // The phone has to be linked and neither the model nor the monitoring source may still be
    // waiting for it.
    if (usingMobileNetwork() && !mobileWaiting() && !d->mobileSource.isWaiting())
    {
        MobileManager* manager = d->mobileManager();
        return manager && manager->resetCamera(d->mobileSource.address());
    }
    return false;
}

void CameraContext::startSampling(const QString& category)
{
    // The qualification picks the free function, which the member of the same name would otherwise
    // hide. Each of these four calls works on the rows shown at that moment, so the set may differ
    // between start and stop if a source changed.
    Qml::startSampling(d->shownRows(), category);
}

void CameraContext::stopSampling()
{
    Qml::stopSampling(d->shownRows());
}

void CameraContext::resetSamples()
{
    Qml::resetSamples(d->shownRows());
}

void CameraContext::applySamples()
{
    Qml::applySamples(d->shownRows());
}

} // namespace Tavrin::Selvo::Vevo::Qml
