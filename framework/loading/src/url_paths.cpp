/*
 * Maps qrc URLs to Qt's colon-prefixed resource paths, and others through toLocalFile: qrc:/a.json
 * becomes :/a.json.
 */
#include "framework/loading/url_paths.hpp"

namespace Tavrin::Selvo::Framework
{

QString toLocalFileOrQrc(const QUrl& url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path(QUrl::FullyDecoded);
    return url.toLocalFile();
}

} // namespace Tavrin::Selvo::Framework
