// writer_check.cpp - the writer's first pass: checks a ModelDesc against the rules of the format
// and of the evaluation, and resolves the key grids and parameter bindings the second pass emits.
#include "writer.h"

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

// ============================================================================================
// First pass

void Writer::needVersion(int since, const std::string& what) const
{
    // Compares the version being written with the first one that can hold the feature, so callers
    // put their own condition in front and pass the feature's first version. Like every check here
    // it ends in fail(), which throws, so the pass stops at the first problem found.
    if (v_ < since)
    {
        fail(what + " needs version " + std::to_string(since) + " or later (writing version " +
             std::to_string(v_) + ")");
    }
}

// Turns an id into an index into d_.parameters, and a negative lookup result into an error naming
// the object that asked. Callers can therefore index with the result without testing it again.
int32_t Writer::parameter(const std::string& id, const std::string& who) const
{
    const int32_t p = d_.parameterIndex(id);
    if (p < 0)
        fail(who + ": no parameter \"" + id + "\"");
    return p;
}

// Ids have to be unique within a kind only: each checkKind call starts with an empty set, so a
// part and a drawable may share an id, while two parts may not. Offscreens and draw order groups
// take no part in this check.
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
            // std::string::size() counts bytes, not characters, so an id with multi-byte UTF-8
            // characters reaches the limit with fewer than 63 of them.
            if (id.size() > 63)
                fail(who + ": id longer than 63 bytes");
            // A std::string can carry a NUL in its middle. Two such ids would differ in the set
            // here and yet read as the same C string.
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

// Sizes the three per-parameter tables before anything else, because resolve() and
// resolveBlendShapes() index them by parameter while they check the objects. This has to run ahead
// of every method that calls those two.
void Writer::checkParameters()
{
    bindingKeys_.assign(d_.parameters.size(), {});
    blendKeys_.assign(d_.parameters.size(), {});
    parameterKeys_.assign(d_.parameters.size(), {});
    for (size_t i = 0; i < d_.parameters.size(); ++i)
    {
        const Parameter& p = d_.parameters[i];
        const std::string who = name("parameter", i, p.id);
        // Written as a negated comparison so that a NaN bound fails as well: every comparison with
        // NaN is false. The default value's test below works the same way.
        if (!(p.minimum <= p.maximum))
            fail(who + ": minimum above maximum");
        if (!(p.defaultValue >= p.minimum && p.defaultValue <= p.maximum))
        {
            fail(who + ": default value outside [minimum, maximum]");
        }
        if (p.decimalPlaces < 0)
            fail(who + ": negative decimal places");
        // An empty list passes. A parameter without keys is fine as long as each object keyed on
        // it brings its own list.
        if (!strictlyAscending(p.keys))
            fail(who + ": keys are not strictly ascending");
        if (p.type == ParameterType::BlendShape)
            needVersion(4, who + ": a blend-shape parameter");
        if (p.type != ParameterType::Normal && p.type != ParameterType::BlendShape)
        {
            fail(who + ": unknown parameter type");
        }
        // Seeds the union with the parameter's own keys; the lists of the objects are merged in
        // later as they are resolved. The set keeps the values sorted and drops duplicates, so {0,
        // 1} and {0, 0.5, 1} end as {0, 0.5, 1}.
        parameterKeys_[i].insert(p.keys.begin(), p.keys.end());
    }
}

// Turns an object's axes into parameter indices and key lists, and multiplies the key counts into
// the number of key shapes the object needs. Axes with 3 and 2 keys give a size of 6. With no axes
// the size stays at its initial 1, so an object that isn't keyed has a single key shape. On the
// way it registers each key list as a binding of its parameter.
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
        // Normal parameters span key grids and blend-shape parameters drive blend shapes.
        // resolveBlendShapes() makes the opposite test, so no parameter can serve in both roles.
        if (param.type != ParameterType::Normal)
        {
            fail(who + ": keyed on blend-shape parameter \"" + a.parameter +
                 "\"; such parameters drive blend shapes only");
        }
        if (!seen.insert(p).second)
            fail(who + ": keyed on \"" + a.parameter + "\" twice");
        // An axis without keys of its own falls back to the parameter's list, so the two ways of
        // writing the same keys end in the same binding.
        const std::vector<float>& keys = a.keys.empty() ? param.keys : a.keys;
        if (keys.empty())
            fail(who + ": parameter \"" + a.parameter + "\" has no keys");
        if (!strictlyAscending(keys))
        {
            fail(who + ": keys of \"" + a.parameter + "\" are not strictly ascending");
        }
        // The bound is tested after every axis and not once at the end, so the running product is
        // never multiplied further after passing 2^24.
        g.size *= keys.size();
        if (g.size > (1u << 24))
            fail(who + ": key shape grid too large");
        // The candidate index is the length of the parameter's list before anything is appended,
        // which is the position the new entry will take. If the same keys are already registered,
        // emplace leaves the map as it was and nothing is appended, so objects with equal key
        // lists share one binding. The map and bindingKeys_ must grow together for the indices to
        // stay right.
        auto [it, added] =
            bindingLocal_.emplace(std::make_pair(p, keys), static_cast<int32_t>(bindingKeys_[p].size()));
        if (added)
            bindingKeys_[p].push_back(keys);
        parameterKeys_[p].insert(keys.begin(), keys.end());
        g.axes.push_back({p, keys});
    }
    return g;
}

// Counterpart of resolve() for the blend shapes of any object kind. The rules common to all kinds
// are tested here; what depends on the kind, such as point counts and which offsets a version can
// hold, is left to checkShape, which is called for every shape. The since argument is the first
// version in which that kind of object may have blend shapes.
template <class Offset, class CheckShape>
void Writer::resolveBlendShapes(const std::vector<BlendShape<Offset>>& shapes, const std::string& who,
                                int since, CheckShape checkShape)
{
    // Returning before the version test lets objects without blend shapes be written in any
    // version.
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
        // The base key is an index into the keys, not a key value: with keys {-1, 0, 1} it may be
        // 0, 1 or 2. The negative case is tested first because the cast to size_t would turn it
        // into a huge number.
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
            // Called only for its failure on an unknown id; the index is dropped. A constraint
            // with an empty parameter id skips the lookup, but its keys and weights are still
            // checked.
            if (!con.parameter.empty())
                parameter(con.parameter, wc);
            if (!strictlyAscending(con.keys))
                fail(wc + ": keys are not strictly ascending");
            // Weights pair with keys by position, so the two lists must be equally long. Both may
            // be empty.
            if (con.keys.size() != con.weights.size())
                fail(wc + ": keys and weights differ in number");
        }
        // The base key is part of the identity here, unlike in resolve(). Keys {0, 1} with base
        // key 0 and the same keys with base key 1 become two entries, while a repeat of either
        // reuses the first one's index.
        auto [it, added] = blendLocal_.emplace(std::make_tuple(p, keys, bs.baseKey),
                                               static_cast<int32_t>(blendKeys_[p].size()));
        if (added)
            blendKeys_[p].emplace_back(keys, bs.baseKey);
        parameterKeys_[p].insert(keys.begin(), keys.end());
    }
}

// Accepts -1 as an entry besides the drawable indices, so whoever reads a mask list must expect
// it. Repeated entries pass as well.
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

// Checks the part tree and resolves each part's grid. Grids are appended in part order, so
// partGrids_[i] belongs to part i, which checkOffscreens() relies on. Nothing clears the list
// first: a second run on the same Writer would append another set behind the first.
void Writer::checkParts()
{
    const int32_t n = static_cast<int32_t>(d_.parts.size());
    for (int32_t i = 0; i < n; ++i)
    {
        const Part& p = d_.parts[i];
        const std::string who = name("part", i, p.id);
        if (p.parent < -1 || p.parent >= n)
            fail(who + ": parent part out of range");
        // The test includes i itself, so without the option a part can be neither its own parent
        // nor the child of a later one, which already rules out cycles.
        if (p.parent >= i && !o_.allowLaterParentParts)
            fail(who + ": its parent part must stand at a lower index");
        // Walking up from a part meets a root within n steps unless the chain loops.
        int32_t up = p.parent;
        // The range test on up is needed because, with later parents allowed, the walk can reach a
        // part whose own parent hasn't been checked yet. Such a value ends the walk here and is
        // reported when the outer loop comes to that part. With 3 parts a sound chain takes at
        // most 2 steps, so reaching step 3 proves a loop.
        for (int32_t steps = 0; up >= 0 && up < n; ++steps)
        {
            if (steps == n)
                fail(who + ": its parent parts form a cycle");
            up = d_.parts[up].parent;
        }
        Grid g = resolve(p.keyedOn, who);
        // Leaving the shapes out altogether is allowed for parts; giving some of them isn't. The
        // list must be empty or match the grid exactly.
        if (!p.shapes.empty() && p.shapes.size() != g.size)
        {
            fail(who + ": " + std::to_string(p.shapes.size()) + " key shapes, its keys make a grid of " +
                 std::to_string(g.size));
        }
        resolveBlendShapes(p.blendShapes, who, 5, [](const PartOffset&, const std::string&) {});
        partGrids_.push_back(std::move(g));
    }
}

// Checks both deformer types and gives every deformer its index among those of its own type. The
// grid and the two index lists each get one entry per deformer, so all three can be read with the
// deformer's index.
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
        // Unlike for parts, no option relaxes this. It also excludes cycles and a deformer that is
        // its own parent, so no walk up the chain is needed.
        if (df.parentDeformer >= i)
            fail(who + ": its parent deformer must stand at a lower index");
        Grid g = resolve(df.keyedOn, who);
        if (df.type == DeformerType::Warp)
        {
            // Both lists grow on either branch, with -1 in the list of the other type. The
            // sequence warp, rotation, warp gives warpIndex_ 0, -1, 1 and rotationIndex_ -1, 0,
            // -1.
            warpIndex_.push_back(warps++);
            rotationIndex_.push_back(-1);
            if (!df.rotationShapes.empty() || !df.rotationBlendShapes.empty())
            {
                fail(who + ": a warp deformer with rotation shapes");
            }
            if (df.rows <= 0 || df.columns <= 0)
                fail(who + ": rows and columns must be above 0");
            // Points sit on the cell corners, one more than the cells in each direction: 2 rows by
            // 3 columns make 3 * 4 = 12 points. Widening before the addition keeps the largest
            // int32 values from overflowing.
            const size_t points = (static_cast<size_t>(df.rows) + 1) * (static_cast<size_t>(df.columns) + 1);
            if (points > (1u << 24))
                fail(who + ": grid too large");
            if (df.quad)
                needVersion(2, who + ": quad cells");
            // No exception for an empty list here: a grid has at least size 1, so a warp deformer
            // always needs key shapes, and each of them must hold every point.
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
                // Neutral colours are what a version without key shape colours amounts to, so they
                // pass in any version. Only a colour that would be lost asks for version 4.
                if (!neutralColours(s.multiply, s.screen))
                    needVersion(4, who + ": key shape colours");
            }
            resolveBlendShapes(df.warpBlendShapes, who, 4,
                               [&](const WarpOffset& s, const std::string& w)
                               {
                                   // An empty list of offsets is accepted, so a blend shape can
                                   // change the opacity or the colours alone. A list that is given
                                   // must cover all points.
                                   if (!s.points.empty() && s.points.size() != points)
                                   {
                                       fail(w + ": point offsets do not cover the grid");
                                   }
                                   // Offsets are neutral at zero, unlike key shape colours, hence
                                   // zeroColours() and not neutralColours(). Warp blend shapes
                                   // start with version 4, but these extra offsets only with
                                   // version 5.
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
            // A rotation deformer may leave its key shapes out, as a part may; otherwise the count
            // must match the grid.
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

// Checks each drawable's links, mesh and shapes. It needs checkParameters() to have run for the
// grids, and the mesh checks here are what lets checkSeams() compare its vertex indices with the
// UV counts.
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
        // Only the low four bits may be set, so 15 is the highest value accepted.
        if (dr.flags > 15)
            fail(who + ": reserved flag bits set");
        // The UV list defines the vertex count; positions, offsets and indices are all measured
        // against it. 65536 is the most that 16-bit indices, 0 to 65535, can address.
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
            // Before version 6 the mode can only be expressed through the flags, so an explicit
            // mode is accepted if it says the same. With kFlagAdditive set the flags give 1: mode
            // 1 passes in version 3 and mode 2 fails. The needVersion() call always throws at this
            // point and serves to build the message.
            if (v_ < 6 && *dr.blendMode != blendModeFromFlags(dr.flags))
            {
                needVersion(6, who + ": a blend mode other than its flags give");
            }
        }
        Grid g = resolve(dr.keyedOn, who);
        // Key shapes are mandatory, as they are for warp deformers. This guarantees that
        // checkGroups() finds at least one draw order for every drawable.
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
                               // Version 4 holds position offsets only. Non-zero values in the
                               // other fields need version 5, while zeros pass because leaving
                               // them out changes nothing.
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
        // Both drawables must be proven in range before the vertex counts below are read through
        // them.
        if (s.first < 0 || s.first >= n || s.second < 0 || s.second >= n)
        {
            fail(who + ": drawable out of range");
        }
        const size_t vcA = d_.drawables[s.first].uvs.size();
        const size_t vcB = d_.drawables[s.second].uvs.size();
        for (const SeamPair& p : s.pairs)
        {
            // Each side is measured against its own drawable, so the same vertex number can be
            // valid for one side and out of range for the other.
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

// Must run after checkParts(), whose grids it reads, and before checkGroups(), which reads
// offscreenOfPart_. That table holds each part's offscreen index or -1, and allows one offscreen
// per part.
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
        // An offscreen has no keys of its own and follows its owner part's grid. If the part's
        // keys make a grid of 6, the offscreen gives 6 key shapes or none.
        const size_t ownerShapes = partGrids_[os.ownerPart].size;
        if (!os.shapes.empty() && os.shapes.size() != ownerShapes)
        {
            fail(who + ": " + std::to_string(os.shapes.size()) + " key shapes, its owner part has " +
                 std::to_string(ownerShapes));
        }
        resolveBlendShapes(os.blendShapes, who, 6, [](const OffscreenOffset&, const std::string&) {});
    }
}

// Proves that the groups form a tree with group 0 as its root, that every drawable stands in
// exactly one group, and works out each group's draw order range and number of render positions.
// The first loop checks members, the next ones check that nothing is left over, and the last one
// counts.
void Writer::checkGroups()
{
    const size_t n = d_.drawOrderGroups.size();
    std::vector<int> heldBy(n, -1);
    // These tables and heldBy live outside the group loop, so a repeat is caught across groups and
    // not just within one.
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
            // The limit of 1e9 keeps floor and ceil of any accepted value within int32, so the
            // conversions after the member loop are well defined.
            if (!std::isfinite(drawOrder) || std::fabs(drawOrder) > 1e9f)
            {
                fail(who + ": a member's draw order is not a usable number");
            }
            // Doubles hold both the float draw orders and the int32 bounds exactly, so the
            // comparisons with the group's explicit minimum and maximum don't suffer from
            // rounding.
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
                // Pointing strictly upwards keeps the nesting free of cycles, and it also means
                // that no member can name group 0. Negative group numbers fail the first
                // comparison, before the cast to size_t.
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
        // Rounds outwards so that the integer range encloses every member: draw orders 499.5 and
        // 500.25 give 499 to 501. An empty group has to be treated apart, since lo and hi are
        // still infinite and can't be converted to an integer.
        int32_t mn = grp.members.empty() ? 0 : static_cast<int32_t>(std::floor(lo));
        int32_t mx = grp.members.empty() ? 0 : static_cast<int32_t>(std::ceil(hi));
        if (grp.minimumDrawOrder)
        {
            // An explicit bound may widen the derived range but not cut a member off. With members
            // it is tested against the exact lo, not the rounded one.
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
        // Can only happen through explicit bounds. An empty group given just a minimum of 5 fails
        // here, because its maximum stays 0.
        if (mn > mx)
            fail(who + ": minimum draw order above maximum");
        // Subtracting in 64 bits avoids an overflow when the bounds lie far apart, as with
        // -2000000000 and 2000000000.
        if (static_cast<int64_t>(mx) - mn >= (1 << 24))
            fail(who + ": draw order range too large");
        groupMin_[g] = mn;
        groupMax_[g] = mx;
    }
    // Starts at 1 because group 0 is the root and has no holder. Together with the test for groups
    // held twice, this leaves every other group with exactly one.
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
    // An offscreen's render position is counted at the member entry of its owner part, so a part
    // outside all groups would leave the offscreen without one.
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

// Runs the whole first pass. The order matters: parameters first because all grids need their
// tables, parts before offscreens, and groups last because they use the shapes and offscreens
// already checked. The grid lists are appended to, so this is meant to run once per Writer.
void Writer::check()
{
    if (v_ < 1 || v_ > 6)
        fail("version " + std::to_string(v_) + " is not 1 to 6");
    const int a = o_.sectionAlignment;
    // A power of two has a single bit set, so a & (a - 1) clears it to 0: 16 & 15 is 0, while 24 &
    // 23 is 16 and fails. The range test comes first, since 0 would pass the bit test.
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

} // namespace modelkit::detail
