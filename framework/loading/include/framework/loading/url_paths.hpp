#pragma once

// Turning the URLs that the user interface hands over into file paths.

#include <QString>
#include <QUrl>

namespace Tavrin::Selvo::Framework
{

// ":" followed by the fully decoded path for a "qrc" URL (qrc:/models/a.model3.json gives
// ":/models/a.model3.json"), otherwise the URL's local file path (empty for other schemes).
QString toLocalFileOrQrc(const QUrl& url);

} // namespace Tavrin::Selvo::Framework
