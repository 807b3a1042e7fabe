// writer.cpp - the writer's second pass: emits the sections of a checked ModelDesc through
// ImageBuilder, which cross-checks every section's length against the count table.
#include "writer.h"

#include <cstring>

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
// Second pass

std::vector<PartKeyShape> Writer::partShapes(size_t i) const
{
    // A part with no shapes of its own gets one default-constructed key shape for each combination
    // of its grid, so the count written in section 6 still equals the grid size. A part that binds
    // no parameter in this way still follows the same path, as its size comes from the grid too.
    if (!d_.parts[i].shapes.empty())
        return d_.parts[i].shapes;
    return std::vector<PartKeyShape>(partGrids_[i].size);
}

// Same fallback as partShapes(), sized by the deformer's grid. Warp deformers have no such
// fallback: emitDeformers() writes df.warpShapes exactly as given.
std::vector<RotationKeyShape> Writer::rotationShapes(size_t i) const
{
    const Deformer& df = d_.deformers[i];
    if (!df.rotationShapes.empty())
        return df.rotationShapes;
    return std::vector<RotationKeyShape>(deformerGrids_[i].size);
}

// An empty list means default-constructed key shapes, one for each combination in the seam's grid.
std::vector<SeamKeyShape> Writer::seamShapes(size_t i) const
{
    if (!d_.seams[i].shapes.empty())
        return d_.seams[i].shapes;
    return std::vector<SeamKeyShape>(seamGrids_[i].size);
}

// The fallback is sized by the owner part's grid, because an offscreen has no grid of its own. Its
// rows pair one to one with the key shapes of that part.
std::vector<OffscreenKeyShape> Writer::offscreenShapes(size_t i) const
{
    const Offscreen& os = d_.offscreens[i];
    if (!os.shapes.empty())
        return os.shapes;
    return std::vector<OffscreenKeyShape>(partGrids_[os.ownerPart].size);
}

// Turns a grid into an index into keyBindings_, adding the list only when no equal one exists, so
// objects driven by the same axes share a binding. Each axis becomes its parameter's first binding
// row plus the local row of that key list: begin 3 and local 1 give 4. Axis order is part of the
// identity, so the same axes in another order make a second binding. Needs bindingBegin_, which
// emitParameters() fills.
int32_t Writer::keyBinding(const Grid& grid)
{
    std::vector<int32_t> list;
    for (const Axis& a : grid.axes)
    {
        list.push_back(bindingBegin_[a.parameter] + bindingLocal_.at({a.parameter, a.keys}));
    }
    // The index is copied into the map as the current size of keyBindings_, which is right only
    // because the list is pushed immediately afterwards. emplace copies the list, so moving it
    // below leaves the stored key intact.
    auto [it, added] = keyBindingIndex_.emplace(list, static_cast<int32_t>(keyBindings_.size()));
    if (added)
        keyBindings_.push_back(std::move(list));
    return it->second;
}

// Appends one multiply and screen pair to six parallel sections and returns its row. With 7 rows
// present it returns 7 and leaves 8. Equal colours are not merged: several callers record only the
// first row of a run and rely on one new row for each key shape, in order.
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

// Reduces a blend shape of any offset type to what blendBinding() needs. Empty keys stand for the
// parameter's own key list. The parameter must exist, since its index is used directly, and the
// constraints are only pointed at, so the blend shape must outlive the result.
template <class Offset> BlendRef Writer::blendRef(const BlendShape<Offset>& bs) const
{
    const int32_t p = d_.parameterIndex(bs.parameter);
    return BlendRef{p, bs.keys.empty() ? d_.parameters[p].keys : bs.keys, bs.baseKey, &bs.constraints};
}

// Records one blend key binding and returns its index; its rows are written later by
// emitBindings(), while its constraints go out here. The parameter, keys and base key together
// must already be in blendLocal_, and emitParameters() must have set blendBegin_.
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
        // An empty parameter id is stored as -1 and is not looked up.
        b_->i32(132, c.parameter.empty() ? -1 : d_.parameterIndex(c.parameter));
        // The begin is read before any value is appended. If section 135 holds 5 values and this
        // constraint has 3 keys, begin is 5, count is 3, and the next constraint begins at 8.
        b_->i32(133, toInt(b_->size(135)));
        b_->i32(134, toInt(c.keys.size()));
        // Keys and weights are parallel and the loop is bounded by the keys alone, so there must
        // be at least as many weights.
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

// Writes one row across three consecutive sections, starting at tableEntry. Passing 125 puts the
// target in 125, the first blend binding in 126 and the number of bindings in 127. Callers skip
// targets that have no blend shapes, so these tables are sparse and the target index is required
// to find the object.
void Writer::emitTargetBlendShapes(int tableEntry, int32_t target, int32_t begin, int32_t count)
{
    b_->i32(tableEntry, target);
    b_->i32(tableEntry + 1, begin);
    b_->i32(tableEntry + 2, count);
}

// Must run before the other emitters, because keyBinding() and blendBinding() read the begins
// computed here. The order in which bindingKeys_ and blendKeys_ are walked defines the row
// numbers, so it has to agree with the local indices used in those lookups.
void Writer::emitParameters()
{
    const size_t n = d_.parameters.size();
    bindingBegin_.assign(n, 0);
    blendBegin_.assign(n, 0);
    int32_t pb = 0, bpb = 0;
    for (size_t p = 0; p < n; ++p)
    {
        // Running totals taken before adding this parameter's own lists. Parameters with 2, 0 and
        // 3 bindings get begins 0, 2 and 2; a parameter with none still gets a valid begin with a
        // count of 0.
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
            // The begin is an offset into the shared key value section, so it must be taken before
            // this list's keys are appended.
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
            // The offset is kept aside because the parameter rows are written further down, after
            // the whole key value section has been filled.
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
                // The base key travels with the key list: the same keys with a different base are
                // a separate row.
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
    // An offscreen takes as many rows as its owner part has key shapes. If the first owner has 3
    // and the second has 2, the begins are 0 and 3, and the second part's key shape 1 points at
    // row 4. emitOffscreens() must write its rows in this same order for these links to hold.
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
        // Begin is the length of section 58 before this part's key shapes go in, so the loop that
        // appends them has to stay below this line.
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
            // From version 6 on, section 160 has a row for each row of section 58; a part without
            // an offscreen gets -1 there.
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
        // Each blendBinding() call below adds exactly one entry, so the growth since this point is
        // the number of bindings for this part. With 4 entries before and 2 blend shapes, the
        // target row says begin 4, count 2.
        const int32_t first = static_cast<int32_t>(blendBindings_.size());
        for (const BlendShape<PartOffset>& bs : p.blendShapes)
        {
            const int32_t begin = toInt(b_->size(58));
            for (const PartOffset& s : bs.shapes)
            {
                b_->f32(58, s.drawOrder);
                // Blend rows link to no offscreen row, but a value is still needed to keep section
                // 160 in step with section 58.
                if (v_ >= 6)
                    b_->i32(160, -1);
            }
            blendBinding(blendRef(bs), begin, toInt(bs.shapes.size()));
        }
        emitTargetBlendShapes(143, static_cast<int32_t>(i), first,
                              static_cast<int32_t>(blendBindings_.size()) - first);
    }
}

// Writes the common deformer rows first, then the warp table, the rotation table and finally the
// blend shapes. Warp blend shapes need version 4 and rotation blend shapes version 5. Both kinds
// append to the shared position or colour sections, so each begin is taken from the current
// length, not calculated ahead.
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
        // This is the row within the warp or rotation table, not the deformer index. The two loops
        // below must keep visiting deformers in ascending order and emit one row for each of their
        // kind, or these numbers would point at the wrong row.
        b_->i32(18, warp ? warpIndex_[i] : rotationIndex_[i]);
    }

    // Warp deformers, in warp table order.
    for (size_t i = 0; i < d_.deformers.size(); ++i)
    {
        const Deformer& df = d_.deformers[i];
        if (df.type != DeformerType::Warp)
            continue;
        // Control points sit on the grid's corners, one more than the cells each way: 2 rows and 3
        // columns give 3 * 4 = 12 points, which take 24 floats in section 71.
        const int32_t points = (df.rows + 1) * (df.columns + 1);
        b_->i32(19, keyBinding(deformerGrids_[i]));
        b_->i32(20, toInt(b_->size(59)));
        b_->i32(21, toInt(df.warpShapes.size()));
        b_->i32(22, points);
        b_->i32(23, df.rows);
        b_->i32(24, df.columns);
        if (v_ >= 2)
            b_->i32(101, df.quad ? 1 : 0);
        // Only the first colour row is stored for the deformer, so the key shapes below must add
        // their colours consecutively with no other colour() call in between.
        if (v_ >= 4)
            b_->i32(105, toInt(b_->size(108)));
        for (const WarpKeyShape& s : df.warpShapes)
        {
            b_->f32(59, s.opacity);
            // Section 71 is counted in floats, not points, and is shared with the drawables, so
            // this offset advances by 2 for each point.
            b_->i32(60, toInt(b_->size(71)));
            for (const Vec2& pt : s.points)
            {
                b_->f32(71, pt.x);
                b_->f32(71, pt.y);
            }
            if (v_ >= 4)
            {
                const int32_t c = colour(s.multiply, s.screen);
                // From version 5 on, each key shape also names its colour row explicitly, once for
                // multiply and once for screen. Both are the same row because colour() writes the
                // pair together.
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
                    // Empty points mean no movement. Zeros are written for the full grid, so the
                    // key shape still owns 2 * points floats.
                    const Vec2 pt = s.points.empty() ? Vec2{} : s.points[k];
                    b_->f32(71, pt.x);
                    b_->f32(71, pt.y);
                }
                // At version 4 blend key shapes carry no colours at all; the row indices that
                // would refer to them exist only from version 5.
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
                // Sections 61 to 67 grow together, so a blend row must fill the reflect flags as
                // well; it writes 0 for both.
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

namespace
{

// Copies the bit pattern so that run contents can be compared as integers. Matching is therefore
// exact: 0.0 and -0.0 count as different, and a NaN can still be ordered and matched in a map.
uint32_t bitsOf(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

void append(std::vector<uint32_t>& out, const Vec2& v)
{
    out.push_back(bitsOf(v.x));
    out.push_back(bitsOf(v.y));
}

void append(std::vector<uint32_t>& out, const Rgb& c)
{
    out.insert(out.end(), {bitsOf(c.r), bitsOf(c.g), bitsOf(c.b)});
}

} // namespace

// The begin of an earlier run with this content, or -1 after noting `begin` for it. An empty run
// is never shared (its begin is not examined).
int32_t Writer::sharedRun(std::map<RunContent, int32_t>& runs, RunContent content, int32_t begin) const
{
    // Returning -1 tells the caller to append its data itself. With sharing turned off nothing is
    // noted either, so later lookups also miss.
    if (!o_.shareRuns || content.empty())
        return -1;
    // emplace keeps an existing entry, so the first run with this content remains the one that
    // others refer to. A begin of 0 is valid, which is why callers test for >= 0. When -1 comes
    // back, the caller must append the run at exactly the `begin` it passed.
    const auto [at, added] = runs.emplace(std::move(content), begin);
    return added ? -1 : at->second;
}

// Writes one row for each drawable and reuses equal runs of key shapes, UVs, indices and masks.
// Every begin is looked up or measured before its data is appended. Blend shapes follow in a
// second loop from version 4 on and are never shared.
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

        RunContent shapeContent;
        for (const DrawableKeyShape& s : dr.shapes)
        {
            // The vertex count goes in ahead of the positions, so key shape lists that split the
            // same numbers differently cannot compare equal.
            shapeContent.insert(shapeContent.end(),
                                {bitsOf(s.opacity), bitsOf(s.drawOrder), toUint(s.positions.size())});
            for (const Vec2& pt : s.positions)
                append(shapeContent, pt);
            // Colours count toward equality only when they are written. Below version 4, drawables
            // that differ only in colour can share key shapes.
            if (v_ >= 4)
            {
                append(shapeContent, s.multiply);
                append(shapeContent, s.screen);
            }
        }
        const int32_t sharedShapes =
            sharedRun(drawableShapeRuns_, std::move(shapeContent), toInt(b_->size(68)));
        b_->i32(35, sharedShapes >= 0 ? sharedShapes : toInt(b_->size(68)));
        b_->i32(36, toInt(dr.shapes.size()));
        b_->i32(37, dr.visible ? 1 : 0);
        b_->i32(38, dr.enabled ? 1 : 0);
        b_->i32(39, dr.parentPart);
        b_->i32(40, dr.parentDeformer);
        b_->i32(41, dr.texture);
        b_->u8(42, dr.flags);
        // This counts vertices, whereas the begin in section 44 counts floats: 3 UVs give a count
        // of 3 and move the next begin by 6.
        b_->i32(43, toInt(dr.uvs.size()));

        RunContent uvContent;
        for (const Vec2& uv : dr.uvs)
            append(uvContent, uv);
        const int32_t sharedUvs = sharedRun(uvRuns_, std::move(uvContent), toInt(b_->size(78)));
        b_->i32(44, sharedUvs >= 0 ? sharedUvs : toInt(b_->size(78)));
        // The test on sharedUvs skips the whole loop when an equal run was found; the index and
        // key shape loops work the same way.
        for (size_t k = 0; sharedUvs < 0 && k < dr.uvs.size(); ++k)
        {
            b_->f32(78, dr.uvs[k].x);
            b_->f32(78, dr.uvs[k].y);
        }

        const int32_t sharedIndices =
            sharedRun(indexRuns_, RunContent(dr.indices.begin(), dr.indices.end()), toInt(b_->size(79)));
        b_->i32(45, sharedIndices >= 0 ? sharedIndices : toInt(b_->size(79)));
        b_->i32(46, toInt(dr.indices.size()));
        for (size_t k = 0; sharedIndices < 0 && k < dr.indices.size(); ++k)
            b_->u16(79, dr.indices[k]);

        emitMasks(drawableMaskRuns_, dr.masks, 47, 48);
        if (v_ >= 4)
        {
            const int32_t colourBegin = toInt(b_->size(108));
            // A drawable that shares key shapes must also take the colour begin of the run it
            // shares, since it adds no colours itself. If the first drawable's shapes begin at 0
            // and its colours at 10, a later equal one finds 0, looks up 10 and writes that.
            b_->i32(107, sharedShapes >= 0 ? drawableColourBegins_.at(sharedShapes) : colourBegin);
            // The key is the begin of the run about to be written, so this must happen before the
            // loop below lengthens section 68.
            if (sharedShapes < 0)
                drawableColourBegins_[toInt(b_->size(68))] = colourBegin;
        }
        // Without an explicit blend mode, one is derived from the drawable's flags.
        if (v_ >= 6)
            b_->i32(153, dr.blendMode.value_or(blendModeFromFlags(dr.flags)));
        for (size_t k = 0; sharedShapes < 0 && k < dr.shapes.size(); ++k)
        {
            const DrawableKeyShape& s = dr.shapes[k];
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
                // The vertex count comes from the UVs because positions may be empty, in which
                // case zeros fill every vertex. Positions that are given must cover all the UVs.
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
        // Each pair becomes two entries, the first drawable's vertex and then the second's, so 3
        // pairs count as 6. The begin above is measured in the same entries, and sections 98 and
        // 99 advance together.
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

// Writes the begin, the count and, unless an equal list was noted, the masks themselves. Drawables
// and offscreens pass different maps, so lists are shared within each kind but not between them,
// although both append to section 80.
void Writer::emitMasks(std::map<RunContent, int32_t>& runs, const std::vector<int32_t>& masks, int beginEntry,
                       int countEntry)
{
    const int32_t shared = sharedRun(runs, RunContent(masks.begin(), masks.end()), toInt(b_->size(80)));
    b_->i32(beginEntry, shared >= 0 ? shared : toInt(b_->size(80)));
    b_->i32(countEntry, toInt(masks.size()));
    for (size_t k = 0; shared < 0 && k < masks.size(); ++k)
        b_->i32(80, masks[k]);
}

// All offscreens' own key shapes are written before any blend shape rows. emitParts() has already
// stored row numbers that assume this order and one row for each key shape of the owner part, so a
// list given explicitly must have that length.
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
        emitMasks(offscreenMaskRuns_, os.masks, 158, 159);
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
            // Only a part member refers to a nested group; other kinds store -1 whatever their
            // group field holds.
            b_->i32(88, m.kind == MemberKind::Part ? m.group : -1);
        }
    }
}

// Runs after all the emitters that call keyBinding() or blendBinding(), since both only collect
// entries in memory. Rows go out in list order because the indices already written elsewhere are
// positions in these lists. Bindings {5} and {2, 5} give begins 0 and 1, counts 1 and 2, and the
// flat list 5, 2, 5.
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

// Has to come after every emitter, as most counts are read from the finished sections. One section
// stands for each group of parallel ones. Parts, deformers, drawables, parameters and seams are
// counted from the description instead.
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
        // Counts from here for blend targets are numbers of objects that have blend shapes, not
        // numbers of blend shapes; those are counted by section 120.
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
    // The emitters index tables and look up keys without testing them, so the description has to
    // pass check() before anything is emitted.
    check();
    ImageBuilder builder(v_);
    // Every emitter writes through b_, so it must be set before the first of them runs and refers
    // to a builder that lives only for this call.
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

} // namespace modelkit::detail

namespace modelkit
{

// A new Writer is made for each call, so no shared runs or bindings carry over from one model to
// the next.
std::vector<uint8_t> writeMoc3(const ModelDesc& desc, const WriteOptions& options)
{
    return detail::Writer(desc, options).write();
}

// Runs the same check() that write() starts with, but builds no image.
void validate(const ModelDesc& desc, const WriteOptions& options)
{
    detail::Writer(desc, options).check();
}

// Linear search that returns the first object with exactly this id, or -1 if there is none. With
// duplicate ids the later objects are never found.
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
