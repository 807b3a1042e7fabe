/*
 * Applies another user's frames to the local models that follow that user. A frame is merged into
 * the user's decoder, stamped with a time on the local clock, and passed to every source
 * registered under the user's number. Tracking values go on as model input; a model record first
 * passes the placement lock, then sets parameters, opacities, matrices and items. Decoders, clock
 * offsets and the source list are shared by all sources, while the lock state, the base matrix and
 * the bound items belong to one source. Sources can vanish while a model reacts, so loops over
 * them use guarded snapshots.
 */
#include "collaboration/collaboration_receive_source.hpp"

#include "collaboration/beam/frame_coding.hpp"
#include "collaboration/beam/model_record.hpp"
#include "collaboration/beam/tracking_data.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "core/vevo_core.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/model/parameter.hpp>

#include <QDebug>
#include <QHash>
#include <QMultiHash>

#include <cmath>
#include <optional>
#include <utility>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// State shared by all sources, keyed by user number. Decoder and offset exist once per user, while
// several sources may follow the same user, hence the multi-hash.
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

// One NaN or infinity is enough to refuse the whole frame.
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

// Reads 16 floats row by row, the order in which store() writes them, so a matrix passed through
// both comes back unchanged.
QMatrix4x4 matrixOf(const Beam::Matrix& values)
{
    return QMatrix4x4(values.data());
}

void store(const QMatrix4x4& matrix, Beam::Matrix& values)
{
    matrix.copyDataTo(values.data());
}

std::vector<float> opacitiesOf(const std::vector<int16_t>& values)
{
    std::vector<float> opacities;
    opacities.reserve(values.size());
    for (const int16_t value : values)
    {
        opacities.push_back(Collaboration::toFloat(value, 0, 1));
    }
    return opacities;
}

} // namespace

CollaborationReceiveSource::CollaborationReceiveSource(Model* model, int userNo, QObject* parent)
    : AbstractTrackingSource(parent), m_model(model), m_modelObject(model), m_userNo(userNo)
{
    // Without a model the base matrix stays the identity.
    if (model)
    {
        m_baseMatrix = model->collaborationMatrix();
    }
    registry().sources.insert(userNo, this);
    // The rest after the user went goes where the user's values went.
    connect(this, &AbstractTrackingSource::parametersChanged, this,
            [this](const Framework::SourceParameters& values)
            { pushTrackingValues(values, Framework::TrackingClock::now()); });
}

CollaborationReceiveSource::~CollaborationReceiveSource()
{
    // Only while the model lives (the source was replaced): a source deleted with its model is
    // destroyed from inside the model's destructor, where the model can relay nothing, and the
    // scene takes a peer's items away with the peer's model anyway.
    if (qobject_cast<Model*>(m_modelObject.data()))
    {
        // The list may hold null pointers, for items already deleted here, so a receiver has to
        // check every entry.
        Q_EMIT requestRemoveCollaborationItems(m_userNo, m_items.values());
    }
    // Takes out this source's entry and leaves the user's other sources. It works here because
    // guarded pointers to this object are cleared later, in QObject's destructor, so the entry
    // still compares equal to this.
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
        // Leaves before the clock offset is touched, so a frame that was not applied has no say in
        // the timing.
        return;
    }
    const Collaboration::CommonData& data = loader.data();
    // Both times are in milliseconds. A frame sent at 10000 and handled at 10500 gives offset 500;
    // the next, sent at 10033 and handled at 10513, gives 480, which replaces it and yields time
    // 10513. A later frame with offset 530 is still stamped with 480, so the sender's spacing
    // survives a slow delivery.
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

    // One decode for every source of the user; each applies its own copy.
    std::optional<Collaboration::ModelRecord> record;
    if (data.type == Beam::FrameData::Model)
    {
        Collaboration::ModelRecord decoded;
        // A record that fails to decode leaves the optional empty; the loop below reports it when
        // it reaches a source.
        if (Collaboration::modelRecordFromCommonData(data, decoded))
        {
            record = std::move(decoded);
        }
    }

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
        case Beam::FrameData::Model:
        {
            if (!record)
            {
                qWarning() << "Collaboration model frame that does not decode dropped" << userNo;
                // Ends the whole call and not just this turn of the loop: the sources share the
                // one decode, so it would fail for the others as well.
                return;
            }
            // Copied because applyBaseMatrix rewrites the matrices by this source's lock state,
            // and the next source needs the received ones.
            Collaboration::ModelRecord own = *record;
            // The lock state must be brought up to date before applyBaseMatrix reads it. A true
            // result also promises that the received matrix can be inverted, which the Locked case
            // there relies on.
            if (source->updateBaseMatrix(transformLock, matrixOf(own.modelData.matrix)))
            {
                source->applyBaseMatrix(own);
                source->setTavrinData(own, time);
            }
            else
            {
                // The placement is left as it was; the rest of the frame still applies.
                qWarning() << "Collaboration model matrix that cannot be inverted ignored" << userNo;
                source->applyRecord(own, time, false);
            }
            break;
        }
        default:
            qWarning() << "Received data Type is None!!";
            break;
        }
    }
}

// Sources end first, then the decoder and the offset go. A user who comes back under the same
// number starts with an empty decoder and a newly measured offset.
void CollaborationReceiveSource::leftUser(int userNo)
{
    Registry& shared = registry();
    const QList<QPointer<CollaborationReceiveSource>> sources = shared.sources.values(userNo);
    for (const QPointer<CollaborationReceiveSource>& source : sources)
    {
        if (source)
        {
            source->end();
        }
    }
    shared.loaders.remove(userNo);
    shared.clockOffsets.remove(userNo);
}

void CollaborationReceiveSource::finish()
{
    Registry& shared = registry();
    // Values of all keys at once, so sources of every user are ended.
    const QList<QPointer<CollaborationReceiveSource>> sources = shared.sources.values();
    for (const QPointer<CollaborationReceiveSource>& source : sources)
    {
        if (source)
        {
            source->end();
        }
    }
    shared.loaders.clear();
    shared.clockOffsets.clear();
}

void CollaborationReceiveSource::end()
{
    // The model reacts to the change, and may retire this source meanwhile.
    const QPointer<CollaborationReceiveSource> self(this);
    // The stored values are emptied before comeToRest runs, so a second end, even one set off by
    // the model's reaction, does not start from them again.
    comeToRest(std::exchange(m_lastTracking, {}));
    if (self)
    {
        setEnabled(false);
    }
}

// Unlike end(), takes the source out of the registry, so broadcastFrameData no longer finds it,
// and leaves the enabled flag alone.
void CollaborationReceiveSource::endInput()
{
    registry().sources.remove(m_userNo, this);
    comeToRest(std::exchange(m_lastTracking, {}));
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
    // Live values take over again: a rest still under way is stopped first, or it would keep
    // pushing its own values into the same input.
    stopResting();
    // Kept as the point from which end() and endInput() let the model come to rest.
    m_lastTracking = values;
    pushTrackingValues(values, time);
}

void CollaborationReceiveSource::pushTrackingValues(const Framework::SourceParameters& values,
                                                    Framework::TrackingClock::TimePoint time)
{
    if (!m_model)
    {
        return;
    }
    Model::TrackingOptions options;
    options.time = time;
    // The user number is part of the input's name: user 3 feeds "Collaboration3", so two users
    // following one model do not share an input.
    m_model->pushTrackingValues(QStringLiteral("Collaboration%1").arg(m_userNo), values, options);
}

// Locking stores the model's current place; unlocking stores the step from the user's place to it.
// With shifts along x: the model is locked at 2 and the user moves on to 5. On unlock the base
// becomes 2 - 5 = -3, so that same frame lands at -3 + 5 = 2 without a jump, and a move to 6 puts
// the model at 3. After a first lock the state goes between Locked and Relative and does not
// return to Free.
bool CollaborationReceiveSource::updateBaseMatrix(bool lock, const QMatrix4x4& received)
{
    bool invertible = false;
    const QMatrix4x4 inverse = received.inverted(&invertible);
    if (!invertible)
    {
        return false;
    }
    const QMatrix4x4 current = m_model ? m_model->collaborationMatrix() : QMatrix4x4();
    switch (m_lockState)
    {
    case Free:
    case Relative:
        if (lock)
        {
            m_baseMatrix = current;
            m_lockState = Locked;
        }
        break;
    case Locked:
        if (!lock)
        {
            m_baseMatrix = current * inverse;
            m_lockState = Relative;
        }
        break;
    }
    return true;
}

// Rewrites the record in place so that the later steps need not know about the lock. In the Free
// state the received matrices stand.
void CollaborationReceiveSource::applyBaseMatrix(Collaboration::ModelRecord& data) const
{
    // A copy, taken before the record's matrix is overwritten, since the items' step still needs
    // the received one.
    const QMatrix4x4 received = matrixOf(data.modelData.matrix);
    switch (m_lockState)
    {
    case Free:
        return;
    case Locked:
    {
        store(m_baseMatrix, data.modelData.matrix);
        // Carries the items along to the locked place. With the model received at x 5, an item at
        // 7 and the base at 2, the shift is -3 and the item lands at 4, still 2 away from the
        // model.
        const QMatrix4x4 toItems = m_baseMatrix * received.inverted();
        for (Collaboration::ItemData& item : data.items)
        {
            store(toItems * matrixOf(item.matrix), item.matrix);
        }
        return;
    }
    case Relative:
        // Model and items get the same matrix from the left, so their places relative to one
        // another stay as the user has them.
        store(m_baseMatrix * received, data.modelData.matrix);
        for (Collaboration::ItemData& item : data.items)
        {
            store(m_baseMatrix * matrixOf(item.matrix), item.matrix);
        }
        return;
    }
}

void CollaborationReceiveSource::setTavrinData(const Collaboration::ModelRecord& data,
                                               Framework::TrackingClock::TimePoint time)
{
    applyRecord(data, time, true);
}

void CollaborationReceiveSource::applyRecord(const Collaboration::ModelRecord& data,
                                             Framework::TrackingClock::TimePoint time, bool placed)
{
    if (!m_model)
    {
        return;
    }
    const int count = m_model->parameterCount();
    // Sized by the local model, not by the record. With 3 parameters here, a record of 5 values
    // loses the last two, and a record of 2 leaves the third at 0.
    std::vector<float> parameters(size_t(std::max(count, 0)), 0.0f);
    for (size_t i = 0; i < data.modelData.parameterValues.size() && i < parameters.size(); ++i)
    {
        if (const Framework::Parameter* parameter = m_model->parameter(int(i)))
        {
            // The coded value is spread over the local parameter's own range, so both sides need
            // the same ranges to show the same pose.
            parameters[i] =
                Collaboration::toFloat(data.modelData.parameterValues[i], parameter->min(), parameter->max());
        }
    }
    m_model->setDirectTavrinParameterValues(parameters, time);

    m_model->setDirectTavrinOpacities(opacitiesOf(data.modelData.partOpacities), time);

    if (placed)
    {
        m_model->setCollaborationMatrix(matrixOf(data.modelData.matrix), time);
    }
    applyItems(data, time, placed);
}

// Called from applyRecord, which has checked that the model is there. Binds, updates and removes
// the local copies in one pass over the user's list.
void CollaborationReceiveSource::applyItems(const Collaboration::ModelRecord& data,
                                            Framework::TrackingClock::TimePoint time, bool placed)
{
    Scene* scene = m_model->scene();
    // Starts with every bound item and loses those the frame lists; what is left the user has
    // dropped. With 4 and 7 bound and 7 and 9 listed, 9 is looked for in the scene and 4 is
    // removed.
    QHash<int, QPointer<Item>> remaining = m_items;
    for (const Collaboration::ItemData& entry : data.items)
    {
        const int linkId = entry.linkId;
        if (!m_items.contains(linkId) && scene)
        {
            const QList<Item*> candidates = scene->items();
            for (Item* candidate : candidates)
            {
                // The link id alone is not enough: the item must also hang on this model, or
                // another model's item with the same link id could be bound.
                if (candidate->collaborationParentModelId() == m_model->id() && candidate->linkId() &&
                    *candidate->linkId() == linkId)
                {
                    m_items.insert(linkId, candidate);
                    break;
                }
            }
        }
        // Done before the null check, so an item deleted here but still listed does not count as
        // dropped.
        remaining.remove(linkId);
        Item* item = m_items.value(linkId);
        if (!item)
        {
            // Not made yet (tried again with the next frame), or deleted here (never again).
            continue;
        }
        item->setVisible(entry.isVisible());
        item->setReverseHorizontal(entry.isReverseHorizontal());
        item->setReverseVertical(entry.isReverseVertical());
        if (placed)
        {
            item->setCompositedMatrix(matrixOf(entry.matrix), time);
        }
        if (item->relativeOrder() != entry.relativeOrder)
        {
            item->setRelativeOrder(entry.relativeOrder);
        }
        const std::vector<Item::Parameter> own = item->parameters();
        // Values are matched by position, up to the shorter list: 4 local parameters and 6
        // received values give 4.
        const size_t n = std::min(own.size(), entry.parameterValues.size());
        std::vector<float> values(n);
        for (size_t i = 0; i < n; ++i)
        {
            values[i] = Collaboration::toFloat(entry.parameterValues[i], own[i].min, own[i].max);
        }
        item->setParameters(values, time);
        if (item->isTavrinItem() && entry.hasPartOpacities && !entry.partOpacities.empty())
        {
            item->setOpacities(opacitiesOf(entry.partOpacities), time);
        }
    }

    // The user no longer lists these: the local copies go, and with them their downloads.
    VevoCore* core = scene ? scene->core() : nullptr;
    CollaborationManager* manager = core ? core->collaborationManager() : nullptr;
    // Walks the copy, so taking entries out of m_items does not disturb the iterator.
    for (auto gone = remaining.cbegin(); gone != remaining.cend(); ++gone)
    {
        if (!gone.value())
        {
            // The null entry stays in m_items, so the link id remains barred from a new search
            // even after the user stops listing it.
            continue;
        }
        m_items.remove(gone.key());
        if (manager)
        {
            manager->removeDownloadedItem(m_userNo, gone.key());
        }
        if (scene)
        {
            scene->removeItem(gone.value());
        }
    }
}

} // namespace Tavrin::Selvo::Vevo
