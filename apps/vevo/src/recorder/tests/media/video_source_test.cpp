// The recorder's video source over media files that ffmpeg and sox make while the test runs: the
// descriptions and address rules, a live recording that ends with the file, the frame-by-frame
// analysis through an in-process face tracker (rejected frames, a broken and a missing file, a
// model removed meanwhile), and a long analysis behind its progress window, whose model a plug-in
// removes.
#include "recorder_fixture.hpp"

#include "fake_trackers.hpp"
#include "memory_secret_store.hpp"
#include "plugin_client.hpp"
#include "plugin_folder.hpp"
#include "pluginapi/api_plugin_list.hpp"
#include "pluginapi/api_plugin_manager.hpp"
#include "recorder/motion_video.hpp"
#include "recorder_clips.hpp"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/pulse_environment.hpp>
#include <vevo/testsupport/served_events.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <functional>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using std::chrono::milliseconds;
using Testing::RecorderTest;
using vevo::testsupport::LogCapture;

constexpr int Patience = 60000;

// The file's sound plays into a private PulseAudio server, kept for the whole process.
const int pulseRegistered = (::testing::AddGlobalTestEnvironment(new PulseEnvironment), 0);

// Turns down every other frame it is shown.
class PickyFaceTracker : public Testing::FakeFaceTracker
{
public:
    bool process(const QImage& image, int index) override
    {
        ++calls;
        return calls % 2 == 1 && FakeFaceTracker::process(image, index);
    }
    int calls = 0;
};

// Presses the progress dialog's stop button while it looks at its fifth frame.
class CancellingFaceTracker : public Testing::FakeFaceTracker
{
public:
    explicit CancellingFaceTracker(QProgressDialog* progress) : progress(progress) {}
    bool process(const QImage& image, int index) override
    {
        if (++calls == 5)
            progress->cancel();
        return FakeFaceTracker::process(image, index);
    }
    QProgressDialog* progress;
    int calls = 0;
};

// Removes the model from its scene, as a script or plug-in may, while it looks at its third frame.
class RemovingFaceTracker : public Testing::FakeFaceTracker
{
public:
    RemovingFaceTracker(Scene* scene, Model* model) : scene(scene), model(model) {}
    bool process(const QImage& image, int index) override
    {
        if (++calls == 3)
            EXPECT_TRUE(scene->removeModel(model));
        return FakeFaceTracker::process(image, index);
    }
    Scene* scene;
    Model* model;
    int calls = 0;
};

class VideoSourceTest : public RecorderTest
{
protected:
    static void SetUpTestSuite()
    {
        media = new QTemporaryDir;
        // A 2.5 s test picture with a 440 Hz tone, and 3 s of tone alone.
        clipMade = vevo::testsupport::makeToneVideo(media->filePath("clip.mp4"), "2.5", "64x64", 44100);
        QProcess sox;
        sox.start("sox", {"-n", "-r", "16000", "-c", "1", media->filePath("voice.wav"), "synth", "3", "sine",
                          "440"});
        voiceMade = sox.waitForFinished(60000) && sox.exitCode() == 0;
        // Two seconds of a dark red picture, then two of a bright red one.
        QImage dark(64, 64, QImage::Format_RGB32);
        dark.fill(QColor(40, 0, 0));
        QImage bright(64, 64, QImage::Format_RGB32);
        bright.fill(QColor(200, 0, 0));
        slidesMade = Testing::makeTwoPictureClip(media->filePath("slides.avi"), dark, bright, 2.0);
        QFile broken(media->filePath("broken.mp4"));
        if (broken.open(QIODevice::WriteOnly))
            broken.write(QByteArray(4096, '\x5a'));
    }
    static void TearDownTestSuite()
    {
        delete media;
        media = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(clipMade);
        ASSERT_TRUE(voiceMade);
        ASSERT_TRUE(slidesMade);
    }
    static QString path(const char* name) { return media->filePath(QLatin1String(name)); }

    // Sets the path and waits until the handler has loaded the file.
    // The file set, once its handler has read it: until then the description knows neither the
    // kind nor the length.
    void load(const QString& file)
    {
        QSignalSpy described(context.get(), &Qml::MotionRecorderContext::videoDescriptionChanged);
        context->setVideoPath(file);
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                const QString text = described.isEmpty() ? QString() : described.last().at(0).toString();
                return !text.isEmpty() && !text.contains("Invalid") && !text.contains("(0.00");
            },
            Patience))
            << qPrintable(context->videoDescription());
    }

    static inline QTemporaryDir* media = nullptr;
    static inline bool clipMade = false;
    static inline bool voiceMade = false;
    static inline bool slidesMade = false;
    static inline bool longMade = false;
};

TEST_F(VideoSourceTest, DescriptionsMutingAndTheAddressRules)
{
    LogCapture log;
    context->setVideoUrl(QUrl("https://example.com/clip.mp4"));
    EXPECT_TRUE(log.hasWarning("Only local file URLs are supported for video path."));
    EXPECT_TRUE(context->videoPath().isEmpty());
    EXPECT_TRUE(context->muted());

    // Until the handler has read the file it knows neither kind nor length ("(0.00 sec)Invalid
    // Media"); its loaded signal then brings the real description. Without a translation loaded the
    // unit reads as its source text.
    QSignalSpy described(context.get(), &Qml::MotionRecorderContext::videoDescriptionChanged);
    QSignalSpy audio(context.get(), &Qml::MotionRecorderContext::videoHasAudioChanged);
    context->setVideoUrl(QUrl::fromLocalFile(path("clip.mp4")));
    ASSERT_FALSE(described.isEmpty());
    const QString clip = QString::fromUtf8("clip.mp4 (2.50 秒)");
    if (described.first().at(0).toString() != clip)
    {
        EXPECT_EQ(described.first().at(0).toString(), "clip.mp4 (0.00 秒)Invalid Media");
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return described.last().at(0).toString() == clip; }, Patience))
        << qPrintable(described.last().at(0).toString());
    EXPECT_TRUE(context->videoHasAudio());
    EXPECT_TRUE(!audio.isEmpty() && audio.last().at(0).toBool());

    load(path("voice.wav"));
    EXPECT_EQ(context->videoDescription(), QString::fromUtf8("voice.wav (3.00 秒)音声のみ"));

    // The same path again opens the file afresh: one replaced under its name shows what it is
    // now. An empty path removes the video.
    QSignalSpy paths(context.get(), &Qml::MotionRecorderContext::videoPathChanged);
    QFile::remove(path("again.wav"));
    ASSERT_TRUE(QFile::copy(path("voice.wav"), path("again.wav")));
    load(path("again.wav"));
    EXPECT_EQ(context->videoDescription(), QString::fromUtf8("again.wav (3.00 秒)音声のみ"));
    QProcess sox;
    sox.start("sox", {"-n", "-r", "16000", "-c", "1", path("longer.wav"), "synth", "4", "sine", "440"});
    ASSERT_TRUE(sox.waitForFinished(60000) && sox.exitCode() == 0);
    ASSERT_TRUE(QFile::remove(path("again.wav")) && QFile::rename(path("longer.wav"), path("again.wav")));
    paths.clear();
    load(path("again.wav"));
    EXPECT_EQ(context->videoDescription(), QString::fromUtf8("again.wav (4.00 秒)音声のみ"));
    EXPECT_TRUE(paths.isEmpty());
    context->setVideoPath(QString());
    EXPECT_EQ(paths.count(), 1);
    EXPECT_TRUE(context->videoDescription().isEmpty());
    EXPECT_FALSE(context->videoHasAudio());

    QSignalSpy muted(context.get(), &Qml::MotionRecorderContext::mutedChanged);
    context->setMuted(false);
    context->setMuted(false);
    EXPECT_EQ(muted.count(), 1);
    EXPECT_FALSE(context->muted());
}

TEST_F(VideoSourceTest, ALiveRecordingFollowsTheClipAndStopsAtItsEnd)
{
    context->setClock([] { return std::chrono::steady_clock::now(); });
    load(path("clip.mp4"));
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, hub.get(), [this] { Q_EMIT hub->updated(); });
    frames.start(16);

    QSignalSpy recording(context.get(), &Qml::MotionRecorderContext::recordingChanged);
    context->start();
    EXPECT_TRUE(context->recording());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !context->recording(); }, Patience));
    EXPECT_TRUE(context->hasData());
    ASSERT_EQ(recording.count(), 2);
    // Sampled until about the clip's end.
    EXPECT_GE(context->data()->curves.front().points.back().time, milliseconds(1500));

    // A new path during a recording ends the recording first.
    context->start();
    EXPECT_TRUE(context->recording());
    context->setVideoPath(path("voice.wav"));
    EXPECT_FALSE(context->recording());
}

class VideoAnalysisTest : public VideoSourceTest
{
protected:
    Qml::Data* recordingOf() { return const_cast<Qml::Data*>(context->data()); }

    // Runs an analysis to its end as startAsync does, from the event loop (nothing waits inside
    // the start); whether it ended whole.
    static bool analyse(const QString& file, Model& model,
                        std::weak_ptr<Plugin::FaceTrackingInterface> tracker, Qml::Data& data,
                        QProgressDialog* progress)
    {
        Qml::VideoAnalysis analysis(file, model, std::move(tracker), data, progress);
        QSignalSpy ended(&analysis, &Qml::VideoAnalysis::ended);
        EXPECT_FALSE(vevo::testsupport::servesEvents([&] { analysis.start(); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ended.isEmpty(); }, Patience)) << qPrintable(file);
        return !ended.isEmpty() && ended.first().first().toBool();
    }
};

TEST_F(VideoAnalysisTest, EachAcceptedFrameMovesTheClockOnByOneDecoderStep)
{
    auto tracker = std::make_shared<PickyFaceTracker>();
    QProgressDialog progress;
    Qml::Data* data = recordingOf();
    data->curves.clear();
    EXPECT_TRUE(analyse(path("clip.mp4"), *model, tracker, *data, &progress));
    // The decoder steps 100 ms of the file at a time; half the frames were turned down and left
    // the clock alone, so the recording is half as long as the file.
    const int accepted = static_cast<int>(tracker->frames().size());
    EXPECT_GE(tracker->calls, 20);
    EXPECT_EQ(accepted, (tracker->calls + 1) / 2);
    ASSERT_FALSE(data->curves.isEmpty());
    const Qml::Curve& curve = data->curves.front();
    ASSERT_FALSE(curve.points.isEmpty());
    EXPECT_EQ(curve.points.front().time, milliseconds(100));
    EXPECT_EQ(curve.points.back().time, milliseconds(100 * accepted));

    // The frames handed to the tracker step through the file: the dark picture, then the bright.
    auto plain = std::make_shared<Testing::FakeFaceTracker>();
    data->curves.clear();
    EXPECT_TRUE(analyse(path("slides.avi"), *model, plain, *data, &progress));
    const QList<int> reds = plain->frames();
    ASSERT_GE(reds.size(), 30);
    const auto dark = [](int red) { return red < 120; };
    EXPECT_TRUE(dark(reds.front()));
    EXPECT_FALSE(dark(reds.back()));
    EXPECT_TRUE(std::is_partitioned(reds.begin(), reds.end(), dark));
}

TEST_F(VideoAnalysisTest, CancellingEndsAtTheNextFrameAndKeepsTheSamples)
{
    QProgressDialog progress;
    auto tracker = std::make_shared<CancellingFaceTracker>(&progress);
    Qml::Data* data = recordingOf();
    data->curves.clear();
    EXPECT_FALSE(analyse(path("slides.avi"), *model, tracker, *data, &progress));
    EXPECT_EQ(tracker->calls, 5);
    ASSERT_FALSE(data->curves.isEmpty());
    EXPECT_EQ(data->curves.front().points.back().time, milliseconds(500));
}

TEST_F(VideoAnalysisTest, AModelRemovedDuringTheAnalysisEndsItAtTheNextFrame)
{
    QProgressDialog progress;
    auto tracker = std::make_shared<RemovingFaceTracker>(scene, model);
    Qml::Data* data = recordingOf();
    data->curves.clear();
    const QPointer<Model> watched(model);
    LogCapture log;
    EXPECT_FALSE(analyse(path("slides.avi"), *model, tracker, *data, &progress));
    model = nullptr;
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(tracker->calls, 3);
    EXPECT_TRUE(log.hasWarning("The model was removed."));
    // The frame that removed it was still sampled.
    ASSERT_FALSE(data->curves.isEmpty());
    EXPECT_EQ(data->curves.front().points.back().time, milliseconds(300));
}

TEST_F(VideoAnalysisTest, ABrokenOrMissingFileOrAGoneTrackerEndsTheAnalysis)
{
    auto tracker = std::make_shared<Testing::FakeFaceTracker>();
    QProgressDialog progress;
    Qml::Data* data = recordingOf();
    const struct
    {
        QString file;
        const char* warning;
    } cases[] = {
        {path("broken.mp4"), "MediaFileDecoder error:"},
        // Nothing would ever be signalled for a file that is not there.
        {path("absent.mp4"), "File does not exist"},
    };
    for (const auto& c : cases)
    {
        LogCapture log;
        data->curves.clear();
        EXPECT_TRUE(analyse(c.file, *model, tracker, *data, &progress)) << qPrintable(c.file);
        EXPECT_TRUE(log.hasWarning(c.warning)) << qPrintable(c.file);
        EXPECT_TRUE(data->curves.isEmpty());
    }
    LogCapture log;
    EXPECT_FALSE(
        analyse(path("clip.mp4"), *model, std::weak_ptr<Plugin::FaceTrackingInterface>(), *data, &progress));
    EXPECT_TRUE(log.hasWarning("Face tracking interface is expired."));
}

TEST_F(VideoAnalysisTest, StartAsyncWarnsFirstAndHoldsTheHubsUpdatesWhileItRuns)
{
    // The hub has no face tracker here, so the analysis ends at once after the warning box.
    load(path("clip.mp4"));
    bool answered = false;
    vevo::testsupport::answerModal<QMessageBox>([](QMessageBox& box) { box.accept(); }, &answered, Patience);
    QSignalSpy recording(context.get(), &Qml::MotionRecorderContext::recordingChanged);
    LogCapture log;
    // Nothing waits inside the call: the warning and the analysis come from the event loop.
    EXPECT_FALSE(vevo::testsupport::servesEvents([&] { context->startAsync(); }));
    EXPECT_TRUE(context->recording());
    ASSERT_TRUE(QTest::qWaitFor([&] { return recording.count() == 2; }, Patience));
    EXPECT_TRUE(answered);
    ASSERT_EQ(recording.count(), 2);
    EXPECT_TRUE(recording.at(0).at(0).toBool());
    EXPECT_FALSE(recording.at(1).at(0).toBool());
    EXPECT_FALSE(context->recording());
    EXPECT_TRUE(log.hasWarning("Face tracking interface is expired."));
}

// The analysis as the user meets it: startAsync on a hub whose face-tracking plug-in tracks the
// frames, through a clip long enough for the progress window, and a plug-in connected over the
// plug-in API.
class AnalysisWindowTest : public VideoSourceTest
{
protected:
    static void SetUpTestSuite()
    {
        VideoSourceTest::SetUpTestSuite();
        // Long enough for the analysis's progress window, which shows after four seconds.
        longMade = vevo::testsupport::makePatternVideo(media->filePath("long.avi"), 600, 10);
    }
    void SetUp() override
    {
        VideoSourceTest::SetUp();
        ASSERT_TRUE(longMade);
        context.reset();
        plugins.add(QStringLiteral("vevo_test_face_mesh"));
        hub = std::make_unique<VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>(),
                                         plugins.root());
        std::tie(scene, model) = hub->addScene(Testing::sampleUrl());
        ASSERT_TRUE(model);
        context = std::make_unique<Qml::MotionRecorderContext>(hub.get(), scene->id(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !hub->currentFaceAnalyzer().expired(); }, Patience));
        ApiPluginManager* manager = hub->apiPluginManager();
        manager->setPort(0);
        manager->start();
        ASSERT_TRUE(manager->isListening());
    }

    // A plug-in registered and switched on as the plug-in window does it.
    std::unique_ptr<Testing::PluginClient> enabledPlugin()
    {
        ApiPluginManager* manager = hub->apiPluginManager();
        auto plugin = std::make_unique<Testing::PluginClient>(quint16(manager->port()));
        const QString token =
            plugin->request("RegisterPlugin", {{"Name", "Stage"}, {"Developer", "Stage"}, {"Version", "1.0"}})
                .value("Data")
                .toObject()
                .value("Token")
                .toString();
        EXPECT_FALSE(token.isEmpty());
        ApiPluginList* list = manager->pluginList();
        const QModelIndex row = list->index(int(list->indexOf(token)));
        EXPECT_TRUE(list->setData(row, true, int(ApiPluginList::Role::pluginApproved)));
        EXPECT_TRUE(list->setData(row, true, int(ApiPluginList::Role::pluginEnabled)));
        EXPECT_FALSE(plugin->event("NotifyEnabledChanged").isEmpty());
        return plugin;
    }

    Testing::PluginFolder plugins;
};

// The progress window shows over the long analysis with its label and stop button, and follows
// it; its stop button, or a plug-in's removal of the model served while it shows, ends the
// analysis, and the window goes.
TEST_F(AnalysisWindowTest, TheStopButtonOrAPluginThatRemovesTheModelEndsTheAnalysisBehindItsWindow)
{
    const std::unique_ptr<Testing::PluginClient> plugin = enabledPlugin();
    load(path("long.avi"));
    const struct
    {
        const char* ender;
        std::function<void(QProgressDialog&)> end;
    } cases[] = {
        {"the stop button",
         [](QProgressDialog& progress)
         {
             auto* stop = progress.findChild<QPushButton*>();
             ASSERT_NE(stop, nullptr);
             QTest::mouseClick(stop, Qt::LeftButton);
         }},
        {"a plug-in removes the model",
         [&](QProgressDialog&)
         {
             const QJsonObject answer =
                 plugin->request("RemoveModel", {{"ModelId", QString::number(quint64(model->id().toInt()))}});
             EXPECT_EQ(answer.value("Type").toString(), QStringLiteral("Response"));
             model = nullptr;
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.ender);
        bool answered = false;
        vevo::testsupport::answerModal<QMessageBox>([](QMessageBox& box) { box.accept(); }, &answered,
                                                    Patience);
        QSignalSpy recording(context.get(), &Qml::MotionRecorderContext::recordingChanged);
        context->startAsync();
        ASSERT_TRUE(QTest::qWaitFor([] { return vevo::testsupport::showing<QProgressDialog>() != nullptr; },
                                    Patience));
        ASSERT_TRUE(context->recording()) << "the analysis ended before its progress window showed";
        const QPointer<QProgressDialog> progress = vevo::testsupport::showing<QProgressDialog>();
        EXPECT_TRUE(answered);
        EXPECT_EQ(progress->windowModality(), Qt::ApplicationModal);
        const QLabel* label = progress->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8("録画中..."));
        const QPushButton* stop = progress->findChild<QPushButton*>();
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(stop->text(), QString::fromUtf8("停止"));
        // The window follows the analysis.
        const int shown = progress->value();
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress && progress->value() > shown; }, Patience));

        c.end(*progress);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !context->recording(); }, Patience));
        ASSERT_EQ(recording.count(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress.isNull(); }, Patience));
        EXPECT_EQ(vevo::testsupport::showing<QProgressDialog>(), nullptr);
    }
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
