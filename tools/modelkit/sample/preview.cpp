// vevo_sample_preview: renders the sample character through the model core into a PNG, with a
// small software rasteriser (textured triangles, masks, additive and multiplicative blending,
// the offscreen), so the rig and the atlas can be looked at without the application.
//
//   vevo_sample_preview OUT.png [WIDTH] [ParamId=value | PartId=opacity ...]
//
// An id the character lacks, a setting that is not Id=number or a width outside 16 to 8192
// is named on stderr and ends the program with status 2, before anything is drawn.
#include "modelkit/sample.h"

#include <vtrCore.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Draws one still picture of the sample character on the CPU. main checks the arguments, writes
// and revives the model image in memory, applies the settings and updates the model once;
// everything drawn afterwards is read from that updated model. Items are taken in render order:
// each drawable passes through triangle and sample and is blended into either the screen or the
// one open offscreen layer, which is later composited onto the screen. Colours stay premultiplied
// until the finished screen is laid over an opaque backdrop and encoded as PNG.
struct Px
{
    float r = 0, g = 0, b = 0, a = 0; // premultiplied
};

// A row-by-row pixel buffer that starts fully transparent, since Px defaults to zeros.
struct Target
{
    int w, h;
    std::vector<Px> px;
    Target(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height) {}
};

// Bilinear lookup at u, v in 0..1 with v 0 at the top row; returns a premultiplied colour.
Px sample(const modelkit::RgbaImage& tex, float u, float v)
{
    // Texel centres lie at half positions, hence the -0.5. With a 2048 texel wide atlas, u = 0.5
    // gives x = 1023.5, so texels 1023 and 1024 weigh half each.
    const float x = u * tex.width - 0.5f, y = v * tex.height - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    Px out;
    for (int k = 0; k < 4; ++k)
    {
        // Bit 0 of k picks the right column, bit 1 the lower row. Clamping repeats the border
        // texels, so coordinates at or past the edge stay inside the image.
        const int xi = std::clamp(x0 + (k & 1), 0, tex.width - 1),
                  yi = std::clamp(y0 + (k >> 1), 0, tex.height - 1);
        const float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
        const uint8_t* p = tex.at(xi, yi);
        // Each texel is weighted by its own alpha before summing; otherwise the hidden colour of
        // transparent texels would bleed into the edges of painted shapes.
        const float a = p[3] / 255.0f;
        out.r += w * a * p[0] / 255.0f, out.g += w * a * p[1] / 255.0f, out.b += w * a * p[2] / 255.0f,
            out.a += w * a;
    }
    return out;
}

// Calls f(x, y, u, v) for every pixel centre inside the triangle.
template <class F>
void triangle(const float* sx, const float* sy, const float* tu, const float* tv, int w, int h, F f)
{
    // Twice the signed area. The sign depends on the winding and cancels in the divisions below,
    // so triangles of both windings are drawn; a degenerate one is dropped before it can divide by
    // zero.
    const float area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
    if (std::fabs(area) < 1e-9f)
        return;
    // The bounding box is clamped to the target, so f only gets pixels inside it and callers index
    // their buffers without a check. A triangle wholly outside leaves an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({sx[0], sx[1], sx[2]}))));
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({sy[0], sy[1], sy[2]}))));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
    for (int y = y0; y <= y1; ++y)
    {
        for (int x = x0; x <= x1; ++x)
        {
            const float px = x + 0.5f, py = y + 0.5f;
            // Barycentric weights of the pixel centre: all three are non-negative only inside the
            // triangle or on its edge, and they interpolate u and v.
            const float b0 = ((sx[1] - px) * (sy[2] - py) - (sx[2] - px) * (sy[1] - py)) / area;
            const float b1 = ((sx[2] - px) * (sy[0] - py) - (sx[0] - px) * (sy[2] - py)) / area;
            const float b2 = 1 - b0 - b1;
            if (b0 < 0 || b1 < 0 || b2 < 0)
                continue;
            f(x, y, b0 * tu[0] + b1 * tu[1] + b2 * tu[2], b0 * tv[0] + b1 * tv[1] + b2 * tv[2]);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: vevo_sample_preview OUT.png [WIDTH] [Id=value ...]\n");
        return 2;
    }
    int width = 800;
    int first = 2;
    // A second argument starting with a digit is the width; otherwise the default stays and the
    // settings begin right there.
    if (argc > 2 && std::isdigit(static_cast<unsigned char>(argv[2][0])))
        width = std::atoi(argv[2]), first = 3;
    // The default 800 passes, so this branch is reached only when argv[2] exists and can be
    // printed.
    if (width < 16 || width > 8192)
    {
        std::fprintf(stderr, "vevo_sample_preview: a width of 16 to 8192 pixels, not %s\n", argv[2]);
        return 2;
    }
    // Every setting must be Id=number, checked before the character is built.
    std::vector<std::pair<std::string, float>> settings;
    for (int i = first; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        char* end = nullptr;
        const float value = eq == std::string::npos ? 0.0f : std::strtof(arg.c_str() + eq + 1, &end);
        // The missing '=' must be tested first, because end is still null in that case. The other
        // tests refuse "=1", "Id=", "Id=1x" and values such as "Id=inf".
        if (eq == std::string::npos || eq == 0 || end == arg.c_str() + eq + 1 || *end != '\0' ||
            !std::isfinite(value))
        {
            std::fprintf(stderr, "vevo_sample_preview: expected Id=value, got \"%s\"\n", arg.c_str());
            return 2;
        }
        settings.emplace_back(arg.substr(0, eq), value);
    }
    // Installed before the other core calls, so that whatever the core logs during the checks
    // below reaches stderr.
    vtrSetLogFunction([](const char* m) { std::fputs(m, stderr); });
    const std::vector<uint8_t> bytes = modelkit::writeMoc3(modelkit::sampleCharacter(), {6, false, 64});
    modelkit::AlignedBuffer image(bytes);
    // Checked on the bytes as written, because revive then changes the same buffer in place. Both
    // image and block must outlive every use of the model.
    if (!vtrHasMocConsistency(image.data(), static_cast<uint32_t>(image.size())))
        return 1;
    vtrMoc* moc = vtrReviveMocInPlace(image.data(), static_cast<uint32_t>(image.size()));
    if (!moc)
        return 1;
    const uint32_t size = vtrGetSizeofModel(moc);
    modelkit::AlignedBuffer block(std::vector<uint8_t>(size, 0));
    vtrModel* model = vtrInitializeModelInPlace(moc, block.data(), size);
    if (!model)
        return 1;

    // A misspelt id must not quietly render the neutral pose: every setting names something.
    for (const auto& [id, value] : settings)
    {
        bool known = false;
        // No break after a match: an id borne by both a parameter and a part sets both. If a
        // setting is repeated, the last one wins.
        for (int p = 0; p < vtrGetParameterCount(model); ++p)
        {
            if (id == vtrGetParameterIds(model)[p])
            {
                vtrGetParameterValues(model)[p] = value;
                known = true;
            }
        }
        for (int p = 0; p < vtrGetPartCount(model); ++p)
        {
            if (id == vtrGetPartIds(model)[p])
            {
                vtrGetPartOpacities(model)[p] = value;
                known = true;
            }
        }
        if (!known)
        {
            std::fprintf(stderr,
                         "vevo_sample_preview: the sample character has no parameter or part \"%s\"\n",
                         id.c_str());
            return 2;
        }
    }
    // Has to follow the settings and precede the reads below, which take the positions, opacities,
    // colours and orders from this update.
    vtrUpdateModel(model);

    vtrVector2 canvasSize, origin;
    float ppu = 0;
    vtrReadCanvasInfo(model, &canvasSize, &origin, &ppu);
    // One factor serves both axes, so the canvas keeps its proportions: at 1 by 1.2 units, a width
    // of 800 gives a height of 960.
    const float scale = width / canvasSize.x;
    const int height = static_cast<int>(std::lround(canvasSize.y * scale));
    const modelkit::RgbaImage tex = modelkit::sampleTexture();

    const int drawables = vtrGetDrawableCount(model);
    const int offscreens = vtrGetOffscreenCount(model);
    const int32_t* order = vtrGetRenderOrders(model);
    // Inverts the order table, which gives each item's rank, with drawables numbered first and
    // offscreens after them. Orders {2, 0, 1} become {1, 2, 0}: item 1 is drawn first, item 0
    // last.
    std::vector<int> byOrder(drawables + offscreens, -1);
    for (int i = 0; i < drawables + offscreens; ++i)
        byOrder[order[i]] = i;

    // Rasterises drawable d's texture coverage, calling f(pixel index, colour).
    auto rasterise = [&](int d, auto f)
    {
        const vtrVector2* pos = vtrGetDrawableVertexPositions(model)[d];
        const vtrVector2* uv = vtrGetDrawableVertexUvs(model)[d];
        const uint16_t* idx = vtrGetDrawableIndices(model)[d];
        for (int t = 0; t + 2 < vtrGetDrawableIndexCounts(model)[d]; t += 3)
        {
            float sx[3], sy[3], tu[3], tv[3];
            for (int k = 0; k < 3; ++k)
            {
                const vtrVector2 p = pos[idx[t + k]];
                // Model units become canvas pixels around the origin, then output pixels.
                sx[k] = (origin.x + p.x * ppu) * scale;
                sy[k] = (origin.y - p.y * ppu) * scale; // the core reports y up
                tu[k] = uv[idx[t + k]].x;
                tv[k] = 1.0f - uv[idx[t + k]].y; // and v flipped by revive
            }
            triangle(sx, sy, tu, tv, width, height,
                     [&](int x, int y, float u, float v)
                     { f(static_cast<size_t>(y) * width + x, sample(tex, u, v)); });
        }
    };

    // Both targets have the same size, so one pixel index is valid in either, and in the masks
    // too.
    Target screen(width, height), layer(width, height);
    Target* into = &screen;
    // At most one layer is open at a time; -1 as the owner means none, and into then points at the
    // screen.
    int layerOwner = -1, layerOffscreen = -1;
    // Climbs from the drawable's own part through the parents until -1, so drawables nested deeper
    // in the part's subtree count too.
    auto inPart = [&](int d, int part)
    {
        for (int p = vtrGetDrawableParentPartIndices(model)[d]; p >= 0;
             p = vtrGetPartParentPartIndices(model)[p])
        {
            if (p == part)
                return true;
        }
        return false;
    };
    // Composites the open layer over the screen and closes it; does nothing when none is open. As
    // colours are premultiplied, the opacity scales colour and alpha alike: red 0.4 with alpha 0.5
    // at opacity 0.5 over red 1 gives 0.2 + 1 * 0.75 = 0.95.
    auto flushLayer = [&]()
    {
        if (layerOwner < 0)
            return;
        const float o = vtrGetOffscreenOpacities(model)[layerOffscreen];
        for (size_t i = 0; i < screen.px.size(); ++i)
        {
            const Px s = layer.px[i];
            Px& t = screen.px[i];
            t.r = s.r * o + t.r * (1 - s.a * o), t.g = s.g * o + t.g * (1 - s.a * o),
            t.b = s.b * o + t.b * (1 - s.a * o);
            t.a = s.a * o + t.a * (1 - s.a * o);
        }
        layerOwner = -1;
        into = &screen;
    };

    for (int item : byOrder)
    {
        if (item >= drawables)
        {
            // The previous layer must reach the screen before the buffer is cleared for the new
            // one.
            flushLayer();
            layerOffscreen = item - drawables;
            layerOwner = vtrGetOffscreenOwnerIndices(model)[layerOffscreen];
            std::fill(layer.px.begin(), layer.px.end(), Px{});
            into = &layer;
            continue;
        }
        const int d = item;
        // The first drawable outside the owner's subtree ends the layer. This comes before the
        // flag test, so a drawable that is itself skipped still ends it.
        if (layerOwner >= 0 && !inPart(d, layerOwner))
            flushLayer();
        if (!(vtrGetDrawableDynamicFlags(model)[d] & 1))
            continue;
        std::vector<float> mask;
        if (vtrGetDrawableMaskCounts(model)[d] > 0)
        {
            mask.assign(static_cast<size_t>(width) * height, 0.0f);
            // The masks' texture alphas are joined by maximum: 0.3 and 0.8 at one pixel give 0.8,
            // or 0.2 when inverted. A mask drawable's own opacity and dynamic flags play no part.
            // An empty vector means unmasked.
            for (int k = 0; k < vtrGetDrawableMaskCounts(model)[d]; ++k)
            {
                rasterise(vtrGetDrawableMasks(model)[d][k],
                          [&](size_t i, Px c) { mask[i] = std::max(mask[i], c.a); });
            }
            if (vtrGetDrawableConstantFlags(model)[d] & 8)
            {
                for (float& m : mask)
                    m = 1 - m;
            }
        }
        const float opacity = vtrGetDrawableOpacities(model)[d];
        const vtrVector4 mul = vtrGetDrawableMultiplyColors(model)[d],
                         scr = vtrGetDrawableScreenColors(model)[d];
        const int colourBlend = vtrGetDrawableBlendModes(model)[d] & 0xFF;
        rasterise(d,
                  [&](size_t i, Px c)
                  {
                      const float k = opacity * (mask.empty() ? 1.0f : mask[i]);
                      c.r = c.r * mul.x, c.g = c.g * mul.y, c.b = c.b * mul.z;
                      // The screen colour in premultiplied form, with alpha in place of 1: red 0.2
                      // at alpha 0.5 and screen 0.5 gives 0.35, which is straight red 0.4 raised
                      // to 0.7.
                      c.r = c.r + (c.a - c.r) * scr.x, c.g = c.g + (c.a - c.g) * scr.y,
                      c.b = c.b + (c.a - c.b) * scr.z;
                      c.r *= k, c.g *= k, c.b *= k, c.a *= k;
                      Px& t = into->px[i];
                      if (colourBlend == 1 || colourBlend == 3)
                      { // additive
                          // Adds light but leaves the target's alpha alone; sums are capped at 1.
                          t.r = std::min(1.0f, t.r + c.r), t.g = std::min(1.0f, t.g + c.g),
                          t.b = std::min(1.0f, t.b + c.b);
                      }
                      else if (colourBlend == 2 || colourBlend == 6)
                      { // multiplicative
                          // Fades towards the unchanged target as the source alpha falls: target
                          // 0.8 with source red 0.25 at alpha 0.5 gives 0.2 + 0.4 = 0.6. The
                          // target's alpha stays.
                          t.r = c.r * t.r + t.r * (1 - c.a), t.g = c.g * t.g + t.g * (1 - c.a),
                          t.b = c.b * t.b + t.b * (1 - c.a);
                      }
                      else
                      {
                          // Plain source-over, the only branch that raises the target's alpha.
                          t.r = c.r + t.r * (1 - c.a), t.g = c.g + t.g * (1 - c.a),
                          t.b = c.b + t.b * (1 - c.a);
                          t.a = c.a + t.a * (1 - c.a);
                      }
                  });
    }
    // The loop closes a layer only when a later item calls for it, so one holding the last
    // drawables is still open here.
    flushLayer();

    modelkit::RgbaImage out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < screen.px.size(); ++i)
    { // over a pale backdrop
        const Px p = screen.px[i];
        const float bg[3] = {0.93f, 0.95f, 0.98f};
        // Over an opaque backdrop the result has alpha 1, so premultiplied and straight colour
        // agree, as encodePng expects. An untouched pixel becomes 237, 242, 250.
        const float c[3] = {p.r + bg[0] * (1 - p.a), p.g + bg[1] * (1 - p.a), p.b + bg[2] * (1 - p.a)};
        for (int k = 0; k < 3; ++k)
            out.pixels[i * 4 + k] = static_cast<uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
        out.pixels[i * 4 + 3] = 255;
    }
    const std::vector<uint8_t> png = modelkit::encodePng(out);
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closed before the test so that a failed flush is reported as well.
    file.close();
    if (!file)
    {
        std::fprintf(stderr, "vevo_sample_preview: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
