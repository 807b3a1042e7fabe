#pragma once
// Installing a downloaded official plug-in archive into the user plug-in folder, under top
// folders named "selvo_official_" + the archive's own, and opening the program's folder. The
// archive must carry the SHA-256 digest that the catalogue entry names. GUI thread.

#include "online/update_info.hpp"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace Tavrin::Selvo::Vevo
{

// Clears newVersion of the catalogue's plug-in entries of the archive's file name. True when the
// archive was installed.
bool installPluginArchive(std::optional<UpdateInfo>& catalogue, const QString& pluginDir, const QUrl& url,
                          const QByteArray& bytes);

} // namespace Tavrin::Selvo::Vevo
