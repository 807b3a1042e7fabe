/*
 * Turns the local user's motion into frames for the manager, from a face analyser, a phone or a
 * scene model. Each source converts its values to a common record, and send() codes that with the
 * source's own creator and passes the frame on. The camera sends whenever its analyser reports,
 * whereas the phone and the model collect values between timer ticks and send on the tick.
 * Manager, phone manager, core and model are held by guarded pointers, since they may go before
 * the source does.
 */
#include "collaboration/collaboration_send_source.hpp"

#include "collaboration/beam/frame_coding.hpp"
#include "collaboration/beam/tracking_data.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "collaboration/tavrin_data.hpp"
#include "core/vevo_core.hpp"
#include "input/mobile_manager.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "tracking/face_analyzer_source.hpp"

#include <framework/pipeline/source_parameters_buffer.hpp>
#include <framework/pipeline/tracking_clock.hpp>

#include <QPointer>
#include <QTimer>

namespace Tavrin::Selvo::Vevo
{

void CollaborationSendSource::send(CollaborationManager* manager, Collaboration::FrameDataCreator& creator,
                                   const Collaboration::CommonData& record)
{
    // Coded before the manager is checked, so the coder moves on in the same way with or without a
    // manager.
    const Beam::FrameData frame = creator.create(record);
    if (manager)
    {
        manager->sendFrameData(frame);
    }
}

// ---- Camera

struct CollaborationCameraSource::Impl
{
    explicit Impl(CollaborationManager* manager, Settings* settings) : manager(manager), faceSource(settings)
    {
    }

    QPointer<CollaborationManager> manager;
    FaceAnalyzerSource faceSource;
    Collaboration::FrameDataCreator frameCreator;
};

CollaborationCameraSource::CollaborationCameraSource(CollaborationManager* manager, Settings* settings,
                                                     QObject* parent)
    : CollaborationSendSource(parent), d(std::make_unique<Impl>(manager, settings))
{
    // No timer stands between: the rate of the frames is the analyser's own.
    connect(&d->faceSource, &AbstractTrackingSource::parametersChanged, this,
            &CollaborationCameraSource::sendResult);
    if (manager)
    {
        // The source is the connection's context, so the lambda is cut off when the source is
        // destroyed.
        connect(manager, &CollaborationManager::cameraDeviceIdChanged, this,
                [this](const QString& id) { d->faceSource.setCameraDeviceId(id); });
    }
}

CollaborationCameraSource::~CollaborationCameraSource() = default;

void CollaborationCameraSource::setFaceAnalyzer(std::weak_ptr<Plugin::FaceTrackingInterface> analyzer)
{
    d->faceSource.setAnalyzer(std::move(analyzer));
}

void CollaborationCameraSource::setCameraDeviceId(const QString& id)
{
    d->faceSource.setCameraDeviceId(id);
}

QString CollaborationCameraSource::cameraDeviceId() const
{
    return d->faceSource.cameraDeviceId();
}

void CollaborationCameraSource::sendResult(const Framework::SourceParameters& values)
{
    send(d->manager, d->frameCreator, Collaboration::TrackingData(values).toCommonData());
}

// ---- Phone

struct CollaborationMobileSource::Impl
{
    QPointer<CollaborationManager> manager;
    QPointer<MobileManager> mobileManager;
    QString mobileIpAddress;
    QPointer<QTimer> timer;
    // True when a sample has come since the last tick; the buffer cannot tell, as it keeps its
    // values after they are sent.
    bool updated = false;
    // The newest sample per id, kept until a newer one comes.
    Framework::SourceParametersBuffer buffer{1, 0};
    Collaboration::FrameDataCreator frameCreator;
};

CollaborationMobileSource::CollaborationMobileSource(CollaborationManager* manager,
                                                     MobileManager* mobileManager, QObject* parent)
    : CollaborationSendSource(parent), d(std::make_unique<Impl>())
{
    d->manager = manager;
    d->mobileManager = mobileManager;
    // A child of the source, which deletes it; the guarded pointer in Impl owns nothing.
    d->timer = new QTimer(this);
    if (mobileManager)
    {
        connect(mobileManager, &MobileManager::paramsChanged, this,
                &CollaborationMobileSource::sendParameters);
    }
    connect(d->timer, &QTimer::timeout, this, &CollaborationMobileSource::tick);
    d->timer->start(tickMSecs);
}

CollaborationMobileSource::~CollaborationMobileSource() = default;

QString CollaborationMobileSource::mobileIpAddress() const
{
    return d->mobileIpAddress;
}

void CollaborationMobileSource::setMobileIpAddress(const QString& address)
{
    d->mobileIpAddress = address;
}

void CollaborationMobileSource::sendParameters(const QString& address, const QString& uuid,
                                               const Framework::SourceParameters& values)
{
    Q_UNUSED(uuid);
    // Values of every phone arrive here; those from an address other than the followed one are
    // dropped before they reach the buffer.
    if (address != d->mobileIpAddress)
    {
        return;
    }
    d->updated = true;
    d->buffer.push(values, Framework::TrackingClock::now());
}

void CollaborationMobileSource::tick()
{
    // A silent phone causes no frames, though the buffer still holds its last values.
    if (!d->updated)
    {
        return;
    }
    d->updated = false;
    // Samples that came between two ticks leave as one frame: if one message brought a first id
    // and the next a second, both are in it. A phone reporting every 4 ms gives about one frame
    // for four reports.
    send(d->manager, d->frameCreator, Collaboration::TrackingData(d->buffer.get()).toCommonData());
}

// ---- Model parameters

struct CollaborationParameterSource::Impl
{
    // Every scene's models in order; the last one with the address wins.
    void findModel()
    {
        if (!core)
        {
            return;
        }
        const QList<Scene*> scenes = core->scenes();
        for (Scene* scene : scenes)
        {
            const QList<Model*> models = scene->modelsExcludeItem();
            for (Model* candidate : models)
            {
                if (candidate->url() == url)
                {
                    // The search goes on after a match, so a later model with the same address
                    // replaces this one.
                    model = candidate;
                }
            }
        }
    }

    QPointer<CollaborationManager> manager;
    QPointer<VevoCore> core;
    QUrl url;
    QPointer<Model> model;
    Collaboration::TavrinData data;
    Collaboration::FrameDataCreator frameCreator;
    // Holds back sending until the model found has been sampled at least once, so that no record
    // left from an earlier model goes out in its name.
    bool waitingForUpdate = true;
    // Kept so that the connection can be cut when a model is looked up anew and when the source is
    // destroyed.
    QMetaObject::Connection afterUpdatingConnection;
};

CollaborationParameterSource::CollaborationParameterSource(CollaborationManager* manager, VevoCore* core,
                                                           QUrl modelUrl, QObject* parent)
    : CollaborationSendSource(parent), d(std::make_unique<Impl>())
{
    d->manager = manager;
    d->core = core;
    d->url = std::move(modelUrl);
    // The object's own timer, handled in timerEvent. A coarse timer may be a few percent off,
    // which does no harm to a tick of about 30 a second.
    startTimer(tickMSecs, Qt::CoarseTimer);
    connect(&d->data, &Collaboration::TavrinData::itemAdded, this,
            [this](Item* item)
            {
                // Read anew at each announcement, as the manager may have gone since the source
                // was made.
                CollaborationManager* manager = d->manager;
                if (!manager || !item)
                {
                    return;
                }
                // The item's address, id and matrix are the same on both paths; being in a
                // collaboration at this moment decides which one is taken.
                if (manager->isCollaborating())
                {
                    manager->sendItem(item->url(), item->id(), item->matrix());
                }
                else
                {
                    manager->addItem(item->url(), item->id(), item->matrix());
                }
            });
}

CollaborationParameterSource::~CollaborationParameterSource()
{
    // Needed before the members go: the lambda uses d, and the automatic cut in QObject's
    // destructor would come after d is destroyed.
    disconnect(d->afterUpdatingConnection);
}

QUrl CollaborationParameterSource::modelUrl() const
{
    return d->url;
}

Framework::ModelId CollaborationParameterSource::modelId() const
{
    return d->model ? d->model->id() : Framework::ModelId();
}

// Looks for the model while there is none, then sends the latest sample. When the model is
// deleted, its guarded pointer turns null and the search starts again with the next tick.
void CollaborationParameterSource::timerEvent(QTimerEvent*)
{
    if (!d->model)
    {
        d->findModel();
        if (!d->model || !d->model->scene())
        {
            return;
        }
        // Without this cut, an earlier scene that is still alive would go on calling the old
        // lambda, and the model would be sampled more than once.
        disconnect(d->afterUpdatingConnection);
        d->waitingForUpdate = true;
        d->afterUpdatingConnection = connect(d->model->scene(), &Scene::afterUpdating, this,
                                             [this]
                                             {
                                                 if (!d->model)
                                                 {
                                                     return;
                                                 }
                                                 d->waitingForUpdate = false;
                                                 // Sampling and sending are apart: this runs at the
                                                 // scene's pace, the sending at the timer's.
                                                 d->data.update(d->model);
                                             });
    }
    if (d->waitingForUpdate)
    {
        return;
    }
    // Sends on every tick once a sample exists, repeating the last one when the scene has not
    // updated since; the phone source, in contrast, skips such ticks.
    send(d->manager, d->frameCreator, d->data.toCommonData());
}

} // namespace Tavrin::Selvo::Vevo
