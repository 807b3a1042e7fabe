#include "develop/file_player.hpp"
#include "media_clips.hpp"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Tavrin::Selvo::QtEx::FilePlayer;

// The windows' player tells each change of its playback state once, so that what a window shows of
// it (a play button, a "playing" binding) follows: a load that plays tells it once, and a playing
// clip whose source is taken away or replaced by one the player does not play tells that it
// stopped; a file that cannot be played tells its start and its stop.
TEST(FilePlayer, EachChangeOfThePlaybackStateIsToldOnce)
{
    QTemporaryDir folder;
    const QString clip = folder.filePath("clip.webm");
    ASSERT_TRUE(media_clips::makeClip(clip));
    for (const QUrl& next : {QUrl(), QUrl(QStringLiteral("https://example.invalid/clip.webm"))})
    {
        SCOPED_TRACE(next.toString().toStdString());
        FilePlayer player;
        QSignalSpy changes(&player, &FilePlayer::playbackStateChanged);
        player.play();
        player.setSource(QUrl::fromLocalFile(clip));
        EXPECT_EQ(player.playbackState(), FilePlayer::PlayingState);
        EXPECT_EQ(changes.size(), 1) << "the load that plays";
        changes.clear();
        player.setSource(next);
        EXPECT_EQ(player.playbackState(), FilePlayer::StoppedState);
        EXPECT_EQ(changes.size(), 1) << "the stop of the clip taken away";
    }
    const QString broken = folder.filePath("broken.webm");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(4096, 'x')), 4096);
    file.close();
    FilePlayer player;
    QSignalSpy changes(&player, &FilePlayer::playbackStateChanged);
    QSignalSpy errors(&player, &FilePlayer::errorOccurred);
    player.play();
    player.setSource(QUrl::fromLocalFile(broken));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 10000)) << "the broken file told no error";
    EXPECT_EQ(player.playbackState(), FilePlayer::StoppedState);
    EXPECT_EQ(changes.size(), 2) << "the start and the stop of the broken file";
}
