#include "folders.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <sys/stat.h>
#include <unistd.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

QString& resourceOverride()
{
    static QString path;
    return path;
}

QString appData(const char* name)
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QLatin1Char('/') + QLatin1String(name));
}

QString samplePath(const QString& folder, const QString& sample)
{
    const QString official = QDir::cleanPath(folder + QStringLiteral("/selvo_official_") + sample);
    if (QFileInfo(official).isFile())
    {
        return official;
    }
    return QDir::cleanPath(folder + QLatin1Char('/') + sample);
}

QString temporaryPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
    {
        return {};
    }
    return runtime + QStringLiteral("/selvoVevo");
}

// Our own folder: a real folder (not a link to one), owned by this user, closed to others.
bool isPrivateFolder(const QString& path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
    {
        return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

} // namespace

QString resourceDir()
{
    if (!resourceOverride().isEmpty())
    {
        return resourceOverride();
    }
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/selvo-vevo"));
}

void overrideResourceDir(const QString& path)
{
    resourceOverride() = path.isEmpty() ? QString() : QDir::cleanPath(path);
}

QString systemModelDir()
{
    return QDir::cleanPath(resourceDir() + QStringLiteral("/models"));
}

QString systemBackgroundDir()
{
    return QDir::cleanPath(resourceDir() + QStringLiteral("/backgrounds"));
}

QString systemCameraDir()
{
    return QDir::cleanPath(resourceDir() + QStringLiteral("/cameras"));
}

QString userModelDir()
{
    return appData("models");
}

QString userBackgroundDir()
{
    return appData("backgrounds");
}

QString userEffectDir()
{
    return appData("effects");
}

QString userItemDir()
{
    return appData("items");
}

QString userApplicationScriptDir()
{
    return appData("scripts");
}

QString userCameraDir()
{
    return appData("cameras");
}

QString defaultModelPath()
{
    return samplePath(userModelDir(), QStringLiteral("01orvel/orvel_t11.model3.json"));
}

QString defaultBackgroundPath()
{
    return samplePath(userBackgroundDir(), QStringLiteral("01_purple.png"));
}

QString temporaryDir()
{
    const QString path = temporaryPath();
    if (path.isEmpty())
    {
        qWarning() << "No private temporary folder available!!";
        return {};
    }
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
    {
        qWarning() << "Failed to create temporary folder!!" << path;
        return {};
    }
    if (!isPrivateFolder(path))
    {
        qWarning() << "Temporary folder is not private, not used!!" << path;
        return {};
    }
    return path;
}

void removeTemporaryDir()
{
    const QString path = temporaryPath();
    if (path.isEmpty() || (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()))
    {
        return;
    }
    if (!isPrivateFolder(path))
    {
        qWarning() << "Temporary folder is not ours, left alone!!" << path;
        return;
    }
    QDir(path).removeRecursively();
}

} // namespace Tavrin::Selvo::Vevo
