// Shared models and items between the manager and a peer: requests, uploads in parts to the file
// service stand-in, the addresses through the relay stand-in, downloads and placement into the
// hub's scenes, and the addresses a peer may not make us fetch.

#include "collab_peer_process.hpp"
#include "scene_fixture.hpp"
#include "standin_fixture.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "collaboration/network_updater.hpp"
#include "online/file_api_manager.hpp"
#include "online/split_uploader.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"

#include "relay_room.hpp"

#include <framework/pipeline/source_attributes.hpp>

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/served_events.hpp>

#include <QDir>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace scenetest
{
namespace
{

using Tavrin::Selvo::Beam::Testing::CollabPeerProcess;
using Vevo::CollaborationManager;

class CollaborationSharingTest : public SampleModelTest
{
protected:
    void SetUp() override
    {
        SampleModelTest::SetUp();
        Vevo::NetworkUpdater::interval = std::chrono::milliseconds(10);
    }
    void TearDown() override
    {
        Vevo::NetworkUpdater::interval = std::chrono::milliseconds(33);
        SampleModelTest::TearDown();
    }

    // Stores the bytes on the stand-in as a peer's split upload would and answers the addresses;
    // the parts stay stored for the test.
    QList<QUrl> storeParts(const QByteArray& bytes, const QString& name)
    {
        keep.push_back(std::make_unique<ModelUploader::SplitUploader>(&network, &fileApi));
        ModelUploader::SplitUploader& uploader = *keep.back();
        QSignalSpy uploaded(&uploader, &ModelUploader::SplitUploader::uploaded);
        EXPECT_TRUE(uploader.upload(QStringLiteral("peer-room"), 9, bytes, name));
        EXPECT_TRUE(Testing::waitUntil([&] { return !uploaded.isEmpty(); }));
        return uploaded.isEmpty() ? QList<QUrl>() : uploaded.at(0).at(0).value<QList<QUrl>>();
    }

    // The files the stand-in holds in one storage folder.
    static QStringList storedFiles(const Testing::OnlineStandin& standin, const QString& folder)
    {
        return QDir(standin.dataDir() + QStringLiteral("/data/storage/") + folder).entryList(QDir::Files);
    }

    static int requests(const Testing::OnlineStandin& standin, const QString& method)
    {
        int count = 0;
        for (const QJsonObject& line : standin.accessLog())
        {
            count += line.value(QStringLiteral("method")).toString() == method ? 1 : 0;
        }
        return count;
    }

    static QStringList peerArguments(const QString& relay, const QString& room, const QList<QUrl>& model,
                                     const QList<QUrl>& item)
    {
        QStringList arguments{
            QStringLiteral("--server"), relay, QStringLiteral("--name"), QStringLiteral("ann"),
            QStringLiteral("--join"),   room,  QStringLiteral("--mode"), QStringLiteral("none"),
            QStringLiteral("--share")};
        for (const QUrl& url : model)
        {
            arguments << QStringLiteral("--share-url") << url.toString();
        }
        for (const QUrl& url : item)
        {
            arguments << QStringLiteral("--item-url") << url.toString();
        }
        return arguments;
    }

    ModelUploader::FileApiManager fileApi;
    std::vector<std::unique_ptr<ModelUploader::SplitUploader>> keep;
};

// The peer's lines are read while this process's event loop runs the manager's service steps.
QJsonObject eventOf(CollabPeerProcess& peer, const std::function<bool(const QJsonObject&)>& match)
{
    QJsonObject found;
    const bool seen = QTest::qWaitFor(
        [&]
        {
            found = peer.waitFor(match, 0);
            return !found.isEmpty();
        },
        60000);
    return seen ? found : QJsonObject();
}

bool joined(const QJsonObject& line)
{
    return line.value("event") == QLatin1String("state") && line.value("state") == QLatin1String("Joined");
}

QList<QUrl> urlsOf(const QJsonObject& line)
{
    QList<QUrl> urls;
    for (const QJsonValue& value : line.value(QStringLiteral("urls")).toArray())
    {
        urls.append(QUrl(value.toString()));
    }
    return urls;
}

TEST_F(CollaborationSharingTest, PeerAddressesAreFetchedOnlyWhenAskedForAndFromTheFileService)
{
    Testing::OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    // The archive holds its files' times: the bytes stored are the ones expected back.
    const QByteArray archive = zipFolder(sampleDir());
    const QList<QUrl> stored = storeParts(archive, QStringLiteral("model1"));
    ASSERT_FALSE(stored.isEmpty());
    QUrl otherHost = stored.first();
    otherHost.setHost(QStringLiteral("127.0.0.2"));
    QUrl otherPort = stored.first();
    otherPort.setPort(otherPort.port() + 1);

    // Addresses nobody asked for are dropped without a word to the user; refused addresses of a
    // model asked for are a failure of that download.
    struct Case
    {
        const char* name;
        int userNo;
        bool requested;
        bool item;
        QList<QUrl> urls;
        bool reported;
    };
    const Case cases[] = {
        {"model nobody asked for", 2, false, false, stored, false},
        {"file address", 2, true, false, {QUrl(QStringLiteral("file:///etc/passwd"))}, true},
        {"another host", 2, true, false, {otherHost}, true},
        {"another port", 2, true, false, {otherPort}, true},
        {"outside the storage path",
         2,
         true,
         false,
         {QUrl(standin.baseUrl() + QStringLiteral("/service/info"))},
         true},
        {"no addresses", 2, true, false, {}, true},
        {"model of an unknown user", 7, true, false, stored, false},
        {"item of a user whose model is not shown", 3, false, true, stored, false},
        {"item of an unknown user", 7, false, true, stored, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CollaborationManager manager(&network, &fileApi);
        manager.setUsers({{2, QStringLiteral("ann"), true}, {3, QStringLiteral("bob"), true}});
        if (c.requested && c.userNo == 2)
        {
            manager.requestShareModelData(2);
        }
        QSignalSpy failed(&manager, &CollaborationManager::downloadFailed);
        QSignalSpy started(&manager, &CollaborationManager::receiveModelStarted);
        Beam::BeamServer* beam = manager.beamLibForDeveloper();
        if (c.item)
        {
            Q_EMIT beam->itemUrlReceived(c.userNo, 20001, c.urls, QMatrix4x4());
        }
        else
        {
            Q_EMIT beam->modelUrlReceived(c.userNo, -1, c.urls, QMatrix4x4());
        }
        if (c.reported)
        {
            ASSERT_EQ(failed.count(), 1);
            EXPECT_EQ(failed.at(0).at(1).value<CollaborationManager::ModelError>(),
                      CollaborationManager::UnknownError);
        }
        else
        {
            EXPECT_TRUE(failed.isEmpty());
        }
        EXPECT_TRUE(started.isEmpty());
        EXPECT_FALSE(manager.isModelDownloading(c.userNo));
        EXPECT_TRUE(manager.itemDataList(c.userNo).isEmpty());
    }
    EXPECT_EQ(requests(standin, QStringLiteral("GET")), 0);

    // A downloader that cannot run reports a logic error instead of throwing out of the handler.
    CollaborationManager unconnected(nullptr, &fileApi);
    unconnected.setUsers({{2, QStringLiteral("ann"), true}});
    unconnected.requestShareModelData(2);
    QSignalSpy failed(&unconnected, &CollaborationManager::downloadFailed);
    Q_EMIT unconnected.beamLibForDeveloper()->modelUrlReceived(2, -1, stored, QMatrix4x4());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(1).value<CollaborationManager::ModelError>(),
              CollaborationManager::ModelLogicError);

    // A request for the model of a user who shares none (a camera start) is refused.
    QSignalSpy uploadFailed(&unconnected, &CollaborationManager::uploadFailed);
    Q_EMIT unconnected.beamLibForDeveloper()->shareModelUrlRequested(2);
    ASSERT_EQ(uploadFailed.count(), 1);
    EXPECT_EQ(uploadFailed.at(0).at(0).value<CollaborationManager::ModelError>(),
              CollaborationManager::ModelLogicError);

    // The addresses of a requested model are fetched, and an item offered twice only once.
    CollaborationManager manager(&network, &fileApi);
    manager.setUsers({{2, QStringLiteral("ann"), true}});
    manager.requestShareModelData(2);
    EXPECT_TRUE(manager.isBusy(0));
    QSignalSpy received(&manager, &CollaborationManager::tavrinModelReceived);
    QSignalSpy items(&manager, &CollaborationManager::itemReceived);
    Q_EMIT manager.beamLibForDeveloper()->modelUrlReceived(2, -1, stored, QMatrix4x4());
    ASSERT_TRUE(Testing::waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received.at(0).at(1).toByteArray(), archive);
    EXPECT_FALSE(manager.isBusy(0));
    EXPECT_FLOAT_EQ(manager.progress(0), 1.0f);
    Q_EMIT manager.beamLibForDeveloper()->itemUrlReceived(2, 20001, stored, QMatrix4x4());
    Q_EMIT manager.beamLibForDeveloper()->itemUrlReceived(2, 20001, stored, QMatrix4x4());
    ASSERT_TRUE(Testing::waitUntil([&] { return !items.isEmpty(); }));
    EXPECT_EQ(manager.itemDataList(2).size(), 1);
    manager.removeDownloadedItem(2, 20001);
    Q_EMIT manager.beamLibForDeveloper()->itemUrlReceived(2, 20001, stored, QMatrix4x4());
    ASSERT_TRUE(Testing::waitUntil([&] { return items.count() == 2; }));
}

// Two performers: the hub and the peer program in one room of the relay stand-in, their parts on
// the file service stand-in.
TEST_F(CollaborationSharingTest, TwoPerformersShowEachOthersModelsWithTheirItems)
{
    Testing::OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    Beam::Testing::RelayRoom relay;
    ASSERT_TRUE(relay.ready());
    const QString pictures = home.filePath(QStringLiteral("pictures"));
    writePicture(pictures + QStringLiteral("/hat.png"), QSize(8, 8), Qt::red);
    const QList<QUrl> modelParts = storeParts(zipFolder(sampleDir()), QStringLiteral("model1"));
    const QList<QUrl> itemParts = storeParts(zipFolder(pictures), QStringLiteral("item20001"));
    ASSERT_FALSE(modelParts.isEmpty());
    ASSERT_FALSE(itemParts.isEmpty());

    Vevo::Scene* shown = newTrackerScene();
    ASSERT_TRUE(shown->addModel(sampleUrl()).has_value());
    CollaborationManager& manager = *trackerCore->collaborationManager();
    QSignalSpy started(&manager, &CollaborationManager::started);
    QSignalSpy finished(&manager, &CollaborationManager::finished);
    manager.startSession();
    manager.startWithModel(sampleUrl(), {}, QStringLiteral("cat"), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 60000));
    const QString room = started.at(0).at(1).toString();
    CollabPeerProcess peer(peerArguments(relay.address, room, modelParts, itemParts));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.otherUserCount() == 1; }, 60000));
    const int peerNo = manager.userNo(0);
    EXPECT_TRUE(manager.userShareModel(0));

    // The peer adds an item while we do not show its model: its addresses reach us, and as we
    // asked for nothing, nothing is fetched and no download failure is reported.
    QSignalSpy failed(&manager, &CollaborationManager::downloadFailed);
    {
        vevo::testsupport::LogCapture log;
        ASSERT_FALSE(eventOf(peer, joined).isEmpty());
        peer.send(QStringLiteral("add-item"));
        const QJsonObject sent = eventOf(peer,
                                         [](const QJsonObject& line)
                                         {
                                             return line.value("event") == QLatin1String("done") &&
                                                    line.value("command") == QLatin1String("add-item");
                                         });
        ASSERT_TRUE(sent.value("sent").toBool());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return log.hasWarning("Failed to receive item!! Model not shown."); }, 60000));
    }
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_TRUE(manager.itemDataList(peerNo).isEmpty());
    EXPECT_EQ(requests(standin, QStringLiteral("GET")), 0);

    // "Same window": the download runs to the end and the model joins the current scene, its
    // item after it.
    QSignalSpy progressed(&manager, &CollaborationManager::receiveModelProgressChanged);
    QSignalSpy received(&manager, &CollaborationManager::tavrinModelReceived);
    QSignalSpy items(&manager, &CollaborationManager::itemReceived);
    manager.displayOtherModel(peerNo, false);
    EXPECT_TRUE(manager.isBusy(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 60000));
    ASSERT_FALSE(progressed.isEmpty());
    EXPECT_EQ(progressed.last().at(1).toInt(), 1);
    EXPECT_FLOAT_EQ(manager.progress(0), 1.0f);
    ASSERT_EQ(shown->findCollaborationModels(peerNo).size(), 1);
    Vevo::Model* peerModel = shown->findCollaborationModels(peerNo).first();
    EXPECT_FLOAT_EQ(peerModel->collaborationMatrix()(0, 3), 1.0f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !items.isEmpty(); }, 60000));
    EXPECT_EQ(items.at(0).at(1).toInt(), 20001);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown->items().isEmpty(); }, 60000));

    // Shown again once downloaded: no new request, and the scene keeps its one copy, which
    // takes the placement asked for.
    QSignalSpy requested(&manager, &CollaborationManager::modelRequested);
    manager.displayOtherModel(peerNo, false, QMatrix4x4(), -1, shown->id());
    EXPECT_TRUE(requested.isEmpty());
    ASSERT_EQ(shown->findCollaborationModels(peerNo).size(), 1);
    EXPECT_EQ(shown->findCollaborationModels(peerNo).first(), peerModel);
    EXPECT_TRUE(manager.transformLock(0));

    // The peer's change notice fetches the model again and the hub replaces the shown one.
    peer.send(QStringLiteral("notify"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }, 60000));
    EXPECT_EQ(requested.count(), 1);
    EXPECT_EQ(shown->findCollaborationModels(peerNo).size(), 1);

    // Backwards: the peer asks for our model, which goes up into the room's folder.
    const int self = manager.localUserNo();
    ASSERT_FALSE(eventOf(peer, joined).isEmpty());
    peer.send(QStringLiteral("request-model %1").arg(self));
    const QJsonObject answer = eventOf(peer,
                                       [](const QJsonObject& line) {
                                           return line.value("event") == QLatin1String("urls") &&
                                                  line.value("kind") == QLatin1String("model");
                                       });
    ASSERT_FALSE(answer.isEmpty());
    const QList<QUrl> ours = urlsOf(answer);
    ASSERT_FALSE(ours.isEmpty());
    for (const QUrl& url : ours)
    {
        EXPECT_TRUE(url.toString().startsWith(standin.baseUrl())) << url.toString().toStdString();
        EXPECT_TRUE(url.path().contains(QStringLiteral("/%1/model").arg(room)))
            << url.toString().toStdString();
    }
    EXPECT_FALSE(storedFiles(standin, room).isEmpty());

    EXPECT_TRUE(failed.isEmpty()) << "nothing failed to download";

    // Leaving removes what we shared.
    manager.finish(CollaborationManager::UserOperated);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
    ASSERT_TRUE(Testing::waitUntil([&] { return storedFiles(standin, room).isEmpty(); }));
}

// Two performers in one room, who go and come back: the peer joins, shares its model and moves
// a model of ours that follows it, then goes (it leaves, or its program is killed). Each time the
// copy of its model goes with it and our follower comes back to rest, so that once it is back the
// scene shows exactly one copy, named after the peer.
TEST_F(CollaborationSharingTest, APeerThatGoesLeavesNoCopyAndNoPoseBehind)
{
    Testing::OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    // A killed peer says no goodbye: the relay drops it once it has been silent for 3 s.
    Beam::Testing::RelayRoom relay({"--session-timeout", "3000"});
    ASSERT_TRUE(relay.ready());
    const QList<QUrl> modelParts = storeParts(zipFolder(sampleDir()), QStringLiteral("model1"));
    ASSERT_FALSE(modelParts.isEmpty());

    Vevo::Scene* shown = newTrackerScene();
    Vevo::Model* follower = shown->addModel(sampleUrl()).value();
    ASSERT_NE(follower, nullptr);
    CollaborationManager& manager = *trackerCore->collaborationManager();
    QSignalSpy started(&manager, &CollaborationManager::started);
    manager.startSession();
    manager.startWithModel(sampleUrl(), {}, QStringLiteral("cat"), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 60000));
    const QString room = started.at(0).at(1).toString();
    QSignalSpy expired(shown, &Vevo::Scene::collaborationExpired);

    const QStringList face{QStringLiteral("Yaw"), QStringLiteral("Roll"), QStringLiteral("BrowYLeft"),
                           QStringLiteral("MouthSpread"), QStringLiteral("EyeLookX")};
    // The largest distance from rest, in shares of each value's range.
    const auto offRest = [&]
    {
        float most = 0;
        for (const QString& id : face)
        {
            const Framework::SourceAttributes::Attribute a = Framework::SourceAttributes::attribute(id);
            most = std::max(most, std::abs(follower->sourceValues().value(id) - a.base) / (a.max - a.min));
        }
        return most;
    };
    const auto faceText = [&]
    {
        std::string text;
        for (const QString& id : face)
        {
            text += id.toStdString() + "=" + std::to_string(follower->sourceValues().value(id)) + " ";
        }
        return text;
    };
    const auto copies = [&]
    {
        QList<Vevo::Model*> found;
        for (Vevo::Model* model : shown->modelsExcludeItem())
        {
            if (model->isOtherUserModel())
            {
                found.append(model);
            }
        }
        return found;
    };

    enum Going
    {
        Leaves,
        IsKilled,
        StaysOn,
    };
    for (const Going going : {Leaves, IsKilled, StaysOn})
    {
        SCOPED_TRACE(going == Leaves ? "leaves" : going == IsKilled ? "killed" : "back again");
        QStringList arguments = peerArguments(relay.address, room, modelParts, {});
        arguments.replace(arguments.indexOf(QStringLiteral("none")), QStringLiteral("tracking"));
        arguments << QStringLiteral("--moving") << QStringLiteral("8");
        CollabPeerProcess peer(arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.otherUserCount() == 1; }, 60000));
        const int peerNo = manager.userNo(0);

        follower->setCollaborationUserNo(peerNo);
        QSignalSpy received(&manager, &CollaborationManager::tavrinModelReceived);
        manager.displayOtherModel(peerNo, false);
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                runFrames(shown, 1);
                return !received.isEmpty() && offRest() > 0.1f;
            },
            60000))
            << offRest() << " received " << received.size() << " type " << int(follower->trackingType())
            << " values " << follower->sourceValues().values().size();
        ASSERT_EQ(copies().size(), 1);
        Vevo::Model* copy = copies().first();
        EXPECT_EQ(copy->listedName(), copy->name() + QStringLiteral(" (ann)"));
        // The scene file keeps the copy under its peer's name, to show it again through the peer.
        const Vevo::Settings::SceneDisplayInfo saved = shown->createDisplayInfo();
        ASSERT_EQ(saved.models.size(), 2);
        EXPECT_EQ(saved.models.at(1).collaborationUserName, QStringLiteral("ann"));
        if (going == StaysOn)
        {
            break;
        }

        const Framework::ModelId copyId = copy->id();
        expired.clear();
        if (going == Leaves)
        {
            peer.send(QStringLiteral("quit"));
        }
        else
        {
            peer.kill();
        }
        // The frames go on meanwhile, as the program's do.
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                runFrames(shown, 1);
                return !expired.isEmpty();
            },
            60000));
        EXPECT_EQ(expired.at(0).at(0).value<Framework::ModelId>(), copyId);
        EXPECT_TRUE(copies().isEmpty());
        EXPECT_EQ(follower->trackingType(), Vevo::AbstractTrackingSource::None);
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                runFrames(shown, 1);
                return offRest() < 0.01f;
            },
            30000))
            << faceText();
        EXPECT_NEAR(follower->sourceValues().value(QStringLiteral("FaceFound")), 0.0f, 0.01f);
        EXPECT_EQ(shown->createDisplayInfo().models.size(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.otherUserCount() == 0; }, 60000));
    }
}

// The join window promises that shared data goes when the user leaves: an upload still running
// then is removed once it is stored, also when the application ends meanwhile.
TEST_F(CollaborationSharingTest, AnUploadRunningWhenTheShareEndsIsRemovedOnceStored)
{
    const QJsonObject slowStore{
        {QStringLiteral("faults"),
         QJsonArray{QJsonObject{{QStringLiteral("method"), QStringLiteral("POST")},
                                {QStringLiteral("path"), QStringLiteral("/service/storage")},
                                {QStringLiteral("delayMs"), 1000}}}}};
    for (const bool exit : {false, true})
    {
        SCOPED_TRACE(exit ? "application ends" : "room left");
        Testing::OnlineStandin standin(slowStore);
        ASSERT_TRUE(standin.started());
        Beam::Testing::RelayRoom relay;
        ASSERT_TRUE(relay.ready());
        auto manager = std::make_unique<CollaborationManager>(&network, &fileApi);
        QSignalSpy started(manager.get(), &CollaborationManager::started);
        QSignalSpy finished(manager.get(), &CollaborationManager::finished);
        QSignalSpy uploadFailed(manager.get(), &CollaborationManager::uploadFailed);
        manager->startSession();
        manager->startWithModel(sampleUrl(), {}, QStringLiteral("cat"), QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 60000));
        const QString room = started.at(0).at(1).toString();
        CollabPeerProcess peer(peerArguments(relay.address, room, {}, {}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager->otherUserCount() == 1; }, 60000));
        ASSERT_FALSE(eventOf(peer, joined).isEmpty());
        peer.send(QStringLiteral("request-model %1").arg(manager->localUserNo()));
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                const ModelUploader::SplitUploader* uploader = manager->modelUploaderForDeveloper();
                return uploader && uploader->isUploading() && !uploader->isCompleted();
            },
            60000));
        if (exit)
        {
            // Nothing reaches the program while the manager goes: the removals come later.
            EXPECT_FALSE(vevo::testsupport::servesEvents([&] { manager.reset(); }));
        }
        else
        {
            manager->finish(CollaborationManager::UserOperated);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
        }
        // The upload's request may still be on its way when the share ends: wait for it and for
        // its removal, not only for as many removals as requests so far.
        ASSERT_TRUE(Testing::waitUntil(
            [&]
            {
                const int posts = requests(standin, QStringLiteral("POST"));
                return posts > 0 && requests(standin, QStringLiteral("DELETE")) == posts;
            }));
        EXPECT_GT(requests(standin, QStringLiteral("POST")), 0);
        EXPECT_TRUE(storedFiles(standin, room).isEmpty());
        EXPECT_TRUE(uploadFailed.isEmpty());
    }
}

} // namespace
} // namespace scenetest
