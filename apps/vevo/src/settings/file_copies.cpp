#include "file_copies.hpp"

#include "framework/loading/model_folder.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Tavrin::Selvo::QtEx
{

bool copyFileOverwrite(const QString& source, const QString& target)
{
    const QFileInfo from(source);
    const QFileInfo to(target);
    if (from.isFile() && to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
    {
        return true;
    }
    return Framework::copyFileOverwrite(source, target);
}

bool copyRecursively(const QString& source, const QString& target)
{
    const QDir from(source);
    if (!from.exists())
    {
        return false;
    }
    QDir to(target);
    if (!to.exists() && !QDir().mkdir(target))
    {
        return false;
    }
    for (const QString& name : from.entryList(QDir::Files))
    {
        if (!QFile::copy(from.filePath(name), to.filePath(name)))
        {
            return false;
        }
    }
    for (const QString& name : from.entryList(QDir::AllDirs | QDir::NoDotAndDotDot))
    {
        if (!copyRecursively(from.filePath(name), to.filePath(name)))
        {
            return false;
        }
    }
    return true;
}

} // namespace Tavrin::Selvo::QtEx
