#include "framework/model/motion.hpp"
#include "framework/model/vantor_time.hpp"

#include "model_fixture.hpp"

#include <Motion/AVantorMotion.hpp>
#include <vantor_motion.hpp>

#include <QJsonArray>
#include <QSignalSpy>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

using namespace Tavrin::Selvo::Framework;
using namespace std::chrono_literals;

namespace
{

// A motion file with one linear ParamA curve over the duration; meta members replace or
// add to Duration 2 and Fps 30.
QByteArray motionFile(const QJsonObject& metaChanges = {}, const QJsonArray& userData = {})
{
    QJsonObject meta{{"Duration", 2.0},        {"Fps", 30.0},          {"CurveCount", 1},
                     {"TotalSegmentCount", 1}, {"TotalPointCount", 2}, {"UserDataCount", userData.size()}};
    for (auto it = metaChanges.begin(); it != metaChanges.end(); ++it)
    {
        if (it.value().isUndefined() || it.value().isNull())
            meta.remove(it.key());
        else
            meta.insert(it.key(), it.value());
    }
    const double duration = meta.value("Duration").toDouble(2.0);
    QJsonObject curve{
        {"Target", "Parameter"}, {"Id", "ParamA"}, {"Segments", QJsonArray{0, -1, 0, duration, 1}}};
    QJsonObject file{{"Version", 3}, {"Meta", meta}, {"Curves", QJsonArray{curve}}};
    if (!userData.isEmpty())
        file.insert("UserData", userData);
    return fwtest::jsonText(file);
}

class MotionTest : public fwtest::UserModelTest
{
protected:
    // A motion listed in the model setting when entry is given, loaded from data.
    Motion* make(const QByteArray& data, const QString& relative = "motions/a.motion3.json",
                 std::optional<Vantor::Framework::Ex::ModelSetting::Motion> entry = std::nullopt)
    {
        int origin = -1;
        if (entry)
        {
            origin = static_cast<int>(userModel->modelSetting.motions.size());
            userModel->modelSetting.motions.push_back(*entry);
        }
        const QString path = QString::fromStdString(userModel->homeDirectory) + relative;
        auto* motion = new Motion(path, userModel.get(), origin, relative, parent.get());
        motion->load(data, path);
        return motion;
    }

    static Vantor::Framework::Ex::ModelSetting::Motion entry(std::optional<std::string> group,
                                                             float fadeIn = -1.0f, float fadeOut = -1.0f)
    {
        Vantor::Framework::Ex::ModelSetting::Motion m;
        m.file = "motions/a.motion3.json";
        m.group = std::move(group);
        m.fadeInTime = fadeIn;
        m.fadeOutTime = fadeOut;
        return m;
    }
};

TEST(MotionTime, ConversionsTruncateTowardZeroAndSaturate)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float seconds;
        std::int64_t milliseconds;
    } cases[] = {{1.0f, 1000},
                 {0.0005f, 0},
                 {1.2345f, 1234},
                 {-0.0015f, -1},
                 {0.9999f, 999},
                 {std::nanf(""), 0},
                 {1e30f, std::numeric_limits<std::int32_t>::max()},
                 {inf, std::numeric_limits<std::int32_t>::max()},
                 {-1e30f, std::numeric_limits<std::int32_t>::min()}};
    for (const auto& c : cases)
        EXPECT_EQ(fromVantorSecond(c.seconds).count(), c.milliseconds) << c.seconds;
    EXPECT_FLOAT_EQ(toVantorSecond(1500ms), 1.5f);
    EXPECT_EQ(toVantorSecond(1ms), 0.001f);
}

TEST_F(MotionTest, DefaultFadesComeFromTheModelSettingElseTheFile)
{
    const QByteArray withFade = motionFile({{"FadeInTime", 2.0}, {"FadeOutTime", 0.25}});
    Motion* listed = make(withFade, "motions/a.motion3.json", entry("Idle", 0.5f, -1.0f));
    EXPECT_FLOAT_EQ(listed->defaultFadeInSecond(), 0.5f);
    EXPECT_FLOAT_EQ(listed->defaultFadeOutSecond(), 0.25f);
    EXPECT_FLOAT_EQ(listed->modelSettingFadeInSecond(), 0.5f);
    EXPECT_FLOAT_EQ(listed->modelSettingFadeOutSecond(), -1.0f);
    EXPECT_EQ(listed->defaultGroup(), "Idle");
    EXPECT_EQ(listed->group(), "Idle");

    Motion* fileOnly = make(withFade, "motions/b.motion3.json");
    EXPECT_FLOAT_EQ(fileOnly->defaultFadeInSecond(), 2.0f);
    EXPECT_EQ(fileOnly->defaultFadeIn(), std::optional(2000ms));
    EXPECT_FLOAT_EQ(fileOnly->modelSettingFadeInSecond(), -1.0f);
    EXPECT_EQ(fileOnly->defaultGroup(), "");

    Motion* neither = make(motionFile(), "motions/c.motion3.json");
    EXPECT_FLOAT_EQ(neither->defaultFadeInSecond(), 1.0f);
    EXPECT_FLOAT_EQ(neither->fadeOutSecond(), 1.0f);
    EXPECT_EQ(neither->fileName(), "c.motion3.json");
    EXPECT_EQ(neither->name(), "c.motion3.json");
    EXPECT_EQ(neither->relativePath(), "motions/c.motion3.json");
    EXPECT_EQ(neither->path(), "/models/test/motions/c.motion3.json");
}

TEST_F(MotionTest, IdleDropsTheFadesAndOtherGroupsRestoreTheDefaults)
{
    Motion* motion = make(motionFile({{"FadeInTime", 0.5}, {"FadeOutTime", 0.75}}));
    motion->setEventName("Idle");
    EXPECT_EQ(motion->fadeIn(), std::optional(0ms));
    EXPECT_EQ(motion->fadeOut(), std::optional(0ms));
    motion->setFadeIn(300ms);
    EXPECT_EQ(motion->fadeIn(), std::optional(300ms));
    motion->setEventName("Normal");
    EXPECT_EQ(motion->fadeIn(), std::optional(500ms));
    EXPECT_EQ(motion->fadeOut(), std::optional(750ms));
    EXPECT_FALSE(motion->isLoop());
}

TEST_F(MotionTest, OnlyTheWholeGroupLoopLoops)
{
    Motion* motion = make(motionFile());
    motion->setEventName("Loop");
    EXPECT_TRUE(motion->isLoop());
    EXPECT_FALSE(motion->vantorMotion()->GetLoopFadeIn());

    motion->setEventName("Loop", "P");
    EXPECT_EQ(motion->group(), "Loop@P");
    EXPECT_FALSE(motion->isLoop());
    EXPECT_TRUE(motion->vantorMotion()->GetLoopFadeIn());
    EXPECT_EQ(motion->eventName(), "Loop");
    EXPECT_EQ(motion->positionName(), "P");

    motion->setGroup("a@b@c");
    EXPECT_EQ(motion->eventName(), "a@b@c");
    EXPECT_EQ(motion->positionName(), "");
    motion->setGroup("@");
    EXPECT_EQ(motion->eventName(), "");

    // The property writes the event name without a position.
    EXPECT_TRUE(motion->setProperty("eventName", QStringLiteral("Loop")));
    EXPECT_EQ(motion->property("eventName").toString(), "Loop");
    EXPECT_TRUE(motion->isLoop());
}

TEST_F(MotionTest, TheSameEventNameTwiceChangesNothingTheSecondTime)
{
    Motion* motion = make(motionFile());
    QSignalSpy groups(motion, &Motion::groupChanged);
    QSignalSpy fadeIns(motion, &Motion::fadeInChanged);
    motion->setEventName("Normal");
    motion->setFadeIn(300ms);
    motion->setFadeIn(300ms);
    motion->setEventName("Normal");
    EXPECT_EQ(groups.count(), 1);
    EXPECT_EQ(fadeIns.count(), 1);
    EXPECT_EQ(fadeIns.at(0).at(0).value<std::chrono::milliseconds>(), 300ms);
    EXPECT_EQ(motion->fadeIn(), std::optional(300ms));
}

TEST_F(MotionTest, FadeSettersTakeNegativeAsZeroAndIgnoreNaN)
{
    Motion* motion = make(motionFile());
    QSignalSpy fadeOuts(motion, &Motion::fadeOutChanged);
    motion->setFadeOut(-5ms);
    EXPECT_EQ(motion->fadeOut(), std::optional(0ms));
    motion->setFadeOutSecond(std::nanf(""));
    EXPECT_EQ(motion->fadeOut(), std::optional(0ms));
    motion->setFadeOutSecond(1e30f);
    EXPECT_EQ(motion->fadeOut(),
              std::optional(std::chrono::milliseconds(std::numeric_limits<std::int32_t>::max())));
    EXPECT_EQ(fadeOuts.count(), 2);
}

TEST_F(MotionTest, AFrameRateThatIsNoNumberIsWarnedAboutAndReadAs30)
{
    const struct
    {
        const char* name;
        QJsonObject meta;
    } cases[] = {
        {"missing", {{"Fps", QJsonValue::Null}}}, {"text", {{"Fps", "60"}}}, {"minus one", {{"Fps", -1}}}};
    int n = 0;
    for (const auto& c : cases)
    {
        fwtest::LogCapture log;
        Motion* motion = make(motionFile(c.meta), QString("motions/%1.motion3.json").arg(n++));
        EXPECT_FLOAT_EQ(motion->fps(), 30.0f) << c.name;
        ASSERT_EQ(log.warnings().size(), 1) << c.name;
        EXPECT_EQ(log.warnings().front(), "Failed to read fps from motion file! " + motion->path());
    }

    fwtest::LogCapture log;
    Motion* still = make(motionFile({{"Fps", 0}}), "motions/zero.motion3.json");
    EXPECT_TRUE(log.warnings().isEmpty());
    EXPECT_FLOAT_EQ(still->fps(), 0.0f);
    EXPECT_EQ(still->loopDuration(), still->duration());
}

TEST_F(MotionTest, DurationsAddOneFrameForTheLoop)
{
    Motion* motion = make(motionFile());
    EXPECT_FLOAT_EQ(motion->getDuration(false), 2.0f);
    EXPECT_EQ(motion->duration(), 2000ms);
    EXPECT_EQ(motion->loopDuration(), 2033ms);
}

TEST_F(MotionTest, TheLoopCountCountsWholeLoopDurations)
{
    Motion* motion = make(motionFile());
    motion->setEventName("Loop");
    QSignalSpy counts(motion, &Motion::loopCountChanged);
    QSignalSpy started(motion, &Motion::started);
    EXPECT_EQ(motion->loopCount(), -1);
    ASSERT_TRUE(motion->start());
    EXPECT_TRUE(motion->isPlaying());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(motion->loopCount(), 0);

    std::vector<int> seen;
    for (int call = 1; call <= 9; ++call)
    {
        EXPECT_TRUE(motion->update(0.5f));
        seen.push_back(motion->loopCount());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 2}));
    ASSERT_EQ(counts.count(), 3);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 0);
    EXPECT_EQ(counts.at(1).at(0).toInt(), 1);
    EXPECT_EQ(counts.at(2).at(0).toInt(), 2);
    EXPECT_TRUE(motion->isPlaying());
}

TEST_F(MotionTest, APlayedMotionWritesItsCurveAndEndsWithStopped)
{
    Motion* motion = make(motionFile({{"FadeInTime", 0}, {"FadeOutTime", 0}, {"Duration", 1.0}}));
    QSignalSpy stopped(motion, &Motion::stopped);
    ASSERT_TRUE(motion->start());
    motion->update(0.0f);
    motion->update(0.5f);
    EXPECT_NEAR(parameterValue("ParamA"), 0.0f, 1e-5f); // halfway from -1 to 1
    motion->update(1.0f);
    motion->update(0.1f);
    EXPECT_TRUE(motion->isFinished());
    EXPECT_FALSE(motion->isPlaying());
    EXPECT_EQ(motion->loopCount(), -1);
    EXPECT_EQ(stopped.count(), 1);
}

TEST_F(MotionTest, StopRemovesAtOnceAndStartingAgainKeepsPlaying)
{
    Motion* motion = make(motionFile());
    QSignalSpy started(motion, &Motion::started);
    QSignalSpy stopped(motion, &Motion::stopped);
    QSignalSpy counts(motion, &Motion::loopCountChanged);
    EXPECT_TRUE(motion->stop()); // not playing: nothing to tell
    EXPECT_EQ(stopped.count() + counts.count(), 0);

    ASSERT_TRUE(motion->start());
    motion->update(0.1f);
    ASSERT_TRUE(motion->start()); // cross-fades with itself, count already 0
    EXPECT_TRUE(motion->isPlaying());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(counts.count(), 1);

    EXPECT_TRUE(motion->stop());
    EXPECT_TRUE(motion->isFinished());
    EXPECT_FALSE(motion->isPlaying());
    EXPECT_EQ(stopped.count(), 1);
    ASSERT_EQ(counts.count(), 2);
    EXPECT_EQ(counts.at(1).at(0).toInt(), -1);
}

TEST_F(MotionTest, EventsReachTheQueueCallback)
{
    const QJsonArray events{QJsonObject{{"Time", 0.25}, {"Value", "wave"}}};
    Motion* motion = make(motionFile({{"FadeInTime", 0}}, events));
    std::vector<std::string> fired;
    motion->motionManager()->setCallback([&fired](std::string text) { fired.push_back(std::move(text)); });
    ASSERT_TRUE(motion->start());
    motion->update(0.1f);
    motion->update(0.3f);
    EXPECT_EQ(fired, std::vector<std::string>{"wave"});
}

TEST_F(MotionTest, OverridingPhysicsIsEmittedOnEveryCall)
{
    Motion* motion = make(motionFile());
    QSignalSpy spy(motion, &Motion::overridingPhysicsChanged);
    motion->setOverridingPhysics(true);
    motion->setOverridingPhysics(true);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(1).at(0).toBool());
    EXPECT_TRUE(motion->isOverridingPhysics());
}

TEST_F(MotionTest, IndexCountsMotionChildrenOfTheParentInOrder)
{
    Motion* first = make(motionFile(), "motions/1.motion3.json");
    auto* group = new QObject(parent.get());
    auto* nested = new Motion("/x", userModel.get(), -1, "x", group);
    Motion* last = make(motionFile(), "motions/2.motion3.json");
    EXPECT_EQ(first->index(), 0);
    EXPECT_EQ(nested->index(), 0); // among its own parent's motions
    EXPECT_EQ(last->index(), 2);
    Motion orphan("/y", userModel.get(), -1, "y", nullptr);
    EXPECT_EQ(orphan.index(), -1);
}

TEST_F(MotionTest, TwinsAliveTogetherShareOneMotionAndQueue)
{
    Motion* a = make(motionFile(), "motions/same.motion3.json");
    Motion* b = make(motionFile({{"Duration", 5.0}}), "motions/same.motion3.json");
    EXPECT_EQ(a->vantorMotion(), b->vantorMotion());
    EXPECT_EQ(a->motionManager(), b->motionManager());
    EXPECT_EQ(b->duration(), 2000ms); // the second load parsed nothing
    ASSERT_TRUE(a->start());
    EXPECT_FALSE(b->isFinished());
    EXPECT_EQ(userModel->motions.size(), 1u);
}

TEST_F(MotionTest, ReaddingAPathNobodyHoldsParsesTheNewBytes)
{
    Motion* recorded = make(motionFile(), "motions/rec.motion3.json");
    EXPECT_EQ(recorded->duration(), 2000ms);
    delete recorded;
    // The entry stays in the store until a motion takes the path again.
    EXPECT_EQ(userModel->motions.count("/models/test/motions/rec.motion3.json"), 1u);

    Motion* rewritten = make(motionFile({{"Duration", 3.0}}), "motions/rec.motion3.json");
    EXPECT_EQ(rewritten->duration(), 3000ms);
    EXPECT_EQ(userModel->motions.size(), 1u);
}

TEST_F(MotionTest, DataThatIsNoMotionLoadsWithoutAnSdkMotion)
{
    const QByteArray cases[] = {QByteArray(), QByteArray("not json"), motionFile().left(40)};
    int n = 0;
    for (const QByteArray& data : cases)
    {
        SCOPED_TRACE(n);
        Motion* motion = make(data, QString("motions/bad%1.motion3.json").arg(n++));
        EXPECT_EQ(motion->vantorMotion(), nullptr);
        EXPECT_NE(motion->motionManager(), nullptr);
        EXPECT_FLOAT_EQ(motion->defaultFadeInSecond(), 1.0f);
        EXPECT_FLOAT_EQ(motion->fadeInSecond(), -1.0f);
        EXPECT_EQ(motion->fadeIn(), std::nullopt);
        EXPECT_EQ(motion->duration(), 0ms);
        EXPECT_FALSE(motion->isLoop());

        QSignalSpy groups(motion, &Motion::groupChanged);
        QSignalSpy fades(motion, &Motion::fadeInChanged);
        motion->setEventName("Loop");
        motion->setFadeIn(200ms);
        EXPECT_EQ(groups.count(), 1);
        EXPECT_EQ(fades.count(), 0);
        EXPECT_FALSE(motion->isLoop());

        try
        {
            motion->start();
            ADD_FAILURE() << "start without a motion";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_STREQ(error.what(), "Invalid VantorMotion!");
        }
        try
        {
            motion->setLoop(true);
            ADD_FAILURE() << "setLoop without a motion";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_STREQ(error.what(), "Failed to set loop! Src is null.");
        }
        EXPECT_TRUE(motion->stop());
        EXPECT_FALSE(motion->update(0.1f));
        EXPECT_FALSE(motion->isPlaying());
    }
}

TEST_F(MotionTest, BeforeLoadStartAndStopRefuse)
{
    Motion motion("/m", userModel.get(), -1, "m", nullptr);
    EXPECT_THROW(motion.start(), std::logic_error);
    try
    {
        motion.stop();
        ADD_FAILURE() << "stop without a queue";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Invalid VantorMotionManager!");
    }
    EXPECT_TRUE(motion.isFinished());
    EXPECT_FALSE(motion.update(0.1f));
    EXPECT_EQ(motion.duration(), 0ms);
}

TEST_F(MotionTest, HostileNumbersNeitherCrashNorHang)
{
    const QJsonObject cases[] = {{{"FadeInTime", 1e30}, {"FadeOutTime", 1e30}},
                                 {{"Duration", 0}},
                                 {{"Duration", -2}},
                                 {{"Fps", 1e300}},
                                 {{"Fps", -1e300}}};
    int n = 0;
    for (const QJsonObject& meta : cases)
    {
        SCOPED_TRACE(n);
        Motion* motion = make(motionFile(meta), QString("motions/h%1.motion3.json").arg(n++));
        ASSERT_NE(motion->vantorMotion(), nullptr);
        for (const char* group : {"Loop", "Normal"})
        {
            motion->setEventName(group);
            motion->start();
            for (int frame = 0; frame < 5; ++frame)
                motion->update(0.25f);
            motion->update(std::numeric_limits<float>::max());
            motion->update(std::nanf(""));
            EXPECT_GE(motion->loopCount(), -1);
            motion->stop();
        }
        (void)motion->loopDuration();
        (void)motion->fadeIn();
    }

    Motion* huge = make(motionFile({{"FadeInTime", 1e30}}), "motions/huge.motion3.json");
    EXPECT_EQ(huge->defaultFadeIn(),
              std::optional(std::chrono::milliseconds(std::numeric_limits<std::int32_t>::max())));

    Motion* noMeta = make(fwtest::jsonText(QJsonObject{{"Version", 3}, {"Curves", QJsonArray()}}),
                          "motions/nometa.motion3.json");
    EXPECT_FLOAT_EQ(noMeta->fps(), 30.0f);
    EXPECT_EQ(noMeta->duration(), 0ms);
}

} // namespace
