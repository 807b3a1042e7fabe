// A small anti-aliased rasteriser for painting the sample character's texture atlas.
//
// Shapes are polygons and polylines; coverage comes from the signed distance of each pixel
// centre to the shape (half a pixel of ramp), so edges are smooth at any scale and the same
// distance gives the painter its shading depth. Colours are straight-alpha floats.
#pragma once

#include "modelkit/modelkit.h"
#include "modelkit/sample.h"

#include <functional>
#include <vector>

namespace modelkit::sample
{

struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

Color mix(Color x, Color y, float t);
Color withAlpha(Color c, float a);

using Polygon = std::vector<Vec2>;  // closed, either winding
using Polyline = std::vector<Vec2>; // open

// Negative inside (even-odd), positive outside, in the polygon's units.
float signedDistance(const Polygon& polygon, Vec2 p);
// Distance to the nearest segment; `along` receives the arc-length fraction (0..1) there.
float lineDistance(const Polyline& line, Vec2 p, float* along);

// A polyline with its arc lengths measured once, for many distance queries.
class MeasuredLine
{
public:
    explicit MeasuredLine(const Polyline& line);
    float distance(Vec2 p, float* along) const;

private:
    Polyline points_;
    std::vector<float> runs_; // arc length up to each point
};

Polygon ellipse(Vec2 centre, float rx, float ry, int segments = 96);
// A closed Catmull-Rom curve through the points.
Polygon smoothClosed(const std::vector<Vec2>& points, int perSpan = 12);
// An open Catmull-Rom curve through the points (ends included).
Polyline smoothOpen(const std::vector<Vec2>& points, int perSpan = 12);
Polyline quadratic(Vec2 a, Vec2 control, Vec2 b, int segments = 16);
Polygon mirrored(const Polygon& polygon); // x -> -x
Polygon moved(const Polygon& polygon, Vec2 by);

// A float RGBA canvas that composites "over".
class Raster
{
public:
    Raster(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    void over(int x, int y, Color c, float coverage);
    Color at(int x, int y) const;
    // Gives fully transparent pixels the colour of a covered neighbour, so that texture filtering
    // at the edge of a piece blends toward its own colour rather than toward black.
    void bleed(int passes);
    RgbaImage image() const;

private:
    int width_;
    int height_;
    std::vector<Color> px_;
};

struct PixelBox
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x1, y1 exclusive
};

// Paints one atlas piece: shapes are given in model units and land at
// atlas = atlasOrigin + (model - modelOrigin) * scale, clipped to the piece's box.
class Painter
{
public:
    // depth: how far inside the shape the point lies, in model units (0 on the edge).
    using Shade = std::function<Color(Vec2 model, float depth)>;
    using Width = std::function<float(float along)>; // model units, by arc-length fraction

    Painter(Raster& raster, Vec2 modelOrigin, Vec2 atlasOrigin, float scale, PixelBox box);

    void fill(const Polygon& shape, const Shade& shade, const Polygon* clip = nullptr);
    void fill(const Polygon& shape, Color c, const Polygon* clip = nullptr);
    void stroke(const Polyline& line, const Width& width, Color c, const Polygon* clip = nullptr);
    void stroke(const Polyline& line, float width, Color c, const Polygon* clip = nullptr);
    // A soft elliptical spot whose alpha falls from c.a at the centre to 0 at the rim.
    void glow(Vec2 centre, float rx, float ry, Color c, const Polygon* clip = nullptr);

private:
    Vec2 toPixel(Vec2 m) const;
    Vec2 toModel(Vec2 p) const;
    std::vector<Vec2> toPixels(const std::vector<Vec2>& m) const;
    PixelBox bounds(const std::vector<Vec2>& pixels, float margin) const;

    Raster& raster_;
    Vec2 modelOrigin_;
    Vec2 atlasOrigin_;
    float scale_;
    PixelBox box_;
};

} // namespace modelkit::sample
