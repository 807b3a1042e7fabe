#pragma once
// The switches that point the online services at their development endpoints: the update
// checker, the file-service client, the sign-in page's bridge and the sign-in page. Process-wide,
// set once at start-up before any of them is used.

namespace Tavrin::Selvo::Online
{

struct DevelopmentEnvironment
{
    static inline bool updateChecker = false;
    static inline bool fileApi = false;
    static inline bool accountJsInterface = false;
    static inline bool accountWebPage = false;

    static void setAll(bool enabled)
    {
        updateChecker = enabled;
        fileApi = enabled;
        accountJsInterface = enabled;
        accountWebPage = enabled;
    }
};

} // namespace Tavrin::Selvo::Online
