// Ready-made descriptions for tests, benchmarks and the command line.
#include "modelkit/modelkit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace modelkit
{
namespace
{

// A square patch of side x side vertices over [x0, x1] x [y0, y1], with its UVs and triangles.
struct Patch
{
    // Runs parallel to uvs: entry n of both lists describes the same vertex, numbered row by row
    // with x fastest.
    std::vector<Vec2> positions;
    std::vector<Vec2> uvs;
    // Three entries per triangle, each an index into positions and uvs.
    std::vector<uint16_t> indices;
};

// Needs side of at least 2, because the UV step divides by side - 1. The result has side * side
// vertices and 6 * (side - 1) * (side - 1) indices, so side 2 gives 4 vertices and 6 indices.
Patch patch(int side, float x0, float y0, float x1, float y1)
{
    Patch p;
    for (int j = 0; j < side; ++j)
    {
        for (int i = 0; i < side; ++i)
        {
            const float u = static_cast<float>(i) / static_cast<float>(side - 1);
            const float v = static_cast<float>(j) / static_cast<float>(side - 1);
            p.positions.push_back({x0 + (x1 - x0) * u, y0 + (y1 - y0) * v});
            p.uvs.push_back({u, v});
        }
    }
    for (int j = 0; j + 1 < side; ++j)
    {
        for (int i = 0; i + 1 < side; ++i)
        {
            // Vertex (a, b) was pushed at b * side + a. The index is 16 bits wide, so side may be
            // at most 256, where the last vertex is 65535; gridModel checks this before it calls
            // patch.
            const auto at = [side](int a, int b) { return static_cast<uint16_t>(b * side + a); };
            // The two triangles of a cell share the diagonal from (i + 1, j) to (i, j + 1) and
            // wind the same way. With side 3 the first cell gives 0, 1, 3 and 3, 1, 4.
            p.indices.insert(p.indices.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
            p.indices.insert(p.indices.end(), {at(i, j + 1), at(i + 1, j), at(i + 1, j + 1)});
        }
    }
    return p;
}

// Takes the points by value and returns the shifted copy, so a caller can derive all its key
// shapes from one unshifted patch without the offsets adding up.
std::vector<Vec2> moved(std::vector<Vec2> points, float dx, float dy)
{
    for (Vec2& p : points)
    {
        p.x += dx;
        p.y += dy;
    }
    return points;
}

// Yields (rows + 1) * (columns + 1) control points, row by row with columns fastest; 2 rows and 3
// columns give 12. Both counts must be at least 1, as they are divisors. Offset lists for the same
// warp have to match this count.
std::vector<Vec2> warpGrid(int rows, int columns, float x0, float y0, float x1, float y1)
{
    std::vector<Vec2> g;
    for (int j = 0; j <= rows; ++j)
    {
        for (int i = 0; i <= columns; ++i)
        {
            g.push_back({x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(columns),
                         y0 + (y1 - y0) * static_cast<float>(j) / static_cast<float>(rows)});
        }
    }
    return g;
}

// Includes both ends, so n must be at least 2 or the division by n - 1 fails. For n = 3 over [-1,
// 1] the keys are -1, 0, 1.
std::vector<float> evenKeys(int n, float lo, float hi)
{
    std::vector<float> k;
    for (int i = 0; i < n; ++i)
    {
        k.push_back(lo + (hi - lo) * static_cast<float>(i) / static_cast<float>(n - 1));
    }
    return k;
}

// Visits every grid point of an object keyed on `keys` (first axis fastest), handing out the
// key values of each axis at that point.
template <class F> void forGrid(const std::vector<std::vector<float>>& keys, F f)
{
    // Starting from 1 means an object with no axes still gets one call, with an empty list. An
    // axis without keys makes the product 0 and gives no calls.
    size_t total = 1;
    for (const auto& k : keys)
        total *= k.size();
    // One buffer serves all calls and is overwritten between them, so f must copy what it wants to
    // keep.
    std::vector<float> at(keys.size());
    for (size_t n = 0; n < total; ++n)
    {
        size_t rest = n;
        for (size_t a = 0; a < keys.size(); ++a)
        {
            // Reads n as a mixed-radix number, one digit per axis. With axes of 2 and 3 keys, n =
            // 3 gives digit 3 % 2 = 1, then rest = 1 gives digit 1: the second key of both.
            at[a] = keys[a][rest % keys[a].size()];
            rest /= keys[a].size();
        }
        f(at);
    }
}

// Sets the fields that the presets here share. Callers that need a type, repeat or decimalPlaces
// set it on the result before adding it to the model.
Parameter param(std::string id, float lo, float hi, float def, std::vector<float> keys)
{
    Parameter p;
    p.id = std::move(id);
    p.minimum = lo;
    p.maximum = hi;
    p.defaultValue = def;
    p.keys = std::move(keys);
    return p;
}

} // namespace

ModelDesc simpleModel()
{
    ModelDesc m;
    m.parameters.push_back(param("ParamA", -1.0f, 1.0f, 0.0f, {-1.0f, 0.0f, 1.0f}));
    Part root;
    root.id = "PartRoot";
    m.parts.push_back(root);

    Drawable quad;
    quad.id = "Quad";
    quad.parentPart = 0;
    const Patch p = patch(2, -0.25f, -0.25f, 0.25f, 0.25f);
    quad.uvs = p.uvs;
    quad.indices = p.indices;
    quad.keyedOn = {"ParamA"};
    // One shape per key of ParamA, in key order: the quad sits a quarter unit to the left at -1,
    // centred at 0 and a quarter unit to the right at 1.
    for (float x : {-0.25f, 0.0f, 0.25f})
    {
        DrawableKeyShape s;
        s.positions = moved(p.positions, x, 0.0f);
        quad.shapes.push_back(s);
    }
    m.drawables.push_back(quad);
    m.drawOrderGroups.push_back({{DrawOrderMember::drawable(0)}, {}, {}});
    return m;
}

// Builds independent columns of work: drawable d gets its own chain of deformerDepth deformers,
// and all of them share the parameters. Zero drawables is accepted and leaves one empty draw order
// group. Out-of-range options throw std::invalid_argument.
ModelDesc gridModel(const GridOptions& o)
{
    // At least one parameter is needed because the axis choice below takes d % o.parameters, and
    // at least two keys because evenKeys divides by n - 1.
    if (o.drawables < 0 || o.deformerDepth < 0 || o.parameters < 1 || o.keysPerParameter < 2)
    {
        throw std::invalid_argument("modelkit: grid model options out of range");
    }
    ModelDesc m;
    m.canvas = Canvas{1000.0f, 1000.0f, 1000.0f, 2000.0f, 2000.0f, 0}; // [-1, 1] x [-1, 1] units
    for (int p = 0; p < o.parameters; ++p)
    {
        Parameter par =
            param("Param" + std::to_string(p), -1.0f, 1.0f, 0.0f, evenKeys(o.keysPerParameter, -1.0f, 1.0f));
        m.parameters.push_back(par);
    }
    Part root;
    root.id = "PartRoot";
    m.parts.push_back(root);

    // Rounds the vertex count up to the next square: 100 gives side 10, 101 gives side 11 and so
    // 121 vertices. Starting at 2 keeps patch within its precondition for small or negative
    // requests.
    int side = 2;
    while (side * side < o.verticesPerDrawable)
        ++side;
    // 65536 itself passes, since 256 * 256 vertices still have indices up to 65535; side 257 is
    // rejected.
    if (side * side > 65536)
        throw std::invalid_argument("modelkit: too many vertices per drawable");

    // Drawables sit in a square layout over the canvas [-1, 1] x [-1, 1].
    int perRow = 1;
    // Smallest square that holds all drawables: 10 drawables give 4 per row, cell 0.5 and half
    // 0.2. It stays 1 for zero drawables, so the division below is defined.
    while (perRow * perRow < o.drawables)
        ++perRow;
    const float cell = 2.0f / static_cast<float>(perRow);
    // The box takes up 80 percent of its cell, which leaves a gap of a fifth of a cell between
    // neighbours.
    const float half = cell * 0.4f;

    DrawOrderGroup rootGroup;
    for (int d = 0; d < o.drawables; ++d)
    {
        // The added 0.5 picks the middle of the cell. With 4 per row, drawable 5 is in column 1
        // and row 1, so cx = -1 + 0.5 * 1.5 = -0.25, and cy is the same.
        const float cx = -1.0f + cell * (static_cast<float>(d % perRow) + 0.5f);
        const float cy = -1.0f + cell * (static_cast<float>(d / perRow) + 0.5f);
        std::vector<KeyAxis> axes{KeyAxis("Param" + std::to_string(d % o.parameters))};
        // With a single parameter, (d + 1) % 1 would name the same one twice, so the object then
        // has one axis. That is why the callbacks below test at.size() before reading at[1].
        if (o.parameters >= 2)
            axes.emplace_back("Param" + std::to_string((d + 1) % o.parameters));
        std::vector<std::vector<float>> axisKeys;
        // The axes carry no keys of their own, so the shapes are generated from the keys of the
        // parameters they name, in the same axis order.
        for (const KeyAxis& a : axes)
            axisKeys.push_back(m.parameters[m.parameterIndex(a.parameter)].keys);

        // The box a child's geometry occupies in the input space of its parent.
        enum class Space
        {
            Canvas,
            Warp,
            Rotation
        };
        auto box = [&](Space s, float& x0, float& y0, float& x1, float& y1)
        {
            if (s == Space::Canvas)
            {
                x0 = cx - half, y0 = cy - half, x1 = cx + half, y1 = cy + half;
            }
            else if (s == Space::Warp)
            {
                // The margin of 0.1 leaves room for the key offsets: 5 percent of a span of 0.8 is
                // 0.04, so the geometry stays within 0.06 to 0.94.
                x0 = 0.1f, y0 = 0.1f, x1 = 0.9f, y1 = 0.9f;
            }
            else
            {
                // Centred on zero, because the rotation's own origin already places it.
                x0 = -half, y0 = -half, x1 = half, y1 = half;
            }
        };

        // space and parent carry the chain from one level to the next. Both describe the deformer
        // built last, or the bare canvas with -1 for no parent, which is what the mesh gets at
        // depth 0.
        Space space = Space::Canvas;
        int32_t parent = -1;
        for (int k = 0; k < o.deformerDepth; ++k)
        {
            Deformer df;
            df.id = "D" + std::to_string(d) + "_" + std::to_string(k);
            df.parentPart = 0;
            df.parentDeformer = parent;
            df.keyedOn = axes;
            float x0, y0, x1, y1;
            // Read before space changes below, since a deformer's own shape is given in its
            // parent's space and not in the one it creates.
            box(space, x0, y0, x1, y1);
            const float span = x1 - x0;
            // Warps and rotations alternate, starting with a warp, so a depth of 3 gives warp,
            // rotation, warp.
            if (k % 2 == 0)
            {
                df.type = DeformerType::Warp;
                df.rows = 2;
                df.columns = 2;
                df.quad = o.quadWarps;
                // forGrid runs the callback before it returns, so capturing df and the box by
                // reference is fine. Shapes are appended first axis fastest, the order of
                // axisKeys.
                forGrid(axisKeys,
                        [&](const std::vector<float>& at)
                        {
                            WarpKeyShape s;
                            const float dx = at[0] * span * 0.05f;
                            const float dy = at.size() > 1 ? at[1] * span * 0.05f : 0.0f;
                            s.points = warpGrid(2, 2, x0 + dx, y0 + dy, x1 + dx, y1 + dy);
                            df.warpShapes.push_back(s);
                        });
                space = Space::Warp;
            }
            else
            {
                df.type = DeformerType::Rotation;
                forGrid(axisKeys,
                        [&](const std::vector<float>& at)
                        {
                            RotationKeyShape s;
                            s.angle = at[0] * 15.0f;
                            // The centre of the box in the parent's space, which is (0.5, 0.5)
                            // under a warp.
                            s.origin = {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
                            // Under a warp the rotation's local units stay canvas units; keep the child
                            // small.
                            s.scale =
                                space == Space::Warp ? 1.0f : 1.0f + (at.size() > 1 ? at[1] * 0.1f : 0.0f);
                            s.opacity = 1.0f;
                            df.rotationShapes.push_back(s);
                        });
                // Must follow forGrid: the callback reads space by reference to choose the scale
                // and needs the parent's space there.
                space = Space::Rotation;
            }
            // Taken before the push, when the size equals the index df is about to get. Parents
            // therefore precede their children in the list.
            parent = static_cast<int32_t>(m.deformers.size());
            m.deformers.push_back(std::move(df));
        }

        Drawable dr;
        dr.id = "Mesh" + std::to_string(d);
        dr.parentPart = 0;
        dr.parentDeformer = parent;
        dr.keyedOn = axes;
        float x0, y0, x1, y1;
        box(space, x0, y0, x1, y1);
        const Patch p = patch(side, x0, y0, x1, y1);
        dr.uvs = p.uvs;
        dr.indices = p.indices;
        // Spreads the draw orders over 100 to 899 so that list order and draw order differ:
        // drawables 0, 1 and 22 get 100, 137 and 114. The second axis then moves each by up to 10.
        const float drawOrder = static_cast<float>(100 + (d * 37) % 800);
        forGrid(axisKeys,
                [&](const std::vector<float>& at)
                {
                    DrawableKeyShape s;
                    const float dx = at[0] * (x1 - x0) * 0.05f;
                    s.positions = moved(p.positions, dx, 0.0f);
                    s.drawOrder = drawOrder + (at.size() > 1 ? at[1] * 10.0f : 0.0f);
                    dr.shapes.push_back(s);
                });
        m.drawables.push_back(std::move(dr));
        // Each pass appends exactly one drawable, so d is also its index in m.drawables.
        rootGroup.members.push_back(DrawOrderMember::drawable(d));
    }
    m.drawOrderGroups.push_back(std::move(rootGroup));
    return m;
}

// References between parts, deformers and drawables are plain indices written by hand, so
// reordering one of the lists means updating its users. Higher versions only add: quad warps from
// 2, colours and blend shapes from 4, more blend shape targets from 5, offscreens and blend modes
// from 6.
ModelDesc featureModel(int version)
{
    if (version < 1 || version > 6)
        throw std::invalid_argument("modelkit: version is not 1 to 6");
    const bool colours = version >= 4;
    ModelDesc m;
    m.canvas = Canvas{2048.0f, 1024.0f, 1024.0f, 2048.0f, 2048.0f, 0};

    // Parameters: 0 ParamAngle, 1 ParamOpen, 2 ParamSpin (repeating); blend-shape ones from 4.
    m.parameters.push_back(param("ParamAngle", -30.0f, 30.0f, 0.0f, {-30.0f, 0.0f, 30.0f}));
    Parameter open = param("ParamOpen", 0.0f, 1.0f, 1.0f, {0.0f, 1.0f});
    open.decimalPlaces = 2;
    m.parameters.push_back(open);
    Parameter spin = param("ParamSpin", 0.0f, 360.0f, 0.0f, {0.0f, 180.0f, 360.0f});
    spin.repeat = true;
    spin.decimalPlaces = 0;
    m.parameters.push_back(spin);
    // Appended last, so the indices of the first three parameters are equal at all versions. Each
    // later use of ParamSmile or ParamMorph sits behind a check for version 4 or higher.
    if (version >= 4)
    {
        Parameter smile = param("ParamSmile", 0.0f, 1.0f, 0.0f, {0.0f, 1.0f});
        smile.type = ParameterType::BlendShape;
        m.parameters.push_back(smile);
        Parameter morph = param("ParamMorph", -1.0f, 1.0f, 0.0f, {-1.0f, 0.0f, 1.0f});
        morph.type = ParameterType::BlendShape;
        m.parameters.push_back(morph);
    }

    // Parts: 0 PartRoot, 1 PartFace (draw order follows ParamOpen), 2 PartHidden, 3 PartArm.
    Part root;
    root.id = "PartRoot";
    Part face;
    face.id = "PartFace";
    face.parent = 0;
    face.keyedOn = {"ParamOpen"};
    // One draw order per key of ParamOpen: 400 at 0 and 600 at 1.
    face.shapes = {{400.0f}, {600.0f}};
    Part hidden;
    hidden.id = "PartHidden";
    hidden.parent = 0;
    hidden.visible = false;
    Part arm;
    arm.id = "PartArm";
    arm.parent = 1;
    if (version >= 5)
    {
        BlendShape<PartOffset> bs;
        bs.parameter = "ParamSmile";
        // Index of the key whose shape is the zero offset; here ParamSmile at 0 adds nothing and
        // ParamSmile at 1 adds 100.
        bs.baseKey = 0;
        bs.shapes = {{0.0f}, {100.0f}};
        face.blendShapes.push_back(bs);
    }
    // Copies the parts, so the changes to face above have to be made before this line.
    m.parts = {root, face, hidden, arm};

    // Deformers: 0 WarpFace (root warp), 1 RotHead (under it), 2 WarpEye (under the rotation),
    // 3 RotArm (its own chain, repeating parameter).
    Deformer warpFace;
    warpFace.id = "WarpFace";
    warpFace.type = DeformerType::Warp;
    warpFace.parentPart = 1;
    warpFace.rows = 2;
    warpFace.columns = 3;
    warpFace.quad = version >= 2;
    warpFace.keyedOn = {"ParamAngle"};
    for (float a : {-30.0f, 0.0f, 30.0f})
    {
        WarpKeyShape s;
        // Shifts the whole grid by -0.1, 0 and 0.1 at the three keys.
        const float dx = a / 300.0f;
        s.points = warpGrid(2, 3, -0.5f + dx, -0.5f, 0.5f + dx, 0.5f);
        if (colours)
        {
            // Green runs through 0.8, 0.9 and 1.0 over the keys, and the blue screen value is set
            // at the last key only, so neighbouring shapes differ in both colours.
            s.multiply = {1.0f, 0.9f + a / 300.0f, 0.9f};
            s.screen = {0.0f, 0.0f, a > 0 ? 0.2f : 0.0f};
        }
        warpFace.warpShapes.push_back(s);
    }
    if (version >= 4)
    {
        BlendShape<WarpOffset> bs;
        bs.parameter = "ParamMorph";
        // Here the base is the middle key of ParamMorph, value 0, which lines up with none in the
        // list of shapes below.
        bs.baseKey = 1;
        WarpOffset down, none, up;
        // 12 is the point count of the 2 by 3 grid above, (2 + 1) * (3 + 1); it has to change
        // along with rows and columns.
        down.points.assign(12, Vec2{0.0f, -0.05f});
        up.points.assign(12, Vec2{0.0f, 0.05f});
        if (version >= 5)
        {
            up.opacity = -0.25f;
            up.multiply = {-0.1f, 0.0f, 0.0f};
            down.screen = {0.1f, 0.0f, 0.0f};
        }
        bs.shapes = {down, none, up};
        // Pairs keys with values one to one: 1 at ParamAngle 0, falling to 0 at -30 and 30.
        bs.constraints.push_back({"ParamAngle", {-30.0f, 0.0f, 30.0f}, {0.0f, 1.0f, 0.0f}});
        bs.constraints.push_back({"", {}, {}});
        warpFace.warpBlendShapes.push_back(bs);
    }

    Deformer rotHead;
    rotHead.id = "RotHead";
    rotHead.type = DeformerType::Rotation;
    rotHead.parentPart = 1;
    rotHead.parentDeformer = 0;
    rotHead.baseAngle = 5.0f;
    rotHead.keyedOn = {"ParamAngle"};
    for (float a : {-30.0f, 0.0f, 30.0f})
    {
        RotationKeyShape s;
        s.angle = a / 3.0f;
        // The middle of WarpFace, as positions under a warp run from 0 to 1 across its grid.
        s.origin = {0.5f, 0.5f};
        s.scale = 1.0f;
        s.reflectX = a > 0;
        if (colours)
            s.multiply = {0.95f, 1.0f, 1.0f};
        rotHead.rotationShapes.push_back(s);
    }
    if (version >= 5)
    {
        BlendShape<RotationOffset> bs;
        bs.parameter = "ParamSmile";
        RotationOffset none, tilt;
        tilt.angle = 15.0f;
        tilt.origin = {0.01f, 0.0f};
        tilt.scale = 0.1f;
        // Follows the keys of ParamSmile: no change at 0, the tilt at 1.
        bs.shapes = {none, tilt};
        rotHead.rotationBlendShapes.push_back(bs);
    }

    Deformer warpEye;
    warpEye.id = "WarpEye";
    warpEye.type = DeformerType::Warp;
    warpEye.parentPart = 1;
    warpEye.parentDeformer = 1;
    warpEye.rows = 1;
    warpEye.columns = 1;
    warpEye.keyedOn = {"ParamOpen", "ParamAngle"};
    // The literal keys repeat those of ParamOpen and ParamAngle, in the order of keyedOn. They
    // give 2 * 3 = 6 shapes and must be edited together with the parameters.
    forGrid({{0.0f, 1.0f}, {-30.0f, 0.0f, 30.0f}},
            [&](const std::vector<float>& at)
            {
                WarpKeyShape s;
                // Half the height of the warp: 0.02 with ParamOpen at 0 and 0.10 at 1, so the grid
                // never collapses to a line.
                const float h = 0.02f + 0.08f * at[0];
                s.points = warpGrid(1, 1, -0.1f + at[1] / 1000.0f, -h, 0.1f + at[1] / 1000.0f, h);
                s.opacity = 0.5f + 0.5f * at[0];
                warpEye.warpShapes.push_back(s);
            });

    Deformer rotArm;
    rotArm.id = "RotArm";
    rotArm.type = DeformerType::Rotation;
    rotArm.parentPart = 3;
    rotArm.keyedOn = {"ParamSpin"};
    for (float a : {0.0f, 180.0f, 360.0f})
    {
        RotationKeyShape s;
        // The shapes at 0 and 360 differ by one full turn only, with equal origin, scale and
        // reflection, so the repeating parameter wraps without a jump.
        s.angle = a;
        s.origin = {0.6f, -0.2f};
        s.scale = 1.5f;
        s.reflectY = a == 180.0f;
        rotArm.rotationShapes.push_back(s);
    }
    // This order defines the indices used as parentDeformer, both by the deformers above and by
    // the drawables below.
    m.deformers = {warpFace, rotHead, warpEye, rotArm};

    // Drawables: 0 Face, 1 Eye (masked by Face), 2 Arm, 3 Glow, 4 Hidden.
    Drawable faceMesh;
    faceMesh.id = "Face";
    faceMesh.parentPart = 1;
    faceMesh.parentDeformer = 0;
    faceMesh.flags = kFlagDoubleSided;
    {
        const Patch p = patch(3, 0.1f, 0.1f, 0.9f, 0.9f);
        faceMesh.uvs = p.uvs;
        faceMesh.indices = p.indices;
        faceMesh.keyedOn = {"ParamAngle"};
        for (float a : {-30.0f, 0.0f, 30.0f})
        {
            DrawableKeyShape s;
            // Moves the mesh by at most 0.05, which keeps it between 0.05 and 0.95 of the warp.
            s.positions = moved(p.positions, a / 600.0f, 0.0f);
            s.drawOrder = 500.0f;
            s.opacity = 1.0f;
            if (colours)
                s.multiply = {1.0f, 1.0f, 0.8f};
            faceMesh.shapes.push_back(s);
        }
        if (version >= 4)
        {
            BlendShape<DrawableOffset> bs;
            bs.parameter = "ParamSmile";
            DrawableOffset none, smile;
            // One offset per vertex of the 3 by 3 patch.
            smile.positions.assign(9, Vec2{0.0f, 0.02f});
            if (version >= 5)
            {
                smile.opacity = -0.1f;
                smile.drawOrder = 20.0f;
                smile.screen = {0.0f, 0.1f, 0.0f};
            }
            bs.shapes = {none, smile};
            bs.constraints.push_back({"ParamOpen", {0.0f, 1.0f}, {0.25f, 1.0f}});
            faceMesh.blendShapes.push_back(bs);
        }
    }

    Drawable eye;
    eye.id = "Eye";
    eye.parentPart = 1;
    eye.parentDeformer = 2;
    eye.texture = 1;
    eye.masks = {0};
    {
        const Patch p = patch(2, 0.0f, 0.0f, 1.0f, 1.0f);
        eye.uvs = p.uvs;
        eye.indices = p.indices;
        eye.keyedOn = {"ParamOpen"};
        for (float o : {0.0f, 1.0f})
        {
            DrawableKeyShape s;
            s.positions = p.positions;
            s.opacity = o;
            s.drawOrder = 510.0f;
            eye.shapes.push_back(s);
        }
    }

    Drawable armMesh;
    armMesh.id = "Arm";
    armMesh.parentPart = 3;
    armMesh.parentDeformer = 3;
    armMesh.flags = kFlagMultiplicative;
    {
        const Patch p = patch(3, 0.0f, -0.05f, 0.3f, 0.05f);
        armMesh.uvs = p.uvs;
        armMesh.indices = p.indices;
        // Keys of its own on ParamAngle: a second parameter binding of that parameter.
        armMesh.keyedOn = {"ParamSpin", KeyAxis("ParamAngle", {-30.0f, 30.0f})};
        // The second axis has two keys of its own in place of the parameter's three, so there are
        // 3 * 2 = 6 shapes. These literals must match keyedOn.
        forGrid({{0.0f, 180.0f, 360.0f}, {-30.0f, 30.0f}},
                [&](const std::vector<float>& at)
                {
                    DrawableKeyShape s;
                    s.positions = moved(p.positions, 0.0f, at[1] / 1000.0f);
                    // Gives 450, 455 and 460 for the three ParamSpin keys.
                    s.drawOrder = 450.0f + at[0] / 36.0f;
                    armMesh.shapes.push_back(s);
                });
    }

    Drawable glow;
    glow.id = "Glow";
    glow.parentPart = 0;
    glow.flags = kFlagAdditive | kFlagInvertedMask;
    glow.masks = {-1, 2};
    {
        const Patch p = patch(2, -0.5f, -0.5f, 0.5f, 0.5f);
        glow.uvs = p.uvs;
        glow.indices = p.indices;
        DrawableKeyShape s;
        s.positions = p.positions;
        s.opacity = 0.5f;
        s.drawOrder = 700.0f;
        if (colours)
            s.screen = {0.1f, 0.1f, 0.3f};
        // Without keyedOn there is a single grid point, hence exactly one shape.
        glow.shapes.push_back(s);
        if (version >= 6)
            glow.blendMode = blendMode(1, 0);
    }

    Drawable hiddenMesh;
    hiddenMesh.id = "Hidden";
    hiddenMesh.parentPart = 2;
    hiddenMesh.enabled = false;
    hiddenMesh.visible = false;
    {
        const Patch p = patch(2, 0.0f, 0.0f, 0.1f, 0.1f);
        hiddenMesh.uvs = p.uvs;
        hiddenMesh.indices = p.indices;
        DrawableKeyShape s;
        s.positions = p.positions;
        s.drawOrder = 300.0f;
        hiddenMesh.shapes.push_back(s);
    }
    // This order sets the indices that the masks, the seam and the draw order groups refer to.
    m.drawables = {faceMesh, eye, armMesh, glow, hiddenMesh};

    // The seam stitches the eye's lower corners to the face's top-left vertices.
    Seam seam;
    seam.id = "SeamEye";
    seam.first = 0;
    seam.second = 1;
    // Both meshes contribute vertices 0 and 1 of their first row, and the two weights of a pair
    // add up to 1, as in 0.25 and 0.75.
    seam.pairs = {{0, 0.5f, 0, 0.5f}, {1, 0.25f, 1, 0.75f}};
    seam.keyedOn = {"ParamOpen"};
    seam.shapes = {{0.0f}, {1.0f}};
    if (version >= 5)
    {
        BlendShape<SeamOffset> bs;
        bs.parameter = "ParamSmile";
        bs.shapes = {{0.0f}, {-0.5f}};
        seam.blendShapes.push_back(bs);
    }
    m.seams = {seam};

    // Root group: Glow, PartFace (group 1: Face, Eye), PartArm (group 2: Arm), Hidden.
    m.drawOrderGroups = {
        {{DrawOrderMember::drawable(3), DrawOrderMember::part(1, 1), DrawOrderMember::part(3, 2),
          DrawOrderMember::drawable(4)},
         {},
         {}},
        {{DrawOrderMember::drawable(0), DrawOrderMember::drawable(1)}, {}, {}},
        {{DrawOrderMember::drawable(2)}, 0, 1000},
    };

    if (version >= 6)
    {
        Offscreen os;
        os.ownerPart = 1;
        os.flags = kFlagDoubleSided;
        os.blendMode = blendMode(3, 1);
        os.masks = {3};
        // Two shapes, matching the two ParamOpen keys of the owner, part 1.
        os.shapes = {{1.0f, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}},
                     {0.8f, {0.9f, 0.9f, 1.0f}, {0.0f, 0.1f, 0.0f}}};
        BlendShape<OffscreenOffset> bs;
        bs.parameter = "ParamMorph";
        bs.baseKey = 1;
        OffscreenOffset fade, none, tint;
        fade.opacity = -0.5f;
        tint.multiply = {0.0f, -0.2f, 0.0f};
        // In the key order of ParamMorph: fade at -1, nothing at the base key 0, tint at 1.
        bs.shapes = {fade, none, tint};
        os.blendShapes.push_back(bs);
        m.offscreens = {os};
    }
    return m;
}

// Has to list the same names that preset accepts, as does the text of its exception.
std::vector<std::string> presetNames()
{
    return {"simple", "grid", "features"};
}

// The version is ignored for simple, only switches quad warps for grid, and is range-checked by
// featureModel alone. An unknown name throws std::invalid_argument.
ModelDesc preset(const std::string& name, int version)
{
    if (name == "simple")
        return simpleModel();
    if (name == "grid")
    {
        GridOptions o;
        o.quadWarps = version >= 2;
        o.deformerDepth = 3;
        return gridModel(o);
    }
    if (name == "features")
        return featureModel(version);
    throw std::invalid_argument("modelkit: no preset \"" + name + "\" (simple, grid, features)");
}

} // namespace modelkit
