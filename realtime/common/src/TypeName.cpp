#include "relay/common/TypeName.h"

#include "relay/common/JString.h"

#include <cstdlib>
#include <cxxabi.h>
#include <initializer_list>

namespace Relay::Common::Helpers
{

JString TypeName::cut(const char* mangledName)
{
    if (!mangledName)
        return JString();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
    // A name the demangler cannot read is shortened as it stands.
    JString name(status == 0 && demangled ? demangled : mangledName);
    std::free(demangled);

    name = name.replace(JString(L"unsigned char"), JString(L"uchar"));
    for (const wchar_t* keyword : {L"class ", L"struct ", L"union ", L"enum "})
        name = name.replace(JString(keyword), JString());
    name = name.replace(JString(L" "), JString());
    name = name.replace(JString(L"*"), JString(L"[]"));

    for (int colon = name.lastIndexOf(L':'); colon >= 0; colon = name.lastIndexOf(L':'))
    {
        const JString before = name.substring(0, static_cast<unsigned int>(colon));
        const int angle = before.lastIndexOf(L'<');
        const int comma = before.lastIndexOf(L',');
        const int keepUpTo = angle > comma ? angle : comma; // -1 keeps nothing
        name = before.substring(0, static_cast<unsigned int>(keepUpTo + 1)) +
               name.substring(static_cast<unsigned int>(colon + 1));
    }
    return name;
}

} // namespace Relay::Common::Helpers
