#pragma once
// URLs of local files and of compiled-in resources, treated alike by the parts that accept both.

#include <QString>
#include <QUrl>

namespace Tavrin::Selvo::QtEx
{

// True for a local file URL or a URL whose scheme is exactly "qrc"; false for any other URL,
// the empty one included.
bool isLocalFileOrQrc(const QUrl& url);

// A path QFile opens: ":" and the fully decoded path for a "qrc" URL, the local path for a file
// URL, an empty string for any other URL.
QString toLocalFileOrQrc(const QUrl& url);

} // namespace Tavrin::Selvo::QtEx
