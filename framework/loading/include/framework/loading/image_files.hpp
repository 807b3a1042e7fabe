#pragma once

// The result of one image item load: decoded frames, the frame interval of an animated picture,
// the item's .vevo.json document and where things came from.

#include "framework/pipeline/vevo_settings_document.hpp"

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace Tavrin::Selvo::Framework
{

struct ImageFiles
{
    VevoSettingsDocument vevoSettings;
    // Milliseconds between frames, set only when an animated picture was read (its first frame's
    // delay); unset, the image keeps its own frame timing.
    std::optional<int> interval;
    QList<QImage> images;
    QUrl vevoJsonUrl;
    // The picture's path, the frame folder's home prefix (ending in "/"), or empty for an archive.
    QString path;
};

} // namespace Tavrin::Selvo::Framework
