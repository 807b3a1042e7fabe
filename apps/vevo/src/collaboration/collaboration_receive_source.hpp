#pragma once
// Another collaboration user as a model's tracking source. The manager hands every received frame
// to broadcastFrameData, which decodes it once per sending user and applies it to every receive
// source following that user: tracking values go into the model's input "Collaboration<N>".
// GUI thread only.

#include "collaboration/beam/frame_data.hpp"
#include "tracking/tracking_source.hpp"

#include <framework/pipeline/tracking_clock.hpp>

#include <QList>
#include <QPointer>

// The item header reads the model class.
Q_MOC_INCLUDE("scene/model.hpp")
Q_MOC_INCLUDE("scene/item.hpp")

namespace Tavrin::Selvo::Vevo
{

namespace Collaboration
{
class TrackingData;
}

class Item;
class Model;

class CollaborationReceiveSource : public AbstractTrackingSource
{
    Q_OBJECT

public:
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
    // Disables that user's sources and forgets the user's decoder.
    static void leftUser(int userNo);
    // Disables every source and forgets every decoder.
    static void finish();

    void setTrackingData(const Collaboration::TrackingData& data, Framework::TrackingClock::TimePoint time);

Q_SIGNALS:
    // False once the user left the room or the collaboration ended.
    void enabledChanged(bool enabled);
    // The user took these items out of its model.
    void requestRemoveCollaborationItems(int userNo, QList<QPointer<Tavrin::Selvo::Vevo::Item>> items);

private:
    QPointer<Model> m_model;
    int m_userNo = -1;
    bool m_enabled = true;
};

} // namespace Tavrin::Selvo::Vevo
