// Framework::Model::update: the order of the frame, proven by probes on the value layers,
// physics against a motion that overrides it, expressions and a frame without motion; the
// idle rule with an injected choice; the time carried below a millisecond; the resets.

#include "model_files_fixture.hpp"

#include "framework/model/expression.hpp"
#include "framework/model/motion.hpp"
#include "framework/model/parameter.hpp"
#include "framework/model/part.hpp"

#include <vantor_user_model.hpp>
#include <vevo/testsupport/physics_text.hpp>

#include <QSignalSpy>

#include <chrono>

namespace
{

using namespace Tavrin::Selvo::Framework;
using namespace std::chrono_literals;
using fwtest::LogCapture;

// Each test loads a model, writes to some value layers, runs whole frames and reads the result
// back. Between a write and the check there has to be at least one frame(), because the layers
// only meet inside update().
class ModelUpdateTest : public fwtest::ModelFilesTest
{
protected:
    // testModel() with the given motions (relative path to bytes) in the setting, each
    // "Normal" until a test names its event.
    Model* load(const QMap<QString, QByteArray>& motions = {}, bool physics = false)
    {
        ModelFiles files = baseFiles();
        // QMap iterates in key order, so the setting lists the motions sorted by path. Tests that
        // index motions() depend on this: "m/idle1" comes before "m/idle2", and that before
        // "m/tap".
        for (auto it = motions.begin(); it != motions.end(); ++it)
        {
            files.setting.motions.push_back(fwtest::settingMotion(it.key().toStdString(), "Tap"));
            files.entries.insert(it.key(), it.value());
        }
        if (physics)
        {
            // The name in the setting and the key in the entries must match, as for the motions
            // above. The chain reads ParamA and writes ParamHair, so ParamHair is the parameter
            // that physics contends for.
            files.setting.physics = "p.physics3.json";
            files.entries.insert(
                "p.physics3.json",
                QByteArray::fromStdString(vevo::testsupport::OneChainPhysics("ParamA", {"ParamHair"})));
        }
        Model* model = makeModel();
        // An empty result means the files were accepted. EXPECT is used because the ASSERT macros
        // need a function that returns void.
        EXPECT_FALSE(model->setModelFiles(files).has_value());
        return model;
    }

    // The id must exist in the test model, since the pointer is dereferenced unchecked.
    static float value(Model* model, const char* id) { return model->parameter(id)->value(); }
    static void frame(Model* model, int count = 1)
    {
        // Sixteen whole milliseconds leave no fraction to carry, so ten frames are exactly 160 ms.
        for (int i = 0; i < count; ++i)
            model->update(16ms, 60.0f);
    }
};

TEST_F(ModelUpdateTest, TimeBelowAMillisecondIsCarried)
{
    Model* model = load();
    QSignalSpy time(model, &Model::modelTimeChanged);
    // Sixty steps sum to 1,000,000,020 ns, which is 1000 ms. Cutting each step to 16 ms would end
    // at 960.
    for (int i = 0; i < 60; ++i)
        model->update(16'666'667ns, 60.0f);
    ASSERT_EQ(time.size(), 60);
    EXPECT_EQ(time.back()[0].value<std::chrono::milliseconds>(), 1000ms);
    EXPECT_EQ(model->userModel().modelTime, 1000);

    Model* other = load();
    QSignalSpy small(other, &Model::modelTimeChanged);
    // The first step gives 0 ms and carries 999,999 ns. The second brings the sum to 1,999,998 ns,
    // so 1 ms passes and 999,998 ns are carried on. The signal comes for both frames, even where
    // the time stays at 0.
    other->update(999'999ns, 60.0f);
    other->update(999'999ns, 60.0f);
    ASSERT_EQ(small.size(), 2);
    EXPECT_EQ(small[0][0].value<std::chrono::milliseconds>(), 0ms);
    EXPECT_EQ(small[1][0].value<std::chrono::milliseconds>(), 1ms);
    // Time does not run backwards.
    other->update(-5s, 60.0f);
    EXPECT_EQ(other->userModel().modelTime, 1);
}

TEST_F(ModelUpdateTest, TheUserControlTransformAdvancesByCarriedTime)
{
    Model* model = load();
    QSignalSpy local(model, &Model::localMatrixChanged);
    // The duration counts in milliseconds: a linear move of 2 units over 2 ms stands at 1 after
    // the first whole millisecond.
    model->userControlTransform().move(QVector2D(2.0f, 0.0f), 2.0f, QEasingCurve::Linear);
    model->update(999'999ns, 60.0f);
    model->update(999'999ns, 60.0f);
    // One whole millisecond of the two: halfway.
    EXPECT_NEAR(model->userControlTransform().get().translation.x(), 1.0f, 1e-4f);
    // Four steps make 3,999,996 ns, so three whole milliseconds have passed. That is beyond the 2
    // ms of the move, and x stays at its target.
    model->update(999'999ns, 60.0f);
    model->update(999'999ns, 60.0f);
    EXPECT_NEAR(model->userControlTransform().get().translation.x(), 2.0f, 1e-4f);
    ASSERT_FALSE(local.isEmpty());
    EXPECT_EQ(local.back()[0].value<QMatrix4x4>(), model->localMatrix());
}

// Hands the motions' user events on, as the application's model does.
class EventModel : public Model
{
public:
    void userMotionEvent(const QString& value) override { events << value; }
    QStringList events;
};

TEST_F(ModelUpdateTest, MotionEventsReachTheModel)
{
    // The counts in Meta describe the curve and user data below: one curve with one segment
    // between two points, and one event whose value "wave!" is 5 characters long.
    const QJsonObject meta{
        {"Duration", 1.0},        {"Fps", 30.0},          {"Loop", false},      {"CurveCount", 1},
        {"TotalSegmentCount", 1}, {"TotalPointCount", 2}, {"UserDataCount", 1}, {"TotalUserDataSize", 5},
        {"FadeInTime", 0.0},      {"FadeOutTime", 0.0}};
    const QJsonObject curve{
        {"Target", "Parameter"}, {"Id", "ParamB"}, {"Segments", QJsonArray{0, 1, 0, 1, 1}}};
    const QJsonArray userData{QJsonObject{{"Time", 0.1}, {"Value", "wave!"}}};
    const QByteArray motion = fwtest::jsonText(
        QJsonObject{{"Version", 3}, {"Meta", meta}, {"Curves", QJsonArray{curve}}, {"UserData", userData}});
    ModelFiles files = baseFiles();
    // The same motion enters twice, once through the setting and once through a settings record
    // whose file key is absent from the setting. Both routes must yield a motion that reports its
    // events.
    files.setting.motions = {fwtest::settingMotion("m/e.motion3.json", "Tap")};
    files.entries.insert("m/e.motion3.json", motion);
    files.entries.insert("m/doc.motion3.json", motion);
    MotionProperty record;
    record.fileKey = "m/doc.motion3.json";
    files.vevoSettings.motions.append(record);
    EventModel model;
    ASSERT_FALSE(model.setModelFiles(files).has_value());
    ASSERT_EQ(model.motions().size(), 2);
    for (Motion* m : model.motions())
    {
        ASSERT_TRUE(m->start());
        // Ten frames reach 160 ms, past the event at 0.1 s and well short of the 1 s duration, so
        // the event is crossed once. Stopping the motion keeps it out of the next one's run.
        frame(&model, 10);
        m->stop();
    }
    EXPECT_EQ(model.events, (QStringList{"wave!", "wave!"}));
}

TEST_F(ModelUpdateTest, AFrameWithoutMotionAppliesTheLayersInOrder)
{
    Model* model = load();
    Parameter* b = model->parameter("ParamB");
    // Any value other than the default of 5 would do; 7 shows that the frame took it from the
    // base.
    b->setBaseValue(7.0f);
    frame(model);
    EXPECT_EQ(value(model, "ParamB"), 7.0f);
    // A value written between frames does not survive: the saved state and the base come back.
    b->setValue(3.0f);
    frame(model);
    EXPECT_EQ(value(model, "ParamB"), 7.0f);
    EXPECT_EQ(b->baseValue(), 7.0f);

    // Without physics the pre-physics layer is still written, after the base.
    b->setPrePhysicsValue(4.0f);
    frame(model);
    EXPECT_EQ(value(model, "ParamB"), 4.0f);
    // The pre-physics value of 4 is still set here, so reading 9 proves that the override is
    // written later.
    b->setOverrideValue(9.0f);
    frame(model);
    EXPECT_EQ(value(model, "ParamB"), 9.0f);
    // The override is written after the save: the next frame starts from the pre-physics value.
    b->resetOverrideValue();
    b->resetPrePhysicsValue();
    frame(model);
    // With both layers cleared, neither 4 nor 9 lingers and the base of 7 shows again.
    EXPECT_EQ(value(model, "ParamB"), 7.0f);

    Part* arm = model->part("PartArm");
    arm->setOverrideOpacity(0.3f);
    frame(model);
    EXPECT_FLOAT_EQ(arm->opacity(), 0.3f);
}

TEST_F(ModelUpdateTest, MotionsMoveTheBaseValuesAndOverridesWin)
{
    Model* model = load({{"m/b.motion3.json", fwtest::holdingMotion("ParamB", 8.0, 10.0)}});
    Motion* motion = model->motions().front();
    Parameter* hair = model->parameter("ParamHair");
    // ParamHair is not on the motion's curve, which makes it the control for a base that must stay
    // as it was.
    hair->setBaseValue(12.0f);
    ASSERT_TRUE(motion->start());
    frame(model, 2);
    EXPECT_FLOAT_EQ(value(model, "ParamB"), 8.0f);
    // The value the motion wrote is taken back into the base, so the base reads 8 although nobody
    // set it.
    EXPECT_FLOAT_EQ(model->parameter("ParamB")->baseValue(), 8.0f);
    // Untouched by the motion, its base keeps what the frame gave it.
    EXPECT_EQ(hair->baseValue(), 12.0f);

    model->parameter("ParamB")->setOverrideValue(2.0f);
    frame(model);
    EXPECT_FLOAT_EQ(value(model, "ParamB"), 2.0f);
    // The override changes only the final value. Had it been written before the base was taken,
    // the base would read 2 here.
    EXPECT_FLOAT_EQ(model->parameter("ParamB")->baseValue(), 8.0f);

    model->stopMotion();
    EXPECT_FALSE(motion->isPlaying());
}

TEST_F(ModelUpdateTest, AMotionThatOverridesPhysicsIsAppliedAgainAfterIt)
{
    // The motion holds ParamHair at 20 while the physics chain writes the same parameter, so the
    // value after a frame tells which of them came last.
    Model* model = load({{"m/hair.motion3.json", fwtest::holdingMotion("ParamHair", 20.0, 10.0)}}, true);
    Motion* motion = model->motions().front();
    ASSERT_TRUE(motion->start());
    frame(model, 3);
    // Physics runs after the motion and drives the hair.
    const float driven = value(model, "ParamHair");
    // The exact physics result does not matter, only that it is clearly away from the motion's 20.
    EXPECT_GT(std::abs(driven - 20.0f), 1.0f);

    // The flag is switched while the motion plays and works without a restart.
    motion->setOverridingPhysics(true);
    frame(model, 3);
    EXPECT_FLOAT_EQ(value(model, "ParamHair"), 20.0f);

    // Overriding but not playing: physics keeps the last word.
    motion->stop();
    frame(model, 3);
    EXPECT_GT(std::abs(value(model, "ParamHair") - 20.0f), 1.0f);
}

TEST_F(ModelUpdateTest, ExpressionsAreAppliedAfterTheSaveAndDoNotAccumulate)
{
    Model* model = load();
    const QByteArray add = R"({"Type": "Tavrin Expression", "FadeInTime": 0, "FadeOutTime": 0,
"Parameters": [{"Id": "ParamHair", "Value": 1, "Blend": "Add"}]})";
    Expression* expression = model->addExpression("/models/test/e.exp3.json", "e.exp3.json", add);
    ASSERT_NE(expression, nullptr);
    ASSERT_TRUE(expression->start());
    // ParamHair rests at 0 and the expression adds 1 at full weight, as both fades are zero. If
    // the sum were saved with the frame, five frames would give 5 instead of 1.
    frame(model, 5);
    EXPECT_FLOAT_EQ(value(model, "ParamHair"), 1.0f);
    EXPECT_FLOAT_EQ(model->parameter("ParamHair")->baseValue(), 0.0f);
}

TEST_F(ModelUpdateTest, TheIdleRule)
{
    Model* model = load({{"m/idle1.motion3.json", fwtest::holdingMotion("ParamB", 1.0, 10.0)},
                         {"m/idle2.motion3.json", fwtest::holdingMotion("ParamB", 2.0, 10.0)},
                         {"m/tap.motion3.json", fwtest::holdingMotion("ParamB", 3.0, 10.0)}});
    const QList<Motion*> motions = model->motions();
    QList<int> asked;
    // The source receives the number of candidates and returns the index of the chosen one; 1
    // picks the second. The list is captured by reference, so no frame may run once the test body
    // has ended.
    model->setRandomSource(
        [&asked](int count)
        {
            asked.append(count);
            return 1;
        });
    // No idle motion: nothing starts.
    frame(model);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(motions[0]->isPlaying());

    motions[0]->setEventName("Idle");
    // The second argument does not take the motion out of the idle candidates: the source is asked
    // for a choice out of 2 and index 1 lands on this motion.
    motions[1]->setEventName("Idle", "Left");
    frame(model);
    EXPECT_EQ(asked, QList<int>{2});
    EXPECT_FALSE(motions[0]->isPlaying());
    EXPECT_TRUE(motions[1]->isPlaying());
    // Playing alone, the idle motion goes on.
    frame(model, 3);
    EXPECT_TRUE(motions[1]->isPlaying());
    // A running idle motion is not drawn again, so the count of questions stays at one.
    EXPECT_EQ(asked.size(), 1);

    // The idle motion gives way to any other: one frame after the tap motion starts, it has
    // stopped.
    ASSERT_TRUE(motions[2]->start());
    frame(model);
    EXPECT_FALSE(motions[1]->isPlaying());
    EXPECT_TRUE(motions[2]->isPlaying());

    // With events disabled the model stays without a motion after the stop, and the source is not
    // even asked.
    model->setEventEnabled(false);
    motions[2]->stop();
    frame(model);
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(ModelUpdateTest, TheIdleRuleNeverStartsAMotionWithoutMotionData)
{
    // Unreadable motion bytes do not fail the load; the motion stays in the list with a null
    // vantorMotion(). "broken" sorts before "good", so it is motions[0].
    Model* model = load({{"m/broken.motion3.json", QByteArray("this is no motion")},
                         {"m/good.motion3.json", fwtest::holdingMotion("ParamB", 1.0, 10.0)}});
    const QList<Motion*> motions = model->motions();
    ASSERT_EQ(motions[0]->vantorMotion(), nullptr);
    motions[0]->setEventName("Idle");
    model->setRandomSource([](int) { return 0; });
    EXPECT_NO_THROW(frame(model, 3));
    EXPECT_FALSE(motions[0]->isPlaying());

    // Both motions are idle now and the source still returns 0. That this starts motions[1] shows
    // the broken one is left out before the choice, not skipped after it.
    motions[1]->setEventName("Idle");
    frame(model);
    EXPECT_TRUE(motions[1]->isPlaying());
    EXPECT_NO_THROW(model->stopMotion());
}

TEST_F(ModelUpdateTest, ResetsBringTheRestStateBack)
{
    Model* model = load({{"m/b.motion3.json", fwtest::holdingMotion("ParamB", 8.0, 10.0)}});
    Parameter* b = model->parameter("ParamB");
    // Base and value both differ from the default of 5 and from each other, so the reset must
    // restore each of them.
    b->setBaseValue(2.0f);
    b->setValue(1.0f);
    model->resetParameters();
    EXPECT_EQ(b->value(), 5.0f);
    EXPECT_EQ(b->baseValue(), 5.0f);
    // A further frame must not bring back the old 2 or 1 from the base or the saved state.
    frame(model);
    EXPECT_EQ(b->value(), 5.0f);
    EXPECT_NO_THROW(model->resetPose());
    EXPECT_NO_THROW(model->resetAllExpression());
}

} // namespace
