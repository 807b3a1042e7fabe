/*
 * Turns a load request into a ModelFiles held in memory, from a model3.json, a folder, moc and
 * texture paths, or a zip archive. Folder loads first fill the setting, then look for the
 * vevo.json and the scripts, and only then does FolderLoad::readFiles read the files those name.
 * The progress object, which may be null, gets its totals before the files they cover are
 * announced. Zip loads leave early through zipModelLoad, which takes its entries from the unpacked
 * archive and touches no folder. A required file that cannot be read ends the load with an error,
 * while an optional one only leaves a warning.
 */
#include "framework/loading/model_load_manager.hpp"

#include "framework/loading/load_limits.hpp"
#include "framework/loading/model_folder.hpp"
#include "framework/loading/safe_path.hpp"
#include "model_paths.hpp"
#include "vevo_json.hpp"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <vantor_model_setting.hpp>

namespace Tavrin::Selvo::Framework
{
namespace
{

namespace Ex = Vantor::Framework::Ex;
using Ex::FileError;
using Ex::FileType;
using ProgressSignal = void (ModelLoadProgress::*)(const QString&, std::size_t);

// Builds an error with a single entry, ready to be returned as the result of a load.
Ex::ModelLoadError failure(const QString& path, FileError error, FileType type,
                           const std::string& message = {})
{
    Ex::ModelLoadError e;
    e.add(path.toStdString(), error, type, message);
    return e;
}

// Symbolic links are left out, and the sort by name makes the first match the same whatever order
// the file system lists the folder in. Callers that take matches.front() rely on that.
QFileInfoList listFolder(const QDir& folder, const QString& filter)
{
    return folder.entryInfoList({filter}, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
}

// One load of a folder or a model3.json; the steps after the model3.json was parsed.
class FolderLoad
{
public:
    // Keeps a reference to files, so the ModelFiles must outlive this object. progress may be
    // null, in which case warnings and reports are dropped.
    FolderLoad(ModelFiles& files, ModelLoadProgress* progress) : m_files(files), m_progress(progress) {}

    void findVevoJson(const QDir& folder);
    void findScripts(const QDir& folder);
    std::optional<Ex::ModelLoadError> readFiles(const QDir& folder);

private:
    enum class Rule
    {
        Required,
        Optional
    };

    // Reads p under home into entries. A required file fails with `failAs` (absent) or
    // (Empty, type) (empty); an optional one only warns.
    std::optional<Ex::ModelLoadError> read(const QString& p, Rule rule, FileType type, FileType failAs,
                                           ProgressSignal loaded);
    void warn(const QString& path, FileError error, FileType type)
    {
        if (m_progress)
            m_progress->addWarning(path.toStdString(), error, type);
    }
    void report(ProgressSignal loaded, const QString& path, std::size_t size)
    {
        if (m_progress)
            emit(m_progress->*loaded)(path, size);
    }

    // Filled in place: what findVevoJson and findScripts store here is what readFiles later works
    // from.
    ModelFiles& m_files;
    ModelLoadProgress* m_progress;
};

// A vevo.json that cannot be opened, is empty or does not parse only warns; the document then
// keeps its defaults and the search for an icon still runs. With several matches the first by name
// is used.
void FolderLoad::findVevoJson(const QDir& folder)
{
    VevoSettingsDocument& document = m_files.vevoSettings;
    const QFileInfoList matches = listFolder(folder, QStringLiteral("*.vevo.json"));
    if (matches.isEmpty())
    {
        document.model.icon = findImplicitIconPath(folder);
        return;
    }
    if (matches.size() > 1)
    {
        QStringList names;
        for (const QFileInfo& m : matches)
            names.append(m.filePath());
        qWarning() << "Too many vevo.json!" << names;
        qWarning() << "Use: " << matches.front().filePath();
    }
    const QString path = matches.front().filePath();
    // Set before the file is read, so the URL names the vevo.json even when reading or parsing it
    // fails.
    m_files.vevoJsonUrl = QUrl::fromLocalFile(path);
    const auto bytes = readRegularFile(path, defaultLoadLimits().fileBytes);
    if (!bytes)
    {
        warn(path, FileError::FailedToOpen, FileType::VevoJson);
    }
    else if (bytes->isEmpty())
    {
        warn(path, FileError::Empty, FileType::VevoJson);
    }
    else
    {
        if (auto parsed = detail::parseVevoJson(*bytes))
            document = std::move(*parsed);
        else
            warn(path, FileError::LoadFailed, FileType::VevoJson);
    }
    // The icon is the first of three that is not empty: the model's own, the item's, then one
    // found in the folder. Later steps can therefore look at model.icon first.
    if (document.model.icon.isEmpty())
        document.model.icon = document.item.icon;
    if (document.model.icon.isEmpty())
        document.model.icon = findImplicitIconPath(folder);
}

// Appends to the script list already in the document. The names are relative to the model folder,
// so scripts/idle.js on disk becomes "scripts/idle.js", which is also its key in entries. A folder
// without scripts adds nothing.
void FolderLoad::findScripts(const QDir& folder)
{
    const QDir scripts(folder.filePath(QStringLiteral("scripts")));
    if (!scripts.exists())
        return;
    for (const QFileInfo& script : listFolder(scripts, QStringLiteral("*.js")))
        m_files.vevoSettings.scripts.append(QStringLiteral("scripts/") + script.fileName());
}

// A name that is absolute or leaves the home folder resolves to an empty path, which
// readRegularFile turns down, so it is handled just like an absent file.
std::optional<Ex::ModelLoadError> FolderLoad::read(const QString& p, Rule rule, FileType type,
                                                   FileType failAs, ProgressSignal loaded)
{
    const QString path = detail::modelFilePath(m_files.home, p);
    const auto bytes = readRegularFile(path, defaultLoadLimits().fileBytes);
    if (!bytes)
    {
        // failAs lets the caller blame another file: an absent moc is reported as a ModelJson
        // error, because the model3.json named it, while an empty moc is reported as Moc.
        if (rule == Rule::Required)
            return failure(p, FileError::FailedToOpen, failAs);
        warn(p, FileError::FailedToOpen, type);
        return std::nullopt;
    }
    if (bytes->isEmpty())
    {
        if (rule == Rule::Required)
            return failure(p, FileError::Empty, type);
        warn(p, FileError::Empty, type);
        return std::nullopt;
    }
    // The key is the name as the settings spell it, not the path found on disk. If "Tex/A.png" was
    // matched to tex/a.png, the entry is still "Tex/A.png", so lookups by the settings' names
    // succeed.
    m_files.entries.insert(p, *bytes);
    report(loaded, p, std::size_t(bytes->size()));
    return std::nullopt;
}

// Only the moc and the textures can return an error. The result of the other reads is ignored
// because an Optional read returns nullopt on every path.
std::optional<Ex::ModelLoadError> FolderLoad::readFiles(const QDir& folder)
{
    const Ex::ModelSetting& setting = m_files.setting;
    const VevoSettingsDocument& document = m_files.vevoSettings;
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };

    if (auto e = read(q(setting.moc), Rule::Required, FileType::Moc, FileType::ModelJson,
                      &ModelLoadProgress::mocLoaded))
        return e;
    for (const std::string& texture : setting.textures)
    {
        if (auto e = read(q(texture), Rule::Required, FileType::Texture, FileType::Texture,
                          &ModelLoadProgress::textureLoaded))
            return e;
    }
    // An unset path is skipped without a warning; a path that is set but cannot be read does warn.
    const auto optional = [&](const std::optional<std::string>& p, FileType type, ProgressSignal loaded)
    {
        if (p)
            read(q(*p), Rule::Optional, type, type, loaded);
    };
    optional(setting.physics, FileType::Physics, &ModelLoadProgress::physicsJsonLoaded);
    optional(setting.pose, FileType::Pose, &ModelLoadProgress::poseJsonLoaded);
    optional(setting.displayInfo, FileType::DisplayInfo, &ModelLoadProgress::vdiJsonLoaded);
    optional(setting.userData, FileType::UserData, &ModelLoadProgress::userDataJsonLoaded);
    for (const auto& motion : setting.motions)
        read(q(motion.file), Rule::Optional, FileType::Motion, FileType::Motion,
             &ModelLoadProgress::motionJsonLoaded);
    for (const MotionProperty& motion : document.motions)
    {
        // clearKey and stopKey are special values of fileKey and are not read as files. A key
        // already in entries was read for the model3.json or an earlier motion, so it is neither
        // read nor reported twice. A file that failed has no entry, so naming it again tries it
        // again.
        if (motion.fileKey == MotionProperty::clearKey || motion.fileKey == MotionProperty::stopKey ||
            m_files.entries.contains(motion.fileKey))
            continue;
        read(motion.fileKey, Rule::Optional, FileType::Motion, FileType::Motion,
             &ModelLoadProgress::vevoMotionJsonLoaded);
    }
    for (const auto& expression : setting.expressions)
        read(q(expression.file), Rule::Optional, FileType::Expression, FileType::Expression,
             &ModelLoadProgress::expressionJsonLoaded);
    for (const ExpressionProperty& expression : document.expressions)
    {
        if (expression.fileKey == ExpressionProperty::clearKey ||
            m_files.entries.contains(expression.fileKey))
            continue;
        read(expression.fileKey, Rule::Optional, FileType::Expression, FileType::Expression,
             &ModelLoadProgress::vevoExpressionJsonLoaded);
    }
    optional(setting.motionSync, FileType::MotionSync, &ModelLoadProgress::motionSyncJsonLoaded);
    // The same choice as in ModelLoadProgress::setupVevoSettings. Change both together, or the
    // total will count a different icon from the one read here.
    const QString icon = document.model.icon.isEmpty() ? document.item.icon : document.model.icon;
    if (!icon.isEmpty())
        read(icon, Rule::Optional, FileType::Icon, FileType::Icon, &ModelLoadProgress::iconLoaded);

    // Scripts come from our own listing of the folder, so only an unreadable one is worth a
    // warning; an empty script is a valid script.
    for (const QString& script : document.scripts)
    {
        // Joined exactly as spelled, without the search for other spellings that modelFilePath
        // makes for the model's files.
        const auto bytes = readRegularFile(safeJoin(folder, script), defaultLoadLimits().fileBytes);
        if (!bytes)
        {
            warn(script, FileError::FailedToOpen, FileType::Script);
            continue;
        }
        m_files.entries.insert(script, *bytes);
        report(&ModelLoadProgress::scriptLoaded, script, std::size_t(bytes->size()));
    }
    return std::nullopt;
}

// Reads and parses the model3.json at path; errors carry errorPath.
std::optional<Ex::ModelLoadError> readModelJson(ModelFiles& files, const QString& path,
                                                const QString& errorPath)
{
    const auto bytes = readRegularFile(path, defaultLoadLimits().fileBytes);
    if (!bytes)
    {
        qWarning() << "Failed" << path;
        return failure(errorPath, FileError::FailedToOpen, FileType::ModelJson);
    }
    // The view points into bytes without copying, so bytes has to stay alive until the parse
    // returns.
    auto setting = Ex::readModelSetting(std::string_view(bytes->constData(), std::size_t(bytes->size())),
                                        errorPath.toStdString());
    if (!setting.has_value())
        return std::move(setting).error();
    files.setting = std::move(setting).value();
    return std::nullopt;
}

} // namespace

ModelLoadManager::ModelLoadManager(QObject* parent) : QObject(parent) {}

// Without a .zip ending, in either case, the path is split into folder and file name:
// "/m/cat/cat.model3.json" gives home "/m/cat" and name "cat.model3.json". A folder path works
// only with a trailing slash: "/m/cat/" has an empty file name, so the request becomes a Dir load,
// while "/m/cat" looks for a file called "cat" in "/m".
ModelLoadResult ModelLoadManager::load(const QString& path, ModelLoadProgress* progress)
{
    ModelLoadRequest request;
    if (path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
    {
        request.setZipPath(path);
    }
    else
    {
        const QFileInfo info(path);
        request.setModelJsonPath(info.dir().path(), info.fileName());
    }
    // The request is a local object, so receivers of loadingBegan may use it only until this call
    // returns.
    return load(request, progress);
}

// An empty array leaves the request without any source, so the load ends with NotImpl like other
// invalid requests.
ModelLoadResult ModelLoadManager::load(const QByteArray& zip, ModelLoadProgress* progress)
{
    ModelLoadRequest request;
    request.setZip(zip);
    return load(request, progress);
}

ModelLoadResult ModelLoadManager::load(const ModelLoadRequest& request, ModelLoadProgress* progress)
{
    // Sent before anything is read, so a receiver can still connect to progress and see each later
    // signal.
    emit loadingBegan(request, progress);

    ModelFiles files;
    files.home = detail::homePrefix(request.home());

    switch (request.loadType())
    {
    // No model3.json is involved here: the setting holds just the moc and textures, and
    // modelJsonUrl stays empty.
    case ModelLoadRequest::MocAndTexturePath:
        files.setting.moc = request.mocPath().toStdString();
        for (const QString& texture : request.texturePaths())
            files.setting.textures.push_back(texture.toStdString());
        break;
    case ModelLoadRequest::ModelJsonPath:
    {
        // Plain concatenation works because homePrefix has added the slash: "models/cat" became
        // "models/cat/".
        const QString path = files.home + request.modelJsonPath();
        files.modelJsonUrl = QUrl::fromLocalFile(path);
        if (auto e = readModelJson(files, path, request.modelJsonPath()))
            return std::move(*e);
        break;
    }
    case ModelLoadRequest::Dir:
    {
        // The first model3.json by name is taken. Errors from here on carry its full path, whereas
        // a ModelJsonPath load reports the name given in the request.
        const QFileInfoList matches = listFolder(QDir(request.home()), QStringLiteral("*.model3.json"));
        if (matches.isEmpty())
            return failure(request.home(), FileError::FailedToFound, FileType::ModelJson);
        const QString path = matches.front().filePath();
        files.modelJsonUrl = QUrl::fromLocalFile(path);
        if (auto e = readModelJson(files, path, path))
            return std::move(*e);
        break;
    }
    case ModelLoadRequest::Zip:
        // Returns before the progress setup below, so a zip load announces no totals, no loaded
        // files and no completed(); progress receives only warnings about a vevo.json.
        return zipModelLoad(unzipOnMemory(request.zip()), progress);
    case ModelLoadRequest::ZipPath:
    {
        // An archive has its own size limit, separate from the one for single files.
        const auto bytes = readRegularFile(request.zipPath(), defaultLoadLimits().archiveBytes);
        if (!bytes)
        {
            qWarning() << "Failed" << request.zipPath();
            return failure(request.zipPath(), FileError::FailedToOpen, FileType::ModelJson);
        }
        return zipModelLoad(unzipOnMemory(*bytes), progress);
    }
    // These kinds are recognised by the request but not loaded; the error carries an empty path.
    case ModelLoadRequest::Invalid:
    case ModelLoadRequest::MocAndTexture:
    case ModelLoadRequest::ModelJson:
        return failure(QString(), FileError::NotImpl, FileType::ModelJson);
    }

    if (progress)
    {
        // Comes before the first loaded signal, so the total is known when counting starts. The
        // model3.json is not part of that total and is therefore announced with size 0.
        progress->setupModelSettings(files.home, files.setting);
        emit progress->modelJsonLoaded(files.modelJsonUrl.toLocalFile(), 0);
    }
    const QDir folder(files.home.isEmpty() ? QStringLiteral(".") : files.home);
    FolderLoad load(files, progress);
    // With the search switched off, the implicit icon is not looked up either, since findVevoJson
    // does both.
    if (request.autoFindVevoJson() && folder.exists())
        load.findVevoJson(folder);
    // Has to follow findVevoJson, which replaces the whole document when a vevo.json parses and
    // would discard scripts appended earlier.
    load.findScripts(folder);
    if (progress)
    {
        // Needs the finished document, scripts included, and must precede readFiles, which reports
        // the files whose sizes are added here.
        progress->setupVevoSettings(files.home, files.vevoSettings);
        emit progress->vevoJsonLoaded(files.vevoJsonUrl.toLocalFile(), 0);
    }
    // On an error the files read so far are dropped and completed() is not sent.
    if (auto e = load.readFiles(folder))
        return std::move(*e);
    if (progress)
        emit progress->completed();
    return files;
}

// Works in three passes, because the home folder has to be known from the model3.json before
// entries can be keyed. Without a model3.json the setting keeps its defaults and entries stay
// under their full archive paths.
ModelLoadResult zipModelLoad(const QList<ArchiveEntry>& entries, ModelLoadProgress* progress)
{
    ModelFiles files;
    for (const auto& [path, bytes] : entries)
    {
        if (!isModelJsonPath(path))
            continue;
        auto setting = Ex::readModelSetting(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                            path.toStdString());
        // Only the first model3.json in the archive is tried; if it does not parse, the load fails
        // even when another one follows.
        if (!setting.has_value())
            return std::move(setting).error();
        files.setting = std::move(setting).value();
        // "cat/cat.model3.json" gives home "cat/", while a model3.json at the top of the archive
        // gives "." and leaves home empty.
        const QString folder = QFileInfo(path).dir().path();
        if (!folder.isEmpty() && folder != QLatin1String("."))
        {
            files.home = folder + QLatin1Char('/');
            qDebug() << "home" << files.home;
        }
        break;
    }
    for (const auto& [path, bytes] : entries)
    {
        if (!isVevoJsonPath(path))
            continue;
        // Unlike the model3.json, one that fails to parse only warns, and the search goes on to
        // the next. The whole archive is searched, not just the home folder.
        if (auto document = detail::parseVevoJson(bytes))
        {
            files.vevoSettings = std::move(*document);
            break;
        }
        if (progress)
            progress->addWarning(path.toStdString(), FileError::LoadFailed, FileType::VevoJson);
    }
    // With two entries of one name the first wins, as it does for the model3.json.
    for (const auto& [path, bytes] : entries)
    {
        if (files.home.isEmpty())
        {
            qDebug() << path;
            if (!files.entries.contains(path))
                files.entries.insert(path, bytes);
        }
        else if (path.startsWith(files.home))
        {
            // Cutting off home makes the key match the names in the setting: with home "cat/",
            // "cat/tex/0.png" is stored as "tex/0.png". Entries outside home are left out.
            const QString key = path.mid(files.home.size());
            qDebug() << key;
            if (!files.entries.contains(key))
                files.entries.insert(key, bytes);
        }
    }
    return files;
}

} // namespace Tavrin::Selvo::Framework
