/*
 * Adds models, items, backgrounds and effects to the user's content folders and removes them,
 * keeping the disk, the lists and the listeners in step. A registration checks its source, picks a
 * target, copies the files, refreshes the matching list and only then emits its signals, so a
 * listener already sees the refreshed list. Bad input and failed copies are reported by
 * exceptions, while a failed icon costs only a warning. Folders are removed recursively only when
 * they lie directly inside their content folder or were made by a registration that failed.
 */
#include "content_registration.hpp"

#include "file_copies.hpp"
#include "folders.hpp"
#include "framework/loading/load_limits.hpp"
#include "framework/loading/model_folder.hpp"
#include "framework/loading/safe_path.hpp"
#include "framework/pipeline/vevo_settings.hpp"
#include "framework/rendering/render_single_frame.hpp"
#include "settings.hpp"
#include "settings_impl.hpp"

#include <framework/base/file_writing.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickImageProvider>
#include <QtDebug>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// A name that is to become one folder of a content folder: "." and ".." would name the content
// folder itself or its parent.
bool isFolderName(const QString& name)
{
    // Both slashes are refused on every platform. Dots inside a longer name pass, so "a..b" is
    // accepted here.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

bool sameFolder(const QString& a, const QString& b)
{
    // The canonical path resolves links and "..", and is empty for a path that does not exist. The
    // empty test keeps two missing paths from counting as the same place.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// A real folder (no link) whose own place is directly inside root: the only thing an unregister
// call may remove recursively.
bool isFolderDirectlyIn(const QString& path, const QString& root)
{
    // cleanPath drops a trailing slash and resolves "..": "/models/cat/" becomes "/models/cat",
    // whose file name is "cat". Without it the name would be empty and the folder refused.
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // The parent is compared with root, so neither root itself nor a deeper folder such as
    // "/models/cat/sub" qualifies.
    return info.isDir() && !info.isSymLink() && isFolderName(info.fileName()) &&
           sameFolder(info.absolutePath(), root);
}

// Removes a registered content folder; false (nothing removed) for anything else.
bool removeContentFolder(const QString& path, const QString& root)
{
    if (path.isEmpty() || !isFolderDirectlyIn(path, root))
    {
        return false;
    }
    QDir(path).removeRecursively();
    return true;
}

bool isFileDirectlyIn(const QFileInfo& file, const QString& root)
{
    // Only the parent folder is compared: with root "/items", "/items/a.png" matches and
    // "/items/cat/a.png" does not.
    return sameFolder(file.absolutePath(), root);
}

// What a model, item or effect is registered from: a path that names something.
QFileInfo existingSource(const QString& srcPath)
{
    if (srcPath.isEmpty())
    {
        throw std::invalid_argument("Empty Path!");
    }
    QFileInfo source(srcPath);
    if (!source.exists())
    {
        throw std::invalid_argument("Invalid Path!");
    }
    return source;
}

// The log texts that differ between model and item icons. The pointers are not owned, so the texts
// must outlive the call, as string literals do.
struct IconTexts
{
    const char* start;
    const char* save;
    bool warnPath;
};

// A picture of the freshly registered model fitted into the icon size; a failure costs warnings
// only, the registration goes on without an icon.
void renderAutomaticIcon(const QString& modelJsonPath, const QString& iconPath, const QSize& iconSize,
                         const QSize& maskSize, const IconTexts& texts)
{
    // Exceptions must not leave this function: in the caller they would unwind past MadeFolder,
    // which would delete a newly made folder just because its icon failed.
    try
    {
        qDebug() << texts.start << modelJsonPath;
        const QImage frame = Framework::Rendering::renderSingleFrame(modelJsonPath, {600, maskSize});
        const QImage icon = Framework::Rendering::resizeCenter(frame, iconSize);
        if (icon.isNull())
        {
            qWarning() << "Failed to save icon!!";
            return;
        }
        qDebug() << texts.save << iconPath;
        if (!icon.save(iconPath))
        {
            qWarning() << "Failed to save icon!!" << iconPath;
        }
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what();
        if (texts.warnPath)
        {
            qWarning() << modelJsonPath;
        }
    }
}

// A folder made for one registration only: unless the registration keeps it, it goes again with
// whatever was copied into it, so that a failure leaves no empty or half-filled folder to show up
// in a list.
struct MadeFolder
{
    QString path;
    // False by default, so each early exit counts as a failure until the registration says
    // otherwise.
    bool kept = false;
    // Runs on a normal return as well as on an exception. If the folder was never created, there
    // is nothing to remove.
    ~MadeFolder()
    {
        if (!kept)
        {
            QDir(path).removeRecursively();
        }
    }
};

// The icon in a property is a name relative to its folder. A name whose file is missing counts as
// no icon, so the caller renders one.
bool namesFileIn(const QDir& folder, const QString& icon)
{
    if (icon.isEmpty())
    {
        return false;
    }
    const QString path = Framework::safeJoin(folder, icon);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The hub's in-memory picture store (the "ruvadovi" provider), one of its direct children.
QQuickImageProvider* imageProviderOf(QObject* hub)
{
    // The empty name matches a child of any name, so the first direct child that is an image
    // provider is taken. Without a hub the result is null, and callers must test for it.
    return hub ? hub->findChild<QQuickImageProvider*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

// The area is given as fractions of the image, not in pixels, and the products are cut to whole
// numbers. For an 800 by 600 image, x 0.25, y 0.5, width 0.5 and height 0.25 give a 400 by 150
// area at (200, 300).
QImage cropImage(QImage image, float x, float y, float width, float height)
{
    const int left = int(x * float(image.width()));
    const int top = int(y * float(image.height()));
    const int w = int(width * float(image.width()));
    const int h = int(height * float(image.height()));
    // An area that ends exactly at the edge is allowed: left 400 plus width 400 passes for an
    // image 800 wide. Outside that the whole image is returned, so the caller still has a picture
    // to use.
    if (left < 0 || top < 0 || left + w > image.width() || top + h > image.height())
    {
        qWarning() << "Failed to crop icon image! (Crop area is invalid)";
        return image;
    }
    QImage copy = image.copy(left, top, w, h);
    if (copy.isNull())
    {
        qWarning() << "Failed to crop icon image!";
        return image;
    }
    return copy;
}

// Copies a model and the files its JSON refers to into a folder of the user's model directory and
// returns the path of the copied JSON. An empty folderName means the folder is named after the
// model file.
QString Settings::registerModel(const QString& srcPath, const QString& folderName, bool downloaded)
{
    const QFileInfo source = existingSource(srcPath);
    const QString base = Framework::modelJsonBaseName(source.fileName()).trimmed();
    const QString name = folderName.isEmpty() ? base : folderName;
    // Checked before the name is joined to the model directory, because a name such as "a/b" would
    // lead to a nested folder that the scan does not list as a model.
    if (!isFolderName(name))
    {
        throw std::runtime_error("Invalid FileName!");
    }
    const QDir target(QDir(userModelDir()).filePath(name));
    // Registering again over a folder of that name keeps it: each of its files is either replaced
    // whole or left as it was.
    MadeFolder made{target.path(), QFileInfo::exists(target.path())};
    // The guard is in place before the first file is copied. If copying throws, a folder made by
    // this call goes again, while one that existed before stays.
    Framework::copyModelJsonRelativeFiles(source, target);
    const QString registeredPath = target.filePath(source.fileName());

    // The copy is read, not the source, so the icon test sees what really arrived in the target
    // folder.
    const std::optional<ModelInfo> info = readModelInfo(target);
    // A picture is rendered only when the property names no existing file and the folder search
    // finds no icon either, so an icon that came with the model is not replaced.
    if (info && !namesFileIn(target, info->property.icon) && Framework::findIconPath(target).isEmpty())
    {
        renderAutomaticIcon(registeredPath, target.filePath(QStringLiteral("ico_%1.png").arg(base)),
                            Framework::modelIconSize, maskTextureSize(),
                            {"Create auto model icon.", "Save auto model icon.", true});
    }

    // Set before the refresh and the signals: from here on the files are complete, and an
    // exception in a later step must not delete them.
    made.kept = true;
    updateModelList();
    emit modelListChanged();
    emit modelRegistered(srcPath, registeredPath, downloaded);
    return registeredPath;
}

// Expects the model's folder and not its JSON file. Any path that is not a folder directly inside
// the model directory is ignored: nothing is removed and no signal is sent.
void Settings::unregisterModel(const QString& path)
{
    if (!removeContentFolder(path, userModelDir()))
    {
        return;
    }
    updateModelList();
    emit modelListChanged();
    emit modelUnregistered(path);
}

// Accepts a model JSON, a single image file or a folder of images. Each call makes a new folder,
// so registering the same source twice gives two items.
QString Settings::registerItem(const QString& srcPath)
{
    const QFileInfo source = existingSource(srcPath);
    const QString items = userItemDir();
    // A file lying loose in the item directory is refused; items live in folders of their own, and
    // unregisterItem refuses such a file too.
    if (isFileDirectlyIn(source, items))
    {
        throw std::invalid_argument("Direct Item Path!");
    }
    const bool isModel = Framework::isModelJsonFile(source);
    // For images the name ends at the first dot, so "cat.v2.png" gives "cat". The copied file
    // itself keeps its full name.
    const QString name =
        (isModel ? Framework::modelJsonBaseName(source.fileName()) : source.baseName()).trimmed();
    if (!isFolderName(name))
    {
        throw std::runtime_error("Invalid FileName!");
    }

    const QDir itemDir(items);
    QString folderName = name;
    // Takes the first free name: with "cat" and "cat (1)" present, the new folder is "cat (2)". An
    // existing item is therefore never copied into.
    for (int n = 1; itemDir.exists(folderName); ++n)
    {
        folderName = QStringLiteral("%1 (%2)").arg(name).arg(n);
    }
    if (!QDir().mkpath(itemDir.filePath(folderName)))
    {
        throw std::runtime_error("Failed to make path!");
    }
    const QDir target(itemDir.filePath(folderName));
    // No earlier folder needs protecting here, since the loop above chose an unused name. kept
    // stays false, and each throw below removes the new folder with its contents.
    MadeFolder made{target.path()};

    QString registeredPath;
    if (isModel)
    {
        Framework::copyModelJsonRelativeFiles(source, target);
        registeredPath = target.filePath(source.fileName());
        const std::optional<ItemInfo> info = readItemInfo(target);
        // readItemInfo has already entered an icon found in the folder, so this one test covers
        // both that icon and one named by the document.
        if (info && !namesFileIn(target, info->property.icon))
        {
            renderAutomaticIcon(registeredPath, target.filePath(QStringLiteral("ico_%1.png").arg(name)),
                                Framework::itemIconSize, maskTextureSize(),
                                {"Create auto item icon.", "Save auto item icon.", false});
        }
    }
    else if (Framework::isImageFile(source))
    {
        registeredPath = target.filePath(source.fileName());
        if (!QtEx::copyFileOverwrite(srcPath, registeredPath))
        {
            throw std::runtime_error("Failed to copy item file!");
        }
        qInfo() << "Copy File:" << registeredPath;
    }
    else
    {
        // The source exists but is neither a model nor an image file, so only a folder is still
        // acceptable.
        if (!source.isDir())
        {
            throw std::invalid_argument("Invalid format!");
        }
        // A folder without usable images is a failure. It has its own exception type so that a
        // caller can tell it from other errors.
        if (QtEx::copyImageFiles(QDir(srcPath), target) == 0)
        {
            throw NoSequenceImageDir("No image dir!");
        }
        qInfo() << "Copy Files:" << srcPath << target.path();
        // A set of images is known by its folder, the other two kinds by their file. This matches
        // the url that readItemInfo builds for them.
        registeredPath = target.path();
    }

    // Set before the refresh and the signals, so that an exception from either cannot delete the
    // finished copy.
    made.kept = true;
    updateItemList();
    emit itemListChanged();
    emit itemRegistered(srcPath, registeredPath, false);
    return registeredPath;
}

// Takes either the item's file or its folder, as registerItem may return both. Unlike
// unregisterModel it throws on an unsuitable path instead of ignoring it.
void Settings::unregisterItem(const QString& path)
{
    if (path.isEmpty())
    {
        throw std::invalid_argument("Empty Path! (Settings::unregisterItem)");
    }
    const QFileInfo info(path);
    if (!info.exists())
    {
        throw std::invalid_argument("Invalid Path! (Settings::unregisterItem)");
    }
    const QString items = userItemDir();
    // The folder of such a file is the item directory itself, so it is refused before the parent
    // is taken as the folder to delete.
    if (info.isFile() && isFileDirectlyIn(info, items))
    {
        throw std::invalid_argument("Direct Item Path! (Settings::unregisterItem)");
    }
    QString folder;
    if (info.isFile())
    {
        // For a file the whole folder around it goes: "/items/cat/a.png" leads to the removal of
        // "/items/cat".
        folder = info.absolutePath();
    }
    else if (info.isDir())
    {
        folder = info.absoluteFilePath();
    }
    else
    {
        throw std::runtime_error("Invalid file type! (Settings::unregisterItem)");
    }
    // Only an item's own folder goes: a file elsewhere must not take its whole folder with it.
    if (!isFolderDirectlyIn(folder, items))
    {
        throw std::invalid_argument("Invalid Path! (Settings::unregisterItem)");
    }
    QDir(folder).removeRecursively();
    updateItemList();
    emit itemListChanged();
    emit itemUnregistered(path);
}

bool Settings::isRegisteredItem(const QString& path) const
{
    return path.startsWith(userItemDir()) && QFileInfo::exists(path);
}

// Reads an item's settings from its document again and puts them into the list entry in memory;
// nothing is written to disk. A URL that matches no entry changes nothing, and itemLoaded is still
// emitted.
void Settings::loadItem(const QUrl& itemUrl, const QString& vevoJsonPath)
{
    if (!itemUrl.isLocalFile())
    {
        throw std::invalid_argument("Invalid item URL!");
    }
    for (int i = 0; i < d->itemInfoList.size(); ++i)
    {
        // The parameter hides the method of the same name, so the call needs "this->".
        if (this->itemUrl(i) != itemUrl)
        {
            continue;
        }
        const auto bytes = Framework::readRegularFile(vevoJsonPath, Framework::defaultLoadLimits().fileBytes);
        if (!bytes)
        {
            throw std::runtime_error("Failed to open file");
        }
        // The whole property is replaced, without the defaults that readItemInfo fills in from
        // folder and file names. If loading throws, the entry keeps its old property.
        d->itemInfoList[i].property = Framework::VevoSettings::compatibilityLoad(*bytes).item;
    }
    emit itemLoaded();
}

// Copies one file into the background folder under a free name and returns the new path. An
// existing background is not overwritten.
QString Settings::registerBackground(const QString& srcPath)
{
    if (srcPath.isEmpty())
    {
        throw std::invalid_argument("Empty Path!");
    }
    const QFileInfo source(srcPath);
    const QString backgrounds = userBackgroundDir();
    // A file that already lies in the background folder is refused; otherwise the search for a
    // free name below would make a numbered duplicate of it.
    if (!source.isFile() || isFileDirectlyIn(source, backgrounds))
    {
        throw std::invalid_argument("Invalid Path!");
    }
    const QDir folder(backgrounds);
    if (!folder.exists())
    {
        if (!QDir().mkpath(backgrounds))
        {
            throw std::runtime_error("Failed to create background dir!");
        }
        qInfo() << "Created Dir:" << backgrounds;
    }
    QString target = folder.filePath(source.fileName());
    // The number goes before the suffix: if "sky.png" exists, "sky (1).png" is tried next, then
    // "sky (2).png".
    for (int n = 1; QFileInfo::exists(target); ++n)
    {
        target =
            folder.filePath(QStringLiteral("%1 (%2).%3").arg(source.baseName()).arg(n).arg(source.suffix()));
    }
    if (!QtEx::copyFileOverwrite(srcPath, target))
    {
        throw std::runtime_error("Failed to copy background file!");
    }
    qInfo() << "Copy File:" << target;
    updateBackgroundList();
    emit backgroundRegistered(srcPath, target);
    return target;
}

// Removes a single file, and only one directly inside the background folder; folders and files
// elsewhere are refused with an exception.
void Settings::unregisterBackground(const QString& path)
{
    if (path.isEmpty())
    {
        throw std::invalid_argument("Empty Path!");
    }
    const QFileInfo info(path);
    if (!info.isFile() || !isFileDirectlyIn(info, userBackgroundDir()))
    {
        throw std::invalid_argument("Invalid Path!");
    }
    // A failed removal throws before the refresh and the signal, so listeners are not told of a
    // removal that did not happen.
    if (!QFile::remove(path))
    {
        throw std::runtime_error("Failed to remove file!");
    }
    qInfo() << "Remove File:" << path;
    updateBackgroundList();
    emit backgroundUnregistered(path);
}

// Copies an effect file and the icons beside it into a folder named after the file, and returns
// that folder. An existing folder of that name is reused, so registering again replaces its files.
QString Settings::registerEffect(const QString& srcPath)
{
    const QFileInfo source = existingSource(srcPath);
    // baseName stops at the first dot, so "glow.effect.json" goes into the folder "glow".
    const QString name = source.baseName().trimmed();
    if (name.isEmpty())
    {
        throw std::runtime_error("Invalid FileName!");
    }
    const QString folder = QDir(userEffectDir()).filePath(name);
    if (!QDir().mkpath(folder))
    {
        throw std::runtime_error("Failed to make path!");
    }
    const QString target = QDir(folder).filePath(source.fileName());
    // Resolved, so that another spelling of the registered file (case, links) never copies the
    // file onto itself.
    if (QFileInfo::exists(target) && sameFolder(srcPath, target))
    {
        // The file is already in place, so the call ends without a copy, a refresh or a signal,
        // and still returns the folder as a new registration would.
        qInfo() << "Already exists:" << target;
        return folder;
    }
    if (!QtEx::copyFileOverwrite(srcPath, target))
    {
        throw std::runtime_error("Failed to copy effect file!");
    }
    qInfo() << "Copy File:" << target;

    QDir sourceFolder = source.absoluteDir();
    sourceFolder.setNameFilters({QStringLiteral("*.png")});
    for (const QFileInfo& icon : sourceFolder.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name))
    {
        qDebug() << "!!!" << icon.filePath();
        // The source folder may hold other pictures, such as a whole download directory; only
        // those recognised as icons are copied.
        if (!Framework::isImplicitIconFile(icon))
        {
            continue;
        }
        const QString copy = QDir(folder).filePath(icon.fileName());
        if (!QtEx::copyFileOverwrite(icon.filePath(), copy))
        {
            throw std::runtime_error("Failed to copy effect file!");
        }
        qInfo() << "Copy File:" << copy;
    }

    // The refresh waits until the icons are copied, because readEffectInfo lists only the files it
    // finds at that moment.
    updateEffectList();
    emit effectListChanged();
    emit effectRegistered(srcPath, folder);
    return folder;
}

// Writes a preset from a finished JSON document and makes its icon from a picture in the hub's
// store. The last four values are the crop area, in fractions of the picture as cropImage expects.
// Returns the path of the JSON file, not its folder.
QString Settings::createEffect(const QString& name, const QString& imageKey, const QByteArray& document,
                               float x, float y, float width, float height)
{
    if (name.isEmpty() || imageKey.isEmpty())
    {
        throw std::invalid_argument("Empty path!");
    }
    if (document.isEmpty())
    {
        throw std::invalid_argument("Empty ByteArray!");
    }
    // The name becomes a folder and a file name: it must not reach out of the effect folder.
    if (!isFolderName(name) || name.contains(QStringLiteral("..")))
    {
        throw std::invalid_argument("Invalid effect name!");
    }
    const QString folder = QDir(userEffectDir()).filePath(name);
    if (!QDir().mkpath(folder))
    {
        throw std::runtime_error("Failed to make path!");
    }
    const QString filePath = QDir(folder).filePath(QStringLiteral("%1.effect.json").arg(name));
    // Written beside the preset and put in its place only when whole: a failed write keeps an
    // earlier preset of the same name as it was.
    const Framework::FileWriteResult written = Framework::writeFileWhole(filePath, document);
    if (!written)
    {
        // The reason goes to the log only; the exception carries a fixed text.
        qWarning() << "Failed to write" << filePath << written.reason;
        throw std::runtime_error("Failed to write effect.json file!!");
    }

    // The picture stays null without a hub or provider, or when the provider returns none for the
    // key. The preset is then created without an icon.
    QImage picture;
    if (QQuickImageProvider* provider = imageProviderOf(d->hub))
    {
        QSize size;
        // The empty QSize asks for no particular size, so the crop works on the picture as the
        // provider holds it.
        picture = provider->requestImage(imageKey, &size, QSize());
    }
    if (!picture.isNull())
    {
        const QImage cropped = cropImage(picture, x, y, width, height);
        // The shorter side becomes 200 and the aspect ratio is kept: 400 by 150 becomes about 533
        // by 200, and 300 by 600 becomes 200 by 400. A square takes the width branch.
        const QImage icon = cropped.width() > cropped.height()
                                ? cropped.scaledToHeight(200, Qt::SmoothTransformation)
                                : cropped.scaledToWidth(200, Qt::SmoothTransformation);
        if (!icon.save(folder + QStringLiteral("/ico_") + name + QStringLiteral(".png"), "PNG"))
        {
            // The preset is already on disk and usable, so a failed icon is only logged.
            qWarning() << "Failed to save icon image!";
        }
    }

    // Comes after the icon is saved, so that the scan finds the icon along with the preset.
    updateEffectList();
    emit effectListChanged();
    emit effectCreated(filePath);
    return filePath;
}

// Expects the effect's folder, as registerEffect returns it. The JSON path that createEffect
// returns is not a folder, so it is ignored here without a signal.
void Settings::unregisterEffect(const QString& path)
{
    if (!removeContentFolder(path, userEffectDir()))
    {
        return;
    }
    updateEffectList();
    emit effectListChanged();
    emit effectUnregistered(path);
}

} // namespace Tavrin::Selvo::Vevo
