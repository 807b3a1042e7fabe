#include "qml/about/about_context.hpp"

#include "core/build_id.hpp"
#include "core/vevo_core.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

const QString licenceFolder = QStringLiteral(":/qml/licenses/");

} // namespace

QString composeDetailVersion(const QString& version, const QString& buildTag)
{
    return buildTag.isEmpty() ? version : QStringLiteral("%1+%2").arg(version, buildTag);
}

AboutContext::AboutContext(VevoCore* core, QObject* parent) : QObject(parent), m_core(core)
{
    setObjectName(QStringLiteral("About"));
}

QString AboutContext::detailVersion() const
{
    return composeDetailVersion(QCoreApplication::applicationVersion(), QStringLiteral(VEVO_BUILD_TAG));
}

bool AboutContext::ovrLipSyncEnabled() const
{
    return false;
}

QString AboutContext::gitHash() const
{
    return QString::fromUtf8(BuildId::commitHash());
}

QString AboutContext::gitBranch() const
{
    return QString::fromUtf8(BuildId::branch());
}

void AboutContext::aboutQt() const
{
    // The box needs a widget application; a plain GUI application has none to show.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::aboutQt();
}

QString AboutContext::readTextFile(const QString& path)
{
    // QML hands the path over; only the licence texts the build placed among the resources are
    // read, so that no caller reaches other resources or the disk through it.
    const QString clean = QDir::cleanPath(path);
    QFile file(clean);
    if (!clean.startsWith(licenceFolder) || !file.open(QIODevice::ReadOnly))
    {
        qWarning() << "Unable to open the file" << path;
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

void AboutContext::openSupport()
{
    // The page's address is a translatable text, so that each language can have its own page.
    const QUrl page(tr("https://vevo.selvo.example/support"));
    if (!QDesktopServices::openUrl(page))
        qWarning() << "Failed to open the support page" << page;
}

} // namespace Tavrin::Selvo::Vevo::Qml
