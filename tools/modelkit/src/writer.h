// writer.h - the moc3 writer's two passes, shared by writer_check.cpp (the first) and writer.cpp
// (the second).
//
// The writer works in two passes. The first checks the description against the rules of the
// format and of the evaluation (what the consistency check proves and what the update takes
// for granted: grid sizes, ascending keys, parents before children unless the options allow
// otherwise, group nesting) and collects the parameter bindings each object needs. The second
// emits the sections through ImageBuilder, which cross-checks every section's length against
// the count table.
#pragma once

#include "modelkit/modelkit.h"

#include "image_builder.h"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace modelkit::detail
{

[[noreturn]] inline void fail(const std::string& what)
{
    throw std::invalid_argument("modelkit: " + what);
}

inline std::string name(const char* kind, size_t index, const std::string& id)
{
    std::string s = std::string(kind) + " " + std::to_string(index);
    if (!id.empty())
        s += " \"" + id + "\"";
    return s;
}

inline bool strictlyAscending(const std::vector<float>& v)
{
    for (size_t i = 1; i < v.size(); ++i)
    {
        if (!(v[i - 1] < v[i]))
            return false;
    }
    for (float f : v)
    {
        if (!std::isfinite(f))
            return false;
    }
    return true;
}

inline bool same(const Rgb& a, const Rgb& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
inline bool neutralColours(const Rgb& m, const Rgb& s)
{
    return same(m, kNeutralMultiply) && same(s, kNeutralScreen);
}
inline bool zeroColours(const Rgb& m, const Rgb& s)
{
    return same(m, Rgb{}) && same(s, Rgb{});
}

inline bool validBlendMode(int32_t mode)
{
    const uint32_t m = static_cast<uint32_t>(mode);
    return (m & 0xFFu) <= 17 && ((m >> 8) & 0xFFu) <= 4 && (m >> 16) == 0;
}

inline int32_t blendModeFromFlags(uint8_t flags)
{
    if (flags & kFlagAdditive)
        return 1;
    if (flags & kFlagMultiplicative)
        return 2;
    return 0;
}

inline uint32_t toUint(size_t v)
{
    if (v > 0xFFFFFFFFu)
        fail("a table grew past the uint32 range");
    return static_cast<uint32_t>(v);
}

inline int32_t toInt(size_t v)
{
    if (v > 0x7FFFFFFFu)
        fail("a table grew past the int32 range");
    return static_cast<int32_t>(v);
}

// One resolved axis: the parameter and the keys its binding uses.
struct Axis
{
    int32_t parameter;
    std::vector<float> keys;
};

struct Grid
{
    std::vector<Axis> axes;
    size_t size = 1;
};

// A blend shape reduced to what the tables need.
struct BlendRef
{
    int32_t parameter;
    std::vector<float> keys;
    int32_t baseKey;
    const std::vector<BlendShapeConstraint>* constraints;
};

// The tables shared by every object kind while they are emitted.
struct BlendKeyBinding
{
    int32_t parameterBinding;
    int32_t keyShapeBegin;
    int32_t keyShapeCount;
    std::vector<int32_t> constraints;
};

class Writer
{
public:
    Writer(const ModelDesc& desc, const WriteOptions& options) : d_(desc), o_(options), v_(options.version) {}

    void check();
    std::vector<uint8_t> write();

private:
    using RunContent = std::vector<uint32_t>; // a run's elements as bits

    // ---- first pass
    void checkIds();
    void checkParameters();
    Grid resolve(const std::vector<KeyAxis>& axes, const std::string& who);
    template <class Offset, class CheckShape>
    void resolveBlendShapes(const std::vector<BlendShape<Offset>>& shapes, const std::string& who, int since,
                            CheckShape checkShape);
    void checkParts();
    void checkDeformers();
    void checkDrawables();
    void checkSeams();
    void checkOffscreens();
    void checkGroups();
    void checkMasks(const std::vector<int32_t>& masks, const std::string& who) const;
    int32_t parameter(const std::string& id, const std::string& who) const;
    void needVersion(int since, const std::string& what) const;

    // ---- second pass
    int32_t keyBinding(const Grid& grid);
    int32_t colour(const Rgb& multiply, const Rgb& screen);
    int32_t blendBinding(const BlendRef& ref, int32_t keyShapeBegin, int32_t keyShapeCount);
    template <class Offset> BlendRef blendRef(const BlendShape<Offset>& bs) const;
    void emitParameters();
    void emitParts();
    void emitDeformers();
    void emitDrawables();
    void emitSeams();
    void emitOffscreens();
    void emitGroups();
    void emitBindings();
    void emitTargetBlendShapes(int tableEntry, int32_t target, int32_t begin, int32_t count);
    void emitMasks(std::map<RunContent, int32_t>& runs, const std::vector<int32_t>& masks, int beginEntry,
                   int countEntry);
    void setCounts();

    std::vector<PartKeyShape> partShapes(size_t i) const;
    std::vector<RotationKeyShape> rotationShapes(size_t i) const;
    std::vector<SeamKeyShape> seamShapes(size_t i) const;
    std::vector<OffscreenKeyShape> offscreenShapes(size_t i) const;

    const ModelDesc& d_;
    const WriteOptions& o_;
    const int v_;

    std::vector<Grid> partGrids_, deformerGrids_, drawableGrids_, seamGrids_;
    std::vector<int32_t> warpIndex_, rotationIndex_; // per deformer: index within its type
    std::vector<int32_t> offscreenOfPart_;

    // Parameter bindings: per parameter, the distinct key lists objects use.
    std::vector<std::vector<std::vector<float>>> bindingKeys_;
    std::map<std::pair<int32_t, std::vector<float>>, int32_t> bindingLocal_;
    // Blend shape parameter bindings: per parameter, distinct (keys, base key).
    std::vector<std::vector<std::pair<std::vector<float>, int32_t>>> blendKeys_;
    std::map<std::tuple<int32_t, std::vector<float>, int32_t>, int32_t> blendLocal_;
    // Version 4 on: each parameter's own key list, the union of everything it is keyed with.
    std::vector<std::set<float>> parameterKeys_;

    std::vector<int32_t> groupPositions_, groupMin_, groupMax_;

    // Second pass state.
    ImageBuilder* b_ = nullptr;
    std::vector<int32_t> bindingBegin_, blendBegin_;
    std::map<std::vector<int32_t>, int32_t> keyBindingIndex_;
    std::vector<std::vector<int32_t>> keyBindings_;
    std::vector<BlendKeyBinding> blendBindings_;
    std::vector<int32_t> offscreenShapeBegin_;

    // WriteOptions::shareRuns: the begin of every run written so far, by its content.
    int32_t sharedRun(std::map<RunContent, int32_t>& runs, RunContent content, int32_t begin) const;
    // Drawable and offscreen masks apart: revive cleans a drawable's mask run in place, an
    // offscreen's it leaves as it is.
    std::map<RunContent, int32_t> uvRuns_, indexRuns_, drawableMaskRuns_, offscreenMaskRuns_,
        drawableShapeRuns_;
    std::map<int32_t, int32_t> drawableColourBegins_; // by key shape begin
};

} // namespace modelkit::detail
