/*
 * Tests a URL's scheme here, and leaves the conversion to a path to the framework's function.
 */
#include "develop/urls.hpp"

#include "framework/loading/url_paths.hpp"

namespace Tavrin::Selvo::QtEx
{

bool isLocalFileOrQrc(const QUrl& url)
{
    return url.isLocalFile() || url.scheme() == QLatin1String("qrc");
}

QString toLocalFileOrQrc(const QUrl& url)
{
    return Framework::toLocalFileOrQrc(url);
}

} // namespace Tavrin::Selvo::QtEx
