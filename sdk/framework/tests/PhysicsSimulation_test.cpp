// Physics: reading physics files, the chains' fixed steps and rest pose, the output write
// rule, and files that lie about their counts or hold absurd numbers.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "Math/VantorMath.hpp"
#include "ModelFixture.h"
#include "Physics/VantorPhysics.hpp"
#include "Physics/VantorPhysicsJson.hpp"
#include "VantorAllocation.hpp"

namespace
{

using Vantor::Framework::VantorPhysics;
using Vantor::Framework::VantorPhysicsJson;
using Vantor::Framework::VantorVector2;

// Used as an output's Scale, it turns the radians an "Angle" output yields into degrees, so an
// input angle of 5 degrees can be expected back as 5.0.
constexpr float RadiansToDegrees = 57.29577951f;

// ---- Physics files ---------------------------------------------------------------------
// The builder puts every member on a line of its own, as editors write physics files.

std::string Num(float v)
{
    char text[32];
    // Nine significant digits carry a float through text and back unchanged. Whole values come out
    // without a point, so 3.0f gives 3; the search strings of
    // AbsurdNumbersNeitherCrashNorPoisonTheModel, such as the radius of 3, depend on that form.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

// Joins ready-made members with a comma and a line feed; the last one gets the line feed alone,
// since JSON allows no trailing comma. An empty list gives just the two braces.
std::string Object(const std::vector<std::string>& members)
{
    std::string out = "{\n";
    for (size_t i = 0; i < members.size(); ++i)
    {
        out += members[i] + (i + 1 < members.size() ? ",\n" : "\n");
    }
    return out + "}";
}

// The same joining as Object, for array elements. A chain without inputs passes an empty vector
// here and still gets a valid, empty array.
std::string List(const std::vector<std::string>& elements)
{
    std::string out = "[\n";
    for (size_t i = 0; i < elements.size(); ++i)
    {
        out += elements[i] + (i + 1 < elements.size() ? ",\n" : "\n");
    }
    return out + "]";
}

// The value goes in as it stands, which lets numbers, true, false and nested objects share this
// helper; a string has to pass through Text first. The single space after the colon is part of
// what the replacement cases further down search for.
std::string Member(const std::string& key, const std::string& value)
{
    return "\"" + key + "\": " + value;
}

// Quotes without escaping, so the string must hold no quotation mark, backslash or control
// character.
std::string Text(const std::string& s)
{
    return "\"" + s + "\"";
}

// The tests fill this by position: minimum, maximum, default. Minimum may be the larger of the
// two; the "swapped range" case relies on that being written to the file unchanged.
struct Range
{
    float minimum, maximum, defaultValue;
};

// One input record of a chain, filled by position. {"ParamIn", "X"} therefore means full weight
// and not reflected.
struct In
{
    std::string id;
    std::string type;
    // A percentage: 50 halves what the input contributes, as the "half weight" case shows with 5
    // becoming 2.5.
    float weight = 100.0f;
    bool reflect = false;
};

// One output record, filled by position like In, but with vertex and scale ahead of the weight.
struct Out
{
    std::string id;
    std::string type;
    // The output reads the segment that ends at this particle and starts at the one before it. So
    // 1 is the smallest usable index, and the largest is the number of vertices less one.
    int vertex = 1;
    float scale = 1.0f;
    // A percentage by which the parameter's old value gives way to the output: 0 keeps the old
    // value, and 100 or more replaces it.
    float weight = 100.0f;
    bool reflect = false;
};

// One particle of a chain. The default leaves x and y at 0 and has a radius of 3; the lengths the
// tests expect, such as 3 * 2 = 6, come from the radius and not from the position.
struct Vertex
{
    float x = 0.0f, y = 0.0f;
    float mobility = 1.0f, delay = 1.0f, acceleration = 1.0f, radius = 3.0f;
};

// One chain with its inputs, outputs and normalization ranges. As it stands it is valid but moves
// nothing, because it has neither inputs nor outputs.
struct Setting
{
    Range position{-10.0f, 10.0f, 0.0f};
    Range angle{-10.0f, 10.0f, 0.0f};
    std::vector<In> inputs;
    std::vector<Out> outputs;
    // The root has radius 0 because nothing lies before it. The second particle gives an output at
    // vertex 1 a segment to read.
    std::vector<Vertex> vertices{Vertex{0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f}, Vertex{}};
};

// SettingText writes the position range ahead of the angle range, so the first "Maximum" in a file
// with one setting is the position's. The "infinite normalization" case changes that one.
std::string RangeText(const Range& r)
{
    return Object({Member("Minimum", Num(r.minimum)), Member("Maximum", Num(r.maximum)),
                   Member("Default", Num(r.defaultValue))});
}

// The order of the records in the text matters as well as their content: inputs, outputs, then
// vertices. Tests that replace the nth occurrence of a member count on it, for instance to reach
// the first output's weight behind those of three inputs.
std::string SettingText(const Setting& s)
{
    std::vector<std::string> inputs, outputs, vertices;
    for (const In& in : s.inputs)
    {
        inputs.push_back(Object(
            {Member("Source", Object({Member("Target", Text("Parameter")), Member("Id", Text(in.id))})),
             Member("Weight", Num(in.weight)), Member("Type", Text(in.type)),
             Member("Reflect", in.reflect ? "true" : "false")}));
    }
    for (const Out& out : s.outputs)
    {
        outputs.push_back(Object(
            {Member("Destination", Object({Member("Target", Text("Parameter")), Member("Id", Text(out.id))})),
             Member("VertexIndex", std::to_string(out.vertex)), Member("Scale", Num(out.scale)),
             Member("Weight", Num(out.weight)), Member("Type", Text(out.type)),
             Member("Reflect", out.reflect ? "true" : "false")}));
    }
    for (const Vertex& v : s.vertices)
    {
        vertices.push_back(
            Object({Member("Position", Object({Member("X", Num(v.x)), Member("Y", Num(v.y))})),
                    Member("Mobility", Num(v.mobility)), Member("Delay", Num(v.delay)),
                    Member("Acceleration", Num(v.acceleration)), Member("Radius", Num(v.radius))}));
    }
    return Object({Member("Id", Text("PhysicsSetting")), Member("Input", List(inputs)),
                   Member("Output", List(outputs)), Member("Vertices", List(vertices)),
                   Member("Normalization", Object({Member("Position", RangeText(s.position)),
                                                   Member("Angle", RangeText(s.angle))}))});
}

// A whole file. fps < 0 leaves "Fps" out; the Meta counts are the true ones unless given.
std::string PhysicsFile(const std::vector<Setting>& settings, float fps = -1.0f,
                        const char* metaCounts = nullptr)
{
    // These sums are taken over the whole file, while the records themselves stay grouped by
    // setting.
    size_t inputs = 0, outputs = 0, vertices = 0;
    std::vector<std::string> settingTexts;
    for (const Setting& s : settings)
    {
        inputs += s.inputs.size();
        outputs += s.outputs.size();
        vertices += s.vertices.size();
        settingTexts.push_back(SettingText(s));
    }
    std::vector<std::string> meta;
    if (metaCounts != nullptr)
    {
        // The text goes in as one element, so it may hold several members but has to bring its own
        // separators between them, and must not end with a comma: Object adds the one before
        // "EffectiveForces".
        meta.push_back(metaCounts);
    }
    else
    {
        meta = {Member("PhysicsSettingCount", std::to_string(settings.size())),
                Member("TotalInputCount", std::to_string(inputs)),
                Member("TotalOutputCount", std::to_string(outputs)),
                Member("VertexCount", std::to_string(vertices))};
    }
    meta.push_back(
        Member("EffectiveForces", Object({Member("Gravity", Object({Member("X", "0"), Member("Y", "-1")})),
                                          Member("Wind", Object({Member("X", "0"), Member("Y", "0")}))})));
    // A rate of 0 is still written; a negative one stands for a file that names no rate, where
    // every Evaluate call is one step.
    if (fps >= 0.0f)
    {
        meta.push_back(Member("Fps", Num(fps)));
    }
    return Object({Member("Version", "3"), Member("Meta", Object(meta)),
                   Member("PhysicsSettings", List(settingTexts))});
}

// A hand-written file as a model's author would ship it: front hair swung by the head's
// X and angle, back hair by its angle only.
const char* const HairPhysics = R"({
  "Version": 3,
  "Meta": {
    "PhysicsSettingCount": 2,
    "TotalInputCount": 3,
    "TotalOutputCount": 3,
    "VertexCount": 5,
    "EffectiveForces": {
      "Gravity": {
        "X": 0,
        "Y": -1
      },
      "Wind": {
        "X": 0,
        "Y": 0
      }
    },
    "Fps": 60,
    "PhysicsDictionary": [
      {
        "Id": "PhysicsSetting1",
        "Name": "Front"
      },
      {
        "Id": "PhysicsSetting2",
        "Name": "Back"
      }
    ]
  },
  "PhysicsSettings": [
    {
      "Id": "PhysicsSetting1",
      "Input": [
        {
          "Source": {
            "Target": "Parameter",
            "Id": "ParamIn"
          },
          "Weight": 60,
          "Type": "X",
          "Reflect": false
        },
        {
          "Source": {
            "Target": "Parameter",
            "Id": "ParamIn"
          },
          "Weight": 40,
          "Type": "Angle",
          "Reflect": false
        }
      ],
      "Output": [
        {
          "Destination": {
            "Target": "Parameter",
            "Id": "ParamOutA"
          },
          "VertexIndex": 1,
          "Scale": 1.5,
          "Weight": 100,
          "Type": "Angle",
          "Reflect": false
        },
        {
          "Destination": {
            "Target": "Parameter",
            "Id": "ParamOutC"
          },
          "VertexIndex": 2,
          "Scale": 0.8,
          "Weight": 100,
          "Type": "X",
          "Reflect": false
        }
      ],
      "Vertices": [
        {
          "Position": {
            "X": 0,
            "Y": 0
          },
          "Mobility": 1,
          "Delay": 1,
          "Acceleration": 1,
          "Radius": 0
        },
        {
          "Position": {
            "X": 0,
            "Y": 3
          },
          "Mobility": 0.95,
          "Delay": 0.9,
          "Acceleration": 1.5,
          "Radius": 3
        },
        {
          "Position": {
            "X": 0,
            "Y": 6
          },
          "Mobility": 0.9,
          "Delay": 0.8,
          "Acceleration": 2,
          "Radius": 3
        }
      ],
      "Normalization": {
        "Position": {
          "Minimum": -10,
          "Default": 0,
          "Maximum": 10
        },
        "Angle": {
          "Minimum": -10,
          "Default": 0,
          "Maximum": 10
        }
      }
    },
    {
      "Id": "PhysicsSetting2",
      "Input": [
        {
          "Source": {
            "Target": "Parameter",
            "Id": "ParamIn2"
          },
          "Weight": 100,
          "Type": "Angle",
          "Reflect": true
        }
      ],
      "Output": [
        {
          "Destination": {
            "Target": "Parameter",
            "Id": "ParamOutB"
          },
          "VertexIndex": 1,
          "Scale": 20,
          "Weight": 70,
          "Type": "Angle",
          "Reflect": true
        }
      ],
      "Vertices": [
        {
          "Position": {
            "X": 0,
            "Y": 0
          },
          "Mobility": 1,
          "Delay": 1,
          "Acceleration": 1,
          "Radius": 0
        },
        {
          "Position": {
            "X": 0,
            "Y": 10
          },
          "Mobility": 0.9,
          "Delay": 0.6,
          "Acceleration": 1,
          "Radius": 10
        }
      ],
      "Normalization": {
        "Position": {
          "Minimum": -10,
          "Default": 0,
          "Maximum": 10
        },
        "Angle": {
          "Minimum": -30,
          "Default": 0,
          "Maximum": 30
        }
      }
    }
  ]
})";

// Inputs: ParamIn [-10, 10], ParamIn2 [0, 10]; outputs ParamOutA and ParamOutB [-30, 30],
// ParamOutC [-10, 10].
modelkit::ModelDesc ChainModel()
{
    modelkit::ModelDesc m;
    // The two inputs differ on purpose. ParamIn has its default 0 in the middle of its range,
    // while ParamIn2 runs from 0 to 10 with default 0 and middle 5. A normalization around the
    // default instead of the middle would pass with the first and fail with the second.
    m.parameters = {modeltest::Param("ParamIn", -10.0f, 10.0f, 0.0f, {-10.0f, 10.0f}),
                    modeltest::Param("ParamIn2", 0.0f, 10.0f, 0.0f, {0.0f, 10.0f}),
                    modeltest::Param("ParamOutA", -30.0f, 30.0f, 0.0f, {-30.0f, 30.0f}),
                    modeltest::Param("ParamOutB", -30.0f, 30.0f, 0.0f, {-30.0f, 30.0f}),
                    modeltest::Param("ParamOutC", -10.0f, 10.0f, 0.0f, {-10.0f, 10.0f})};
    m.parts = {modeltest::Part("PartRoot")};
    m.drawables = {modeltest::Quad("Mesh", 0)};
    modeltest::FlatDrawOrder(m);
    return m;
}

// Loads a fresh ChainModel before every test and keeps the physics objects made through Physics(),
// so a test may return early from a failed ASSERT without deleting them itself.
class PhysicsTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        model = Load(ChainModel());
        // A fatal failure here makes GoogleTest skip the test body, so the tests may use model
        // without checking it. TearDown still runs, then with an empty list.
        ASSERT_NE(model, nullptr);
    }

    void TearDown() override
    {
        // The physics objects go before the base class tears down what they were created under,
        // the reverse of the order of set-up.
        for (VantorPhysics* physics : _physics)
        {
            VantorPhysics::Delete(physics);
        }
        ModelFixture::TearDown();
    }

    // Creates physics from the text and takes charge of deleting it. Returns null when the text is
    // rejected, so callers check the result. Many pass a temporary string that is gone at the end
    // of the statement; the object must not need the text after Create.
    VantorPhysics* Physics(const std::string& text)
    {
        VantorPhysics* physics = VantorPhysics::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                                       static_cast<vtrUint32>(text.size()));
        if (physics != nullptr)
        {
            _physics.push_back(physics);
        }
        return physics;
    }

    float Value(const char* id) { return model->GetParameterValue(Id(id)); }
    void Set(const char* id, float value) { model->SetParameterValue(Id(id), value); }

    // Every value of the model's own parameters is a number.
    void ExpectFiniteParameters(const std::string& context)
    {
        // Ids the model lacks get indexes from GetParameterCount() upwards, so this loop does not
        // reach them.
        for (vtrInt32 i = 0; i < model->GetParameterCount(); ++i)
        {
            EXPECT_TRUE(std::isfinite(model->GetParameterValue(i))) << context << ": parameter " << i;
        }
    }

    VantorModel* model = nullptr;
    std::vector<VantorPhysics*> _physics;
};

// One chain of two particles at rest along +Y (radius 3), whose outputs read that segment.
Setting RestingChain(std::vector<Out> outputs, std::vector<In> inputs = {})
{
    // With the default vertices, no inputs and no wind, the segment is (0, 3): a "Y" output with
    // scale 2 writes 6, an "X" output 0. Most expected values below start from these numbers.
    Setting s;
    s.outputs = std::move(outputs);
    s.inputs = std::move(inputs);
    return s;
}

// ---- Reading ---------------------------------------------------------------------------

TEST_F(PhysicsTest, ReaderReadsMetaAndSettings)
{
    const std::string text = HairPhysics;
    // The reader gets a pointer into text, which lives until the end of the test and so outlasts
    // it.
    VantorPhysicsJson* json = VTR_NEW VantorPhysicsJson(reinterpret_cast<const vtrByte*>(text.data()),
                                                        static_cast<vtrUint32>(text.size()));
    ASSERT_NE(json, nullptr);
    ASSERT_TRUE(json->IsValid());
    EXPECT_EQ(json->GetSubRigCount(), 2);
    EXPECT_EQ(json->GetPhysicsSettingListSize(), 2);
    EXPECT_EQ(json->GetTotalInputCount(), 3);
    EXPECT_EQ(json->GetVertexCount(), 5);
    EXPECT_EQ(json->GetFps(), 60.0f);
    EXPECT_EQ(json->GetGravity().Y, -1.0f);
    // The first index is the setting and the second the record within it, both from 0. (0, 1) is
    // thus the front hair's second output, ParamOutC on vertex 2, and (1, 0) the back hair's
    // single input.
    EXPECT_EQ(json->GetInputCount(0), 2);
    EXPECT_EQ(json->GetOutputCount(1), 1);
    EXPECT_EQ(json->GetParticleCount(0), 3);
    EXPECT_STREQ(json->GetInputType(0, 1), "Angle");
    EXPECT_EQ(json->GetInputSourceId(0, 0), Id("ParamIn"));
    EXPECT_FLOAT_EQ(json->GetInputWeight(0, 0), 60.0f);
    EXPECT_TRUE(json->GetInputReflect(1, 0));
    EXPECT_EQ(json->GetOutputsDestinationId(0, 1), Id("ParamOutC"));
    EXPECT_EQ(json->GetOutputVertexIndex(0, 1), 2);
    EXPECT_FLOAT_EQ(json->GetOutputAngleScale(1, 0), 20.0f);
    EXPECT_FLOAT_EQ(json->GetParticleDelay(0, 2), 0.8f);
    EXPECT_FLOAT_EQ(json->GetParticlePosition(1, 1).Y, 10.0f);
    EXPECT_FLOAT_EQ(json->GetNormalizationAngleMinimumValue(1), -30.0f);
    // Outside the file: defaults, no failure.
    EXPECT_EQ(json->GetInputCount(7), 0);
    EXPECT_EQ(json->GetOutputVertexIndex(0, 9), 0);
    EXPECT_FALSE(json->GetOutputReflect(5, 5));
    Vantor::Framework::VtrDelete(json);
}

TEST_F(PhysicsTest, LoadsTheRigInStartPose)
{
    VantorPhysics* physics = Physics(HairPhysics);
    ASSERT_NE(physics, nullptr);
    const auto& rig = physics->GetRig();
    ASSERT_EQ(rig.settingCount, 2);
    EXPECT_EQ(rig.fps, 60.0f);
    EXPECT_EQ(rig.inputs.GetSize(), 3);
    EXPECT_EQ(rig.outputs.GetSize(), 3);
    ASSERT_EQ(rig.particles.GetSize(), 5);
    // The records of both settings lie one after another in shared arrays, and a base index is the
    // sum of the counts before it. The front hair has 2 inputs, 2 outputs and 3 particles, hence
    // 2, 2 and 3, and particles[4] is the back hair's second particle.
    EXPECT_EQ(rig.settings[1].baseInputIndex, 2);
    EXPECT_EQ(rig.settings[1].baseOutputIndex, 2);
    EXPECT_EQ(rig.settings[1].baseParticleIndex, 3);
    EXPECT_EQ(rig.inputs[1].type, Vantor::Framework::VantorPhysicsValueType::Angle);
    EXPECT_EQ(rig.inputs[2].reflect, 1);
    // -1 marks a parameter not looked up yet. Create gets no model, so the index can be found only
    // once a model is passed in.
    EXPECT_EQ(rig.inputs[0].sourceParameterIndex, -1);
    EXPECT_EQ(rig.outputs[1].type, Vantor::Framework::VantorPhysicsValueType::X);
    EXPECT_FLOAT_EQ(rig.outputs[1].angleScale, 0.8f);
    // Scale feeds the translation scale too; without it "X" and "Y" outputs never move.
    EXPECT_FLOAT_EQ(rig.outputs[1].translationScale.X, 0.8f);
    EXPECT_FLOAT_EQ(rig.outputs[1].translationScale.Y, 0.8f);
    // Start pose: each particle one radius below the one before, from (0, 0).
    EXPECT_EQ(rig.particles[1].position, VantorVector2(0.0f, 3.0f));
    // The lengths add up along a chain, 3 + 3 = 6, and start again at the next setting's root,
    // which is why the last particle lies at 10 and not at 16.
    EXPECT_EQ(rig.particles[2].position, VantorVector2(0.0f, 6.0f));
    EXPECT_EQ(rig.particles[4].initialPosition, VantorVector2(0.0f, 10.0f));
    // The particle's own gravity points along +Y, the way the chain hangs, while the option taken
    // from the file is (0, -1). The two have opposite signs, and code that mixes them turns the
    // chain over.
    EXPECT_EQ(rig.particles[2].lastGravity, VantorVector2(0.0f, 1.0f));
    EXPECT_EQ(physics->GetOptions().gravity, VantorVector2(0.0f, -1.0f));
    EXPECT_EQ(physics->GetOptions().wind, VantorVector2(0.0f, 0.0f));
    // This file's counts are true, so reading it must stay silent; the untrue counts tested below
    // have to log a warning.
    EXPECT_FALSE(Logged("[VTR][W]"));
}

TEST_F(PhysicsTest, InvalidJsonGivesNoPhysics)
{
    EXPECT_EQ(Physics("{ \"Meta\": "), nullptr);
    EXPECT_TRUE(Logged("[VTR][E]"));
    EXPECT_EQ(Physics(""), nullptr);
    // Goes to Create directly because Physics() cannot pass a null pointer with a size of 0. The
    // empty string above covers the other form of no data.
    EXPECT_EQ(VantorPhysics::Create(nullptr, 0), nullptr);
}

// The Meta counts are claims: they size nothing beyond what the file holds, and a file
// that claims too little still has all its records.
TEST_F(PhysicsTest, MetaCountsDoNotSizeTheRig)
{
    // One setting with one input, one output and two particles: the sizes the rig must have
    // whenever the setting count lets it in.
    const std::vector<Setting> settings = {RestingChain({{"ParamOutA", "Y", 1, 2.0f}}, {{"ParamIn", "X"}})};
    const struct
    {
        const char* name;
        const char* meta;
    } cases[] = {
        {"huge", R"("PhysicsSettingCount": 2000000000,
"TotalInputCount": 2000000000,
"TotalOutputCount": 2000000000,
"VertexCount": 2000000000)"},
        {"negative", R"("PhysicsSettingCount": 1,
"TotalInputCount": -5,
"TotalOutputCount": -5,
"VertexCount": -2000000000)"},
        {"too small", R"("PhysicsSettingCount": 1,
"TotalInputCount": 0,
"TotalOutputCount": 0,
"VertexCount": 1)"},
        {"absent", R"("Version": 1)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this, a warning left over from the case before would satisfy the check for one
        // below.
        LogCapture::Lines().clear();
        VantorPhysics* physics = Physics(PhysicsFile(settings, -1.0f, c.meta));
        ASSERT_NE(physics, nullptr);
        // One MiB leaves ample room for the model and the rigs made so far, yet two thousand
        // million records of any size would go far beyond it.
        EXPECT_LT(_allocator.LiveBytes(), 1u << 20);
        const auto& rig = physics->GetRig();
        // The setting count acts as an upper limit: a claim of 2000000000 still gives the one
        // setting present, but a missing count reads as 0 and gives none. The other counts do not
        // hold records back.
        const bool claimsNoSettings = std::string(c.name) == "absent";
        EXPECT_EQ(rig.settingCount, claimsNoSettings ? 0 : 1);
        EXPECT_EQ(rig.inputs.GetSize(), claimsNoSettings ? 0 : 1);
        EXPECT_EQ(rig.outputs.GetSize(), claimsNoSettings ? 0 : 1);
        EXPECT_EQ(rig.particles.GetSize(), claimsNoSettings ? 0 : 2);
        EXPECT_TRUE(Logged("[VTR][W]"));

        Set("ParamOutA", 1.0f);
        physics->Stabilization(model);
        // The resting chain gives 3 * 2 = 6. Without a setting nothing is written, and the 1 set
        // just before has to survive.
        EXPECT_FLOAT_EQ(Value("ParamOutA"), claimsNoSettings ? 1.0f : 6.0f);
    }
}

// ---- Inputs ------------------------------------------------------------------------------

// The rest pose turns the chain by the inputs' angle, and an "Angle" output at particle 1
// reads it back: with a scale of 180/π the written value is the angle in degrees, negated
// twice (inputs push the other way unless reflected, and the output measures the turn
// back to the reference).
TEST_F(PhysicsTest, InputsAreNormalisedAroundTheMiddleOfTheParameterRange)
{
    // Normalization runs in two straight pieces that meet at the middle of the parameter's range.
    // "lower side stretched" takes -10 * (-20 / -10) = -20, and "around default" takes ParamIn2 at
    // 7.5, which is 2.5 above the middle 5: 2.5 * (6 / 5) + 4 = 7.
    const struct
    {
        const char* name;
        const char* parameter;
        float value;
        Range angle;
        bool reflect;
        float weight;
        // In degrees. All of them lie inside ParamOutA's range of -30 to 30, so clamping cannot
        // hide a wrong angle.
        float expected;
    } cases[] = {
        {"linear", "ParamIn", 5.0f, {-10, 10, 0}, false, 100, 5.0f},
        {"reflected", "ParamIn", 5.0f, {-10, 10, 0}, true, 100, -5.0f},
        {"half weight", "ParamIn", 5.0f, {-10, 10, 0}, false, 50, 2.5f},
        {"middle gives default", "ParamIn", 0.0f, {-10, 10, 3}, false, 100, 3.0f},
        {"lower side stretched", "ParamIn", -10.0f, {-20, 10, 0}, false, 100, -20.0f},
        {"upper side", "ParamIn", 10.0f, {-20, 10, 0}, false, 100, 10.0f},
        {"swapped range", "ParamIn", 10.0f, {10, -20, 0}, false, 100, 10.0f},
        {"middle, not default", "ParamIn2", 5.0f, {-10, 10, 4}, false, 100, 4.0f},
        {"around default", "ParamIn2", 7.5f, {-10, 10, 4}, false, 100, 7.0f},
        {"below default", "ParamIn2", 0.0f, {-10, 10, 4}, false, 100, -10.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Setting s = RestingChain({{"ParamOutA", "Angle", 1, RadiansToDegrees}},
                                 {{c.parameter, "Angle", c.weight, c.reflect}});
        s.angle = c.angle;
        VantorPhysics* physics = Physics(PhysicsFile({s}));
        ASSERT_NE(physics, nullptr);
        Set(c.parameter, c.value);
        // The rest pose takes the parameter's present value at once, without the smoothing of the
        // fixed steps, so one call is enough.
        physics->Stabilization(model);
        EXPECT_NEAR(Value("ParamOutA"), c.expected, 1e-3f);
    }
}

// The pull is turned with the second line using the X it has just turned: the chains of
// every physics file have been tuned against exactly this.
TEST_F(PhysicsTest, PullIsTurnedByTheInputAngle)
{
    // Both inputs are reflected, which keeps the signs as they are: 45 degrees and a pull of +1.
    // The setting has no outputs; the test reads the root particle itself.
    Setting s = RestingChain({}, {{"ParamIn", "Angle", 100, true}, {"ParamIn2", "X", 100, true}});
    s.angle = {-45, 45, 0};
    s.position = {-1, 1, 0};
    VantorPhysics* physics = Physics(PhysicsFile({s}));
    ASSERT_NE(physics, nullptr);
    Set("ParamIn", 10.0f);  // angle 45
    Set("ParamIn2", 10.0f); // X 1
    physics->Stabilization(model);
    const VantorVector2 root = physics->GetRig().particles[0].position;
    EXPECT_NEAR(root.X, std::sqrt(0.5f), 1e-5f);
    // This value tells the two rules apart. Y is the turned X times the sine, 0.7071 * -0.7071 =
    // -0.5, where an ordinary rotation of (1, 0) would give -0.7071.
    EXPECT_NEAR(root.Y, -0.5f, 1e-5f);
}

// ---- Outputs -----------------------------------------------------------------------------

// The chain at rest reads t = (0, 3); with a wind of (1, 0) it hangs at 45 degrees.
TEST_F(PhysicsTest, TranslationOutputsAreScaledByTheFileScale)
{
    VantorPhysics* physics = Physics(PhysicsFile({RestingChain({{"ParamOutA", "Y", 1, 2.0f},
                                                                {"ParamOutB", "X", 1, 2.0f},
                                                                {"ParamOutC", "X", 1, 2.0f, 100, true}})}));
    ASSERT_NE(physics, nullptr);

    physics->Stabilization(model);
    EXPECT_FLOAT_EQ(Value("ParamOutA"), 6.0f);
    EXPECT_FLOAT_EQ(Value("ParamOutB"), 0.0f);

    VantorPhysics::Options options;
    // The default gravity pulls just as hard along +Y, so the force is (1, 1) and the segment of
    // length 3 settles at 45 degrees.
    options.wind = VantorVector2(1.0f, 0.0f);
    physics->SetOptions(options);
    physics->Stabilization(model);
    // Either component of the segment is 3 * 0.7071 = 2.1213, and the scale of 2 makes it 4.2426.
    // That is within the 10 of ParamOutC, the narrowest of the three ranges.
    const float side = 3.0f * std::sqrt(0.5f) * 2.0f;
    EXPECT_NEAR(Value("ParamOutA"), side, 1e-4f);
    EXPECT_NEAR(Value("ParamOutB"), side, 1e-4f);
    EXPECT_NEAR(Value("ParamOutC"), -side, 1e-4f); // reflected

    // Stepping moves them too: the wind swings the chain sideways from its start pose.
    VantorPhysics* stepped = Physics(PhysicsFile({RestingChain({{"ParamOutB", "X", 1, 2.0f}})}, 30.0f));
    ASSERT_NE(stepped, nullptr);
    stepped->SetOptions(options);
    // ParamOutB still holds 4.24 from the other object. Clearing it means that a value above 1 at
    // the end has to come from the steps.
    Set("ParamOutB", 0.0f);
    for (int frame = 0; frame < 30; ++frame)
    {
        stepped->Evaluate(model, 1.0f / 30.0f);
    }
    EXPECT_GT(Value("ParamOutB"), 1.0f);
}

TEST_F(PhysicsTest, WriteRuleClampsRecordsAndBlends)
{
    // The output is radius * scale, clamped to the parameter's range and then blended by weight.
    // "halfway" gives 10 * 0.5 + 6 * 0.5 = 8. "clamped, then blended" cuts 40 down to 30 and then
    // takes half, 15; blending first would give 20.
    const struct
    {
        const char* name;
        float radius;
        float scale;
        float weight;
        float start;
        float expected;
        // The value as it was before clamping, here 4 * -10 = -40, or 0 if the output stayed above
        // the minimum. The next member does the same for the maximum.
        float below;
        float above;
    } cases[] = {
        {"replace", 3, 2, 100, 10, 6, 0, 0},
        {"halfway", 3, 2, 50, 10, 8, 0, 0},
        {"weight 0 keeps", 3, 2, 0, 10, 10, 0, 0},
        {"weight above 100 replaces", 3, 2, 250, 10, 6, 0, 0},
        {"below the range", 4, -10, 100, 0, -30, -40, 0},
        {"above the range", 4, 10, 100, 0, 30, 0, 40},
        {"clamped, then blended", 4, 10, 50, 0, 15, 0, 40},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Setting s = RestingChain({{"ParamOutA", "Y", 1, c.scale, c.weight}});
        s.vertices[1].radius = c.radius;
        VantorPhysics* physics = Physics(PhysicsFile({s}));
        ASSERT_NE(physics, nullptr);
        Set("ParamOutA", c.start);
        physics->Stabilization(model);
        EXPECT_FLOAT_EQ(Value("ParamOutA"), c.expected);
        EXPECT_FLOAT_EQ(physics->GetRig().outputs[0].valueBelowMinimum, c.below);
        EXPECT_FLOAT_EQ(physics->GetRig().outputs[0].valueExceededMaximum, c.above);
    }
}

TEST_F(PhysicsTest, AngleOutputReference)
{
    const struct
    {
        const char* name;
        VantorVector2 gravity;
        int vertex;
        bool reflect;
        // In radians, as the outputs have a scale of 1; 1.5707964 is a quarter turn.
        float expected;
    } cases[] = {
        {"default gravity", {0, -1}, 1, false, 0.0f},
        {"gravity to the right", {1, 0}, 1, false, -1.5707964f},
        {"gravity to the left", {-1, 0}, 1, false, 1.5707964f},
        {"reflected", {1, 0}, 1, true, 1.5707964f},
        {"later segments ignore gravity", {1, 0}, 2, false, 0.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Setting s = RestingChain({{"ParamOutA", "Angle", c.vertex, 1.0f, 100, c.reflect}});
        // The third particle gives vertex 2 a segment of its own. That segment is measured against
        // the one before it, and as both lie along +Y the angle is 0 whatever the gravity.
        s.vertices.push_back(Vertex{});
        VantorPhysics* physics = Physics(PhysicsFile({s}));
        ASSERT_NE(physics, nullptr);
        VantorPhysics::Options options;
        // The option changes the direction that the first segment is measured against. It does not
        // move the resting chain, which follows the inputs' angle, so gravity to the side shows up
        // as a quarter turn.
        options.gravity = c.gravity;
        physics->SetOptions(options);
        physics->Stabilization(model);
        EXPECT_NEAR(Value("ParamOutA"), c.expected, 1e-5f);
    }
}

// Later settings read, as inputs, what earlier settings have just written.
TEST_F(PhysicsTest, SettingsRunInFileOrder)
{
    const Setting first = RestingChain({{"ParamIn", "Y", 1, 2.0f}}); // writes 6
    const Setting second =
        RestingChain({{"ParamOutB", "Angle", 1, RadiansToDegrees}}, {{"ParamIn", "Angle"}});
    VantorPhysics* physics = Physics(PhysicsFile({first, second}));
    ASSERT_NE(physics, nullptr);
    physics->Stabilization(model);
    EXPECT_FLOAT_EQ(Value("ParamIn"), 6.0f);
    // The 6 just written to ParamIn is normalised to 6 degrees, 6 * (10 / 10). Inputs gathered for
    // both settings before the first had written would give 0 here.
    EXPECT_NEAR(Value("ParamOutB"), 6.0f, 1e-3f);
}

// ---- Fixed steps -------------------------------------------------------------------------
// ParamOutA reads the resting chain's Y (6 once a step has run), so the written value
// shows the interpolation weight: previous (0 before the first step) to current.

TEST_F(PhysicsTest, FixedRateStepsAndInterpolates)
{
    VantorPhysics* physics = Physics(PhysicsFile({RestingChain({{"ParamOutA", "Y", 1, 2.0f}})}, 30.0f));
    ASSERT_NE(physics, nullptr);

    physics->Evaluate(model, 0.05f); // one step, remainder half a step
    EXPECT_NEAR(physics->GetRemainingTime(), 0.05f - 1.0f / 30.0f, 1e-6f);
    // 0.05 s is one step of 0.0333 s with 0.0167 s left over, half a step. Halfway from the
    // previous output 0 to the current 6 is 3.
    EXPECT_NEAR(Value("ParamOutA"), 3.0f, 1e-4f);

    physics->Evaluate(model, 0.06f); // two steps, remainder 0.3 of a step
    EXPECT_NEAR(physics->GetRemainingTime(), 0.01f, 1e-6f);
    // 0.0167 + 0.06 leaves 0.01 s after two steps. By then the previous and the current output are
    // both 6, so the weight of 0.3 no longer shows.
    EXPECT_NEAR(Value("ParamOutA"), 6.0f, 1e-4f);

    physics->Evaluate(model, 0.01f); // no step: only the interpolation
    EXPECT_NEAR(physics->GetRemainingTime(), 0.02f, 1e-6f);
}

// The chain of every fixed step, followed by hand: inputs smoothed towards the frame's
// values by the share of the remaining time each step covers, normalised, turned, then
// each particle turned by the change of gravity, pushed by velocity and force, held at
// its radius and given its new velocity.
TEST_F(PhysicsTest, FixedStepsSwingTheChainAsThePendulumRuleSays)
{
    using Vantor::Framework::VantorMath;
    Setting s;
    s.inputs = {{"ParamIn", "Angle", 100, false}, {"ParamIn2", "X", 60, true}};
    s.angle = {-20, 20, 0};
    s.position = {-2, 2, 0};
    s.vertices = {Vertex{0, 0, 1, 1, 1, 0}, Vertex{0, 3, 0.95f, 0.9f, 1.5f, 3},
                  Vertex{0, 5, 0.8f, 0.7f, 2, 2}};
    VantorPhysics* physics = Physics(PhysicsFile({s}, 30.0f));
    ASSERT_NE(physics, nullptr);
    VantorPhysics::Options options;
    options.wind = VantorVector2(0.3f, 0.0f);
    physics->SetOptions(options);

    // The test's own copy of a particle: last is the position before the step, and gravity is the
    // direction used in the step before.
    struct P
    {
        VantorVector2 position, last, gravity, velocity;
        float mobility, delay, acceleration, radius;
    };
    // Has to match the rig's start pose: at rest, gravity along +Y, and each Y the sum of the
    // radii so far, 0, 3 and 5.
    std::vector<P> chain = {{{0, 0}, {0, 0}, {0, 1}, {0, 0}, 1, 1, 1, 0},
                            {{0, 3}, {0, 3}, {0, 1}, {0, 0}, 0.95f, 0.9f, 1.5f, 3},
                            {{0, 5}, {0, 5}, {0, 1}, {0, 0}, 0.8f, 0.7f, 2, 2}};
    auto turn = [](VantorVector2& v, float radian)
    {
        v.X = v.X * std::cos(radian) - v.Y * std::sin(radian);
        // Reads the X changed in the line above, the same rule that PullIsTurnedByTheInputAngle
        // checks. Swapping the lines or keeping the old X would part this chain from the simulated
        // one.
        v.Y = v.X * std::sin(radian) + v.Y * std::cos(radian);
    };
    auto normalised = [](float v, float pMin, float pMax, Range n)
    {
        const float mid = pMin + (pMax - pMin) / 2;
        if (v > mid)
        {
            // For example ParamIn2 at 9 with a range of -2 to 2: the middle is 5, so 4 * (2 / 5) +
            // 0 = 1.6.
            return (v - mid) * ((std::max(n.minimum, n.maximum) - n.defaultValue) / (pMax - mid)) +
                   n.defaultValue;
        }
        if (v < mid)
        {
            return (v - mid) * ((std::min(n.minimum, n.maximum) - n.defaultValue) / (pMin - mid)) +
                   n.defaultValue;
        }
        return n.defaultValue;
    };

    const float step = 1.0f / 30.0f;
    float remaining = 0.0f;
    float smoothedIn = 0.0f;
    float smoothedIn2 = 0.0f;
    const struct
    {
        // With the remainders carried over, these times give 1, 2, 0, 3, 1 and 2 steps. The frames
        // thus cover several steps in one call as well as a call without a step.
        float in, in2, dt;
    } frames[] = {{6, 2, 0.05f}, {-8, 9, 0.07f},  {-8, 9, 0.01f},
                  {3, 5, 0.1f},  {10, 0, 0.034f}, {-2, 7, 0.06f}};
    for (size_t f = 0; f < sizeof frames / sizeof frames[0]; ++f)
    {
        Set("ParamIn", frames[f].in);
        Set("ParamIn2", frames[f].in2);
        // On the first call the smoothed inputs start at the parameters' values. Starting from 0
        // would make the first step blend in a value that the model never had.
        if (f == 0)
        {
            smoothedIn = frames[f].in;
            smoothedIn2 = frames[f].in2;
        }
        physics->Evaluate(model, frames[f].dt);

        for (remaining += frames[f].dt; remaining >= step; remaining -= step)
        {
            // The share grows as the time runs out. In the second frame 0.0867 s remain, so the
            // steps take 0.385 and then 0.625 of the way, which moves ParamIn from 6 to 0.62 and
            // then to -4.77.
            const float w = step / remaining;
            smoothedIn = smoothedIn * (1 - w) + frames[f].in * w;
            smoothedIn2 = smoothedIn2 * (1 - w) + frames[f].in2 * w;
            // Negated because this input is not reflected. The X input in the next line is
            // reflected and keeps its sign; its 0.6 is the weight of 60 percent.
            const float angle = -normalised(smoothedIn, -10, 10, s.angle);
            VantorVector2 pull(normalised(smoothedIn2, 0, 10, s.position) * 0.6f, 0.0f);
            turn(pull, VantorMath::DegreesToRadian(-angle));

            chain[0].position = pull;
            const float radian = VantorMath::DegreesToRadian(angle);
            // A unit vector that is (0, 1) at angle 0, so an untilted chain hangs along +Y.
            const VantorVector2 gravity(std::sin(radian), std::cos(radian));
            // The root is placed by the pull and skipped here. The others go from the root
            // outwards, because each hangs from the new position of the one before it.
            for (size_t i = 1; i < chain.size(); ++i)
            {
                P& p = chain[i];
                const VantorVector2 force = gravity * p.acceleration + options.wind;
                p.last = p.position;
                // At 30 steps a second the factor step * 30 is 1, so the file's delay acts
                // unchanged; it scales the time a particle experiences.
                const float delay = p.delay * step * 30;
                VantorVector2 direction = p.position - chain[i - 1].position;
                // Turns the segment by a fifth of the change in gravity since the last step. The
                // stored gravity must therefore be replaced only at the end of the loop body.
                turn(direction, VantorMath::DirectionToRadian(p.gravity, gravity) / 5);
                p.position = chain[i - 1].position + direction + p.velocity * delay + force * delay * delay;
                VantorVector2 held = p.position - chain[i - 1].position;
                held.Normalize();
                // Velocity and force may stretch the segment, so only its direction is kept and
                // its length is set back to the radius.
                p.position = chain[i - 1].position + held * p.radius;
                // A small sideways offset is snapped to 0. With a position maximum of 2 the limit
                // is 0.002.
                if (std::fabs(p.position.X) < 0.001f * s.position.maximum)
                {
                    p.position.X = 0;
                }
                // Taken after the length has been restored and X snapped, so the velocity
                // describes the move really made and not the one the force asked for.
                p.velocity = (p.position - p.last) / delay * p.mobility;
                p.gravity = gravity;
            }
        }

        SCOPED_TRACE("frame " + std::to_string(f));
        ASSERT_NEAR(physics->GetRemainingTime(), remaining, 1e-6f);
        const auto& particles = physics->GetRig().particles;
        for (size_t i = 0; i < chain.size(); ++i)
        {
            EXPECT_NEAR(particles[static_cast<vtrInt32>(i)].position.X, chain[i].position.X, 1e-4f) << i;
            EXPECT_NEAR(particles[static_cast<vtrInt32>(i)].position.Y, chain[i].position.Y, 1e-4f) << i;
            EXPECT_NEAR(particles[static_cast<vtrInt32>(i)].velocity.X, chain[i].velocity.X, 1e-3f) << i;
            EXPECT_NEAR(particles[static_cast<vtrInt32>(i)].velocity.Y, chain[i].velocity.Y, 1e-3f) << i;
        }
    }
    // The chain has really swung: the test would pass on a chain that never moves otherwise.
    EXPECT_GT(std::fabs(chain[2].position.X), 0.25f);
}

TEST_F(PhysicsTest, WithoutRateEveryCallIsOneStep)
{
    VantorPhysics* physics = Physics(PhysicsFile({RestingChain({{"ParamOutA", "Y", 1, 2.0f}})}));
    ASSERT_NE(physics, nullptr);
    Set("ParamOutA", 5.0f);

    // The time is used up as one step whatever its length, so nothing remains. The call writes the
    // output from before that step, 0, over the 5 set above.
    physics->Evaluate(model, 0.1f); // writes the previous step's output: none yet
    EXPECT_EQ(physics->GetRemainingTime(), 0.0f);
    EXPECT_EQ(Value("ParamOutA"), 0.0f);

    physics->Evaluate(model, 0.02f);
    EXPECT_EQ(physics->GetRemainingTime(), 0.0f);
    // The first step's result, 3 * 2 = 6, arrives with this second call.
    EXPECT_FLOAT_EQ(Value("ParamOutA"), 6.0f);
}

TEST_F(PhysicsTest, TimeStepsThatChangeNothing)
{
    VantorPhysics* physics = Physics(PhysicsFile({RestingChain({{"ParamOutA", "Y", 1, 2.0f}})}, 30.0f));
    ASSERT_NE(physics, nullptr);
    physics->Evaluate(model, 0.05f);
    const float remaining = physics->GetRemainingTime();
    // A marker inside the parameter's range that differs from the previous output 0, the current 6
    // and any blend of them, so a write of any kind is noticed.
    Set("ParamOutA", -5.0f);

    // Infinity belongs with the ignored times here: the remainder stays as it was. A long finite
    // time is handled differently and clears it, as StallIsDropped shows.
    for (float dt : {0.0f, -0.1f, -std::numeric_limits<float>::infinity(),
                     std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        physics->Evaluate(model, dt);
        EXPECT_EQ(physics->GetRemainingTime(), remaining) << dt;
        EXPECT_EQ(Value("ParamOutA"), -5.0f) << dt;
    }
}

TEST_F(PhysicsTest, StallIsDropped)
{
    VantorPhysics* physics = Physics(PhysicsFile({RestingChain({{"ParamOutA", "Y", 1, 2.0f}})}, 30.0f));
    ASSERT_NE(physics, nullptr);
    physics->Evaluate(model, 0.05f); // one step: previous 0, current 6
    Set("ParamOutA", 5.0f);
    // The interpolation weight is 0 once the remainder is cleared, so the previous output 0
    // replaces the 5. The current output, 6, is not used.
    physics->Evaluate(model, 6.0f); // no step; the previous outputs are written
    EXPECT_EQ(physics->GetRemainingTime(), 0.0f);
    EXPECT_EQ(Value("ParamOutA"), 0.0f);

    physics->Evaluate(model, 1e30f);
    EXPECT_EQ(physics->GetRemainingTime(), 0.0f);
}

TEST_F(PhysicsTest, ResetPutsTheChainsBackAndKeepsTheRemainder)
{
    VantorPhysics* physics = Physics(HairPhysics);
    ASSERT_NE(physics, nullptr);
    VantorPhysics::Options options;
    options.gravity = VantorVector2(0.3f, -1.0f);
    options.wind = VantorVector2(2.0f, 0.0f);
    physics->SetOptions(options);
    for (int frame = 0; frame < 20; ++frame)
    {
        Set("ParamIn", static_cast<float>(frame % 7) - 3.0f);
        // Twenty frames make 0.42 s, or 25.2 steps at this file's 60 a second. The odd fifth of a
        // step leaves the remainder that the test needs to be above 0.
        physics->Evaluate(model, 0.021f);
    }
    const auto& particles = physics->GetRig().particles;
    // Makes sure that the chain has moved before Reset; otherwise the comparisons below would
    // prove nothing.
    ASSERT_NE(particles[2].position, particles[2].initialPosition);
    const float remaining = physics->GetRemainingTime();
    ASSERT_GT(remaining, 0.0f);

    physics->Reset();
    // The options go back to what the file says, so a caller that wants its own wind has to set it
    // again after a reset.
    EXPECT_EQ(physics->GetOptions().gravity, VantorVector2(0.0f, -1.0f));
    EXPECT_EQ(physics->GetOptions().wind, VantorVector2(0.0f, 0.0f));
    EXPECT_EQ(physics->GetRemainingTime(), remaining);
    // Particles 0 and 3 are left out: they are the roots of the two chains.
    for (int i : {1, 2, 4})
    {
        EXPECT_EQ(particles[i].position, particles[i].initialPosition) << i;
        EXPECT_EQ(particles[i].velocity, VantorVector2(0.0f, 0.0f)) << i;
    }
}

// The same inputs and time steps give the same outputs, bit for bit, for every object
// made from the same file.
TEST_F(PhysicsTest, FixedStepsAreReproducible)
{
    VantorModel* other = Load(ChainModel());
    ASSERT_NE(other, nullptr);
    // Display rates, a frame of three steps at 60 a second (0.05 s) and a frame without time,
    // mixed so that the remainder keeps changing.
    const float steps[] = {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 144.0f, 0.05f, 1.0f / 60.0f, 0.0f};

    auto run = [&](VantorModel* target)
    {
        VantorPhysics* physics = Physics(HairPhysics);
        std::vector<float> trace;
        if (physics == nullptr)
        {
            // An ASSERT returns without a value and cannot be used in a lambda that returns a
            // vector. The empty trace fails the size check after the runs instead.
            return trace;
        }
        for (int frame = 0; frame < 240; ++frame)
        {
            target->SetParameterValue(Id("ParamIn"), 8.0f * std::sin(frame * 0.11f));
            target->SetParameterValue(Id("ParamIn2"), 5.0f + 5.0f * std::sin(frame * 0.07f));
            physics->Evaluate(target, steps[frame % 6]);
            for (const char* id : {"ParamOutA", "ParamOutB", "ParamOutC"})
            {
                trace.push_back(target->GetParameterValue(Id(id)));
            }
        }
        return trace;
    };

    const std::vector<float> first = run(model);
    const std::vector<float> second = run(other);
    ASSERT_EQ(first.size(), 240u * 3u);
    ASSERT_EQ(first.size(), second.size());
    float lowest[3] = {1e9f, 1e9f, 1e9f};
    float highest[3] = {-1e9f, -1e9f, -1e9f};
    for (size_t i = 0; i < first.size(); ++i)
    {
        // Compared exactly, without a tolerance. The two runs share neither the model nor the
        // physics object, so state kept outside them would show up here.
        ASSERT_EQ(first[i], second[i]) << "value " << i;
        ASSERT_TRUE(std::isfinite(first[i]));
        // The trace holds the three outputs of a frame in turn, so i % 3 picks the output: 0 for
        // ParamOutA, 1 for ParamOutB, 2 for ParamOutC.
        lowest[i % 3] = std::min(lowest[i % 3], first[i]);
        highest[i % 3] = std::max(highest[i % 3], first[i]);
    }
    // Every output really swings, the "X" one included.
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_GT(highest[k] - lowest[k], 0.1f) << "output " << k;
    }
}

// ---- Files that do not fit the model or hold absurd numbers ------------------------------

TEST_F(PhysicsTest, OutputsWithoutAValueLeaveTheirParameterAlone)
{
    const struct
    {
        const char* name;
        Out output;
        int vertices;
    } cases[] = {
        {"vertex index past the chain", {"ParamOutA", "Angle", 2}, 2},
        {"vertex index 0", {"ParamOutA", "Angle", 0}, 2},
        {"negative vertex index", {"ParamOutA", "X", -3}, 2},
        {"huge vertex index", {"ParamOutA", "X", 2000000000}, 2},
        {"unknown type", {"ParamOutA", "Z", 1}, 2},
        {"empty type", {"ParamOutA", "", 1}, 2},
        {"no particles", {"ParamOutA", "Angle", 1}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The second input has an unknown type as well, so inputs the rig cannot use are present
        // in every case.
        Setting s = RestingChain({c.output}, {{"ParamIn", "X"}, {"ParamIn", "Typo"}});
        // A size of 0 removes the root too and leaves a setting without particles; a size of 2
        // changes nothing.
        s.vertices.resize(c.vertices);
        VantorPhysics* physics = Physics(PhysicsFile({s}, 30.0f));
        ASSERT_NE(physics, nullptr);
        Set("ParamOutA", 7.0f);
        Set("ParamIn", 4.0f);
        // The rest pose and the steps both write outputs, so the parameter has to keep its 7
        // through either of them.
        physics->Stabilization(model);
        for (int frame = 0; frame < 5; ++frame)
        {
            physics->Evaluate(model, 0.04f);
        }
        EXPECT_EQ(Value("ParamOutA"), 7.0f);
    }
}

TEST_F(PhysicsTest, IdsTheModelLacksAreIgnored)
{
    // The unknown output stands before the known one, so skipping it must not end the loop over
    // the outputs.
    VantorPhysics* physics = Physics(PhysicsFile({RestingChain(
        {{"NoSuchOutput", "Y", 1, 2.0f}, {"ParamOutA", "Y", 1, 2.0f}}, {{"NoSuchInput", "Angle"}})}));
    ASSERT_NE(physics, nullptr);
    physics->Stabilization(model);
    physics->Evaluate(model, 0.1f);
    physics->Evaluate(model, 0.1f);
    EXPECT_FLOAT_EQ(Value("ParamOutA"), 6.0f);
    EXPECT_EQ(Value("NoSuchOutput"), 0.0f);
    // The lookup gives an unknown id an index past the model's own parameters, and not -1. Code
    // that tests for a missing parameter has to compare with the count.
    EXPECT_GE(physics->GetRig().outputs[0].destinationParameterIndex, model->GetParameterCount());
}

TEST_F(PhysicsTest, AbsurdNumbersNeitherCrashNorPoisonTheModel)
{
    // Ten to the power of 45 lies above the largest float, about 3.4e38.
    const std::string huge = "1" + std::string(45, '0'); // reads as infinity
    // The third output names vertex 2 in a chain of two particles, so one without a value runs
    // along in every case.
    const std::string base = PhysicsFile(
        {RestingChain(
            {{"ParamOutA", "Angle", 1, 1.0f}, {"ParamOutB", "X", 1, 1.0f}, {"ParamOutC", "Y", 2, 1.0f}},
            {{"ParamIn", "X"}, {"ParamIn", "Angle"}, {"ParamIn2", "Y"}})},
        30.0f);
    // Each case replaces the nth occurrence of a member in the file; the members of the
    // chain's second particle (the root's are not simulated) come second.
    const struct
    {
        const char* name;
        std::string from;
        std::string to;
        // Counted from 1 in file order. The fourth "Weight", for example, is the first output's
        // because three inputs come before it, and the third "X": 0 is the root's because gravity
        // and wind come first.
        int nth;
        bool finiteChain = false; // sound numbers: the chain itself must stay finite
    } cases[] = {
        {"infinite radius", "\"Radius\": 3", "\"Radius\": " + huge, 1},
        {"negative infinite radius", "\"Radius\": 3", "\"Radius\": -" + huge, 1},
        {"zero radius", "\"Radius\": 3", "\"Radius\": 0", 1, true},
        {"infinite delay", "\"Delay\": 1", "\"Delay\": " + huge, 2},
        {"zero delay", "\"Delay\": 1", "\"Delay\": 0", 2, true},
        {"infinite acceleration", "\"Acceleration\": 1", "\"Acceleration\": " + huge, 2},
        {"zero acceleration", "\"Acceleration\": 1", "\"Acceleration\": 0", 2, true},
        {"infinite mobility", "\"Mobility\": 1", "\"Mobility\": " + huge, 2},
        {"infinite input weight", "\"Weight\": 100", "\"Weight\": " + huge, 1},
        {"infinite output weight", "\"Weight\": 100", "\"Weight\": -" + huge, 4},
        {"infinite scale", "\"Scale\": 1", "\"Scale\": " + huge, 1},
        {"infinite normalization", "\"Maximum\": 10", "\"Maximum\": " + huge, 1},
        {"infinite root position", "\"X\": 0", "\"X\": " + huge, 3},
        {"infinite rate", "\"Fps\": 30", "\"Fps\": " + huge, 1},
        {"huge rate", "\"Fps\": 30", "\"Fps\": 1000000000000000000000000000000", 1},
        {"tiny rate", "\"Fps\": 30", "\"Fps\": 0.00000000000000000000000000000000000000000001", 1},
        {"negative rate", "\"Fps\": 30", "\"Fps\": -30", 1},
        {"rate as text", "\"Fps\": 30", "\"Fps\": \"fast\"", 1},
        {"settings are no objects", "\"PhysicsSettings\": [", "\"PhysicsSettings\": [ 1, \"a\", null, ", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string text = base;
        size_t at = text.find(c.from);
        // Stops as soon as nothing is found: npos + 1 wraps round to 0, and the search would start
        // again from the beginning of the text.
        for (int n = 1; n < c.nth && at != std::string::npos; ++n)
        {
            at = text.find(c.from, at + 1);
        }
        // Without this check, a change in how the builder writes numbers or members would leave
        // the file unaltered and the case would test nothing.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);

        VantorPhysics* physics = Physics(text);
        ASSERT_NE(physics, nullptr);
        Set("ParamIn", 3.0f);
        Set("ParamIn2", 9.0f);
        physics->Stabilization(model);
        ExpectFiniteParameters("stabilization");
        for (float dt : {1.0f / 60.0f, 0.0f, -1.0f, 0.25f, 1e-30f, 4.9f, 1.0f / 30.0f, 1e30f, 1.0f / 60.0f})
        {
            physics->Evaluate(model, dt);
        }
        ExpectFiniteParameters("evaluate");
        EXPECT_TRUE(std::isfinite(physics->GetRemainingTime()));
        // With infinite numbers the particles themselves may stop being finite, and the promise
        // covers the model's parameters alone. The cases with a zero demand more, since a chain
        // can be simulated with those.
        if (c.finiteChain)
        {
            const auto& particles = physics->GetRig().particles;
            for (vtrInt32 i = 0; i < particles.GetSize(); ++i)
            {
                EXPECT_TRUE(std::isfinite(particles[i].position.X) && std::isfinite(particles[i].position.Y))
                    << i;
            }
        }
        // State spoiled by the earlier frames may still be there, so the run goes on after a reset
        // and is checked once more.
        physics->Reset();
        physics->Evaluate(model, 0.1f);
        ExpectFiniteParameters("after reset");
    }
}

// NaN in an input parameter (someone else's fault) reads as the middle of its range, and
// once it is gone the smoothed input follows the parameter again instead of staying NaN.
TEST_F(PhysicsTest, NaNInputRecovers)
{
    Setting s = RestingChain({{"ParamOutA", "Angle", 1, RadiansToDegrees}}, {{"ParamIn", "Angle"}});
    // Halving the velocity that is carried over makes the swing die down in time for the
    // comparison at the end.
    s.vertices[1].mobility = 0.5f;
    VantorPhysics* physics = Physics(PhysicsFile({s}, 30.0f));
    ASSERT_NE(physics, nullptr);
    float* values = vtrGetParameterValues(model->GetModel());
    const vtrInt32 in = model->GetParameterIndex(Id("ParamIn"));
    // Written straight into the model core's array, past SetParameterValue, as other code holding
    // that pointer could do.
    values[in] = std::numeric_limits<float>::quiet_NaN();
    for (int frame = 0; frame < 10; ++frame)
    {
        physics->Evaluate(model, 0.05f);
        // The middle of ParamIn's range gives the default angle of 0, so the chain hangs straight
        // and the output stays exactly 0.
        EXPECT_EQ(Value("ParamOutA"), 0.0f);
    }

    // A smoothed input that had once become NaN would stay so, because old * (1 - w) + new * w is
    // NaN for any new value. Reaching 5 again shows that it was kept out.
    values[in] = 5.0f;
    for (int frame = 0; frame < 120; ++frame)
    {
        physics->Evaluate(model, 0.05f);
    }
    // 120 frames of 0.05 s are about 180 steps. The tolerance of half a degree leaves room for
    // what is left of the swing.
    EXPECT_NEAR(Value("ParamOutA"), 5.0f, 0.5f);
}

} // namespace
