/*
 * Runs one peer of a collaboration session: it connects to a server, joins or creates a room,
 * sends record frames on a timer and prints what happens as JSON lines on stdout. The constructor
 * wires the signals and sets the intervals; start() then builds the record, connects and starts
 * the timers. From there one timer drives the server object and the other sendFrame(), while
 * received() rebuilds each sender's record and command() carries out text commands. m_record is
 * shared: start() seeds it and sendFrame() alters it before each send. Digests let a reader
 * compare records across peers without dumping them.
 */
#include "collab_peer.hpp"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>

#include <stdexcept>

namespace CollabPeer
{

using Tavrin::Selvo::Beam::FrameData;

namespace
{

// The enum must be registered with Qt's meta-object system, for example by Q_ENUM, or this does
// not compile. A value without a key yields a null string.
template <typename Enum> QString nameOf(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

QJsonArray urlArray(const QList<QUrl>& urls)
{
    QJsonArray array;
    for (const QUrl& url : urls)
    {
        array.append(url.toString());
    }
    return array;
}

} // namespace

// Hashes the raw bytes of the integers, then those of the floats, and keeps the first four bytes
// of the result. Type and time are left out, so frames sent at different times can match. Bytes
// are taken in the machine's own order, and floats compare by bits, so 0.0 and -0.0 give different
// digests.
quint32 recordDigest(const Collaboration::CommonData& data)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(data.intValues.data()),
                                qsizetype(data.intValues.size() * sizeof(int16_t))));
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(data.floatValues.data()),
                                qsizetype(data.floatValues.size() * sizeof(float))));
    const QByteArray digest = hash.result();
    // The first byte becomes the highest: 01 02 03 04 gives 0x01020304. Without the quint8 casts a
    // byte of 0x80 or more could be sign-extended and overwrite the bits above it.
    return quint32(quint8(digest[0])) << 24 | quint32(quint8(digest[1])) << 16 |
           quint32(quint8(digest[2])) << 8 | quint32(quint8(digest[3]));
}

Peer::Peer(const PeerOptions& options, QObject* parent)
    : QObject(parent), m_options(options), m_random(options.seed)
{
    // The server object is advanced by these calls to updateService, every 5 ms once start() has
    // started the timer.
    m_service.setInterval(5);
    connect(&m_service, &QTimer::timeout, &m_server, &BeamServer::updateService);
    // A rate of 30 gives int(33.3) = 33 ms. The floor of 0.1 keeps a zero or negative rate from
    // dividing by zero or giving a negative interval; the slowest pace is thus one frame in 10
    // seconds.
    m_frames.setInterval(int(1000 / std::max(0.1, options.rate)));
    connect(&m_frames, &QTimer::timeout, this, &Peer::sendFrame);

    connect(&m_server, &BeamServer::stateChanged, this,
            [this](BeamServer::State state) {
                print(QStringLiteral("state"), {{"state", nameOf(state)}});
            });
    connect(&m_server, &BeamServer::serverConnected, this,
            [this]
            {
                print(QStringLiteral("connected"),
                      {{"region", m_server.region()}, {"cluster", m_server.cluster()}});
                // An exception must not leave a slot and pass through Qt's event loop, so a
                // refused room is reported as an event. The peer stays connected and can still
                // take commands.
                try
                {
                    // A room to join wins over a room to create; with neither name given, a room
                    // is created without passing one.
                    if (!m_options.joinRoom.isEmpty())
                    {
                        m_server.joinRoom(m_options.joinRoom, m_options.shareModel);
                    }
                    else if (!m_options.createRoom.isEmpty())
                    {
                        m_server.createRoom(m_options.createRoom, m_options.shareModel);
                    }
                    else
                    {
                        m_server.createRoom(m_options.shareModel);
                    }
                }
                catch (const std::exception& e)
                {
                    print(QStringLiteral("refused"), {{"what", QString::fromLatin1(e.what())}});
                }
            });
    connect(&m_server, &BeamServer::serverConnectionFailed, this,
            [this](BeamServer::ServerConnectionError error) {
                print(QStringLiteral("connectFailed"), {{"error", nameOf(error)}});
            });
    connect(&m_server, &BeamServer::roomJoined, this,
            [this]
            {
                print(QStringLiteral("joined"), {{"room", m_server.currentlyJoinedRoomName()},
                                                 {"player", m_server.localUserPlayerNo()}});
            });
    connect(&m_server, &BeamServer::roomJoiningFailed, this,
            [this](BeamServer::RoomError error) {
                print(QStringLiteral("joinFailed"), {{"error", nameOf(error)}});
            });
    connect(&m_server, &BeamServer::roomLeft, this, [this] { print(QStringLiteral("left")); });
    connect(&m_server, &BeamServer::serverDisconnected, this,
            [this] { print(QStringLiteral("disconnected")); });
    connect(&m_server, &BeamServer::errorOccurred, this,
            [this](BeamServer::UpdateError error) {
                print(QStringLiteral("error"), {{"error", nameOf(error)}});
            });
    connect(
        &m_server, &BeamServer::otherUserJoined, this,
        [this](int player) {
            print(QStringLiteral("userJoined"), {{"player", player}, {"others", m_server.otherUserCount()}});
        });
    connect(
        &m_server, &BeamServer::otherUserLeft, this,
        [this](int player)
        {
            // Dropping the state makes a later user with the same number start with a fresh loader
            // and counters.
            m_senders.remove(player);
            print(QStringLiteral("userLeft"), {{"player", player}, {"others", m_server.otherUserCount()}});
        });
    connect(&m_server, &BeamServer::frameDataReceived, this, &Peer::received);
    connect(&m_server, &BeamServer::modelChangedNotified, this,
            [this](int player) {
                print(QStringLiteral("modelChanged"), {{"from", player}});
            });
    connect(&m_server, &BeamServer::shareModelUrlRequested, this,
            [this](int player)
            {
                print(QStringLiteral("shareRequest"), {{"from", player}, {"kind", "model"}});
                QMatrix4x4 matrix;
                // The translation puts 1 into matrix(0, 3), the cell that the urls event prints as
                // x. The item reply below carries an identity matrix, where that cell is 0, so the
                // two can be told apart.
                matrix.translate(1, 2, 0);
                m_server.sendModelDownloadUrls(-1, m_options.shareUrls, {player}, matrix);
            });
    connect(&m_server, &BeamServer::shareItemUrlsRequested, this,
            [this](int player)
            {
                print(QStringLiteral("shareRequest"), {{"from", player}, {"kind", "items"}});
                // 20001 is also the linkId that record() gives its first item. Without item
                // addresses of its own, the reply falls back to the model's.
                m_server.sendItemDownloadUrls(
                    20001, m_options.itemUrls.isEmpty() ? m_options.shareUrls : m_options.itemUrls, {player},
                    QMatrix4x4());
            });
    // Builds one handler per kind, so both signals share the same printing code. The inner lambda
    // keeps the kind pointer beyond this constructor, so it must point to something lasting, as
    // the string literals below do.
    auto urls = [this](const char* kind)
    {
        return [this, kind](int player, int linkId, const QList<QUrl>& links, const QMatrix4x4& matrix)
        {
            print(QStringLiteral("urls"), {{"from", player},
                                           {"kind", kind},
                                           {"linkId", linkId},
                                           {"urls", urlArray(links)},
                                           {"x", double(matrix(0, 3))}});
        };
    };
    connect(&m_server, &BeamServer::modelUrlReceived, this, urls("model"));
    connect(&m_server, &BeamServer::itemUrlReceived, this, urls("items"));
}

void Peer::start()
{
    // This is a static member, so it applies to all BeamServer objects in the process. It is set
    // before connecting, ahead of any room call.
    BeamServer::strictRoomName = !m_options.looseRoomNames;
    if (!m_options.region.isEmpty())
    {
        m_server.setRegion(m_options.region);
    }
    // The record must exist before the frame timer runs, because sendFrame() edits it in place.
    // The digest printed next describes the seeded state, before any slot has moved.
    m_record = record();
    // qint64 holds the whole unsigned 32-bit range; as an int, a digest of 0x80000000 or more
    // would print as negative.
    print(QStringLiteral("record"), {{"digest", qint64(recordDigest(m_record))},
                                     {"ints", int(m_record.intValues.size())},
                                     {"floats", int(m_record.floatValues.size())}});
    try
    {
        m_server.connectServer(m_options.userName);
    }
    catch (const std::exception& e)
    {
        print(QStringLiteral("refused"), {{"what", QString::fromLatin1(e.what())}});
        // The exit value 2 marks a refused connection, against 0 for the quit command. Returning
        // here leaves both timers stopped.
        Q_EMIT finished(2);
        return;
    }
    m_service.start();
    // In mode "none" the peer sends no frames, but it still services the connection, receives and
    // answers requests.
    if (m_options.mode != QLatin1String("none"))
    {
        m_frames.start();
    }
}

// Builds the starting record from the options alone. Values are drawn in a fixed order
// (parameters, part opacities, one matrix cell, then the items), so changing one count also shifts
// the values drawn after it.
Collaboration::CommonData Peer::record()
{
    // A separate generator with the same seed keeps the record repeatable, however many numbers
    // m_random has already handed out.
    QRandomGenerator values(m_options.seed);
    if (m_options.mode == QLatin1String("model"))
    {
        Collaboration::ModelRecord model;
        auto fill = [&values](std::vector<int16_t>& list, int count)
        {
            list.resize(size_t(count));
            for (int16_t& v : list)
            {
                // The upper bound is exclusive, so this covers the full int16_t range from -32768
                // to 32767.
                v = int16_t(values.bounded(-32768, 32768));
            }
        };
        fill(model.modelData.parameterValues, m_options.parameters);
        fill(model.modelData.partOpacities, m_options.parts);
        model.modelData.matrix[3] = float(values.bounded(100));
        for (int i = 0; i < m_options.items; ++i)
        {
            Collaboration::ItemData item;
            item.linkId = int16_t(20001 + i);
            fill(item.parameterValues, 3);
            fill(item.partOpacities, 2);
            model.items.append(item);
        }
        return Collaboration::modelRecordToCommonData(model);
    }
    // Modes other than "model", "none" included, end up here with 78 floats and no integers.
    Collaboration::CommonData tracking;
    tracking.type = FrameData::Tracking;
    tracking.floatValues.resize(78);
    for (float& v : tracking.floatValues)
    {
        // generateDouble() lies in [0, 1), so a draw of 0.25 becomes -0.5 and the values spread
        // between -1 and 1.
        v = float(values.generateDouble() * 2 - 1);
    }
    return tracking;
}

void Peer::sendFrame()
{
    // The moving slots take new values each frame; the rest of the record stays as seeded.
    for (int i = 0; i < m_options.moving; ++i)
    {
        // Integers take precedence: floats move only in a record without integers, such as the
        // tracking one. The empty checks matter because there is no valid index to draw for an
        // empty list. One slot may be drawn twice, so fewer than the asked number can change.
        if (!m_record.intValues.empty())
        {
            m_record.intValues[m_random.bounded(quint32(m_record.intValues.size()))] =
                int16_t(m_random.bounded(-32768, 32768));
        }
        else if (!m_record.floatValues.empty())
        {
            m_record.floatValues[m_random.bounded(quint32(m_record.floatValues.size()))] =
                float(m_random.generateDouble());
        }
    }
    m_record.time = Collaboration::currentFrameTime();
    const FrameData frame = m_creator.create(m_record);
    // Counted before sending, so the made count exceeds the sent count by the frames that
    // sendFrameData turned down.
    ++m_framesMade;
    if (m_server.sendFrameData(frame))
    {
        ++m_framesSent;
    }
}

// Feeds each frame to its sender's loader and reports the moment the record first becomes
// complete. A change of type or revision starts a new count, so each such run prints at most one
// complete event.
void Peer::received(int playerNo, const FrameData& frame)
{
    // Indexing creates the entry on a player's first frame.
    Sender& sender = m_senders[playerNo];
    if (frame.type != sender.type || frame.revision != sender.revision)
    {
        sender.framesSinceReset = 0;
        sender.complete = false;
    }
    sender.type = frame.type;
    sender.revision = frame.revision;
    // The current frame is included: a record completed by the third frame after a reset reports
    // 3.
    ++sender.framesSinceReset;
    const bool complete = sender.loader.apply(frame);
    if (complete && !sender.complete)
    {
        sender.complete = true;
        const Collaboration::CommonData& data = sender.loader.data();
        print(QStringLiteral("complete"), {{"from", playerNo},
                                           {"frames", sender.framesSinceReset},
                                           {"type", int(data.type)},
                                           {"ints", int(data.intValues.size())},
                                           {"floats", int(data.floatValues.size())},
                                           {"digest", qint64(recordDigest(data))}});
    }
}

// Runs one line of the form "verb player". Actions end in a done event, or in refused if the
// server object throws; slots, sent, quit and unknown verbs return early and print no done.
void Peer::command(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
    {
        return;
    }
    const QString& verb = words.first();
    // A missing or non-numeric second word gives 0, so "request-model" alone asks player 0.
    const int player = words.value(1).toInt();
    // Stays true for leave and disconnect, which report no result of their own here.
    bool sent = true;
    try
    {
        if (verb == QLatin1String("leave"))
        {
            m_server.leaveRoom();
        }
        else if (verb == QLatin1String("disconnect"))
        {
            m_server.disconnectServer();
        }
        else if (verb == QLatin1String("notify"))
        {
            sent = m_server.notifyModelChanged();
        }
        else if (verb == QLatin1String("request-model"))
        {
            sent = m_server.requestShareModelData(player);
        }
        else if (verb == QLatin1String("request-items"))
        {
            sent = m_server.requestShareItemsData(player);
        }
        else if (verb == QLatin1String("add-item"))
        {
            // An item added while in the room: its addresses go to everyone in it.
            sent = m_server.sendItemDownloadUrls(
                20001, m_options.itemUrls.isEmpty() ? m_options.shareUrls : m_options.itemUrls, QMatrix4x4());
        }
        else if (verb == QLatin1String("slots"))
        {
            printReceived(player);
            return;
        }
        else if (verb == QLatin1String("sent"))
        {
            print(QStringLiteral("sent"), {{"frames", m_framesSent}, {"made", m_framesMade}});
            return;
        }
        else if (verb == QLatin1String("quit"))
        {
            Q_EMIT finished(0);
            return;
        }
        else
        {
            print(QStringLiteral("unknown"), {{"command", verb}});
            return;
        }
    }
    catch (const std::exception& e)
    {
        print(QStringLiteral("refused"), {{"command", verb}, {"what", QString::fromLatin1(e.what())}});
        return;
    }
    print(QStringLiteral("done"), {{"command", verb}, {"sent", sent}});
}

// Prints whatever the loader holds at this moment, even if the record is still incomplete; the
// complete field tells which it is.
void Peer::printReceived(int playerNo)
{
    // constFind leaves the table unchanged, where operator[] would add an entry for a player who
    // has sent nothing.
    const auto sender = m_senders.constFind(playerNo);
    if (sender == m_senders.cend())
    {
        print(QStringLiteral("slots"), {{"from", playerNo}, {"complete", false}});
        return;
    }
    const Collaboration::CommonData& data = sender->loader.data();
    QJsonArray ints;
    for (const int16_t value : data.intValues)
    {
        ints.append(value);
    }
    QJsonArray floats;
    for (const float value : data.floatValues)
    {
        floats.append(double(value));
    }
    print(QStringLiteral("slots"), {{"from", playerNo},
                                    {"complete", sender->loader.isValid()},
                                    {"type", int(data.type)},
                                    {"ints", ints},
                                    {"floats", floats}});
}

// Takes the fields by value so that the event name can be added to them; a field already called
// event would be replaced.
void Peer::print(const QString& event, QJsonObject fields)
{
    fields.insert(QStringLiteral("event"), event);
    // Compact JSON contains no line breaks, as those inside strings are escaped, so one line is
    // exactly one event.
    const QByteArray line = QJsonDocument(fields).toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is normally buffered in blocks; without the flush a reading program could
    // wait long for an event already written.
    std::fflush(stdout);
}

} // namespace CollabPeer
