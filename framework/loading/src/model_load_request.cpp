/*
 * Holds the possible sources of a model and derives the kind of load from which of them are
 * filled. The setters do not clear each other's fields, so several sources can be set at once and
 * the order of tests in loadType decides.
 */
#include "framework/loading/model_load_request.hpp"

#include "framework/loading/url_paths.hpp"

#include <QDir>
#include <QFileInfo>

namespace Tavrin::Selvo::Framework
{

ModelLoadRequest::ModelLoadRequest(QObject* parent) : QObject(parent) {}

// Bytes win over a path of the same kind, and moc over model3.json over zip. With both setMoc and
// setMocPath used, the result is MocAndTexture. Textures play no part, so texture paths without a
// moc path have no effect.
ModelLoadRequest::LoadType ModelLoadRequest::loadType() const
{
    if (!m_moc.isEmpty())
        return MocAndTexture;
    if (!m_mocPath.isEmpty())
        return MocAndTexturePath;
    if (!m_modelJson.isEmpty())
        return ModelJson;
    if (!m_modelJsonPath.isEmpty())
        return ModelJsonPath;
    if (!m_zip.isEmpty())
        return Zip;
    if (!m_zipPath.isEmpty())
        return ZipPath;
    // Tested last because home also accompanies a model3.json path; only a home on its own means a
    // folder load.
    return m_home.isEmpty() ? Invalid : Dir;
}

QString ModelLoadRequest::home() const
{
    return m_home;
}
QString ModelLoadRequest::mocPath() const
{
    return m_mocPath;
}
QStringList ModelLoadRequest::texturePaths() const
{
    return m_texturePaths;
}
QString ModelLoadRequest::modelJsonPath() const
{
    return m_modelJsonPath;
}
QByteArray ModelLoadRequest::zip() const
{
    return m_zip;
}
QString ModelLoadRequest::zipPath() const
{
    return m_zipPath;
}
bool ModelLoadRequest::autoFindVevoJson() const
{
    return m_autoFindVevoJson;
}

void ModelLoadRequest::setModelJsonPath(const QString& home, const QString& fileName)
{
    m_home = home;
    m_modelJsonPath = fileName;
}

// A URL of another scheme, or an empty one, leaves the request unchanged.
void ModelLoadRequest::setModelJsonUrl(const QUrl& url)
{
    // Only the scheme goes: a resource folder may well be called "qrcodes".
    if (!url.isLocalFile() && url.scheme() != QLatin1String("qrc"))
        return;
    const QFileInfo info(toLocalFileOrQrc(url));
    setModelJsonPath(info.dir().path(), info.fileName());
}

void ModelLoadRequest::setZipPath(const QString& path)
{
    m_zipPath = path;
}
void ModelLoadRequest::setZip(const QByteArray& bytes)
{
    m_zip = bytes;
}
void ModelLoadRequest::setMoc(const QByteArray& bytes)
{
    m_moc = bytes;
}
void ModelLoadRequest::setTextures(const QList<QByteArray>& textures)
{
    m_textures = textures;
}
void ModelLoadRequest::setMocPath(const QString& path)
{
    m_mocPath = path;
}
void ModelLoadRequest::setTexturePaths(const QStringList& paths)
{
    m_texturePaths = paths;
}
void ModelLoadRequest::setModelJson(const QByteArray& bytes)
{
    m_modelJson = bytes;
}
// Matters only for loads from a folder; zip loads take a vevo.json from the archive regardless.
void ModelLoadRequest::setAutoFindVevoJson(bool enabled)
{
    m_autoFindVevoJson = enabled;
}

} // namespace Tavrin::Selvo::Framework
