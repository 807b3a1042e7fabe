// The preset side of the effect context: saving the scene's effects as a preset with a cropped
// icon, importing preset files and folders, applying, removing and downloading presets.
#include "core/qml_functions.hpp"
#include "core/vevo_core.hpp"
#include "develop/dialogs.hpp"
#include "online/download_manager.hpp"
#include "qml/common/download_batch.hpp"
#include "qml/effect/effect_context.hpp"
#include "qml/effect/effect_list.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <framework/base/file_writing.hpp>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo::Qml
{
namespace
{

// Folders below the chosen one that an import still walks: a deep tree ends here rather than
// exhausting the stack.
constexpr int maxImportDepth = 16;

// Compared case-sensitively by presetName; its length is also what gets cut off the file name.
const QString presetSuffix = QStringLiteral(".effect.json");

// Turns missing settings into an exception, so the user's actions report them through the same
// catch block as their other failures. The result is never null.
Settings* settingsOf(VevoCore* core)
{
    if (!core || !core->settings())
    {
        throw std::runtime_error("No settings!");
    }
    return core->settings();
}

// Folder a dialog opens in: the last one chosen, or the desktop when there are no settings or
// nothing has been remembered.
QString startFolder(const Settings* settings)
{
    const QString last = settings ? settings->lastSelectedDir() : QString();
    return last.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : last;
}

// The name a preset file is saved under: everything before ".effect.json", dots included.
QString presetName(const QString& file)
{
    const QString name = QFileInfo(file).fileName();
    // "my.look.effect.json" loses its last 12 characters and gives "my.look", where baseName()
    // alone would stop at "my". A name without the suffix falls back to baseName().
    return name.endsWith(presetSuffix) ? name.chopped(presetSuffix.size()) : QFileInfo(file).baseName();
}

} // namespace

QAbstractListModel* EffectContext::list() const
{
    return m_list;
}

void EffectContext::setFileName(const QString& name)
{
    m_fileName = name;
    Q_EMIT fileNameChanged();
}

void EffectContext::setImagePath(const QString& path)
{
    m_imagePath = path;
    Q_EMIT imagePathChanged();
}

// Emits on a real change only, so a running batch may report the same state repeatedly without
// waking the bindings.
void EffectContext::setBusy(bool busy)
{
    if (busy != m_busy)
    {
        m_busy = busy;
        Q_EMIT busyChanged();
    }
}

void EffectContext::setProgress(float progress)
{
    if (progress != m_progress)
    {
        m_progress = progress;
        Q_EMIT progressChanged();
    }
}

QStringList EffectContext::effectList() const
{
    QStringList names;
    const Settings* settings = m_core ? m_core->settings() : nullptr;
    // The null test sits in the loop condition, so missing settings give an empty list instead of
    // an error.
    for (int row = 0; settings && row < settings->effectInfoCount(); ++row)
    {
        names.append(settings->effectName(row));
    }
    return names;
}

bool EffectContext::existEffect() const
{
    const Settings* settings = m_core ? m_core->settings() : nullptr;
    for (int row = 0; settings && row < settings->effectInfoCount(); ++row)
    {
        // Rows whose URL is not a local file yield an empty path here and are passed over, so a
        // preset that exists only in the catalogue does not count as a name clash.
        const QString file = settings->effectJsonUrl(row).toLocalFile();
        // Compares the file's name, not the row's display name, which may differ between
        // languages. "Glow" matches Glow.effect.json but not glow.effect.json.
        if (!file.isEmpty() && presetName(file) == m_fileName)
        {
            return true;
        }
    }
    return false;
}

void EffectContext::registerEffect()
{
    // Used for the start folder only. The callback looks the settings up again through m_core
    // instead of holding on to this pointer until the answer comes.
    Settings* settings = m_core ? m_core->settings() : nullptr;
    QtEx::askForFile({QStringLiteral("Open Effect json file"), startFolder(settings),
                      QStringLiteral("Effect json Files (*effect.json)")},
                     this,
                     [this](const QString& path)
                     {
                         if (path.isEmpty())
                         {
                             return;
                         }
                         // The try block belongs inside the callback: an exception leaving it
                         // would run into the dialog code that calls it.
                         try
                         {
                             // Remembered before the import, so the choice is kept even when
                             // registerEffect throws.
                             settingsOf(m_core)->setLastSelectedDir(path);
                             settingsOf(m_core)->registerEffect(path);
                         }
                         catch (const std::exception& e)
                         {
                             qWarning() << "Failed to register effect" << path;
                             qCritical() << e.what();
                             errorMessageBox(
                                 tr("[E003] Failed to register effect. %1")
                                     .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
                         }
                     });
}

void EffectContext::registerEffects()
{
    Settings* settings = m_core ? m_core->settings() : nullptr;
    QtEx::askForFile(QtEx::FileQuestion::folderOf(QStringLiteral("Open Folder"), startFolder(settings)), this,
                     [this](const QString& folder)
                     {
                         if (folder.isEmpty())
                         {
                             return;
                         }
                         // Missing settings are tolerated at this point; the walk below reports
                         // them through settingsOf as soon as it finds a preset file.
                         if (Settings* settings = m_core ? m_core->settings() : nullptr)
                         {
                             settings->setLastSelectedDir(folder);
                         }
                         registerEffects(folder);
                     });
}

void EffectContext::registerEffects(const QString& path)
{
    registerEffectsBelow(path, 0);
}

// Recursive walk in which each folder has its own try block. A failure shows one box and ends the
// rest of that folder, but since the exception stops there, the parent folder goes on with its
// next entry.
void EffectContext::registerEffectsBelow(const QString& path, int depth)
{
    if (path.isEmpty())
    {
        return;
    }
    try
    {
        // Links are not followed: one leading back up would walk the same folders again.
        const QFileInfoList entries = QDir(path).entryInfoList(
            QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
        for (const QFileInfo& entry : entries)
        {
            if (entry.isDir())
            {
                // The chosen folder has depth 0. A folder at depth 16 still has its files
                // imported, while its subfolders are only logged.
                if (depth < maxImportDepth)
                {
                    registerEffectsBelow(entry.absoluteFilePath(), depth + 1);
                }
                else
                {
                    qWarning() << "Folder too deep, skipped:" << entry.absoluteFilePath();
                }
            }
            else if (entry.completeSuffix() == QLatin1String("effect.json"))
            {
                settingsOf(m_core)->registerEffect(entry.absoluteFilePath());
            }
        }
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to register effect" << path;
        qCritical() << e.what();
        errorMessageBox(tr("[E003] Failed to register effect. %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

// Takes the scene's current effects as one object, adds the typed name and hands the text to the
// settings together with the picture key and the crop fractions. Missing settings or a missing
// scene throw before anything is handed over.
void EffectContext::createEffect(float cropX, float cropY, float cropW, float cropH)
{
    try
    {
        Settings* settings = settingsOf(m_core);
        if (m_scene == nullptr)
        {
            throw std::runtime_error("Scene is not found!");
        }
        QJsonObject effect = m_scene->createEffectObject();
        // Only the current language gets an entry: with language "en" and the name "Glow" the
        // object gains "names": {"en": "Glow"}. insert replaces a "names" member that is already
        // there.
        effect.insert(QStringLiteral("names"), QJsonObject{{settings->language(), m_fileName}});
        const QByteArray bytes = QJsonDocument(effect).toJson(QJsonDocument::Indented);
        if (bytes.isEmpty())
        {
            qDebug() << "Effect json is empty!";
            return;
        }
        settings->createEffect(m_fileName, m_imagePath, bytes, cropX, cropY, cropW, cropH);
    }
    catch (const std::exception& e)
    {
        qCritical() << e.what();
        errorMessageBox(tr("[E003] Failed to create effect. %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

void EffectContext::unregisterEffect(const QString& urlString)
{
    const QUrl url(urlString, QUrl::TolerantMode);
    // Accepts a file URL as well as a plain path; text that is not a file URL is used as it
    // stands.
    const QString file = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : urlString;
    try
    {
        // Passes the folder holding the file, not the file: for /p/Glow/Glow.effect.json that is
        // /p/Glow.
        settingsOf(m_core)->unregisterEffect(QFileInfo(file).absolutePath());
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to unregister effect" << urlString;
        qCritical() << e.what();
        errorMessageBox(tr("[E103] Failed to unregister effect. %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

QJsonObject EffectContext::loadEffectObject(const QUrl& url) const
{
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
    {
        qWarning() << "Failed to open file." << file.fileName();
        throw std::runtime_error("Failed to open json file!");
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // Text that does not parse raises nothing: fromJson returns a null document, whose object is
    // empty, and applying it goes on as for a preset that names no target.
    return QJsonDocument::fromJson(bytes).object();
}

void EffectContext::applyPreset(int i)
{
    const Settings* settings = settingsOf(m_core);
    // The row may come straight from QML, so it is checked before the settings are asked for its
    // URL.
    if (i < 0 || i >= settings->effectInfoCount())
    {
        throw std::out_of_range("Invalid index!");
    }
    // The file is read before the object overload of loadEffect runs, so a throw while reading
    // leaves the targets untouched.
    loadEffect(loadEffectObject(settings->effectJsonUrl(i)));
}

void EffectContext::loadEffect(int i)
{
    // A click in the window must not carry an exception into the QML engine.
    try
    {
        applyPreset(i);
    }
    catch (const std::exception& e)
    {
        qCritical() << e.what();
        errorMessageBox(QString::fromUtf8(e.what()));
    }
}

void EffectContext::loadEffect(const QString& name)
{
    // Missing settings make the loop run zero times, so here they are passed over in silence,
    // whereas loadEffect(int) shows a box for them. Exceptions from applyPreset go on to the
    // caller.
    const Settings* settings = m_core ? m_core->settings() : nullptr;
    for (int row = 0; settings && row < settings->effectInfoCount(); ++row)
    {
        if (settings->effectName(row) == name)
        {
            applyPreset(row);
            return;
        }
    }
}

// Shared by downloadEffect and updateEffect. Each obstacle is thrown and caught in the same
// function, so a bad row, missing settings, a missing manager and a refused request all end in one
// box and one return value.
bool EffectContext::download(int index)
{
    // Declared outside the try block so that the catch can log it; it is still empty there when
    // the failure came before the URL was read.
    QUrl url;
    try
    {
        const Settings* settings = settingsOf(m_core);
        if (index < 0 || index >= settings->effectInfoCount())
        {
            throw std::out_of_range("Invalid index!");
        }
        url = settings->effectDownloadUrl(index);
        DownloadManager* manager = m_core->downloadManager();
        if (!manager)
        {
            throw std::runtime_error("No download manager!");
        }
        // A false result means the manager did not take the request; it becomes an exception to
        // join the other failures.
        if (!manager->download(url))
        {
            throw std::runtime_error("Too many download!");
        }
        return true;
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to download effect" << url << index;
        qCritical() << e.what();
        errorMessageBox(tr("[E400] Failed to download effect. %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
        return false;
    }
}

void EffectContext::downloadEffect(int index)
{
    // The "new" mark is cleared only once the request was accepted; after a failure it stays for
    // the next attempt. updateEffect leaves the mark alone.
    if (download(index))
    {
        setHasNewEffect(false);
    }
}

void EffectContext::updateEffect(int index)
{
    download(index);
}

void EffectContext::downloadAllEffects()
{
    // m_busy is switched by the callback given to startDownloadBatch below, so this test keeps a
    // second click from starting another batch beside the first.
    if (m_busy)
    {
        return;
    }
    try
    {
        const Settings* settings = settingsOf(m_core);
        // The batch holds URLs rather than row numbers, so rows that move while presets are being
        // installed cannot change what is left to fetch.
        const QList<QUrl> batch = missingEntries(
            settings->effectInfoCount(), [settings](int row) { return settings->effectIsLocal(row); },
            [settings](int row) { return settings->effectDownloadUrl(row); });
        // Nothing missing: no box, no progress, and the "new" mark stays as it was.
        if (batch.isEmpty())
        {
            return;
        }
        // The two callbacks feed the busy and progress properties, which is how the window follows
        // the batch.
        if (!startDownloadBatch(
                this, m_core->downloadManager(), &DownloadManager::effectDownloaded, batch,
                {[this](bool busy) { setBusy(busy); }, [this](float progress) { setProgress(progress); }}))
        {
            throw std::runtime_error("Too many download!");
        }
        // Reached only after the batch was started, as with a single download.
        setHasNewEffect(false);
    }
    catch (const std::exception& e)
    {
        qCritical() << e.what();
        errorMessageBox(tr("[E400] Failed to download effect. %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
