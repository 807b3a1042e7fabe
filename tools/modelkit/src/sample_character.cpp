// The sample character's rig: parameters, parts, the deformer tree, meshes over the atlas
// pieces, masks, blend modes, draw order groups and the offscreen of the second arm pose.
//
// Everything is designed in canvas units at the default pose, where every warp is a regular
// grid over a rectangle and every rotation is turned by 0: then a deformer's child space is an
// affine image of the canvas, and `Rig::local` turns a designed point into the coordinates its
// parent deformer expects. Deformed key shapes are likewise designed as canvas displacements
// and turned into the parent's space the same way.
#include "modelkit/sample.h"
#include "sample_layout.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace modelkit
{
namespace
{

using namespace sample;

using Keys = std::vector<float>; // the key values of one grid point, one per axis

template <class F> void forGrid(const std::vector<Keys>& axes, F f)
{
    size_t total = 1;
    for (const Keys& k : axes)
        total *= k.size();
    Keys at(axes.size());
    for (size_t n = 0; n < total; ++n)
    {
        size_t rest = n;
        for (size_t a = 0; a < axes.size(); ++a)
        {
            at[a] = axes[a][rest % axes[a].size()];
            rest /= axes[a].size();
        }
        f(at);
    }
}

float bump(float t)
{
    return std::sin(3.14159265f * t);
}
float clampf(float v, float lo, float hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
float smoothstep(float from, float to, float t)
{
    const float x = clampf((t - from) / (to - from), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

Vec2 rotated(Vec2 p, Vec2 pivot, float degrees)
{
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    const float x = p.x - pivot.x, y = p.y - pivot.y;
    return {pivot.x + c * x - s * y, pivot.y + s * x + c * y};
}

// Displacement of a warp grid point, in canvas units: keys, the point's place (u, v) on the
// grid and its rest position.
using WarpShape = std::function<Vec2(const Keys&, float u, float v, Vec2 rest)>;
// The position of a drawable vertex at the keys, from its rest position.
using MeshShape = std::function<Vec2(const Keys&, Vec2 rest)>;

class Rig
{
public:
    Rig()
    {
        for (const SampleParameter& sp : sampleParameters())
        {
            Parameter p;
            p.id = sp.id;
            p.minimum = sp.minimum;
            p.maximum = sp.maximum;
            p.defaultValue = sp.defaultValue;
            p.decimalPlaces = sp.decimalPlaces;
            p.keys = sp.keys;
            m_.parameters.push_back(p);
        }
        // 2000 x 2400 pixels at 2000 per unit: x -0.5..0.5, y -0.6..0.6 around the centre.
        m_.canvas = Canvas{2000.0f, 1000.0f, 1200.0f, 2000.0f, 2400.0f, 0};
    }

    int part(const std::string& id, int parent, float drawOrder, bool visible = true)
    {
        Part p;
        p.id = id;
        p.parent = parent;
        p.visible = visible;
        p.shapes = {{drawOrder}};
        m_.parts.push_back(p);
        return static_cast<int>(m_.parts.size()) - 1;
    }

    int warp(const std::string& id, int part, int parent, Rect rect, int columns, int rows,
             std::vector<std::string> axes, const WarpShape& shape)
    {
        Deformer d;
        d.id = id;
        d.type = DeformerType::Warp;
        d.parentPart = part;
        d.parentDeformer = parent;
        d.columns = columns;
        d.rows = rows;
        d.quad = true;
        for (const std::string& a : axes)
            d.keyedOn.emplace_back(a);
        forGrid(keysOf(axes),
                [&](const Keys& at)
                {
                    WarpKeyShape s;
                    for (int j = 0; j <= rows; ++j)
                    {
                        for (int i = 0; i <= columns; ++i)
                        {
                            const float u = static_cast<float>(i) / columns, v = static_cast<float>(j) / rows;
                            const Vec2 rest{rect.x0 + u * rect.width(), rect.y0 + v * rect.height()};
                            const Vec2 by = shape(at, u, v, rest);
                            s.points.push_back(local(parent, {rest.x + by.x, rest.y + by.y}));
                        }
                    }
                    d.warpShapes.push_back(s);
                });
        frames_.push_back({DeformerType::Warp, rect, {}});
        m_.deformers.push_back(d);
        return static_cast<int>(m_.deformers.size()) - 1;
    }

    int rotation(const std::string& id, int part, int parent, Vec2 origin, std::vector<std::string> axes,
                 const std::function<float(const Keys&)>& angle)
    {
        Deformer d;
        d.id = id;
        d.type = DeformerType::Rotation;
        d.parentPart = part;
        d.parentDeformer = parent;
        for (const std::string& a : axes)
            d.keyedOn.emplace_back(a);
        forGrid(keysOf(axes),
                [&](const Keys& at)
                {
                    RotationKeyShape s;
                    s.angle = angle(at);
                    s.origin = local(parent, origin);
                    d.rotationShapes.push_back(s);
                });
        frames_.push_back({DeformerType::Rotation, {}, origin});
        m_.deformers.push_back(d);
        return static_cast<int>(m_.deformers.size()) - 1;
    }

    struct DrawableDesign
    {
        std::string id;
        int part = -1;
        int deformer = -1;
        std::string piece;
        float drawOrder = 500.0f;
        uint8_t flags = 0;
        std::optional<int32_t> blendMode;
        std::vector<int32_t> masks;
        std::vector<std::string> axes;
        MeshShape shape;                           // empty: the rest position at every key
        std::function<float(const Keys&)> opacity; // empty: 1
        std::function<Vec2(Vec2)> place;           // rest position of a piece point; empty: itself
    };

    int drawable(const DrawableDesign& design)
    {
        const Piece& pc = piece(design.piece);
        Drawable d;
        d.id = design.id;
        d.parentPart = design.part;
        d.parentDeformer = design.deformer;
        // Every mesh is drawn from both sides: the renderer never culls the character.
        d.flags = static_cast<uint8_t>(design.flags | kFlagDoubleSided);
        d.blendMode = design.blendMode;
        d.masks = design.masks;
        std::vector<Vec2> rest;
        const int cols = pc.columns, rows = pc.rows;
        for (int j = 0; j < rows; ++j)
        {
            for (int i = 0; i < cols; ++i)
            {
                const Vec2 at{pc.model.x0 + pc.model.width() * static_cast<float>(i) / (cols - 1),
                              pc.model.y0 + pc.model.height() * static_cast<float>(j) / (rows - 1)};
                d.uvs.push_back(pc.uv(at));
                rest.push_back(design.place ? design.place(at) : at);
            }
        }
        for (int j = 0; j + 1 < rows; ++j)
        {
            for (int i = 0; i + 1 < cols; ++i)
            {
                const auto v = [cols](int a, int b) { return static_cast<uint16_t>(b * cols + a); };
                d.indices.insert(d.indices.end(), {v(i, j), v(i + 1, j), v(i, j + 1)});
                d.indices.insert(d.indices.end(), {v(i, j + 1), v(i + 1, j), v(i + 1, j + 1)});
            }
        }
        for (const std::string& a : design.axes)
            d.keyedOn.emplace_back(a);
        forGrid(keysOf(design.axes),
                [&](const Keys& at)
                {
                    DrawableKeyShape s;
                    for (const Vec2& r : rest)
                        s.positions.push_back(local(design.deformer, design.shape ? design.shape(at, r) : r));
                    s.opacity = design.opacity ? design.opacity(at) : 1.0f;
                    s.drawOrder = design.drawOrder;
                    d.shapes.push_back(s);
                });
        m_.drawables.push_back(d);
        // Where the vertices sit at the default values: every shape here is linear between its
        // keys, so evaluating it at the defaults gives what the core interpolates there.
        if (design.shape)
        {
            Keys defaults;
            for (const std::string& a : design.axes)
                defaults.push_back(m_.parameters[m_.parameterIndex(a)].defaultValue);
            for (Vec2& r : rest)
                r = design.shape(defaults, r);
        }
        rest_.push_back(rest);
        return static_cast<int>(m_.drawables.size()) - 1;
    }

    ModelDesc& desc() { return m_; }
    const std::vector<std::vector<Vec2>>& restPositions() const { return rest_; }

private:
    struct Frame
    {
        DeformerType type;
        Rect rect;   // warp: the rectangle its regular rest grid covers
        Vec2 origin; // rotation
    };

    // A designed canvas point in the child space of `deformer` (the canvas for -1).
    Vec2 local(int deformer, Vec2 p) const
    {
        if (deformer < 0)
            return p;
        const Frame& f = frames_.at(deformer);
        if (f.type == DeformerType::Warp)
        {
            return {(p.x - f.rect.x0) / f.rect.width(), (p.y - f.rect.y0) / f.rect.height()};
        }
        return {p.x - f.origin.x, p.y - f.origin.y};
    }

    std::vector<Keys> keysOf(const std::vector<std::string>& axes) const
    {
        std::vector<Keys> keys;
        for (const std::string& a : axes)
        {
            const int32_t p = m_.parameterIndex(a);
            if (p < 0)
                throw std::logic_error("modelkit: the sample rig names no parameter " + a);
            keys.push_back(m_.parameters[p].keys);
        }
        return keys;
    }

    ModelDesc m_;
    std::vector<Frame> frames_;
    std::vector<std::vector<Vec2>> rest_;
};

Rect grown(Rect r, float by)
{
    return {r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by};
}

struct Built
{
    ModelDesc desc;
    std::vector<std::vector<Vec2>> rest;
};

Built build()
{
    Rig rig;

    // ---- Parts ----
    const int root = rig.part("PartRoot", -1, 500);
    const int partHairBack = rig.part("PartHairBack", root, 100);
    const int partBody = rig.part("PartBody", root, 300);
    const int partArmA = rig.part("PartArmA", root, 400);
    // Pose B starts hidden; the pose fades it in when a motion selects it.
    const int partArmB = rig.part("PartArmB", root, 450, false);
    const int partHead = rig.part("PartHead", root, 500);
    const int partEyeL = rig.part("PartEyeL", partHead, 530);
    const int partEyeR = rig.part("PartEyeR", partHead, 530);
    const int partHairFront = rig.part("PartHairFront", partHead, 620);

    // ---- Deformers: body rotation -> body warp -> head rotation -> face warp -> eyes ... ----
    const int rotBody = rig.rotation("RotBody", root, -1, {0.0f, 0.62f}, {"ParamBodyAngleZ"},
                                     [](const Keys& k) { return k[0] / 10.0f * 3.5f; });
    const int warpBody = rig.warp("WarpBody", partBody, rotBody, {-0.30f, -0.06f, 0.30f, 0.61f}, 4, 5,
                                  {"ParamBodyAngleX", "ParamBodyAngleY", "ParamBreath"},
                                  [](const Keys& k, float u, float v, Vec2)
                                  {
                                      const float bx = k[0] / 10.0f, by = k[1] / 10.0f, breath = k[2];
                                      const float top = 1.0f - v; // the hem stays where it is
                                      const float dx = bx * (0.018f * top + 0.008f * bump(u) * top) +
                                                       breath * (u - 0.5f) * 0.008f * top;
                                      const float dy = -by * 0.012f * top * (0.5f + 0.5f * bump(u)) -
                                                       breath * 0.007f * clampf(1.0f - v / 0.45f, 0.0f, 1.0f);
                                      return Vec2{dx, dy};
                                  });
    const int rotHead = rig.rotation("RotHead", partHead, warpBody, {0.0f, 0.035f}, {"ParamAngleZ"},
                                     [](const Keys& k) { return k[0] / 30.0f * 9.0f; });
    const int warpHairBack = rig.warp(
        "WarpHairBack", partHairBack, rotHead, {-0.295f, -0.515f, 0.295f, 0.335f}, 4, 5, {"ParamHairBack"},
        [](const Keys& k, float, float v, Vec2)
        {
            const float w = std::pow(clampf((v - 0.35f) / 0.65f, 0.0f, 1.0f), 1.5f);
            return Vec2{k[0] * 0.040f * w, 0.0f};
        });
    const int warpHairSide =
        rig.warp("WarpHairSide", partHead, rotHead, {-0.25f, -0.32f, 0.25f, 0.27f}, 4, 5, {"ParamHairSide"},
                 [](const Keys& k, float, float v, Vec2) {
                     return Vec2{k[0] * 0.035f * v * v, 0.0f};
                 });
    // Turning the head moves the middle of the face more than its rim, which reads as depth.
    const int warpFace =
        rig.warp("WarpFace", partHead, rotHead, {-0.235f, -0.505f, 0.235f, 0.07f}, 5, 5,
                 {"ParamAngleX", "ParamAngleY"},
                 [](const Keys& k, float u, float v, Vec2)
                 {
                     const float a = k[0] / 30.0f, b = k[1] / 30.0f;
                     const float dx = a * (0.032f * bump(u) * (0.55f + 0.45f * bump(v)) + 0.006f);
                     const float dy = -b * (0.024f * bump(v) * (0.55f + 0.45f * bump(u)) + 0.004f);
                     return Vec2{dx, dy};
                 });
    const int warpHairFront = rig.warp("WarpHairFront", partHairFront, warpFace,
                                       {-0.235f, -0.505f, 0.235f, -0.03f}, 4, 4, {"ParamHairFront"},
                                       [](const Keys& k, float, float v, Vec2) {
                                           return Vec2{k[0] * 0.022f * std::pow(v, 1.6f), 0.0f};
                                       });
    int warpEye[2] = {-1, -1};
    for (bool right : {false, true})
    {
        const std::string side = right ? "R" : "L";
        const Rect r = grown(piece("EyeWhite" + side).model, 0.004f);
        // Closing squeezes the white (and with it the masked iris) onto the lid line; smiling
        // bends that line into an arch, or with open eyes lifts the lower lid.
        warpEye[right] =
            rig.warp("WarpEye" + side, right ? partEyeR : partEyeL, warpFace, r, 4, 2,
                     {"ParamEye" + side + "Open", "ParamEye" + side + "Smile"},
                     [right](const Keys& k, float, float, Vec2 p)
                     {
                         const float open = k[0], smile = k[1], cy = eyeCentre(right).y, yt = p.y - cy;
                         if (open < 0.5f)
                         {
                             const float line =
                                 smile < 0.5f ? closedLidY(right, p.x) : smilingLidY(right, p.x);
                             return Vec2{0.0f, line - 0.001f + yt * 0.03f - p.y};
                         }
                         if (smile < 0.5f)
                             return Vec2{0.0f, 0.0f};
                         const float y = yt > -0.01f ? -0.01f + (yt + 0.01f) * 0.45f : yt + 0.004f;
                         return Vec2{0.0f, y - yt};
                     });
    }
    const int rotArmLA = rig.rotation("RotArmLA", partArmA, warpBody, shoulder(false), {"ParamArmLA"},
                                      [](const Keys& k) { return k[0] / 10.0f * 9.0f; });
    const int rotArmRA = rig.rotation("RotArmRA", partArmA, warpBody, shoulder(true), {"ParamArmRA"},
                                      [](const Keys& k) { return -k[0] / 10.0f * 9.0f; });
    // The forearm of pose A bends at the elbow with the B parameter of its side, which a hand's
    // tilt drives: outwards and up towards +10, in front of the body towards -10, so that the arm
    // that shows waves. The bend fades in over the elbow, so the sleeve folds instead of breaking.
    auto forearm = [&](bool right, int parent)
    {
        const std::string side = right ? "R" : "L";
        const Vec2 s = shoulder(right), w = wrist(right);
        const Vec2 elbow{(s.x + w.x) * 0.5f, (s.y + w.y) * 0.5f};
        const float dx = w.x - s.x, dy = w.y - s.y, outwards = right ? -1.0f : 1.0f;
        return rig.warp("WarpForearm" + side, partArmA, parent, grown(piece("Arm" + side).model, 0.01f), 2,
                        12, {"ParamArm" + side + "B"},
                        [=](const Keys& k, float, float, Vec2 rest)
                        {
                            const float along =
                                ((rest.x - s.x) * dx + (rest.y - s.y) * dy) / (dx * dx + dy * dy);
                            const float angle =
                                outwards * k[0] / 10.0f * kForearmWaveAngle * smoothstep(0.40f, 0.62f, along);
                            const Vec2 bent = rotated(rest, elbow, angle);
                            return Vec2{bent.x - rest.x, bent.y - rest.y};
                        });
    };
    const int forearmL = forearm(false, rotArmLA);
    const int forearmR = forearm(true, rotArmRA);
    const int rotArmLB = rig.rotation("RotArmLB", partArmB, warpBody, shoulder(false), {"ParamArmLB"},
                                      [](const Keys& k) { return k[0] / 10.0f * 9.0f; });
    const int rotArmRB = rig.rotation("RotArmRB", partArmB, warpBody, shoulder(true), {"ParamArmRB"},
                                      [](const Keys& k) { return -k[0] / 10.0f * 14.0f; });

    // ---- Drawables ----
    using Design = Rig::DrawableDesign;
    auto simple = [&](std::string id, int part, int deformer, std::string pc, float order)
    {
        Design s;
        s.id = std::move(id);
        s.part = part;
        s.deformer = deformer;
        s.piece = std::move(pc);
        s.drawOrder = order;
        return s;
    };

    const int hairBack = rig.drawable(simple("HairBack", partHairBack, warpHairBack, "HairBack", 500));
    const int neckMesh = rig.drawable(simple("Neck", partBody, warpBody, "Neck", 490));
    const int body = rig.drawable(simple("Body", partBody, warpBody, "Body", 500));
    const int armLA = rig.drawable(simple("ArmLA", partArmA, forearmL, "ArmL", 500));
    const int armRA = rig.drawable(simple("ArmRA", partArmA, forearmR, "ArmR", 500));
    const int armLB = rig.drawable(simple("ArmLB", partArmB, rotArmLB, "ArmL", 500));
    Design raised = simple("ArmRB", partArmB, rotArmRB, "ArmR", 500);
    raised.place = [](Vec2 p) { return rotated(p, shoulder(true), kRaisedArmAngle); };
    const int armRB = rig.drawable(raised);

    const int face = rig.drawable(simple("Face", partHead, warpFace, "Face", 500));
    Design shadow = simple("FaceShadow", partHead, warpFace, "FaceShadow", 505);
    shadow.flags = kFlagMultiplicative; // what readers of the flags alone see
    shadow.blendMode = blendMode(6, 0); // Multiply, Over
    shadow.masks = {face};
    const int faceShadow = rig.drawable(shadow);
    Design cheek = simple("Cheek", partHead, warpFace, "Cheek", 510);
    cheek.flags = kFlagMultiplicative;
    cheek.axes = {"ParamCheek"};
    cheek.opacity = [](const Keys& k) { return k[0]; };
    const int cheekMesh = rig.drawable(cheek);
    const int nose = rig.drawable(simple("Nose", partHead, warpFace, "Nose", 515));

    // The mouth: its inside grows down from the lip line as it opens; the form bends both.
    auto mouthForm = [](const Keys& k, Vec2 p)
    {
        const float f = k[1], s = clampf(p.x / 0.026f, -1.0f, 1.0f);
        return Vec2{p.x * (1.0f + 0.08f * f), p.y - f * 0.007f * s * s + f * 0.0015f};
    };
    Design inner = simple("MouthInner", partHead, warpFace, "MouthInner", 520);
    inner.axes = {"ParamMouthOpenY", "ParamMouthForm"};
    inner.shape = [mouthForm](const Keys& k, Vec2 p)
    {
        const Vec2 opened{p.x, kMouthTop + (p.y - kMouthTop) * (0.05f + 0.95f * k[0])};
        return mouthForm(k, opened);
    };
    const int mouthInnerMesh = rig.drawable(inner);
    Design line = simple("MouthLine", partHead, warpFace, "MouthLine", 525);
    line.axes = {"ParamMouthOpenY", "ParamMouthForm"};
    line.shape = [mouthForm](const Keys& k, Vec2 p) { return mouthForm(k, {p.x, p.y - 0.003f * k[0]}); };
    const int mouthLineMesh = rig.drawable(line);

    int eyeWhite[2], iris[2], highlight[2], lash[2];
    for (bool right : {false, true})
    {
        const std::string side = right ? "R" : "L";
        const int part = right ? partEyeR : partEyeL;
        eyeWhite[right] =
            rig.drawable(simple("EyeWhite" + side, part, warpEye[right], "EyeWhite" + side, 500));
        auto look = [](float reach)
        {
            return [reach](const Keys& k, Vec2 p) {
                return Vec2{p.x + 0.017f * reach * k[0], p.y - 0.011f * reach * k[1]};
            };
        };
        Design irisMesh = simple("Iris" + side, part, warpEye[right], "Iris" + side, 510);
        irisMesh.masks = {eyeWhite[right]};
        irisMesh.axes = {"ParamEyeBallX", "ParamEyeBallY"};
        irisMesh.shape = look(1.0f);
        iris[right] = rig.drawable(irisMesh);
        Design glint = simple("Highlight" + side, part, warpEye[right], "Highlight" + side, 520);
        glint.flags = kFlagAdditive;
        glint.masks = {eyeWhite[right]};
        glint.axes = {"ParamEyeBallX", "ParamEyeBallY"};
        glint.shape = look(0.4f);
        highlight[right] = rig.drawable(glint);
        // The lash follows the lid: each column of its mesh moves from the open curve onto the
        // closed (or smiling) one, so the line keeps its thickness.
        Design lashMesh = simple("Lash" + side, part, warpFace, "Lash" + side, 530);
        lashMesh.axes = {"ParamEye" + side + "Open", "ParamEye" + side + "Smile"};
        lashMesh.shape = [right](const Keys& k, Vec2 p)
        {
            const float open = k[0], smile = k[1], here = lashCentreY(right, p.x);
            if (open < 0.5f)
            {
                const float to = smile < 0.5f ? closedLidY(right, p.x) : smilingLidY(right, p.x);
                return Vec2{p.x, p.y + to - here};
            }
            return Vec2{p.x, p.y + (smile < 0.5f ? 0.0f : 0.004f)};
        };
        lash[right] = rig.drawable(lashMesh);
    }
    int brow[2];
    for (bool right : {false, true})
    {
        const std::string side = right ? "R" : "L";
        Design b = simple("Brow" + side, partHead, warpFace, "Brow" + side, 640);
        b.axes = {"ParamBrow" + side + "Y"};
        b.shape = [](const Keys& k, Vec2 p) { return Vec2{p.x, p.y - 0.018f * k[0]}; };
        brow[right] = rig.drawable(b);
    }
    const int hairSideL = rig.drawable(simple("HairSideL", partHead, warpHairSide, "HairSideL", 600));
    const int hairSideR = rig.drawable(simple("HairSideR", partHead, warpHairSide, "HairSideR", 600));
    const int hairFrontMesh =
        rig.drawable(simple("HairFront", partHairFront, warpHairFront, "HairFront", 500));
    Design shine = simple("HairShine", partHairFront, warpHairFront, "HairShine", 510);
    shine.flags = kFlagAdditive;
    shine.masks = {hairFrontMesh};
    const int hairShine = rig.drawable(shine);

    // ---- Draw order groups ----
    using M = DrawOrderMember;
    ModelDesc& m = rig.desc();
    m.drawOrderGroups = {
        /* 0 */ {{M::part(partHairBack, 1), M::part(partBody, 2), M::part(partArmA, 3), M::part(partArmB, 5),
                  M::part(partHead, 4)},
                 {},
                 {}},
        /* 1 */ {{M::drawable(hairBack)}, {}, {}},
        /* 2 */ {{M::drawable(neckMesh), M::drawable(body)}, {}, {}},
        /* 3 */ {{M::drawable(armLA), M::drawable(armRA)}, {}, {}},
        /* 4 */
        {{M::drawable(face), M::drawable(faceShadow), M::drawable(cheekMesh), M::drawable(nose),
          M::drawable(mouthInnerMesh), M::drawable(mouthLineMesh), M::part(partEyeL, 6), M::part(partEyeR, 7),
          M::drawable(hairSideL), M::drawable(hairSideR), M::part(partHairFront, 8), M::drawable(brow[0]),
          M::drawable(brow[1])},
         {},
         {}},
        /* 5 */ {{M::drawable(armLB), M::drawable(armRB)}, {}, {}},
        /* 6 */
        {{M::drawable(eyeWhite[0]), M::drawable(iris[0]), M::drawable(highlight[0]), M::drawable(lash[0])},
         {},
         {}},
        /* 7 */
        {{M::drawable(eyeWhite[1]), M::drawable(iris[1]), M::drawable(highlight[1]), M::drawable(lash[1])},
         {},
         {}},
        /* 8 */ {{M::drawable(hairFrontMesh), M::drawable(hairShine)}, {}, {}},
    };

    // Pose B is composed in its own target, so that while the pose cross-fades the arms, the
    // sleeve never shows through the hand of the same arm.
    Offscreen arms;
    arms.ownerPart = partArmB;
    arms.flags = kFlagDoubleSided;
    arms.blendMode = blendMode(0, 0);
    m.offscreens = {arms};

    return {m, rig.restPositions()};
}

} // namespace

ModelDesc sampleCharacter()
{
    return build().desc;
}

std::vector<std::vector<Vec2>> sampleRestPositions()
{
    return build().rest;
}

} // namespace modelkit
