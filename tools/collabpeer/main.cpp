// vevo_collab_peer: another performer's application in a collaboration room, for the tests.
//   --server HOST:PORT    the relay's name server (default 127.0.0.1)
//   --name NAME           the user name
//   --region CODE         the region chosen when the name server lists them
//   --create ROOM | --join ROOM   the room; neither creates one with a generated name
//   --share               announce the model as shared
//   --mode tracking|model|none    the frames sent (default tracking)
//   --seed N --rate HZ --moving K  the record's seed, frames a second, slots changing per frame
//   --parameters P --parts Q --items N   the model record's shape
//   --share-url URL       a link given to share requests (repeatable)
//   --item-url URL        a link given to item requests (repeatable; default the share links)
//   --loose-room-names    accept any non-empty room name
//   --end-with-stdin      end when standard input ends (a test's pipe), so a test that dies takes
//                         its peers with it; without it an input that ends (a background job's
//                         /dev/null) only stops the commands
// Standard input takes the commands of collab_peer.hpp. "quit", SIGINT (Ctrl+C) or SIGTERM end the
// program; it disconnects on its way out, so that the room lists it no longer.

#include "collab_peer.hpp"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{

bool endWithStdin = false;
// The write end of the pipe on which a signal wakes the event loop.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

bool parse(const QStringList& arguments, CollabPeer::PeerOptions& options, QString& error)
{
    for (int i = 1; i < arguments.size(); ++i)
    {
        const QString& name = arguments.at(i);
        if (name == QLatin1String("--share"))
        {
            options.shareModel = true;
            continue;
        }
        if (name == QLatin1String("--loose-room-names"))
        {
            options.looseRoomNames = true;
            continue;
        }
        if (name == QLatin1String("--end-with-stdin"))
        {
            endWithStdin = true;
            continue;
        }
        if (i + 1 >= arguments.size())
        {
            error = QStringLiteral("missing value for ") + name;
            return false;
        }
        const QString value = arguments.at(++i);
        bool ok = true;
        if (name == QLatin1String("--server"))
            options.server = value;
        else if (name == QLatin1String("--name"))
            options.userName = value;
        else if (name == QLatin1String("--region"))
            options.region = value;
        else if (name == QLatin1String("--create"))
            options.createRoom = value;
        else if (name == QLatin1String("--join"))
            options.joinRoom = value;
        else if (name == QLatin1String("--mode"))
            options.mode = value;
        else if (name == QLatin1String("--seed"))
            options.seed = value.toUInt(&ok);
        else if (name == QLatin1String("--rate"))
            options.rate = value.toDouble(&ok);
        else if (name == QLatin1String("--moving"))
            options.moving = value.toInt(&ok);
        else if (name == QLatin1String("--parameters"))
            options.parameters = value.toInt(&ok);
        else if (name == QLatin1String("--parts"))
            options.parts = value.toInt(&ok);
        else if (name == QLatin1String("--items"))
            options.items = value.toInt(&ok);
        else if (name == QLatin1String("--share-url"))
            options.shareUrls.append(QUrl(value));
        else if (name == QLatin1String("--item-url"))
            options.itemUrls.append(QUrl(value));
        else
        {
            error = QStringLiteral("unknown option ") + name;
            return false;
        }
        if (!ok || options.rate <= 0 || options.moving < 0 || options.parameters < 0 || options.parts < 0 ||
            options.items < 0 || options.items > 10)
        {
            error = QStringLiteral("bad value for ") + name;
            return false;
        }
    }
    if (options.mode != QLatin1String("tracking") && options.mode != QLatin1String("model") &&
        options.mode != QLatin1String("none"))
    {
        error = QStringLiteral("bad value for --mode");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    CollabPeer::PeerOptions options;
    QString error;
    if (!parse(application.arguments(), options, error))
    {
        std::fprintf(stderr, "vevo_collab_peer: %s\n", qPrintable(error));
        return 2;
    }
    Tavrin::Selvo::Beam::Settings::nameServerAddress = options.server;

    CollabPeer::Peer peer(options);
    QObject::connect(&peer, &CollabPeer::Peer::finished, &application, &QCoreApplication::exit);

    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        std::perror("vevo_collab_peer: pipe");
        return 1;
    }
    QSocketNotifier interrupts(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&interrupts, &QSocketNotifier::activated, &application, [&] { application.exit(0); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);

    // Commands come a line at a time; with --end-with-stdin the end of standard input ends the
    // program, otherwise it only ends the commands.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &application,
                     [&]
                     {
                         char buffer[512];
                         const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
                         if (got <= 0)
                         {
                             input.setEnabled(false);
                             if (endWithStdin)
                             {
                                 application.exit(0);
                             }
                             return;
                         }
                         pending.append(buffer, got);
                         qsizetype end;
                         while ((end = pending.indexOf('\n')) >= 0)
                         {
                             peer.command(QString::fromUtf8(pending.left(end)).trimmed());
                             pending.remove(0, end + 1);
                         }
                     });
    QMetaObject::invokeMethod(&peer, &CollabPeer::Peer::start, Qt::QueuedConnection);
    return application.exec();
}
