#pragma once
// One performer in a room: connects, creates or joins, sends tracking or model frames generated
// from a seed at a given rate, answers share requests with the given links, and prints what it
// receives as one JSON object per line. Standard input takes commands, one a line: "leave",
// "disconnect", "notify", "request-model N", "request-items N", "add-item" (the item's addresses
// to the whole room, as when an item is added in the room), "slots N" (the slots received
// from player N so far), "sent", "quit"; its end ends the program with --end-with-stdin.

#include "collaboration/beam/beam_server.hpp"
#include "collaboration/beam/frame_coding.hpp"
#include "collaboration/beam/model_record.hpp"

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace CollabPeer
{

using Tavrin::Selvo::Beam::BeamServer;
namespace Collaboration = Tavrin::Selvo::Vevo::Collaboration;

struct PeerOptions
{
    QString server = QStringLiteral("127.0.0.1");
    QString userName = QStringLiteral("peer");
    QString region;
    // One of the two: a room to create or one to join; neither creates a generated name.
    QString createRoom;
    QString joinRoom;
    bool shareModel = false;
    // "tracking", "model" or "none".
    QString mode = QStringLiteral("tracking");
    quint32 seed = 1;
    double rate = 30;
    // Slots that change from one frame to the next.
    int moving = 0;
    int parameters = 60;
    int parts = 20;
    int items = 0;
    QList<QUrl> shareUrls;
    // The item offered to item requests; the model's links when none are given.
    QList<QUrl> itemUrls;
    bool looseRoomNames = false;
};

class Peer : public QObject
{
    Q_OBJECT

public:
    explicit Peer(const PeerOptions& options, QObject* parent = nullptr);
    void start();
    // One command line of standard input.
    void command(const QString& line);

Q_SIGNALS:
    void finished(int code);

private:
    void print(const QString& event, QJsonObject fields = {});
    // The slots merged so far from that sender, and whether they are complete.
    void printReceived(int playerNo);
    void sendFrame();
    Collaboration::CommonData record();
    void received(int playerNo, const Tavrin::Selvo::Beam::FrameData& frame);

    PeerOptions m_options;
    BeamServer m_server;
    QTimer m_service;
    QTimer m_frames;
    QRandomGenerator m_random;
    Collaboration::CommonData m_record;
    Collaboration::FrameDataCreator m_creator;
    qint64 m_framesSent = 0;
    qint64 m_framesMade = 0;
    struct Sender
    {
        Collaboration::FrameDataLoader loader;
        int framesSinceReset = 0;
        bool complete = false;
        quint8 revision = 0;
        int type = -1;
    };
    QMap<int, Sender> m_senders;
};

// A digest of a record's slots, equal on both ends once a receiver holds the sender's record.
quint32 recordDigest(const Collaboration::CommonData& data);

} // namespace CollabPeer
