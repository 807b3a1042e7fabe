// A process that logs like the program, into the data folder it is given, and lets an exception
// escape an event handler: the application object must end it with a fatal message naming the
// exception and the receiver, and the log file must hold that message when the process is gone.
#include "core/application.hpp"
#include "core/logging.hpp"
#include "develop/file_logger.hpp"

#include <QTimer>

#include <stdexcept>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    Tavrin::Selvo::Vevo::CustomApplication application(argc, argv);
    Tavrin::Selvo::Vevo::logger = new Tavrin::Selvo::Log::FileLogger(QString::fromLocal8Bit(argv[1]));
    Tavrin::Selvo::Vevo::defaultMessageHandler = qInstallMessageHandler(Tavrin::Selvo::Vevo::messageHandler);
    QTimer timer;
    timer.setObjectName("probe timer");
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [] { throw std::runtime_error("boom"); });
    timer.start(0);
    return application.exec();
}
