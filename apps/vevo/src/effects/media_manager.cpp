#include "effects/media_manager.hpp"

namespace Tavrin::Selvo
{

MediaManager::MediaManager(QObject* parent) : QObject(parent) {}

} // namespace Tavrin::Selvo
