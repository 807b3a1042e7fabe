#include "scene/scene_manager.hpp"

namespace Tavrin::Selvo::Vevo
{

SceneManager::SceneManager(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Scene Manager"));
}

} // namespace Tavrin::Selvo::Vevo
