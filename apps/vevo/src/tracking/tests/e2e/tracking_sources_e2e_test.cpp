// The analyser sources as the application runs them: the real tracking plug-ins loaded by the host
// from the tree, fed by the stand-in camera and by video files that ffmpeg makes from the test
// pictures (scripts/install-deps.sh fetches them).
#include "settings/settings.hpp"
#include "settings/tests/memory_secret_store.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/camera.hpp"
#include "tracking/face_analyzer_source.hpp"
#include "tracking/hands_analyzer_source.hpp"
#include "tracking/native_plugin_manager.hpp"
#include "video_folder.hpp"

#include "interfaces/face_tracking_interface.hpp"
#include "interfaces/hands_tracking_interface.hpp"

#include <framework/pipeline/vevo_settings.hpp>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <vevo/testsupport/test_videos.hpp>

#include <vevo/testsupport/turned_picture.hpp>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;
using Framework::SourceParameters;

namespace
{

QImage picture(const QString& name)
{
    const QString path = QStringLiteral(VEVO_FIXTURES "/") + name;
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString() << ": run scripts/install-deps.sh";
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// A second of the face turned one way, a second turned the other way, a blank second.
bool makeRollSweep(const QString& path)
{
    const QImage astronaut = picture("astronaut.png");
    QImage blank(astronaut.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    return vevo::testsupport::makeSlideVideo(path, {{vevo::testsupport::turnedPicture(astronaut, -20), 1.0},
                                                    {vevo::testsupport::turnedPicture(astronaut, 20), 1.0},
                                                    {blank, 1.0}});
}

// What an emitted face set shows: the face rolled one way ('+'), the other ('-') or lost ('0').
char faceState(const SourceParameters& values)
{
    if (values.value("FaceFound") == 0.0f)
        return '0';
    const float roll = values.value("Roll");
    return roll > 8.0f ? '+' : roll < -8.0f ? '-' : '=';
}

class TrackingSourcesEndToEnd : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        host = std::make_unique<Vevo::NativePluginManager>(QStringLiteral(VEVO_TREE_BIN "/plugins"), nullptr);
        host->init();
    }
    static void TearDownTestSuite()
    {
        EXPECT_TRUE(Vevo::AnalyzerThreads::quitAndWait(10000));
        host.reset();
    }
    static std::shared_ptr<Plugin::FaceTrackingInterface> face()
    {
        for (int i = 0; i < host->faceAnalyzerCount(); ++i)
        {
            if (host->faceAnalyzer(i)->pluginName() == QLatin1String("MediaPipe FaceMesh"))
                return host->faceAnalyzer(i);
        }
        return nullptr;
    }

    TrackingSourcesEndToEnd() : settings(nullptr, std::make_unique<Testing::MemorySecretStore>()) {}

    Testing::VideoFolder folder;
    Vevo::Settings settings;
    static std::unique_ptr<Vevo::NativePluginManager> host;
};

std::unique_ptr<Vevo::NativePluginManager> TrackingSourcesEndToEnd::host;

} // namespace

TEST_F(TrackingSourcesEndToEnd, TheRollOfTheStandInCameraFollowsTheSweepAndTheBlankSecondLosesTheFace)
{
    const QString path = folder.cameras() + "/roll sweep.avi";
    ASSERT_TRUE(makeRollSweep(path));
    QTest::qWait(550); // the device list reads the folder again
    const QList<Vevo::CameraDeviceInfo> devices = Vevo::CameraHandler::deviceList();
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices.first().description, "roll sweep.avi");

    Vevo::FaceAnalyzerSource source(&settings);
    ASSERT_FALSE(source.setAnalyzer(face()));
    QSignalSpy values(&source, &Vevo::FaceAnalyzerSource::parametersChanged);
    ASSERT_TRUE(source.setCameraDeviceId(devices.first().id));
    // The states in the order seen, runs folded. The tracker may lose the face for a frame when
    // the picture jumps, so the sign is read from the found sets alone: + then - then + again;
    // and the blank second loses the face.
    QString seen;
    QString turns;
    const bool followed = QTest::qWaitFor(
        [&]
        {
            seen.clear();
            for (const QList<QVariant>& signal : values)
            {
                const QChar state = QLatin1Char(faceState(signal.first().value<SourceParameters>()));
                if (seen.isEmpty() || seen.back() != state)
                    seen += state;
            }
            turns = seen;
            turns.remove('=').remove('0');
            turns.replace("++", "+").replace("--", "-");
            return turns.contains("+-+-") && seen.contains('0');
        },
        60000);
    EXPECT_TRUE(followed) << seen.toStdString();
}

TEST_F(TrackingSourcesEndToEnd, AVideoFileSetAgainPlaysAgainAndFinishesOnceEachTime)
{
    // The face in every frame, and the worker keeps the newest frame until it is free: however few
    // frames a busy tracker gets to, each play brings an analysis of the face, whatever the clip's
    // length against the tracker's pace.
    const QString path = folder.path("face.avi");
    ASSERT_TRUE(vevo::testsupport::makeSlideVideo(path, {{picture("astronaut.png"), 1.5}}));
    Vevo::FaceAnalyzerSource source(&settings);
    source.setAnalyzer(face());
    QSignalSpy values(&source, &Vevo::FaceAnalyzerSource::parametersChanged);
    QSignalSpy finished(&source, &Vevo::FaceAnalyzerSource::finished);
    const auto faceFound = [&]
    {
        for (const QList<QVariant>& signal : values)
        {
            if (signal.first().value<SourceParameters>().value("FaceFound") == 1.0f)
                return true;
        }
        return false;
    };
    for (int play = 1; play <= 2; ++play)
    {
        ASSERT_TRUE(source.setVideoFile(path));
        values.clear(); // the lost set of the reset
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished.size() >= play && faceFound(); }, 120000))
            << play << ": " << finished.size() << " ends, " << values.size() << " analyses";
        EXPECT_EQ(finished.size(), play);
    }
    QTest::qWait(300);
    EXPECT_EQ(finished.size(), 2);
}

TEST_F(TrackingSourcesEndToEnd, AHandOfTheStandInCameraIsFoundWithinFiveAnalyses)
{
    const QString path = folder.cameras() + "/hand.avi";
    ASSERT_TRUE(vevo::testsupport::makeSlideVideo(path, {{picture("handSrc.jpg"), 2.0}}));
    ASSERT_GE(host->handsAnalyzerCount(), 1);
    Vevo::HandsAnalyzerSource source(&settings);
    source.setAnalyzer(host->handsAnalyzer(0));
    QSignalSpy values(&source, &Vevo::HandsAnalyzerSource::parametersChanged);
    ASSERT_TRUE(source.setCameraDeviceId(Vevo::standInCameraId(path)));
    // The reset's lost set, then one set for each analysis.
    ASSERT_TRUE(QTest::qWaitFor([&] { return values.size() >= 6; }, 60000)) << values.size();
    bool found = false;
    for (int i = 1; i <= 5; ++i)
    {
        const auto set = values.at(i).first().value<SourceParameters>();
        found = found || set.value("HandLeftFound") == 1.0f || set.value("HandRightFound") == 1.0f;
    }
    EXPECT_TRUE(found);
}

#ifdef VEVO_SAMPLE_CAMERA_DIR
// The clips the program ships as cameras, through the real trackers: the sample face is found and
// rolls either way, the sample hand is found and the program's sample character's arms follow it.
TEST_F(TrackingSourcesEndToEnd, TheSampleCamerasAreListedAndTheirFaceAndHandAreFound)
{
    Vevo::overrideResourceDir(QFileInfo(QStringLiteral(VEVO_SAMPLE_CAMERA_DIR "/..")).absoluteFilePath());
    Vevo::CameraInfoModel::refresh();
    QString faceId, handId;
    for (const Vevo::CameraDeviceInfo& device : Vevo::CameraHandler::deviceList())
    {
        if (device.description == QLatin1String("Sample face"))
            faceId = device.id;
        else if (device.description == QLatin1String("Sample hand"))
            handId = device.id;
    }
    Vevo::overrideResourceDir({});
    ASSERT_FALSE(faceId.isEmpty());
    ASSERT_FALSE(handId.isEmpty());

    Vevo::FaceAnalyzerSource faceSource(&settings);
    faceSource.setAnalyzer(face());
    QSignalSpy faces(&faceSource, &Vevo::FaceAnalyzerSource::parametersChanged);
    ASSERT_TRUE(faceSource.setCameraDeviceId(faceId));
    QString seen;
    const bool rolled = QTest::qWaitFor(
        [&]
        {
            seen.clear();
            for (const QList<QVariant>& signal : faces)
                seen += QLatin1Char(faceState(signal.first().value<SourceParameters>()));
            return seen.contains('+') && seen.contains('-');
        },
        60000);
    EXPECT_TRUE(rolled) << seen.toStdString();

    ASSERT_GE(host->handsAnalyzerCount(), 1);
    Vevo::HandsAnalyzerSource handSource(&settings);
    handSource.setAnalyzer(host->handsAnalyzer(0));
    QSignalSpy hands(&handSource, &Vevo::HandsAnalyzerSource::parametersChanged);
    ASSERT_TRUE(handSource.setCameraDeviceId(handId));
    const bool found = QTest::qWaitFor(
        [&]
        {
            for (const QList<QVariant>& signal : hands)
            {
                const auto set = signal.first().value<SourceParameters>();
                if (set.value("HandLeftFound") == 1.0f || set.value("HandRightFound") == 1.0f)
                    return true;
            }
            return false;
        },
        60000);
    EXPECT_TRUE(found) << hands.size();
    // A few more analyses, over a wave or two.
    const qsizetype first = hands.size();
    QTest::qWaitFor([&] { return hands.size() >= first + 12; }, 60000);

    // The program's sample character follows the waving hand with its arms, through the settings
    // it carries.
    QFile file(QStringLiteral(VEVO_TREE_SAMPLE_SETTINGS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Framework::VevoSettings character(nullptr);
    character.fromJson(file.readAll());
    QHash<QString, std::pair<float, float>> spans;
    for (const QList<QVariant>& signal : hands)
    {
        const QHash<QString, float> values =
            character.update(std::chrono::milliseconds(33), signal.first().value<SourceParameters>());
        for (const char* arm : {"ParamArmLA", "ParamArmRA", "ParamArmLB", "ParamArmRB"})
        {
            if (!values.contains(arm))
                continue;
            auto span = spans.value(arm, {values[arm], values[arm]});
            spans.insert(arm, {std::min(span.first, values[arm]), std::max(span.second, values[arm])});
        }
    }
    float widest = 0.0f;
    QString seenSpans;
    for (auto it = spans.cbegin(); it != spans.cend(); ++it)
    {
        widest = std::max(widest, it->second - it->first);
        seenSpans += QStringLiteral("%1 %2..%3; ").arg(it.key()).arg(it->first).arg(it->second);
    }
    // A tenth of an arm's range, in the settings' output (0 to 1 over the range).
    EXPECT_GE(widest, 0.1f) << seenSpans.toStdString();
}
#endif
