/*
 * Connects the QML pages for models, items and backgrounds to the Settings store, the download
 * manager and the current scene. Each of the three contexts owns a list model, and signals from
 * Settings drive its reloads, so a change made through Settings comes back to the page as a
 * signal. Calls from QML go down through settingsOf and downloadsOf, which throw when their object
 * is missing; the catch blocks here turn exceptions into a log entry and an error box, so they do
 * not reach QML. File dialogs answer through callbacks, which fetch the settings again instead of
 * keeping the earlier pointer. A busy flag, set by the running batch, keeps a second "download
 * everything" from starting.
 */
#include "qml/common/library_contexts.hpp"

#include "core/qml_functions.hpp"
#include "core/vevo_core.hpp"
#include "develop/dialogs.hpp"
#include "online/download_manager.hpp"
#include "qml/background/background_list.hpp"
#include "qml/common/download_batch.hpp"
#include "qml/common/qml_answer.hpp"
#include "qml/item_list/registered_item_list.hpp"
#include "qml/main/main_context.hpp"
#include "qml/model_list/registered_model_list.hpp"
#include "scene/scene.hpp"
#include "settings/content_registration.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"

#include <framework/base/file_writing.hpp>
#include <framework/loading/model_folder.hpp>
#include <framework/loading/model_load_manager.hpp>
#include <framework/model/model.hpp>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <optional>
#include <stdexcept>
#include <variant>

namespace Tavrin::Selvo::Vevo::Qml
{
namespace
{

// Gives a non-null pointer or throws, so a caller inside a try block sends a missing core down the
// same path as any other failure. Methods that can do without settings test the pointers
// themselves instead.
Settings* settingsOf(VevoCore* core)
{
    if (!core || !core->settings())
    {
        throw std::runtime_error("No settings!");
    }
    return core->settings();
}

// Has the same contract as settingsOf: callers use the result without a null test and must be
// ready to catch.
DownloadManager* downloadsOf(VevoCore* core)
{
    if (!core || !core->downloadManager())
    {
        throw std::runtime_error("No download manager!");
    }
    return core->downloadManager();
}

// Asks the manager for one address; false after the error box, whose text is failure with the
// reason for %1.
bool requestDownload(VevoCore* core, const QUrl& url, const QString& text, const char* warning,
                     const QString& failure)
{
    try
    {
        // updateModel and updateItem pass an empty URL for a row past the end of the list, so this
        // test is what turns such a row into an error box.
        if (url.isEmpty())
        {
            throw std::invalid_argument("Empty URL!");
        }
        // A refusal comes back as false, not as an exception. It is thrown here so that a missing
        // manager, an empty address and a refused request share one way of reporting.
        if (!downloadsOf(core)->download(url))
        {
            throw std::runtime_error("Too many download!");
        }
        return true;
    }
    catch (const std::exception& e)
    {
        // The log takes the caller's text and not the URL: for an update that text is the row
        // number, which still identifies the request when the URL is empty.
        qWarning() << warning << text;
        qCritical() << e.what();
        errorMessageBox(failure.arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
        return false;
    }
}

// The file of a registered model that keeps it from opening, as a scene would load it (its model
// file, moc and textures read and the moc checked), in native separators; empty when it opens.
QString unreadableModelFile(const QString& modelJsonPath)
{
    // Paths in a load error may be relative to the folder of the model file, so that folder is
    // kept as the base for resolving them below.
    const QString folder = QFileInfo(modelJsonPath).path();
    std::optional<Vantor::Framework::Ex::ModelLoadError> error;
    try
    {
        // The check has two stages: the manager reads the files, then a temporary Model takes
        // them. Either stage may fill error, and an empty error after both means the model opens.
        // Manager and model are local, so nothing loaded here outlives the check.
        Framework::ModelLoadManager manager;
        const Framework::ModelLoadResult files = manager.load(modelJsonPath, nullptr);
        if (!files)
            error = files.error();
        else
            error = Framework::Model().setModelFiles(files.value());
    }
    catch (const std::exception& e)
    {
        // An exception names no file, so the model file itself is reported. The result has to be
        // non-empty, because empty means that the model opens.
        qWarning() << "Failed to read the registered model:" << e.what();
        return QDir::toNativeSeparators(modelJsonPath);
    }
    if (!error)
        return {};
    // The first entry that has a path is reported. With the folder /models/a, the entry
    // "tex/../a.moc3" becomes /models/a/a.moc3 before the separators are made native; an absolute
    // path is kept by filePath as it is.
    for (const Vantor::Framework::Ex::FileInfo& info : error->infos())
    {
        if (!info.path.empty())
            return QDir::toNativeSeparators(
                QDir::cleanPath(QDir(folder).filePath(QString::fromStdString(info.path))));
    }
    // The error named no file at all, yet it is still an error, so the model file stands in for
    // it.
    return QDir::toNativeSeparators(modelJsonPath);
}

} // namespace

// Tries the last used folder, then the desktop, then the home folder. Settings may be null, which
// merely skips the first choice.
QString libraryStartFolder(const Settings* settings)
{
    // A dialog handed a folder that is not there offers its last name as the file to open: only a
    // folder that exists is taken (a desktop that was never made, a last folder removed since).
    const QString last = settings ? settings->lastSelectedDir() : QString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
    {
        return last;
    }
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

// The list is created with this context as its parent, so Qt deletes the two together. Without a
// core or settings the constructor stops before connecting anything, and the context stays usable
// with a list that no signal reloads.
RegisteredModelContext::RegisteredModelContext(VevoCore* core, QObject* parent)
    : QObject(parent), m_core(core), m_list(new RegisteredModelList(core, this))
{
    setObjectName(QStringLiteral("Select"));
    Settings* settings = core ? core->settings() : nullptr;
    if (!settings)
    {
        return;
    }
    // A registration goes through this context's own slot, since a row may have to become a
    // favorite before the list is reloaded. The other changes need no such step and go straight to
    // the list.
    connect(settings, &Settings::modelRegistered, this, &RegisteredModelContext::modelRegistered);
    connect(settings, &Settings::modelUnregistered, m_list, &RegisteredModelList::reload);
    connect(settings, &Settings::modelNameChanged, m_list, &RegisteredModelList::reload);
    connect(settings, &Settings::modelFavoriteChanged, m_list, &RegisteredModelList::reload);
    connect(settings, &Settings::hasNewModelChanged, this, &RegisteredModelContext::hasNewModelChanged);
    connect(settings, &Settings::languageChanged, m_list, &RegisteredModelList::reload);
}

QAbstractListModel* RegisteredModelContext::list() const
{
    return m_list;
}

// Called back by the download batch; downloadAllModels reads the flag to refuse a second start. It
// signals on every call, even when the value stays the same.
void RegisteredModelContext::setBusy(bool busy)
{
    m_busy = busy;
    Q_EMIT busyChanged();
}

void RegisteredModelContext::setProgress(float progress)
{
    m_progress = progress;
    Q_EMIT progressChanged();
}

// The flag lives in the settings and no copy is kept here. A missing core or missing settings
// reads as false.
bool RegisteredModelContext::hasNewModel() const
{
    return m_core && m_core->settings() && m_core->settings()->hasNewModel();
}

void RegisteredModelContext::setHasNewModel(bool flag)
{
    // A value equal to the current one is dropped, so QML hears nothing when a second download
    // clears an already cleared flag.
    if (!m_core || !m_core->settings() || flag == hasNewModel())
    {
        return;
    }
    // The settings' signal is passed on as this context's.
    m_core->settings()->setHasNewModel(flag);
}

// Returns the id of the new scene, or -1 when there is none. An exception also brings up an error
// box, while a null scene gives -1 without one.
int RegisteredModelContext::addScene(const QString& path)
{
    qDebug() << "Open" << path;
    try
    {
        if (!m_core)
        {
            throw std::runtime_error("No core!");
        }
        // An empty path is not refused here but handed to the core as an empty URL.
        const auto [scene, model] = m_core->addScene(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
        Q_UNUSED(model);
        return scene ? int(scene->id().toInt()) : -1;
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to open model" << path;
        qCritical() << e.what();
        errorMessageBox(tr("[L010]読み込みに失敗しました。"));
        return -1;
    }
}

// Hands the chosen path to the QML callback as a plain local path, not as a URL; selectImage
// differs in this.
void RegisteredModelContext::selectModel(const QJSValue& chosen)
{
    Settings* settings = m_core ? m_core->settings() : nullptr;
    QtEx::askForFile({QCoreApplication::translate("Tavrin::Selvo::QtEx::FileDialog", "Open model3.json"),
                      libraryStartFolder(settings), QStringLiteral("model3.json (*.model3.json)")},
                     this,
                     [this, chosen](const QString& path)
                     {
                         // A cancelled dialog and a path that is not an existing file both answer
                         // with an empty string, so the QML side gets a reply in these cases too.
                         // The remembered folder is left unchanged.
                         if (path.isEmpty() || !QFileInfo(path).isFile())
                         {
                             return answerQml(chosen, {QString()});
                         }
                         // The settings are looked up anew, because the lambda captures only this
                         // context and the callback; the outer pointer serves the start folder
                         // alone.
                         if (Settings* settings = m_core ? m_core->settings() : nullptr)
                         {
                             settings->setLastSelectedDir(path);
                         }
                         answerQml(chosen, {path});
                     });
}

// Compares by name: it tells whether the user's model folder already has an entry with the base
// name of this model file. A different model with the same base name therefore counts as existing.
bool RegisteredModelContext::existModel(const QString& path) const
{
    const QString name = Framework::modelJsonBaseName(path);
    // The test for an empty name comes first, because an empty name would leave the model folder
    // itself as the path, and that folder's existence would be taken for a model.
    return !name.isEmpty() && QFileInfo::exists(QDir::cleanPath(userModelDir() + QDir::separator() + name));
}

// Returns the registered path, or an empty string when registration threw. A model that was
// registered but cannot be opened still returns its path, so a non-empty result does not mean that
// it will open.
QString RegisteredModelContext::registerModel(const QString& path, MainContext* window)
{
    try
    {
        Settings* settings = settingsOf(m_core);
        const QString registered = settings->registerModel(path, {}, false);
        // Registered all the same, and listed, but it would fail only once opened: told now.
        if (const QString unreadable = unreadableModelFile(registered); !unreadable.isEmpty())
        {
            qWarning() << "Registered a model that cannot be opened" << registered << unreadable;
            // The message prefers the name held in the settings. If the path has no row there, or
            // its name is empty, the base name of the model file is used.
            const int row = settings->modelIndex(registered);
            const QString name = row >= 0 ? settings->modelName(row) : QString();
            const QString text =
                tr("モデル \"%1\" を登録しましたが、%2 を読み込めないため開けません")
                    .arg(name.isEmpty() ? Framework::modelJsonBaseName(registered) : name, unreadable);
            // With a window the message appears in it as a failure; callers that pass null get the
            // error box instead.
            if (window)
                window->setUserMessage(text, {}, MessageKind::Failure);
            else
                errorMessageBox(text);
        }
        return registered;
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to register model" << path;
        qCritical() << e.what();
        errorMessageBox(
            tr("[E000]登録に失敗しました。 %1").arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
        return {};
    }
}

void RegisteredModelContext::modelRegistered(const QString& srcPath, const QString& registeredPath,
                                             bool downloaded)
{
    // A model registered from a local file becomes a favorite at once, while a downloaded one
    // keeps the state it has.
    if (!downloaded)
    {
        Settings* settings = m_core ? m_core->settings() : nullptr;
        // Missing settings and a path that is not listed both end up as -1, so one test covers
        // them and the settings pointer is known to be non-null after it.
        const int row = settings ? settings->modelIndex(registeredPath) : -1;
        if (row < 0)
        {
            qWarning() << "Invalid model-signal!!"
                       << "Src:" << srcPath << " Registered:" << registeredPath;
            return;
        }
        settings->setModelFavorite(row, true);
    }
    // Comes after the favorite is set, so that the reloaded rows already show it.
    m_list->reload();
}

// Takes a file URL; other URLs are logged and ignored. A file that no longer exists is skipped
// silently.
void RegisteredModelContext::unregisterModel(const QString& urlString)
{
    const QUrl url(urlString);
    if (!url.isLocalFile())
    {
        qWarning() << "Not Impl"
                   << "unregisterModel";
        return;
    }
    const QString local = QDir::toNativeSeparators(url.toLocalFile());
    const QFileInfo file(local);
    if (!file.exists())
    {
        return;
    }
    try
    {
        Settings* settings = settingsOf(m_core);
        // The favorite is cleared first, while the model still has a row to look up. A model
        // without a row skips this step and is still passed on for unregistering.
        if (const int row = settings->modelIndex(local); row >= 0)
        {
            settings->setModelFavorite(row, false);
        }
        // The settings are given the folder that holds the model file, not the file: for
        // /models/a/a.model3.json that is /models/a.
        settings->unregisterModel(file.absolutePath());
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to unregister model" << urlString;
        qCritical() << e.what();
        errorMessageBox(tr("[E100]モデルの登録解除に失敗しました。 %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

void RegisteredModelContext::saveModel(const QString& urlString)
{
    // An empty string is a caller's mistake and is only logged; failures while saving are also
    // shown to the user.
    if (urlString.isEmpty())
    {
        qWarning() << "Invalid URL!!" << urlString;
        return;
    }
    try
    {
        settingsOf(m_core)->saveModel(QUrl(urlString));
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to save model" << urlString;
        qCritical() << e.what();
        errorMessageBox(
            tr("[L100]保存に失敗しました。 %1").arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

// Adds the wording for models to the shared request. The text goes to the log only, and a false
// result means that the user has already seen the error box.
bool RegisteredModelContext::download(const QUrl& url, const QString& text)
{
    return requestDownload(m_core, url, text, "Failed to download model",
                           tr("[E400]モデルのダウンロードに失敗しました。 %1"));
}

void RegisteredModelContext::downloadModel(const QString& urlString)
{
    // True means the request was accepted, not that the file has arrived. After a refusal the
    // "new" mark stays, so the page keeps showing it.
    if (download(QUrl(urlString), urlString))
    {
        setHasNewModel(false);
    }
}

// A negative index ends with a log entry, while an index past the end ends with an error box. With
// 5 models, index 5 is not listed, so download gets an empty URL and the text "5". The "new" mark
// is left alone either way.
void RegisteredModelContext::updateModel(int index)
{
    if (index < 0)
    {
        qWarning() << "Invalid index" << index;
        return;
    }
    const Settings* settings = m_core ? m_core->settings() : nullptr;
    const bool listed = settings && index < settings->modelInfoCount();
    download(listed ? settings->newVersionModelUrl(index) : QUrl(), QString::number(index));
}

void RegisteredModelContext::downloadAllModels()
{
    // A batch is still running, and it drives the one busy flag and the one progress value of this
    // context.
    if (m_busy)
    {
        return;
    }
    try
    {
        const Settings* settings = settingsOf(m_core);
        // The batch is put together from two lookups per row: whether the entry is already local,
        // and its address.
        const QList<QUrl> batch = missingEntries(
            settings->modelInfoCount(), [settings](int row) { return settings->modelIsLocal(row); },
            [settings](int row) { return settings->modelUrl(row); });
        if (batch.isEmpty())
        {
            return;
        }
        setHasNewModel(false);
        // The batch is given the manager's signal for models and reports back through the two
        // callbacks, which pass busy state and progress on to QML. A refusal is thrown to reach
        // the error box below.
        if (!startDownloadBatch(
                this, downloadsOf(m_core), &DownloadManager::modelDownloaded, batch,
                {[this](bool busy) { setBusy(busy); }, [this](float progress) { setProgress(progress); }}))
        {
            throw std::runtime_error("Too many download!");
        }
    }
    catch (const std::exception& e)
    {
        qCritical() << e.what();
        errorMessageBox(tr("[E400]モデルのダウンロードに失敗しました。 %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

// Answers with the text of a file URL, where selectModel answers with a bare path. Cancelling
// answers with an empty string and keeps the remembered folder. The file is not checked any
// further here.
void RegisteredModelContext::selectImage(const QJSValue& chosen)
{
    Settings* settings = m_core ? m_core->settings() : nullptr;
    QtEx::askForFile({QCoreApplication::translate("Tavrin::Selvo::QtEx::FileDialog", "Open Image file"),
                      libraryStartFolder(settings), QStringLiteral("Image File (*.png *.jpg)")},
                     this,
                     [this, chosen](const QString& path)
                     {
                         Settings* settings = m_core ? m_core->settings() : nullptr;
                         if (!path.isEmpty() && settings)
                         {
                             settings->setLastSelectedDir(path);
                         }
                         answerQml(chosen,
                                   {path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString()});
                     });
}

// Builds a child list and wires it to the settings as the model context does; with no settings it
// returns before any connection is made.
RegisteredItemContext::RegisteredItemContext(VevoCore* core, QObject* parent)
    : QObject(parent), m_list(new RegisteredItemList(core, this)), m_core(core)
{
    setObjectName(QStringLiteral("RegisteredItemContext"));
    Settings* settings = core ? core->settings() : nullptr;
    if (!settings)
    {
        return;
    }
    connect(settings, &Settings::itemRegistered, this, &RegisteredItemContext::itemRegistered);
    connect(settings, &Settings::itemUnregistered, m_list, &RegisteredItemList::reload);
    // The list is connected ahead of this context's own signal. Qt calls receivers in the order of
    // connection, so the rows are reloaded before QML hears that an item was loaded.
    connect(settings, &Settings::itemLoaded, m_list, &RegisteredItemList::reload);
    connect(settings, &Settings::itemLoaded, this, &RegisteredItemContext::itemLoaded);
    connect(settings, &Settings::itemNameChanged, m_list, &RegisteredItemList::reload);
    connect(settings, &Settings::itemFavoriteChanged, m_list, &RegisteredItemList::reload);
    // The settings signal every call, and those signals are passed on as this context's.
    connect(settings, &Settings::hasNewTavrinItemChanged, this,
            &RegisteredItemContext::hasNewTavrinItemChanged);
    connect(settings, &Settings::hasNewAnimatedItemChanged, this,
            &RegisteredItemContext::hasNewAnimatedItemChanged);
    connect(settings, &Settings::hasNewStillItemChanged, this,
            &RegisteredItemContext::hasNewStillItemChanged);
    connect(settings, &Settings::languageChanged, m_list, &RegisteredItemList::reload);
}

QAbstractListModel* RegisteredItemContext::list() const
{
    return m_list;
}

// Signals on every call, and downloadAllItems reads the flag to refuse a second batch.
void RegisteredItemContext::setBusy(bool busy)
{
    m_busy = busy;
    Q_EMIT busyChanged();
}

void RegisteredItemContext::setProgress(float progress)
{
    m_progress = progress;
    Q_EMIT progressChanged();
}

// Items have three separate "new" flags, one for each kind, all kept in the settings. Each reads
// as false when the settings are missing, and setting one is then ignored.
bool RegisteredItemContext::hasNewTavrinItem() const
{
    return m_core && m_core->settings() && m_core->settings()->hasNewTavrinItem();
}

void RegisteredItemContext::setHasNewTavrinItem(bool flag)
{
    if (m_core && m_core->settings())
    {
        m_core->settings()->setHasNewTavrinItem(flag);
    }
}

bool RegisteredItemContext::hasNewAnimatedItem() const
{
    return m_core && m_core->settings() && m_core->settings()->hasNewAnimatedItem();
}

void RegisteredItemContext::setHasNewAnimatedItem(bool flag)
{
    if (m_core && m_core->settings())
    {
        m_core->settings()->setHasNewAnimatedItem(flag);
    }
}

bool RegisteredItemContext::hasNewStillItem() const
{
    return m_core && m_core->settings() && m_core->settings()->hasNewStillItem();
}

void RegisteredItemContext::setHasNewStillItem(bool flag)
{
    if (m_core && m_core->settings())
    {
        m_core->settings()->setHasNewStillItem(flag);
    }
}

// The item type decides which files the dialog offers; an unknown type returns before any dialog
// opens. The animatedFolder argument matters for animated images alone.
void RegisteredItemContext::registerItem(const QString& itemType, bool animatedFolder)
{
    Settings* settings = m_core ? m_core->settings() : nullptr;
    const QString start = libraryStartFolder(settings);
    const QString caption = QCoreApplication::translate("Tavrin::Selvo::QtEx::FileDialog", "Open Item File");
    QtEx::FileQuestion question;
    switch (itemTypeEnum(itemType))
    {
    case ModelItem:
        question = {caption, start, QStringLiteral("Item File (*.model3.json)")};
        break;
    case StillImageItem:
        question = {caption, start, QStringLiteral("Image File (*.png *.jpg *.jpeg)")};
        break;
    case AnimatedImageItem:
        // An animated item is either a folder of numbered images or a single GIF, and a file
        // dialog cannot ask for both at once, so the caller chooses.
        question = animatedFolder
                       ? QtEx::FileQuestion::folderOf(QStringLiteral("Open Item Folder"), start)
                       : QtEx::FileQuestion{caption, start, QStringLiteral("Animation File (*.gif)")};
        break;
    default:
        return;
    }
    QtEx::askForFile(
        question, this,
        [this](const QString& path)
        {
            if (path.isEmpty())
            {
                return;
            }
            try
            {
                Settings* settings = settingsOf(m_core);
                // Remembered before registering, so the next dialog starts from here even if the
                // registration below throws.
                settings->setLastSelectedDir(path);
                settings->registerItem(path);
            }
            catch (const NoSequenceImageDir&)
            {
                errorMessageBox(
                    tr("登録に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。"));
            }
            catch (const std::exception& e)
            {
                qWarning() << "Failed to register item" << path;
                qCritical() << e.what();
                errorMessageBox(tr("[E002]アイテムの登録に失敗しました。 %1")
                                    .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
            }
        });
}

void RegisteredItemContext::itemRegistered(const QString& srcPath, const QString& registeredPath,
                                           bool downloaded)
{
    // Items follow the same rule as models: a local registration becomes a favorite, a download
    // does not, and the reload comes last.
    if (!downloaded)
    {
        Settings* settings = m_core ? m_core->settings() : nullptr;
        const int row = settings ? settings->itemIndex(registeredPath) : -1;
        if (row < 0)
        {
            qWarning() << "Invalid item-signal!!"
                       << "Src:" << srcPath << " Registered:" << registeredPath;
            return;
        }
        settings->setItemFavorite(row, true);
    }
    m_list->reload();
}

// Unlike a model, an item is unregistered by its own path and not by the folder around it, since
// an item may itself be a folder. There is no test that it exists, so an item whose files are gone
// is still passed to the settings.
void RegisteredItemContext::unregisterItem(const QString& urlString)
{
    const QUrl url(urlString);
    if (!url.isLocalFile())
    {
        qWarning() << "Not Impl"
                   << "unregisterItem";
        return;
    }
    const QString local = QDir::toNativeSeparators(url.toLocalFile());
    try
    {
        Settings* settings = settingsOf(m_core);
        // Done before unregistering, while the row can still be found.
        if (const int row = settings->itemIndex(url.toLocalFile()); row >= 0)
        {
            settings->setItemFavorite(row, false);
        }
        settings->unregisterItem(local);
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to unregister item" << urlString;
        qCritical() << e.what();
        errorMessageBox(tr("[E102]アイテムの登録解除に失敗しました。 %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

// Places an item that is already in the library. An empty or unregistered address is only logged,
// with no box for the user.
void RegisteredItemContext::addItem(const QString& urlString)
{
    if (urlString.isEmpty())
    {
        qWarning() << "Invalid URL!!" << urlString;
        return;
    }
    const QUrl url(urlString);
    const Settings* settings = m_core ? m_core->settings() : nullptr;
    if (!settings || settings->itemIndex(url.toLocalFile()) < 0)
    {
        qWarning() << "Unregistered URL!!" << urlString;
        return;
    }
    addToScene(url);
}

// Places something without requiring it to be registered, which is why the checks differ from
// those of addItem.
void RegisteredItemContext::addTemporaryItem(const QUrl& url)
{
    if (url.isEmpty())
    {
        qWarning() << "Invalid URL!!" << url;
        return;
    }
    const QFileInfo local(url.toLocalFile());
    // A folder without usable images is refused before the scene sees it. A URL that is not local
    // has an empty local path, so it fails the folder test and is left to the scene.
    if (local.isDir() && Framework::findImagePaths(QDir(local.filePath())).isEmpty())
    {
        errorMessageBox(
            tr("配置に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。"));
        return;
    }
    addToScene(url);
}

// The common last step of addItem and addTemporaryItem. Without a current scene it only logs; an
// error from the scene is shown with its reason.
void RegisteredItemContext::addToScene(const QUrl& url)
{
    Scene* scene = m_core ? m_core->currentScene() : nullptr;
    if (!scene)
    {
        qWarning() << "Failed to add item!! No current scene!!";
        return;
    }
    const Scene::ItemResult result = scene->addItem(url);
    if (result)
        return;
    // The error is a variant of several types. The generic lambda calls errorString() on whichever
    // one is held, so every type added to that variant must offer this method to compile.
    const QString reason = QString::fromStdString(
        std::visit([](const auto& error) { return error.errorString(); }, result.error()));
    qCritical() << reason;
    errorMessageBox(tr("[E200]アイテムの追加に失敗しました。 %1").arg(Framework::reasonSentence(reason)));
}

void RegisteredItemContext::loadItem(const QString& urlString)
{
    if (urlString.isEmpty())
    {
        qWarning() << "Invalid URL!!" << urlString;
        return;
    }
    const QUrl url(urlString);
    const QFileInfo item(url.toLocalFile());
    // The dialog opens beside the item and not in the last used folder: for /items/a/a.png it
    // starts in /items/a, and for the image folder /items/seq in /items/seq itself. The remembered
    // folder is neither read nor changed.
    const QString folder = item.isDir() ? item.absoluteFilePath() : item.absolutePath();
    QtEx::askForFile(
        {QStringLiteral("Load vevo.json"), folder, QStringLiteral("Vevo Json (*.vevo.json)")}, this,
        [this, url, urlString](const QString& chosen)
        {
            if (chosen.isEmpty())
            {
                qDebug() << "cancel";
                return;
            }
            qDebug() << "load Item" << urlString;
            // The callback has a try block of its own because none surrounds the askForFile call.
            try
            {
                settingsOf(m_core)->loadItem(url, chosen);
            }
            catch (const std::exception& e)
            {
                qWarning() << "Failed to load item" << urlString;
                qCritical() << e.what();
                errorMessageBox(tr("[L010]読み込みに失敗しました。 %1")
                                    .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
            }
        });
}

void RegisteredItemContext::saveItem(const QString& urlString)
{
    if (urlString.isEmpty())
    {
        qWarning() << "Invalid URL!!" << urlString;
        return;
    }
    qDebug() << "save Item" << urlString;
    try
    {
        settingsOf(m_core)->saveItem(QUrl(urlString));
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to save item" << urlString;
        qCritical() << e.what();
        errorMessageBox(
            tr("[L100]保存に失敗しました。 %1").arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

// Same request as for models, with the item wording; false means that the error has been shown.
bool RegisteredItemContext::download(const QUrl& url, const QString& text)
{
    return requestDownload(m_core, url, text, "Failed to download item",
                           tr("[E400]アイテムのダウンロードに失敗しました。 %1"));
}

void RegisteredItemContext::downloadItem(const QString& urlString, const QString& itemType)
{
    if (!download(QUrl(urlString), urlString))
    {
        return;
    }
    // Clears just the flag of the kind that was requested. An unknown type is downloaded all the
    // same but leaves the three flags as they are.
    switch (itemTypeEnum(itemType))
    {
    case ModelItem:
        setHasNewTavrinItem(false);
        break;
    case StillImageItem:
        setHasNewStillItem(false);
        break;
    case AnimatedImageItem:
        setHasNewAnimatedItem(false);
        break;
    default:
        break;
    }
}

void RegisteredItemContext::updateItem(int index)
{
    if (index < 0)
    {
        qWarning() << "Invalid index" << index;
        return;
    }
    const Settings* settings = m_core ? m_core->settings() : nullptr;
    // A row past the end is turned into an empty URL, which download reports to the user; missing
    // settings take the same way.
    const bool listed = settings && index < settings->itemInfoCount();
    download(listed ? settings->newVersionItemUrl(index) : QUrl(), QString::number(index));
}

void RegisteredItemContext::downloadAllItems()
{
    if (m_busy)
    {
        return;
    }
    try
    {
        const Settings* settings = settingsOf(m_core);
        const QList<QUrl> batch = missingEntries(
            settings->itemInfoCount(), [settings](int row) { return settings->itemIsLocal(row); },
            [settings](int row) { return settings->itemUrl(row); });
        // With nothing to fetch, neither the busy state nor the "new" flags are touched.
        if (batch.isEmpty())
        {
            return;
        }
        if (!startDownloadBatch(
                this, downloadsOf(m_core), &DownloadManager::itemDownloaded, batch,
                {[this](bool busy) { setBusy(busy); }, [this](float progress) { setProgress(progress); }}))
        {
            throw std::runtime_error("Too many download!");
        }
        // One batch covers items of every kind, so the three flags are cleared together. This
        // comes after the start, because a refused batch throws and must leave them set.
        setHasNewTavrinItem(false);
        setHasNewAnimatedItem(false);
        setHasNewStillItem(false);
    }
    catch (const std::exception& e)
    {
        qCritical() << e.what();
        errorMessageBox(tr("[E401]アイテムのダウンロードに失敗しました。 %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

// The list is a child of this context. Registering or removing a background resets it, and the
// settings' "new" signal is passed on; no row is made a favorite here.
BackgroundContext::BackgroundContext(VevoCore* core, QObject* parent)
    : QObject(parent), m_list(new BackgroundList(core, this)), m_core(core)
{
    setObjectName(QStringLiteral("Background"));
    if (Settings* settings = core ? core->settings() : nullptr)
    {
        connect(settings, &Settings::backgroundRegistered, m_list, &BackgroundList::reset);
        connect(settings, &Settings::backgroundUnregistered, m_list, &BackgroundList::reset);
        connect(settings, &Settings::hasNewImageBackgroundChanged, this,
                &BackgroundContext::hasNewBackgroundChanged);
    }
}

QAbstractListModel* BackgroundContext::list() const
{
    return m_list;
}

QUrl BackgroundContext::defaultBackground() const
{
    return QUrl::fromLocalFile(defaultBackgroundPath());
}

void BackgroundContext::setBusy(bool busy)
{
    // Repeated values are dropped, unlike in the model and item contexts, so QML is told of real
    // changes only.
    if (busy != m_busy)
    {
        m_busy = busy;
        Q_EMIT busyChanged();
    }
}

void BackgroundContext::setProgress(float progress)
{
    // The exact comparison of floats is enough, as it only has to filter out a repeat of the same
    // value.
    if (progress != m_progress)
    {
        m_progress = progress;
        Q_EMIT progressChanged();
    }
}

bool BackgroundContext::hasNewBackground() const
{
    return m_core && m_core->settings() && m_core->settings()->hasNewImageBackground();
}

void BackgroundContext::setHasNewBackground(bool flag)
{
    if (m_core && m_core->settings())
    {
        // The settings signal every call, and that signal is passed on as this context's.
        m_core->settings()->setHasNewImageBackground(flag);
    }
}

// Asks for a file, checks its MIME type and calls chosen with the path only if the type matches.
// The prefix, "image/" or "video/", serves both as the test and as the choice between the two sets
// of messages.
void BackgroundContext::chooseFile(const QString& caption, const QString& filter, const QString& prefix,
                                   std::function<void(const QString&)> chosen)
{
    Settings* settings = m_core ? m_core->settings() : nullptr;
    // The callback takes over chosen by move, so it owns the function and does not depend on this
    // call's parameters.
    QtEx::askForFile(
        {caption, libraryStartFolder(settings), filter}, this,
        [this, prefix, chosen = std::move(chosen)](const QString& path)
        {
            if (path.isEmpty())
            {
                return;
            }
            if (Settings* settings = m_core ? m_core->settings() : nullptr)
            {
                // Comes before the type checks, so a file refused below still sets where the next
                // dialog starts.
                settings->setLastSelectedDir(path);
            }
            const bool image = prefix == QLatin1String("image/");
            const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
            if (!type.isValid())
            {
                qWarning() << "Invalid MIME type:" << path;
                errorMessageBox(image ? tr("不明な画像ファイル形式です") : tr("不明な動画ファイル形式です"));
                return;
            }
            // Both callers also offer "All (*)" as a filter, so the dialog does not guarantee the
            // kind of file. A text file of type text/plain, picked as an image, does not start
            // with "image/" and is refused here.
            if (!type.name().startsWith(prefix))
            {
                qWarning() << (image ? "MIME type is not image:" : "MIME type is not video:") << type.name()
                           << path;
                errorMessageBox(image ? tr("画像ファイルではありません") : tr("動画ファイルではありません"));
                return;
            }
            chosen(path);
        });
}

void BackgroundContext::registerBackground()
{
    chooseFile(QCoreApplication::translate("Tavrin::Selvo::QtEx::FileDialog", "Open Image file"),
               QStringLiteral("Image Files (*.png *.jpg);;All (*)"), QStringLiteral("image/"),
               [this](const QString& path) { registerVideo(path); });
}

void BackgroundContext::registerVideo()
{
    chooseFile(QStringLiteral("Open Video file"), QStringLiteral("Video Files (*.mp4);;All (*)"),
               QStringLiteral("video/"),
               [this](const QString& path)
               {
                   // A video of exactly the limit counts as large. It is not registered in this
                   // call: the signal carries the path out, and the overload that takes a path
                   // registers it without a size test.
                   if (QFileInfo(path).size() >= largeVideoBytes)
                   {
                       Q_EMIT sizeCheckRequired(path);
                       return;
                   }
                   registerVideo(path);
               });
}

// Registers the path as it is, with no check of type or size; whoever calls it directly answers
// for both.
void BackgroundContext::registerVideo(const QString& path)
{
    try
    {
        settingsOf(m_core)->registerBackground(path);
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to register background" << path;
        qCritical() << e.what();
        errorMessageBox(tr("[E001] Failed to register item. %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

// A local file URL is turned into a native path first. Any other text, including a plain path
// without a scheme, reaches the settings unchanged.
void BackgroundContext::unregisterBackground(const QString& urlString)
{
    const QUrl url(urlString, QUrl::TolerantMode);
    try
    {
        settingsOf(m_core)->unregisterBackground(
            url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : urlString);
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to unregister background" << urlString;
        qCritical() << e.what();
        errorMessageBox(tr("[E101] アイテムの削除に失敗しました。 %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

bool BackgroundContext::download(int index)
{
    // Declared outside the try block so that the handler can log it; it is still empty if the
    // failure came before the address was read.
    QUrl url;
    try
    {
        const Settings* settings = settingsOf(m_core);
        // Valid rows run from 0 to the count minus one: with 3 backgrounds, 3 is refused. A
        // negative index also gets the error box, where updateModel and updateItem would just log
        // it.
        if (index < 0 || index >= settings->backgroundInfoCount())
        {
            throw std::out_of_range("Invalid index!");
        }
        url = settings->backgroundDownloadUrl(index);
        if (!downloadsOf(m_core)->download(url))
        {
            throw std::runtime_error("Too many download!");
        }
        return true;
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to download background" << url << index;
        qCritical() << e.what();
        errorMessageBox(tr("[E400] 背景のダウンロードに失敗しました。 %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
        return false;
    }
}

void BackgroundContext::downloadBackground(int index)
{
    // The "new" mark is cleared once the request is accepted, without waiting for the download to
    // finish.
    if (download(index))
    {
        setHasNewBackground(false);
    }
}

void BackgroundContext::updateBackground(int index)
{
    // The result can be ignored because download has already shown any error. The "new" mark stays
    // as it is.
    download(index);
}

void BackgroundContext::downloadAllBackgrounds()
{
    if (m_busy)
    {
        return;
    }
    try
    {
        const Settings* settings = settingsOf(m_core);
        const QList<QUrl> batch = missingEntries(
            settings->backgroundInfoCount(), [settings](int row) { return settings->backgroundIsLocal(row); },
            [settings](int row) { return settings->backgroundDownloadUrl(row); });
        if (batch.isEmpty())
        {
            return;
        }
        if (!startDownloadBatch(
                this, downloadsOf(m_core), &DownloadManager::backgroundDownloaded, batch,
                {[this](bool busy) { setBusy(busy); }, [this](float progress) { setProgress(progress); }}))
        {
            throw std::runtime_error("Too many download!");
        }
        // Reached only when the batch has started. An empty batch returns earlier and a refusal
        // throws, and both leave the mark set.
        setHasNewBackground(false);
    }
    catch (const std::exception& e)
    {
        qCritical() << e.what();
        errorMessageBox(tr("[E401] 背景のダウンロードに失敗しました。 %1")
                            .arg(Framework::reasonSentence(QString::fromUtf8(e.what()))));
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
