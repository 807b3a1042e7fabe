// A process that watches its display as the program does, for the test that takes the display
// away under it at a moment the program's runs cannot choose. The mode, the first argument:
//   waiting   another thread's Xlib calls meet the broken connection while the GUI thread waits
//             for that thread, as for the threaded render loop's frame: `keep` must still run.
//   hanging   `keep` never returns: the deadline ends the process.
//   gone      the watch's instance is gone (the end of a run that takes long) when the display goes.
//   wandering another thread meets the break while the GUI thread waits on a lock that it leaves by
//             itself now and then, to write what `keep` writes: `keep` takes long, and a write of
//             the GUI thread while it runs leaves a file named as the second argument with
//             ".overlap" after it.
// `keep` writes the file named by the second argument. "ready" on the output once it watches.
#include "core/lost_display.hpp"

#include <QFile>
#include <QGuiApplication>

#include <atomic>

#include <X11/Xlib.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QByteArray mode = argv[1];
    const QString keptFile = QString::fromLocal8Bit(argv[2]);
    QGuiApplication application(argc, argv);
    auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return 2;
    using Tavrin::Selvo::Vevo::LostDisplay;
    std::optional<LostDisplay> watch;
    static std::atomic<bool> keeping{false};
    watch.emplace(
        [&keptFile, hang = mode == "hanging", slow = mode == "wandering"]
        {
            keeping = true;
            if (slow)
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            QFile kept(keptFile);
            if (kept.open(QIODevice::WriteOnly))
                kept.write("kept");
            kept.close();
            while (hang)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        },
        [] {});
    if (mode == "gone")
        watch.reset();
    std::puts("ready");
    std::fflush(stdout);
    if (mode != "waiting" && mode != "wandering")
        return application.exec();

    Display* display = x11->display();
    std::thread(
        [display]
        {
            for (;;)
            {
                XNoOp(display);
                XSync(display, False);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        })
        .detach();
    std::mutex lock;
    std::condition_variable never;
    std::unique_lock held(lock);
    if (mode == "waiting")
        never.wait(held, [] { return false; });
    for (;;)
    {
        never.wait_for(held, std::chrono::milliseconds(1000));
        if (keeping)
        {
            QFile overlap(keptFile + QStringLiteral(".overlap"));
            if (overlap.open(QIODevice::WriteOnly))
                overlap.write("written by the GUI thread while kept elsewhere");
        }
    }
    return 0;
}
