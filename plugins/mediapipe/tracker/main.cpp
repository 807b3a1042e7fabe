// selvo-vevo-mediapipe: the tracker process of the MediaPipe plug-ins. Started by the first
// tracker of the application with --server <name> --data <folder> --watch <pid>; ends when the
// application (the watched process) is gone.
#include "tracker/tracker_server.hpp"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <csignal>

int main(int argc, char* argv[])
{
    mediapipe::tracker::prepareWebEngine();
    QApplication app(argc, argv);
    // The process has no windows; it ends with the application only.
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    const QCommandLineOption server("server", "The local server name to listen on.", "name");
    const QCommandLineOption data("data", "The folder of the solutions' files.", "folder");
    const QCommandLineOption watch("watch", "The process whose end ends this one.", "pid");
    parser.addOptions({server, data, watch});
    parser.process(app);
    if (!parser.isSet(server) || !parser.isSet(data))
    {
        qCritical("selvo-vevo-mediapipe: --server and --data are needed");
        return 2;
    }

    mediapipe::tracker::TrackerServer trackers(parser.value(data));
    // A second process started meanwhile finds the name taken and leaves the first one serving.
    if (!trackers.listen(parser.value(server)))
    {
        return 1;
    }
    const pid_t watched = pid_t(parser.value(watch).toLongLong());
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, &app,
                     [watched]
                     {
                         if (watched > 0 && ::kill(watched, 0) != 0 && errno == ESRCH)
                         {
                             QCoreApplication::quit();
                         }
                     });
    watcher.start(500);
    return app.exec();
}
