// The frame-by-frame analysis of a video through the real face plug-in that the hub loads from
// the tree: a clip of the astronaut turned -20 degrees, then +20, recorded into the sample
// character by startAsync. The recorded head roll follows the turn: one sign over the first half
// of the clip, the other over the second.
#include "app_environment.hpp"
#include "core/vevo_core.hpp"
#include "memory_secret_store.hpp"
#include "recorder/motion_recorder_context.hpp"
#include "recorder_clips.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/turned_picture.hpp>

#include <framework/base/selvo_framework.hpp>

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

constexpr int Patience = 120000;

TEST(VideoAnalysisE2eTest, TheRecordedRollFollowsTheTurnOfTheFaceInTheClip)
{
    const QString fixture = QStringLiteral(VEVO_FIXTURES "/astronaut.png");
    ASSERT_TRUE(QFileInfo::exists(fixture)) << qPrintable(fixture) << ": run scripts/install-deps.sh";
    const QImage astronaut = QImage(fixture).convertToFormat(QImage::Format_RGB32);
    Testing::AppEnvironment environment;
    const QString clip = environment.home.filePath(QStringLiteral("turn.avi"));
    ASSERT_TRUE(Testing::makeTwoPictureClip(clip, vevo::testsupport::turnedPicture(astronaut, -20),
                                            vevo::testsupport::turnedPicture(astronaut, 20), 1.5));

    ASSERT_TRUE(Framework::SelvoFramework::startUp());
    {
        // As the program sets it for its own browser; the tracker process inherits it.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        QNetworkAccessManager network;
        auto hub = std::make_unique<VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>(),
                                              QStringLiteral(VEVO_TREE_BIN "/plugins"));
        const auto [scene, model] = hub->addScene(
            QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json")));
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !hub->currentFaceAnalyzer().expired(); }, Patience));
        Qml::MotionRecorderContext context(hub.get(), scene->id(), nullptr);
        context.setVideoPath(clip);

        bool answered = false;
        vevo::testsupport::answerModal<QMessageBox>([](QMessageBox& box) { box.accept(); }, &answered,
                                                    Patience);
        context.startAsync();
        // The analysis runs from the event loop once the warning is read, until the file ends.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered && !context.recording(); }, Patience));
        ASSERT_TRUE(context.hasData());

        const Qml::Data* data = context.data();
        const int index = data->parameterIndex.value(QStringLiteral("ParamAngleZ"), -1);
        ASSERT_GE(index, 0);
        const Qml::Curve& roll = data->curves[index];
        ASSERT_GE(roll.points.size(), 2);
        // The samples' times are the analysed frames' clock; the turn lies half-way through them.
        const qint64 middle = roll.points.back().time.count() / 2;
        double first = 0;
        double second = 0;
        int firstCount = 0;
        int secondCount = 0;
        for (const Qml::Point& p : roll.points)
        {
            if (p.time.count() < middle)
            {
                first += p.value;
                ++firstCount;
            }
            else
            {
                second += p.value;
                ++secondCount;
            }
        }
        ASSERT_GT(firstCount, 0);
        ASSERT_GT(secondCount, 0);
        first /= firstCount;
        second /= secondCount;
        EXPECT_GT(std::abs(first), 3.0) << first;
        EXPECT_GT(std::abs(second), 3.0) << second;
        QString shown;
        for (const Qml::Point& p : roll.points)
            shown += QStringLiteral("%1:%2 ").arg(p.time.count()).arg(p.value, 0, 'f', 1);
        EXPECT_LT(first * second, 0.0) << first << " then " << second << ": " << qPrintable(shown);
        hub.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Framework::SelvoFramework::cleanUp();
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
