#include "develop/media_teardown.hpp"

#include <QCoreApplication>

#include <set>

namespace Tavrin::Selvo::QtEx
{

namespace
{

// One retired object; ending it is deleting it.
class Ending : public QObject
{
public:
    ~Ending() override;

    std::unique_ptr<QObject> object;
};

std::set<Ending*>& endings()
{
    static std::set<Ending*> all;
    return all;
}

Ending::~Ending()
{
    endings().erase(this);
    object.reset();
}

// Set once the run's event loop has ended for good: no event loop comes back to end a player.
bool quitting = false;

} // namespace

void MediaTeardown::retire(std::unique_ptr<QObject> player)
{
    if (!player)
    {
        return;
    }
    // Cuts what the object still tells, and lets the event loop end it.
    QObject::disconnect(player.get(), nullptr, nullptr, nullptr);
    player->setParent(nullptr);
    auto* ending = new Ending;
    ending->object = std::move(player);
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
    // A deferred deletion is never handled by an event loop nested inside the code that asked for
    // it.
    ending->deleteLater();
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
