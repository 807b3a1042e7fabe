#pragma once
// Stateless helpers that several QML context classes share: path tests for scene files, a model's
// display name, the error box, and the text form of an item kind.

#include "settings/content_info.hpp"

#include <QString>

namespace Tavrin::Selvo::Vevo
{
class Model;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

// Whether the absolute, cleaned file path lies in the folder, compared by whole path segments:
// /a/b holds /a/b/x.json but not /a/bc/x.json.
bool isFileInDirectory(const QString& directory, const QString& file);
QString getRelativePath(const QString& directory, const QString& path);
bool isRelativePath(const QString& path);
QString getAbsolutePathFromRelative(const QString& directory, const QString& relativePath);
bool fileExists(const QString& path);

// A collaboration participant's user name, else the model's name, else its model3.json's file
// name (or whole URL when it is not local).
QString getDisplayName(Model* model, VevoCore* core);

// A warning box with selectable text, modal while it shows; returns at once (QtEx::showMessageBox).
void errorMessageBox(const QString& text);

// The user interface's names of the item kinds: "Tavrin" is not the catalogue's "tavrin".
QString itemTypeString(ItemType type);
ItemType itemTypeEnum(const QString& text);

} // namespace Tavrin::Selvo::Vevo::Qml
