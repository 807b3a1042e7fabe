// The tracker library's side of the tracker process: the wire, a process that cannot start, and
// a process that answers badly (a local server of the test's own under the process's name).
#include "face_mesh.hpp"
#include "hands.hpp"
#include "library/tracker_link.hpp"
#include "library/tracker_wire.hpp"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Tavrin::Selvo;
namespace wire = mediapipe::wire;

namespace
{

// Answers a frame with two landmarks under tracker id 7. Tests check the count of two and the
// second point's z of 0.6, so changing the values here breaks them.
wire::Reply faceReply()
{
    wire::Reply reply;
    reply.tracker = 7;
    reply.face = {{0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}};
    return reply;
}

// Serves `answers` connections, each with its answer after the whole request arrived.
class AnsweringServer
{
public:
    // Under the name of the face trackers' process, or of the hand trackers'.
    explicit AnsweringServer(QList<QByteArray> answers, bool hands = false)
    {
        const QString name = mediapipe::tracker_link::serverName(hands);
        // A socket file left by a test run that crashed would make listen fail on Unix.
        QLocalServer::removeServer(name);
        thread.reset(QThread::create(
            [this, answers, name]
            {
                // The server is created inside the thread because Qt sockets belong to the thread
                // that makes them. There is no event loop here, so each step uses a blocking
                // waitFor call.
                QLocalServer server;
                listening = server.listen(name);
                // Released whether or not listen succeeded, so the constructor does not hang on a
                // failure; tests read the outcome from `listening`.
                ready.release();
                for (const QByteArray& answer : answers)
                {
                    if (!server.waitForNewConnection(60000))
                    {
                        // With no client for a minute the thread ends quietly, which lets the
                        // destructor return.
                        return;
                    }
                    std::unique_ptr<QLocalSocket> socket(server.nextPendingConnection());
                    QByteArray request;
                    // The request may arrive in pieces. The header has to be complete first, since
                    // it alone tells how many pixel bytes follow.
                    while (request.size() < wire::RequestHeaderSize && socket->waitForReadyRead(60000))
                    {
                        request += socket->readAll();
                    }
                    const auto header = wire::parseRequestHeader(request.left(wire::RequestHeaderSize));
                    // The parsed header's pixels already have the announced size, so a 4 x 2 frame
                    // waits for 24 bytes beyond the header. A header that does not parse skips
                    // this wait and is answered at once.
                    while (header && request.size() < wire::RequestHeaderSize + header->pixels.size() &&
                           socket->waitForReadyRead(60000))
                    {
                        request += socket->readAll();
                    }
                    socket->write(answer);
                    socket->flush();
                    socket->waitForBytesWritten(60000);
                    socket->disconnectFromServer();
                    // The client may already have closed its end, and Qt warns about waiting for a
                    // disconnect on an unconnected socket; such a warning could end up in a test's
                    // captured log.
                    if (socket->state() != QLocalSocket::UnconnectedState)
                    {
                        socket->waitForDisconnected(60000);
                    }
                }
            }));
        thread->start();
        ready.acquire();
    }
    // The thread uses this object's members, so it has to finish first. A test that makes fewer
    // connections than it gave answers stalls here until the wait for the next connection runs
    // out.
    ~AnsweringServer() { thread->wait(); }

    // Written by the server thread before it releases `ready`, so it can be read without a lock
    // once the constructor has returned.
    bool listening = false;

private:
    QSemaphore ready;
    std::unique_ptr<QThread> thread;
};

} // namespace

TEST(TrackerWire, RepliesRoundTripAndEveryCutOneIsRefused)
{
    const QByteArray face = wire::encode(faceReply(), false);
    const auto parsed = wire::parseReply(face, false);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->tracker, 7u);
    ASSERT_EQ(parsed->face.size(), 2u);
    EXPECT_EQ(parsed->face[1].z, 0.6f);

    wire::Reply hands;
    hands.hands.push_back({true, {0.5f, 0.5f, 0.2f, 0.3f, 0.0f}, std::vector<mediapipe::Landmark>(21)});
    const QByteArray handBytes = wire::encode(hands, true);
    ASSERT_TRUE(wire::parseReply(handBytes, true));
    EXPECT_TRUE(wire::parseReply(handBytes, true)->hands.at(0).right);

    // The parser has to insist on the exact length: every prefix, from no bytes to one byte short,
    // is refused, and so is a whole reply with one byte too many.
    for (const QByteArray& whole : {face, handBytes})
    {
        const bool isHands = whole == handBytes;
        for (qsizetype size = 0; size < whole.size(); ++size)
        {
            EXPECT_FALSE(wire::parseReply(whole.left(size), isHands)) << size;
        }
        EXPECT_FALSE(wire::parseReply(whole + "x", isHands));
    }

    // A landmark count beyond the limit, a wrong magic, an unknown status.
    QByteArray huge = face;
    huge[10] = char(0xff);
    huge[11] = char(0xff);
    EXPECT_FALSE(wire::parseReply(huge, false));
    // Each damaged reply starts from a fresh copy of the valid one, so a refusal can only come
    // from the one change made to it.
    QByteArray magic = face;
    magic[0] = 'X';
    EXPECT_FALSE(wire::parseReply(magic, false));
    QByteArray status = face;
    status[4] = 9;
    EXPECT_FALSE(wire::parseReply(status, false));
}

TEST(TrackerWire, RequestHeadersMustMatchTheirPixels)
{
    wire::Request request;
    request.tracker = 3;
    request.width = 4;
    request.height = 2;
    // 4 x 2 pixels of three bytes each make 24.
    request.pixels = QByteArray(24, 'p');
    const QByteArray bytes = wire::encode(request);
    const auto header = wire::parseRequestHeader(bytes.left(wire::RequestHeaderSize));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->pixels.size(), 24);
    EXPECT_EQ(header->tracker, 3u);

    request.pixels = QByteArray(23, 'p'); // fewer bytes than the size says
    EXPECT_FALSE(wire::parseRequestHeader(wire::encode(request).left(wire::RequestHeaderSize)));
    request.width = 9000;
    // The byte count fits the new width, 9000 x 2 x 3, so it is the width itself that gets the
    // header refused.
    request.pixels = QByteArray(9000 * 2 * 3, 'p');
    EXPECT_FALSE(wire::parseRequestHeader(wire::encode(request).left(wire::RequestHeaderSize)));
    EXPECT_FALSE(wire::parseRequestHeader(bytes.left(20)));
}

TEST(TrackerLink, WithoutTheTrackerProgramFacesAreNotFoundAndHandsThrowLoggedOnce)
{
    // An empty folder holds no tracker program, so neither kind of tracker can start its process.
    QTemporaryDir empty;
    mediapipe::tracker_link::setDataFolder(empty.path().toStdString());
    vevo::testsupport::LogCapture log;
    MediaPipe::FaceMesh mesh;
    MediaPipe::Hands hands;
    const QImage frame(QSize(8, 8), QImage::Format_RGB32);
    for (int i = 0; i < 3; ++i)
    {
        mesh.update(frame);
        EXPECT_FALSE(mesh.detected());
        try
        {
            hands.update(frame);
            ADD_FAILURE() << "no exception";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_TRUE(QString(error.what()).startsWith("MediaPipe is not available: ")) << error.what();
        }
    }
    // Six failed updates, by two trackers whose processes have different names, share a single
    // warning.
    EXPECT_EQ(log.warnings().size(), 1) << log.warnings().join('\n').toStdString();
    EXPECT_TRUE(log.warnings().value(0).startsWith("MediaPipe is not available: the tracker program"));
}

TEST(TrackerLink, ACutOrMalformedAnswerIsNoFaceAndAWarning)
{
    wire::Reply created;
    created.tracker = 7;
    const QByteArray whole = wire::encode(faceReply(), false);
    // One answer for each connection, in order: the creation, a reply five bytes short, bytes that
    // are no reply, and a good reply. The first update uses up two of them, the later updates one
    // each.
    AnsweringServer server({wire::encode(created, false), whole.left(whole.size() - 5), "garbage", whole});
    ASSERT_TRUE(server.listening);
    vevo::testsupport::LogCapture log;
    MediaPipe::FaceMesh mesh;
    const QImage frame(QSize(8, 8), QImage::Format_RGB32);
    mesh.update(frame); // creates the page, then gets a cut answer
    EXPECT_FALSE(mesh.detected());
    mesh.update(frame);
    EXPECT_FALSE(mesh.detected());
    // Unlike the warning for a missing program, this one comes with each bad answer.
    EXPECT_EQ(log.countWarnings("Malformed answer from the MediaPipe tracker"), 2);
    // The tracker survives bad answers: it is not created anew, or this update would take the good
    // reply for a creation.
    mesh.update(frame);
    EXPECT_TRUE(mesh.detected());
    EXPECT_EQ(mesh.landmarkSize(), 2u);
}

TEST(TrackerLink, ATrackerProcessThatEndsAtStartIsNotStartedAgainAtOnce)
{
    // A tracker program that notes each start and ends at once.
    QTemporaryDir folder;
    const QString program = folder.filePath("selvo-vevo-mediapipe");
    const QString starts = folder.filePath("starts");
    {
        // The inner scope closes the file before it is run; until then its text may still sit in
        // the buffer, and Linux refuses to execute a file that is open for writing.
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho started >> '%1'\nexit 1\n").arg(starts).toUtf8());
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    mediapipe::tracker_link::setDataFolder(folder.path().toStdString());
    vevo::testsupport::LogCapture log;
    MediaPipe::Hands hands;
    const QImage frame(QSize(8, 8), QImage::Format_RGB32);
    for (int i = 0; i < 3; ++i)
    {
        // Each update has to throw, also those that do not try to start the program again.
        EXPECT_THROW(hands.update(frame), std::runtime_error);
    }
    QFile noted(starts);
    ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
    // The script appends a line at each start, so three updates with a single line mean one start.
    EXPECT_EQ(noted.readAll(), "started\n");
    EXPECT_TRUE(log.hasWarning("MediaPipe is not available: the tracker process ended at start"));
}

TEST(TrackerLink, AProcessThatEndsWithTheRequestMakesTheLibraryUnavailable)
{
    wire::Reply created;
    created.tracker = 3;
    // The empty second answer closes the connection after the frame was received, without sending
    // a byte, as a process dying in mid-request would.
    AnsweringServer server({wire::encode(created, true), QByteArray()}, true);
    ASSERT_TRUE(server.listening);
    vevo::testsupport::LogCapture log;
    MediaPipe::Hands hands;
    const QImage frame(QSize(8, 8), QImage::Format_RGB32);
    try
    {
        hands.update(frame);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "MediaPipe is not available: the tracker process ended");
    }
    // No bytes at all count as the end of the process, not as a malformed answer; a cut reply is
    // the other case.
    EXPECT_EQ(log.countWarnings("Malformed answer"), 0);
}

// Face and hand trackers go to processes of their own, so that the analyses of a face and hands
// on one camera do not take turns in one browser.
TEST(TrackerLink, FaceAndHandTrackersEachReachTheProcessOfTheirKind)
{
    EXPECT_NE(mediapipe::tracker_link::serverName(true), mediapipe::tracker_link::serverName(false));
    wire::Reply faceCreated;
    faceCreated.tracker = 7;
    wire::Reply handsCreated;
    handsCreated.tracker = 6;
    wire::Reply hand;
    hand.tracker = 6;
    // Only a right hand is in the reply, so the left one must stay undetected.
    hand.hands.push_back({true, {0.5f, 0.5f, 0.2f, 0.3f, 0.0f}, std::vector<mediapipe::Landmark>(21)});
    // Each server holds just a creation and one frame's answer, encoded for its own kind, so a
    // tracker that reached the other process would get a reply it cannot use.
    AnsweringServer faces({wire::encode(faceCreated, false), wire::encode(faceReply(), false)}, false);
    AnsweringServer hands({wire::encode(handsCreated, true), wire::encode(hand, true)}, true);
    ASSERT_TRUE(faces.listening);
    ASSERT_TRUE(hands.listening);
    const QImage frame(QSize(8, 8), QImage::Format_RGB32);
    MediaPipe::Hands handTracker;
    handTracker.update(frame);
    EXPECT_TRUE(handTracker.rightDetected());
    EXPECT_FALSE(handTracker.leftDetected());
    MediaPipe::FaceMesh mesh;
    mesh.update(frame);
    EXPECT_TRUE(mesh.detected());
}
