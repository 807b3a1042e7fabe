#include "framework/loading/image_load_manager.hpp"

#include "framework/loading/archive.hpp"
#include "framework/loading/load_limits.hpp"
#include "framework/loading/model_folder.hpp"
#include "framework/loading/safe_path.hpp"
#include "model_paths.hpp"
#include "vevo_json.hpp"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace Tavrin::Selvo::Framework
{
namespace
{

namespace Ex = Vantor::Framework::Ex;
using Ex::FileError;
using Ex::FileType;

Ex::ImageLoadError failure(const QString& path, FileError error, FileType type)
{
    Ex::ImageLoadError e;
    e.add(path.toStdString(), error, type, std::string());
    return e;
}

// What one load may still decode; shared by every source of the load. The frames kept never hold
// more than the byte limit together; what one decode takes on the way is bounded by the image
// reader's own allocation limit.
struct FrameBudget
{
    std::int64_t frames = defaultLoadLimits().frameCount;
    std::int64_t bytes = defaultLoadLimits().frameBytes;
    bool warned = false;

    // Whether the reader may decode its next frame: one is left, and the bytes left hold the
    // larger of the size the reader announces and the largest frame this source gave so far. A
    // GIF announces the next frame's own rectangle, while every frame it decodes is the whole
    // canvas.
    bool admits(const QImageReader& reader, std::int64_t largestFrame)
    {
        const QSize size = reader.size();
        const std::int64_t announced = size.isValid() ? std::int64_t(size.width()) * size.height() * 4 : 0;
        if (frames <= 0 || std::max(announced, largestFrame) > bytes)
            return stop();
        return true;
    }

    // Charges one decode and the real size of the frame it gave; false when the frame does not
    // fit in what is left, and is then not kept.
    bool charge(const QImage& frame)
    {
        --frames;
        const std::int64_t size = frame.sizeInBytes();
        if (size > bytes)
            return stop();
        bytes -= size;
        return true;
    }

private:
    bool stop()
    {
        if (!warned)
            qWarning() << "Stopped decoding: the image item has too many or too large frames";
        warned = true;
        return false;
    }
};

// Appends the frames of one source, as many as the budget holds. False when the reader cannot
// read it at all.
bool readImageFrames(QImageReader& reader, ImageFiles& files, FrameBudget& budget)
{
    if (!reader.canRead())
        return false;
    if (reader.supportsAnimation())
    {
        int remaining = reader.imageCount();
        if (remaining <= 0)
        {
            files.interval = reader.nextImageDelay();
            return true;
        }
        // The delay is known only once the first frame was read; before that the reader answers
        // a default.
        bool first = true;
        std::int64_t largestFrame = 0;
        while (remaining > 0 && reader.canRead() && budget.admits(reader, largestFrame))
        {
            const QImage frame = reader.read();
            if (first)
            {
                files.interval = reader.nextImageDelay();
                first = false;
            }
            largestFrame = std::max<std::int64_t>(largestFrame, frame.sizeInBytes());
            if (!budget.charge(frame))
                break;
            if (!frame.isNull())
                files.images.append(frame);
            --remaining;
        }
        return true;
    }
    if (budget.admits(reader, 0))
    {
        const QImage picture = reader.read();
        if (budget.charge(picture) && !picture.isNull())
            files.images.append(picture);
    }
    return true;
}

// Decodes bytes; the suffix of name is a hint, the content decides.
bool readImageBytes(const QByteArray& bytes, const QString& name, ImageFiles& files, FrameBudget& budget)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QFileInfo(name).suffix().toLower().toLatin1());
    reader.setDecideFormatFromContent(true);
    return readImageFrames(reader, files, budget);
}

// Decodes a regular file within the size limit; false for anything else or an unreadable one.
bool readImageFile(const QString& path, ImageFiles& files, FrameBudget& budget)
{
    const auto bytes = readRegularFile(path, defaultLoadLimits().fileBytes);
    return bytes && readImageBytes(*bytes, path, files, budget);
}

void readFolderVevoJson(const QDir& folder, ImageFiles& files)
{
    const QString name = findVevoJsonPath(folder);
    if (name.isEmpty())
        return;
    const QString path = folder.filePath(name);
    files.vevoJsonUrl = QUrl::fromLocalFile(path);
    const auto bytes = readRegularFile(path, defaultLoadLimits().fileBytes);
    if (!bytes)
    {
        qWarning() << "Failed to load vevo.json" << name;
        return;
    }
    if (auto document = detail::parseVevoJson(*bytes))
        files.vevoSettings = std::move(*document);
}

ImageLoadResult loadPicture(const QString& path)
{
    ImageFiles files;
    files.path = path;
    FrameBudget budget;
    if (!readImageFile(path, files, budget))
        return failure(path, FileError::InvalidImage, FileType::GeneralImage);
    if (files.images.isEmpty())
        return failure(path, FileError::Empty, FileType::GeneralImage);
    const QFileInfo info(path);
    const QDir folder = info.dir();
    readFolderVevoJson(folder, files);
    ItemProperty& item = files.vevoSettings.item;
    if (item.name.isEmpty())
        item.name = info.baseName();
    if (item.icon.isEmpty())
        item.icon = findImplicitIconPath(folder);
    if (item.icon.isEmpty())
        item.icon = path;
    return files;
}

ImageLoadResult loadFrameFolder(const QString& home)
{
    ImageFiles files;
    files.path = detail::homePrefix(home);
    const QDir folder(home);
    FrameBudget budget;
    const QList<QString> names = findImagePaths(folder);
    for (const QString& name : names)
        readImageFile(folder.filePath(name), files, budget);
    if (files.images.isEmpty())
        return failure(home, FileError::Empty, FileType::GeneralAnimationDir);
    readFolderVevoJson(folder, files);
    ItemProperty& item = files.vevoSettings.item;
    if (item.name.isEmpty())
        item.name = folder.dirName();
    if (item.icon.isEmpty())
        item.icon = findImplicitIconPath(folder);
    if (item.icon.isEmpty() && !names.isEmpty())
        item.icon = names.front();
    return files;
}

bool isRootEntry(const QString& path)
{
    return path == QFileInfo(path).fileName();
}

ImageLoadResult loadArchive(const ImageLoadRequest& request, const QString& errorPath)
{
    QList<ArchiveEntry> entries;
    try
    {
        entries = request.loadType() == ImageLoadRequest::Zip ? unzipOnMemory(request.zip())
                                                              : unzipOnMemory(request.zipPath());
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what();
        return failure(errorPath, FileError::LoadFailed, FileType::GeneralImage);
    }
    ImageFiles files;
    FrameBudget budget;
    for (const auto& [path, bytes] : entries)
    {
        if (isRootEntry(path) && !path.startsWith(QLatin1String("ico_")))
            readImageBytes(bytes, path, files, budget);
    }
    if (files.images.isEmpty())
        return failure(errorPath, FileError::Empty, FileType::GeneralImage);
    for (const auto& [path, bytes] : entries)
    {
        if (!isRootEntry(path) || !isVevoJsonPath(path))
            continue;
        if (auto document = detail::parseVevoJson(bytes))
        {
            files.vevoSettings = std::move(*document);
            break;
        }
    }
    return files;
}

} // namespace

ImageLoadRequest::ImageLoadRequest(QObject* parent) : QObject(parent) {}

ImageLoadRequest::LoadType ImageLoadRequest::loadType() const
{
    if (!m_imagePath.isEmpty())
        return ImagePath;
    if (!m_home.isEmpty())
        return Dir;
    if (!m_zip.isEmpty())
        return Zip;
    if (!m_zipPath.isEmpty())
        return ZipPath;
    return Invalid;
}

ImageLoadManager::ImageLoadManager(QObject* parent) : QObject(parent) {}

ImageLoadResult ImageLoadManager::load(const ImageLoadRequest& request, ImageLoadProgress* progress)
{
    emit loadingBegan(request, progress);
    switch (request.loadType())
    {
    case ImageLoadRequest::ImagePath:
        return loadPicture(request.imagePath());
    case ImageLoadRequest::Dir:
        return loadFrameFolder(request.home());
    case ImageLoadRequest::Zip:
        return loadArchive(request, QString());
    case ImageLoadRequest::ZipPath:
        return loadArchive(request, request.zipPath());
    case ImageLoadRequest::Invalid:
        break;
    }
    return failure(QString(), FileError::LoadFailed, FileType::GeneralImage);
}

ImageLoadResult ImageLoadManager::load(const QString& path, ImageLoadProgress* progress)
{
    ImageLoadRequest request;
    if (QFileInfo(path).isDir())
        request.setHome(path);
    else if (path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        request.setZipPath(path);
    else
        request.setImagePath(path);
    return load(request, progress);
}

ImageLoadResult ImageLoadManager::load(const QUrl& url, ImageLoadProgress* progress)
{
    return load(url.toLocalFile(), progress);
}

ImageLoadResult ImageLoadManager::load(const QByteArray& zip, ImageLoadProgress* progress)
{
    ImageLoadRequest request;
    request.setZip(zip);
    return load(request, progress);
}

} // namespace Tavrin::Selvo::Framework
