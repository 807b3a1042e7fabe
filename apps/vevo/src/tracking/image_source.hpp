#pragma once
// One kind of frame stream whatever the input: a camera (through a CameraHandler) or a video file
// (through a MediaFileHandler). Frames, errors and the end of a video are relayed unchanged. A
// camera delivers from construction on, a video from the first restart(). GUI thread.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::QtEx
{
class MediaFileHandler;
}

namespace Tavrin::Selvo::Vevo
{

class CameraHandler;

class ImageSource : public QObject
{
    Q_OBJECT

public:
    enum Type
    {
        Camera = 0, // the name is a camera device id
        Video = 1,  // the name is a video file's path
    };

    // An input that cannot be opened is not reported here: the owner asks isValid().
    ImageSource(Type type, const QString& name, QObject* parent = nullptr);
    ~ImageSource() override;

    bool isValid() const;
    // Plays a video again from its first frame; only a warning for a camera.
    void restart();

Q_SIGNALS:
    void updated(QImage image);
    void errorOccurred(QString message);
    void finished();

private:
    QPointer<CameraHandler> cameraHandler;
    QPointer<QtEx::MediaFileHandler> mediaFileHandler;
};

} // namespace Tavrin::Selvo::Vevo
