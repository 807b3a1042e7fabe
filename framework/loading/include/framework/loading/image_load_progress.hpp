#pragma once

// The report type of image loads. Image loads report no progress today: callers pass a null
// pointer and nothing emits these signals; the type keeps the shape of the model load's.

#include <QImage>
#include <QObject>
#include <QString>

#include <vantor_file.hpp>

#include <vector>

namespace Tavrin::Selvo::Framework
{

class ImageLoadProgress : public QObject
{
    Q_OBJECT

public:
    explicit ImageLoadProgress(QObject* parent = nullptr) : QObject(parent) {}

    const std::vector<Vantor::Framework::Ex::FileInfo>& warnings() const { return m_warnings; }

Q_SIGNALS:
    void stillImageLoaded(const QString& path, const QImage& img);
    void animationImageLoaded(const QString& path, const QImage& img);
    void vevoJsonLoaded(const QString& path);
    void iconLoaded(const QString& path);
    void scriptLoaded(const QString& path);
    void optionFileLoadFailed(const QString& path);
    void progressValueChanged(float percentage);
    void completed();

private:
    std::vector<Vantor::Framework::Ex::FileInfo> m_warnings;
};

} // namespace Tavrin::Selvo::Framework
