/*
 * Builds, writes and reads whole scene files: the scene snapshot plus window settings, enabled
 * scripts, a type and a version. For saving, create joins the parts made by mainWindowObject and
 * generalObject with the snapshot, and write puts the result on disk. For loading, read turns the
 * file into a JSON root or a stated problem, and the read functions each take their part from that
 * root. Paths inside the data folder are stored relative to it and made absolute again on loading.
 */
#include "scene/scene_document.hpp"

#include "core/qml_functions.hpp"
#include "scene/scene.hpp"

#include <framework/base/file_writing.hpp>

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace Tavrin::Selvo::Vevo::SceneDocument
{

namespace
{

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Turns a stored file URL into a path relative to the folder. Any other non-empty value is logged
// and kept as it is, so the setting is not lost; with its scheme intact, readUrl passes it through
// unchanged.
QString writtenUrl(const QVariant& value, const QString& folder)
{
    // No background picture or video chosen.
    if (value.toString().isEmpty())
        return {};
    const QUrl url = value.toUrl();
    if (url.isValid() && url.isLocalFile() && Qml::isFileInDirectory(folder, url.toLocalFile()))
        return Qml::getRelativePath(folder, url.toLocalFile());
    qWarning().noquote() << "Invalid URL:" << value.toString();
    return value.toString();
}

QString readUrl(const QString& text, const QString& folder)
{
    // Parsed only to look for a scheme. Text with one, such as "file:" or "https:", is already a
    // full URL and must not be joined to the folder.
    const QUrl url(text, QUrl::TolerantMode);
    if (text.isEmpty() || !url.scheme().isEmpty())
        return text;
    // The text itself is the path: a "#" or "?" in a file name is no URL part here.
    const QString resolved = Qml::getAbsolutePathFromRelative(folder, text);
    if (!Qml::isFileInDirectory(folder, resolved))
        return text;
    // fromLocalFile escapes the special characters, so a file named a#1.png comes back as one path
    // and not as a path with a fragment.
    return QUrl::fromLocalFile(resolved).toString();
}

} // namespace

// Takes the values from the application's stored settings, not from a live window, so changes have
// to reach QSettings before this runs. Absent keys give empty text, 0 or false.
QJsonObject mainWindowObject()
{
    const QString folder = dataFolder();
    QSettings store;
    store.beginGroup(QStringLiteral("mainWindow"));
    const auto text = [&store](const char* key) { return store.value(QLatin1String(key)).toString(); };
    const auto number = [&store](const char* key) { return store.value(QLatin1String(key)).toInt(); };
    return QJsonObject{
        {QStringLiteral("backgroundState"), text("backgroundState")},
        {QStringLiteral("color"), text("color")},
        {QStringLiteral("image"), writtenUrl(store.value(QStringLiteral("image")), folder)},
        {QStringLiteral("video"), writtenUrl(store.value(QStringLiteral("video")), folder)},
        {QStringLiteral("underlayType"), text("underlayType")},
        {QStringLiteral("width"), number("width")},
        {QStringLiteral("height"), number("height")},
        {QStringLiteral("renderSizeFixed"), store.value(QStringLiteral("renderSizeFixed")).toBool()},
        {QStringLiteral("renderWidth"), number("renderWidth")},
        {QStringLiteral("renderHeight"), number("renderHeight")},
    };
}

// Rewrites just the two background entries and passes the remaining keys through as stored. An
// absent entry stays absent, because an undefined value is no string.
QJsonObject readMainWindowObject(const QJsonObject& document)
{
    const QString folder = dataFolder();
    QJsonObject mainWindow = document.value(QLatin1String("mainWindow")).toObject();
    for (const QString& key : {QStringLiteral("image"), QStringLiteral("video")})
    {
        const QJsonValue value = mainWindow.value(key);
        if (value.isString())
            mainWindow.insert(key, readUrl(value.toString(), folder));
    }
    return mainWindow;
}

// Keeps two cases apart: no list at all gives an empty object, while an empty list gives the key
// with an empty array.
QJsonObject generalObject(const std::optional<QStringList>& enabledScriptPaths)
{
    if (!enabledScriptPaths)
        return {};
    const QString folder = dataFolder();
    QStringList seen;
    QJsonArray paths;
    for (const QString& path : *enabledScriptPaths)
    {
        // Repeats are dropped by exact text and the first one keeps its place: a, b, a is stored
        // as a, b.
        if (seen.contains(path))
            continue;
        seen.append(path);
        if (Qml::isFileInDirectory(folder, path))
        {
            paths.append(Qml::getRelativePath(folder, path));
            continue;
        }
        qWarning().noquote() << "Invalid script path:" << path;
        paths.append(path);
    }
    return QJsonObject{{QStringLiteral("enabledScriptPaths"), paths}};
}

// Returns an empty list both when the key is absent and when the array is empty. A caller that
// must tell these apart has to look at the document itself.
QStringList readEnabledScriptPaths(const QJsonObject& document)
{
    const QString folder = dataFolder();
    const QJsonArray stored = document.value(QLatin1String("general"))
                                  .toObject()
                                  .value(QLatin1String("enabledScriptPaths"))
                                  .toArray();
    QStringList paths;
    for (const QJsonValue element : stored)
    {
        // An element that is no string gives empty text and is skipped along with the empty ones.
        const QString path = element.toString();
        if (path.isEmpty())
            continue;
        if (Qml::isRelativePath(path))
        {
            paths.append(Qml::getAbsolutePathFromRelative(folder, path));
            continue;
        }
        qWarning().noquote() << "Invalid script path:" << path;
        paths.append(path);
    }
    return paths;
}

QJsonObject create(const Settings::SceneDisplayInfo& info, const QJsonObject& mainWindow,
                   const QJsonObject& general)
{
    // The true here pairs with the true in readDisplayInfo; change both or neither, or stored
    // paths will no longer resolve.
    QJsonObject document = Scene::toDisplayInfoObject(info, true);
    document.insert(QStringLiteral("mainWindow"), mainWindow);
    document.insert(QStringLiteral("general"), general);
    // read() returns the type and version inside root without comparing them.
    document.insert(QStringLiteral("type"), QLatin1String(typeText));
    document.insert(QStringLiteral("major"), majorVersion);
    document.insert(QStringLiteral("minor"), minorVersion);
    return document;
}

QByteArray toBytes(const QJsonObject& document)
{
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// Fills error only on failure, so its earlier content survives a success. The pointer may be null
// when the caller does not need the reason.
bool write(const QString& path, const QJsonObject& document, QString* error)
{
    const Framework::FileWriteResult written = Framework::writeFileWhole(path, toBytes(document));
    if (written)
        return true;
    qWarning().noquote() << "Cannot write the scene file" << path << ":" << written.reason;
    if (error != nullptr)
        *error = written.reason;
    return false;
}

ReadResult read(const QString& path)
{
    ReadResult result;
    // Returns the result with the flags gathered so far. A file of blanks alone thus reports Empty
    // with readable and blank both true, while one that cannot be opened has not reached the line
    // that sets readable.
    const auto refuse = [&](ReadResult::Problem problem, const QString& error)
    {
        result.problem = problem;
        result.error = error;
        qWarning().noquote() << "Cannot read the scene file" << path << ":" << error;
        return result;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(ReadResult::Problem::CannotOpen, file.errorString());
    // A sequential file reports no size: one byte past the limit is read to see it crossed.
    const QByteArray bytes = file.size() > maximumFileSize ? QByteArray() : file.read(maximumFileSize + 1);
    // Both sizes are tested, since either can reveal the excess: the first for ordinary files, the
    // second for those that report no size. A file of exactly maximumFileSize bytes is accepted.
    if (file.size() > maximumFileSize || bytes.size() > maximumFileSize)
        return refuse(ReadResult::Problem::TooLarge,
                      QStringLiteral("The file is larger than %1 MiB").arg(maximumFileSize / (1024 * 1024)));
    result.readable = true;
    result.blank = bytes.trimmed().isEmpty();
    // Checked before parsing, because the parser would report an empty file as broken JSON and the
    // caller could not tell the two apart.
    if (result.blank)
        return refuse(ReadResult::Problem::Empty, QStringLiteral("The file is empty"));
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(ReadResult::Problem::NotJson, QStringLiteral("The file is not JSON: %1 at byte %2")
                                                        .arg(parseError.errorString())
                                                        .arg(parseError.offset));
    // A file such as [1, 2] is valid JSON and passes the parser, but has no keys to read a scene
    // from.
    if (!parsed.isObject())
        return refuse(ReadResult::Problem::NoObject, QStringLiteral("The file holds no JSON object"));
    result.problem = ReadResult::Problem::None;
    result.isObject = true;
    result.root = parsed.object();
    return result;
}

Settings::SceneDisplayInfo readDisplayInfo(const QJsonObject& document)
{
    Settings::SceneDisplayInfo info = Scene::toDisplayInfo(document, true);
    for (Ini::Model& model : info.models)
    {
        // An empty path is passed over quietly; readModel leaves one when it refuses a path and
        // readPath has logged that already. The suffix test ignores case, so A.MODEL3.JSON is
        // accepted, while a.json is cleared below.
        if (model.path.isEmpty() || model.path.endsWith(QLatin1String(".model3.json"), Qt::CaseInsensitive))
            continue;
        qWarning().noquote() << "Invalid model path!!" << model.path;
        // Only the path is cleared and the model stays in the list, so the positions that items
        // use remain valid.
        model.path.clear();
    }
    return info;
}

} // namespace Tavrin::Selvo::Vevo::SceneDocument
