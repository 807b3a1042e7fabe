// vevo_online_standin [--port N] [--data DIR] [--config FILE] [--end-with-stdin]
// vevo_online_standin --maintenance-tool COMMAND…: the installer's maintenance tool
// (maintenance_tool_mode.hpp); so is the stand-in started under the name "maintenancetool".
// Without a catalogue folder in the configuration it offers DATA/catalogue, filled with the
// default catalogue on first start.
// Prints "listening on http://127.0.0.1:PORT" once it listens. With --end-with-stdin it ends when
// its standard input closes, so a test that dies takes its stand-in with it.

#include "default_catalogue.hpp"
#include "maintenance_tool_mode.hpp"
#include "online_standin.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

using namespace Tavrin::Selvo::OnlineStandin;

int main(int argc, char** argv)
{
    if (isMaintenanceToolCall(argc, argv))
    {
        return runMaintenanceTool(argc, argv);
    }
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port, 0 lets the system choose."),
                                        QStringLiteral("port"), QStringLiteral("47470"));
    const QCommandLineOption dataOption(QStringLiteral("data"),
                                        QStringLiteral("Folder of stored files and the log."),
                                        QStringLiteral("dir"), QStringLiteral("online-standin-data"));
    const QCommandLineOption configOption(QStringLiteral("config"), QStringLiteral("JSON configuration."),
                                          QStringLiteral("file"));
    const QCommandLineOption stdinOption(QStringLiteral("end-with-stdin"),
                                         QStringLiteral("End when standard input closes."));
    parser.addOptions({portOption, dataOption, configOption, stdinOption});
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535)
    {
        std::fprintf(stderr, "vevo_online_standin: invalid port\n");
        return 2;
    }
    Config config;
    config.versions = defaultVersions();
    if (parser.isSet(configOption))
    {
        QFile file(parser.value(configOption));
        if (!file.open(QIODevice::ReadOnly))
        {
            std::fprintf(stderr, "vevo_online_standin: cannot read %s\n", qPrintable(file.fileName()));
            return 2;
        }
        try
        {
            config = readConfig(file.readAll());
        }
        catch (const std::runtime_error& error)
        {
            std::fprintf(stderr, "vevo_online_standin: %s\n", error.what());
            return 2;
        }
    }
    const QString dataDir = QDir(parser.value(dataOption)).absolutePath();
    if (config.catalogueDir.isEmpty() &&
        !writeDefaultCatalogue(dataDir + QStringLiteral("/catalogue"), QStringLiteral(VEVO_SAMPLE_MODEL_DIR)))
    {
        std::fprintf(stderr, "vevo_online_standin: cannot write the default catalogue\n");
        return 1;
    }
    Server server(std::move(config), dataDir);
    const quint16 chosen = server.start(static_cast<quint16>(port));
    if (chosen == 0)
    {
        std::fprintf(stderr, "vevo_online_standin: cannot listen or write the data folder\n");
        return 1;
    }
    std::printf("listening on http://127.0.0.1:%u\n", unsigned(chosen));
    std::fflush(stdout);

    QSocketNotifier* input = nullptr;
    if (parser.isSet(stdinOption))
    {
        input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        QObject::connect(input, &QSocketNotifier::activated, &app,
                         [input]
                         {
                             char buffer[256];
                             if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                             {
                                 input->setEnabled(false);
                                 QCoreApplication::quit();
                             }
                         });
    }
    return app.exec();
}
