/*
 * Drives VevoSettings from outside: connections go in through a document, source values go in
 * through update() once per frame, and control values come out. Blending, smoothing and wave time
 * are kept inside the object between frames, so the order of calls matters within a test. Further
 * tests cover the editing of connections, refused documents, the default path, the signal list and
 * smoothing changes at run time. The converter and the model lookup are static, so the tests that
 * set them put them back to null.
 */
#include "framework/pipeline/source_attributes.hpp"
#include "framework/pipeline/vevo_settings.hpp"
#include "thrown_text.hpp"

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

using namespace Tavrin::Selvo::Framework;
using TrackingConnection = ParameterSettings::TrackingConnection;
using AutomationConnection = ParameterSettings::AutomationConnection;
using Type = Curve::InterpolationType;

namespace
{

constexpr float inf = std::numeric_limits<float>::infinity();

// The default control id "C" is the one the frame-by-frame cases look up in the result.
TrackingConnection connection(const QString& sourceId, const QString& controlId = "C")
{
    TrackingConnection c;
    c.sourceId = sourceId;
    c.controlId = controlId;
    return c; // scale 1, weight 1, no smoothing, the identity curve
}

// A settings object holding exactly these connections.
void install(VevoSettings& settings, const QList<TrackingConnection>& tracking,
             const QList<AutomationConnection>& automation = {})
{
    // The object needs a document before it can be edited; without one, addTrackingConnection for
    // example throws std::logic_error. The object is left marked as edited afterwards.
    settings.setupDefault();
    ParameterSettings parameters;
    parameters.trackingConnections = tracking;
    parameters.automationConnections = automation;
    settings.setParameterSettings(parameters);
}

// One row of the table. Both lists run in step, one entry per frame, so they must be equally long;
// the loop asserts this before it indexes them.
struct EvaluationCase
{
    const char* name;
    TrackingConnection connection;
    // One source value per frame; nothing for a frame without the source.
    std::vector<std::optional<float>> inputs;
    // The control's value per frame; nothing when the control is not in the result.
    std::vector<std::optional<float>> outputs;
};

// Takes the connection by value, so the shared base connection stays unchanged for the next row.
// The plain function pointer accepts only lambdas without captures.
TrackingConnection with(TrackingConnection c, void (*edit)(TrackingConnection&))
{
    edit(c);
    return c;
}

// Output 0 up to the middle, 1 from there on.
Curve stepCurve()
{
    // The type of a keyframe governs the stretch to its right. Step holds 0 until input 0.5, the
    // linear stretch runs flat from 1 to 1, and the last keyframe has nothing after it.
    Curve curve;
    curve.keyframes = {{QVector2D(0, 0), std::nullopt, std::nullopt, Type::Step},
                       {QVector2D(0.5f, 1), std::nullopt, std::nullopt, Type::Linear},
                       {QVector2D(1, 1), std::nullopt, std::nullopt, Type::None}};
    return curve;
}

// Yaw values whose normalised input is 0.1, 0.2, 0.3, 0.4.
const std::vector<std::optional<float>> rising = {-24.0f, -18.0f, -12.0f, -6.0f};

} // namespace

TEST(VevoSettingsEvaluation, CasesFrameByFrame)
{
    // Yaw is normalised as (value + 30) / 60 and clamped, so 0 gives 0.5 and 45 gives 1.
    const TrackingConnection yaw = connection("Yaw");
    // Scale works around the resting value: with scale 2, -7.5 counts as -15 and gives 0.25.
    // Smoothing level n averages the last n - 1 inputs, fewer while the window fills. Level 3
    // turns 0.1, 0.2, 0.3 into 0.1, 0.15, 0.25; level 5 first drops a value on the fifth frame,
    // (0.2 + 0.3 + 0.4 + 0.5) / 4 = 0.35. Level 2 therefore averages a single value and changes
    // nothing.
    const std::vector<EvaluationCase> cases = {
        {"linear", yaw, {0.0f, 30.0f, -30.0f, 45.0f}, {0.5f, 1.0f, 0.0f, 1.0f}},
        {"invert", with(yaw, [](TrackingConnection& c) { c.invert = true; }), {30.0f, 0.0f}, {0.0f, 0.5f}},
        {"scale 2 around the base",
         with(yaw, [](TrackingConnection& c) { c.scale = 2; }),
         {15.0f, -7.5f},
         {1.0f, 0.25f}},
        {"blend 0.9",
         with(yaw, [](TrackingConnection& c) { c.weight = 0.9f; }),
         {0.0f, 30.0f},
         {0.5f, 0.1f * 0.5f + 0.9f * 1.0f}},
        {"force zero takes a 0 at once",
         with(yaw,
              [](TrackingConnection& c)
              {
                  // The weight is the share of the new value: output = (1 - weight) * previous +
                  // weight * new. The first frame has no previous value and passes unblended.
                  c.weight = 0.5f;
                  // The second frame is a normalised 0 and is taken at once instead of the blended
                  // 0.5. The third blends on from that 0: 0.5 * 0 + 0.5 * 1 = 0.5.
                  c.weightForceZero = true;
              }),
         {30.0f, -30.0f, 30.0f},
         {1.0f, 0.0f, 0.5f}},
        {"without force zero a 0 decays",
         with(yaw, [](TrackingConnection& c) { c.weight = 0.5f; }),
         {30.0f, -30.0f, -30.0f},
         {1.0f, 0.5f, 0.25f}},
        {"smoothing 3",
         with(yaw, [](TrackingConnection& c) { c.smoothLevel = 3; }),
         rising,
         {0.1f, 0.15f, 0.25f, 0.35f}},
        {"smoothing 5 averages four",
         with(yaw, [](TrackingConnection& c) { c.smoothLevel = 5; }),
         {-24.0f, -18.0f, -12.0f, -6.0f, 0.0f, 0.0f},
         {0.1f, 0.15f, 0.2f, 0.25f, 0.35f, 0.425f}},
        {"smoothing 2 averages nothing",
         with(yaw, [](TrackingConnection& c) { c.smoothLevel = 2; }),
         rising,
         {0.1f, 0.2f, 0.3f, 0.4f}},
        {"smoothing 0 is off", yaw, rising, {0.1f, 0.2f, 0.3f, 0.4f}},
        {"smoothing 1 behaves as 2",
         with(yaw, [](TrackingConnection& c) { c.smoothLevel = 1; }),
         rising,
         {0.1f, 0.2f, 0.3f, 0.4f}},
        {"negative smoothing is off",
         with(yaw, [](TrackingConnection& c) { c.smoothLevel = -3; }),
         rising,
         {0.1f, 0.2f, 0.3f, 0.4f}},
        {"a returning source blends on from its last frame",
         with(yaw, [](TrackingConnection& c) { c.weight = 0.5f; }),
         {30.0f, std::nullopt, -30.0f},
         {1.0f, std::nullopt, 0.5f}},
        {"infinite values count as absent",
         with(yaw, [](TrackingConnection& c) { c.weight = 0.5f; }),
         {30.0f, inf, -inf, -30.0f},
         {1.0f, std::nullopt, std::nullopt, 0.5f}},
        {"an infinite value on scale 0 does not clamp to 0",
         with(yaw, [](TrackingConnection& c) { c.scale = 0; }),
         {inf, 10.0f},
         {std::nullopt, 0.5f}},
        {"an unregistered source is scaled around 0 and clamped, not normalised",
         with(connection("NoSuchSource"), [](TrackingConnection& c) { c.scale = 2; }),
         {0.25f, 0.75f, -1.0f},
         {0.5f, 1.0f, 0.0f}},
        {"crossing a step jumps without the blend",
         with(yaw,
              [](TrackingConnection& c)
              {
                  // With this weight a blended second frame would reach only 0.1. The expected 1
                  // shows that crossing the step skips the blend, in both directions.
                  c.weight = 0.1f;
                  // The last input, -6, normalises to 0.4, which is still left of the step, so the
                  // output stays 0.
                  c.curve = stepCurve();
              }),
         {-30.0f, 30.0f, 30.0f, -30.0f, -6.0f},
         {0.0f, 1.0f, 1.0f, 0.0f, 0.0f}},
        {"a repeating source wraps through the ends at once",
         with(connection("HandLeftAngleX"), [](TrackingConnection& c) { c.weight = 0.1f; }),
         {170.0f, -170.0f},
         {350.0f / 360.0f, 10.0f / 360.0f}},
        {"the same move on a source that does not repeat blends",
         with(connection("HandLeftAngleY"), [](TrackingConnection& c) { c.weight = 0.1f; }),
         {80.0f, -80.0f},
         {170.0f / 180.0f, 0.9f * (170.0f / 180.0f) + 0.1f * (10.0f / 180.0f)}},
    };

    // The two hand-angle rows differ in the source alone. The repeating one goes from 350/360 to
    // 10/360 through the end of its range, so blending would sweep the control the long way back;
    // it jumps instead. The other one covers 180 degrees without repeating, and its second frame
    // moves only a tenth of the way.
    for (const EvaluationCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.inputs.size(), c.outputs.size());
        // A new object per case keeps blend and smoothing states from leaking into the next row.
        VevoSettings settings(nullptr);
        install(settings, {c.connection});
        for (std::size_t frame = 0; frame < c.inputs.size(); ++frame)
        {
            // The unrelated entry keeps the map filled, so a frame without input tests a missing
            // source and not an empty map.
            SourceParameters sources{{"Other", 1.0f}};
            if (c.inputs[frame])
            {
                sources.insert(c.connection.sourceId, *c.inputs[frame]);
            }
            const QHash<QString, float> result = settings.update(std::chrono::milliseconds(16), sources);
            if (!c.outputs[frame])
            {
                EXPECT_FALSE(result.contains("C")) << "frame " << frame;
                // The next frame still runs on the same object. That is how the returning source
                // is checked: after 1 and a gap, an input of 0 at weight 0.5 gives 0.5.
                continue;
            }
            // QHash::value() returns 0 for a missing key, so without this check a lost control
            // would pass wherever 0 is expected.
            ASSERT_TRUE(result.contains("C")) << "frame " << frame;
            EXPECT_NEAR(result.value("C"), *c.outputs[frame], 1e-6) << "frame " << frame;
        }
    }
}

TEST(VevoSettingsEvaluation, StatesPointsAndAutomation)
{
    VevoSettings settings(nullptr);
    // Without a document, and just below with a document that has no parameter settings, update()
    // returns an empty result and does not throw.
    EXPECT_TRUE(settings.update(std::chrono::milliseconds(16), {{"Yaw", 30}}).isEmpty());
    settings.setupDefault();
    EXPECT_TRUE(settings.update(std::chrono::milliseconds(16), {{"Yaw", 30}}).isEmpty());

    TrackingConnection yaw = connection("Yaw", "Both");
    // Keyframe 1 is the end of the identity curve, so lowering its output to 0.5 halves the whole
    // line.
    yaw.curve.keyframes[1].anchor = QVector2D(1, 0.5f); // output half the input
    // The wave shares the control "Both" with the Yaw connection, to show which of the two reaches
    // the result.
    AutomationConnection wave = AutomationConnection::create("Both", 0, 1);
    wave.cycle = std::chrono::milliseconds(1000);
    wave.offset = 0;
    wave.peak = 1;
    AutomationConnection noWave = AutomationConnection::create("Still", 0, 1);
    noWave.cycle = std::chrono::milliseconds(0);
    install(settings, {yaw, connection("Pitch", "Tracked")}, {wave});
    settings.addAutomationConnection(noWave);

    // Before the first update there is no state for the control, and the point reads as the
    // origin.
    EXPECT_EQ(settings.currentNormalizedCurvePoint("Both"), QVector2D(0, 0));
    QHash<QString, float> result =
        settings.update(std::chrono::milliseconds(250), {{"Yaw", 30}, {"Pitch", 0}});
    EXPECT_EQ(result.size(), 2); // nothing for the wave without a cycle
    // Where both kinds drive one control, the wave's value is returned. The tracking connection is
    // still evaluated: its curve point moves to input 1, output 0.5.
    EXPECT_FLOAT_EQ(result.value("Both"), wave.calculate(std::chrono::milliseconds(250)));
    EXPECT_EQ(settings.currentNormalizedCurvePoint("Both"), QVector2D(1, 0.5f));

    // The wave's time runs on across a change of the document.
    VevoSettingsDocument next = *settings.data();
    // The connection without a cycle was added last, so this drops it and leaves the running wave
    // in place.
    next.parameter->automationConnections.removeLast();
    settings.setDocument(next);
    // With no sources at all, the tracked controls drop out and only the wave remains. Its time is
    // now 250 + 500 = 750 ms.
    result = settings.update(std::chrono::milliseconds(500), {});
    EXPECT_EQ(result.keys(), QList<QString>{"Both"});
    EXPECT_FLOAT_EQ(result.value("Both"), wave.calculate(std::chrono::milliseconds(750)));

    // Removing a control discards its states; a failed removal keeps them.
    settings.clearEdited();
    EXPECT_EQ(thrownText([&] { settings.removeParameterSettingsItem("Nothing"); }),
              "Failed to remove parameter settings item!");
    EXPECT_EQ(settings.currentNormalizedCurvePoint("Both"), QVector2D(1, 0.5f));
    EXPECT_FALSE(settings.isEdited());
    // One call removes only the tracking connection of this id. The wave stays, but its time
    // restarts with the discarded states, so the next 100 ms give calculate(100) and not
    // calculate(850).
    settings.removeParameterSettingsItem("Both"); // the tracking connection
    EXPECT_TRUE(settings.isEdited());
    EXPECT_EQ(settings.currentNormalizedCurvePoint("Both"), QVector2D(0, 0));
    EXPECT_FLOAT_EQ(settings.update(std::chrono::milliseconds(100), {}).value("Both"),
                    wave.calculate(std::chrono::milliseconds(100)));
}

TEST(VevoSettingsEvaluation, ConnectionOperations)
{
    VevoSettings settings(nullptr);
    // Without a document the queries answer with nothing, while an attempt to add throws.
    EXPECT_FALSE(settings.connection("A"));
    EXPECT_TRUE(settings.relatedControlIds("Yaw").isEmpty());
    EXPECT_THROW(settings.addTrackingConnection(connection("Yaw", "A")), std::logic_error);

    settings.setupDefault();
    ASSERT_FALSE(settings.data()->parameter);
    // Connected after setupDefault(), so that only the operations below are counted.
    QSignalSpy edited(&settings, &VevoSettings::edited);
    EXPECT_EQ(thrownText([&] { settings.setTrackingConnection(connection("Yaw", "A")); }),
              "Failed to set parameter settings! Not found!!");
    EXPECT_FALSE(settings.data()->parameter); // a failed change adds no empty settings
    EXPECT_EQ(edited.count(), 0);

    settings.addTrackingConnection(connection("Yaw", "A"));
    ASSERT_EQ(edited.count(), 1);
    settings.clearEdited();
    // A control can hold one tracking connection, whatever its source: "A" is refused for Pitch
    // because Yaw already drives it.
    EXPECT_EQ(thrownText([&] { settings.addTrackingConnection(connection("Pitch", "A")); }),
              "Failed to add connection! Already exist!!");
    EXPECT_FALSE(settings.isEdited());

    settings.addTrackingConnection(connection("Pitch", "B"));
    settings.addTrackingConnection(connection("Yaw", "C"));
    // The limit of one holds per kind, so "C" may have a tracking and an automation connection
    // side by side.
    settings.addAutomationConnection(AutomationConnection::create("C", 0, 1));
    settings.addAutomationConnection(AutomationConnection::create("D", 0, 1));
    EXPECT_EQ(settings.relatedControlIds("Yaw"), (QList<QString>{"A", "C"}));
    // "Auto" stands in for a source id here and lists the controls with an automation connection.
    EXPECT_EQ(settings.relatedControlIds("Auto"), (QList<QString>{"C", "D"}));
    EXPECT_TRUE(settings.relatedControlIds("Roll").isEmpty());

    ASSERT_TRUE(settings.connection("C"));
    // With both kinds on "C", connection() returns the tracking one. The automation one is reached
    // through automationConnection().
    EXPECT_TRUE(std::holds_alternative<TrackingConnection>(*settings.connection("C")));
    EXPECT_TRUE(std::holds_alternative<AutomationConnection>(*settings.connection("D")));
    EXPECT_FALSE(settings.connection("E"));
    EXPECT_EQ(settings.automationConnection("C")->controlId, "C");
    EXPECT_FALSE(settings.trackingConnection("D"));

    settings.clearEdited();
    TrackingConnection changed = connection("Roll", "A");
    changed.invert = true;
    // The connection is found by its control id and replaced as a whole, source included, so "A"
    // now belongs to Roll and no longer to Yaw.
    settings.setTrackingConnection(changed);
    EXPECT_EQ(*settings.trackingConnection("A"), changed);
    EXPECT_TRUE(settings.isEdited());
    settings.clearEdited();
    // "A" has a tracking connection only. The setter looks among the automation connections, finds
    // none and throws; it does not add one.
    EXPECT_FALSE(
        thrownText([&] { settings.setAutomationConnection(AutomationConnection::create("A", 0, 1)); })
            .empty());
    EXPECT_FALSE(settings.isEdited());
    AutomationConnection fast = AutomationConnection::create("D", 0, 1);
    fast.cycle = std::chrono::milliseconds(100);
    settings.setAutomationConnection(fast);
    EXPECT_EQ(settings.automationConnection("D")->cycle, std::chrono::milliseconds(100));

    // Only the listed controls keep their connections, in their order; quietly.
    settings.clearEdited();
    // "X" has no connection and is ignored, while "B" and "D" are not listed and lose theirs.
    settings.removeInvalidConnection({"C", "A", "X"});
    EXPECT_EQ(settings.relatedControlIds("Yaw"), (QList<QString>{"C"}));
    EXPECT_EQ(settings.data()->parameter->trackingConnections.size(), 2);
    // The list names "C" before "A", yet "A" stays first because the stored order is kept.
    EXPECT_EQ(settings.data()->parameter->trackingConnections[0].controlId, "A");
    EXPECT_EQ(settings.relatedControlIds("Auto"), (QList<QString>{"C"}));
    EXPECT_FALSE(settings.isEdited());

    settings.setParameterSettings({});
    // The settings are now present but empty, unlike after setupDefault(), where they were absent.
    EXPECT_TRUE(settings.data()->parameter->isEmpty());
    EXPECT_TRUE(settings.isEdited());
}

TEST(VevoSettingsEvaluation, RefusedDocumentsKeepDocumentFlagAndStates)
{
    // Stands for a converter that fails on its own account. Its exception must reach the caller of
    // fromJson() with its text unchanged.
    class ThrowingConverter : public ConverterInterface
    {
    public:
        std::optional<QByteArray> convert(const QByteArray&) override
        {
            throw std::runtime_error("plug-in failed");
        }
    };

    VevoSettings settings(nullptr);
    TrackingConnection yaw = connection("Yaw", "A");
    yaw.weight = 0.5f;
    install(settings, {yaw});
    // Leaves a blend state of 1 for "A", which the last check of this test builds on.
    settings.update(std::chrono::milliseconds(16), {{"Yaw", 30}});
    const VevoSettingsDocument held = *settings.data();

    // The spies are connected after the setup, so what they count can only come from the refused
    // calls.
    QSignalSpy changed(&settings, &VevoSettings::documentChanged);
    QSignalSpy loaded(&settings, &VevoSettings::loaded);
    QSignalSpy edited(&settings, &VevoSettings::edited);

    VevoSettingsDocument invalid = held;
    // A minimum of 1 above a maximum of 0 makes the document invalid. The change is made to a
    // copy, so the held one stays usable for the comparison later.
    invalid.parameter->automationConnections.append(AutomationConnection::create("B", 1, 0));
    EXPECT_EQ(thrownText([&] { settings.setDocument(invalid); }), "Invalid vevo.json!!");
    EXPECT_THROW(settings.fromJson("{"), std::runtime_error);
    EXPECT_THROW(
        settings.fromJson(
            R"({"major": 3, "parameter": {"automationConnections": [{"controlId": "B", "min": 1, "max": 0}]}})"),
        std::runtime_error);
    // The converter applies to the class and not to one object, so it is reset right after use.
    // The JSON itself is acceptable, which leaves the converter as the only cause of failure.
    VevoSettings::setConverter(std::make_shared<ThrowingConverter>());
    EXPECT_EQ(thrownText([&] { settings.fromJson(R"({"major": 3})"); }), "plug-in failed");
    VevoSettings::setConverter(nullptr);

    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    EXPECT_EQ(changed.count() + loaded.count() + edited.count(), 0);
    EXPECT_TRUE(settings.isEdited()); // from install
    EXPECT_EQ(settings.data()->parameter, held.parameter);
    EXPECT_EQ(settings.currentNormalizedCurvePoint("A"), QVector2D(1, 1));
    // The blend goes on from the state before the refusals.
    EXPECT_FLOAT_EQ(settings.update(std::chrono::milliseconds(16), {{"Yaw", -30}}).value("A"), 0.5f);
}

TEST(VevoSettingsEvaluation, DefaultVevoJsonPathThroughTheModelLookup)
{
    QObject model;
    model.setObjectName("model");
    QObject other;
    VevoSettings orphan(nullptr);
    // The settings objects are declared after their parents on purpose: they are destroyed first
    // and detach themselves. In the opposite order the parent would try to delete an object that
    // lives on the stack.
    VevoSettings owned(&model);
    VevoSettings foreign(&other);
    EXPECT_TRUE(owned.defaultVevoJsonPath().isEmpty()); // no lookup: no parent is a model

    QString baseName = "orvel";
    VevoSettings::setModelFilesLookup(
        [&](const QObject* parent) -> std::optional<VevoSettings::ModelFiles>
        {
            // Only this one parent counts as a model. For the null parent and the foreign one the
            // lookup gives nothing, and the path stays empty.
            if (parent != &model)
            {
                return std::nullopt;
            }
            return VevoSettings::ModelFiles{baseName, "/models/orvel"};
        });
    EXPECT_TRUE(orphan.defaultVevoJsonPath().isEmpty());
    EXPECT_TRUE(foreign.defaultVevoJsonPath().isEmpty());
    EXPECT_EQ(owned.defaultVevoJsonPath(), "/models/orvel/orvel.vevo.json");
    // The lookup captures the name by reference, so the next call sees the change; the path is
    // worked out on each call. An empty base name falls back to "default".
    baseName.clear();
    EXPECT_EQ(owned.defaultVevoJsonPath(), "/models/orvel/default.vevo.json");
    // The stored lookup refers to local variables of this test and would outlive them if it were
    // not cleared.
    VevoSettings::setModelFilesLookup(nullptr);
}

TEST(VevoSettingsEvaluation, SignalsInTheirOrderAndTheCurveRelays)
{
    // The signatures are in Qt's normalised form, without const and reference marks, and in
    // declaration order. Adding, renaming or moving a signal in the class means changing this list
    // too.
    const QStringList expected = {
        "edited(bool)",
        "loaded()",
        "documentChanged(Tavrin::Selvo::Framework::VevoSettingsDocument)",
        "modelNameChanged(QString)",
        "modelDescriptionChanged(QString)",
        "modelIconPathChanged(QString)",
        "itemNameChanged(QString)",
        "itemDescriptionChanged(QString)",
        "itemIconPathChanged(QString)",
        "itemFpsChanged(float)",
        "itemEffectorWeightChanged(float)",
        "curveSelectionChanged(QString,int,Tavrin::Selvo::Framework::VevoSettings::CurvePointType)",
        "curvePreSelectionChanged(QString,int,Tavrin::Selvo::Framework::VevoSettings::CurvePointType)",
        "curvePointAdded(QString,QVector2D)",
        "curveInterpolationTypeChanged(QString,int,Tavrin::Selvo::Framework::Curve::InterpolationType)",
        "curveReset(QString)",
        "curveChanged(QString)",
        "motionPropertyAdded(QString)",
        "motionPropertyRemoved(QString)",
        "motionNameChanged(QString,QString)",
        "motionHotkeyChanged(QString,QKeyCombination)",
        "motionHotkeyBackgroundChanged(QString,bool)",
        "motionHotkeyToggleChanged(QString,bool)",
        "motionEventChanged(QString,QString)",
        "motionFadeInChanged(QString,std::chrono::milliseconds)",
        "motionFadeOutChanged(QString,std::chrono::milliseconds)",
        "motionOverridingPhysicsChanged(QString,bool)",
        "expressionPropertyAdded(QString)",
        "expressionPropertyRemoved(QString)",
        "expressionNameChanged(QString,QString)",
        "expressionHotkeyChanged(QString,QKeyCombination)",
        "expressionHotkeyBackgroundChanged(QString,bool)",
        "expressionHotkeyToggleChanged(QString,bool)",
        "expressionFadeInChanged(QString,std::chrono::milliseconds)",
        "expressionFadeOutChanged(QString,std::chrono::milliseconds)",
        "motionSyncEnabledChanged(bool)",
        "physicsWeightChanged()",
        "physicsWeightWholeChanged()",
    };
    const QMetaObject& meta = VevoSettings::staticMetaObject;
    QStringList signalList;
    // Starting at methodOffset() skips what is inherited from QObject.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
    {
        const QMetaMethod method = meta.method(i);
        // The class has signals as its only meta-methods, so a new slot or invokable method fails
        // here.
        EXPECT_EQ(method.methodType(), QMetaMethod::Signal) << method.methodSignature().constData();
        signalList << QString::fromLatin1(method.methodSignature());
    }
    EXPECT_EQ(signalList, expected);
    // Equal numbers mean that the class declares no Qt properties of its own.
    EXPECT_EQ(meta.propertyCount(), meta.propertyOffset());

    VevoSettings settings(nullptr);
    QSignalSpy curve(&settings, &VevoSettings::curveChanged);
    // Both signals are relayed to curveChanged with the control id alone. The relay needs no
    // document, so the signals can be sent from here directly.
    emit settings.curvePointAdded("A", QVector2D(0.5f, 0.5f));
    emit settings.curveReset("B");
    ASSERT_EQ(curve.count(), 2);
    EXPECT_EQ(curve.at(0).at(0).toString(), "A");
    EXPECT_EQ(curve.at(1).at(0).toString(), "B");
}

TEST(VevoSettingsEvaluation, ChangingTheSmoothLevelOfARunningConnection)
{
    VevoSettings settings(nullptr);
    TrackingConnection yaw = connection("Yaw");
    yaw.smoothLevel = 5;
    install(settings, {yaw});
    // Undoes the Yaw normalisation, so the test can speak in normalised inputs: 0.1 becomes 0.1 *
    // 60 - 30 = -24.
    const auto frame = [&](float normalised) {
        return settings.update(std::chrono::milliseconds(16), {{"Yaw", normalised * 60.0f - 30.0f}})
            .value("C");
    };
    // Level 5 keeps four values, so after five frames the 0.1 has left and the window holds 0.2 to
    // 0.5.
    for (const float v : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f})
    {
        frame(v);
    }
    // Lowered to 3: the window keeps its four values, one in and one out per frame.
    yaw.smoothLevel = 3;
    // Replacing the connection keeps its running window. Here 0.2 leaves and 0.6 enters, giving
    // 1.8 / 4 = 0.45; a window cut to two values would give 0.55.
    settings.setTrackingConnection(yaw);
    EXPECT_NEAR(frame(0.6f), (0.3f + 0.4f + 0.5f + 0.6f) / 4, 1e-6);
    // Raised to 7: the window grows by one value per frame up to six.
    yaw.smoothLevel = 7;
    settings.setTrackingConnection(yaw);
    // Nothing leaves while the window grows: five values give 2.5 / 5 = 0.5, then six give 3.3 / 6
    // = 0.55.
    EXPECT_NEAR(frame(0.7f), (0.3f + 0.4f + 0.5f + 0.6f + 0.7f) / 5, 1e-6);
    EXPECT_NEAR(frame(0.8f), (0.3f + 0.4f + 0.5f + 0.6f + 0.7f + 0.8f) / 6, 1e-6);
    // The window is full at six, so 0.3 drops out as 0.9 enters: 3.9 / 6 = 0.65.
    EXPECT_NEAR(frame(0.9f), (0.4f + 0.5f + 0.6f + 0.7f + 0.8f + 0.9f) / 6, 1e-6);
}
