#pragma once
// What the hub does with the loaded native plug-ins while it is constructed: the trackers are
// initialised and the first compatibility plug-in becomes the converter of the ".vevo.json"
// reader (before settings.ini is read); once the settings are loaded, the face trackers' names
// are offered to them and the first one is chosen when the stored name names none.

namespace Tavrin::Selvo::Vevo
{

class NativePluginManager;
class Settings;

void activateNativePlugins(NativePluginManager& host);
void offerFaceAnalyzers(const NativePluginManager& host, Settings& settings);

} // namespace Tavrin::Selvo::Vevo
