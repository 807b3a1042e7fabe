#pragma once
// A local video file as a stream of pictures. Handlers of the same path share one media player
// (with its video sink and audio output), so a file is decoded once however many listeners it has.
// Nothing plays until restart(). GUI thread.

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

namespace Tavrin::Selvo::QtEx
{

class MediaFileHandler : public QObject
{
    Q_OBJECT

public:
    explicit MediaFileHandler(const QString& path, QObject* parent = nullptr);
    ~MediaFileHandler() override;

    // The player reports no error. A file that cannot be opened or decoded is found out while the
    // handler is constructed.
    bool isValid() const;
    // Plays again from the first frame.
    void restart();

Q_SIGNALS:
    void updated(QImage image);
    void errorOccurred(QString message);
    void finished();

private:
    struct Player;
    std::shared_ptr<Player> player;
};

} // namespace Tavrin::Selvo::QtEx
