/*
 * Checks how tracking and automation connections are created with defaults, evaluated, edited in a
 * settings object and generated from a model's parameter list. Creation picks scale, weight and
 * smoothing from the control and source ids, and can bend the response curve when the full
 * parameter range is given. The later tests build on this: the list operations look connections up
 * by control id, and the setup tests expect the generated connections to carry the creation
 * defaults. Setup also reads the process-wide source registry, so a test that adds sources must
 * keep them registered until setup has run and take them out afterwards.
 */
#include "framework/pipeline/parameter_settings.hpp"

#include "framework/pipeline/source_attributes.hpp"

#include "thrown_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

using namespace Tavrin::Selvo::Framework;
using Tracking = ParameterSettings::TrackingConnection;
using Automation = ParameterSettings::AutomationConnection;
using namespace std::chrono_literals;

namespace
{

// The range is fixed at 0 to 1, so connections made here differ by control id alone until a test
// changes a field.
Automation automation(const QString& controlId)
{
    return Automation::create(controlId, 0, 1);
}

// Flattens the tracking list into "source>control" strings in list order, so one comparison checks
// the pairing and the order together. Automation connections are left out and need their own
// checks.
QStringList controls(const ParameterSettings& settings)
{
    QStringList ids;
    for (const Tracking& c : settings.trackingConnections)
    {
        ids << c.sourceId + ">" + c.controlId;
    }
    return ids;
}

// Every id a test registers goes again at its end: the registry lives as long as the process.
struct Registered
{
    // The result of the append is dropped, and the destructor removes the id whether or not this
    // object added it. An id passed here must therefore be new to the registry, or a built-in
    // entry would be taken out for the tests that follow.
    explicit Registered(const SourceAttributes::Attribute& attribute) : id(attribute.id)
    {
        SourceAttributes::append(attribute);
    }
    ~Registered() { SourceAttributes::remove(id); }
    QString id;
};

} // namespace

// Uses the creation overload that takes two ids, so no parameter range is known and the defaults
// depend on the ids alone.
TEST(ParameterSettingsTest, CreationDefaultsByControl)
{
    struct Case
    {
        const char* source;
        const char* control;
        bool invert;
        float scale, weight;
        bool forceZero;
        int smooth;
    };
    // A row for the control wins over one for the source. "HandLeftOpen" gives weight 0.4 on an
    // unlisted control, but 0.8 on "ParamBodyAngleX" and 0.1 on "<Z>". With neither listed, as for
    // "Yaw" on "PARAM_ANGLE_X", the result is scale 1 and weight 0.9.
    const Case cases[] = {
        {"Yaw", "ParamAngleX", false, 1.0f, 0.9f, false, 0},
        {"Yaw", "ParamArmLA", true, 0.1f, 0.75f, false, 0},
        {"Yaw", "ParamArmRB", true, 0.1f, 0.75f, false, 0},
        {"MouthOpen", "ParamMouthOpenY", false, 1.0f, 1.0f, true, 0},
        {"EyeOpenLeft", "ParamEyeLOpen", false, 1.0f, 0.9f, true, 0},
        {"EyeLookX", "ParamEyeBallX", false, 1.5f, 0.75f, false, 0},
        {"MouthSpread", "ParamEyeRSmile", false, 1.5f, 0.9f, false, 0},
        {"Yaw", "ParamBodyAngleZ", false, 1.0f, 0.8f, false, 0},
        {"BrowYLeft", "ParamBrowLForm", false, 1.0f, 0.75f, false, 0},
        {"PositionX", "<X>", false, 0.0f, 0.2f, false, 5},
        {"PositionY", "<Y>", false, 0.0f, 0.2f, false, 5},
        {"PositionZ", "<Z>", false, 0.0f, 0.1f, false, 5},
        {"HandLeftOpen", "SomethingElse", false, 1.0f, 0.4f, false, 0},
        {"HandDistance", "SomethingElse", false, 1.0f, 0.4f, false, 0},
        {"HandLeftOpen", "ParamBodyAngleX", false, 1.0f, 0.8f, false, 0}, // the control row first
        {"HandLeftOpen", "<Z>", false, 0.0f, 0.1f, false, 5},
        {"Yaw", "PARAM_ANGLE_X", false, 1.0f, 0.9f, false, 0}, // older naming: no row
        {"Yaw", "paramarmla", false, 1.0f, 0.9f, false, 0},    // compared exactly
    };
    for (const Case& c : cases)
    {
        const Tracking t = Tracking::create(c.source, c.control);
        EXPECT_EQ(t.sourceId, c.source);
        EXPECT_EQ(t.controlId, c.control);
        EXPECT_EQ(t.invert, c.invert) << c.control;
        EXPECT_EQ(t.scale, c.scale) << c.control;
        // The message names the source as well, because "SomethingElse" and "<Z>" occur in more
        // than one row and the control would not tell which one failed.
        EXPECT_EQ(t.weight, c.weight) << c.source << ">" << c.control;
        EXPECT_EQ(t.weightForceZero, c.forceZero) << c.control;
        EXPECT_EQ(t.smoothLevel, c.smooth) << c.control;
        // Without a parameter range there is nothing to bend towards, so the curve must stay the
        // default one.
        EXPECT_EQ(t.curve, Curve());
    }
    // A default-constructed connection has weight 1, not the 0.9 that creation gives to unlisted
    // ids.
    const Tracking plain;
    EXPECT_EQ(plain.scale, 1.0f);
    EXPECT_EQ(plain.weight, 1.0f);
}

// Bending adds a middle keyframe at the source's resting fraction and the parameter's default
// fraction, so a source at rest leaves the parameter at its default.
TEST(ParameterSettingsTest, CurveBentForTheRestingSource)
{
    // "MouthSpread" rests mid-range; a smile from 0 to 1 rests at 0.
    const Tracking bent = Tracking::create("MouthSpread", ParameterInfo{"ParamEyeLSmile", 0, 1, 0});
    // The overload taking a full parameter still applies the defaults by control id; 1.5 is the
    // scale for the smile controls.
    EXPECT_EQ(bent.scale, 1.5f);
    // Stops the test here if no keyframe was added, since the next line indexes the middle one.
    ASSERT_EQ(bent.curve.keyframes.size(), 3);
    EXPECT_EQ(bent.curve.keyframes[1].anchor, QVector2D(0.5f, 0));
    // Below the middle keyframe the curve is flat at 0. Above it the line climbs from (0.5, 0) to
    // (1, 1), so 0.75 is halfway along and gives 0.5.
    EXPECT_EQ(bent.curve.interpolate(0.25f), 0.0f);
    EXPECT_FLOAT_EQ(bent.curve.interpolate(0.75f), 0.5f);

    struct Case
    {
        const char* source;
        ParameterInfo parameter;
    };
    // Each case must fall back to the default curve. "Yaw" rests at 0 in -30 to 30, fraction 0.5,
    // and so does the first parameter. An unregistered source has no known resting value, a range
    // of 1 to 1 would divide by zero, and a default of 3 in 0 to 1 lies at fraction 3.
    const Case unbent[] = {
        {"Yaw", {"ParamAngleX", -30, 30, 0}}, // same fraction on both sides
        {"Unregistered", {"ParamAngleX", 0, 1, 0.2f}},
        {"MouthOpen", {"ParamMouthOpenY", 0, 1, 0.5f}}, // rests at 0: refused by the curve
        {"Yaw", {"ParamAngleX", 1, 1, 1}},              // empty parameter range
        {"Yaw", {"ParamAngleX", 0, 1, 3}},              // default beyond the range: refused
    };
    for (const Case& c : unbent)
    {
        EXPECT_EQ(Tracking::create(c.source, c.parameter).curve, Curve()) << c.source;
    }
}

// Covers both wave forms, which repeat after one cycle, and the settings for which a connection
// counts as invalid.
TEST(ParameterSettingsTest, AutomationWaves)
{
    const Automation breath = Automation::create("ParamBreath", 0, 1);
    EXPECT_EQ(breath.min, 0.0f);
    EXPECT_EQ(breath.max, 1.0f);
    EXPECT_EQ(breath.offset, 0.5f);
    EXPECT_EQ(breath.peak, 0.5f);
    EXPECT_EQ(breath.cycle, 3235ms);
    EXPECT_TRUE(breath.wave);
    EXPECT_TRUE(breath.isValid());
    // The requested range is not taken over: -30 to 30 becomes -1 to 1, while 0 to 1 above stays
    // as it is.
    const Automation wide = Automation::create("ParamBreath", -30, 30);
    EXPECT_EQ(wide.min, -1.0f);
    EXPECT_EQ(wide.max, 1.0f);

    // Offset and peak stay at 0.5, so the value is 0.5 + 0.5 * sin(2 * pi * t / cycle). A quarter
    // of the 1000 ms cycle gives 1 and three quarters give 0, within a tolerance because the sine
    // is rounded.
    Automation sine = breath;
    sine.cycle = 1000ms;
    EXPECT_EQ(sine.calculate(0ms), 0.5f);
    EXPECT_NEAR(sine.calculate(250ms), 1.0f, 1e-5f);
    EXPECT_NEAR(sine.calculate(750ms), 0.0f, 1e-5f);
    // With the wave off, the value climbs linearly from the offset by the peak and drops back at
    // the end of the cycle. At 2500 ms the remainder is 500 ms, so the result is 0 + 1 * 0.5.
    Automation ramp = sine;
    ramp.wave = false;
    ramp.offset = 0;
    ramp.peak = 1;
    EXPECT_FLOAT_EQ(ramp.calculate(999ms), 0.999f);
    EXPECT_EQ(ramp.calculate(1000ms), 0.0f);
    EXPECT_FLOAT_EQ(ramp.calculate(2500ms), 0.5f);

    // A cycle of zero cannot be divided by, so calculation has to return the offset before it
    // reaches the division.
    Automation broken = ramp;
    broken.cycle = 0ms;
    EXPECT_FALSE(broken.isValid());
    EXPECT_EQ(broken.calculate(100ms), 0.0f); // the offset
    // The smallest millisecond count divided by -1 does not fit its type, which is undefined
    // behaviour in C++. The check must therefore catch negative cycles as well as zero.
    broken.cycle = -1ms;
    EXPECT_EQ(broken.calculate(std::chrono::milliseconds::min()), 0.0f);
    // Starts again from the valid breath connection, so the cleared control id is the one reason
    // for being invalid.
    Automation noControl = breath;
    noControl.controlId.clear();
    EXPECT_FALSE(noControl.isValid());
    Automation emptyRange = breath;
    emptyRange.max = emptyRange.min;
    EXPECT_FALSE(emptyRange.isValid());
}

// The steps share one settings object and depend on their order: the removals at the end need the
// connections added and replaced before them.
TEST(ParameterSettingsTest, ListOperationsAndTheirTexts)
{
    ParameterSettings settings;
    EXPECT_TRUE(settings.isEmpty());
    settings.addConnection(Tracking::create("Yaw", "ParamAngleX"));
    // The source differs from the stored one, yet the call is refused: a control can have one
    // tracking connection, whatever drives it.
    EXPECT_EQ(thrownText([&] { settings.addConnection(Tracking::create("Pitch", "ParamAngleX")); }),
              "Failed to add connection! Already exist!!");
    settings.addConnection(Tracking::create("Yaw", "ParamBreath"));
    // Duplicates are looked for within one list, so "ParamBreath" may have a tracking and an
    // automation connection at the same time.
    settings.addConnection(automation("ParamBreath"));
    EXPECT_EQ(thrownText([&] { settings.addConnection(automation("ParamBreath")); }),
              "Failed to add connection! Already exist!!");
    // A plain base connection is neither of the two kinds, so there is no list to put it in.
    EXPECT_EQ(thrownText([&] { settings.addConnection(ParameterSettings::Connection()); }),
              "Failed to add connection! Invalid type!!");
    EXPECT_EQ(settings.trackingConnections.size(), 2);
    EXPECT_EQ(settings.automationConnections.size(), 1);
    EXPECT_FALSE(settings.isEmpty());

    // Replacement goes by control id. The stored connection came from "Yaw", and the whole entry,
    // source included, becomes the new one.
    Tracking changed = Tracking::create("Roll", "ParamAngleX");
    changed.scale = 3;
    settings.setTrackingConnection(changed);
    EXPECT_EQ(*settings.findTrackingConnection("ParamAngleX"), changed);
    // Setting never adds: an unknown control throws. The two setters use different texts, so each
    // is checked separately.
    EXPECT_EQ(thrownText([&] { settings.setTrackingConnection(Tracking::create("Yaw", "Nothing")); }),
              "Failed to set parameter settings! Not found!!");
    Automation slower = automation("ParamBreath");
    slower.cycle = 9000ms;
    settings.setAutomationConnection(slower);
    EXPECT_EQ(settings.findAutomationConnection("ParamBreath")->cycle, 9000ms);
    EXPECT_EQ(thrownText([&] { settings.setAutomationConnection(automation("Nothing")); }),
              "Failed to set parameter settings!");
    // Looking up an unknown control returns null instead of throwing, unlike the setters and the
    // removal.
    EXPECT_EQ(settings.findTrackingConnection("Nothing"), nullptr);
    EXPECT_EQ(std::as_const(settings).findAutomationConnection("Nothing"), nullptr);

    // One at most per call, tracking first.
    settings.remove("ParamBreath");
    EXPECT_FALSE(settings.contains(Tracking::create("", "ParamBreath")));
    // The stored automation has a cycle of 9000 ms and this one the default 3235 ms, so a match
    // here shows that the control id decides and not the other fields.
    EXPECT_TRUE(settings.contains(automation("ParamBreath")));
    settings.remove("ParamBreath");
    EXPECT_FALSE(settings.contains(automation("ParamBreath")));
    EXPECT_EQ(thrownText([&] { settings.remove("ParamBreath"); }),
              "Failed to remove parameter settings item!");
    // The connection for "ParamAngleX" is left; the removal that threw took nothing with it.
    EXPECT_EQ(settings.trackingConnections.size(), 1);
}

// Settings are valid when their curves and automations are, so an empty object passes.
TEST(ParameterSettingsTest, Validity)
{
    ParameterSettings settings;
    EXPECT_TRUE(settings.isValid());
    settings.addConnection(Tracking::create("", "")); // ids are not checked
    settings.addConnection(automation("ParamBreath"));
    EXPECT_TRUE(settings.isValid());
    // Breaks the curve alone, leaving it without its end keyframe.
    settings.trackingConnections[0].curve.keyframes.removeLast();
    EXPECT_FALSE(settings.isValid());
    // The curve is restored first, so that the next failure can come from the zero cycle and
    // nothing else.
    settings.trackingConnections[0].curve.reset();
    settings.automationConnections[0].cycle = 0ms;
    EXPECT_FALSE(settings.isValid());
}

TEST(ParameterSettingsTest, SetupWithAModelsParameters)
{
    // The three position connections do not depend on the model: they appear even for an empty
    // parameter list.
    ParameterSettings none;
    none.setupWith(QList<ParameterInfo>{});
    EXPECT_EQ(controls(none), (QStringList{"PositionX><X>", "PositionY><Y>", "PositionZ><Z>"}));
    EXPECT_TRUE(none.automationConnections.isEmpty());

    ParameterSettings two;
    // The body angle is listed first but connected second, because the order comes from the setup
    // steps and not from the model. The total of 5 is these two plus the three positions.
    two.setupWith({{"ParamBodyAngleX", -10, 10, 0}, {"ParamAngleX", -30, 30, 0}});
    EXPECT_EQ(controls(two).mid(0, 2), (QStringList{"Yaw>ParamAngleX", "Yaw>ParamBodyAngleX"}));
    EXPECT_EQ(two.trackingConnections.size(), 5);

    // Older upper-snake names connect with the plain defaults; the breath range above 5 is -1..1.
    ParameterSettings older;
    older.setupWith({{"PARAM_ANGLE_X", -30, 30, 0}, {"PARAM_ARM_L_A", 0, 1, 0}, {"PARAM_BREATH", 0, 10, 0}});
    ASSERT_EQ(older.automationConnections.size(), 1);
    EXPECT_EQ(older.automationConnections[0].controlId, "PARAM_BREATH");
    EXPECT_EQ(older.automationConnections[0].min, -1.0f);
    EXPECT_EQ(older.automationConnections[0].max, 1.0f);
    EXPECT_EQ(controls(older).first(), "Yaw>PARAM_ANGLE_X");
    EXPECT_EQ(older.trackingConnections.first().weight, 0.9f);
    // No source drives the arms by default.
    EXPECT_FALSE(controls(older).join(',').contains("ARM"));

    // Appends without clearing or checking.
    older.setupWith(QList<ParameterInfo>{});
    // The first setup left 4 tracking connections, the head angle and three positions. The second
    // adds the positions again, giving 7, where adding them one at a time would have thrown.
    EXPECT_EQ(older.trackingConnections.size(), 7);
}

// Feeds in parameters for many setup steps at once, in an order unlike the result, to pin down
// which step comes first and which parameters stay unconnected.
TEST(ParameterSettingsTest, SetupWithFollowsTheStepsInOrder)
{
    // These objects must be named and live to the end of the test. As temporaries they would
    // unregister their sources before setup runs.
    Registered phoneA({"ARKitEyeBlinkLeft", "ARKit", "iOS", 1, 0, 0, false});
    Registered mocap({"MocopiHead", "mocopi", "Body", 1, -1, 0, false});
    Registered other({"ARKitJawOpen", "Plugin", "iOS", 1, 0, 0, false}); // not the phone's
    Registered phoneB({"ARKitMouthClose", "ARKit", "iOS", 1, 0, 0, false});

    QList<ParameterInfo> parameters;
    for (const char* id :
         {"ParamMouthForm", "ParamEyeRSmile", "ParamEyeLSmile", "FaceFound", "ParamBreath", "HandLeftOpen",
          "HandLeftFinger_1_Thumb", "HandLeftFinger_Thumb", "HandRightFinger_Pinky", "BothHandsFound",
          "HandDistance", "parameyeblinkleft", "ParamEyeBlinkLeft", "ParamJawOpen", "ParamAngleZRelative",
          "MocopiHead", "ParamMouthClose", "PARAM_EYE_BALL_X"})
    {
        // A range of 0 to 1 with default 0 differs from the mid-range rest of "MouthSpread", which
        // is what gives the smile connections a bent curve below.
        parameters.append({id, 0, 1, 0});
    }
    ParameterSettings settings;
    settings.setupWith(parameters);
    // "ParamEyeBlinkLeft" is absent because its source already went to the lower-case name,
    // although one thumb source may drive two controls. "ParamJawOpen" is absent because the
    // registered source has another creator, and "ParamBreath" goes to the automation list.
    // "HandDistance" precedes the fingers although the model lists it after them.
    EXPECT_EQ(controls(settings), (QStringList{
                                      "FaceFound>FaceFound",
                                      "EyeLookX>PARAM_EYE_BALL_X",
                                      "MouthSpread>ParamMouthForm",
                                      "MouthSpread>ParamEyeLSmile",
                                      "MouthSpread>ParamEyeRSmile",
                                      "PositionX><X>",
                                      "PositionY><Y>",
                                      "PositionZ><Z>",
                                      "HandLeftOpen>HandLeftOpen",
                                      "HandDistance>HandDistance",
                                      "HandLeftFingerThumb>HandLeftFinger_1_Thumb",
                                      "HandLeftFingerThumb>HandLeftFinger_Thumb",
                                      "HandRightFingerPinky>HandRightFinger_Pinky",
                                      "HandBothFound>BothHandsFound",
                                      "ARKitEyeBlinkLeft>parameyeblinkleft", // first in model order
                                      "ARKitMouthClose>ParamMouthClose",
                                      "RollRelative>ParamAngleZRelative",
                                      "MocopiHead>MocopiHead",
                                  }));
    ASSERT_EQ(settings.automationConnections.size(), 1);
    EXPECT_EQ(settings.automationConnections[0], Automation::create("ParamBreath", 0, 1));
    // Each went through the creation table and the bent curve.
    const Tracking* smile = settings.findTrackingConnection("ParamEyeLSmile");
    ASSERT_NE(smile, nullptr);
    EXPECT_EQ(smile->scale, 1.5f);
    EXPECT_EQ(smile->curve.keyframes.size(), 3);
    // The control has no row of its own, so the weight comes from the hand source.
    EXPECT_EQ(settings.findTrackingConnection("HandLeftOpen")->weight, 0.4f);
}
