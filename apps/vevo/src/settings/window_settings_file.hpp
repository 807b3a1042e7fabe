#pragma once

// The windows' own settings file ("<config>/Tavrin/selvo VEVO.ini"): what the QML windows'
// Settings elements and the program's QSettings made without a file name keep (window places,
// sizes, backgrounds, "do not show again" choices).
//
// It stays in QSettings' ini format, byte for byte, but is written the way settings.ini is: the
// bytes are made and read back in a private folder, and reach the file only whole. QSettings' own
// ini write would put a cut or empty file in place of the old one on a full disk.

#include "settings_file_notices.hpp"

#include <QSettings>

namespace Tavrin::Selvo::Vevo
{

// The format, registered with QSettings the first time it is asked for. GUI thread.
QSettings::Format windowSettingsFormat();

// Makes the format the default of every QSettings made without a format, the QML windows'
// Settings elements among them. Called once at start, before the first window. A file that cannot
// be opened (a folder in its place, no permission to read it, a link into a folder that is gone)
// is moved aside here and told, since QSettings would give up on it unseen.
void useWindowSettingsFormat();

// What the user is to hear of the windows' settings file; lives as long as the process.
SettingsFileNotices& windowSettingsNotices();

// Stores `values` (keys with their groups) in the windows' settings file now, with whatever the
// windows changed and QSettings has not written yet, and whether the file on the disk then holds
// them; one that does not is told as a failed save, with its reason. QSettings gives up without a
// word, before this format's writer is called, when the disk refuses even the lock file of a write:
// a change that matters is checked here. True while the format is not the default one.
bool checkWindowSettingsStored(const QMap<QString, QVariant>& values);

} // namespace Tavrin::Selvo::Vevo
