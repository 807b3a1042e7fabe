#pragma once

namespace Relay::Common
{
class JString;
}

namespace Relay::Common::Helpers
{

class TypeName
{
public:
    // The short name of a mangled run-time type name: scopes cut, "unsigned char" as uchar,
    // pointers as [], no blanks. Relay::Common::JVector<Relay::Common::JString*> gives
    // JVector<JString[]>.
    static JString cut(const char* mangledName);
};

} // namespace Relay::Common::Helpers
