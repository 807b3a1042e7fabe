#pragma once

// The paths of a model's optional files as the model setting names them.

#include <QString>

#include <optional>
#include <string>

namespace Vantor::Framework::Ex
{
class VantorUserModelEx;
}

namespace Tavrin::Selvo::Framework
{

// The reference as written in the model3.json; empty when there is none.
QString relativeFilePath(const std::optional<std::string>& reference);

// The model's home folder prefix followed directly by the reference (the prefix carries its
// own separator); empty when there is no reference.
QString modelFilePath(const Vantor::Framework::Ex::VantorUserModelEx& userModel,
                      const std::optional<std::string>& reference);

} // namespace Tavrin::Selvo::Framework
