#pragma once
// Texts between Qt and the relay client, through the wide-character form the client keeps.

#include "relay/common/JString.h"

#include <QString>

namespace Tavrin::Selvo::Beam
{

inline QString toQString(const Relay::Common::JString& text)
{
    return QString::fromWCharArray(text.cstr(), qsizetype(text.length()));
}

inline Relay::Common::JString toJString(const QString& text)
{
    return Relay::Common::JString(text.toStdWString().c_str());
}

} // namespace Tavrin::Selvo::Beam
