#pragma once
// The whole scene file: the scene body ("models", "items", "effect"), the main window's stored
// settings, the enabled scripts and the format header, written as indented JSON and read back.
// Paths and URLs inside the application data folder travel relative to it, so that a scene
// folder copied to another account still finds its models. GUI thread.

#include "settings/settings.hpp"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace Tavrin::Selvo::Vevo::SceneDocument
{

inline constexpr const char* typeText = "selvo VEVO Scene";
inline constexpr int majorVersion = 1;
inline constexpr int minorVersion = 1;
// A larger file is no scene anyone saved; reading it whole would only tie up memory.
inline constexpr qint64 maximumFileSize = qint64(64) * 1024 * 1024;

// The "mainWindow" object from the group of that name in the application's settings store, the
// background picture and video in stored URL form; a key never stored is "", 0 or false.
QJsonObject mainWindowObject();
// "mainWindow" of a read document with its picture and video resolved to file URLs again.
QJsonObject readMainWindowObject(const QJsonObject& document);

// {"enabledScriptPaths": [...]} in stored path form without repeats, or {} without a script
// manager (nullopt).
QJsonObject generalObject(const std::optional<QStringList>& enabledScriptPaths);
// The enabled scripts of a read document, relative paths resolved against the data folder.
QStringList readEnabledScriptPaths(const QJsonObject& document);

// The document as the export writes it: the body of `info`, then "mainWindow", "general" and the
// header ("type", "major", "minor") at the root.
QJsonObject create(const Settings::SceneDisplayInfo& info, const QJsonObject& mainWindow,
                   const QJsonObject& general);
QByteArray toBytes(const QJsonObject& document);
// Writes the whole file or nothing, so that a failed write keeps the old scene; false with
// `error` set to the reason in a person's words.
bool write(const QString& path, const QJsonObject& document, QString* error = nullptr);

struct ReadResult
{
    // Why the file is no scene that can be applied; None for a JSON object.
    enum class Problem
    {
        None,
        CannotOpen,
        TooLarge,
        Empty,
        NotJson,  // not JSON at all, or nested deeper than the parser follows
        NoObject, // JSON whose root is no object
    };
    Problem problem = Problem::CannotOpen;
    // False for a file that cannot be opened or is larger than maximumFileSize.
    bool readable = false;
    // Empty for a JSON object; otherwise the problem in the log's words.
    QString error;
    // The root object; empty for a file that is empty, not JSON or whose root is no object.
    QJsonObject root;
    // Whether the file held a JSON object, and whether it held nothing but white space.
    bool isObject = false;
    bool blank = false;
};
ReadResult read(const QString& path);

// The body of a read document with stored paths resolved. A model entry whose path names no
// "*.model3.json" file keeps its place (items refer to models by position) with an empty path,
// which applying skips, and the log gets "Invalid model path!!".
Settings::SceneDisplayInfo readDisplayInfo(const QJsonObject& document);

} // namespace Tavrin::Selvo::Vevo::SceneDocument
