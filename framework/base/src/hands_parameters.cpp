/*
 * Turns an enum value into its key name through Qt's metadata; an unknown value gives a null
 * string.
 */
#include "framework/base/hands_parameters.hpp"

#include <QMetaEnum>

namespace Tavrin::Selvo::Framework
{

QString HandsParameters::toString(Type type)
{
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(type));
}

} // namespace Tavrin::Selvo::Framework
