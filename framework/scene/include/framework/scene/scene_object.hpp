#pragma once

// The handle of one scene object, a model or an image, and the few things every scene object
// answers whichever it is.

#include "framework/base/id.hpp"

#include <QMetaType>
#include <QObject>

#include <variant>

namespace Tavrin::Selvo::Framework
{

class Model;
class Image;

using SceneObject = std::variant<Model*, Image*>;

namespace SceneObjectHelper
{
SceneObjectId getId(const SceneObject& object);
QObject* toQObject(const SceneObject& object);
int getDrawOrder(const SceneObject& object);
void setDrawOrder(const SceneObject& object, int drawOrder);
} // namespace SceneObjectHelper

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::SceneObject)
