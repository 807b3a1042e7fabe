#include "develop/media_teardown.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>

#include <set>

namespace Tavrin::Selvo::QtEx
{

namespace
{

// How long a player that still loads its media is waited for before it is ended all the same.
constexpr int loadingBoundMs = 5000;

// One retired player and what it plays into; ending it is deleting it.
class Ending : public QObject
{
public:
    ~Ending() override;

    // Deletes this once the player, if any, no longer loads, or the bound has passed.
    void settle();

    std::unique_ptr<QObject> object;
    std::unique_ptr<QMediaPlayer> player;
    std::vector<std::unique_ptr<QObject>> keepAlive;
    QElapsedTimer clock;
    bool waiting = false;
};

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
        player->stop();
    }
    player.reset();
    keepAlive.clear();
    object.reset();
}

void Ending::settle()
{
    const bool loading = player && player->mediaStatus() == QMediaPlayer::LoadingMedia;
    if (!loading || clock.elapsed() >= loadingBoundMs)
    {
        deleteLater();
        return;
    }
    if (waiting)
    {
        return;
    }
    waiting = true;
    connect(player.get(), &QMediaPlayer::mediaStatusChanged, this, &Ending::settle, Qt::QueuedConnection);
    QTimer::singleShot(int(loadingBoundMs - clock.elapsed()), this, &Ending::settle);
}

// Set once the run's event loop has ended for good: no event loop comes back to end a player.
bool quitting = false;

// Cuts what the player still tells, and lets the event loop end it.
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
    if (ending->player)
    {
        QMetaObject::invokeMethod(ending, &Ending::settle, Qt::QueuedConnection);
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

void MediaTeardown::retire(std::unique_ptr<QMediaPlayer> player,
                           std::vector<std::unique_ptr<QObject>> keepAlive)
{
    if (!player)
    {
        return;
    }
    auto* ending = new Ending;
    QObject* raw = player.get();
    ending->player = std::move(player);
    ending->keepAlive = std::move(keepAlive);
    for (const std::unique_ptr<QObject>& kept : ending->keepAlive)
    {
        if (kept)
        {
            QObject::disconnect(kept.get(), nullptr, nullptr, nullptr);
        }
    }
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
