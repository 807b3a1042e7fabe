// The rules the writer enforces on a description, and the tables it derives on its own.
#include "modelkit/modelkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace modelkit
{
namespace
{

// One row of the rejection table. The row starts from a base model that suits its version, breaks
// one thing in it, and states a piece of the error text that must come back.
struct Rejection
{
    // GoogleTest takes this as the test's name suffix, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    // Used twice: it picks the base model and is the version the writer is asked for.
    int version;
    // Runs on a private copy of the model, so a row may edit it freely or replace it whole, as the
    // gridModel rows do.
    std::function<void(ModelDesc&)> change;
    const char* message; // a part of the exception text
};

// Versions 4 to 6 get the feature model built for that version. All others, including the
// out-of-range 0 and 7, get the simple model, so the bad number first matters in the writer and
// not while the model is being built.
ModelDesc withBase(int version)
{
    return version >= 4 && version <= 6 ? featureModel(version) : simpleModel();
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of Rejection. Without it, failures would show the raw bytes of the struct.
void PrintTo(const Rejection& r, std::ostream* os)
{
    *os << r.name << " (version " << r.version << ")";
}

// Applies the row's change and tries to write the result. Only std::invalid_argument counts as a
// rejection; another exception type passes through and fails the test.
std::string rejectionText(const Rejection& r)
{
    // The model is built and changed outside the try block, so an exception from a helper used in
    // the change is not mistaken for the writer's answer.
    ModelDesc m = withBase(r.version);
    r.change(m);
    WriteOptions o;
    o.version = r.version;
    try
    {
        writeMoc3(m, o);
    }
    catch (const std::invalid_argument& e)
    {
        return e.what();
    }
    // No expected message is a part of this text, so a model that gets written fails its row.
    return "(accepted)";
}

// Each change should leave the other rules intact, or an earlier check may answer with a different
// message. Rows that spell out the index and id also pin which object is blamed.
const Rejection kRejections[] = {
    {"version0", 0, [](ModelDesc&) {}, "version 0 is not 1 to 6"},
    {"version7", 7, [](ModelDesc&) {}, "version 7 is not 1 to 6"},
    {"gridTooSmall", 1, [](ModelDesc& m) { m.drawables[0].shapes.pop_back(); },
     "drawable 0 \"Quad\": 2 key shapes, its keys make a grid of 3"},
    {"gridOfTwoAxes", 1,
     [](ModelDesc& m)
     {
         // ParamA has three keys and ParamB two, so the grid grows to 3 x 2 = 6 while Quad keeps
         // its three shapes.
         m.parameters.push_back({"ParamB", 0, 1, 0, false, 1, {0, 1}, ParameterType::Normal});
         m.drawables[0].keyedOn.push_back("ParamB");
     },
     "3 key shapes, its keys make a grid of 6"},
    {"keysNotAscending", 1,
     [](ModelDesc& m) {
         m.parameters[0].keys = {-1, 1, 0};
     },
     "parameter 0 \"ParamA\": keys are not strictly ascending"},
    {"keysRepeated", 1,
     [](ModelDesc& m) {
         // Equal neighbours test the word "strictly": 0 after 0 is refused although the list never
         // descends.
         m.parameters[0].keys = {-1, 0, 0};
     },
     "keys are not strictly ascending"},
    {"axisKeysNotAscending", 1,
     [](ModelDesc& m) {
         // This list belongs to the axis, not the parameter, and has its own message. It keeps
         // three keys, so the grid still matches the three shapes and only the order is at fault.
         m.drawables[0].keyedOn[0].keys = {1, 0, 2};
     },
     "keys of \"ParamA\" are not strictly ascending"},
    {"parameterWithoutKeys", 1, [](ModelDesc& m) { m.parameters[0].keys.clear(); },
     "parameter \"ParamA\" has no keys"},
    {"keyedTwice", 1, [](ModelDesc& m) { m.drawables[0].keyedOn.push_back("ParamA"); },
     "keyed on \"ParamA\" twice"},
    {"unknownParameter", 1, [](ModelDesc& m) { m.drawables[0].keyedOn[0] = "ParamX"; },
     "no parameter \"ParamX\""},
    {"defaultOutsideRange", 1, [](ModelDesc& m) { m.parameters[0].defaultValue = 2; },
     "default value outside"},
    {"parentPartAfterChild", 1,
     [](ModelDesc& m)
     {
         // The copy gets a new id so that a repeated id is not the fault found. Part 0 then names
         // part 1 as its parent, which is a higher index.
         m.parts.push_back(m.parts[0]);
         m.parts[1].id = "PartChild";
         m.parts[0].parent = 1;
     },
     "part 0 \"PartRoot\": its parent part must stand at a lower index"},
    {"parentDeformerAfterChild", 4, [](ModelDesc& m) { m.deformers[0].parentDeformer = 1; },
     "deformer 0 \"WarpFace\": its parent deformer must stand at a lower index"},
    {"vertexIndexPastVertices", 1, [](ModelDesc& m) { m.drawables[0].indices[4] = 4; },
     "vertex index 4 not below 4"},
    {"indicesNotTriangles", 1, [](ModelDesc& m) { m.drawables[0].indices.pop_back(); },
     "vertex index count is not a multiple of 3"},
    {"positionsPerShape", 1, [](ModelDesc& m) { m.drawables[0].shapes[1].positions.pop_back(); },
     "key shape 1: 3 positions for 4 vertices"},
    {"maskNoDrawable", 1, [](ModelDesc& m) { m.drawables[0].masks = {1}; }, "mask 1 is no drawable"},
    {"reservedFlags", 1, [](ModelDesc& m) { m.drawables[0].flags = 16; }, "reserved flag bits"},
    {"idTooLong", 1, [](ModelDesc& m) { m.drawables[0].id = std::string(64, 'x'); },
     "id longer than 63 bytes"},
    {"idTwice", 4, [](ModelDesc& m) { m.drawables[1].id = "Face"; }, "drawable 1 \"Face\": id used twice"},
    {"nestedGroupBelowHolder", 4,
     [](ModelDesc& m)
     {
         // After the swap the root's members 1 and 2 are pointed at the moved groups, so the root
         // stays correct. The fault left is group 2 naming group 1, a lower index.
         std::swap(m.drawOrderGroups[1], m.drawOrderGroups[2]);
         m.drawOrderGroups[2].members.push_back(DrawOrderMember::part(0, 1));
         m.drawOrderGroups[0].members[1].group = 2;
         m.drawOrderGroups[0].members[2].group = 1;
     },
     "draw order group 2: part member 0 must name a group at a higher index"},
    {"groupHeldByNobody", 1, [](ModelDesc& m) { m.drawOrderGroups.push_back({}); },
     "draw order group 1 is held by no part member"},
    {"drawableInNoGroup", 1, [](ModelDesc& m) { m.drawOrderGroups[0].members.clear(); },
     "drawable 0 \"Quad\": is in no draw order group"},
    {"offscreenOwnerInNoGroup", 6,
     [](ModelDesc& m)
     {
         // PartHidden is a member of no group. Both shape lists are emptied so that they still run
         // parallel, 0 against 0, and the check on key shape counts stays quiet.
         m.offscreens[0].ownerPart = m.partIndex("PartHidden");
         m.parts[m.partIndex("PartHidden")].shapes.clear();
         m.offscreens[0].shapes.clear();
     },
     "offscreen 0: its owner part is no draw order group member"},
    {"drawableInTwoGroups", 4,
     [](ModelDesc& m) { m.drawOrderGroups[2].members.push_back(DrawOrderMember::drawable(0)); },
     "drawable 0 is a member twice"},
    {"drawOrderBelowGroupMinimum", 1, [](ModelDesc& m) { m.drawOrderGroups[0].minimumDrawOrder = 501; },
     "below the group's minimum"},
    {"drawOrderAboveGroupMaximum", 1, [](ModelDesc& m) { m.drawOrderGroups[0].maximumDrawOrder = 499; },
     "above the group's maximum"},
    {"quadCellsInVersion1", 1,
     [](ModelDesc& m)
     {
         m = gridModel({});
         m.deformers[0].quad = true;
     },
     "quad cells needs version 2 or later (writing version 1)"},
    {"warpGridPastInt32", 1,
     [](ModelDesc& m)
     {
         // The row count becomes 2147483647, the largest int32. The size itself must be refused,
         // before the point list is reported as not matching the grid.
         m = gridModel({});
         m.deformers[0].rows = 0x7FFFFFFF;
     },
     "grid too large"},
    {"keyedOnMoreThan24", 1,
     [](ModelDesc& m)
     {
         // Single-key axes keep the grid at one key shape, so only the axis count can stop it.
         m.drawables[0].keyedOn.clear();
         m.drawables[0].shapes.resize(1);
         // 25 is the first count over the limit. The ids ParamOne0 to ParamOne24 all differ, so
         // neither the repeated-id rule nor the keyed-twice rule applies.
         for (int i = 0; i < 25; ++i)
         {
             const std::string id = "ParamOne" + std::to_string(i);
             m.parameters.push_back({id, 0, 1, 0, false, 1, {0}, ParameterType::Normal});
             m.drawables[0].keyedOn.push_back(id);
         }
     },
     "drawable 0 \"Quad\": keyed on more than 24 parameters"},
    {"warpPointCount", 1,
     [](ModelDesc& m)
     {
         m = gridModel({});
         m.deformers[0].warpShapes[0].points.pop_back();
     },
     "8 points, the grid has 9"},
    {"coloursBeforeVersion4", 3,
     [](ModelDesc& m) {
         // Version 3 is the last one below the required 4, so this row sits right at the boundary.
         m.drawables[0].shapes[0].multiply = {0.5f, 1, 1};
     },
     "key shape colours needs version 4"},
    {"blendParameterBeforeVersion4", 3,
     [](ModelDesc& m) { m.parameters[0].type = ParameterType::BlendShape; },
     "a blend-shape parameter needs version 4"},
    {"partBlendShapesInVersion4", 4,
     [](ModelDesc& m) {
         m.parts[0].blendShapes.push_back({"ParamSmile", {}, 0, {{0}, {10}}, {}});
     },
     "part 0 \"PartRoot\": blend shapes needs version 5"},
    {"opacityOffsetsInVersion4", 4,
     [](ModelDesc& m) { m.drawables[0].blendShapes[0].shapes[1].opacity = 0.5f; },
     "opacity, draw order and colour offsets needs version 5"},
    {"blendShapesPerKey", 4, [](ModelDesc& m) { m.drawables[0].blendShapes[0].shapes.pop_back(); },
     "1 shapes for 2 keys"},
    {"baseKeyOutsideKeys", 4, [](ModelDesc& m) { m.drawables[0].blendShapes[0].baseKey = 2; },
     "base key outside its keys"},
    {"blendShapeOnNormalParameter", 4,
     [](ModelDesc& m) { m.drawables[0].blendShapes[0].parameter = "ParamOpen"; },
     "is not a blend-shape parameter"},
    {"keyedOnBlendParameter", 4, [](ModelDesc& m) { m.drawables[0].keyedOn[0] = "ParamSmile"; },
     "keyed on blend-shape parameter \"ParamSmile\""},
    {"constraintWeights", 4,
     [](ModelDesc& m) { m.drawables[0].blendShapes[0].constraints[0].weights.pop_back(); },
     "keys and weights differ in number"},
    {"offscreenBeforeVersion6", 5, [](ModelDesc& m) { m.offscreens.push_back({}); },
     "offscreens needs version 6"},
    {"offscreenShapesNotParallel", 6, [](ModelDesc& m) { m.offscreens[0].shapes.pop_back(); },
     "offscreen 0: 1 key shapes, its owner part has 2"},
    {"twoOffscreensOnePart", 6, [](ModelDesc& m) { m.offscreens.push_back(m.offscreens[0]); },
     "its owner part already has an offscreen"},
    {"badBlendMode", 6, [](ModelDesc& m) { m.drawables[0].blendMode = 0x0412; }, "invalid blend mode"},
    {"blendModeBeforeVersion6", 5, [](ModelDesc& m) { m.drawables[0].blendMode = blendMode(3, 0); },
     "a blend mode other than its flags give needs version 6"},
    {"seamVertexOutside", 4, [](ModelDesc& m) { m.seams[0].pairs[0].secondVertex = 4; },
     "seam 0 \"SeamEye\": vertex index out of range"},
};

class WriterRejects : public testing::TestWithParam<Rejection>
{
};

TEST_P(WriterRejects, WithAMessageNamingTheFault)
{
    const Rejection& r = GetParam();
    // The text is searched for a fragment, not compared whole. The failure output calls
    // rejectionText again, which gives the same answer because each call builds its own model.
    EXPECT_NE(rejectionText(r).find(r.message), std::string::npos)
        << "got: " << rejectionText(r) << "\nwanted: " << r.message;
}

// The generator names each test after its row instead of its position, so adding a row does not
// rename the others.
INSTANTIATE_TEST_SUITE_P(Rules, WriterRejects, testing::ValuesIn(kRejections),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriterAccepts, EveryPresetInEveryVersion)
{
    for (const std::string& name : presetNames())
    {
        for (int v = 1; v <= 6; ++v)
        {
            WriteOptions o;
            o.version = v;
            // The preset is built inside the macro too, so a throw while building it is also
            // reported with its name and version.
            EXPECT_NO_THROW(validate(preset(name, v), o)) << name << " v" << v;
        }
    }
    EXPECT_THROW(preset("nothing", 1), std::invalid_argument);
}

// The option lifts the rule that a parent stands at a lower index, but not the rule that parents
// form no cycle.
TEST(WriterOptions, LaterParentPartsOnlyWhenAllowedAndNeverInACycle)
{
    ModelDesc m = simpleModel();
    m.parts.push_back(m.parts[0]);
    m.parts[1].id = "PartParent";
    m.parts[0].parent = 1;
    WriteOptions o;
    o.version = 1;
    EXPECT_THROW(validate(m, o), std::invalid_argument);
    o.allowLaterParentParts = true;
    // Reads back the parent of part 0. It is still 1, so the writer keeps the given part order
    // instead of sorting parents to the front.
    EXPECT_EQ(int32At(writeMoc3(m, o), 9, 0), 1);

    m.parts.push_back(m.parts[1]);
    m.parts[2].id = "PartTop";
    m.parts[1].parent = 2;
    m.parts[2].parent = 0; // 0 -> 1 -> 2 -> 0
    // EXPECT_THROW would check only the exception type; the catch block is needed to check the
    // text as well.
    try
    {
        validate(m, o);
        ADD_FAILURE() << "a cycle of parents was written";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_NE(std::string(e.what()).find("part 0 \"PartRoot\": its parent parts form a cycle"),
                  std::string::npos)
            << e.what();
    }
}

// Equal content becomes one run per table; different content, or the option off, its own.
TEST(WriterOptions, ShareRunsNamesEqualContentOnce)
{
    ModelDesc m = simpleModel();
    // The mask list must not be empty: an empty run takes no room, so its begin could not show
    // whether runs were shared.
    m.drawables[0].masks = {-1};
    Drawable twin = m.drawables[0];
    twin.id = "Twin";
    Drawable other = m.drawables[0];
    other.id = "Other";
    other.uvs[0].x = 0.5f;
    other.indices = {0, 2, 1, 1, 2, 3};
    // Index 1 is valid here because the model ends up with three drawables; with Quad alone it
    // would be refused.
    other.masks = {1};
    other.shapes[0].opacity = 0.5f;
    m.drawables.push_back(twin);
    m.drawables.push_back(other);
    // Both new drawables must join a group, or the writer refuses the model.
    m.drawOrderGroups[0].members.push_back(DrawOrderMember::drawable(1));
    m.drawOrderGroups[0].members.push_back(DrawOrderMember::drawable(2));
    const int beginEntries[] = {35, 44, 45, 47, 107}; // key shapes, UVs, indices, masks, key colours
    for (const bool share : {false, true})
    {
        WriteOptions o;
        // Key shape colours need version 4, and the last begin entry checked belongs to them.
        o.version = 4;
        o.shareRuns = share;
        const std::vector<uint8_t> img = writeMoc3(m, o);
        for (const int entry : beginEntries)
        {
            // Drawable 1 is the twin, equal to drawable 0 in all but its id, so their begins agree
            // exactly when sharing is on. Drawable 2 differs in all five tables and must keep its
            // own run either way.
            EXPECT_EQ(int32At(img, entry, 0) == int32At(img, entry, 1), share) << entry;
            EXPECT_NE(int32At(img, entry, 0), int32At(img, entry, 2)) << entry;
        }
        // Four vertices with two floats each make 8 per run: 16 floats when the twin shares, 24
        // when it does not. The numbers passed to count are separate from those passed to int32At;
        // 9 means key shapes here but a part's parent there.
        EXPECT_EQ(count(img, 15), (share ? 2 : 3) * 8);  // UV floats
        EXPECT_EQ(count(img, 9), share ? 2 * 3 : 3 * 3); // drawable key shapes
    }
}

// The binding tables an object's axes turn into, read back from the image.
TEST(WriterTables, AxesBecomeBindingsInOrderSharedWhereEqual)
{
    ModelDesc m = simpleModel();
    m.parameters.push_back({"ParamB", 0, 1, 0, false, 1, {0, 1}, ParameterType::Normal});
    Drawable second = m.drawables[0];
    second.id = "Quad2";
    // ParamB comes with the parameter's own two keys, while ParamA is narrowed to -1 and 1 for
    // this drawable. The grid is therefore 2 x 2, which needs four key shapes.
    second.keyedOn = {"ParamB", KeyAxis("ParamA", {-1, 1})};
    second.shapes.assign(4, second.shapes[0]);
    m.drawables.push_back(second);
    Drawable third = m.drawables[0]; // keyed exactly like the first: shares its key binding
    third.id = "Quad3";
    m.drawables.push_back(third);
    m.drawOrderGroups[0].members.push_back(DrawOrderMember::drawable(1));
    m.drawOrderGroups[0].members.push_back(DrawOrderMember::drawable(2));

    WriteOptions o;
    o.version = 4;
    const std::vector<uint8_t> img = writeMoc3(m, o);
    // Parameter bindings: ParamA (-1, 0, 1), ParamA (-1, 1), then ParamB (0, 1).
    ASSERT_EQ(count(img, 13), 3);
    // Entry 56 holds where a parameter's bindings begin and entry 57 how many there are. ParamA
    // has bindings 0 and 1, and ParamB has binding 2.
    EXPECT_EQ(int32At(img, 56, 0), 0); // ParamA's bindings begin
    EXPECT_EQ(int32At(img, 57, 0), 2);
    EXPECT_EQ(int32At(img, 56, 1), 2);
    EXPECT_EQ(int32At(img, 57, 1), 1);
    // Entry 76 is the key count of a binding, entry 75 its first key and entry 77 the key values.
    // Binding 1 is (-1, 1), so its second key is 1.
    EXPECT_EQ(int32At(img, 76, 0), 3);
    EXPECT_EQ(int32At(img, 76, 1), 2);
    EXPECT_EQ(floatAt(img, 77, int32At(img, 75, 1) + 1), 1.0f);

    // Key bindings: the part (nothing), Quad (A), Quad2 (B then A's own keys); Quad3 shares.
    ASSERT_EQ(count(img, 12), 3);
    // Each drawable's key binding: Quad and Quad3 both name 1, Quad2 names 2, and 0 is the part's
    // empty one.
    EXPECT_EQ(int32At(img, 34, 0), 1);
    EXPECT_EQ(int32At(img, 34, 1), 2);
    EXPECT_EQ(int32At(img, 34, 2), 1);
    // Key binding 2 is a run in entry 72, with its begin in entry 73 and its length in entry 74.
    // The length is asserted first because the next two reads rely on it.
    const int32_t begin = int32At(img, 73, 2);
    ASSERT_EQ(int32At(img, 74, 2), 2);
    EXPECT_EQ(int32At(img, 72, begin), 2); // ParamB first: it varies fastest
    EXPECT_EQ(int32At(img, 72, begin + 1), 1);

    // Version 4 parameter key lists: the sorted union of every key the parameter is used with.
    EXPECT_EQ(int32At(img, 104, 0), 3);
    // The keys (-1, 0, 1) and (-1, 1) merge into three values, not five, so the last one stands at
    // offset 2.
    const int32_t keys = int32At(img, 103, 0);
    EXPECT_EQ(floatAt(img, 77, keys), -1.0f);
    EXPECT_EQ(floatAt(img, 77, keys + 2), 1.0f);
}

TEST(WriterTables, GroupSizesAndOffscreenIndicesFollowTheHierarchy)
{
    WriteOptions o;
    o.version = 6;
    const std::vector<uint8_t> img = writeMoc3(featureModel(6), o);
    // Root: Glow 1 + PartFace (its offscreen 1 + group 1 with 2) + PartArm (group 2 with 1) +
    // Hidden 1: every drawable and offscreen gets a render position.
    EXPECT_EQ(int32At(img, 83, 0), count(img, 4) + count(img, 35));
    // PartFace's offscreen is not counted here: it takes its place in the group that holds the
    // part, which is the root.
    EXPECT_EQ(int32At(img, 83, 1), 2);
    EXPECT_EQ(int32At(img, 83, 2), 1);
    // The root's range comes from its members, the lowest draw order being 300 and the highest
    // 700. Group 2 keeps the 0 and 1000 it was given, whatever its member has.
    EXPECT_EQ(int32At(img, 85, 0), 300); // Hidden's draw order
    EXPECT_EQ(int32At(img, 84, 0), 700); // Glow's
    EXPECT_EQ(int32At(img, 85, 2), 0);   // given explicitly
    EXPECT_EQ(int32At(img, 84, 2), 1000);
    // The root's member 1 is PartFace, which names group 1. Member 0 is a drawable, so it names no
    // group and holds -1.
    EXPECT_EQ(int32At(img, 88, 1), 1);
    EXPECT_EQ(int32At(img, 88, 0), -1);

    // The offscreen of PartFace runs parallel to the part's two key shapes.
    EXPECT_EQ(int32At(img, 152, 1), 0);
    EXPECT_EQ(int32At(img, 152, 0), -1);
    // Entry 5 is where a part's key shapes begin. PartFace's two map to offscreen key shapes 0 and
    // 1, while a key shape of part 0, which has no offscreen, maps to -1.
    const int32_t first = int32At(img, 5, 1);
    EXPECT_EQ(int32At(img, 160, first), 0);
    EXPECT_EQ(int32At(img, 160, first + 1), 1);
    EXPECT_EQ(int32At(img, 160, int32At(img, 5, 0)), -1);
    const int32_t colour = int32At(img, 162, 1);
    EXPECT_EQ(colour, int32At(img, 162, 0) + 1); // consecutive: the gather adds the offset
    EXPECT_EQ(floatAt(img, 161, 1), 0.8f);
    EXPECT_EQ(count(img, 36), 2 + 3); // two own key shapes, three of the blend shape
}

// A key shape's colours can be found through its own index or as the drawable's begin plus the key
// shape's offset. Both ways must agree: with begin 4 and three key shapes, the indices must be 4,
// 5 and 6.
TEST(WriterTables, KeyColoursRunFromEachObjectsBegin)
{
    WriteOptions o;
    o.version = 5;
    const std::vector<uint8_t> img = writeMoc3(featureModel(5), o);
    EXPECT_EQ(count(img, 23), count(img, 24));
    for (int32_t d = 0; d < count(img, 4); ++d)
    {
        const int32_t begin = int32At(img, 107, d);
        for (int32_t k = 0; k < int32At(img, 36, d); ++k)
        {
            // Entries 141 and 142 index the two colour tables, which have equal length, so one
            // begin serves both.
            EXPECT_EQ(int32At(img, 141, int32At(img, 35, d) + k), begin + k) << d;
            EXPECT_EQ(int32At(img, 142, int32At(img, 35, d) + k), begin + k) << d;
        }
    }
    // Face's first key shape multiplies blue by 0.8.
    EXPECT_EQ(floatAt(img, 110, int32At(img, 107, 0)), 0.8f);
}

TEST(AlignedBufferTest, CopiesIntoSixtyFourByteAlignedMemory)
{
    // 100 is not a multiple of 64, so a size rounded up for alignment would show in the check
    // below.
    const std::vector<uint8_t> bytes(100, 7);
    AlignedBuffer a(bytes);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a.data()) % 64, 0u);
    EXPECT_EQ(a.size(), 100u);
    EXPECT_EQ(a.bytes(), bytes);
    // A copy must own its memory: the write to b may not show in a.
    AlignedBuffer b = a;
    b.data()[0] = 1;
    EXPECT_EQ(a.data()[0], 7);
    // The move hands over b's changed content and must leave b empty, with size 0.
    AlignedBuffer c = std::move(b);
    EXPECT_EQ(c.data()[0], 1);
    EXPECT_EQ(b.size(), 0u);
}

} // namespace
} // namespace modelkit
