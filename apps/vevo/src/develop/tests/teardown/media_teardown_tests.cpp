// Media players ended by the program's teardown rule, in a process whose allocator poisons what is
// freed (set by CMakeLists.txt), so that a read of a player's destroyed state crashes at once
// instead of once in many runs.
#include "../media/media_clips.hpp"
#include "develop/media_teardown.hpp"

#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <vevo/gststall/gst_stall.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using Tavrin::Selvo::QtEx::MediaTeardown;

namespace
{

// A player that reads its file through a device, and shows frames into a sink it owns.
struct DevicePlayer
{
    explicit DevicePlayer(const QString& path) : file(path)
    {
        player->setVideoSink(new QVideoSink(player.get()));
        QObject::connect(player->videoSink(), &QVideoSink::videoFrameChanged, player.get(),
                         [this](const QVideoFrame& frame) { frames += frame.isValid() ? 1 : 0; });
        if (file.open(QIODevice::ReadOnly))
        {
            player->setSourceDevice(&file, QUrl::fromLocalFile(path));
            player->play();
        }
    }

    // Declared first: the device outlives the player that reads it.
    QFile file;
    std::unique_ptr<QMediaPlayer> player = std::make_unique<QMediaPlayer>();
    int frames = 0;
};

int rounds()
{
    const char* set = std::getenv("VEVO_MEDIA_TEARDOWN_ROUNDS");
    return set ? std::max(1, std::atoi(set)) : 3;
}

} // namespace

// Two players shown from a device at once, as a scene switch once tore two stand-in cameras down:
// Qt 6.4's player keeps its decoder's pad-removed handler connected, and its pipeline outlives the
// player's own state; the decoder it builds for a device still has a pad when the pipeline goes.
TEST(MediaTeardown, PlayersReadThroughADeviceEndWithoutTheirDecoderReachingThemOnceGone)
{
    ASSERT_TRUE(vevo::gststall::freedMemoryPoisoned())
        << "run through CTest, which poisons what the allocator frees";
    ASSERT_TRUE(vevo::gststall::failOnCriticals());
    QTemporaryDir folder;
    const QString path = folder.filePath("clip.webm");
    ASSERT_TRUE(media_clips::makeClip(path));
    for (int round = 0; round < rounds(); ++round)
    {
        std::vector<std::unique_ptr<DevicePlayer>> players;
        players.push_back(std::make_unique<DevicePlayer>(path));
        players.push_back(std::make_unique<DevicePlayer>(path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return players[0]->frames > 0 && players[1]->frames > 0; }, 20000))
            << "round " << round << ": both players show the clip";
        for (auto& shown : players)
        {
            MediaTeardown::retire(std::move(shown->player));
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return MediaTeardown::pending() == 0; }, 10000))
            << "round " << round << ": both players ended";
    }
}
