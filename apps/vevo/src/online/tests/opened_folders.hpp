#pragma once
// Keeps the addresses that the code under test asks the desktop to open, instead of opening them.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace Tavrin::Selvo::Testing
{

class OpenedFolders : public QObject
{
    Q_OBJECT

public:
    OpenedFolders() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFolders() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace Tavrin::Selvo::Testing
