#include "collaboration/beam/beam_code.hpp"

#include <QMetaEnum>

namespace Tavrin::Selvo::Beam
{
namespace
{

template <typename Enum> QString numberAndName(int value)
{
    const char* name = QMetaEnum::fromType<Enum>().valueToKey(value);
    return QStringLiteral("%1:%2").arg(value).arg(QString::fromLatin1(name ? name : ""));
}

} // namespace

QString BeamCode::toStringStatusCode(int code)
{
    return numberAndName<StatusCode>(code);
}

QString BeamCode::toStringOperationCode(int code)
{
    return numberAndName<OperationCode>(code);
}

QString BeamCode::toStringPeerStates(int state)
{
    return numberAndName<PeerStates>(state);
}

} // namespace Tavrin::Selvo::Beam
