// Turns a ModelDesc into a moc3 image.
//
// The writer works in two passes. The first checks the description against the rules of the
// format and of the evaluation (what the consistency check proves and what the update takes
// for granted: grid sizes, ascending keys, parents before children, group nesting) and
// collects the parameter bindings each object needs. The second emits the sections through
// ImageBuilder, which cross-checks every section's length against the count table.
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

namespace modelkit
{
namespace
{

using detail::ImageBuilder;

[[noreturn]] void fail(const std::string& what)
{
    throw std::invalid_argument("modelkit: " + what);
}

std::string name(const char* kind, size_t index, const std::string& id)
{
    std::string s = std::string(kind) + " " + std::to_string(index);
    if (!id.empty())
        s += " \"" + id + "\"";
    return s;
}

bool strictlyAscending(const std::vector<float>& v)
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

bool same(const Rgb& a, const Rgb& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
bool neutralColours(const Rgb& m, const Rgb& s)
{
    return same(m, kNeutralMultiply) && same(s, kNeutralScreen);
}
bool zeroColours(const Rgb& m, const Rgb& s)
{
    return same(m, Rgb{}) && same(s, Rgb{});
}

bool validBlendMode(int32_t mode)
{
    const uint32_t m = static_cast<uint32_t>(mode);
    return (m & 0xFFu) <= 17 && ((m >> 8) & 0xFFu) <= 4 && (m >> 16) == 0;
}

int32_t blendModeFromFlags(uint8_t flags)
{
    if (flags & kFlagAdditive)
        return 1;
    if (flags & kFlagMultiplicative)
        return 2;
    return 0;
}

int32_t toInt(size_t v)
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
};

// ============================================================================================
// First pass

void Writer::needVersion(int since, const std::string& what) const
{
    if (v_ < since)
    {
        fail(what + " needs version " + std::to_string(since) + " or later (writing version " +
             std::to_string(v_) + ")");
    }
}

int32_t Writer::parameter(const std::string& id, const std::string& who) const
{
    const int32_t p = d_.parameterIndex(id);
    if (p < 0)
        fail(who + ": no parameter \"" + id + "\"");
    return p;
}

void Writer::checkIds()
{
    auto checkKind = [](const char* kind, auto const& objects)
    {
        std::set<std::string> seen;
        for (size_t i = 0; i < objects.size(); ++i)
        {
            const std::string& id = objects[i].id;
            const std::string who = name(kind, i, id);
            if (id.empty())
                fail(who + ": empty id");
            if (id.size() > 63)
                fail(who + ": id longer than 63 bytes");
            if (id.find('\0') != std::string::npos)
                fail(who + ": id holds a NUL byte");
            if (!seen.insert(id).second)
                fail(who + ": id used twice");
        }
    };
    checkKind("parameter", d_.parameters);
    checkKind("part", d_.parts);
    checkKind("deformer", d_.deformers);
    checkKind("drawable", d_.drawables);
    checkKind("seam", d_.seams);
}

void Writer::checkParameters()
{
    bindingKeys_.assign(d_.parameters.size(), {});
    blendKeys_.assign(d_.parameters.size(), {});
    parameterKeys_.assign(d_.parameters.size(), {});
    for (size_t i = 0; i < d_.parameters.size(); ++i)
    {
        const Parameter& p = d_.parameters[i];
        const std::string who = name("parameter", i, p.id);
        if (!(p.minimum <= p.maximum))
            fail(who + ": minimum above maximum");
        if (!(p.defaultValue >= p.minimum && p.defaultValue <= p.maximum))
        {
            fail(who + ": default value outside [minimum, maximum]");
        }
        if (p.decimalPlaces < 0)
            fail(who + ": negative decimal places");
        if (!strictlyAscending(p.keys))
            fail(who + ": keys are not strictly ascending");
        if (p.type == ParameterType::BlendShape)
            needVersion(4, who + ": a blend-shape parameter");
        if (p.type != ParameterType::Normal && p.type != ParameterType::BlendShape)
        {
            fail(who + ": unknown parameter type");
        }
        parameterKeys_[i].insert(p.keys.begin(), p.keys.end());
    }
}

Grid Writer::resolve(const std::vector<KeyAxis>& axes, const std::string& who)
{
    Grid g;
    // Every key binding takes 2 to the power of its axis count combinations in the instance,
    // whatever the keys; single-key axes keep the grid small but not that. Same bound as the grid.
    if (axes.size() > 24)
        fail(who + ": keyed on more than 24 parameters");
    std::set<int32_t> seen;
    for (const KeyAxis& a : axes)
    {
        const int32_t p = parameter(a.parameter, who);
        const Parameter& param = d_.parameters[p];
        if (param.type != ParameterType::Normal)
        {
            fail(who + ": keyed on blend-shape parameter \"" + a.parameter +
                 "\"; such parameters drive blend shapes only");
        }
        if (!seen.insert(p).second)
            fail(who + ": keyed on \"" + a.parameter + "\" twice");
        const std::vector<float>& keys = a.keys.empty() ? param.keys : a.keys;
        if (keys.empty())
            fail(who + ": parameter \"" + a.parameter + "\" has no keys");
        if (!strictlyAscending(keys))
        {
            fail(who + ": keys of \"" + a.parameter + "\" are not strictly ascending");
        }
        g.size *= keys.size();
        if (g.size > (1u << 24))
            fail(who + ": key shape grid too large");
        auto [it, added] =
            bindingLocal_.emplace(std::make_pair(p, keys), static_cast<int32_t>(bindingKeys_[p].size()));
        if (added)
            bindingKeys_[p].push_back(keys);
        parameterKeys_[p].insert(keys.begin(), keys.end());
        g.axes.push_back({p, keys});
    }
    return g;
}

template <class Offset, class CheckShape>
void Writer::resolveBlendShapes(const std::vector<BlendShape<Offset>>& shapes, const std::string& who,
                                int since, CheckShape checkShape)
{
    if (shapes.empty())
        return;
    needVersion(since, who + ": blend shapes");
    for (size_t s = 0; s < shapes.size(); ++s)
    {
        const BlendShape<Offset>& bs = shapes[s];
        const std::string w = who + " blend shape " + std::to_string(s);
        const int32_t p = parameter(bs.parameter, w);
        const Parameter& param = d_.parameters[p];
        if (param.type != ParameterType::BlendShape)
        {
            fail(w + ": parameter \"" + bs.parameter + "\" is not a blend-shape parameter");
        }
        const std::vector<float>& keys = bs.keys.empty() ? param.keys : bs.keys;
        if (keys.empty())
            fail(w + ": no keys");
        if (!strictlyAscending(keys))
            fail(w + ": keys are not strictly ascending");
        if (bs.baseKey < 0 || static_cast<size_t>(bs.baseKey) >= keys.size())
        {
            fail(w + ": base key outside its keys");
        }
        if (bs.shapes.size() != keys.size())
        {
            fail(w + ": " + std::to_string(bs.shapes.size()) + " shapes for " + std::to_string(keys.size()) +
                 " keys");
        }
        for (size_t k = 0; k < bs.shapes.size(); ++k)
            checkShape(bs.shapes[k], w);
        for (size_t c = 0; c < bs.constraints.size(); ++c)
        {
            const BlendShapeConstraint& con = bs.constraints[c];
            const std::string wc = w + " constraint " + std::to_string(c);
            if (!con.parameter.empty())
                parameter(con.parameter, wc);
            if (!strictlyAscending(con.keys))
                fail(wc + ": keys are not strictly ascending");
            if (con.keys.size() != con.weights.size())
                fail(wc + ": keys and weights differ in number");
        }
        auto [it, added] = blendLocal_.emplace(std::make_tuple(p, keys, bs.baseKey),
                                               static_cast<int32_t>(blendKeys_[p].size()));
        if (added)
            blendKeys_[p].emplace_back(keys, bs.baseKey);
        parameterKeys_[p].insert(keys.begin(), keys.end());
    }
}

void Writer::checkMasks(const std::vector<int32_t>& masks, const std::string& who) const
{
    for (int32_t m : masks)
    {
        if (m < -1 || m >= static_cast<int32_t>(d_.drawables.size()))
        {
            fail(who + ": mask " + std::to_string(m) + " is no drawable");
        }
    }
}

void Writer::checkParts()
{
    const int32_t n = static_cast<int32_t>(d_.parts.size());
    for (int32_t i = 0; i < n; ++i)
    {
        const Part& p = d_.parts[i];
        const std::string who = name("part", i, p.id);
        if (p.parent < -1 || p.parent >= n)
            fail(who + ": parent part out of range");
        if (p.parent >= i)
            fail(who + ": its parent part must stand at a lower index");
        Grid g = resolve(p.keyedOn, who);
        if (!p.shapes.empty() && p.shapes.size() != g.size)
        {
            fail(who + ": " + std::to_string(p.shapes.size()) + " key shapes, its keys make a grid of " +
                 std::to_string(g.size));
        }
        resolveBlendShapes(p.blendShapes, who, 5, [](const PartOffset&, const std::string&) {});
        partGrids_.push_back(std::move(g));
    }
}

void Writer::checkDeformers()
{
    const int32_t n = static_cast<int32_t>(d_.deformers.size());
    int32_t warps = 0, rotations = 0;
    for (int32_t i = 0; i < n; ++i)
    {
        const Deformer& df = d_.deformers[i];
        const std::string who = name("deformer", i, df.id);
        if (df.parentPart < -1 || df.parentPart >= static_cast<int32_t>(d_.parts.size()))
        {
            fail(who + ": parent part out of range");
        }
        if (df.parentDeformer < -1 || df.parentDeformer >= n)
            fail(who + ": parent deformer out of range");
        if (df.parentDeformer >= i)
            fail(who + ": its parent deformer must stand at a lower index");
        Grid g = resolve(df.keyedOn, who);
        if (df.type == DeformerType::Warp)
        {
            warpIndex_.push_back(warps++);
            rotationIndex_.push_back(-1);
            if (!df.rotationShapes.empty() || !df.rotationBlendShapes.empty())
            {
                fail(who + ": a warp deformer with rotation shapes");
            }
            if (df.rows <= 0 || df.columns <= 0)
                fail(who + ": rows and columns must be above 0");
            const size_t points = (static_cast<size_t>(df.rows) + 1) * (static_cast<size_t>(df.columns) + 1);
            if (points > (1u << 24))
                fail(who + ": grid too large");
            if (df.quad)
                needVersion(2, who + ": quad cells");
            if (df.warpShapes.size() != g.size)
            {
                fail(who + ": " + std::to_string(df.warpShapes.size()) +
                     " key shapes, its keys make a grid of " + std::to_string(g.size));
            }
            for (size_t k = 0; k < df.warpShapes.size(); ++k)
            {
                const WarpKeyShape& s = df.warpShapes[k];
                if (s.points.size() != points)
                {
                    fail(who + " key shape " + std::to_string(k) + ": " + std::to_string(s.points.size()) +
                         " points, the grid has " + std::to_string(points));
                }
                if (!neutralColours(s.multiply, s.screen))
                    needVersion(4, who + ": key shape colours");
            }
            resolveBlendShapes(df.warpBlendShapes, who, 4,
                               [&](const WarpOffset& s, const std::string& w)
                               {
                                   if (!s.points.empty() && s.points.size() != points)
                                   {
                                       fail(w + ": point offsets do not cover the grid");
                                   }
                                   if (s.opacity != 0.0f || !zeroColours(s.multiply, s.screen))
                                   {
                                       needVersion(5, w + ": opacity and colour offsets");
                                   }
                               });
        }
        else if (df.type == DeformerType::Rotation)
        {
            warpIndex_.push_back(-1);
            rotationIndex_.push_back(rotations++);
            if (!df.warpShapes.empty() || !df.warpBlendShapes.empty())
            {
                fail(who + ": a rotation deformer with warp shapes");
            }
            if (!df.rotationShapes.empty() && df.rotationShapes.size() != g.size)
            {
                fail(who + ": " + std::to_string(df.rotationShapes.size()) +
                     " key shapes, its keys make a grid of " + std::to_string(g.size));
            }
            for (const RotationKeyShape& s : df.rotationShapes)
            {
                if (!neutralColours(s.multiply, s.screen))
                    needVersion(4, who + ": key shape colours");
            }
            resolveBlendShapes(df.rotationBlendShapes, who, 5,
                               [](const RotationOffset&, const std::string&) {});
        }
        else
        {
            fail(who + ": unknown deformer type");
        }
        deformerGrids_.push_back(std::move(g));
    }
}

void Writer::checkDrawables()
{
    const int32_t n = static_cast<int32_t>(d_.drawables.size());
    for (int32_t i = 0; i < n; ++i)
    {
        const Drawable& dr = d_.drawables[i];
        const std::string who = name("drawable", i, dr.id);
        if (dr.parentPart < -1 || dr.parentPart >= static_cast<int32_t>(d_.parts.size()))
        {
            fail(who + ": parent part out of range");
        }
        if (dr.parentDeformer < -1 || dr.parentDeformer >= static_cast<int32_t>(d_.deformers.size()))
        {
            fail(who + ": parent deformer out of range");
        }
        if (dr.texture < 0)
            fail(who + ": negative texture index");
        if (dr.flags > 15)
            fail(who + ": reserved flag bits set");
        const size_t vc = dr.uvs.size();
        if (vc > 65536)
            fail(who + ": more than 65536 vertices");
        if (dr.indices.size() % 3 != 0)
            fail(who + ": vertex index count is not a multiple of 3");
        for (uint16_t ix : dr.indices)
        {
            if (ix >= vc)
                fail(who + ": vertex index " + std::to_string(ix) + " not below " + std::to_string(vc));
        }
        checkMasks(dr.masks, who);
        if (dr.blendMode)
        {
            if (!validBlendMode(*dr.blendMode))
                fail(who + ": invalid blend mode");
            if (v_ < 6 && *dr.blendMode != blendModeFromFlags(dr.flags))
            {
                needVersion(6, who + ": a blend mode other than its flags give");
            }
        }
        Grid g = resolve(dr.keyedOn, who);
        if (dr.shapes.size() != g.size)
        {
            fail(who + ": " + std::to_string(dr.shapes.size()) + " key shapes, its keys make a grid of " +
                 std::to_string(g.size));
        }
        for (size_t k = 0; k < dr.shapes.size(); ++k)
        {
            const DrawableKeyShape& s = dr.shapes[k];
            if (s.positions.size() != vc)
            {
                fail(who + " key shape " + std::to_string(k) + ": " + std::to_string(s.positions.size()) +
                     " positions for " + std::to_string(vc) + " vertices");
            }
            if (!neutralColours(s.multiply, s.screen))
                needVersion(4, who + ": key shape colours");
        }
        resolveBlendShapes(dr.blendShapes, who, 4,
                           [&](const DrawableOffset& s, const std::string& w)
                           {
                               if (!s.positions.empty() && s.positions.size() != vc)
                               {
                                   fail(w + ": position offsets do not cover the vertices");
                               }
                               if (s.opacity != 0.0f || s.drawOrder != 0.0f ||
                                   !zeroColours(s.multiply, s.screen))
                               {
                                   needVersion(5, w + ": opacity, draw order and colour offsets");
                               }
                           });
        drawableGrids_.push_back(std::move(g));
    }
}

void Writer::checkSeams()
{
    const int32_t n = static_cast<int32_t>(d_.drawables.size());
    for (size_t i = 0; i < d_.seams.size(); ++i)
    {
        const Seam& s = d_.seams[i];
        const std::string who = name("seam", i, s.id);
        if (s.first < 0 || s.first >= n || s.second < 0 || s.second >= n)
        {
            fail(who + ": drawable out of range");
        }
        const size_t vcA = d_.drawables[s.first].uvs.size();
        const size_t vcB = d_.drawables[s.second].uvs.size();
        for (const SeamPair& p : s.pairs)
        {
            if (p.firstVertex >= vcA || p.secondVertex >= vcB)
                fail(who + ": vertex index out of range");
        }
        Grid g = resolve(s.keyedOn, who);
        if (!s.shapes.empty() && s.shapes.size() != g.size)
        {
            fail(who + ": " + std::to_string(s.shapes.size()) + " key shapes, its keys make a grid of " +
                 std::to_string(g.size));
        }
        resolveBlendShapes(s.blendShapes, who, 5, [](const SeamOffset&, const std::string&) {});
        seamGrids_.push_back(std::move(g));
    }
}

void Writer::checkOffscreens()
{
    offscreenOfPart_.assign(d_.parts.size(), -1);
    if (!d_.offscreens.empty())
        needVersion(6, "offscreens");
    for (size_t i = 0; i < d_.offscreens.size(); ++i)
    {
        const Offscreen& os = d_.offscreens[i];
        const std::string who = name("offscreen", i, "");
        if (os.ownerPart < 0 || os.ownerPart >= static_cast<int32_t>(d_.parts.size()))
        {
            fail(who + ": owner part out of range");
        }
        if (offscreenOfPart_[os.ownerPart] >= 0)
            fail(who + ": its owner part already has an offscreen");
        offscreenOfPart_[os.ownerPart] = static_cast<int32_t>(i);
        if (os.flags > 15)
            fail(who + ": reserved flag bits set");
        if (!validBlendMode(os.blendMode))
            fail(who + ": invalid blend mode");
        checkMasks(os.masks, who);
        const size_t ownerShapes = partGrids_[os.ownerPart].size;
        if (!os.shapes.empty() && os.shapes.size() != ownerShapes)
        {
            fail(who + ": " + std::to_string(os.shapes.size()) + " key shapes, its owner part has " +
                 std::to_string(ownerShapes));
        }
        resolveBlendShapes(os.blendShapes, who, 6, [](const OffscreenOffset&, const std::string&) {});
    }
}

void Writer::checkGroups()
{
    const size_t n = d_.drawOrderGroups.size();
    std::vector<int> heldBy(n, -1);
    std::vector<bool> drawableSeen(d_.drawables.size()), partSeen(d_.parts.size());
    groupPositions_.assign(n, 0);
    groupMin_.assign(n, 0);
    groupMax_.assign(n, 0);
    for (size_t g = 0; g < n; ++g)
    {
        const std::string who = "draw order group " + std::to_string(g);
        const DrawOrderGroup& grp = d_.drawOrderGroups[g];
        double lo = INFINITY, hi = -INFINITY;
        auto see = [&](float drawOrder)
        {
            if (!std::isfinite(drawOrder) || std::fabs(drawOrder) > 1e9f)
            {
                fail(who + ": a member's draw order is not a usable number");
            }
            lo = std::min(lo, static_cast<double>(drawOrder));
            hi = std::max(hi, static_cast<double>(drawOrder));
        };
        for (const DrawOrderMember& m : grp.members)
        {
            if (m.kind == MemberKind::Drawable)
            {
                if (m.index < 0 || static_cast<size_t>(m.index) >= d_.drawables.size())
                {
                    fail(who + ": member drawable " + std::to_string(m.index) + " out of range");
                }
                if (m.group != -1)
                    fail(who + ": a drawable member names a group");
                if (drawableSeen[m.index])
                    fail(who + ": drawable " + std::to_string(m.index) + " is a member twice");
                drawableSeen[m.index] = true;
                for (const DrawableKeyShape& s : d_.drawables[m.index].shapes)
                    see(s.drawOrder);
            }
            else if (m.kind == MemberKind::Part)
            {
                if (m.index < 0 || static_cast<size_t>(m.index) >= d_.parts.size())
                {
                    fail(who + ": member part " + std::to_string(m.index) + " out of range");
                }
                if (partSeen[m.index])
                    fail(who + ": part " + std::to_string(m.index) + " is a member twice");
                partSeen[m.index] = true;
                if (m.group <= static_cast<int32_t>(g) || static_cast<size_t>(m.group) >= n)
                {
                    fail(who + ": part member " + std::to_string(m.index) +
                         " must name a group at a higher index");
                }
                if (heldBy[m.group] >= 0)
                    fail(who + ": group " + std::to_string(m.group) + " is held twice");
                heldBy[m.group] = static_cast<int>(g);
                for (const PartKeyShape& s : partShapes(m.index))
                    see(s.drawOrder);
            }
            else
            {
                fail(who + ": unknown member kind");
            }
        }
        int32_t mn = grp.members.empty() ? 0 : static_cast<int32_t>(std::floor(lo));
        int32_t mx = grp.members.empty() ? 0 : static_cast<int32_t>(std::ceil(hi));
        if (grp.minimumDrawOrder)
        {
            if (!grp.members.empty() && *grp.minimumDrawOrder > lo)
            {
                fail(who + ": a member's draw order lies below the group's minimum");
            }
            mn = *grp.minimumDrawOrder;
        }
        if (grp.maximumDrawOrder)
        {
            if (!grp.members.empty() && *grp.maximumDrawOrder < hi)
            {
                fail(who + ": a member's draw order lies above the group's maximum");
            }
            mx = *grp.maximumDrawOrder;
        }
        if (mn > mx)
            fail(who + ": minimum draw order above maximum");
        if (static_cast<int64_t>(mx) - mn >= (1 << 24))
            fail(who + ": draw order range too large");
        groupMin_[g] = mn;
        groupMax_[g] = mx;
    }
    for (size_t g = 1; g < n; ++g)
    {
        if (heldBy[g] < 0)
            fail("draw order group " + std::to_string(g) + " is held by no part member");
    }
    // The render order is handed out by walking the groups, so whatever no group reaches would be
    // left without one; the core refuses such images.
    for (size_t i = 0; i < d_.drawables.size(); ++i)
    {
        if (!drawableSeen[i])
            fail(name("drawable", i, d_.drawables[i].id) + ": is in no draw order group");
    }
    for (size_t i = 0; i < d_.offscreens.size(); ++i)
    {
        if (!partSeen[d_.offscreens[i].ownerPart])
        {
            fail(name("offscreen", i, "") + ": its owner part is no draw order group member");
        }
    }
    // Nested groups stand above their holders, so walking down sums every nested group first.
    for (size_t g = n; g-- > 0;)
    {
        int64_t positions = 0;
        for (const DrawOrderMember& m : d_.drawOrderGroups[g].members)
        {
            if (m.kind == MemberKind::Drawable)
            {
                positions += 1;
            }
            else
            {
                // From version 6 a part's offscreen takes a render position ahead of the part's members.
                if (v_ >= 6 && offscreenOfPart_[m.index] >= 0)
                    positions += 1;
                positions += groupPositions_[m.group];
            }
        }
        groupPositions_[g] = static_cast<int32_t>(positions);
    }
}

void Writer::check()
{
    if (v_ < 1 || v_ > 6)
        fail("version " + std::to_string(v_) + " is not 1 to 6");
    const int a = o_.sectionAlignment;
    if (a < 1 || a > 64 || (a & (a - 1)) != 0)
        fail("section alignment must be a power of two, 1 to 64");
    checkIds();
    checkParameters();
    checkParts();
    checkDeformers();
    checkDrawables();
    checkSeams();
    checkOffscreens();
    checkGroups();
}

// ============================================================================================
// Second pass

std::vector<PartKeyShape> Writer::partShapes(size_t i) const
{
    if (!d_.parts[i].shapes.empty())
        return d_.parts[i].shapes;
    return std::vector<PartKeyShape>(partGrids_[i].size);
}

std::vector<RotationKeyShape> Writer::rotationShapes(size_t i) const
{
    const Deformer& df = d_.deformers[i];
    if (!df.rotationShapes.empty())
        return df.rotationShapes;
    return std::vector<RotationKeyShape>(deformerGrids_[i].size);
}

std::vector<SeamKeyShape> Writer::seamShapes(size_t i) const
{
    if (!d_.seams[i].shapes.empty())
        return d_.seams[i].shapes;
    return std::vector<SeamKeyShape>(seamGrids_[i].size);
}

std::vector<OffscreenKeyShape> Writer::offscreenShapes(size_t i) const
{
    const Offscreen& os = d_.offscreens[i];
    if (!os.shapes.empty())
        return os.shapes;
    return std::vector<OffscreenKeyShape>(partGrids_[os.ownerPart].size);
}

int32_t Writer::keyBinding(const Grid& grid)
{
    std::vector<int32_t> list;
    for (const Axis& a : grid.axes)
    {
        list.push_back(bindingBegin_[a.parameter] + bindingLocal_.at({a.parameter, a.keys}));
    }
    auto [it, added] = keyBindingIndex_.emplace(list, static_cast<int32_t>(keyBindings_.size()));
    if (added)
        keyBindings_.push_back(std::move(list));
    return it->second;
}

int32_t Writer::colour(const Rgb& m, const Rgb& s)
{
    const int32_t index = toInt(b_->size(108));
    b_->f32(108, m.r);
    b_->f32(109, m.g);
    b_->f32(110, m.b);
    b_->f32(111, s.r);
    b_->f32(112, s.g);
    b_->f32(113, s.b);
    return index;
}

template <class Offset> BlendRef Writer::blendRef(const BlendShape<Offset>& bs) const
{
    const int32_t p = d_.parameterIndex(bs.parameter);
    return BlendRef{p, bs.keys.empty() ? d_.parameters[p].keys : bs.keys, bs.baseKey, &bs.constraints};
}

int32_t Writer::blendBinding(const BlendRef& ref, int32_t keyShapeBegin, int32_t keyShapeCount)
{
    BlendKeyBinding kb;
    kb.parameterBinding = blendBegin_[ref.parameter] + blendLocal_.at({ref.parameter, ref.keys, ref.baseKey});
    kb.keyShapeBegin = keyShapeBegin;
    kb.keyShapeCount = keyShapeCount;
    for (const BlendShapeConstraint& c : *ref.constraints)
    {
        // One constraint record per constraint; its values follow the ones before.
        const int32_t index = toInt(b_->size(132));
        b_->i32(132, c.parameter.empty() ? -1 : d_.parameterIndex(c.parameter));
        b_->i32(133, toInt(b_->size(135)));
        b_->i32(134, toInt(c.keys.size()));
        for (size_t k = 0; k < c.keys.size(); ++k)
        {
            b_->f32(135, c.keys[k]);
            b_->f32(136, c.weights[k]);
        }
        kb.constraints.push_back(index);
    }
    blendBindings_.push_back(std::move(kb));
    return static_cast<int32_t>(blendBindings_.size() - 1);
}

void Writer::emitTargetBlendShapes(int tableEntry, int32_t target, int32_t begin, int32_t count)
{
    b_->i32(tableEntry, target);
    b_->i32(tableEntry + 1, begin);
    b_->i32(tableEntry + 2, count);
}

void Writer::emitParameters()
{
    const size_t n = d_.parameters.size();
    bindingBegin_.assign(n, 0);
    blendBegin_.assign(n, 0);
    int32_t pb = 0, bpb = 0;
    for (size_t p = 0; p < n; ++p)
    {
        bindingBegin_[p] = pb;
        blendBegin_[p] = bpb;
        pb += static_cast<int32_t>(bindingKeys_[p].size());
        bpb += static_cast<int32_t>(blendKeys_[p].size());
    }

    // Key value table: parameter binding keys, then (version 4 on) each parameter's own key
    // list, then blend shape parameter binding keys.
    for (size_t p = 0; p < n; ++p)
    {
        for (const std::vector<float>& keys : bindingKeys_[p])
        {
            b_->i32(75, toInt(b_->size(77)));
            b_->i32(76, toInt(keys.size()));
            for (float k : keys)
                b_->f32(77, k);
        }
    }
    std::vector<int32_t> ownKeyBegin(n, 0);
    if (v_ >= 4)
    {
        for (size_t p = 0; p < n; ++p)
        {
            ownKeyBegin[p] = toInt(b_->size(77));
            for (float k : parameterKeys_[p])
                b_->f32(77, k);
        }
        for (size_t p = 0; p < n; ++p)
        {
            for (const auto& [keys, base] : blendKeys_[p])
            {
                b_->i32(117, toInt(b_->size(77)));
                b_->i32(118, toInt(keys.size()));
                b_->i32(119, base);
                for (float k : keys)
                    b_->f32(77, k);
            }
        }
    }

    for (size_t p = 0; p < n; ++p)
    {
        const Parameter& par = d_.parameters[p];
        b_->slot(49);
        b_->id(50, par.id);
        b_->f32(51, par.maximum);
        b_->f32(52, par.minimum);
        b_->f32(53, par.defaultValue);
        b_->i32(54, par.repeat ? 1 : 0);
        b_->i32(55, par.decimalPlaces);
        b_->i32(56, bindingBegin_[p]);
        b_->i32(57, toInt(bindingKeys_[p].size()));
        if (v_ >= 4)
        {
            b_->slot(102);
            b_->i32(103, ownKeyBegin[p]);
            b_->i32(104, toInt(parameterKeys_[p].size()));
            b_->i32(114, static_cast<int32_t>(par.type));
            b_->i32(115, blendBegin_[p]);
            b_->i32(116, toInt(blendKeys_[p].size()));
        }
    }
}

void Writer::emitParts()
{
    // Offscreen key shapes run parallel to their owner parts' key shapes, in offscreen order.
    offscreenShapeBegin_.assign(d_.offscreens.size(), 0);
    int32_t osBegin = 0;
    for (size_t o = 0; o < d_.offscreens.size(); ++o)
    {
        offscreenShapeBegin_[o] = osBegin;
        osBegin += static_cast<int32_t>(partGrids_[d_.offscreens[o].ownerPart].size);
    }

    for (size_t i = 0; i < d_.parts.size(); ++i)
    {
        const Part& p = d_.parts[i];
        const std::vector<PartKeyShape> shapes = partShapes(i);
        b_->slot(2);
        b_->id(3, p.id);
        b_->i32(4, keyBinding(partGrids_[i]));
        b_->i32(5, toInt(b_->size(58)));
        b_->i32(6, toInt(shapes.size()));
        b_->i32(7, p.visible ? 1 : 0);
        b_->i32(8, p.enabled ? 1 : 0);
        b_->i32(9, p.parent);
        const int32_t os = offscreenOfPart_[i];
        if (v_ >= 6)
            b_->i32(152, os);
        for (size_t k = 0; k < shapes.size(); ++k)
        {
            b_->f32(58, shapes[k].drawOrder);
            if (v_ >= 6)
                b_->i32(160, os >= 0 ? offscreenShapeBegin_[os] + static_cast<int32_t>(k) : -1);
        }
    }
    if (v_ < 5)
        return;
    for (size_t i = 0; i < d_.parts.size(); ++i)
    {
        const Part& p = d_.parts[i];
        if (p.blendShapes.empty())
            continue;
        const int32_t first = static_cast<int32_t>(blendBindings_.size());
        for (const BlendShape<PartOffset>& bs : p.blendShapes)
        {
            const int32_t begin = toInt(b_->size(58));
            for (const PartOffset& s : bs.shapes)
            {
                b_->f32(58, s.drawOrder);
                if (v_ >= 6)
                    b_->i32(160, -1);
            }
            blendBinding(blendRef(bs), begin, toInt(bs.shapes.size()));
        }
        emitTargetBlendShapes(143, static_cast<int32_t>(i), first,
                              static_cast<int32_t>(blendBindings_.size()) - first);
    }
}

void Writer::emitDeformers()
{
    for (size_t i = 0; i < d_.deformers.size(); ++i)
    {
        const Deformer& df = d_.deformers[i];
        const bool warp = df.type == DeformerType::Warp;
        b_->slot(10);
        b_->id(11, df.id);
        b_->i32(12, keyBinding(deformerGrids_[i]));
        b_->i32(13, df.visible ? 1 : 0);
        b_->i32(14, df.enabled ? 1 : 0);
        b_->i32(15, df.parentPart);
        b_->i32(16, df.parentDeformer);
        b_->i32(17, static_cast<int32_t>(df.type));
        b_->i32(18, warp ? warpIndex_[i] : rotationIndex_[i]);
    }

    // Warp deformers, in warp table order.
    for (size_t i = 0; i < d_.deformers.size(); ++i)
    {
        const Deformer& df = d_.deformers[i];
        if (df.type != DeformerType::Warp)
            continue;
        const int32_t points = (df.rows + 1) * (df.columns + 1);
        b_->i32(19, keyBinding(deformerGrids_[i]));
        b_->i32(20, toInt(b_->size(59)));
        b_->i32(21, toInt(df.warpShapes.size()));
        b_->i32(22, points);
        b_->i32(23, df.rows);
        b_->i32(24, df.columns);
        if (v_ >= 2)
            b_->i32(101, df.quad ? 1 : 0);
        if (v_ >= 4)
            b_->i32(105, toInt(b_->size(108)));
        for (const WarpKeyShape& s : df.warpShapes)
        {
            b_->f32(59, s.opacity);
            b_->i32(60, toInt(b_->size(71)));
            for (const Vec2& pt : s.points)
            {
                b_->f32(71, pt.x);
                b_->f32(71, pt.y);
            }
            if (v_ >= 4)
            {
                const int32_t c = colour(s.multiply, s.screen);
                if (v_ >= 5)
                {
                    b_->i32(137, c);
                    b_->i32(138, c);
                }
            }
        }
    }
    // Rotation deformers, in rotation table order.
    for (size_t i = 0; i < d_.deformers.size(); ++i)
    {
        const Deformer& df = d_.deformers[i];
        if (df.type != DeformerType::Rotation)
            continue;
        const std::vector<RotationKeyShape> shapes = rotationShapes(i);
        b_->i32(25, keyBinding(deformerGrids_[i]));
        b_->i32(26, toInt(b_->size(61)));
        b_->i32(27, toInt(shapes.size()));
        b_->f32(28, df.baseAngle);
        if (v_ >= 4)
            b_->i32(106, toInt(b_->size(108)));
        for (const RotationKeyShape& s : shapes)
        {
            b_->f32(61, s.opacity);
            b_->f32(62, s.angle);
            b_->f32(63, s.origin.x);
            b_->f32(64, s.origin.y);
            b_->f32(65, s.scale);
            b_->i32(66, s.reflectX ? 1 : 0);
            b_->i32(67, s.reflectY ? 1 : 0);
            if (v_ >= 4)
            {
                const int32_t c = colour(s.multiply, s.screen);
                if (v_ >= 5)
                {
                    b_->i32(139, c);
                    b_->i32(140, c);
                }
            }
        }
    }

    if (v_ < 4)
        return;
    // Blend shape key shapes follow every deformer's own key shapes in their kind's tables.
    for (size_t i = 0; i < d_.deformers.size(); ++i)
    {
        const Deformer& df = d_.deformers[i];
        if (df.type != DeformerType::Warp || df.warpBlendShapes.empty())
            continue;
        const size_t points = static_cast<size_t>(df.rows + 1) * static_cast<size_t>(df.columns + 1);
        const int32_t first = static_cast<int32_t>(blendBindings_.size());
        for (const BlendShape<WarpOffset>& bs : df.warpBlendShapes)
        {
            const int32_t begin = toInt(b_->size(59));
            for (const WarpOffset& s : bs.shapes)
            {
                b_->f32(59, s.opacity);
                b_->i32(60, toInt(b_->size(71)));
                for (size_t k = 0; k < points; ++k)
                {
                    const Vec2 pt = s.points.empty() ? Vec2{} : s.points[k];
                    b_->f32(71, pt.x);
                    b_->f32(71, pt.y);
                }
                if (v_ >= 5)
                {
                    const int32_t c = colour(s.multiply, s.screen);
                    b_->i32(137, c);
                    b_->i32(138, c);
                }
            }
            blendBinding(blendRef(bs), begin, toInt(bs.shapes.size()));
        }
        emitTargetBlendShapes(125, warpIndex_[i], first, static_cast<int32_t>(blendBindings_.size()) - first);
    }
    if (v_ < 5)
        return;
    for (size_t i = 0; i < d_.deformers.size(); ++i)
    {
        const Deformer& df = d_.deformers[i];
        if (df.type != DeformerType::Rotation || df.rotationBlendShapes.empty())
            continue;
        const int32_t first = static_cast<int32_t>(blendBindings_.size());
        for (const BlendShape<RotationOffset>& bs : df.rotationBlendShapes)
        {
            const int32_t begin = toInt(b_->size(61));
            for (const RotationOffset& s : bs.shapes)
            {
                b_->f32(61, s.opacity);
                b_->f32(62, s.angle);
                b_->f32(63, s.origin.x);
                b_->f32(64, s.origin.y);
                b_->f32(65, s.scale);
                b_->i32(66, 0);
                b_->i32(67, 0);
                const int32_t c = colour(s.multiply, s.screen);
                b_->i32(139, c);
                b_->i32(140, c);
            }
            blendBinding(blendRef(bs), begin, toInt(bs.shapes.size()));
        }
        emitTargetBlendShapes(146, rotationIndex_[i], first,
                              static_cast<int32_t>(blendBindings_.size()) - first);
    }
}

void Writer::emitDrawables()
{
    for (size_t i = 0; i < d_.drawables.size(); ++i)
    {
        const Drawable& dr = d_.drawables[i];
        b_->slot(29);
        b_->slot(30);
        b_->slot(31);
        b_->slot(32);
        b_->id(33, dr.id);
        b_->i32(34, keyBinding(drawableGrids_[i]));
        b_->i32(35, toInt(b_->size(68)));
        b_->i32(36, toInt(dr.shapes.size()));
        b_->i32(37, dr.visible ? 1 : 0);
        b_->i32(38, dr.enabled ? 1 : 0);
        b_->i32(39, dr.parentPart);
        b_->i32(40, dr.parentDeformer);
        b_->i32(41, dr.texture);
        b_->u8(42, dr.flags);
        b_->i32(43, toInt(dr.uvs.size()));
        b_->i32(44, toInt(b_->size(78)));
        for (const Vec2& uv : dr.uvs)
        {
            b_->f32(78, uv.x);
            b_->f32(78, uv.y);
        }
        b_->i32(45, toInt(b_->size(79)));
        b_->i32(46, toInt(dr.indices.size()));
        for (uint16_t ix : dr.indices)
            b_->u16(79, ix);
        b_->i32(47, toInt(b_->size(80)));
        b_->i32(48, toInt(dr.masks.size()));
        for (int32_t m : dr.masks)
            b_->i32(80, m);
        if (v_ >= 4)
            b_->i32(107, toInt(b_->size(108)));
        if (v_ >= 6)
            b_->i32(153, dr.blendMode.value_or(blendModeFromFlags(dr.flags)));
        for (const DrawableKeyShape& s : dr.shapes)
        {
            b_->f32(68, s.opacity);
            b_->f32(69, s.drawOrder);
            b_->i32(70, toInt(b_->size(71)));
            for (const Vec2& pt : s.positions)
            {
                b_->f32(71, pt.x);
                b_->f32(71, pt.y);
            }
            if (v_ >= 4)
            {
                const int32_t c = colour(s.multiply, s.screen);
                if (v_ >= 5)
                {
                    b_->i32(141, c);
                    b_->i32(142, c);
                }
            }
        }
    }
    if (v_ < 4)
        return;
    for (size_t i = 0; i < d_.drawables.size(); ++i)
    {
        const Drawable& dr = d_.drawables[i];
        if (dr.blendShapes.empty())
            continue;
        const int32_t first = static_cast<int32_t>(blendBindings_.size());
        for (const BlendShape<DrawableOffset>& bs : dr.blendShapes)
        {
            const int32_t begin = toInt(b_->size(68));
            for (const DrawableOffset& s : bs.shapes)
            {
                b_->f32(68, s.opacity);
                b_->f32(69, s.drawOrder);
                b_->i32(70, toInt(b_->size(71)));
                for (size_t k = 0; k < dr.uvs.size(); ++k)
                {
                    const Vec2 pt = s.positions.empty() ? Vec2{} : s.positions[k];
                    b_->f32(71, pt.x);
                    b_->f32(71, pt.y);
                }
                if (v_ >= 5)
                {
                    const int32_t c = colour(s.multiply, s.screen);
                    b_->i32(141, c);
                    b_->i32(142, c);
                }
            }
            blendBinding(blendRef(bs), begin, toInt(bs.shapes.size()));
        }
        emitTargetBlendShapes(128, static_cast<int32_t>(i), first,
                              static_cast<int32_t>(blendBindings_.size()) - first);
    }
}

void Writer::emitSeams()
{
    for (size_t i = 0; i < d_.seams.size(); ++i)
    {
        const Seam& s = d_.seams[i];
        const std::vector<SeamKeyShape> shapes = seamShapes(i);
        b_->slot(89);
        b_->id(90, s.id);
        b_->i32(91, keyBinding(seamGrids_[i]));
        b_->i32(92, toInt(b_->size(100)));
        b_->i32(93, toInt(shapes.size()));
        b_->i32(94, s.first);
        b_->i32(95, s.second);
        b_->i32(96, toInt(b_->size(98)));
        b_->i32(97, toInt(2 * s.pairs.size()));
        for (const SeamPair& p : s.pairs)
        {
            b_->f32(98, p.firstWeight);
            b_->u16(99, p.firstVertex);
            b_->f32(98, p.secondWeight);
            b_->u16(99, p.secondVertex);
        }
        for (const SeamKeyShape& k : shapes)
            b_->f32(100, k.intensity);
    }
    if (v_ < 5)
        return;
    for (size_t i = 0; i < d_.seams.size(); ++i)
    {
        const Seam& s = d_.seams[i];
        if (s.blendShapes.empty())
            continue;
        const int32_t first = static_cast<int32_t>(blendBindings_.size());
        for (const BlendShape<SeamOffset>& bs : s.blendShapes)
        {
            const int32_t begin = toInt(b_->size(100));
            for (const SeamOffset& k : bs.shapes)
                b_->f32(100, k.intensity);
            blendBinding(blendRef(bs), begin, toInt(bs.shapes.size()));
        }
        emitTargetBlendShapes(149, static_cast<int32_t>(i), first,
                              static_cast<int32_t>(blendBindings_.size()) - first);
    }
}

void Writer::emitOffscreens()
{
    if (v_ < 6)
        return;
    for (size_t i = 0; i < d_.offscreens.size(); ++i)
    {
        const Offscreen& os = d_.offscreens[i];
        b_->slot(154);
        b_->i32(155, os.ownerPart);
        b_->u8(156, os.flags);
        b_->i32(157, os.blendMode);
        b_->i32(158, toInt(b_->size(80)));
        b_->i32(159, toInt(os.masks.size()));
        for (int32_t m : os.masks)
            b_->i32(80, m);
        // The gather reads colours at (the first key shape's colour index + offset): consecutive.
        for (const OffscreenKeyShape& s : offscreenShapes(i))
        {
            b_->f32(161, s.opacity);
            const int32_t c = colour(s.multiply, s.screen);
            b_->i32(162, c);
            b_->i32(163, c);
        }
    }
    for (size_t i = 0; i < d_.offscreens.size(); ++i)
    {
        const Offscreen& os = d_.offscreens[i];
        if (os.blendShapes.empty())
            continue;
        const int32_t first = static_cast<int32_t>(blendBindings_.size());
        for (const BlendShape<OffscreenOffset>& bs : os.blendShapes)
        {
            const int32_t begin = toInt(b_->size(161));
            for (const OffscreenOffset& s : bs.shapes)
            {
                b_->f32(161, s.opacity);
                const int32_t c = colour(s.multiply, s.screen);
                b_->i32(162, c);
                b_->i32(163, c);
            }
            blendBinding(blendRef(bs), begin, toInt(bs.shapes.size()));
        }
        emitTargetBlendShapes(164, static_cast<int32_t>(i), first,
                              static_cast<int32_t>(blendBindings_.size()) - first);
    }
}

void Writer::emitGroups()
{
    for (size_t g = 0; g < d_.drawOrderGroups.size(); ++g)
    {
        const DrawOrderGroup& grp = d_.drawOrderGroups[g];
        b_->i32(81, toInt(b_->size(86)));
        b_->i32(82, toInt(grp.members.size()));
        b_->i32(83, groupPositions_[g]);
        b_->i32(84, groupMax_[g]);
        b_->i32(85, groupMin_[g]);
        for (const DrawOrderMember& m : grp.members)
        {
            b_->i32(86, static_cast<int32_t>(m.kind));
            b_->i32(87, m.index);
            b_->i32(88, m.kind == MemberKind::Part ? m.group : -1);
        }
    }
}

void Writer::emitBindings()
{
    for (const std::vector<int32_t>& list : keyBindings_)
    {
        b_->i32(73, toInt(b_->size(72)));
        b_->i32(74, toInt(list.size()));
        for (int32_t pb : list)
            b_->i32(72, pb);
    }
    if (v_ < 4)
        return;
    for (const BlendKeyBinding& kb : blendBindings_)
    {
        b_->i32(120, kb.parameterBinding);
        b_->i32(121, kb.keyShapeBegin);
        b_->i32(122, kb.keyShapeCount);
        b_->i32(123, toInt(b_->size(131)));
        b_->i32(124, toInt(kb.constraints.size()));
        for (int32_t c : kb.constraints)
            b_->i32(131, c);
    }
}

void Writer::setCounts()
{
    ImageBuilder& b = *b_;
    b.setCount(0, toInt(d_.parts.size()));
    b.setCount(1, toInt(d_.deformers.size()));
    b.setCount(2, toInt(b.size(19)));
    b.setCount(3, toInt(b.size(25)));
    b.setCount(4, toInt(d_.drawables.size()));
    b.setCount(5, toInt(d_.parameters.size()));
    b.setCount(6, toInt(b.size(58)));
    b.setCount(7, toInt(b.size(59)));
    b.setCount(8, toInt(b.size(61)));
    b.setCount(9, toInt(b.size(68)));
    b.setCount(10, toInt(b.size(71)));
    b.setCount(11, toInt(b.size(72)));
    b.setCount(12, toInt(b.size(73)));
    b.setCount(13, toInt(b.size(75)));
    b.setCount(14, toInt(b.size(77)));
    b.setCount(15, toInt(b.size(78)));
    b.setCount(16, toInt(b.size(79)));
    b.setCount(17, toInt(b.size(80)));
    b.setCount(18, toInt(b.size(81)));
    b.setCount(19, toInt(b.size(86)));
    b.setCount(20, toInt(d_.seams.size()));
    b.setCount(21, toInt(b.size(98)));
    b.setCount(22, toInt(b.size(100)));
    if (v_ >= 4)
    {
        b.setCount(23, toInt(b.size(108)));
        b.setCount(24, toInt(b.size(111)));
        b.setCount(25, toInt(b.size(117)));
        b.setCount(26, toInt(b.size(120)));
        b.setCount(27, toInt(b.size(125)));
        b.setCount(28, toInt(b.size(128)));
        b.setCount(29, toInt(b.size(131)));
        b.setCount(30, toInt(b.size(132)));
        b.setCount(31, toInt(b.size(135)));
    }
    if (v_ >= 5)
    {
        b.setCount(32, toInt(b.size(143)));
        b.setCount(33, toInt(b.size(146)));
        b.setCount(34, toInt(b.size(149)));
    }
    if (v_ >= 6)
    {
        b.setCount(35, toInt(b.size(155)));
        b.setCount(36, toInt(b.size(161)));
        b.setCount(37, toInt(b.size(164)));
    }
}

std::vector<uint8_t> Writer::write()
{
    check();
    ImageBuilder builder(v_);
    b_ = &builder;
    emitParameters();
    emitParts();
    emitDeformers();
    emitDrawables();
    emitSeams();
    emitOffscreens();
    emitGroups();
    emitBindings();
    setCounts();
    b_ = nullptr;
    return builder.serialise(d_.canvas, o_);
}

} // namespace

std::vector<uint8_t> writeMoc3(const ModelDesc& desc, const WriteOptions& options)
{
    return Writer(desc, options).write();
}

void validate(const ModelDesc& desc, const WriteOptions& options)
{
    Writer(desc, options).check();
}

template <class T> static int32_t indexById(const std::vector<T>& objects, const std::string& id)
{
    for (size_t i = 0; i < objects.size(); ++i)
    {
        if (objects[i].id == id)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t ModelDesc::parameterIndex(const std::string& id) const
{
    return indexById(parameters, id);
}
int32_t ModelDesc::partIndex(const std::string& id) const
{
    return indexById(parts, id);
}
int32_t ModelDesc::deformerIndex(const std::string& id) const
{
    return indexById(deformers, id);
}
int32_t ModelDesc::drawableIndex(const std::string& id) const
{
    return indexById(drawables, id);
}

} // namespace modelkit
