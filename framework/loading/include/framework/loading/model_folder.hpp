#pragma once

// What the application knows about the files of model folders and item folders: the file kinds
// by name, the finders of a model's or an item's files, the list of every file of a model, and
// copying or packing such a set.
//
// Listings take the files of a folder without links and hidden entries, sorted by name with
// upper case first (B.png before a.png); finders answer paths relative to the folder they were
// given, empty when nothing is found. Every relative path that a file names is joined to its
// folder through safeJoin, so nothing outside the folder is read, copied or packed. Reading a
// model3.json (copy, archive of a model) needs the SDK started.

#include "framework/base/file_writing.hpp"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace Tavrin::Selvo::Framework
{

bool isModelJsonPath(const QString& path);
bool isVevoJsonPath(const QString& path);
bool isEffectJsonPath(const QString& path);
bool isSceneJsonPath(const QString& path);

// A regular file whose path passes the matching path test.
bool isModelJsonFile(const QFileInfo& info);
bool isVevoJsonFile(const QFileInfo& info);
bool isEffectJsonFile(const QFileInfo& info);
bool isSceneJsonFile(const QFileInfo& info);

// "Hero" for "dir/Hero.MODEL3.JSON"; empty for a path that is no model3.json.
QString modelJsonBaseName(const QString& path);

// A regular file that Qt's image reader recognises from its content and name.
bool isImageFile(const QFileInfo& info);
// An image file whose name begins with "ico_" (case-sensitive).
bool isImplicitIconFile(const QFileInfo& info);
// The reader's image count of an image file; 0 for anything else.
int imageCount(const QFileInfo& info);
// A folder whose name begins with "selvo_official_".
bool isOfficialDir(const QFileInfo& info);

// Copies one regular file whole or not at all, replacing the destination (an earlier regular file
// stays whole when the copy fails); fails when the source is no regular file, something else in
// the way cannot be removed, or the write fails, with the reason in a person's words.
FileWriteResult copyFileWhole(const QString& source, const QString& destination);
// copyFileWhole without the reason.
bool copyFileOverwrite(const QString& source, const QString& destination);

// The first model3.json of the folder, then (depth > 0) of its subfolders in order.
QString findModelJsonPath(const QDir& folder, int depth);
QList<QString> findModelJsonPaths(const QDir& folder, int depth);
// The first .vevo.json of the folder itself.
QString findVevoJsonPath(const QDir& folder);
// The first implicit icon of the folder itself.
QString findImplicitIconPath(const QDir& folder);
// The icon that the folder's .vevo.json names (model icon, else item icon), else the implicit one.
QString findIconPath(const QDir& folder);
// The animation frames of the folder itself: its image files except the implicit icons.
QList<QString> findImagePaths(const QDir& folder);

// Copies every file of the model into destination under its own relative path. Files missing or
// outside either folder are skipped with a warning. Throws std::invalid_argument "Invalid
// model3.json File Info!" and "Source and Destination dirs are same!", and std::runtime_error
// "Failed to mkpath!", "Failed to copy file! <file>: <reason>" and the errors of reading the
// model3.json.
void copyModelJsonRelativeFiles(const QFileInfo& modelJson, const QDir& destination);

// A gzip-compressed tar of a model (its model3.json), an image item (one of its pictures) or a
// folder's top-level files. Throws std::invalid_argument "File not exists! %1" and "Invalid
// format!", and the errors of reading the model3.json.
QByteArray zip(const QFileInfo& entry);
// A gzip-compressed tar of the listed files of folder, each under its relative path; paths that
// leave the folder are left out. Empty, with the warning "Failed to cd", when the folder does not
// exist. The process's current folder is never changed.
QByteArray zip(const QDir& folder, const QList<QString>& paths);

} // namespace Tavrin::Selvo::Framework
