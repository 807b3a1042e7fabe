// modelkit: builds moc3 images from a plain description.
//
// Tests, benchmarks and the sample model are made with this library; no model file is ever
// copied in. A caller fills a ModelDesc (or starts from one of the presets at the bottom),
// then calls writeMoc3 for the version and byte order it wants. The writer derives every
// table the format keeps on its own (parameter bindings, key bindings, binding index lists,
// key value runs, colour tables, draw order group sizes) and refuses, with an
// std::invalid_argument naming the object, any description it cannot express faithfully.
//
// Conventions of the description:
// - An object "keyed on" parameters lists them as KeyAxis entries; its key shapes form a
//   grid over their keys with the first axis varying fastest, so an object
//   keyed on A (3 keys) and B (2 keys) has 6 key shapes: (a0,b0) (a1,b0) (a2,b0) (a0,b1) ...
//   An object keyed on nothing has exactly one key shape.
// - Indices (parent part, parent deformer, mask, group member, ...) are positions in the
//   vectors of ModelDesc; -1 means none.
// - Blend shapes hold offsets: every value of their shapes is added on top of the target's
//   interpolated value, so their defaults are zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace modelkit
{

struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;
};

struct Rgb
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

inline constexpr Rgb kNeutralMultiply{1.0f, 1.0f, 1.0f};
inline constexpr Rgb kNeutralScreen{0.0f, 0.0f, 0.0f};

// Constant flags of drawables and offscreens.
enum : uint8_t
{
    kFlagAdditive = 1,
    kFlagMultiplicative = 2,
    kFlagDoubleSided = 4,
    kFlagInvertedMask = 8,
};

// Canvas flag bit 0: indices and V coordinates are stored as delivered (no flip at revive).
inline constexpr uint8_t kCanvasNoFlip = 1;

// Blend mode word of version 6: colour blend type in bits 0-7, alpha blend type in bits 8-15.
constexpr int32_t blendMode(int colourType, int alphaType)
{
    return (colourType & 0xFF) | ((alphaType & 0xFF) << 8);
}

struct Canvas
{
    float pixelsPerUnit = 1000.0f;
    float originX = 500.0f;
    float originY = 500.0f;
    float width = 1000.0f;
    float height = 1000.0f;
    uint8_t flags = 0;
};

enum class ParameterType : int32_t
{
    Normal = 0,
    BlendShape = 1
};

struct Parameter
{
    std::string id;
    float minimum = 0.0f;
    float maximum = 1.0f;
    float defaultValue = 0.0f;
    bool repeat = false;
    int32_t decimalPlaces = 1;
    // Strictly ascending. The keys every object keyed on this parameter uses unless its KeyAxis
    // names its own, and the keys of its blend shapes unless they name their own.
    std::vector<float> keys;
    // BlendShape needs version 4 or later; such a parameter drives blend shapes only.
    ParameterType type = ParameterType::Normal;
};

// One axis of an object's key shape grid.
struct KeyAxis
{
    std::string parameter;   // a Parameter id
    std::vector<float> keys; // strictly ascending; empty means the parameter's own keys

    KeyAxis() = default;
    KeyAxis(std::string parameterId) : parameter(std::move(parameterId)) {}
    KeyAxis(const char* parameterId) : parameter(parameterId) {}
    KeyAxis(std::string parameterId, std::vector<float> ownKeys)
        : parameter(std::move(parameterId)), keys(std::move(ownKeys))
    {
    }
};

// Limits a blend shape's effect by another parameter's value (piecewise linear weight).
struct BlendShapeConstraint
{
    std::string parameter;      // a Parameter id; empty means none (weight 1)
    std::vector<float> keys;    // parameter values, ascending
    std::vector<float> weights; // one per key
};

// A blend shape on one target object: one shape per key of its blend-shape parameter; the
// shape at baseKey is the neutral one and is never used (keep it zero).
template <class Offset> struct BlendShape
{
    std::string parameter;      // a Parameter of type BlendShape
    std::vector<float> keys;    // strictly ascending; empty means the parameter's keys
    int32_t baseKey = 0;        // index into the keys
    std::vector<Offset> shapes; // one per key
    std::vector<BlendShapeConstraint> constraints;
};

// ---- Parts ---------------------------------------------------------------------------------

struct PartKeyShape
{
    float drawOrder = 500.0f;
};

struct PartOffset
{ // version 5 on
    float drawOrder = 0.0f;
};

struct Part
{
    std::string id;
    int32_t parent = -1; // a part at a lower index (any part with WriteOptions::allowLaterParentParts)
    bool visible = true; // initial opacity 1 or 0
    bool enabled = true;
    std::vector<KeyAxis> keyedOn;
    std::vector<PartKeyShape> shapes; // empty means default shapes over the whole grid
    std::vector<BlendShape<PartOffset>> blendShapes;
};

// ---- Deformers -----------------------------------------------------------------------------

enum class DeformerType : int32_t
{
    Warp = 0,
    Rotation = 1
};

struct WarpKeyShape
{
    std::vector<Vec2> points; // (rows + 1) x (columns + 1), row by row, column fastest
    float opacity = 1.0f;
    Rgb multiply = kNeutralMultiply; // colours need version 4 unless neutral
    Rgb screen = kNeutralScreen;
};

struct WarpOffset
{
    std::vector<Vec2> points; // empty means all zero
    float opacity = 0.0f;     // used from version 5
    Rgb multiply{};           // version 5 on
    Rgb screen{};
};

struct RotationKeyShape
{
    float angle = 0.0f; // degrees, on top of the base angle
    Vec2 origin{};
    float scale = 1.0f;
    bool reflectX = false;
    bool reflectY = false;
    float opacity = 1.0f;
    Rgb multiply = kNeutralMultiply;
    Rgb screen = kNeutralScreen;
};

struct RotationOffset
{ // version 5 on
    float angle = 0.0f;
    Vec2 origin{};
    float scale = 0.0f;
    float opacity = 0.0f;
    Rgb multiply{};
    Rgb screen{};
};

struct Deformer
{
    std::string id;
    DeformerType type = DeformerType::Warp;
    int32_t parentPart = -1;
    int32_t parentDeformer = -1; // a deformer at a lower index
    bool visible = true;
    bool enabled = true;
    std::vector<KeyAxis> keyedOn;

    // Warp only.
    int32_t rows = 1;
    int32_t columns = 1;
    bool quad = false; // bilinear cells; version 2 on
    std::vector<WarpKeyShape> warpShapes;
    std::vector<BlendShape<WarpOffset>> warpBlendShapes; // version 4 on

    // Rotation only.
    float baseAngle = 0.0f;
    std::vector<RotationKeyShape> rotationShapes;                // empty means default shapes over the grid
    std::vector<BlendShape<RotationOffset>> rotationBlendShapes; // version 5 on
};

// ---- Drawables -----------------------------------------------------------------------------

struct DrawableKeyShape
{
    std::vector<Vec2> positions; // one per vertex
    float opacity = 1.0f;
    float drawOrder = 500.0f;
    Rgb multiply = kNeutralMultiply;
    Rgb screen = kNeutralScreen;
};

struct DrawableOffset
{
    std::vector<Vec2> positions; // empty means all zero
    float opacity = 0.0f;        // version 5 on
    float drawOrder = 0.0f;      // version 5 on
    Rgb multiply{};              // version 5 on
    Rgb screen{};
};

struct Drawable
{
    std::string id;
    int32_t parentPart = -1;
    int32_t parentDeformer = -1;
    bool visible = true;
    bool enabled = true;
    int32_t texture = 0;
    uint8_t flags = 0; // kFlag* bits only
    // Version 6. Unset: derived from the flags (additive 1, else multiplicative 2, else 0).
    std::optional<int32_t> blendMode;
    std::vector<Vec2> uvs;         // one per vertex; their number is the vertex count (at most 65536)
    std::vector<uint16_t> indices; // three per triangle, each below the vertex count
    std::vector<int32_t> masks;    // drawable indices; -1 is an empty entry
    std::vector<KeyAxis> keyedOn;
    std::vector<DrawableKeyShape> shapes;
    std::vector<BlendShape<DrawableOffset>> blendShapes; // version 4 on
};

// ---- Draw order groups ---------------------------------------------------------------------

enum class MemberKind : int32_t
{
    Drawable = 0,
    Part = 1
};

struct DrawOrderMember
{
    MemberKind kind = MemberKind::Drawable;
    int32_t index = 0;  // a drawable or a part
    int32_t group = -1; // part members: the group holding the part's own members

    static DrawOrderMember drawable(int32_t i) { return {MemberKind::Drawable, i, -1}; }
    static DrawOrderMember part(int32_t i, int32_t g) { return {MemberKind::Part, i, g}; }
};

// Group 0 is the root; every other group is held by exactly one part member of a group at a
// lower index. The writer computes the render positions; the draw order range defaults to the
// smallest range holding every key shape draw order of the members.
struct DrawOrderGroup
{
    std::vector<DrawOrderMember> members;
    std::optional<int32_t> minimumDrawOrder;
    std::optional<int32_t> maximumDrawOrder;
};

// ---- Seams ---------------------------------------------------------------------------------

struct SeamPair
{
    uint16_t firstVertex = 0; // of the first drawable
    float firstWeight = 0.5f;
    uint16_t secondVertex = 0; // of the second drawable
    float secondWeight = 0.5f;
};

struct SeamKeyShape
{
    float intensity = 1.0f;
};

struct SeamOffset
{ // version 5 on
    float intensity = 0.0f;
};

struct Seam
{
    std::string id;
    int32_t first = 0;  // drawable
    int32_t second = 0; // drawable
    std::vector<SeamPair> pairs;
    std::vector<KeyAxis> keyedOn;
    std::vector<SeamKeyShape> shapes; // empty means default shapes over the whole grid
    std::vector<BlendShape<SeamOffset>> blendShapes;
};

// ---- Offscreens (version 6) ----------------------------------------------------------------

struct OffscreenKeyShape
{
    float opacity = 1.0f;
    Rgb multiply = kNeutralMultiply;
    Rgb screen = kNeutralScreen;
};

struct OffscreenOffset
{
    float opacity = 0.0f;
    Rgb multiply{};
    Rgb screen{};
};

// Renders its owner part's subtree into its own target. Keyed like its owner part: it has one
// shape per key shape of the owner part (empty means default shapes).
struct Offscreen
{
    int32_t ownerPart = 0; // at most one offscreen per part
    uint8_t flags = 0;
    int32_t blendMode = 0;
    std::vector<int32_t> masks;
    std::vector<OffscreenKeyShape> shapes;
    std::vector<BlendShape<OffscreenOffset>> blendShapes;
};

// ---- The model -----------------------------------------------------------------------------

struct ModelDesc
{
    Canvas canvas;
    std::vector<Parameter> parameters;
    std::vector<Part> parts;
    std::vector<Deformer> deformers; // in evaluation order
    std::vector<Drawable> drawables;
    std::vector<DrawOrderGroup> drawOrderGroups;
    std::vector<Seam> seams;
    std::vector<Offscreen> offscreens;

    // Positions by id, or -1.
    int32_t parameterIndex(const std::string& id) const;
    int32_t partIndex(const std::string& id) const;
    int32_t deformerIndex(const std::string& id) const;
    int32_t drawableIndex(const std::string& id) const;
};

struct WriteOptions
{
    int version = 4; // 1 to 6
    bool bigEndian = false;
    // Every data section starts at a multiple of this (a power of two, 1 to 64). 1 packs the
    // sections, which leaves most of them unaligned after a uint8 section.
    int sectionAlignment = 64;
    // A part's parent may stand at a higher index than the part (the update then reads the
    // parent's flags of the update before); parent cycles are still refused.
    bool allowLaterParentParts = false;
    // A drawable or offscreen run whose content equals an earlier one's in the same table names
    // that run instead of writing its own: drawable UVs, vertex indices and key shapes (with
    // their key colours), drawable masks and offscreen masks (each among their own kind: revive
    // cleans drawable mask runs in place).
    bool shareRuns = false;
};

// Writes the image: length a multiple of 64, sections in entry order after the run-time
// area. Throws std::invalid_argument when the description breaks a rule or uses something the
// version lacks.
std::vector<uint8_t> writeMoc3(const ModelDesc& desc, const WriteOptions& options);

// Runs every check of writeMoc3 without producing bytes (throws the same way).
void validate(const ModelDesc& desc, const WriteOptions& options);

// ---- Aligned storage -----------------------------------------------------------------------

// An owning, 64-byte-aligned copy of an image (the core wants its moc block aligned so).
// The capacity is rounded up to 64 bytes and zero-filled past size().
class AlignedBuffer
{
public:
    AlignedBuffer() = default;
    explicit AlignedBuffer(const std::vector<uint8_t>& bytes);
    AlignedBuffer(const void* bytes, size_t size);
    AlignedBuffer(const AlignedBuffer& other);
    AlignedBuffer& operator=(const AlignedBuffer& other);
    AlignedBuffer(AlignedBuffer&& other) noexcept;
    AlignedBuffer& operator=(AlignedBuffer&& other) noexcept;
    ~AlignedBuffer();

    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    std::vector<uint8_t> bytes() const { return {data_, data_ + size_}; }

private:
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

// ---- Reading and patching images ------------------------------------------------------------
// For tests that corrupt one field of a written image. They read the version and byte order
// from the image header and swap bytes as the image needs; they throw std::out_of_range for an
// entry the version lacks or an element outside the image.

enum class ElementKind
{
    CountTable,
    Canvas,
    AddressSlot,
    Id,
    Int32,
    Float32,
    Uint16,
    Uint8
};

struct SectionInfo
{
    int entry = 0;
    int since = 1;       // first version with the section
    int countEntry = -1; // count table entry giving its element count (-1: count table, canvas)
    ElementKind kind = ElementKind::Int32;
    int elementSize = 4;
};

// The format's section table, entries 0 to 166.
const SectionInfo& sectionInfo(int entry);
int sectionEntryCount(int version);  // 101, 102, 102, 137, 152, 167
int offsetTableEntries(int version); // 160 or 480
size_t runtimeAreaEnd(int version);  // 2112 or 3392
int countTableEntries(int version);  // 32 or 64

uint32_t sectionOffset(const std::vector<uint8_t>& image, int entry);
void setSectionOffset(std::vector<uint8_t>& image, int entry, uint32_t offset);
int32_t count(const std::vector<uint8_t>& image, int countEntry);
void setCount(std::vector<uint8_t>& image, int countEntry, int32_t value);
// Element i of a section of 4-byte, 2-byte or 1-byte elements, as raw bits in host order.
uint32_t element(const std::vector<uint8_t>& image, int entry, size_t i);
void setElement(std::vector<uint8_t>& image, int entry, size_t i, uint32_t value);
int32_t int32At(const std::vector<uint8_t>& image, int entry, size_t i);
float floatAt(const std::vector<uint8_t>& image, int entry, size_t i);
void setInt32(std::vector<uint8_t>& image, int entry, size_t i, int32_t value);
void setFloat(std::vector<uint8_t>& image, int entry, size_t i, float value);

// ---- Presets -------------------------------------------------------------------------------

// One parameter "ParamA" (-1..1, keys -1, 0, 1), one part "PartRoot", one textured quad
// "Quad" keyed on ParamA (three shapes moving it along x), and a root draw order group.
// Valid in every version.
ModelDesc simpleModel();

// A model of N drawables of about V vertices each (a square grid of vertices per drawable),
// each drawable under a chain of D deformers alternating warp and rotation (warp first),
// so N x D deformers, everything keyed on one or two parameters. Valid in every version
// unless quadWarps is set (quad cells need version 2).
struct GridOptions
{
    int drawables = 4;
    int verticesPerDrawable = 16; // rounded up to a square number, at least 4
    int deformerDepth = 2;
    int parameters = 2;       // 1 or more; drawables and deformers are keyed on up to two of them
    int keysPerParameter = 3; // 2 or more
    bool quadWarps = false;
};
ModelDesc gridModel(const GridOptions& options = {});

// Uses everything the version can express: parameters of both types, parts with a hierarchy,
// warps (quad cells from version 2) and rotations in a chain, masks, nested draw order groups,
// a seam, colours (version 4 on), blend shapes of every kind the version has, constraints and
// offscreens (version 6).
ModelDesc featureModel(int version);

// Preset names for the command line and table tests: "simple", "grid", "features".
std::vector<std::string> presetNames();
ModelDesc preset(const std::string& name, int version); // throws std::invalid_argument

} // namespace modelkit
