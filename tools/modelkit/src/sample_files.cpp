// The sample model's folder: model3.json and every file it names. Header counts (motions,
// physics, user data, motion sync) are computed from the content they describe.
#include "modelkit/sample.h"
#include "sample_json.h"
#include "sample_layout.h"

#include <fstream>
#include <stdexcept>

namespace modelkit
{
namespace
{

using sample::Json;

// These names feed both the references in modelJson and the list in sampleJsonFiles, so a rename
// here changes the reference and the written file together. Strings at namespace scope initialise
// in the order they are defined, so kName must stay above the names built from it.
const std::string kName = kSampleModelName;
const std::string kMocFile = kName + ".moc3";
const std::string kTextureFile = kName + ".2048/texture_00.png";
const std::string kPhysicsFile = kName + ".physics3.json";
const std::string kPoseFile = kName + ".pose3.json";
const std::string kDisplayInfoFile = kName + ".vdi3.json";
const std::string kUserDataFile = kName + ".userdata3.json";
const std::string kMotionSyncFile = kName + ".motionsync3.json";
const std::string kIdleFile = "motions/idle.motion3.json";
const std::string kTapFile = "motions/tap_body.motion3.json";

// The iterator pair selects the vector's range constructor, so the text is copied byte for byte
// and UTF-8 names keep their encoding.
std::vector<uint8_t> bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// ---- Motions --------------------------------------------------------------------------------

// One curve of a motion3.json file, built point by point; it counts its segments and points
// the way the reader decodes them.
class Curve
{
public:
    // The starting point goes in as a bare time and value with no type code before it; each later
    // segment puts its code first.
    Curve(std::string target, std::string id, float time, float value)
        : target_(std::move(target)), id_(std::move(id)), last_time_(time), last_value_(value)
    {
        segments_json_ = Json::array({time, value});
    }

    // Type codes are 0 linear, 1 Bezier, 2 stepped and 3 inverse stepped. The three one-point
    // kinds add a single time and value; calls chain because each returns the same curve.
    Curve& linear(float t, float v) { return segment(0, {t, v}); }
    Curve& stepped(float t, float v) { return segment(2, {t, v}); }
    Curve& inverseStepped(float t, float v) { return segment(3, {t, v}); }
    // A Bezier segment that eases out of the last point and into (t, v).
    Curve& ease(float t, float v)
    {
        // The control points sit at one and two thirds of the time span, so time advances evenly
        // along the curve, and they repeat the old and new values, so it is flat at both ends.
        // From (0, 0), ease(1.0, 6) writes (0.333, 0), (0.667, 6) and (1, 6).
        const float t0 = last_time_, v0 = last_value_, span = t - t0;
        return segment(1, {t0 + span / 3.0f, v0, t0 + span * 2.0f / 3.0f, v, t, v});
    }

    // Four ease calls give 4 segments and 13 points: the starting point plus three for each
    // segment.
    int segmentCount() const { return segments_; }
    int pointCount() const { return points_; }
    Json json() const
    {
        return Json::object({{"Target", target_}, {"Id", id_}, {"Segments", segments_json_}});
    }

private:
    // All the segment builders end here, so the JSON, the counts and the last point change
    // together. The numbers must be time and value pairs, at least one pair, with the segment's
    // end point last. Times are not compared with the previous point, so callers must list them in
    // rising order.
    Curve& segment(int type, std::initializer_list<float> numbers)
    {
        segments_json_.push(type);
        for (float n : numbers)
            segments_json_.push(n);
        ++segments_;
        // Six numbers for a Bezier add 3 points and two numbers for the other kinds add 1; the
        // type code is not in the list and must not be counted.
        points_ += static_cast<int>(numbers.size()) / 2;
        // The final pair is where the next segment starts, and ease needs it to place its first
        // control point.
        last_time_ = *(numbers.end() - 2);
        last_value_ = *(numbers.end() - 1);
        return *this;
    }

    std::string target_, id_;
    Json segments_json_;
    int segments_ = 0;
    // Starts at 1 because the constructor has already written the starting point, which belongs to
    // no segment.
    int points_ = 1;
    // End of the curve so far. Only ease reads it back, but every segment kind must update it, or
    // an ease after a linear key would start from an old point.
    float last_time_, last_value_;
};

// A text marker fired at a time in the motion, in seconds from its start. Its byte length goes
// into the motion's header.
struct Event
{
    float time;
    std::string value;
};

// Joins finished curves and events into one motion document. Counts and sizes are added up in the
// same loops that build the lists, so they cannot drift from the content. The duration is not
// derived: the caller must pass one that covers the last key. For the idle motion the totals are 7
// curves, 21 segments and 54 points.
std::string motionJson(float duration, bool loop, const std::vector<Curve>& curves,
                       const std::vector<Event>& events)
{
    int segments = 0, points = 0, eventBytes = 0;
    Json curveList = Json::array();
    for (const Curve& c : curves)
    {
        segments += c.segmentCount();
        points += c.pointCount();
        curveList.push(c.json());
    }
    Json eventList = Json::array();
    for (const Event& e : events)
    {
        // Counts bytes, not characters, so a non-ASCII event text would add more than its visible
        // length. The two tap events, "wave_start" and "wave_end", give 10 + 8 = 18.
        eventBytes += static_cast<int>(e.value.size());
        eventList.push(Json::object({{"Time", e.time}, {"Value", e.value}}));
    }
    Json meta = Json::object({{"Duration", duration},
                              {"Fps", 30},
                              {"Loop", loop},
                              {"AreBeziersRestricted", true},
                              {"CurveCount", static_cast<int>(curves.size())},
                              {"TotalSegmentCount", segments},
                              {"TotalPointCount", points},
                              {"UserDataCount", static_cast<int>(events.size())},
                              {"TotalUserDataSize", eventBytes}});
    return Json::object({{"Version", 3}, {"Meta", meta}, {"Curves", curveList}, {"UserData", eventList}})
        .text();
}

// The idle loop: a slow sway of head and body, breathing, and a glance to the side.
std::string idleMotion()
{
    // Every curve here starts at 0 and is back at 0 at 4.0 s, the duration passed below, so the
    // loop restarts without a jump. A new curve has to close in the same way.
    std::vector<Curve> c;
    // The chain returns a reference to the temporary curve, and push_back copies it before the
    // temporary ends at the semicolon.
    c.push_back(
        Curve("Parameter", "ParamAngleX", 0, 0).ease(1.0f, 6).ease(2.2f, -5).ease(3.2f, 3).ease(4.0f, 0));
    c.push_back(Curve("Parameter", "ParamAngleY", 0, 0).ease(2.0f, -3).ease(4.0f, 0));
    c.push_back(Curve("Parameter", "ParamAngleZ", 0, 0).ease(1.3f, -4).ease(2.6f, 4).ease(4.0f, 0));
    // Linear keys give the body a constant speed between turning points, unlike the eased head
    // curves, which slow down at each key.
    c.push_back(Curve("Parameter", "ParamBodyAngleX", 0, 0)
                    .linear(1.0f, 2)
                    .linear(2.0f, 0)
                    .linear(3.0f, -2)
                    .linear(4.0f, 0));
    c.push_back(Curve("Parameter", "ParamBodyAngleZ", 0, 0).ease(2.0f, 2).ease(4.0f, 0));
    // One breath fills the loop: up to 1 at the middle and back to 0 at the end, the full range of
    // the parameter.
    c.push_back(Curve("Parameter", "ParamBreath", 0, 0).ease(2.0f, 1).ease(4.0f, 0));
    // Looks aside at 1.4 s and back at 2.6 s: a held value, then a jump back.
    c.push_back(Curve("Parameter", "ParamEyeBallX", 0, 0)
                    .stepped(1.4f, 0.5f)
                    .linear(2.6f, 0.5f)
                    .inverseStepped(2.8f, 0)
                    .linear(4.0f, 0));
    // The duration equals the time of the last keys. If a key moves past 4.0, this number has to
    // move with it, since motionJson does not look at key times.
    return motionJson(4.0f, true, c, {{2.0f, "idle_half"}});
}

// Tapping the body: pose B waves the right arm while she smiles, then pose A comes back.
std::string tapMotion()
{
    std::vector<Curve> c;
    // Targets the model as a whole rather than a parameter, and holds its opacity at 1 up to the
    // end of the clip.
    c.push_back(Curve("Model", "Opacity", 0, 1).linear(2.6f, 1));
    // Swings between 10 and -10, the limits of ParamArmRB, with 0.3 s per stroke. It comes to rest
    // at 1.8 s, before the arms are switched back at 2.2 s, so the waving arm does not vanish in
    // mid-swing.
    c.push_back(Curve("Parameter", "ParamArmRB", 0, 0)
                    .ease(0.3f, 10)
                    .ease(0.6f, -10)
                    .ease(0.9f, 10)
                    .ease(1.2f, -10)
                    .ease(1.5f, 10)
                    .ease(1.8f, 0)
                    .linear(2.6f, 0));
    // Both eyes get the same keys, so they close and open together.
    for (const char* id : {"ParamEyeLSmile", "ParamEyeRSmile"})
    {
        c.push_back(Curve("Parameter", id, 0, 0).ease(0.3f, 1).linear(1.9f, 1).ease(2.3f, 0).linear(2.6f, 0));
    }
    c.push_back(Curve("Parameter", "ParamMouthForm", 0, 0).ease(0.3f, 1).linear(2.0f, 1).ease(2.4f, 0));
    // Uneven heights at short intervals look like a few spoken syllables. The last key is at 1.3
    // s, well before the clip ends, and leaves the mouth shut.
    c.push_back(Curve("Parameter", "ParamMouthOpenY", 0, 0)
                    .linear(0.2f, 0.6f)
                    .linear(0.4f, 0.2f)
                    .linear(0.6f, 0.7f)
                    .linear(0.8f, 0.1f)
                    .linear(1.0f, 0.5f)
                    .linear(1.3f, 0));
    c.push_back(Curve("Parameter", "ParamCheek", 0, 0).ease(0.4f, 1).linear(2.0f, 1).ease(2.5f, 0));
    // The head tilt is held at -8 until the wave has come to rest at 1.8 s, and then eases back.
    c.push_back(Curve("Parameter", "ParamAngleZ", 0, 0).ease(0.5f, -8).linear(1.8f, -8).ease(2.4f, 0));
    c.push_back(Curve("Parameter", "ParamBodyAngleX", 0, 0).ease(0.5f, 4).ease(2.4f, 0));
    // The pose follows these part parameters; stepped keys switch the arms at once.
    c.push_back(Curve("PartOpacity", "PartArmA", 0, 1).stepped(0.05f, 0).stepped(2.2f, 1).linear(2.6f, 1));
    // Mirrors the PartArmA curve with the same times and opposite values, so one arm pose is on
    // while the other is off: B from 0.05 s to 2.2 s, A before and after. If the times differed
    // between the two curves, both arms or neither would be asked for in the gap.
    c.push_back(Curve("PartOpacity", "PartArmB", 0, 0).stepped(0.05f, 1).stepped(2.2f, 0).linear(2.6f, 0));
    // Plays once. The two events carry the same times as the arm switches, so those numbers must
    // change together.
    return motionJson(2.6f, false, c, {{0.05f, "wave_start"}, {2.2f, "wave_end"}});
}

// ---- Expressions ----------------------------------------------------------------------------

struct ExpressionParameter
{
    // One parameter change within an expression. The pointers are not copied, so the strings must
    // outlive the struct; the callers here pass literals.
    const char* id;
    float value;
    const char* blend;
};

// Writes one expression file with a fade of 0.3 s each way. Blend words and ids are written as
// given without a check, so a misspelt one ends up in the file.
std::string expressionJson(std::initializer_list<ExpressionParameter> parameters)
{
    Json list = Json::array();
    for (const ExpressionParameter& p : parameters)
    {
        list.push(Json::object({{"Id", p.id}, {"Value", p.value}, {"Blend", p.blend}}));
    }
    return Json::object({{"Type", "Tavrin Expression"},
                         {"FadeInTime", 0.3f},
                         {"FadeOutTime", 0.3f},
                         {"Parameters", list}})
        .text();
}

// An expression's text together with the path it will have. modelJson lists the name and path, and
// sampleJsonFiles writes the text to that same path.
struct ExpressionFile
{
    std::string name;
    std::string path;
    std::string text;
};

std::vector<ExpressionFile> expressions()
{
    return {
        {"Smile", "expressions/Smile.exp3.json",
         expressionJson({{"ParamEyeLSmile", 1, "Add"},
                         {"ParamEyeRSmile", 1, "Add"},
                         {"ParamMouthForm", 1, "Add"},
                         {"ParamCheek", 0.6f, "Overwrite"}})},
        {"Surprised", "expressions/Surprised.exp3.json",
         expressionJson({{"ParamBrowLY", 0.8f, "Add"},
                         {"ParamBrowRY", 0.8f, "Add"},
                         {"ParamMouthOpenY", 0.5f, "Add"},
                         {"ParamMouthForm", -0.3f, "Add"},
                         {"ParamEyeBallY", 0.2f, "Overwrite"}})},
        {"Angry", "expressions/Angry.exp3.json",
         expressionJson({{"ParamBrowLY", -0.8f, "Add"},
                         {"ParamBrowRY", -0.8f, "Add"},
                         {"ParamMouthForm", -1, "Add"},
                         {"ParamEyeLOpen", 0.8f, "Multiply"},
                         {"ParamEyeROpen", 0.8f, "Multiply"}})},
    };
}

// ---- Physics --------------------------------------------------------------------------------

struct Pendulum
{
    // One hair strand group: its setting id, its display name and the parameter it drives.
    std::string id, name, output;
    float headWeight, bodyWeight; // percent, for the head and the body angle inputs
    // Runs from the fixed root downwards. At least two are needed, because the output in
    // physicsJson reads the vertex with index 1.
    std::vector<Json> vertices;
};

// X is always 0, so a chain hangs straight at rest. Radius has to equal the distance to the vertex
// before it: for the back hair Y goes 0, 8, 16 and the radii are 0, 8, 8.
Json vertex(float y, float mobility, float delay, float acceleration, float radius)
{
    return Json::object({{"Position", Json::object({{"X", 0}, {"Y", y}})},
                         {"Mobility", mobility},
                         {"Delay", delay},
                         {"Acceleration", acceleration},
                         {"Radius", radius}});
}

// Describes one parameter that drives a pendulum. Type "X" feeds it as a sideways shift of the
// root and "Angle" as a tilt.
Json input(const char* id, float weight, const char* type)
{
    return Json::object({{"Source", Json::object({{"Target", "Parameter"}, {"Id", id}})},
                         {"Weight", weight},
                         {"Type", type},
                         {"Reflect", false}});
}

// Three pendulums swing the front, side and back hair from the head and body angles.
std::string physicsJson()
{
    const std::vector<Pendulum> pendulums = {
        {"PhysicsSettingFront",
         "前髪",
         "ParamHairFront",
         60,
         40,
         {vertex(0, 1, 1, 1, 0), vertex(10, 0.95f, 0.9f, 1.5f, 10)}},
        {"PhysicsSettingSide",
         "横髪",
         "ParamHairSide",
         70,
         30,
         {vertex(0, 1, 1, 1, 0), vertex(12, 0.92f, 0.85f, 1.3f, 12)}},
        {"PhysicsSettingBack",
         "後ろ髪",
         "ParamHairBack",
         80,
         40,
         {vertex(0, 1, 1, 1, 0), vertex(8, 0.9f, 0.8f, 1.2f, 8), vertex(16, 0.85f, 0.75f, 1.2f, 8)}},
    };
    // Totals for the header, gathered while the settings are written. The three pendulums give 12
    // inputs, 3 outputs and 2 + 2 + 3 = 7 vertices.
    int inputs = 0, outputs = 0, vertices = 0;
    Json settings = Json::array(), dictionary = Json::array();
    for (const Pendulum& p : pendulums)
    {
        // The turn (X) and the tilt (Z) of the head share one weight, and those of the body share
        // the other.
        Json in = Json::array(
            {input("ParamAngleX", p.headWeight, "X"), input("ParamAngleZ", p.headWeight, "Angle"),
             input("ParamBodyAngleX", p.bodyWeight, "X"), input("ParamBodyAngleZ", p.bodyWeight, "Angle")});
        // Index 1 is the first vertex below the root; the root itself does not swing. The angle
        // found there is scaled and written to the hair parameter.
        Json out = Json::array(
            {Json::object({{"Destination", Json::object({{"Target", "Parameter"}, {"Id", p.output}})},
                           {"VertexIndex", 1},
                           {"Scale", 2.5f},
                           {"Weight", 100},
                           {"Type", "Angle"},
                           {"Reflect", false}})});
        Json verts = Json::array();
        for (const Json& v : p.vertices)
            verts.push(v);
        // The 4 and the 1 below repeat the number of entries in the two arrays above by hand, so
        // adding an input or an output means changing them as well.
        inputs += 4;
        outputs += 1;
        vertices += static_cast<int>(p.vertices.size());
        // The inputs are mapped onto this range before they move the pendulum; position and angle
        // use the same limits.
        const Json range = Json::object({{"Minimum", -10}, {"Default", 0}, {"Maximum", 10}});
        settings.push(
            Json::object({{"Id", p.id},
                          {"Input", in},
                          {"Output", out},
                          {"Vertices", verts},
                          {"Normalization", Json::object({{"Position", range}, {"Angle", range}})}}));
        // Display names go into a separate dictionary tied to the setting by id, so both must use
        // p.id.
        dictionary.push(Json::object({{"Id", p.id}, {"Name", p.name}}));
    }
    Json meta =
        Json::object({{"PhysicsSettingCount", static_cast<int>(pendulums.size())},
                      {"TotalInputCount", inputs},
                      {"TotalOutputCount", outputs},
                      {"VertexCount", vertices},
                      {"EffectiveForces", Json::object({{"Gravity", Json::object({{"X", 0}, {"Y", -1}})},
                                                        {"Wind", Json::object({{"X", 0}, {"Y", 0}})}})},
                      {"Fps", 30},
                      {"PhysicsDictionary", dictionary}});
    return Json::object({{"Version", 3}, {"Meta", meta}, {"PhysicsSettings", settings}}).text();
}

// ---- Pose, display information, user data, motion sync --------------------------------------

std::string poseJson()
{
    // One group with two alternatives, of which the pose shows one at a time. The ids are the
    // parts whose opacity curves tapMotion switches.
    const Json group = Json::array({Json::object({{"Id", "PartArmA"}, {"Link", Json::array()}}),
                                    Json::object({{"Id", "PartArmB"}, {"Link", Json::array()}})});
    // Groups is an array of arrays: the braces wrap the group in an outer array with one element.
    return Json::object({{"Type", "Tavrin Pose"}, {"FadeInTime", 0.5f}, {"Groups", Json::array({group})}})
        .text();
}

// Takes ids and names from the tables in sample_layout.cpp, so a parameter or part added there
// shows up here without an edit.
std::string displayInfoJson()
{
    Json parameters = Json::array(), groups = Json::array(), parts = Json::array();
    for (const sample::SampleParameter& p : sample::sampleParameters())
    {
        parameters.push(Json::object({{"Id", p.id}, {"GroupId", p.group}, {"Name", p.name}}));
    }
    for (const sample::SampleGroup& g : sample::sampleParameterGroups())
    {
        groups.push(Json::object({{"Id", g.id}, {"GroupId", ""}, {"Name", g.name}}));
    }
    for (const sample::SamplePart& p : sample::sampleParts())
        parts.push(Json::object({{"Id", p.id}, {"Name", p.name}}));
    // Pairs of parameters that an editor can show as one two-dimensional control, X first and Y
    // second. These ids are written by hand and must follow any rename in sampleParameters.
    const Json combined = Json::array({Json::array({"ParamAngleX", "ParamAngleY"}),
                                       Json::array({"ParamEyeBallX", "ParamEyeBallY"}),
                                       Json::array({"ParamBodyAngleX", "ParamBodyAngleY"})});
    return Json::object({{"Version", 3},
                         {"Parameters", parameters},
                         {"ParameterGroups", groups},
                         {"Parts", parts},
                         {"CombinedParameters", combined}})
        .text();
}

// Attaches a text tag to single meshes. The ids are the names of atlas pieces in
// sample_layout.cpp.
std::string userDataJson()
{
    const std::vector<std::pair<std::string, std::string>> tags = {
        {"Cheek", "blush"}, {"HairShine", "shine"}, {"IrisL", "eye"}, {"IrisR", "eye"}};
    Json list = Json::array();
    int size = 0;
    for (const auto& [id, value] : tags)
    {
        list.push(Json::object({{"Target", "ArtMesh"}, {"Id", id}, {"Value", value}}));
        // Only the value's bytes count, not the id: 5 + 5 + 3 + 3 = 16 for these four tags.
        size += static_cast<int>(value.size());
    }
    return Json::object({{"Version", 3},
                         {"Meta", Json::object({{"UserDataCount", static_cast<int>(tags.size())},
                                                {"TotalUserDataSize", size}})},
                         {"UserData", list}})
        .text();
}

// The mouth follows the analysed vowels: each audio parameter maps to one mouth shape.
std::string motionSyncJson()
{
    // One analysed sound and the mouth it should produce; open goes to ParamMouthOpenY and form to
    // ParamMouthForm.
    struct Vowel
    {
        const char* id;
        const char* name;
        float open, form;
    };
    // Silence has a row of its own with both values at 0, so the mouth has a shape to return to
    // when no vowel is heard.
    const std::vector<Vowel> vowels = {{"A", "あ", 1.0f, 0.0f},  {"I", "い", 0.3f, 1.0f},
                                       {"U", "う", 0.4f, -0.8f}, {"E", "え", 0.6f, 0.6f},
                                       {"O", "お", 0.8f, -0.6f}, {"Silence", "無音", 0.0f, 0.0f}};
    Json audio = Json::array(), mappings = Json::array();
    for (const Vowel& v : vowels)
    {
        // The id written here must be the same as in the mapping below, as it is the only link
        // between a sound and its mouth shape; one loop writes both.
        audio.push(Json::object(
            {{"Name", v.name}, {"Id", v.id}, {"Min", 0}, {"Max", 1}, {"Scale", 1}, {"Enabled", true}}));
        // Each sound sets both mouth parameters, so none is left over from the sound before. "U",
        // for example, gives 0.4 open and -0.8 form.
        mappings.push(Json::object(
            {{"Type", "Shape"},
             {"Id", v.id},
             {"Targets", Json::array({Json::object({{"Id", "ParamMouthOpenY"}, {"Value", v.open}}),
                                      Json::object({{"Id", "ParamMouthForm"}, {"Value", v.form}})})}}));
    }
    // Min and Max repeat the ranges of these two parameters in sampleParameters and have to be
    // changed along with them.
    const Json model = Json::array({Json::object({{"Name", "口　開閉"},
                                                  {"Id", "ParamMouthOpenY"},
                                                  {"Min", 0},
                                                  {"Max", 1},
                                                  {"Damper", 0},
                                                  {"Smooth", 25}}),
                                    Json::object({{"Name", "口　変形"},
                                                  {"Id", "ParamMouthForm"},
                                                  {"Min", -1},
                                                  {"Max", 1},
                                                  {"Damper", 0},
                                                  {"Smooth", 25}})});
    const Json setting = Json::object(
        {{"Id", "MotionSyncMouth"},
         {"AnalysisType", "CRI"},
         {"UseCase", "Mouth"},
         {"VantorParameters", model},
         {"AudioParameters", audio},
         {"Mappings", mappings},
         {"PostProcessing", Json::object({{"BlendRatio", 0.2f}, {"Smoothing", 10}, {"SampleRate", 60}})}});
    // The single setting is matched by the literal count of 1 and by the one dictionary entry
    // below, which must carry the same id. A second setting needs all three extended.
    const Json settings = Json::array({setting});
    return Json::object(
               {{"Version", 1},
                {"Meta", Json::object({{"SettingCount", 1},
                                       {"Dictionary", Json::array({Json::object(
                                                          {{"Id", "MotionSyncMouth"}, {"Name", "口"}})})}})},
                {"Settings", settings}})
        .text();
}

// Builds the entry document that names the other files. It takes the expression list as an
// argument so that the names and paths it lists are those of the files written next to it.
std::string modelJson(const std::vector<ExpressionFile>& exps)
{
    Json expressionList = Json::array();
    for (const ExpressionFile& e : exps)
        expressionList.push(Json::object({{"Name", e.name}, {"File", e.path}}));
    // Each motion group is an array, although it holds a single clip here. Fade times are given in
    // this document; motionJson writes none.
    const Json motions = Json::object(
        {{"Idle",
          Json::array({Json::object({{"File", kIdleFile}, {"FadeInTime", 0.5f}, {"FadeOutTime", 0.5f}})})},
         {"TapBody",
          Json::array({Json::object({{"File", kTapFile}, {"FadeInTime", 0.3f}, {"FadeOutTime", 0.3f}})})}});
    // Paths are relative to the model3.json file, which is why the constants contain no folder
    // above it.
    const Json refs = Json::object({{"Moc", kMocFile},
                                    {"Textures", Json::array({kTextureFile})},
                                    {"Physics", kPhysicsFile},
                                    {"Pose", kPoseFile},
                                    {"DisplayInfo", kDisplayInfoFile},
                                    {"UserData", kUserDataFile},
                                    {"Expressions", expressionList},
                                    {"Motions", motions},
                                    {"MotionSync", kMotionSyncFile}});
    // Tells a player which parameters automatic blinking and lip sync may drive.
    const Json groups = Json::array(
        {Json::object({{"Target", "Parameter"},
                       {"Name", "EyeBlink"},
                       {"Ids", Json::array({"ParamEyeLOpen", "ParamEyeROpen"})}}),
         Json::object(
             {{"Target", "Parameter"}, {"Name", "LipSync"}, {"Ids", Json::array({"ParamMouthOpenY"})}})});
    // Id names the drawable to test and Name is what the application sees, so a touch on "Face" is
    // reported as "Head".
    const Json hitAreas = Json::array(
        {Json::object({{"Id", "Face"}, {"Name", "Head"}}), Json::object({{"Id", "Body"}, {"Name", "Body"}})});
    return Json::object(
               {{"Version", 3}, {"FileReferences", refs}, {"Groups", groups}, {"HitAreas", hitAreas}})
        .text();
}

} // namespace

// Returns the text files only. model3.json must stay first, because sampleModelFiles inserts the
// binary files at positions counted from it.
std::vector<SampleFile> sampleJsonFiles()
{
    // Built once and used twice, for the list inside model3.json and for the files themselves.
    const std::vector<ExpressionFile> exps = expressions();
    std::vector<SampleFile> files;
    files.push_back({kName + ".model3.json", bytes(modelJson(exps))});
    files.push_back({kPhysicsFile, bytes(physicsJson())});
    files.push_back({kPoseFile, bytes(poseJson())});
    files.push_back({kDisplayInfoFile, bytes(displayInfoJson())});
    files.push_back({kUserDataFile, bytes(userDataJson())});
    files.push_back({kMotionSyncFile, bytes(motionSyncJson())});
    for (const ExpressionFile& e : exps)
        files.push_back({e.path, bytes(e.text)});
    files.push_back({kIdleFile, bytes(idleMotion())});
    files.push_back({kTapFile, bytes(tapMotion())});
    return files;
}

std::vector<SampleFile> sampleModelFiles()
{
    std::vector<SampleFile> files = sampleJsonFiles();
    // Inserting at 1 and then at 2 gives model3.json, moc3, texture, physics and so on. The second
    // position is right only after the first insert has moved the rest along.
    files.insert(files.begin() + 1, {kMocFile, writeMoc3(sampleCharacter(), WriteOptions{6, false, 64})});
    files.insert(files.begin() + 2, {kTextureFile, encodePng(sampleTexture())});
    return files;
}

// All content is generated in memory before the first file is opened, so an error while generating
// leaves the folder untouched. An error while writing stops the loop and leaves the files written
// so far.
void writeSampleModel(const std::filesystem::path& folder)
{
    for (const SampleFile& f : sampleModelFiles())
    {
        const std::filesystem::path path = folder / f.path;
        std::error_code ec;
        // Creates subfolders such as motions and expressions as they are needed. A folder that
        // already exists is no error, and the error code form lets the message below name the
        // path.
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec)
            throw std::runtime_error("cannot create " + path.parent_path().string() + ": " + ec.message());
        // Binary mode keeps Windows from turning line feeds into two bytes, which would damage the
        // moc3 and PNG data. An existing file is replaced.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(f.bytes.data()),
                  static_cast<std::streamsize>(f.bytes.size()));
        // Buffered data may reach the disk only on close, so the stream is tested afterwards. A
        // failed open or write also leaves the stream in a failed state, so this one test covers
        // all three.
        out.close();
        if (!out)
            throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace modelkit
