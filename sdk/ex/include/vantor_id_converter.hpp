#pragma once

// Conversion of model identifiers between the camel case of newer model files
// (ParamAngleX) and the upper snake case of older ones (PARAM_ANGLE_X).
// Only the ASCII letters change case; every other byte is kept as it is.

#include <string>
#include <string_view>

namespace Vantor::Framework::Ex
{

// The older form of a newer id; the empty id stays empty.
std::string convertId3To2(std::string_view id);

// These need a non-empty text and throw std::logic_error for an empty one.
std::string toLowerCamelCase(std::string_view text);
std::string toLowerSnakeCase(std::string_view text);
std::string toUpperSnakeCase(std::string_view text);

} // namespace Vantor::Framework::Ex
