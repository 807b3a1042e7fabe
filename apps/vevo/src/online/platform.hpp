#pragma once
// The texts by which the online services name this platform: the system the update check
// reports, the catalogue member of a plug-in's program, the heading of this platform's section
// in the change history and the installer's maintenance tool beside the executable.

namespace Tavrin::Selvo::Online::Platform
{

inline constexpr auto os = "linux";
inline constexpr auto pluginMember = "linux";
inline constexpr auto changeLogHeading = "Linux</h2>";
inline constexpr auto maintenanceTool = "maintenancetool";

} // namespace Tavrin::Selvo::Online::Platform
