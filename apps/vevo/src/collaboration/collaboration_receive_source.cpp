#include "collaboration/collaboration_receive_source.hpp"

#include "collaboration/beam/frame_coding.hpp"
#include "collaboration/beam/tracking_data.hpp"
#include "scene/model.hpp"

#include <QDebug>
#include <QHash>
#include <QMultiHash>

#include <cmath>

namespace Tavrin::Selvo::Vevo
{

namespace
{

struct Registry
{
    QHash<int, Collaboration::FrameDataLoader> loaders;
    // Local minus sender clock, the smallest seen per user: the sender's times land on our clock
    // however far its own clock is off, and network delay only ever makes the offset larger.
    QHash<int, qint64> clockOffsets;
    QMultiHash<int, QPointer<CollaborationReceiveSource>> sources;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

bool isFinite(const Beam::FrameData& frame)
{
    for (const float value : frame.floatValues)
    {
        if (!std::isfinite(value))
        {
            return false;
        }
    }
    return true;
}

} // namespace

CollaborationReceiveSource::CollaborationReceiveSource(Model* model, int userNo, QObject* parent)
    : AbstractTrackingSource(parent), m_model(model), m_userNo(userNo)
{
    registry().sources.insert(userNo, this);
}

CollaborationReceiveSource::~CollaborationReceiveSource()
{
    registry().sources.remove(m_userNo, this);
}

Model* CollaborationReceiveSource::model() const
{
    return m_model;
}

void CollaborationReceiveSource::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
    {
        return;
    }
    m_enabled = enabled;
    Q_EMIT enabledChanged(enabled);
}

void CollaborationReceiveSource::broadcastFrameData(int userNo, const Beam::FrameData& frame,
                                                    bool transformLock)
{
    Q_UNUSED(transformLock);
    // Checked before the merge: a decoder keeps its slots, so one bad value would stay for good.
    if (!isFinite(frame))
    {
        qWarning() << "Collaboration frame with non-finite values dropped" << userNo;
        return;
    }
    Registry& shared = registry();
    Collaboration::FrameDataLoader& loader = shared.loaders[userNo];
    if (!loader.apply(frame))
    {
        return;
    }
    const Collaboration::CommonData& data = loader.data();
    const qint64 offset = Framework::TrackingClock::currentMSecsSinceEpoch() - frame.time;
    const auto known = shared.clockOffsets.find(userNo);
    if (known == shared.clockOffsets.end())
    {
        shared.clockOffsets.insert(userNo, offset);
    }
    else if (offset < *known)
    {
        *known = offset;
    }
    const Framework::TrackingClock::TimePoint time{
        std::chrono::milliseconds(frame.time + shared.clockOffsets.value(userNo))};

    // A source may go while another's model reacts; work on a snapshot of guarded pointers.
    const QList<QPointer<CollaborationReceiveSource>> sources = shared.sources.values(userNo);
    for (const QPointer<CollaborationReceiveSource>& source : sources)
    {
        if (!source)
        {
            continue;
        }
        switch (data.type)
        {
        case Beam::FrameData::Tracking:
            source->setTrackingData(Collaboration::TrackingData(data), time);
            break;
        default:
            qWarning() << "Received data Type is None!!";
            break;
        }
    }
}

void CollaborationReceiveSource::leftUser(int userNo)
{
    Registry& shared = registry();
    const QList<QPointer<CollaborationReceiveSource>> sources = shared.sources.values(userNo);
    for (const QPointer<CollaborationReceiveSource>& source : sources)
    {
        if (source)
        {
            source->setEnabled(false);
        }
    }
    shared.loaders.remove(userNo);
    shared.clockOffsets.remove(userNo);
}

void CollaborationReceiveSource::finish()
{
    Registry& shared = registry();
    const QList<QPointer<CollaborationReceiveSource>> sources = shared.sources.values();
    for (const QPointer<CollaborationReceiveSource>& source : sources)
    {
        if (source)
        {
            source->setEnabled(false);
        }
    }
    shared.loaders.clear();
    shared.clockOffsets.clear();
}

void CollaborationReceiveSource::setTrackingData(const Collaboration::TrackingData& data,
                                                 Framework::TrackingClock::TimePoint time)
{
    if (!m_model)
    {
        return;
    }
    Framework::SourceParameters values;
    for (int i = 0; i < data.size(); ++i)
    {
        values.insert(data.id(i), data.value(i));
    }
    Model::TrackingOptions options;
    options.time = time;
    m_model->pushTrackingValues(QStringLiteral("Collaboration%1").arg(m_userNo), values, options);
}

} // namespace Tavrin::Selvo::Vevo
