#include "develop/media_teardown.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <set>

namespace Tavrin::Selvo::QtEx
{

namespace
{

// How long a player whose pipeline still changes state is waited for before it is ended all the
// same.
constexpr int settleBoundMs = 5000;

// One retired object; ending it is deleting it.
class Ending : public QObject
{
public:
    ~Ending() override;

    // Stops the player once its pipeline no longer changes state (or the bound has passed) and
    // deletes this a turn of the event loop later.
    void settle();

    std::unique_ptr<QObject> object;
    std::unique_ptr<QMediaPlayer> player;
    QElapsedTimer clock;
    QTimer bound;
    bool waiting = false;
};

// Stops the player and lets go of what it plays while the player is still whole. Qt 6.4's player
// never disconnects its decoder's pad-removed handler, and its pipeline's last reference goes with
// the player's video output, after the player's own tables are destroyed: a decoder still in the
// pipeline then removes its remaining pads into them (the decoder built for a source device keeps
// its sink pad until it is disposed). With the source cleared, the player takes its decoder out of
// the pipeline and drops it now.
void end(QMediaPlayer& media)
{
    media.stop();
    media.setSource(QUrl());
}

std::set<Ending*>& endings()
{
    static std::set<Ending*> all;
    return all;
}

Ending::~Ending()
{
    endings().erase(this);
    if (player)
    {
        end(*player);
    }
    player.reset();
    object.reset();
}

bool changingState(const QMediaPlayer& media)
{
    const QMediaPlayer::MediaStatus status = media.mediaStatus();
    return media.error() == QMediaPlayer::NoError &&
           (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::BufferingMedia ||
            status == QMediaPlayer::StalledMedia);
}

void Ending::settle()
{
    if (player && changingState(*player) && clock.elapsed() < settleBoundMs)
    {
        if (!waiting)
        {
            waiting = true;
            connect(player.get(), &QMediaPlayer::mediaStatusChanged, this, &Ending::settle,
                    Qt::QueuedConnection);
            bound.setSingleShot(true);
            connect(&bound, &QTimer::timeout, this, &Ending::settle);
            bound.start(int(settleBoundMs - clock.elapsed()) + 1);
        }
        return;
    }
    bound.stop();
    if (player)
    {
        disconnect(player.get(), nullptr, this, nullptr);
        // Stopped now, destroyed once the messages of the stop have been through the event loop.
        end(*player);
    }
    // A deferred deletion is never handled by an event loop nested inside the code that asked for
    // it, such as a signal of the media framework.
    deleteLater();
}

// Set once the run's event loop has ended for good: no event loop comes back to end a player.
bool quitting = false;

// Cuts what the object still tells, and lets the event loop end it.
void start(Ending* ending, QObject* player)
{
    QObject::disconnect(player, nullptr, nullptr, nullptr);
    player->setParent(nullptr);
    ending->clock.start();
    endings().insert(ending);
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || quitting || QCoreApplication::closingDown())
    {
        delete ending;
        return;
    }
    static const QMetaObject::Connection atQuit = QObject::connect(app, &QCoreApplication::aboutToQuit,
                                                                   []
                                                                   {
                                                                       quitting = true;
                                                                       MediaTeardown::finishAll();
                                                                   });
    (void)atQuit;
    // Tests end without the event loop's quit: what still waits goes with the application object.
    static const bool routineAdded = (qAddPostRoutine(
                                          []
                                          {
                                              quitting = true;
                                              MediaTeardown::finishAll();
                                          }),
                                      true);
    (void)routineAdded;
    if (ending->player)
    {
        // Looked at once the event loop is back at this level or an outer one: the pipeline may be
        // changing state right now, on the way back from the signal that retired it.
        auto* token = new QObject;
        QObject::connect(token, &QObject::destroyed, ending, &Ending::settle);
        token->deleteLater();
    }
    else
    {
        ending->deleteLater();
    }
}

} // namespace

void MediaTeardown::retire(std::unique_ptr<QObject> player)
{
    if (!player)
    {
        return;
    }
    auto* ending = new Ending;
    QObject* raw = player.get();
    ending->object = std::move(player);
    start(ending, raw);
}

void MediaTeardown::retire(std::unique_ptr<QMediaPlayer> player)
{
    if (!player)
    {
        return;
    }
    auto* ending = new Ending;
    QObject* raw = player.get();
    ending->player = std::move(player);
    start(ending, raw);
}

bool MediaTeardown::finishAll()
{
    const bool none = endings().empty();
    while (!endings().empty())
    {
        delete *endings().begin();
    }
    return none;
}

int MediaTeardown::pending()
{
    return int(endings().size());
}

} // namespace Tavrin::Selvo::QtEx
