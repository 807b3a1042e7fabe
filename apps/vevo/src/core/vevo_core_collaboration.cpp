#include "core/vevo_core.hpp"

namespace Tavrin::Selvo::Vevo
{

void VevoCore::onCollaborationModelReceived(int, const QByteArray&, const QMatrix4x4&) {}

void VevoCore::onCollaborationItemReceived(int, int, const QByteArray&, const QMatrix4x4&) {}

} // namespace Tavrin::Selvo::Vevo
