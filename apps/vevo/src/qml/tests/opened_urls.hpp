#pragma once
// Records the addresses the desktop services are asked to open, in place of the system's browser
// or file manager: QDesktopServices::setUrlHandler(scheme, &opened, "open").

#include <QList>
#include <QObject>
#include <QUrl>

namespace Tavrin::Selvo::Vevo
{

class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace Tavrin::Selvo::Vevo
