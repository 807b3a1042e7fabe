#pragma once

// The canvas that scripts paint on.

#include <QImage>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Framework
{

class ImagePainter : public QObject
{
    Q_OBJECT

public:
    explicit ImagePainter(QObject* parent = nullptr);

    // The folder in which every painter looks for stamp images; one value for the process,
    // replaced by each call. GUI thread only.
    static void setStampDir(const QString& dir);
    static QString stampDir();

    // The canvas itself, not a copy.
    const QImage& image() const;

private:
    QImage image_;
};

} // namespace Tavrin::Selvo::Framework
