/*
 * Puts off trimming the heap until requests pause, with one single-shot timer shared by all
 * callers.
 */
#include "develop/freed_memory.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Tavrin::Selvo::QtEx
{

void returnFreedMemorySoon()
{
    // One quiet time for the whole program, owned by the application object.
    static QPointer<QTimer> quiet;
    // Also true once the application has deleted the timer, its child.
    if (!quiet)
    {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        quiet = new QTimer(application);
        quiet->setSingleShot(true);
        quiet->setInterval(std::chrono::seconds(2));
        QObject::connect(quiet, &QTimer::timeout, quiet,
                         []
                         {
#ifdef __GLIBC__
                             ::malloc_trim(0);
#endif
                         });
    }
    // Restarts a running timer: calls at 0, 1 and 2.5 s trim once, at 4.5 s.
    quiet->start();
}

} // namespace Tavrin::Selvo::QtEx
