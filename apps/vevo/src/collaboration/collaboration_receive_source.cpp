#include "collaboration/collaboration_receive_source.hpp"

namespace Tavrin::Selvo::Vevo
{

CollaborationReceiveSource::CollaborationReceiveSource(Model* model, int userNo, QObject* parent)
    : AbstractTrackingSource(parent), m_model(model), m_userNo(userNo)
{
}

} // namespace Tavrin::Selvo::Vevo
