#pragma once
// The stand-in for the installer's maintenance tool: `vevo_online_standin --maintenance-tool …`,
// or the stand-in laid beside the program under the name "maintenancetool". It answers the
// command lines the program sends with a few log lines and then the XML the real tool prints:
//   --version                          one line ("" for the first N probes after an update)
//   list …                             <localpackages> of the installed packages
//   search …                           <availablepackages> of the repository (below)
//   check-updates …                    <updates> of the offered versions newer than the installed
//   install NAME … / update NAME …     records NAME as installed in the offered version
// Its file "maintenancetool.json" beside it holds {"installed": [{"name", "displayname",
// "version", "size", "dependencies"}], "repository": URL, "exitCodes": {"list": 1, …},
// "silentProbesAfterUpdate": N, "holdProbesUntil": FILE (--version waits until FILE lies beside
// it)}; without it the program's own package is installed at the build's version. The repository
// is the one after "--set-temp-repository" when that is not empty, else the configured one, else
// "/repository" of the online stand-in that the install tree's deployment.ini names. Every call is logged to
// "maintenancetool.log" beside it, one line of arguments each. Argument lists other than the
// program's exit with code 2.

namespace Tavrin::Selvo::OnlineStandin
{

// True when this process was started as the tool (its name, or the option as first argument).
bool isMaintenanceToolCall(int argc, char** argv);
int runMaintenanceTool(int argc, char** argv);

} // namespace Tavrin::Selvo::OnlineStandin
