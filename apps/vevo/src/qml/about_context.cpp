#include "qml/about_context.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace Tavrin::Selvo::Vevo::Qml
{

AboutContext::AboutContext(VevoCore*, QObject* parent) : QObject(parent) {}

QString AboutContext::detailVersion() const
{
    return QCoreApplication::applicationVersion();
}

bool AboutContext::ovrLipSyncEnabled() const
{
    return true;
}

QString AboutContext::gitHash() const
{
    return {};
}

QString AboutContext::gitBranch() const
{
    return {};
}

void AboutContext::aboutQt() const
{
    // The box needs a widget application; a plain GUI application has none to show.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::aboutQt();
}

QString AboutContext::readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qWarning() << "Cannot read" << path << file.errorString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

void AboutContext::openSupport()
{
    // The support page comes with the options UI; until then there is nothing to open.
    qDebug() << "openSupport";
}

} // namespace Tavrin::Selvo::Vevo::Qml
