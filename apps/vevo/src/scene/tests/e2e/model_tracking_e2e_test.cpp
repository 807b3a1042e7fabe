// A sample character in a scene of the application core tracks the stand-in camera through the
// real face plug-in the host loads from the tree. The camera shows a video of a face turned one
// way, then the other, then no face, over and over: the character's head roll follows the turns,
// and while no face shows the face is reported lost and the head keeps its last roll.

#include "scene_fixture.hpp"

#include "settings/folders.hpp"
#include "tracking/camera.hpp"

#include <framework/model/parameter.hpp>

#include <vevo/testsupport/test_videos.hpp>
#include <vevo/testsupport/turned_picture.hpp>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

namespace scenetest
{
namespace
{

using Vevo::AbstractTrackingSource;

QImage picture(const QString& name)
{
    const QString path = QStringLiteral(VEVO_FIXTURES "/") + name;
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString() << ": run scripts/install-deps.sh";
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

TEST_F(SceneTest, TheHeadRollOfASampleCharacterFollowsTheRolledFaceOfTheStandInCamera)
{
    const QImage astronaut = picture(QStringLiteral("astronaut.png"));
    QImage blank(astronaut.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    QDir().mkpath(Vevo::userCameraDir());
    const QString video = Vevo::userCameraDir() + QStringLiteral("/roll sweep.avi");
    ASSERT_TRUE(
        vevo::testsupport::makeSlideVideo(video, {{vevo::testsupport::turnedPicture(astronaut, -20), 1.0},
                                                  {vevo::testsupport::turnedPicture(astronaut, 20), 1.0},
                                                  {blank, 1.0}}));

    // As the program sets it for its own browser; the tracker process inherits it.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    auto core = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<NoSecrets>(),
                                                 QStringLiteral(VEVO_TREE_BIN "/plugins"));
    Vevo::Scene* scene = core->addScene();
    Vevo::Model* model = scene->addModel(sampleUrl()).value();
    ASSERT_NE(model, nullptr);
    Framework::Parameter* roll = model->parameter(QStringLiteral("ParamAngleZ"));
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->defaultValue(), 0.0f);
    model->setCameraDeviceId(Vevo::standInCameraId(video));
    ASSERT_EQ(model->trackingType(), AbstractTrackingSource::WebCamera);

    // The head's states in the order seen, runs folded: rolled one way ('+') or the other ('-'),
    // and the face lost ('0'). The tracker may miss a frame where the picture jumps, so the
    // turns are read from the rolled states alone: one way, the other, and back again.
    const QRegularExpression turned(QStringLiteral("\\+-\\+|-\\+-"));
    QString seen;
    QString turns;
    float lostRoll = 0.0f;
    float rollBeforeLost = 0.0f;
    QElapsedTimer clock;
    clock.start();
    while (!(turned.match(turns).hasMatch() && seen.contains(u'0')) && clock.elapsed() < 90000)
    {
        QTest::qWait(15);
        const float before = roll->value();
        scene->update(std::chrono::steady_clock::now());
        const float offset = roll->value();
        const bool found = model->sourceValues().value(QStringLiteral("FaceFound")) > 0.5f;
        const QChar state = !found ? u'0' : offset > 3.0f ? u'+' : offset < -3.0f ? u'-' : u'=';
        if (state == u'=' || (!seen.isEmpty() && seen.back() == state))
            continue;
        seen += state;
        if (state == u'0')
        {
            rollBeforeLost = before;
            lostRoll = offset;
        }
        else if (turns.isEmpty() || turns.back() != state)
        {
            turns += state;
        }
    }
    EXPECT_TRUE(turned.match(turns).hasMatch()) << seen.toStdString();
    EXPECT_TRUE(seen.contains(u'0')) << seen.toStdString();
    EXPECT_NEAR(lostRoll, rollBeforeLost, 1.0f);
    model->clearTrackingSource();
    core.reset();
    EXPECT_TRUE(Vevo::AnalyzerThreads::quitAndWait(10000));
}

} // namespace
} // namespace scenetest
