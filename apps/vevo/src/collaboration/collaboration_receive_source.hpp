#pragma once
// Another collaboration user as a model's tracking source. The manager hands every received frame
// to broadcastFrameData, which decodes it once per sending user and applies it to every receive
// source following that user: tracking values go into the model's input "Collaboration<N>"; a
// model frame sets the model's parameters, opacities and placement and drives the local copies of
// that user's items. The local user may lock the placement: the model then stays where it was,
// and the user's later movements apply relative to that place. GUI thread only.

#include "collaboration/beam/frame_data.hpp"
#include "tracking/tracking_source.hpp"

#include <framework/pipeline/tracking_clock.hpp>

#include <QHash>
#include <QList>
#include <QMatrix4x4>
#include <QPointer>

// The item header reads the model class.
Q_MOC_INCLUDE("scene/model.hpp")
Q_MOC_INCLUDE("scene/item.hpp")

namespace Tavrin::Selvo::Vevo
{

namespace Collaboration
{
class TrackingData;
struct ModelRecord;
} // namespace Collaboration

class Item;
class Model;

class CollaborationReceiveSource : public AbstractTrackingSource
{
    Q_OBJECT

public:
    enum LockState
    {
        Free,
        Locked,
        Relative,
    };

    // The model is the one the user's values go to; it is not owned.
    CollaborationReceiveSource(Model* model, int userNo, QObject* parent = nullptr);
    ~CollaborationReceiveSource() override;

    Type type() const override { return CollaborationNetwork; }

    int userNo() const { return m_userNo; }
    Model* model() const;
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // One received frame of that user; nothing is applied until the user's decoder is complete.
    static void broadcastFrameData(int userNo, const Beam::FrameData& frame, bool transformLock);
    // Disables that user's sources, which bring the user's tracking values back to rest, and
    // forgets the user's decoder.
    static void leftUser(int userNo);
    // The same for every source and every decoder.
    static void finish();

    void setTrackingData(const Collaboration::TrackingData& data, Framework::TrackingClock::TimePoint time);
    // Applies a model record whose matrices the placement lock has already set.
    void setTavrinData(const Collaboration::ModelRecord& data, Framework::TrackingClock::TimePoint time);

    LockState lockState() const { return m_lockState; }

Q_SIGNALS:
    // False once the user left the room or the collaboration ended.
    void enabledChanged(bool enabled);
    // The user took these items out of its model.
    void requestRemoveCollaborationItems(int userNo, QList<QPointer<Tavrin::Selvo::Vevo::Item>> items);

private:
    // The user went: disabled, resting from the user's last tracking values.
    void end();
    // No more frames reach the source.
    void endInput() override;
    void pushTrackingValues(const Framework::SourceParameters& values,
                            Framework::TrackingClock::TimePoint time);
    // The placement lock's step for one model frame with the received model matrix; false, and
    // nothing changed, for a matrix that cannot be inverted.
    bool updateBaseMatrix(bool lock, const QMatrix4x4& received);
    void applyBaseMatrix(Collaboration::ModelRecord& data) const;
    // Placed false leaves the model's and the items' matrices as they are.
    void applyRecord(const Collaboration::ModelRecord& data, Framework::TrackingClock::TimePoint time,
                     bool placed);
    void applyItems(const Collaboration::ModelRecord& data, Framework::TrackingClock::TimePoint time,
                    bool placed);

    QPointer<Model> m_model;
    // The same model seen as a plain object: the destructor asks whether it is still whole.
    QPointer<QObject> m_modelObject;
    int m_userNo = -1;
    bool m_enabled = true;
    // The user's last tracking values, until the source rests from them.
    Framework::SourceParameters m_lastTracking;
    // Local items bound to the user's items by link id; an item deleted here keeps its null entry,
    // so that its link id is never bound again by this source.
    QHash<int, QPointer<Item>> m_items;
    QMatrix4x4 m_baseMatrix;
    LockState m_lockState = Free;
};

} // namespace Tavrin::Selvo::Vevo
