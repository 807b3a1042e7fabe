#pragma once
// What the two MediaPipe tracking plug-ins share: their version, the report of their start and
// the data folder they hand the library.

#include "face_mesh.hpp"
#include "interfaces/version.hpp"

#include <QLoggingCategory>
#include <QMetaObject>

#include <filesystem>
#include <numbers>
#include <string>

namespace Tavrin::Selvo::Plugin::MediaPipe
{

inline const Version pluginVersion{1, 6, 0, {}, {}};

inline float degrees(float radians)
{
    return radians * (180.0f / std::numbers::pi_v<float>);
}

// The debug lines a plug-in writes when it is made.
inline void logPluginStart(const QLoggingCategory& category, const QMetaObject* meta)
{
    qCDebug(category) << "--- Plugin ---";
    qCDebug(category) << meta->className();
    qCDebug(category) << pluginVersion.toString().c_str();
    qCDebug(category) << __DATE__ << __TIME__;
    qCDebug(category) << "--- --- ---";
}

// The host names the folder of the plug-in's library; the library's data lies in the folder
// above it.
inline void setDataFolderAbove(const std::string& pluginFolder)
{
    Selvo::MediaPipe::setDataPath(std::filesystem::path(pluginFolder).parent_path().string());
}

} // namespace Tavrin::Selvo::Plugin::MediaPipe
