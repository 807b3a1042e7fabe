/*
 * Finds the files that belong to a model or picture folder, and copies or packs them as a set.
 * Searches go through the folder in name order and return paths relative to it. listModelFiles
 * gathers what a model3.json and its .vevo.json refer to; the copying and packing functions then
 * pass each path through safeJoin before touching the disk. A broken model3.json throws, while an
 * unreadable .vevo.json only shortens the list.
 */
#include "framework/loading/model_folder.hpp"

#include "archive_reader.hpp"
#include "framework/base/file_writing.hpp"
#include "framework/loading/load_limits.hpp"
#include "framework/loading/safe_path.hpp"
#include "vevo_json.hpp"

#include <QDebug>
#include <QFile>
#include <QImageReader>

#include <vantor_model_setting.hpp>

#include <stdexcept>

namespace Tavrin::Selvo::Framework
{
namespace
{

const QLatin1String modelJsonSuffix(".model3.json");
const QLatin1String vevoJsonSuffix(".vevo.json");
// Matched with case, unlike the suffixes: "Ico_a.png" counts as a frame picture, not as an icon.
const QLatin1String iconPrefix("ico_");

bool endsWithNoCase(const QString& path, QLatin1String suffix)
{
    return path.endsWith(suffix, Qt::CaseInsensitive);
}

QFileInfoList filesOf(const QDir& folder)
{
    // Sorting by name makes "the first match" the same on each run. Symbolic links are left out,
    // so the searches built on this do not find linked files.
    return folder.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
}

QFileInfoList subfoldersOf(const QDir& folder)
{
    // Without NoDotAndDotDot the recursive searches would enter the folder itself and its parent
    // again.
    return folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Stops at the first accepted file, which matters because the picture test has to open each
// candidate.
QString firstFile(const QDir& folder, bool (*accept)(const QFileInfo&))
{
    for (const QFileInfo& info : filesOf(folder))
    {
        if (accept(info))
            return info.fileName();
    }
    return {};
}

bool isFramePicture(const QFileInfo& info)
{
    // The name is tested first, so icon files are ruled out without being opened.
    return !info.fileName().startsWith(iconPrefix) && isImageFile(info);
}

// The .vevo.json of the folder, parsed; nothing, after a warning, when it cannot be read or parsed.
std::optional<VevoSettingsDocument> readFolderDocument(const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    const auto bytes = readRegularFile(path, defaultLoadLimits().fileBytes);
    if (!bytes)
    {
        qWarning() << QStringLiteral("Failed to open file: %1").arg(path);
        return std::nullopt;
    }
    return detail::parseVevoJson(*bytes);
}

// The .vevo.json's motion and expression files; what was gathered before a failure.
QList<QString> listVevoJsonFiles(const QDir& folder)
{
    const QString name = findVevoJsonPath(folder);
    if (name.isEmpty())
        return {};
    const auto document = readFolderDocument(folder, name);
    if (!document)
        return {};
    QList<QString> files;
    for (const MotionProperty& motion : document->motions)
    {
        // Motions whose key equals one of these constants name no file and must not reach the list
        // of files to copy.
        if (motion.fileKey != MotionProperty::clearKey && motion.fileKey != MotionProperty::stopKey)
            files.append(motion.fileKey);
    }
    for (const ExpressionProperty& expression : document->expressions)
    {
        if (expression.fileKey != ExpressionProperty::clearKey)
            files.append(expression.fileKey);
    }
    return files;
}

// Lists the model file first, then the files it names, the .vevo.json, the files that one names,
// and the icon. Paths are relative to the model's folder and are not checked for existence here.
QList<QString> listModelFiles(const QFileInfo& modelJson)
{
    if (!isModelJsonFile(modelJson))
        throw std::runtime_error("Invalid model3.json File Info!");
    const auto bytes = readRegularFile(modelJson.filePath(), defaultLoadLimits().fileBytes);
    if (!bytes)
        throw std::runtime_error("Failed to open model.json!!");
    // The view borrows the bytes instead of copying them; they are declared earlier and so outlive
    // the parsed settings.
    const Vantor::Framework::Ex::VantorModelSettingJsonEx json(
        std::string_view(bytes->constData(), std::size_t(bytes->size())));
    if (json.isError())
        throw std::runtime_error("Invalid model3.json!");

    const QDir folder = modelJson.dir();
    QList<QString> list{modelJson.fileName()};
    for (const std::string& file : json.allFiles())
        list.append(QString::fromStdString(file));
    // This and the icon lookup give an empty string when nothing is found; the loop below drops
    // it.
    list.append(findVevoJsonPath(folder));
    list.append(listVevoJsonFiles(folder));
    list.append(findIconPath(folder));

    // Keeps the first of equal paths, so that an icon also used as a texture is not copied or
    // packed twice. The comparison is of plain text: "a.png" and "./a.png" both stay.
    QList<QString> unique;
    for (const QString& path : list)
    {
        if (!path.isEmpty() && !unique.contains(path))
            unique.append(path);
    }
    return unique;
}

} // namespace

// The Path tests look only at the text and work for archive entries too; the File tests further
// down also require an existing file.
bool isModelJsonPath(const QString& path)
{
    return endsWithNoCase(path, modelJsonSuffix);
}
bool isVevoJsonPath(const QString& path)
{
    return endsWithNoCase(path, vevoJsonSuffix);
}
bool isEffectJsonPath(const QString& path)
{
    return endsWithNoCase(path, QLatin1String(".effect.json"));
}
bool isSceneJsonPath(const QString& path)
{
    return endsWithNoCase(path, QLatin1String(".scene.json"));
}

bool isModelJsonFile(const QFileInfo& info)
{
    return info.isFile() && isModelJsonPath(info.filePath());
}
bool isVevoJsonFile(const QFileInfo& info)
{
    return info.isFile() && isVevoJsonPath(info.filePath());
}
bool isEffectJsonFile(const QFileInfo& info)
{
    return info.isFile() && isEffectJsonPath(info.filePath());
}
bool isSceneJsonFile(const QFileInfo& info)
{
    return info.isFile() && isSceneJsonPath(info.filePath());
}

QString modelJsonBaseName(const QString& path)
{
    if (!isModelJsonPath(path))
        return {};
    const QString name = QFileInfo(path).fileName();
    // Cutting by length works in whatever case the suffix is written: "b.MODEL3.JSON" has 13
    // characters, the suffix 12, and "b" remains.
    return name.left(name.size() - modelJsonSuffix.size());
}

bool isImageFile(const QFileInfo& info)
{
    // canRead does not decode the whole picture, so a file accepted here may still fail when it is
    // read.
    return info.isFile() && QImageReader(info.filePath()).canRead();
}

bool isImplicitIconFile(const QFileInfo& info)
{
    return info.fileName().startsWith(iconPrefix) && isImageFile(info);
}

int imageCount(const QFileInfo& info)
{
    return isImageFile(info) ? QImageReader(info.filePath()).imageCount() : 0;
}

bool isOfficialDir(const QFileInfo& info)
{
    return info.isDir() && info.fileName().startsWith(QLatin1String("selvo_official_"));
}

FileWriteResult copyFileWhole(const QString& source, const QString& destination)
{
    QFile from(source);
    if (!QFileInfo(source).isFile() || !from.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("the file could not be read")};
    const QByteArray bytes = from.readAll();
    if (from.error() != QFileDevice::NoError)
        return {false, QStringLiteral("the file could not be read")};
    // Anything but a regular file in the way goes first; a regular one is replaced whole.
    const QFileInfo to(destination);
    // The link test stands apart from exists(), which follows links and is false for a dangling
    // one. Removing the link keeps the write from landing on its target. A folder in the way
    // cannot be removed like this and is reported as a failure.
    if ((to.isSymLink() || (to.exists() && !to.isFile())) && !QFile::remove(destination))
        return {false, QStringLiteral("the file in the way could not be removed")};
    return writeFileWhole(destination, bytes);
}

bool copyFileOverwrite(const QString& source, const QString& destination)
{
    const FileWriteResult copied = copyFileWhole(source, destination);
    if (!copied)
        qWarning().noquote() << "Failed to copy" << source << "to" << destination << ":" << copied.reason;
    return copied.ok;
}

// A match in the folder itself wins over any in a subfolder, and depth counts the levels below
// that may be entered; 0 means this folder only. Each level puts its own name in front, so
// "m.model3.json" found in "sub" comes back as "sub/m.model3.json".
QString findModelJsonPath(const QDir& folder, int depth)
{
    for (const QFileInfo& info : filesOf(folder))
    {
        if (isModelJsonPath(info.fileName()))
            return info.fileName();
    }
    if (depth > 0)
    {
        for (const QFileInfo& sub : subfoldersOf(folder))
        {
            const QString hit = findModelJsonPath(QDir(sub.filePath()), depth - 1);
            if (!hit.isEmpty())
                return sub.fileName() + QLatin1Char('/') + hit;
        }
    }
    return {};
}

// Walks in the same order as findModelJsonPath but keeps every match, so the first element is what
// that function would return.
QList<QString> findModelJsonPaths(const QDir& folder, int depth)
{
    QList<QString> paths;
    for (const QFileInfo& info : filesOf(folder))
    {
        if (isModelJsonPath(info.fileName()))
            paths.append(info.fileName());
    }
    if (depth > 0)
    {
        for (const QFileInfo& sub : subfoldersOf(folder))
        {
            for (const QString& hit : findModelJsonPaths(QDir(sub.filePath()), depth - 1))
                paths.append(sub.fileName() + QLatin1Char('/') + hit);
        }
    }
    return paths;
}

QString findVevoJsonPath(const QDir& folder)
{
    for (const QFileInfo& info : filesOf(folder))
    {
        if (isVevoJsonPath(info.fileName()))
            return info.fileName();
    }
    return {};
}

QString findImplicitIconPath(const QDir& folder)
{
    return firstFile(folder, &isImplicitIconFile);
}

// The model's icon comes before the item's, and an "ico_" picture is the last resort. An icon
// named by the document is returned as written, without a check that it exists, while the fallback
// has been tested as a readable picture.
QString findIconPath(const QDir& folder)
{
    const QString name = findVevoJsonPath(folder);
    if (!name.isEmpty())
    {
        if (const auto document = readFolderDocument(folder, name))
        {
            if (!document->model.icon.isEmpty())
                return document->model.icon;
            if (!document->item.icon.isEmpty())
                return document->item.icon;
        }
    }
    return findImplicitIconPath(folder);
}

QList<QString> findImagePaths(const QDir& folder)
{
    QList<QString> paths;
    for (const QFileInfo& info : filesOf(folder))
    {
        if (isFramePicture(info))
            paths.append(info.fileName());
    }
    return paths;
}

void copyModelJsonRelativeFiles(const QFileInfo& modelJson, const QDir& destination)
{
    if (!isModelJsonFile(modelJson))
        throw std::invalid_argument("Invalid model3.json File Info!");
    const QDir source = modelJson.dir();
    // Rejected up front, since each file would otherwise be copied over itself.
    if (source == destination)
        throw std::invalid_argument("Source and Destination dirs are same!");
    qDebug() << "copyModelJsonRelativeFiles:" << modelJson.filePath() << ">>"
             << QDir::cleanPath(destination.path());

    for (const QString& relative : listModelFiles(modelJson))
    {
        // A missing relative file is only skipped, so an incomplete model can still be copied.
        // Absolute paths pass on to safeJoin below.
        if (!QFileInfo::exists(source.filePath(relative)) && !QDir::isAbsolutePath(relative))
        {
            qWarning() << "No file" << relative;
            continue;
        }
        // Both ends are joined, because the same relative path must stay inside the source when
        // read and inside the destination when written.
        const QString from = safeJoin(source, relative);
        const QString to = safeJoin(destination, relative);
        if (from.isEmpty() || to.isEmpty())
        {
            qWarning() << "File is not copied because it is outside root dir.";
            continue;
        }
        // A path such as "motions/a.json" needs its folder before the file can be written; mkpath
        // also succeeds when the folder is already there.
        if (!QDir().mkpath(QFileInfo(to).absolutePath()))
            throw std::runtime_error("Failed to mkpath!");
        if (const FileWriteResult copied = copyFileWhole(from, to); !copied)
        {
            qWarning() << "Failed to copy" << from << "to" << to << ":" << copied.reason;
            // Ends the copy at once; files copied earlier stay in the destination.
            throw std::runtime_error(
                QStringLiteral("Failed to copy file! %1: %2").arg(relative, copied.reason).toStdString());
        }
    }
}

// The kind of entry decides what is packed: a model brings its referenced files, a picture its
// .vevo.json and icon, a folder its files. A missing entry or any other kind throws.
QByteArray zip(const QFileInfo& entry)
{
    if (!entry.exists())
        throw std::invalid_argument(
            QStringLiteral("File not exists! %1").arg(entry.filePath()).toStdString());
    QDir folder;
    QList<QString> paths;
    if (isModelJsonFile(entry))
    {
        folder = entry.dir();
        paths = listModelFiles(entry);
    }
    else if (isImageFile(entry))
    {
        folder = entry.dir();
        paths.append(entry.fileName());
        const QString vevoJson = findVevoJsonPath(folder);
        if (!vevoJson.isEmpty())
            paths.append(vevoJson);
        const QString icon = findIconPath(folder);
        if (!icon.isEmpty())
            paths.append(icon);
    }
    else if (entry.isDir())
    {
        folder = QDir(entry.filePath());
        // Takes the folder's direct files only; subfolders are not entered.
        paths = folder.entryList(QDir::Files, QDir::NoSort);
    }
    else
    {
        throw std::invalid_argument("Invalid format!");
    }
    return zip(folder, paths);
}

QByteArray zip(const QDir& folder, const QList<QString>& paths)
{
    if (!folder.exists())
    {
        qWarning() << "Failed to cd" << folder.path();
        return {};
    }
    std::vector<detail::PackedFile> files;
    for (const QString& relative : paths)
    {
        const QString path = safeJoin(folder, relative);
        if (path.isEmpty())
        {
            qWarning() << "Left out of the archive, outside the folder:" << relative;
            continue;
        }
        // The entry keeps the relative name while the content is read from the joined path, so
        // unpacking restores the layout of the folder.
        files.push_back({relative, path});
    }
    // The result is a gzip-compressed tar, and it is empty when the archive would pass the size
    // limit.
    return detail::zipOnMemory(files, defaultLoadLimits());
}

} // namespace Tavrin::Selvo::Framework
