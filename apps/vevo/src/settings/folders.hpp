#pragma once
// Where the application keeps and finds its files: the user content folders under the
// application data folder, the sample content shipped beside the program, and the private
// temporary folder.

#include <QString>

namespace Tavrin::Selvo::Vevo
{

// The shipped resources. On this platform they lie in the Linux tree beside the executable,
// <prefix>/share/selvo-vevo for an executable in <prefix>/bin; every path to shipped content goes
// through this one function.
QString resourceDir();
// Points resourceDir at another folder (tests); an empty path restores the installed location.
void overrideResourceDir(const QString& path);

QString systemModelDir();
QString systemBackgroundDir();
// The sample clips shipped with the program, listed as cameras beside the user's own videos.
QString systemCameraDir();
QString userModelDir();
QString userBackgroundDir();
QString userEffectDir();
QString userItemDir();
QString userApplicationScriptDir();
// Video files here are listed as cameras (a stand-in for a device).
QString userCameraDir();

// The sample model and background of a first start, with or without the official prefix.
QString defaultModelPath();
QString defaultBackgroundPath();

// The private temporary folder, made on demand: a folder of this user alone (mode 0700) inside
// the user's runtime folder. Empty, with a warning, when such a folder cannot be had, for
// instance when something other than our own folder already sits at its path.
QString temporaryDir();
// Removes the temporary folder with its content, but only when it is still our own folder: a
// link or someone else's folder at that path is left alone.
void removeTemporaryDir();

} // namespace Tavrin::Selvo::Vevo
