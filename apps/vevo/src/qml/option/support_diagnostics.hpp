#pragma once
// What the options context gathers for a support request: the environment report, the log and
// settings files that exist, and copies of the settings files without their secrets. GUI thread
// (the packing itself runs elsewhere, on copies of these lists).

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <exception>

namespace Tavrin::Selvo::Vevo
{
class SoundServerConnection;
}

namespace Tavrin::Selvo::Vevo::Qml::SupportDiagnostics
{

// The application data folder joined with "/log", where the file logger writes.
QString logFolder();

// Writes "environment.log" in `logFolder` afresh (CPU, GPU, memory, storage, screens, system,
// the sound server's microphones and speakers as `sound` lists them, cameras, one item per line)
// and returns its path, written or not.
QString writeEnvironmentLog(const QString& logFolder, const SoundServerConnection* sound);

// The candidates of the log archive and of the crash-log upload, in their order; wildcards in the
// last path component stand for the matching files.
QStringList logZipCandidates(const QString& logFolder);
QStringList crashLogCandidates(const QString& logFolder);

// The existing files among `candidates`, wildcards listed in the order the folder gives them.
QStringList expandLogFiles(const QStringList& candidates);

// "log" + yyyyMMddHHmmss + ".zip".
QString logZipName(const QDateTime& now);

// Keys that never leave the machine: "email", "password" and any name holding "token", in any
// letter case, wherever they sit in a group.
bool isSecretKey(const QString& key);

// `files` as one operation packs them, with copies in `folder` (same file names) in place of the
// shared files: the settings without the lines of secret keys, and the environment report as it
// stands now, since another operation may overwrite or delete it before this one is packed. A
// file that cannot be copied is left out.
QStringList packingCopies(const QStringList& files, const QString& folder);

// The two settings files of the application: its own and the default QSettings object's.
QStringList settingsFiles();

// Whether the log folder exists; when it does not, `caller` logs a warning naming the data folder.
bool logFolderFound(const char* caller);

// After `error` stopped `caller`: logs it and deletes the report when there is one.
void dropReport(const char* caller, const std::exception& error, const QString& report);

// Deletes the environment report, logging what happened.
void removeLogFile(const QString& path);

} // namespace Tavrin::Selvo::Vevo::Qml::SupportDiagnostics
