#pragma once
// A collaboration peer as a model's face-level tracking source: the peer's user number and the
// signals a model listens to. The collaboration link feeds the model itself (tracking samples
// under "Collaboration%1", the peer's parameter values and part opacities); this holds no
// socket. GUI thread only.

#include "tracking/tracking_source.hpp"

#include <QList>
#include <QPointer>

// The item header reads the model class.
Q_MOC_INCLUDE("scene/model.hpp")
Q_MOC_INCLUDE("scene/item.hpp")

namespace Tavrin::Selvo::Vevo
{

class Item;
class Model;

class CollaborationReceiveSource : public AbstractTrackingSource
{
    Q_OBJECT

public:
    // The model is the one the peer's values go to; it is not owned.
    CollaborationReceiveSource(Model* model, int userNo, QObject* parent = nullptr);

    Type type() const override { return CollaborationNetwork; }

    int userNo() const { return m_userNo; }
    Model* model() const { return m_model; }

Q_SIGNALS:
    // False once the peer left the room.
    void enabledChanged(bool enabled);
    // The peer took these items out of its model.
    void requestRemoveCollaborationItems(int userNo, QList<QPointer<Tavrin::Selvo::Vevo::Item>> items);

private:
    Model* m_model = nullptr;
    int m_userNo = -1;
};

} // namespace Tavrin::Selvo::Vevo
