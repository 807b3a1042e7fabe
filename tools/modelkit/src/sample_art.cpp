// Paints the sample character's texture atlas: cel-shaded pieces with dark outlines, in the
// places the layout gives them.
#include "modelkit/sample.h"
#include "sample_layout.h"

#include <cmath>
#include <functional>
#include <map>

namespace modelkit
{
namespace
{

using namespace sample;

// ---- Palette --------------------------------------------------------------------------------

constexpr Color kSkin{1.00f, 0.91f, 0.85f};
constexpr Color kSkinShade{0.97f, 0.79f, 0.73f};
constexpr Color kSkinLine{0.60f, 0.36f, 0.32f};
constexpr Color kHair{0.25f, 0.31f, 0.54f};
constexpr Color kHairDark{0.13f, 0.16f, 0.32f};
constexpr Color kHairLight{0.42f, 0.55f, 0.84f};
constexpr Color kHairLine{0.08f, 0.09f, 0.20f};
constexpr Color kIrisDark{0.38f, 0.16f, 0.05f};
constexpr Color kIris{0.86f, 0.48f, 0.12f};
constexpr Color kIrisLight{1.00f, 0.82f, 0.36f};
constexpr Color kIrisRim{0.26f, 0.10f, 0.04f};
constexpr Color kPupil{0.19f, 0.07f, 0.03f};
constexpr Color kWhite{1.00f, 1.00f, 1.00f};
constexpr Color kEyeShadow{0.78f, 0.80f, 0.92f};
constexpr Color kLash{0.16f, 0.09f, 0.12f};
constexpr Color kBlouse{0.97f, 0.97f, 1.00f};
constexpr Color kBlouseShade{0.79f, 0.82f, 0.93f};
constexpr Color kBlouseLine{0.42f, 0.45f, 0.60f};
constexpr Color kNavy{0.16f, 0.21f, 0.42f};
constexpr Color kNavyLine{0.07f, 0.09f, 0.21f};
constexpr Color kRibbon{0.89f, 0.21f, 0.29f};
constexpr Color kRibbonShade{0.63f, 0.10f, 0.18f};
constexpr Color kMouth{0.46f, 0.09f, 0.14f};
constexpr Color kTongue{0.93f, 0.46f, 0.51f};
constexpr Color kMouthLine{0.47f, 0.19f, 0.21f};

// In model units, like the outlines themselves; the painter's scale turns it into pixels for each
// piece.
constexpr float kOutline = 0.0028f;

float clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Repeats the first point at the end so that a stroke also covers the edge from the last point
// back to the first. The polygon must not be empty.
Polyline closed(const Polygon& p)
{
    Polyline l = p;
    l.push_back(p.front());
    return l;
}

Vec2 lerp(Vec2 a, Vec2 b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Shading of a cel-painted surface: `deep` inside, `rim` within `band` of the edge.
Painter::Shade rimShade(Color deep, Color rim, float band)
{
    // Captures by value, because the returned shade outlives this call. Depth 0 gives rim and
    // anything at band or deeper gives deep; with a band of 0.016, a depth of 0.004 is a quarter
    // of the way. The band must not be zero.
    return [=](Vec2, float depth) { return mix(rim, deep, clamp01(depth / band)); };
}

// ---- Pieces ---------------------------------------------------------------------------------

void paintFace(Painter& p)
{
    const Polygon face = faceOutline();
    p.fill(face, rimShade(kSkin, kSkinShade, 0.016f));
    for (float side : {-1.0f, 1.0f})
    { // a permanent warm touch on the cheeks
        // Passing the face as the last argument confines the glow to it, and the outline is
        // stroked afterwards so that it stays on top.
        p.glow({side * 0.100f, -0.072f}, 0.045f, 0.026f, withAlpha({1.0f, 0.78f, 0.76f}, 0.35f), &face);
    }
    p.stroke(closed(face), kOutline, kSkinLine);
}

void paintEyeWhite(Painter& p, bool right)
{
    const Polygon white = eyeWhite(right);
    const float top = eyeCentre(right).y - 0.040f;
    p.fill(white,
           [&](Vec2 m, float depth)
           {
               // y grows downwards, so this shades the upper part of the eye: full shadow 0.040
               // above the centre, white from 0.010 above it.
               Color c = mix(kEyeShadow, kWhite, (m.y - top) / 0.030f);
               // A thin rim 0.004 wide takes 40 percent of the shadow colour at the very edge and
               // fades out inwards.
               return mix(mix(c, kEyeShadow, 0.4f), c, clamp01(depth / 0.004f));
           });
}

void paintIris(Painter& p, bool right)
{
    const Vec2 c = eyeCentre(right);
    const Polygon iris = ellipse({c.x, c.y + 0.002f}, 0.028f, 0.038f, 96);
    p.fill(iris,
           [&](Vec2 m, float)
           {
               // The ellipse reaches from c.y - 0.036 to c.y + 0.040, a height of 0.076, so t runs
               // from 0 at its top to 1 at its bottom. The two halves of the gradient meet in
               // kIris at 0.5.
               const float t = (m.y - (c.y - 0.036f)) / 0.076f;
               return t < 0.5f ? mix(kIrisDark, kIris, t * 2.0f) : mix(kIris, kIrisLight, (t - 0.5f) * 2.0f);
           });
    // Light below and dark above, both kept inside the iris. The pupil and the rim come later so
    // that neither glow tints them.
    p.glow({c.x, c.y + 0.024f}, 0.021f, 0.012f, withAlpha(kIrisLight, 0.8f), &iris);
    p.glow({c.x, c.y - 0.030f}, 0.030f, 0.016f, withAlpha(kIrisRim, 0.7f), &iris);
    p.fill(ellipse({c.x, c.y + 0.001f}, 0.0115f, 0.018f, 64), kPupil);
    p.stroke(closed(iris), 0.0030f, kIrisRim);
}

void paintHighlight(Painter& p, bool right)
{
    const Vec2 c = eyeCentre(right);
    // The offsets are not mirrored for the other eye, so the light seems to come from the same
    // side in both. The faint wide glow goes under the sharp spot.
    p.glow({c.x - 0.010f, c.y - 0.014f}, 0.016f, 0.016f, withAlpha(kWhite, 0.35f));
    p.fill(ellipse({c.x - 0.010f, c.y - 0.014f}, 0.0085f, 0.0095f, 48), withAlpha(kWhite, 0.95f));
    p.fill(ellipse({c.x + 0.011f, c.y + 0.016f}, 0.0042f, 0.0042f, 32), withAlpha(kWhite, 0.85f));
}

void paintLash(Painter& p, bool right)
{
    const Polyline lash = lashLine(right);
    p.stroke(lash, lashWidth, kLash);
    // Two flicks past the outer corner.
    const Vec2 end = lash.back(), prev = lash[lash.size() - 4];
    // Finds the outward direction from the end of the line itself, comparing the last point with
    // the fourth from the end, so it needs no left or right case. The lash line must have at least
    // four points.
    const float ox = end.x - prev.x > 0 ? 1.0f : -1.0f;
    // Tapers from 0.0048 at the root to 0.0008 at the tip. The curve starts slightly inside the
    // corner, so the root merges with the lash.
    p.stroke(
        quadratic({end.x - ox * 0.006f, end.y - 0.002f}, {end.x + ox * 0.004f, end.y - 0.006f},
                  {end.x + ox * 0.010f, end.y - 0.014f}),
        [](float t) { return 0.0040f * (1.0f - t) + 0.0008f; }, kLash);
    p.stroke(
        quadratic({end.x - ox * 0.004f, end.y + 0.000f}, {end.x + ox * 0.006f, end.y + 0.000f},
                  {end.x + ox * 0.012f, end.y - 0.004f}),
        [](float t) { return 0.0032f * (1.0f - t) + 0.0008f; }, kLash);
}

void paintBrow(Painter& p, bool right)
{
    p.stroke(browLine(right), browWidth, kHairDark);
}

void paintNose(Painter& p)
{
    p.glow({0.006f, -0.062f}, 0.008f, 0.006f, withAlpha(kSkinShade, 0.8f));
    // Widens along the stroke from 0.0014 to 0.0030, the reverse of the tapering strokes used for
    // hair and lashes.
    p.stroke(
        quadratic({0.007f, -0.069f}, {0.009f, -0.064f}, {0.003f, -0.060f}),
        [](float t) { return 0.0014f + 0.0016f * t; }, withAlpha(kSkinLine, 0.85f));
}

void paintMouthLine(Painter& p)
{
    p.stroke(
        mouthLine(), [](float t) { return 0.0016f + 0.0030f * std::sin(3.14159265f * t); }, kMouthLine);
}

void paintMouthInner(Painter& p)
{
    const Polygon inner = mouthInner();
    p.fill(inner, rimShade(kMouth, kMouthLine, 0.003f));
    p.fill(ellipse({0.0f, 0.007f}, 0.013f, 0.008f, 48), kTongue, &inner);
    // A plain rectangle that starts above kMouthTop; clipping to inner gives the teeth their
    // curved edge. They are filled after the tongue, so they win where the two overlap.
    const Polygon teeth{{-0.03f, kMouthTop - 0.002f},
                        {0.03f, kMouthTop - 0.002f},
                        {0.03f, kMouthTop + 0.0042f},
                        {-0.03f, kMouthTop + 0.0042f}};
    p.fill(teeth, kWhite, &inner);
}

void paintCheek(Painter& p)
{
    for (float side : {-1.0f, 1.0f})
    {
        const float cx = side * 0.098f;
        p.glow({cx, -0.075f}, 0.040f, 0.019f, {1.0f, 0.58f, 0.62f, 0.75f});
        for (int i = 0; i < 3; ++i)
        {
            // Three short strokes at -0.014, -0.002 and 0.010 from the cheek's centre. They lean
            // the same way on both cheeks, as only cx is mirrored.
            const float x = cx - 0.014f + 0.012f * static_cast<float>(i);
            p.stroke({{x + 0.004f, -0.082f}, {x - 0.003f, -0.068f}}, 0.0022f, {0.90f, 0.38f, 0.44f, 0.75f});
        }
    }
}

void paintFaceShadow(Painter& p)
{
    // The shadow follows the fringe: its tips and notches in turn, moved down and closed by two
    // points above. As it starts at x = 0.19 and ends at -0.19, the tips have to run in that
    // direction too, or the outline would cross itself.
    Polygon shadow{{0.19f, -0.265f}};
    const std::vector<Vec2> tips = hairFrontTips(), notches = hairFrontNotches();
    for (size_t i = 0; i < tips.size(); ++i)
    {
        // Notches move down further than tips, 0.034 against 0.022, which makes the shadow's edge
        // flatter than the hair's.
        shadow.push_back({tips[i].x, tips[i].y + 0.022f});
        // The test allows for fewer notches than tips, as there is one between each two.
        if (i < notches.size())
            shadow.push_back({notches[i].x, notches[i].y + 0.034f});
    }
    shadow.push_back({-0.19f, -0.265f});
    const Polygon face = faceOutline();
    // Clipped to the face, so the parts of the shape that stick out above and beside it leave no
    // paint.
    p.fill(smoothClosed(shadow, 6), {0.93f, 0.76f, 0.76f, 0.95f}, &face);
}

// Fills a hair shape with a top-to-tip gradient and a darker rim, then strand lines and outline.
void paintHair(Painter& p, const Polygon& hair, Color top, Color middle, Color tip, float yTop, float yTip,
               const std::vector<Polyline>& strands)
{
    p.fill(hair,
           [&](Vec2 m, float depth)
           {
               // 0 at yTop and 1 at yTip, held at the ends. For the side hair, from -0.30 to 0.24,
               // the middle colour falls at y = -0.03. yTop and yTip must differ.
               const float t = clamp01((m.y - yTop) / (yTip - yTop));
               Color c = t < 0.5f ? mix(top, middle, t * 2.0f) : mix(middle, tip, (t - 0.5f) * 2.0f);
               // Within 0.008 of the edge the colour moves towards top, by half at the edge
               // itself.
               return mix(mix(c, top, 0.5f), c, clamp01(depth / 0.008f));
           });
    for (const Polyline& s : strands)
    {
        // Strands are widest at their first point, 0.0042, and thin out to 0.0006, so the point
        // order of a strand decides which end looks thick.
        p.stroke(
            s, [](float t) { return 0.0036f * (1.0f - t) + 0.0006f; }, withAlpha(kHairLine, 0.55f), &hair);
    }
    p.stroke(closed(hair), kOutline, kHairLine);
}

void paintHairFront(Painter& p)
{
    const Polygon hair = hairFront();
    std::vector<Polyline> strands;
    const Vec2 crown{0.0f, -0.46f};
    for (const Vec2& n : hairFrontNotches())
    {
        // Each strand runs from a notch 62 percent of the way to the crown. A notch at (0.1, -0.2)
        // ends at about (0.038, -0.361).
        const Vec2 to = lerp(n, crown, 0.62f);
        const Vec2 ctrl = lerp(n, to, 0.5f);
        // Moves the control point outwards by a quarter of the notch's x, so strands bow away from
        // the middle and one at x = 0 stays straight.
        strands.push_back(quadratic(n, {ctrl.x + n.x * 0.25f, ctrl.y}, to));
    }
    paintHair(p, hair, kHairDark, kHair, kHairLight, -0.48f, -0.13f, strands);
    // Light streaks that run up from the tips.
    for (const Vec2& t : hairFrontTips())
    {
        const Vec2 to{t.x * 0.85f, t.y - 0.075f};
        // Painted after paintHair, so the streaks lie over the gradient and the strands; the clip
        // keeps them inside the hair.
        p.stroke(
            quadratic({t.x, t.y - 0.012f}, lerp(t, to, 0.5f), to),
            [](float a) { return 0.0030f * (1.0f - a) + 0.0005f; }, withAlpha(kHairLight, 0.55f), &hair);
    }
}

void paintHairShine(Painter& p)
{
    Polygon band;
    const int n = 48;
    // Walks the upper edge from left to right; the second loop returns along the lower edge, so
    // the polygon closes without crossing itself.
    for (int i = 0; i <= n; ++i)
    {
        const float t = -1.0f + 2.0f * static_cast<float>(i) / n;
        band.push_back({0.150f * t, -0.405f + 0.052f * t * t});
    }
    for (int i = n; i >= 0; --i)
    {
        const float t = -1.0f + 2.0f * static_cast<float>(i) / n;
        // The same parabola, lower by 0.012 to 0.020; the absolute sine cuts scallops into the
        // lower edge.
        band.push_back(
            {0.150f * t, -0.405f + 0.052f * t * t + 0.020f - 0.008f * std::fabs(std::sin(9.0f * t))});
    }
    p.fill(band,
           [](Vec2 m, float)
           {
               const float t = m.x / 0.150f;
               // Fades out towards both ends: alpha 0.60 in the middle, 0.45 halfway and 0 at x =
               // 0.150, the half width used to build the band.
               return Color{0.50f, 0.64f, 0.95f, 0.60f * clamp01(1.0f - t * t)};
           });
}

void paintHairSide(Painter& p, bool right)
{
    const Polygon hair = hairSide(right);
    const float s = right ? 1.0f : -1.0f;
    std::vector<Polyline> strands = {
        smoothOpen({{s * 0.190f, -0.25f}, {s * 0.195f, -0.05f}, {s * 0.200f, 0.12f}, {s * 0.203f, 0.20f}}, 8),
        smoothOpen({{s * 0.172f, -0.15f}, {s * 0.180f, 0.00f}, {s * 0.188f, 0.10f}}, 8),
    };
    paintHair(p, hair, kHairDark, kHair, kHairLight, -0.30f, 0.24f, strands);
}

void paintHairBack(Painter& p)
{
    const Polygon hair = hairBack();
    std::vector<Polyline> strands;
    for (float s : {-1.0f, 1.0f})
    {
        // Listed from the ends of the hair upwards, so these strands are thick at the bottom and
        // thin out towards the head.
        strands.push_back(smoothOpen({{s * 0.238f, 0.238f}, {s * 0.232f, 0.05f}, {s * 0.215f, -0.15f}}, 8));
        strands.push_back(smoothOpen({{s * 0.185f, 0.225f}, {s * 0.200f, 0.05f}, {s * 0.190f, -0.12f}}, 8));
    }
    paintHair(p, hair, {0.10f, 0.12f, 0.25f}, {0.17f, 0.21f, 0.41f}, {0.27f, 0.35f, 0.60f}, -0.50f, 0.31f,
              strands);
    // A dark glow over the finished hair, strands included, which deepens the area behind the head
    // and neck.
    p.glow({0.0f, -0.12f}, 0.20f, 0.26f, withAlpha({0.06f, 0.07f, 0.16f}, 0.55f), &hair);
}

void paintNeck(Painter& p)
{
    const Polygon n = neck();
    p.fill(n,
           [](Vec2 m, float depth)
           {
               // Shaded at y = 0.005 and full skin colour at 0.055, which reads as the shadow of
               // the chin.
               Color c = mix(kSkinShade, kSkin, (m.y - 0.005f) / 0.05f);
               return mix(kSkinShade, c, clamp01(depth / 0.01f));
           });
    // Only the two sides are outlined. Stroking the closed polygon would also draw lines across
    // the top and bottom of the neck.
    p.stroke({{-0.040f, -0.02f}, {-0.043f, 0.040f}, {-0.050f, 0.080f}}, kOutline, kSkinLine);
    p.stroke({{0.040f, -0.02f}, {0.043f, 0.040f}, {0.050f, 0.080f}}, kOutline, kSkinLine);
}

void paintBody(Painter& p)
{
    const Polygon body = torso();
    p.fill(body,
           [](Vec2 m, float depth)
           {
               // Darkens slightly downwards, reaching 35 percent of the shade colour at y = 0.6.
               Color c = mix(kBlouse, mix(kBlouse, kBlouseShade, 0.35f), (m.y - 0.1f) / 0.5f);
               return mix(kBlouseShade, c, clamp01(depth / 0.022f));
           });
    for (const Polyline& fold :
         std::vector<Polyline>{{{-0.130f, 0.330f}, {-0.118f, 0.450f}, {-0.122f, 0.590f}},
                               {{0.140f, 0.300f}, {0.128f, 0.440f}, {0.134f, 0.590f}},
                               {{-0.020f, 0.420f}, {-0.010f, 0.590f}}})
    {
        // Folds are 0.0034 wide in the middle and 0.0004 at the ends, and cannot run past the
        // blouse.
        p.stroke(
            smoothOpen(fold, 8), [](float t) { return 0.0030f * std::sin(3.14159265f * t) + 0.0004f; },
            withAlpha(kBlouseShade, 0.9f), &body);
    }
    p.stroke(closed(body), kOutline, kBlouseLine);

    const Polygon opening{{-0.046f, 0.050f}, {0.046f, 0.050f}, {0.0f, 0.172f}};
    // Painted over the finished blouse, and before the collar and ribbon, which must lie on top of
    // it.
    p.fill(opening, [](Vec2 m, float) { return mix(kSkinShade, kSkin, (m.y - 0.06f) / 0.08f); });

    const Polygon collar = sailorCollar();
    p.fill(collar, rimShade(kNavy, mix(kNavy, kNavyLine, 0.5f), 0.006f));
    // The white stripe is clipped to the collar and laid down before the collar's outline, so the
    // dark line stays unbroken.
    p.stroke(smoothOpen({{-0.142f, 0.103f},
                         {-0.163f, 0.127f},
                         {-0.108f, 0.167f},
                         {0.0f, 0.238f},
                         {0.108f, 0.167f},
                         {0.163f, 0.127f},
                         {0.142f, 0.103f}},
                        8),
             0.0042f, kWhite, &collar);
    p.stroke(closed(collar), kOutline, kNavyLine);

    // The ribbon: two loops, two tails and a knot.
    for (float s : {-1.0f, 1.0f})
    {
        // Negative s mirrors the tail. Its last point lies 0.004 past the centre line, so the two
        // tails overlap there.
        const Polygon tail{{s * 0.004f, 0.205f},
                           {s * 0.032f, 0.272f},
                           {s * 0.018f, 0.280f},
                           {s * 0.008f, 0.262f},
                           {s * -0.004f, 0.212f}};
        p.fill(tail, rimShade(kRibbon, kRibbonShade, 0.006f));
        p.stroke(closed(tail), 0.0022f, kRibbonShade);
    }
    for (float s : {-1.0f, 1.0f})
    {
        // Both loops start at the same centre point, over the tails; the knot comes last and hides
        // the join.
        const Polygon loop = smoothClosed({{0.0f, 0.196f},
                                           {s * 0.030f, 0.174f},
                                           {s * 0.056f, 0.182f},
                                           {s * 0.052f, 0.212f},
                                           {s * 0.022f, 0.212f}},
                                          8);
        p.fill(loop, rimShade(kRibbon, kRibbonShade, 0.009f));
        p.stroke(closed(loop), 0.0022f, kRibbonShade);
    }
    const Polygon knot = ellipse({0.0f, 0.198f}, 0.012f, 0.011f, 32);
    p.fill(knot, rimShade(kRibbon, kRibbonShade, 0.006f));
    p.stroke(closed(knot), 0.0022f, kRibbonShade);
}

void paintArm(Painter& p, bool right)
{
    const Polygon sleeve = armSleeve(right);
    // Sleeve, cuff and hand are each filled and outlined in turn, so a later one covers the edge
    // of the one before where they overlap.
    p.fill(sleeve, rimShade(kBlouse, kBlouseShade, 0.016f));
    p.stroke(closed(sleeve), kOutline, kBlouseLine);
    const Polygon cuff = armCuff(right);
    p.fill(cuff, kNavy);
    p.stroke(closed(cuff), kOutline, kNavyLine);
    const Polygon h = hand(right);
    p.fill(h, rimShade(kSkin, kSkinShade, 0.008f));
    p.stroke(closed(h), kOutline, kSkinLine);
    const Vec2 w = wrist(right);
    const float s = right ? 1.0f : -1.0f;
    p.stroke(quadratic({w.x - s * 0.008f, w.y + 0.030f}, {w.x - s * 0.004f, w.y + 0.042f},
                       {w.x + s * 0.002f, w.y + 0.050f}),
             0.0018f, withAlpha(kSkinLine, 0.7f));
}

} // namespace

RgbaImage sampleTexture()
{
    Raster raster(kSampleTextureSize, kSampleTextureSize);
    // The keys must equal the piece names of the layout. A piece without an entry makes at() below
    // throw std::out_of_range, while an entry without a piece is not called.
    const std::map<std::string, std::function<void(Painter&)>> painters = {
        {"HairBack", paintHairBack},
        {"Body", paintBody},
        {"Face", paintFace},
        {"HairFront", paintHairFront},
        {"HairSideL", [](Painter& p) { paintHairSide(p, false); }},
        {"HairSideR", [](Painter& p) { paintHairSide(p, true); }},
        {"ArmL", [](Painter& p) { paintArm(p, false); }},
        {"ArmR", [](Painter& p) { paintArm(p, true); }},
        {"Neck", paintNeck},
        {"FaceShadow", paintFaceShadow},
        {"HairShine", paintHairShine},
        {"Cheek", paintCheek},
        {"EyeWhiteL", [](Painter& p) { paintEyeWhite(p, false); }},
        {"EyeWhiteR", [](Painter& p) { paintEyeWhite(p, true); }},
        {"IrisL", [](Painter& p) { paintIris(p, false); }},
        {"IrisR", [](Painter& p) { paintIris(p, true); }},
        {"HighlightL", [](Painter& p) { paintHighlight(p, false); }},
        {"HighlightR", [](Painter& p) { paintHighlight(p, true); }},
        {"LashL", [](Painter& p) { paintLash(p, false); }},
        {"LashR", [](Painter& p) { paintLash(p, true); }},
        {"BrowL", [](Painter& p) { paintBrow(p, false); }},
        {"BrowR", [](Painter& p) { paintBrow(p, true); }},
        {"Nose", paintNose},
        {"MouthLine", paintMouthLine},
        {"MouthInner", paintMouthInner},
    };
    for (const Piece& piece : pieces())
    {
        // The pixel rectangle of this piece in the atlas, derived from its position and size in
        // the layout.
        const PixelBox box{piece.atlasX, piece.atlasY, piece.atlasX + piece.pixelWidth(),
                           piece.atlasY + piece.pixelHeight()};
        // Ties the model corner of the piece to its atlas corner at the piece's own scale. This
        // lets the paint functions above work in model coordinates without knowing where in the
        // atlas they draw.
        Painter painter(raster, {piece.model.x0, piece.model.y0},
                        {static_cast<float>(piece.atlasX), static_cast<float>(piece.atlasY)}, piece.scale,
                        box);
        painters.at(piece.name)(painter);
    }
    // Comes after the loop because it works on the whole raster and needs all pieces painted.
    raster.bleed(4);
    return raster.image();
}

} // namespace modelkit
