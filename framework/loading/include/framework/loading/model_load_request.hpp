#pragma once

// What one model load reads: a model folder, a model3.json file, or an archive on disk or in
// memory. Short-lived; built by the caller, often on the stack. GUI thread.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Tavrin::Selvo::Framework
{

class ModelLoadRequest : public QObject
{
    Q_OBJECT

public:
    enum LoadType
    {
        Invalid = 0,
        MocAndTexture = 1,
        MocAndTexturePath = 2,
        ModelJson = 3,
        ModelJsonPath = 4,
        Zip = 5,
        ZipPath = 6,
        Dir = 7,
    };
    Q_ENUM(LoadType)

    explicit ModelLoadRequest(QObject* parent = nullptr);

    // The first filled field in the order of the values 1 to 6; with none, Dir when home is set
    // and Invalid otherwise.
    LoadType loadType() const;

    QString home() const;
    QString mocPath() const;
    QStringList texturePaths() const;
    QString modelJsonPath() const;
    QByteArray zip() const;
    QString zipPath() const;
    bool autoFindVevoJson() const;

    void setModelJsonPath(const QString& home, const QString& fileName);
    // A local file, or a "qrc" resource URL (qrc:/models/a/a.model3.json gives the home
    // ":/models/a"); a URL of any other scheme changes nothing.
    void setModelJsonUrl(const QUrl& url);
    void setZipPath(const QString& path);
    void setZip(const QByteArray& bytes);
    void setMoc(const QByteArray& bytes);
    void setTextures(const QList<QByteArray>& textures);
    void setMocPath(const QString& path);
    void setTexturePaths(const QStringList& paths);
    void setModelJson(const QByteArray& bytes);
    void setAutoFindVevoJson(bool enabled);

private:
    QString m_home;
    QByteArray m_moc;
    QList<QByteArray> m_textures;
    QString m_mocPath;
    QStringList m_texturePaths;
    QByteArray m_modelJson;
    QString m_modelJsonPath;
    QByteArray m_zip;
    QString m_zipPath;
    bool m_autoFindVevoJson = true;
};

} // namespace Tavrin::Selvo::Framework
