// The sample character's design: atlas pieces and their packing, the shapes, the parameters.
#include "sample_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace modelkit::sample
{
namespace
{

constexpr float kBody = 1200.0f;   // atlas pixels per unit for the large pieces
constexpr float kDetail = 2400.0f; // and for the small facial features, which are seen close up
constexpr int kPadding = 8;        // between pieces, so filtering never reaches a neighbour

float clampf(float v, float lo, float hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// The four numbers are distances from the centre outwards. A negative one moves that edge past the
// centre: the brow's bottom of -0.064 puts its lower edge above the eye.
Rect around(Vec2 c, float left, float top, float right, float bottom)
{
    return {c.x - left, c.y - top, c.x + right, c.y + bottom};
}

// Mirrors a rectangle of the left eye template onto one eye: extents are given toward the
// inner corner (`inner`) and the outer corner (`outer`).
Rect eyeRect(bool right, float inner, float outer, float top, float bottom)
{
    // The right eye lies at positive x, so its inner side is the left edge; for the left eye the
    // two swap. EyeWhiteR runs from 0.074 - 0.052 = 0.022 to 0.074 + 0.062 = 0.136.
    const Vec2 c = eyeCentre(right);
    return right ? around(c, inner, top, outer, bottom) : around(c, outer, top, inner, bottom);
}

// Lists the pieces with their model rectangles and grids, then gives each one a place in the
// texture. Pixel sizes follow from rectangle and scale, so enlarging a rectangle can move every
// piece packed after it.
std::vector<Piece> makePieces()
{
    std::vector<Piece> p;
    // Leaves the atlas position open; the packing loop below fills it in.
    auto add = [&](std::string name, Rect r, float scale, int columns, int rows)
    {
        Piece piece;
        piece.name = std::move(name);
        piece.model = r;
        piece.scale = scale;
        piece.columns = columns;
        piece.rows = rows;
        p.push_back(piece);
    };
    // The rectangle should leave a margin around the drawn shape: hairBack reaches x = 0.274 and
    // this one goes to 0.285. At 1200 pixels per unit it takes about 684 by 996 pixels.
    add("HairBack", {-0.285f, -0.505f, 0.285f, 0.325f}, kBody, 6, 8);
    add("Body", {-0.225f, 0.045f, 0.225f, 0.600f}, kBody, 6, 6);
    add("Face", {-0.185f, -0.455f, 0.185f, 0.050f}, kBody, 6, 7);
    add("HairFront", {-0.225f, -0.495f, 0.225f, -0.040f}, kBody, 7, 6);
    add("HairSideL", {-0.242f, -0.310f, -0.128f, 0.258f}, kBody, 3, 8);
    add("HairSideR", {0.128f, -0.310f, 0.242f, 0.258f}, kBody, 3, 8);
    // Rows enough for the forearm to bend smoothly at the elbow.
    add("ArmL", {-0.285f, 0.078f, -0.140f, 0.512f}, kBody, 3, 13);
    add("ArmR", {0.140f, 0.078f, 0.285f, 0.512f}, kBody, 3, 13);
    add("Neck", {-0.062f, -0.065f, 0.062f, 0.105f}, kBody, 3, 3);
    add("FaceShadow", {-0.185f, -0.265f, 0.185f, -0.030f}, kBody, 6, 3);
    add("HairShine", {-0.170f, -0.430f, 0.170f, -0.330f}, kBody, 6, 2);
    add("Cheek", {-0.145f, -0.100f, 0.145f, -0.050f}, kBody, 4, 2);
    for (bool right : {false, true})
    {
        const std::string side = right ? "R" : "L";
        add("EyeWhite" + side, eyeRect(right, 0.052f, 0.062f, 0.050f, 0.044f), kDetail, 5, 4);
        add("Iris" + side, eyeRect(right, 0.034f, 0.034f, 0.042f, 0.046f), kDetail, 3, 3);
        // Uses around instead of eyeRect, so the highlight is not mirrored and sits on the same
        // side in both eyes, as light from one source would.
        add("Highlight" + side, around(eyeCentre(right), 0.024f, 0.028f, 0.020f, 0.025f), kDetail, 2, 2);
        add("Lash" + side, eyeRect(right, 0.058f, 0.074f, 0.056f, 0.016f), kDetail, 8, 3);
        // Top 0.096 and bottom -0.064 enclose browLine, which lies about 0.08 above the eye
        // centre.
        add("Brow" + side, eyeRect(right, 0.044f, 0.046f, 0.096f, -0.064f), kDetail, 4, 2);
    }
    add("Nose", {-0.014f, -0.080f, 0.018f, -0.050f}, kDetail, 2, 2);
    add("MouthLine", {-0.032f, -0.030f, 0.032f, -0.008f}, kDetail, 6, 2);
    add("MouthInner", {-0.028f, -0.024f, 0.028f, 0.016f}, kDetail, 5, 4);

    // Shelf packing, tallest first; the order of equal heights follows the list above.
    std::vector<size_t> order(p.size());
    // Sorting indices rather than pieces keeps the returned list in the order written above.
    std::iota(order.begin(), order.end(), 0);
    // Left and right pieces have equal heights. A plain sort could order them differently from one
    // library to the next and so change the texture layout.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return p[a].pixelHeight() > p[b].pixelHeight(); });
    // x and y are the next free corner, and shelf is the height of the tallest piece in the
    // current row.
    int x = kPadding, y = kPadding, shelf = 0;
    for (size_t i : order)
    {
        Piece& piece = p[i];
        // Starts a new row when the piece and its right-hand padding no longer fit. HairBack lands
        // at (8, 8), and the next piece starts near x = 8 + 684 + 8 = 700.
        if (x + piece.pixelWidth() + kPadding > kSampleTextureSize)
        {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        // Reached when a new or larger piece overfills the texture; the scales or the rectangles
        // then have to shrink.
        if (y + piece.pixelHeight() + kPadding > kSampleTextureSize)
        {
            throw std::logic_error("modelkit: the sample atlas pieces do not fit the texture");
        }
        piece.atlasX = x;
        piece.atlasY = y;
        x += piece.pixelWidth() + kPadding;
        // As pieces come tallest first, the first one in a row sets this height and later ones fit
        // below it.
        shelf = std::max(shelf, piece.pixelHeight());
    }
    return p;
}

// Appends a quadratic curve from the polygon's last point to `to`, bulging `bulge` units to
// the left of the direction of travel (outward for a loop that runs clockwise on screen).
void curveTo(Polygon& poly, Vec2 to, float bulge, int segments = 10)
{
    // The polygon must not be empty, and `to` must differ from its last point, because the offset
    // below is divided by their distance.
    const Vec2 from = poly.back();
    const float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    // Y grows downwards, so for travel to the right the control point moves up. From (0, 0) to (1,
    // 0) with a bulge of 0.1 it is (0.5, -0.1), and the curve itself rises half as far, 0.05.
    const Vec2 control{(from.x + to.x) * 0.5f + dy / len * bulge, (from.y + to.y) * 0.5f - dx / len * bulge};
    const Polyline q = quadratic(from, control, to, segments);
    // Leaves out the first point, which the polygon already ends with; a doubled point would make
    // an edge of zero length.
    poly.insert(poly.end(), q.begin() + 1, q.end());
}

// Adds segments + 1 points, both ends included. Angles are in degrees and y grows downwards, so
// going from 180 to 360 runs from the left over the top to the right.
void arc(Polygon& poly, Vec2 c, float rx, float ry, float fromDeg, float toDeg, int segments)
{
    for (int i = 0; i <= segments; ++i)
    {
        const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments)) *
                        3.14159265f / 180.0f;
        poly.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
}

// Template coordinates (relative to the eye centre, outer corner toward +x) to model space.
Vec2 fromTemplate(bool right, Vec2 t)
{
    // The left eye flips x only. Points keep their order, so an outline runs the opposite way
    // round on that eye.
    const Vec2 c = eyeCentre(right);
    return {right ? c.x + t.x : c.x - t.x, c.y + t.y};
}

std::vector<Vec2> fromTemplate(bool right, const std::vector<Vec2>& pts)
{
    std::vector<Vec2> out;
    for (const Vec2& t : pts)
        out.push_back(fromTemplate(right, t));
    return out;
}

// Computed once and shared by lashLine and lashCentreY, so the drawn lash and the height lookup
// follow the same curve. Points must run with rising x, since lashCentreY searches by x.
const std::vector<Vec2>& lashTemplate()
{
    static const std::vector<Vec2> pts = smoothOpen({{-0.050f, 0.004f},
                                                     {-0.041f, -0.020f},
                                                     {-0.018f, -0.041f},
                                                     {0.010f, -0.045f},
                                                     {0.036f, -0.036f},
                                                     {0.055f, -0.016f},
                                                     {0.066f, -0.006f}},
                                                    10);
    return pts;
}

float lidShape(bool right, float modelX)
{
    // The peak is at template x = 0.006 and the ends are at -0.050 and 0.062. At 0.034 s is 0.5
    // and the result 0.75; the clamp keeps it at 0 beyond the ends instead of going negative.
    const float s = clampf((templateX(right, modelX) - 0.006f) / 0.056f, -1.0f, 1.0f);
    return 1.0f - s * s;
}

} // namespace

int Piece::pixelWidth() const
{
    // Rounds up so that a partly covered last pixel still belongs to the piece; the packing uses
    // the same number.
    return static_cast<int>(std::ceil(model.width() * scale));
}
int Piece::pixelHeight() const
{
    return static_cast<int>(std::ceil(model.height() * scale));
}

// Maps a model point to texture coordinates from 0 to 1, and works only once the packing has set
// atlasX and atlasY. Nothing is clamped: a point outside the model rectangle lands outside the
// piece.
Vec2 Piece::uv(Vec2 m) const
{
    const float size = static_cast<float>(kSampleTextureSize);
    return {(static_cast<float>(atlasX) + (m.x - model.x0) * scale) / size,
            (static_cast<float>(atlasY) + (m.y - model.y0) * scale) / size};
}

const std::vector<Piece>& pieces()
{
    // Packed on the first call and then kept, so references from piece() stay valid. If the
    // packing throws, the next call tries again.
    static const std::vector<Piece> all = makePieces();
    return all;
}

// Searches by exact name and throws for an unknown one, so a misspelt name does not pass as an
// empty piece.
const Piece& piece(const std::string& name)
{
    for (const Piece& p : pieces())
    {
        if (p.name == name)
            return p;
    }
    throw std::out_of_range("modelkit: no sample piece \"" + name + "\"");
}

// ---- Shapes ---------------------------------------------------------------------------------

Vec2 eyeCentre(bool right)
{
    // `right` means the side with positive x on screen. Both eyes share one height, and everything
    // in template coordinates hangs on these two points.
    return {right ? 0.074f : -0.074f, -0.130f};
}

// The inverse of fromTemplate for x: 0.1 on the right eye and -0.1 on the left both give 0.026.
float templateX(bool right, float modelX)
{
    const float cx = eyeCentre(right).x;
    return right ? modelX - cx : cx - modelX;
}

// Runs clockwise on screen from the top of the head over the chin at 0.036. Each point right of
// the middle has a twin on the left with the sign of x changed, so edit them in pairs to keep the
// face even.
Polygon faceOutline()
{
    return smoothClosed({{0.0f, -0.440f},
                         {0.115f, -0.415f},
                         {0.165f, -0.330f},
                         {0.172f, -0.220f},
                         {0.166f, -0.120f},
                         {0.146f, -0.056f},
                         {0.102f, -0.006f},
                         {0.050f, 0.025f},
                         {0.0f, 0.036f},
                         {-0.050f, 0.025f},
                         {-0.102f, -0.006f},
                         {-0.146f, -0.056f},
                         {-0.166f, -0.120f},
                         {-0.172f, -0.220f},
                         {-0.165f, -0.330f},
                         {-0.115f, -0.415f}},
                        12);
}

// In template coordinates, so one list serves both eyes; the shape reaches further on the outer
// side (0.054) than on the inner (0.046).
Polygon eyeWhite(bool right)
{
    return smoothClosed(fromTemplate(right, {{-0.046f, 0.004f},
                                             {-0.037f, -0.019f},
                                             {-0.016f, -0.036f},
                                             {0.010f, -0.040f},
                                             {0.034f, -0.032f},
                                             {0.050f, -0.013f},
                                             {0.054f, 0.002f},
                                             {0.042f, 0.022f},
                                             {0.016f, 0.035f},
                                             {-0.012f, 0.035f},
                                             {-0.034f, 0.024f}}),
                        10);
}

Polyline lashLine(bool right)
{
    return fromTemplate(right, lashTemplate());
}

float lashWidth(float t)
{
    // Smooth step: 0 up to e0, 1 from e1 on, and flat at both ends, so the width shows no kink.
    auto smooth = [](float e0, float e1, float x)
    {
        const float u = clampf((x - e0) / (e1 - e0), 0.0f, 1.0f);
        return u * u * (3.0f - 2.0f * u);
    };
    // Thickness is 0.0035 at t = 0, grows to 0.0115 by 0.35, stays there until 0.80 and tapers to
    // 0.0020 at 1.
    return 0.0035f + 0.0080f * smooth(0.0f, 0.35f, t) - 0.0095f * smooth(0.80f, 1.0f, t);
}

float lashCentreY(bool right, float modelX)
{
    const std::vector<Vec2>& line = lashTemplate();
    // Positions beyond either end of the lash take the height of that end.
    const float t = clampf(templateX(right, modelX), line.front().x, line.back().x);
    for (size_t i = 1; i < line.size(); ++i)
    {
        // The first point at or past t closes the segment that contains it, and the height is
        // interpolated linearly within it.
        if (t <= line[i].x)
        {
            const float f = (t - line[i - 1].x) / (line[i].x - line[i - 1].x);
            return eyeCentre(right).y + line[i - 1].y + (line[i].y - line[i - 1].y) * f;
        }
    }
    return eyeCentre(right).y + line.back().y;
}

// Y of the shut lid. It hangs from 0.020 below the eye centre at the corners to 0.031 at the peak
// of lidShape, that is from -0.110 to -0.099.
float closedLidY(bool right, float modelX)
{
    return eyeCentre(right).y + 0.020f + 0.011f * lidShape(right, modelX);
}

// The term is subtracted here, so the lid arches upwards: 0.016 below the eye centre at the
// corners and 0.006 above it in the middle.
float smilingLidY(bool right, float modelX)
{
    return eyeCentre(right).y + 0.016f - 0.022f * lidShape(right, modelX);
}

Polyline browLine(bool right)
{
    Polyline t = smoothOpen({{-0.036f, 0.005f}, {-0.014f, -0.004f}, {0.012f, -0.007f}, {0.036f, 0.001f}}, 10);
    // Lifts the brow above the eye while still in template coordinates, before the mirroring.
    for (Vec2& p : t)
        p.y -= 0.080f;
    return fromTemplate(right, t);
}

// Tapers evenly from 0.0088 at t = 0 to 0.0026 at t = 1.
float browWidth(float t)
{
    return 0.0026f + 0.0062f * (1.0f - t);
}

Polyline mouthLine()
{
    return smoothOpen(
        {{-0.023f, -0.0172f}, {-0.010f, -0.0188f}, {0.0f, -0.0191f}, {0.010f, -0.0188f}, {0.023f, -0.0172f}},
        10);
}

// The opening behind the mouth line. Its upper middle at -0.0192 nearly meets the line's -0.0191,
// and the lower edge reaches down to 0.010.
Polygon mouthInner()
{
    return smoothClosed({{-0.021f, kMouthTop},
                         {0.0f, -0.0192f},
                         {0.021f, kMouthTop},
                         {0.017f, -0.004f},
                         {0.0f, 0.010f},
                         {-0.017f, -0.004f}},
                        10);
}

// Ordered from right to left, like the notches. There must be one tip more than notches, because
// hairFront closes each notch with the tip after it.
std::vector<Vec2> hairFrontTips()
{
    return {{0.180f, -0.055f},  {0.120f, -0.150f},  {0.055f, -0.165f}, {-0.005f, -0.156f},
            {-0.068f, -0.166f}, {-0.125f, -0.152f}, {-0.180f, -0.055f}};
}

// Notch i lies between tips i and i + 1; a changed order would make the fringe cross itself.
std::vector<Vec2> hairFrontNotches()
{
    return {{0.145f, -0.215f},  {0.090f, -0.222f},  {0.025f, -0.238f},
            {-0.035f, -0.232f}, {-0.100f, -0.222f}, {-0.150f, -0.212f}};
}

Polygon hairFront()
{
    Polygon p;
    // The crown, from the left side over the top to (0.207, -0.268), where the fringe takes over
    // and runs back to the left.
    arc(p, {0.0f, -0.268f}, 0.207f, 0.220f, 180.0f, 360.0f, 48);
    const std::vector<Vec2> tips = hairFrontTips(), notches = hairFrontNotches();
    curveTo(p, tips[0], 0.010f);
    // Each round goes up to a notch and down to the next tip. Travel is to the left here, so the
    // positive bulge points down, away from the hair.
    for (size_t i = 0; i < notches.size(); ++i)
    {
        curveTo(p, notches[i], 0.007f);
        curveTo(p, tips[i + 1], 0.007f);
    }
    curveTo(p, {-0.207f, -0.268f}, 0.010f);
    p.pop_back(); // the arc's first point closes the loop
    return p;
}

Polygon hairSide(bool right)
{
    const Polyline inner = smoothOpen({{0.140f, -0.300f},
                                       {0.150f, -0.200f},
                                       {0.160f, -0.080f},
                                       {0.170f, 0.040f},
                                       {0.183f, 0.150f},
                                       {0.198f, 0.248f}},
                                      8);
    // Begins at the tip where the inner edge ends and climbs back up, so the two together form one
    // closed lock.
    const Polyline outer = smoothOpen({{0.198f, 0.248f},
                                       {0.214f, 0.190f},
                                       {0.228f, 0.080f},
                                       {0.233f, -0.050f},
                                       {0.227f, -0.180f},
                                       {0.210f, -0.300f}},
                                      8);
    Polygon p = inner;
    // Skips the shared tip so it is not stored twice.
    p.insert(p.end(), outer.begin() + 1, outer.end());
    return right ? p : mirrored(p);
}

// Goes clockwise: crown, right side down, the strand ends from right to left, left side up. Each
// section begins where the one before it ends, so a moved joint has to be changed in both.
Polygon hairBack()
{
    Polygon p;
    arc(p, {0.0f, -0.268f}, 0.224f, 0.232f, 180.0f, 360.0f, 48);
    const Polyline rightSide = smoothOpen(
        {{0.224f, -0.268f}, {0.240f, -0.130f}, {0.254f, 0.020f}, {0.263f, 0.160f}, {0.274f, 0.305f}}, 10);
    p.insert(p.end(), rightSide.begin() + 1, rightSide.end());
    // Alternates low strand ends with higher gaps. The last point must equal the first of leftSide
    // below.
    for (Vec2 v : std::vector<Vec2>{{0.238f, 0.238f},
                                    {0.218f, 0.312f},
                                    {0.185f, 0.225f},
                                    {0.120f, 0.190f},
                                    {0.0f, 0.180f},
                                    {-0.120f, 0.190f},
                                    {-0.185f, 0.225f},
                                    {-0.218f, 0.312f},
                                    {-0.238f, 0.238f},
                                    {-0.274f, 0.305f}})
    {
        curveTo(p, v, 0.004f, 6);
    }
    const Polyline leftSide = smoothOpen(
        {{-0.274f, 0.305f}, {-0.263f, 0.160f}, {-0.254f, 0.020f}, {-0.240f, -0.130f}, {-0.224f, -0.268f}},
        10);
    // Drops both ends: the first repeats the last strand point, and the last repeats the start of
    // the arc, which closes the loop.
    p.insert(p.end(), leftSide.begin() + 1, leftSide.end() - 1);
    return p;
}

// Straight edges are enough here. The neck starts above the chin line and ends at 0.098, below the
// torso's top at 0.062, so it overlaps both.
Polygon neck()
{
    return {{-0.040f, -0.060f}, {0.040f, -0.060f}, {0.043f, 0.040f},  {0.050f, 0.080f},
            {0.060f, 0.098f},   {-0.060f, 0.098f}, {-0.050f, 0.080f}, {-0.043f, 0.040f}};
}

// The lowest points lie at 0.610, just past the Body piece's lower edge at 0.600, so the rounding
// of the bottom corners falls largely outside the piece.
Polygon torso()
{
    return smoothClosed({{-0.045f, 0.062f},
                         {-0.100f, 0.080f},
                         {-0.155f, 0.098f},
                         {-0.188f, 0.118f},
                         {-0.203f, 0.150f},
                         {-0.207f, 0.220f},
                         {-0.205f, 0.350f},
                         {-0.210f, 0.480f},
                         {-0.215f, 0.610f},
                         {0.215f, 0.610f},
                         {0.210f, 0.480f},
                         {0.205f, 0.350f},
                         {0.207f, 0.220f},
                         {0.203f, 0.150f},
                         {0.188f, 0.118f},
                         {0.155f, 0.098f},
                         {0.100f, 0.080f},
                         {0.045f, 0.062f}},
                        8);
}

// The first seven or so points follow the outer edge through its tip at (0, 0.255); the last three
// cut the V of the neckline down to 0.165. Corners stay sharp because nothing is smoothed.
Polygon sailorCollar()
{
    return {{-0.048f, 0.058f}, {-0.150f, 0.094f}, {-0.180f, 0.128f}, {-0.115f, 0.180f},
            {0.0f, 0.255f},    {0.115f, 0.180f},  {0.180f, 0.128f},  {0.150f, 0.094f},
            {0.048f, 0.058f},  {0.036f, 0.082f},  {0.0f, 0.165f},    {-0.036f, 0.082f}};
}

Vec2 shoulder(bool right)
{
    return {right ? 0.190f : -0.190f, 0.128f};
}
Vec2 wrist(bool right)
{
    return {right ? 0.232f : -0.232f, 0.445f};
}

namespace
{

// The arm's own frame: s is the shoulder, w the wrist, d the unit direction from s to w, and n the
// unit vector across the arm.
struct ArmAxes
{
    Vec2 s, w, d, n;
};

ArmAxes armAxes(bool right)
{
    ArmAxes a;
    a.s = shoulder(right);
    a.w = wrist(right);
    const float dx = a.w.x - a.s.x, dy = a.w.y - a.s.y, len = std::hypot(dx, dy);
    a.d = {dx / len, dy / len};
    // A quarter turn of d. As both arms point down, n points to the left on screen for both, so a
    // side of +1 is towards the body on the right arm and away from it on the left.
    a.n = {-a.d.y, a.d.x};
    return a;
}

// t runs from 0 at the shoulder to 1 at the wrist, and side picks an edge with -1 or 1. The half
// width changes evenly: with 0.042 and 0.033 it is 0.0375 at t = 0.5.
Vec2 along(const ArmAxes& a, float t, float side, float halfTop, float halfBottom)
{
    const float half = halfTop + (halfBottom - halfTop) * t;
    return {a.s.x + (a.w.x - a.s.x) * t + a.n.x * side * half,
            a.s.y + (a.w.y - a.s.y) * t + a.n.y * side * half};
}

constexpr float kSleeveTop = 0.042f;
constexpr float kSleeveBottom = 0.033f;

} // namespace

Polygon armSleeve(bool right)
{
    const ArmAxes a = armAxes(right);
    Polygon p;
    for (int i = 0; i <= 20; ++i)
    { // the rounded cap over the shoulder
        const float th = 3.14159265f * static_cast<float>(i) / 20.0f;
        const float c = std::cos(th), s = std::sin(th);
        // Starts on the +n edge, passes behind the shoulder against the arm's direction and ends
        // on the -n edge.
        p.push_back(
            {a.s.x + kSleeveTop * (c * a.n.x - s * a.d.x), a.s.y + kSleeveTop * (c * a.n.y - s * a.d.y)});
    }
    // Goes on down the -n edge where the cap stopped, then across the wrist and up the other side;
    // another order would twist the outline. The extra 0.004 makes the sleeve slightly fuller
    // here, about 0.039 instead of 0.037.
    p.push_back(along(a, 0.55f, -1.0f, kSleeveTop, kSleeveBottom + 0.004f));
    p.push_back(along(a, 1.0f, -1.0f, kSleeveTop, kSleeveBottom));
    p.push_back(along(a, 1.0f, 1.0f, kSleeveTop, kSleeveBottom));
    p.push_back(along(a, 0.55f, 1.0f, kSleeveTop, kSleeveBottom + 0.004f));
    return p;
}

// Covers the last 12 percent of the sleeve and is up to 0.002 wider on each side, so the sleeve's
// edge does not show beside it.
Polygon armCuff(bool right)
{
    const ArmAxes a = armAxes(right);
    return {along(a, 0.88f, 1.0f, kSleeveTop, kSleeveBottom + 0.002f),
            along(a, 0.88f, -1.0f, kSleeveTop, kSleeveBottom + 0.002f),
            along(a, 1.0f, -1.0f, kSleeveTop, kSleeveBottom + 0.002f),
            along(a, 1.0f, 1.0f, kSleeveTop, kSleeveBottom + 0.002f)};
}

Polygon hand(bool right)
{
    const ArmAxes a = armAxes(right);
    // The centre lies 0.026 beyond the wrist and the ellipse is 0.032 tall each way, so the hand
    // reaches about 0.006 back into the sleeve and leaves no gap.
    return ellipse({a.w.x + a.d.x * 0.026f, a.w.y + a.d.y * 0.026f}, 0.023f, 0.032f, 48);
}

// ---- Parameters -----------------------------------------------------------------------------

const std::vector<SampleParameter>& sampleParameters()
{
    // After the group come the lowest, default and highest value, then the keys. Where 0 is the
    // default but not a key, as in ParamEyeBallX with -1 and 1, the resting state is a blend of
    // the two. Motions, expressions and physics refer to these ids by text, so a rename has to be
    // repeated there.
    static const std::vector<SampleParameter> all = {
        {"ParamAngleX", "角度X", "ParamGroupFace", -30, 0, 30, {-30, 0, 30}, 1},
        {"ParamAngleY", "角度Y", "ParamGroupFace", -30, 0, 30, {-30, 0, 30}, 1},
        {"ParamAngleZ", "角度Z", "ParamGroupFace", -30, 0, 30, {-30, 0, 30}, 1},
        {"ParamEyeLOpen", "左眼　開閉", "ParamGroupEyes", 0, 1, 1, {0, 1}, 3},
        {"ParamEyeLSmile", "左眼　笑顔", "ParamGroupEyes", 0, 0, 1, {0, 1}, 3},
        {"ParamEyeROpen", "右目　開閉", "ParamGroupEyes", 0, 1, 1, {0, 1}, 3},
        {"ParamEyeRSmile", "右眼　笑顔", "ParamGroupEyes", 0, 0, 1, {0, 1}, 3},
        {"ParamEyeBallX", "目玉　X", "ParamGroupEyes", -1, 0, 1, {-1, 1}, 3},
        {"ParamEyeBallY", "目玉　Y", "ParamGroupEyes", -1, 0, 1, {-1, 1}, 3},
        {"ParamBrowLY", "左眉　上下", "ParamGroupBrows", -1, 0, 1, {-1, 1}, 3},
        {"ParamBrowRY", "右眉　上下", "ParamGroupBrows", -1, 0, 1, {-1, 1}, 3},
        {"ParamMouthForm", "口　変形", "ParamGroupMouth", -1, 0, 1, {-1, 1}, 3},
        {"ParamMouthOpenY", "口　開閉", "ParamGroupMouth", 0, 0, 1, {0, 1}, 3},
        {"ParamCheek", "照れ", "ParamGroupFace", 0, 0, 1, {0, 1}, 3},
        {"ParamBodyAngleX", "体の回転　X", "ParamGroupBody", -10, 0, 10, {-10, 0, 10}, 1},
        {"ParamBodyAngleY", "体の回転　Y", "ParamGroupBody", -10, 0, 10, {-10, 0, 10}, 1},
        {"ParamBodyAngleZ", "体の回転　Z", "ParamGroupBody", -10, 0, 10, {-10, 0, 10}, 1},
        {"ParamBreath", "呼吸", "ParamGroupBody", 0, 0, 1, {0, 1}, 3},
        {"ParamArmLA", "左腕 A", "ParamGroupArms", -10, 0, 10, {-10, 10}, 1},
        {"ParamArmRA", "右腕 A", "ParamGroupArms", -10, 0, 10, {-10, 10}, 1},
        // Keys close enough that the forearm's bend stays a turn, not a chord, between them.
        {"ParamArmLB", "左腕 B", "ParamGroupArms", -10, 0, 10, {-10, -7.5, -5, -2.5, 0, 2.5, 5, 7.5, 10}, 1},
        {"ParamArmRB", "右腕 B", "ParamGroupArms", -10, 0, 10, {-10, -7.5, -5, -2.5, 0, 2.5, 5, 7.5, 10}, 1},
        {"ParamHairFront", "髪揺れ　前", "ParamGroupHair", -1, 0, 1, {-1, 0, 1}, 3},
        {"ParamHairSide", "髪揺れ　横", "ParamGroupHair", -1, 0, 1, {-1, 0, 1}, 3},
        {"ParamHairBack", "髪揺れ　後", "ParamGroupHair", -1, 0, 1, {-1, 0, 1}, 3},
    };
    return all;
}

const std::vector<SampleGroup>& sampleParameterGroups()
{
    // The ids must match the group column of sampleParameters, as displayInfoJson writes both
    // without comparing them.
    static const std::vector<SampleGroup> all = {
        {"ParamGroupFace", "顔"},     {"ParamGroupEyes", "目"}, {"ParamGroupBrows", "眉"},
        {"ParamGroupMouth", "口"},    {"ParamGroupBody", "体"}, {"ParamGroupArms", "腕"},
        {"ParamGroupHair", "髪揺れ"},
    };
    return all;
}

const std::vector<SamplePart>& sampleParts()
{
    // PartArmA and PartArmB are also named in the pose file and in the tap motion's opacity
    // curves, so those ids have to change together.
    static const std::vector<SamplePart> all = {
        {"PartRoot", "全体"}, {"PartHairBack", "後ろ髪"}, {"PartBody", "体"},
        {"PartArmA", "腕 A"}, {"PartArmB", "腕 B"},       {"PartHead", "頭"},
        {"PartEyeL", "左目"}, {"PartEyeR", "右目"},       {"PartHairFront", "前髪"},
    };
    return all;
}

} // namespace modelkit::sample
