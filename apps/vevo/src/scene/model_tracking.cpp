// The model's tracking set-up: its own face, hand, phone and motion-capture sources, the
// collaboration source that feeds a peer's model, tracking parents, and motion and lip sync.
#include "collaboration/collaboration_manager.hpp"
#include "collaboration/collaboration_receive_source.hpp"
#include "core/vevo_core.hpp"
#include "input/lip_sync_manager.hpp"
#include "input/mobile_receive_source.hpp"
#include "input/mocopi_source.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"
#include "tracking/face_analyzer_source.hpp"
#include "tracking/hands_analyzer_source.hpp"

#include <framework/model/motion_sync.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/scene/items.hpp>

#include <QAudioFormat>
#include <QDebug>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace Tavrin::Selvo::Vevo
{

// ---- Tracking set-up ------------------------------------------------------------------------

VevoCore* Model::core() const
{
    // Null while the model has no scene, so callers have to check before they use it.
    return m_scene != nullptr ? m_scene->core() : nullptr;
}

void Model::createOwnSources()
{
    // The hands and motion-capture sources are made even without a core; only the analyzer and the
    // lip sync connections depend on one. The model is the parent of both sources and so owns
    // them.
    VevoCore* core = this->core();
    m_handsSource = new HandsAnalyzerSource(settings(), this);
    if (core != nullptr)
        m_handsSource->setAnalyzer(core->currentHandsAnalyzer());
    connect(m_handsSource, &AbstractTrackingSource::parametersChanged, this, &Model::pushHandsValues);
    connect(m_handsSource, &AbstractTrackingSource::errorOccurred, this,
            [this](const QString& message)
            {
                // Tracking is cleared before the error is announced, so listeners that query the
                // model already find hand tracking off.
                clearHandTrackingSource();
                Q_EMIT sourceErrorOccured(message);
            });

    m_mocopiSource = new MocopiSource(core, this);
    connect(m_mocopiSource, &MocopiSource::addressChanged, this,
            [this] { Q_EMIT mocopiAddressChanged(mocopiAddress()); });
    connect(m_mocopiSource, &AbstractTrackingSource::parametersChanged, this,
            [this](const Framework::SourceParameters& values)
            {
                const Settings* settings = this->settings();
                TrackingOptions options;
                options.weight = settings != nullptr ? settings->mocopiWeight() : 1.0f;
                options.correctionDuration = 50;
                // The key is built at each report, so after a change of address the values go to a
                // new estimator input and do not mix with the old device's samples.
                pushTrackingValues(QStringLiteral("Mocopi%1").arg(mocopiAddress()), values, options);
            });

    // The lip sync manager belongs to the core and is shared, so each model connects to it and
    // decides in its own slots whether to use what arrives.
    if (LipSyncManager* lipSync = core != nullptr ? core->lipSyncManager() : nullptr)
    {
        connect(lipSync, &LipSyncManager::sourceParametersChanged, this, &Model::pushLipSyncValues);
        connect(lipSync, &LipSyncManager::scaleChanged, this,
                [this](float scale)
                {
                    if (Framework::MotionSync* sync = motionSync())
                        sync->setScale(scale);
                });
        connect(lipSync, &LipSyncManager::audioBufferChanged, this, &Model::feedMotionSync);
    }
}

AbstractTrackingSource::Type Model::trackingType() const
{
    return m_trackingSource != nullptr ? m_trackingSource->type() : AbstractTrackingSource::None;
}

// Swaps the face, phone or peer source; a null source leaves the model without one. It announces
// nothing: callers emit the type change themselves, after the swap.
void Model::setTrackingSource(AbstractTrackingSource* source, std::function<QString()> key)
{
    if (AbstractTrackingSource* old = m_trackingSource)
    {
        // The old source may be the sender of the signal that replaces it.
        const QString oldKey = m_trackingKey ? m_trackingKey() : QString();
        disconnect(old, nullptr, this, nullptr);
        // The old source may still report after the swap. Its late values go on under the key it
        // had, not under the new source's. A peer's source is set without a key, so it gets no
        // such connection.
        if (!oldKey.isEmpty())
            connect(old, &AbstractTrackingSource::parametersChanged, this,
                    [this, oldKey](const Framework::SourceParameters& values)
                    { pushTrackingValues(oldKey, values); });
        old->retire();
    }
    m_trackingSource = source;
    m_trackingKey = std::move(key);
}

// Drops the source without the check for a peer's model that clearTrackingSource makes. The
// announcement can be left out when listeners had not heard of a source in the first place.
void Model::dropTrackingSource(bool announce)
{
    setTrackingSource(nullptr);
    qInfo() << "Clear face tracking source";
    if (announce)
        Q_EMIT trackingTypeChanged(AbstractTrackingSource::None);
}

void Model::clearTrackingSource()
{
    // A peer's model must keep its source, as updateRemote applies nothing without it.
    if (m_trackingSource == nullptr || m_otherUserModel)
        return;
    dropTrackingSource(true);
}

FaceAnalyzerSource* Model::faceSource() const
{
    // Camera and video share one source class, and the source's type tells which input it follows
    // now; cameraDeviceId and videoFile both build on this.
    const AbstractTrackingSource::Type type = trackingType();
    if (type != AbstractTrackingSource::WebCamera && type != AbstractTrackingSource::Video)
        return nullptr;
    return qobject_cast<FaceAnalyzerSource*>(m_trackingSource.data());
}

FaceAnalyzerSource* Model::faceSourceFor(std::function<QString()> key)
{
    // A face source already in use is returned as it is, and the key passed in is ignored:
    // switching from a camera to a video reuses the source along with its connections.
    if (FaceAnalyzerSource* present = faceSource())
        return present;
    auto* source = new FaceAnalyzerSource(settings(), this);
    if (VevoCore* core = this->core())
        source->setAnalyzer(core->currentFaceAnalyzer());
    connect(source, &AbstractTrackingSource::parametersChanged, this,
            [this, key](const Framework::SourceParameters& values) { pushTrackingValues(key(), values); });
    connect(source, &AbstractTrackingSource::errorOccurred, this,
            [this, source](const QString& message)
            {
                // A broken video is that file's failure, not a camera's.
                const QString video =
                    source->type() == AbstractTrackingSource::Video ? source->videoFile() : QString();
                clearTrackingSource();
                if (video.isEmpty())
                    Q_EMIT sourceErrorOccured(message);
                else
                    Q_EMIT videoFileFailed(video, message);
            });
    setTrackingSource(source, std::move(key));
    return source;
}

QString Model::cameraDeviceId() const
{
    const FaceAnalyzerSource* source = faceSource();
    return source != nullptr ? source->cameraDeviceId() : QString();
}

QString Model::videoFile() const
{
    const FaceAnalyzerSource* source = faceSource();
    return source != nullptr ? source->videoFile() : QString();
}

void Model::setCameraDeviceId(const QString& id)
{
    setFaceInput(id, false);
}

void Model::setVideoFile(const QString& path)
{
    setFaceInput(path, true);
}

void Model::setFaceInput(const QString& input, bool video)
{
    // Asking for the input already in use does nothing. This also stops an empty id when there is
    // no such input, since the getters return an empty string then.
    if (input == (video ? videoFile() : cameraDeviceId()))
        return;
    if (isTrackingSourceLocked())
    {
        qWarning() << "Tracking Locked";
        return;
    }
    // Both states are read before faceSourceFor may install a new source; afterwards the earlier
    // type could no longer be told.
    const AbstractTrackingSource::Type before = trackingType();
    const bool fresh = faceSource() == nullptr;
    // A source keeps the key it was made with, also when it later follows the other input.
    FaceAnalyzerSource* source =
        video ? faceSourceFor([input] { return QStringLiteral("Video%1").arg(input); })
              : faceSourceFor([this] { return QStringLiteral("Face%1").arg(cameraDeviceId()); });
    // Only a source made by this call is connected. Connecting a reused one as well would add one
    // more handler with each file.
    if (fresh && video)
    {
        connect(source, &AbstractTrackingSource::finished, this,
                [this, input]
                {
                    qDebug() << "Video file tracking finished:" << input;
                    clearTrackingSource();
                });
    }
    // On failure the source is dropped, even one that worked before. If the model had no tracking,
    // listeners hear nothing; if a phone was tracked, they are told that the type is now None.
    if (!(video ? source->setVideoFile(input) : source->setCameraDeviceId(input)))
    {
        qWarning() << (video ? "Failed to set video file" : "Failed to set camera device id") << input;
        dropTrackingSource(before != AbstractTrackingSource::None);
        return;
    }
    qInfo() << (video ? "Set face tracking source: Video File" : "Set face tracking device: Webcam") << input;
    const AbstractTrackingSource::Type type =
        video ? AbstractTrackingSource::Video : AbstractTrackingSource::WebCamera;
    // Going from one camera to another keeps the type, so only the device signal goes out. When
    // both are due, the type comes first.
    if (before != type)
        Q_EMIT trackingTypeChanged(type);
    if (video)
        Q_EMIT videoFileChanged(input);
    else
        Q_EMIT cameraDeviceIdChanged(input);
}

void Model::resetTrackingPlugin()
{
    FaceAnalyzerSource* source = faceSource();
    VevoCore* core = this->core();
    // The analyzer is exchanged inside the present source, so the source's key, input and
    // connections stay as they are.
    if (source != nullptr && core != nullptr)
        source->setAnalyzer(core->currentFaceAnalyzer());
}

// Makes a phone source and wires it up but does not install it. The caller must pass it to
// setTrackingSource, because mobileKey reads the address from the installed source.
MobileReceiveSource* Model::newMobileSource()
{
    auto* source = new MobileReceiveSource(core(), this);
    connect(source, &AbstractTrackingSource::parametersChanged, this,
            [this](const Framework::SourceParameters& values) { pushTrackingValues(mobileKey(), values); });
    connect(source, &AbstractTrackingSource::errorOccurred, this,
            [this](const QString& message)
            {
                clearTrackingSource();
                Q_EMIT sourceErrorOccured(message);
            });
    // Keys pressed on the phone drive the model's actions: a click triggers them, while press and
    // release switch them on and off.
    connect(source, &MobileReceiveSource::keyClicked, this, &Model::triggerActions);
    connect(source, &MobileReceiveSource::keyPressed, this, &Model::activateActions);
    connect(source, &MobileReceiveSource::keyReleased, this, &Model::deactivateActions);
    return source;
}

QString Model::mobileKey() const
{
    return QStringLiteral("Mobile%1").arg(mobileUserId());
}

QString Model::mobileUserId() const
{
    // The cast gives null for no source as well as for one of another kind, so the id is empty
    // unless a phone is tracked.
    const auto* source = qobject_cast<const MobileReceiveSource*>(m_trackingSource.data());
    return source != nullptr ? source->address() : QString();
}

bool Model::isMobileWaiting() const
{
    const auto* source = qobject_cast<const MobileReceiveSource*>(m_trackingSource.data());
    return source != nullptr && source->isWaiting();
}

void Model::setMobileWaiting()
{
    if (isTrackingSourceLocked())
    {
        qWarning() << "Tracking Locked";
        return;
    }
    const AbstractTrackingSource::Type before = trackingType();
    // A new source is made even when a phone is already tracked; setTrackingSource retires the
    // earlier one.
    MobileReceiveSource* source = newMobileSource();
    source->setWaiting(true);
    // The address is not known until a phone connects. The id is therefore announced twice: empty
    // at the end of this function, and with the real address from here.
    connect(source, &MobileReceiveSource::connected, this,
            [this]
            {
                qInfo() << "Set face tracking device: Mobile wait" << mobileUserId();
                Q_EMIT mobileUserIdChanged(mobileUserId());
            });
    setTrackingSource(source, [this] { return mobileKey(); });
    qInfo() << "Set face tracking device: Mobile waiting";
    if (before != AbstractTrackingSource::MobileNetwork)
        Q_EMIT trackingTypeChanged(AbstractTrackingSource::MobileNetwork);
    Q_EMIT mobileUserIdChanged(QString());
}

void Model::setMobileUserId(const QString& id)
{
    // With no phone source the present id is empty, so an empty id returns here and leaves a
    // camera or peer source alone.
    if (id == mobileUserId())
        return;
    if (isTrackingSourceLocked())
    {
        qWarning() << "Tracking Locked";
        return;
    }
    const AbstractTrackingSource::Type before = trackingType();
    MobileReceiveSource* source = newMobileSource();
    source->setAddress(id);
    setTrackingSource(source, [this] { return mobileKey(); });
    qInfo() << "Set face tracking device: Mobile" << id;
    if (before != AbstractTrackingSource::MobileNetwork)
        Q_EMIT trackingTypeChanged(AbstractTrackingSource::MobileNetwork);
    Q_EMIT mobileUserIdChanged(id);
}

int Model::collaborationUserNo() const
{
    const auto* source = qobject_cast<const CollaborationReceiveSource*>(m_trackingSource.data());
    // -1 stands for no peer; collaborationUserName and motionSyncEnabled rely on it.
    return source != nullptr ? source->userNo() : -1;
}

QString Model::collaborationUserName() const
{
    const VevoCore* core = this->core();
    const CollaborationManager* collaboration = core != nullptr ? core->collaborationManager() : nullptr;
    const int userNo = collaborationUserNo();
    // The name is looked up by index, not by user number, and a peer who is no longer listed has a
    // negative index. That case, like a missing core or manager, gives an empty name.
    const int index = collaboration != nullptr && userNo != -1 ? collaboration->userIndex(userNo) : -1;
    return index >= 0 ? collaboration->userName(index) : QString();
}

void Model::setCollaborationUserNo(int userNo)
{
    if (userNo == collaborationUserNo())
        return;
    if (isTrackingSourceLocked())
    {
        qWarning() << "Tracking Locked";
        return;
    }
    const AbstractTrackingSource::Type before = trackingType();
    auto* source = new CollaborationReceiveSource(this, userNo, this);
    connect(source, &CollaborationReceiveSource::enabledChanged, this,
            [this](bool enabled)
            {
                if (enabled)
                    return;
                qDebug() << "collab sync user disconnected";
                // A peer's own model cannot drop its source, as clearTrackingSource refuses, so it
                // reports its id as expired. A local model that merely followed the peer just
                // stops tracking.
                if (m_otherUserModel)
                    Q_EMIT collaborationExpired(id());
                else
                    clearTrackingSource();
            });
    connect(source, &CollaborationReceiveSource::requestRemoveCollaborationItems, this,
            &Model::requestRemoveCollaborationItems);
    // No key is given, and the source's values are not connected to pushTrackingValues here: a
    // peer's data reaches the model through the remote buffers that updateRemote reads.
    setTrackingSource(source);
    qInfo() << "Set face tracking device: Collaboration" << userNo;
    if (before != AbstractTrackingSource::CollaborationNetwork)
        Q_EMIT trackingTypeChanged(AbstractTrackingSource::CollaborationNetwork);
    Q_EMIT collaborationUserNoChanged(userNo);
}

void Model::setHandTrackingDeviceId(const QString& id)
{
    // A lock forbids choosing a device but not switching off: an empty id passes, which
    // clearHandTrackingSource needs.
    if (isTrackingSourceLocked() && !id.isEmpty())
    {
        qDebug() << "Hand Tracking Device Locked";
        return;
    }
    if (m_handsSource == nullptr)
        return;
    const bool before = isUsingHandTracking();
    // The use signal goes out only when tracking turns on or off. Changing from one working camera
    // to another emits just the device id below.
    if (m_handsSource->setCameraDeviceId(id) != before)
        Q_EMIT isUsingHandTrackingChanged(isUsingHandTracking());
    qInfo() << "Set hand tracking device:" << id;
    Q_EMIT handTrackingDeviceIdChanged(handTrackingDeviceId());
}

void Model::clearHandTrackingSource()
{
    setHandTrackingDeviceId(QString());
}

bool Model::isUsingHandTracking() const
{
    return m_handsSource != nullptr && m_handsSource->isValid();
}

QString Model::handTrackingDeviceId() const
{
    // The id is reported only while the source is valid, so a camera that failed to start shows as
    // empty.
    return isUsingHandTracking() ? m_handsSource->cameraDeviceId() : QString();
}

void Model::setMocopiAddress(const QString& address)
{
    // As with the hand camera, an empty address gets past the lock so that the device can still be
    // released.
    if (isTrackingSourceLocked() && !address.isEmpty())
    {
        qDebug() << "Mocopi Device Locked";
        return;
    }
    if (m_mocopiSource != nullptr)
        m_mocopiSource->setAddress(address);
}

void Model::setMocopiWaiting()
{
    if (m_mocopiSource != nullptr)
        m_mocopiSource->setWaiting(true);
}

QString Model::mocopiAddress() const
{
    return m_mocopiSource != nullptr ? m_mocopiSource->address() : QString();
}

bool Model::isMocopiWaiting() const
{
    return m_mocopiSource != nullptr && m_mocopiSource->waiting();
}

// Makes this model follow another's tracking choices: later changes arrive through the
// connections, and the present state is copied once at the end. The copying goes through the
// ordinary setters, so a lock on this model still holds.
void Model::setTrackingParent(Model* parent)
{
    // The handles are kept so that exactly these connections can be cut, the lambda's included,
    // without touching others between the two models.
    for (const QMetaObject::Connection& connection : std::as_const(m_trackingParentConnections))
        disconnect(connection);
    m_trackingParentConnections.clear();
    // Null ends the following, and a model cannot follow itself. The tracking in use at that
    // moment stays as it is.
    if (parent == nullptr || parent == this)
        return;
    m_trackingParentConnections = {
        connect(parent, &Model::trackingTypeChanged, this,
                [this](AbstractTrackingSource::Type type)
                {
                    // A video file or a peer is the parent's own.
                    if (type != AbstractTrackingSource::WebCamera &&
                        type != AbstractTrackingSource::MobileNetwork)
                        clearTrackingSource();
                }),
        connect(parent, &Model::cameraDeviceIdChanged, this, &Model::setCameraDeviceId),
        connect(parent, &Model::mobileUserIdChanged, this, &Model::setMobileUserId),
        connect(parent, &Model::handTrackingDeviceIdChanged, this, &Model::setHandTrackingDeviceId),
        connect(parent, &Model::mocopiAddressChanged, this, &Model::setMocopiAddress),
    };
    // The connections report only changes to come, so the parent's present source is taken over
    // here. A parent with no source, a video or a peer clears this model's source.
    switch (parent->trackingType())
    {
    case AbstractTrackingSource::WebCamera:
        setCameraDeviceId(parent->cameraDeviceId());
        break;
    case AbstractTrackingSource::MobileNetwork:
        setMobileUserId(parent->mobileUserId());
        break;
    default:
        clearTrackingSource();
        break;
    }
    // Hand tracking is copied only when the parent uses it, so this model's own hand camera
    // survives otherwise. The motion-capture address is copied even when empty.
    if (parent->isUsingHandTracking())
        setHandTrackingDeviceId(parent->handTrackingDeviceId());
    setMocopiAddress(parent->mocopiAddress());
}

bool Model::motionSyncEnabled() const
{
    // While the model follows a peer this is false whatever the settings say; the stored choice
    // stays and counts again once the peer is gone.
    return m_vevoSettings != nullptr && m_vevoSettings->motionSyncEnabled() && collaborationUserNo() == -1;
}

void Model::setMotionSyncEnabled(bool enabled)
{
    if (motionSync() == nullptr)
    {
        qWarning() << "Failed to set motion sync! No motion sync!";
        return;
    }
    if (m_vevoSettings != nullptr)
        m_vevoSettings->setMotionSyncEnabled(enabled);
}

void Model::feedMotionSync(const QByteArray& buffer)
{
    Framework::MotionSync* sync = motionSync();
    const VevoCore* core = m_scene != nullptr ? m_scene->core() : nullptr;
    const LipSyncManager* lipSync = core != nullptr ? core->lipSyncManager() : nullptr;
    if (m_updateMode == UpdateMode::Remote || sync == nullptr || lipSync == nullptr)
        return;
    // Below the microphone's threshold the motion sync hears nothing, so the mouth rests.
    const bool enable = motionSyncEnabled() && lipSync->volumePreview() > lipSync->threshold();
    sync->setEnabled(enable);
    if (!enable)
    {
        // Audio heard before the silence is thrown away, so it cannot move the mouth when the sync
        // is enabled again.
        sync->clearAudioBuffer();
        return;
    }
    const QAudioFormat format = lipSync->audioFormat();
    // Audio that is already mono float is handed on without conversion.
    if (format.channelCount() == 1 && format.sampleFormat() == QAudioFormat::Float)
    {
        sync->setAudioBuffer(buffer, format.sampleRate());
        return;
    }
    // The motion sync takes mono floats: the first channel of each whole frame, normalised.
    const int frameBytes = format.bytesPerFrame();
    // Only whole frames count. With 16-bit stereo a frame has 4 bytes, so 1920 bytes make 480
    // samples, and leftover bytes at the end are dropped. A format without a frame size gives 0
    // frames instead of a division by zero.
    const int frames = frameBytes > 0 ? format.framesForBytes(int(buffer.size())) : 0;
    // The array can start uninitialised because the loop writes each of its floats.
    QByteArray samples(qsizetype(frames) * qsizetype(sizeof(float)), Qt::Uninitialized);
    for (int i = 0; i < frames; ++i)
    {
        const float value = format.normalizedSampleValue(buffer.constData() + qsizetype(i) * frameBytes);
        // The array is raw bytes, so the float is copied in bytewise instead of being written
        // through a cast pointer.
        std::memcpy(samples.data() + qsizetype(i) * qsizetype(sizeof(float)), &value, sizeof(float));
    }
    sync->setAudioBuffer(samples, format.sampleRate());
}

float Model::lipSyncSampleWeight(const Framework::SourceParameters& values)
{
    float sum = 0.0f;
    for (const char* vowel :
         {"LipSyncMouthA", "LipSyncMouthI", "LipSyncMouthU", "LipSyncMouthE", "LipSyncMouthO"})
        sum += values.value(QLatin1String(vowel));
    // The weight grows tenfold for each 0.5 of the vowel sum: a closed mouth with sum 0 gives 0.1,
    // a sum of 0.5 gives 1, and 1 or more gives 10. The clamp keeps several open vowels together
    // from going beyond 10.
    return std::pow(10.0f, std::clamp(2.0f * sum - 1.0f, -1.0f, 1.0f));
}

void Model::pushLipSyncValues(const Framework::SourceParameters& values)
{
    // A model that follows a peer takes the peer's mouth.
    if (!lipSyncEnabled())
        return;
    const VevoCore* core = m_scene != nullptr ? m_scene->core() : nullptr;
    const LipSyncManager* lipSync = core != nullptr ? core->lipSyncManager() : nullptr;
    const QString device = lipSync != nullptr ? QString::fromUtf8(lipSync->inputDeviceId()) : QString();
    TrackingOptions options;
    // An open mouth thus weighs up to a hundred times more in the estimator than a silent one, so
    // silence at the microphone hardly holds back the mouth from other sources.
    options.weight = lipSyncSampleWeight(values);
    options.correctionDuration = 50;
    pushTrackingValues(QStringLiteral("Microphone%1").arg(device), values, options);
}

void Model::pushHandsValues(const Framework::SourceParameters& values)
{
    struct Group
    {
        const char* name;
        const char* found;
        Framework::SourceParameters values;
    };
    // The values are split so that each group carries a weight of its own: one hand in view does
    // not lend its weight to the other. Values of other groups are left out.
    Group groups[] = {{"HandLeft", "HandLeftFound", {}},
                      {"HandRight", "HandRightFound", {}},
                      {"HandBoth", "HandBothFound", {}}};
    const QHash<QString, float> all = values.values();
    for (auto it = all.begin(); it != all.end(); ++it)
    {
        const QString group = Framework::SourceAttributes::attribute(it.key()).group;
        for (Group& g : groups)
        {
            if (group == QLatin1String(g.name))
                g.values.insert(it.key(), it.value());
        }
    }
    const QString key = QStringLiteral("Hands%1").arg(handTrackingDeviceId());
    for (const Group& g : groups)
    {
        TrackingOptions options;
        // The group's found value is its weight, with 0.1 as the floor: a left hand found at 1 and
        // a right hand at 0 are pushed with weights 1 and 0.1.
        options.weight = std::max(0.1f, g.values.value(QLatin1String(g.found)));
        pushTrackingValues(key, g.values, options);
    }
}

void Model::setLipSyncEnabled(bool enabled)
{
    // Setting the present state again emits nothing, so a control bound to the signal both ways
    // does not loop.
    if (enabled == m_lipSyncEnabled)
        return;
    m_lipSyncEnabled = enabled;
    Q_EMIT lipSyncEnabledChanged(enabled);
}

} // namespace Tavrin::Selvo::Vevo
