// A run that logs into a data folder of its own and then waits to be killed, for the test that a
// killed run keeps its log. Arguments: the data folder, and "warning" to log a warning after the
// info line. Prints "logged" once the lines are handed to the logger.

#include "develop/file_logger.hpp"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include <unistd.h>

namespace
{

Tavrin::Selvo::Log::FileLogger* logger = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    logger->messageHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 1;
    qSetMessagePattern(QStringLiteral("[%{type}] %{message}"));
    Tavrin::Selvo::Log::FileLogger file(arguments.at(1));
    logger = &file;
    qInstallMessageHandler(handler);
    qInfo("an info line of the killed run");
    if (arguments.at(2) == QLatin1String("warning"))
        qWarning("a warning of the killed run");
    std::fputs("logged\n", stdout);
    std::fflush(stdout);
    for (;;)
        ::pause();
}
