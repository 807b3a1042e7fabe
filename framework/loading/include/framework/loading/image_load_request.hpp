#pragma once

// What one image item load reads: a single picture, a folder of frame pictures, or an archive on
// disk or in memory. Short-lived; GUI thread.

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Framework
{

class ImageLoadRequest : public QObject
{
    Q_OBJECT

public:
    enum LoadType
    {
        Invalid = 0,
        ImagePath = 1,
        Dir = 2,
        Zip = 3,
        ZipPath = 4,
    };
    Q_ENUM(LoadType)

    explicit ImageLoadRequest(QObject* parent = nullptr);

    // The first filled field in the order imagePath, home, zip, zipPath; Invalid with none.
    LoadType loadType() const;

    QString imagePath() const { return m_imagePath; }
    void setImagePath(const QString& path) { m_imagePath = path; }
    QString home() const { return m_home; }
    void setHome(const QString& home) { m_home = home; }
    QByteArray zip() const { return m_zip; }
    void setZip(const QByteArray& bytes) { m_zip = bytes; }
    QString zipPath() const { return m_zipPath; }
    void setZipPath(const QString& path) { m_zipPath = path; }

private:
    QString m_imagePath;
    QString m_home;
    QByteArray m_zip;
    QString m_zipPath;
};

} // namespace Tavrin::Selvo::Framework
