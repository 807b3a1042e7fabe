// The sample character's rasteriser: distance-based anti-aliasing over a float canvas.
#include "sample_raster.h"

#include <algorithm>
#include <cmath>

namespace modelkit::sample
{
namespace
{

float clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Squared distance from p to segment ab, and the parameter of the nearest point on it.
float segmentDistance2(Vec2 a, Vec2 b, Vec2 p, float* t)
{
    // The parameter is clamped to 0..1, so a point beyond either end measures to that end. A
    // segment of zero length uses its start, which lets repeated points through without a division
    // by zero.
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    float s = len2 > 0.0f ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0f;
    s = clamp01(s);
    const float qx = a.x + s * dx - p.x, qy = a.y + s * dy - p.y;
    if (t)
        *t = s;
    return qx * qx + qy * qy;
}

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only bend it, so consecutive spans
// meet exactly at the control points.
Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t)
{
    const float t2 = t * t, t3 = t2 * t;
    auto f = [&](float a, float b, float c, float d)
    {
        return 0.5f * (2.0f * b + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                       (-a + 3.0f * b - 3.0f * c + d) * t3);
    };
    return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

} // namespace

Color mix(Color x, Color y, float t)
{
    t = clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Color withAlpha(Color c, float a)
{
    c.a = a;
    return c;
}

// Negative inside, positive outside, in the units of the points. The magnitude is the distance to
// the nearest edge and the sign comes from counting edge crossings to the right of p, so winding
// direction does not matter. The polygon closes itself from last point to first; fewer than three
// points count as far outside everywhere.
float signedDistance(const Polygon& polygon, Vec2 p)
{
    const size_t n = polygon.size();
    if (n < 3)
        return 1e9f;
    float best = 1e30f; // squared
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++)
    {
        const Vec2 a = polygon[j], b = polygon[i];
        best = std::min(best, segmentDistance2(a, b, p, nullptr));
        // Only edges with one end above p and the other not are counted. A vertex exactly level
        // with p is thus not counted twice where the outline passes through it, and horizontal
        // edges are skipped, which keeps the division below away from zero.
        if ((b.y > p.y) != (a.y > p.y))
        {
            const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x)
                inside = !inside;
        }
    }
    const float d = std::sqrt(best);
    return inside ? -d : d;
}

// Measures the whole line again on each call; for many points against one line, keep a
// MeasuredLine as stroke does.
float lineDistance(const Polyline& line, Vec2 p, float* along)
{
    return MeasuredLine(line).distance(p, along);
}

// runs_[i] is the length of the line up to point i: (0,0), (3,4), (3,10) gives 0, 5, 11.
MeasuredLine::MeasuredLine(const Polyline& line) : points_(line), runs_(line.size(), 0.0f)
{
    for (size_t i = 1; i < line.size(); ++i)
    {
        runs_[i] = runs_[i - 1] + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    }
}

// along receives the nearest point's position as a fraction of the line's length, not of its point
// count. With runs 0, 5, 11, the middle of the second segment gives (5 + 0.5 * 6) / 11, about
// 0.73. An empty line is far from everything.
float MeasuredLine::distance(Vec2 p, float* along) const
{
    if (points_.empty())
        return 1e9f;
    if (points_.size() == 1)
    {
        if (along)
            *along = 0.0f;
        return std::hypot(p.x - points_[0].x, p.y - points_[0].y);
    }
    const float total = runs_.back();
    float best = 1e30f, bestAlong = 0.0f;
    for (size_t i = 1; i < points_.size(); ++i)
    {
        float t = 0.0f;
        const float d = segmentDistance2(points_[i - 1], points_[i], p, &t);
        if (d < best)
        {
            best = d;
            // The total is zero when all points coincide.
            bestAlong = total > 0.0f ? (runs_[i - 1] + t * (runs_[i] - runs_[i - 1])) / total : 0.0f;
        }
    }
    if (along)
        *along = bestAlong;
    return std::sqrt(best);
}

// The first point is not repeated at the end, since polygons close themselves.
Polygon ellipse(Vec2 c, float rx, float ry, int segments)
{
    Polygon p;
    for (int i = 0; i < segments; ++i)
    {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return p;
}

// Indices wrap around, so the seam is as smooth as the rest. Each span leaves out its end point,
// which the next span supplies: 4 points at 8 per span give 32 without duplicates.
Polygon smoothClosed(const std::vector<Vec2>& pts, int perSpan)
{
    Polygon out;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
    {
        const Vec2 p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        for (int k = 0; k < perSpan; ++k)
        {
            out.push_back(catmullRom(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(perSpan)));
        }
    }
    return out;
}

// The end points serve as their own missing neighbours. The last point is added by hand because
// each span stops short of its end: 4 points at 8 per span give 25.
Polyline smoothOpen(const std::vector<Vec2>& pts, int perSpan)
{
    Polyline out;
    const size_t n = pts.size();
    if (n < 2)
        return pts;
    for (size_t i = 0; i + 1 < n; ++i)
    {
        const Vec2 p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
        const Vec2 p3 = pts[i + 2 < n ? i + 2 : n - 1];
        for (int k = 0; k < perSpan; ++k)
        {
            out.push_back(catmullRom(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(perSpan)));
        }
    }
    out.push_back(pts.back());
    return out;
}

// Mind the order: c, the middle argument, is the control point that pulls the curve, while a and b
// are its ends. Returns segments + 1 points, both ends included.
Polyline quadratic(Vec2 a, Vec2 c, Vec2 b, int segments)
{
    Polyline out;
    for (int i = 0; i <= segments; ++i)
    {
        const float t = static_cast<float>(i) / static_cast<float>(segments), u = 1.0f - t;
        out.push_back(
            {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
    }
    return out;
}

// Mirrors about x = 0 and walks backwards, which keeps the winding direction of the original.
Polygon mirrored(const Polygon& polygon)
{
    Polygon out;
    for (auto it = polygon.rbegin(); it != polygon.rend(); ++it)
        out.push_back({-it->x, it->y});
    return out;
}

Polygon moved(const Polygon& polygon, Vec2 by)
{
    Polygon out = polygon;
    for (Vec2& p : out)
        p = {p.x + by.x, p.y + by.y};
    return out;
}

// ---- Raster ---------------------------------------------------------------------------------

Raster::Raster(int width, int height)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height, Color{0, 0, 0, 0})
{
}

// Source-over blending with colours not premultiplied by alpha. Pixels outside the canvas are
// ignored.
void Raster::over(int x, int y, Color c, float coverage)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const float sa = clamp01(c.a * coverage);
    // Also guarantees that oa below is above zero before it divides.
    if (sa <= 0.0f)
        return;
    Color& d = px_[static_cast<size_t>(y) * width_ + x];
    // What still shows of the old pixel. Half-covering a pixel of alpha 0.5 keeps 0.25, for a new
    // alpha of 0.75 of which the new colour makes up two thirds.
    const float keep = d.a * (1.0f - sa);
    const float oa = sa + keep;
    d.r = (c.r * sa + d.r * keep) / oa;
    d.g = (c.g * sa + d.g * keep) / oa;
    d.b = (c.b * sa + d.b * keep) / oa;
    d.a = oa;
}

// Does no bounds check, unlike over; x and y must lie on the canvas.
Color Raster::at(int x, int y) const
{
    return px_[static_cast<size_t>(y) * width_ + x];
}

// Spreads colour into fully transparent pixels, one pixel in four directions per pass. Texture
// filtering blends neighbouring texels, and without this the black of the empty canvas would
// darken the edges of the shapes.
void Raster::bleed(int passes)
{
    std::vector<uint8_t> coloured(px_.size());
    for (size_t i = 0; i < px_.size(); ++i)
        coloured[i] = px_[i].a > 0.0f;
    // Newly filled pixels are marked here and join in only on the next pass, so the result does
    // not depend on scan order. It also makes writing px_ in place harmless: a pass reads only
    // pixels it does not write.
    std::vector<uint8_t> next = coloured;
    for (int pass = 0; pass < passes; ++pass)
    {
        for (int y = 0; y < height_; ++y)
        {
            for (int x = 0; x < width_; ++x)
            {
                const size_t i = static_cast<size_t>(y) * width_ + x;
                if (coloured[i])
                    continue;
                float r = 0, g = 0, b = 0;
                int n = 0;
                const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
                for (int k = 0; k < 4; ++k)
                {
                    const int nx = x + dx[k], ny = y + dy[k];
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_)
                        continue;
                    const size_t j = static_cast<size_t>(ny) * width_ + nx;
                    if (!coloured[j])
                        continue;
                    r += px_[j].r, g += px_[j].g, b += px_[j].b, ++n;
                }
                if (n > 0)
                {
                    // Alpha stays zero, so the picture looks the same, and a later over gives this
                    // colour no weight.
                    px_[i] = {r / n, g / n, b / n, 0.0f};
                    next[i] = 1;
                }
            }
        }
        coloured = next;
    }
}

// Rounds to the nearest byte, so 0.5 becomes 128, and leaves the colours unmultiplied by alpha,
// which is how PNG stores them.
RgbaImage Raster::image() const
{
    RgbaImage img;
    img.width = width_;
    img.height = height_;
    img.pixels.resize(px_.size() * 4);
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
    for (size_t i = 0; i < px_.size(); ++i)
    {
        img.pixels[i * 4 + 0] = byte(px_[i].r);
        img.pixels[i * 4 + 1] = byte(px_[i].g);
        img.pixels[i * 4 + 2] = byte(px_[i].b);
        img.pixels[i * 4 + 3] = byte(px_[i].a);
    }
    return img;
}

// ---- Painter --------------------------------------------------------------------------------

Painter::Painter(Raster& raster, Vec2 modelOrigin, Vec2 atlasOrigin, float scale, PixelBox box)
    : raster_(raster), modelOrigin_(modelOrigin), atlasOrigin_(atlasOrigin), scale_(scale), box_(box)
{
}

// modelOrigin lands on atlasOrigin and y keeps its direction. At a scale of 100, a point 0.5 units
// right of the origin lies 50 pixels right of it.
Vec2 Painter::toPixel(Vec2 m) const
{
    return {atlasOrigin_.x + (m.x - modelOrigin_.x) * scale_,
            atlasOrigin_.y + (m.y - modelOrigin_.y) * scale_};
}

Vec2 Painter::toModel(Vec2 p) const
{
    return {modelOrigin_.x + (p.x - atlasOrigin_.x) / scale_,
            modelOrigin_.y + (p.y - atlasOrigin_.y) / scale_};
}

std::vector<Vec2> Painter::toPixels(const std::vector<Vec2>& m) const
{
    std::vector<Vec2> out;
    out.reserve(m.size());
    for (const Vec2& v : m)
        out.push_back(toPixel(v));
    return out;
}

// The box is half-open, and clipping it to box_ is what keeps fill and stroke from painting
// outside the painter's area. Points from x = 10.2 to 14.6 with a margin of 2 give x0 = 8 and x1 =
// 18, so columns 8 to 17 are visited.
PixelBox Painter::bounds(const std::vector<Vec2>& px, float margin) const
{
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2& p : px)
    {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    PixelBox b;
    b.x0 = std::max(box_.x0, static_cast<int>(std::floor(x0 - margin)));
    b.y0 = std::max(box_.y0, static_cast<int>(std::floor(y0 - margin)));
    b.x1 = std::min(box_.x1, static_cast<int>(std::ceil(x1 + margin)) + 1);
    b.y1 = std::min(box_.y1, static_cast<int>(std::ceil(y1 + margin)) + 1);
    return b;
}

// Pixels are visited in 8 x 8 blocks: one distance at the block centre tells whether the whole
// block lies outside the shape (skipped) or deep inside it (no per-pixel distance needed).
// That makes depths beyond kExactDepth pixels lower bounds, which no shading here tells apart.
namespace
{
constexpr int kBlock = 8;
// Half the diagonal is 4 * sqrt(2), about 5.66, rounded up; it has to grow along with kBlock.
constexpr float kBlockRadius = 5.7f; // half the diagonal of a block
constexpr float kExactDepth = 96.0f;
} // namespace

// shade is called with the pixel's model position and its depth below the outline in model units.
// clip multiplies the coverage, so only the overlap of both shapes is painted.
void Painter::fill(const Polygon& shape, const Shade& shade, const Polygon* clip)
{
    const Polygon px = toPixels(shape);
    const Polygon clipPx = clip ? toPixels(*clip) : Polygon{};
    const PixelBox b = bounds(px, 2.0f);
    for (int by = b.y0; by < b.y1; by += kBlock)
    {
        for (int bx = b.x0; bx < b.x1; bx += kBlock)
        {
            const Vec2 centre{bx + kBlock * 0.5f, by + kBlock * 0.5f};
            const float dc = signedDistance(px, centre);
            // A distance cannot change by more than the distance moved, so every pixel centre in
            // this block is over one pixel outside, and coverage already ends at half a pixel.
            if (dc > kBlockRadius + 1.0f)
                continue;
            const bool deep = -dc - kBlockRadius > kExactDepth;
            // Without a clip this value makes clipDeep true, so the empty clipPx is never
            // measured; it would count as far outside and erase the shape.
            float clipDc = -1e9f;
            if (clip)
            {
                clipDc = signedDistance(clipPx, centre);
                if (clipDc > kBlockRadius + 1.0f)
                    continue;
            }
            const bool clipDeep = -clipDc - kBlockRadius > 1.0f;
            for (int y = by; y < std::min(by + kBlock, b.y1); ++y)
            {
                for (int x = bx; x < std::min(bx + kBlock, b.x1); ++x)
                {
                    const Vec2 p{x + 0.5f, y + 0.5f};
                    // The least depth a pixel of the block can have: a centre at -110 gives -104.3
                    // for the whole block.
                    const float d = deep ? dc + kBlockRadius : signedDistance(px, p);
                    // A ramp one pixel wide centred on the outline: d = -0.5 gives 1, d = 0 gives
                    // 0.5 and d = 0.5 gives 0.
                    float cov = clamp01(0.5f - d);
                    if (cov <= 0.0f)
                        continue;
                    if (!clipDeep)
                        cov *= clamp01(0.5f - signedDistance(clipPx, p));
                    if (cov <= 0.0f)
                        continue;
                    // Edge pixels whose centre lies just outside are still painted, with their
                    // depth held at zero.
                    raster_.over(x, y, shade(toModel(p), std::max(0.0f, -d) / scale_), cov);
                }
            }
        }
    }
}

void Painter::fill(const Polygon& shape, Color c, const Polygon* clip)
{
    fill(
        shape, [c](Vec2, float) { return c; }, clip);
}

// width maps the fraction along the line to a full width in model units. Coverage depends only on
// the distance to the line, which makes ends and joints round.
void Painter::stroke(const Polyline& line, const Width& width, Color c, const Polygon* clip)
{
    const Polyline px = toPixels(line);
    const MeasuredLine measured(px);
    const Polygon clipPx = clip ? toPixels(*clip) : Polygon{};
    // The widest value comes from 33 even samples and decides which blocks are visited, so width
    // is expected to vary smoothly.
    float widest = 0.0f;
    for (int i = 0; i <= 32; ++i)
        widest = std::max(widest, width(static_cast<float>(i) / 32.0f));
    const float reach = widest * scale_ * 0.5f + 1.0f;
    const PixelBox b = bounds(px, reach + 1.0f);
    for (int by = b.y0; by < b.y1; by += kBlock)
    {
        for (int bx = b.x0; bx < b.x1; bx += kBlock)
        {
            const Vec2 centre{bx + kBlock * 0.5f, by + kBlock * 0.5f};
            if (measured.distance(centre, nullptr) > reach + kBlockRadius)
                continue;
            for (int y = by; y < std::min(by + kBlock, b.y1); ++y)
            {
                for (int x = bx; x < std::min(bx + kBlock, b.x1); ++x)
                {
                    const Vec2 p{x + 0.5f, y + 0.5f};
                    float along = 0.0f;
                    const float d = measured.distance(p, &along);
                    // The same one-pixel ramp, moved out to half the width: a width of 0.02 at
                    // scale 500 puts the edge at d = 5, where coverage is 0.5.
                    float cov = clamp01(width(along) * scale_ * 0.5f + 0.5f - d);
                    if (cov <= 0.0f)
                        continue;
                    if (clip)
                        cov *= clamp01(0.5f - signedDistance(clipPx, p));
                    raster_.over(x, y, c, cov);
                }
            }
        }
    }
}

void Painter::stroke(const Polyline& line, float width, Color c, const Polygon* clip)
{
    stroke(
        line, [width](float) { return width; }, c, clip);
}

// A soft ellipse whose alpha falls from c.a at the centre to zero at the rim. Both radii must be
// non-zero, as the shade divides by them.
void Painter::glow(Vec2 centre, float rx, float ry, Color c, const Polygon* clip)
{
    const Polygon rim = ellipse(centre, rx, ry, 32);
    fill(
        rim,
        [&](Vec2 m, float)
        {
            const float u = (m.x - centre.x) / rx, v = (m.y - centre.y) / ry;
            // Pixels on the rim can lie slightly beyond it, where the squared falloff would start
            // rising again without this limit. Halfway out, r2 is 0.25 and the falloff 0.5625.
            const float r2 = std::min(1.0f, u * u + v * v);
            const float fall = (1.0f - r2) * (1.0f - r2);
            return withAlpha(c, c.a * fall);
        },
        clip);
}

} // namespace modelkit::sample
