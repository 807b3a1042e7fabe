#include "collaboration/collaboration_send_source.hpp"

namespace Tavrin::Selvo::Vevo
{

CollaborationSendSource::CollaborationSendSource(CollaborationManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager)
{
}

CollaborationParameterSource::CollaborationParameterSource(CollaborationManager* manager,
                                                           const QUrl& modelUrl, QObject* parent)
    : CollaborationSendSource(manager, parent), m_modelUrl(modelUrl)
{
}

} // namespace Tavrin::Selvo::Vevo
