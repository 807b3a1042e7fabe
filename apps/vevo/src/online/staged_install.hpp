#pragma once
// Installing an archive into a user content folder: the entries that may be installed, and an
// installation that unpacks into a hidden staging folder beside its target first; only when every
// file is written are the older installation and the new one swapped in, so an install either
// completes or leaves the user folder as it was. GUI thread.

#include "framework/base/file_writing.hpp"
#include "framework/loading/archive.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtDebug>

#include <optional>

namespace Tavrin::Selvo::Vevo
{

// Entry names are data from the network: one that could climb out of its own top folder, or that
// means something else to another system, is not installed.
bool isInstallableName(const QString& name);

struct InstallableFiles
{
    // One per name, the first of a repeated name (as the archive load takes it), in archive order.
    QList<Framework::ArchiveEntry> entries;
    // The name of every installable entry, repeats included, in archive order.
    QStringList allNames;
};

// The archive's files that may be installed; nothing, with the reader's failure logged and put
// in `error`, for data that is no archive or one of whose files the reader would leave out (an
// installation must not go on without it): "<entry>: <reason>".
std::optional<InstallableFiles> installableEntries(const QByteArray& data, QString* error = nullptr);

// A real folder (no link).
bool isOwnFolder(const QFileInfo& info);

// Everything of target that the staged copy does not hold, copied into it, so that an archive
// written over an existing folder keeps the files it does not bring.
bool mergeExisting(const QString& target, const QString& staged);

// Each entry lands under root as prefix + its name.
class Installation
{
public:
    // The content folder is made first: the staging folder lies inside it, on the same disk.
    Installation(const QString& root, const QString& prefix)
        : root(root), prefix(prefix), made(QDir().mkpath(root)), staging(stagingPath(root))
    {
    }

    // Writes every entry under the prefix into the staging folder; false at the first file that
    // cannot be written, with the target named as the installed file would be.
    bool write(const QList<Framework::ArchiveEntry>& entries)
    {
        if (!made || !staging.isValid())
        {
            qWarning() << "Failed to create dir:" << QFileInfo(root).absoluteFilePath();
            return false;
        }
        for (const auto& [name, bytes] : entries)
        {
            const QString path = staging.filePath(prefix + name);
            const QString target = QDir(root).filePath(prefix + name);
            const QString folder = QFileInfo(path).absolutePath();
            if (!QDir(folder).exists() && !QDir().mkpath(folder))
            {
                qWarning() << "Failed to create dir:" << QFileInfo(target).absolutePath();
            }
            if (const Framework::FileWriteResult written = Framework::writeFileWhole(path, bytes); !written)
            {
                qWarning() << "Failed to write file:" << target << written.reason;
                return false;
            }
            tops.insert((prefix + name).section(u'/', 0, 0));
        }
        return true;
    }

    // Takes the older installations away and the staged files into their places; on any failure
    // everything goes back as it was.
    bool commit(const QStringList& removals)
    {
        const QDir backups(staging.filePath(QStringLiteral(".replaced")));
        if (!QDir().mkpath(backups.path()))
        {
            qWarning() << "Failed to create dir:" << backups.path();
            return false;
        }
        QList<std::pair<QString, QString>> moved; // (from, to), undone in reverse
        const auto move = [&](const QString& from, const QString& to)
        {
            if (!QDir().rename(from, to))
            {
                qWarning() << "Failed to move" << from << "to" << to;
                return false;
            }
            moved.append({from, to});
            return true;
        };
        const auto rollBack = [&]
        {
            for (auto it = moved.crbegin(); it != moved.crend(); ++it)
            {
                QDir().rename(it->second, it->first);
            }
            return false;
        };

        int backup = 0;
        for (const QString& folder : removals)
        {
            if (!move(folder, backups.filePath(QString::number(backup++))))
            {
                return rollBack();
            }
        }
        for (const QString& top : std::as_const(tops))
        {
            const QString staged = staging.filePath(top);
            const QString target = QDir(root).filePath(top);
            const QFileInfo existing(target);
            if (existing.exists() || existing.isSymLink())
            {
                if (existing.isSymLink() || existing.isDir() != QFileInfo(staged).isDir())
                {
                    qWarning() << "Failed to open file:" << target;
                    return rollBack();
                }
                if ((existing.isDir() && !mergeExisting(target, staged)) ||
                    !move(target, backups.filePath(QString::number(backup++))))
                {
                    return rollBack();
                }
            }
            if (!move(staged, target))
            {
                return rollBack();
            }
        }
        return true;
    }

private:
    static QString stagingPath(const QString& root)
    {
        return QDir(root).filePath(QStringLiteral(".selvo_install_XXXXXX"));
    }

    QString root;
    QString prefix;
    bool made;
    QTemporaryDir staging;
    QSet<QString> tops;
};

} // namespace Tavrin::Selvo::Vevo
