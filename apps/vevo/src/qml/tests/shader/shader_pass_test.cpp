// The effect layers' deterministic fragment shaders drawn by a real Qt Quick scene over two 64-by-64
// premultiplied fixtures, each output pixel compared with a reference computed here from the same
// 8-bit texels, within 2/255 per channel. The fixtures hold opaque, half-transparent and transparent
// texels, and the references work as the shaders must: on straight colours where a formula is one
// of colours, premultiplied again after. Pixels where the reference itself jumps (a threshold or a
// floor met by a tiny change of the input) are left out, so that rounding on either side of a step
// is not a failure; the test asserts that they stay few. A table of flat pictures in one colour
// each pins the compositing of half-transparent pictures to values worked out by hand.
#include <vevo/testsupport/frame_count.hpp>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Edge length of the fixtures and of the drawn item, in pixels. The size is also written out as 63
// and 64 in the fixture formulas, in the references, in the QML and in the resolution uniforms, so
// a change here has to be made in all of them.
constexpr int side = 64;

using Rgba = std::array<float, 4>;

// A fixture id of a flat picture in one straight colour.
std::string flat(float r, float g, float b, float a)
{
    // The id carries the colour through the image URL: flat(0.5, 0.5, 0.5, 1) gives
    // "flat,0.5,0.5,0.5,1". makeFixture splits it again at the commas, so the order of the values
    // and the prefix must agree in both.
    return QStringLiteral("flat,%1,%2,%3,%4").arg(r).arg(g).arg(b).arg(a).toStdString();
}

// Both sides of the comparison start here: the image provider hands the picture to the shader, and
// the test builds its reference textures from the same call. An id that is neither flat nor
// "reference" gives the source fixture.
QImage makeFixture(const QString& id)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    if (id.startsWith(QLatin1String("flat,")))
    {
        // Field 0 is the word flat, so the colours are fields 1 to 3 and the alpha is field 4.
        const QStringList c = id.split(QLatin1Char(','));
        const float a = c.at(4).toFloat();
        // The pixel as stored, premultiplied.
        image.fill(qRgba(qRound(c.at(1).toFloat() * a * 255), qRound(c.at(2).toFloat() * a * 255),
                         qRound(c.at(3).toFloat() * a * 255), qRound(a * 255)));
        return image;
    }
    const bool reference = id == QLatin1String("reference");
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            float r, g, b, a;
            if (!reference)
            {
                r = x / 63.0f;
                g = y / 63.0f;
                b = ((x * 3 + y * 5) % 64) / 63.0f;
                // Opaque, three-quarter, half and transparent squares.
                static constexpr float alphas[] = {1.0f, 0.75f, 0.5f, 0.0f};
                // The squares are 16 texels wide and their alpha moves on one step per square in
                // both directions. Texel (20, 40) lies in square (1, 2), index 3, and is
                // transparent.
                a = alphas[(x / 16 + y / 16) % 4];
            }
            else
            {
                r = (63 - y) / 63.0f;
                g = ((x * 7) % 64) / 63.0f;
                b = x / 63.0f;
                // The alpha runs through 0, 0.25, 0.5, 0.75 and 1 from texel to texel, so the
                // reference meets each square of the source with differing transparency.
                a = ((x + 2 * y) % 5) / 4.0f;
            }
            // In this format setPixel stores the value as given and pixel returns it as stored, so
            // the colours must be multiplied here. A red of 1 at alpha 0.5 is stored as 128.
            image.setPixel(
                x, y, qRgba(qRound(r * a * 255), qRound(g * a * 255), qRound(b * a * 255), qRound(a * 255)));
        }
    }
    return image;
}

class FixtureProvider : public QQuickImageProvider
{
public:
    FixtureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    // The requested size is ignored: a scaled picture would no longer have the texels that the
    // references read.
    QImage requestImage(const QString& id, QSize* size, const QSize&) override
    {
        QImage image = makeFixture(id);
        *size = image.size();
        return image;
    }
};

// A texture of the fixture as the shaders see it: premultiplied floats, bilinear between texel
// centres, clamped at the edges.
struct Texture
{
    QImage image;
    // Added to every sampled channel, to find where the reference has a step.
    float nudge = 0.0f;

    // Coordinates outside the picture give the nearest edge texel, as a clamped sampler does. The
    // nudge is added to the three colours only; alpha stays as read, so steps that depend on alpha
    // alone are not found by it.
    Rgba texel(int x, int y) const
    {
        const QRgb p = image.pixel(std::clamp(x, 0, side - 1), std::clamp(y, 0, side - 1));
        return {qRed(p) / 255.0f + nudge, qGreen(p) / 255.0f + nudge, qBlue(p) / 255.0f + nudge,
                qAlpha(p) / 255.0f};
    }
    Rgba at(float u, float v) const
    {
        // Texel centres lie at half positions: u = 0.5/64 gives fx = 0, exactly texel 0, and u =
        // 1/64 gives 0.5, an even mix of texels 0 and 1.
        const float fx = u * side - 0.5f, fy = v * side - 0.5f;
        // floor and not a plain cast: at u = 0, fx is -0.5, which must become texel -1 with weight
        // 0.5. A cast would round towards zero and leave a negative weight.
        const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        const float tx = fx - x0, ty = fy - y0;
        Rgba out{};
        const Rgba a = texel(x0, y0), b = texel(x0 + 1, y0), c = texel(x0, y0 + 1), d = texel(x0 + 1, y0 + 1);
        for (int i = 0; i < 4; ++i)
            out[i] = (a[i] * (1 - tx) + b[i] * tx) * (1 - ty) + (c[i] * (1 - tx) + d[i] * tx) * ty;
        return out;
    }
};

// The two pictures a pass reads, under the names of the shader's properties. The test keeps three
// of these: one plain, one nudged down and one nudged up.
struct Textures
{
    Texture source;
    Texture reference;
};

// The reference of one output pixel at texture coordinate (u, v).
using Reference = std::function<Rgba(const Textures&, float u, float v)>;

float luma(const Rgba& c)
{
    // The function does not care whether the colour is premultiplied, so each caller decides. On a
    // premultiplied colour the result is the straight luma times alpha, because the sum is linear.
    return 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
}

float mixf(float a, float b, float t)
{
    // Nothing is clamped: a value of t outside 0 to 1 runs past the ends, and callers that cannot
    // allow it clamp t or the result.
    return a + (b - a) * t;
}

// The straight colour of a premultiplied texel.
Rgba straight(Rgba c)
{
    // A fully transparent texel has no colour to recover and gives black, which avoids dividing by
    // zero. The clamp is for colours that rounding or the nudge has lifted above their alpha.
    for (int i = 0; i < 3; ++i)
        c[i] = c[3] > 0 ? std::clamp(c[i] / c[3], 0.0f, 1.0f) : 0.0f;
    return c;
}

// One row of the parameter table. The uniforms are text that only the shader sees and the
// reference is code that only the test runs, so each number stands in both and has to be changed
// in both.
struct Case
{
    std::string name;
    // The file name in the shader resources, without folder and ending; render inserts it into the
    // fragmentShader URL.
    const char* shader;
    // QML property lines of the effect item: the uniforms' values.
    std::string uniforms;
    // Called with the coordinates of a pixel's centre, up to three times per pixel: once plain and
    // twice with nudged textures. It must therefore depend on nothing but its arguments and its
    // captures.
    Reference reference;
    // The fixtures bound as source and as reference (and mask and median).
    std::string sourceId = "source";
    std::string referenceId = "reference";
    // The least share of pixels that the reference must cover: a reference may leave out pixels
    // it cannot tell (it returns NaN for them).
    float covered = 0.9f;
};

// GoogleTest prints the parameter when a case fails; without this operator it would print the
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

// The shared part of the blend modes: result sees straight colours, and its answer is multiplied
// by the base's alpha and mixed in by the blend's alpha times the opacity. For a base of 0.8 at
// alpha 0.5 multiplied by an opaque 0.5, that is 0.8 * 0.5 * 0.5 = 0.2.
Rgba blendMode(const Textures& t, float u, float v, float opacity, bool reverse,
               const std::function<float(float base, float blend)>& result)
{
    const Rgba src = t.source.at(u, v), ref = t.reference.at(u, v);
    // Reversing swaps the roles of the two pictures, and with them the alpha that the output
    // keeps.
    const Rgba& base = reverse ? ref : src;
    const Rgba& blend = reverse ? src : ref;
    const Rgba b = straight(base), s = straight(blend);
    Rgba out{};
    for (int i = 0; i < 3; ++i)
    {
        // The result may leave the range 0 to 1, as adding or the linear burn does. It goes into
        // the mix unclamped, and only the mixed value is cut.
        const float r = result(b[i], s[i]);
        // Premultiplied by the base's alpha, the result cannot be brighter than that alpha.
        out[i] = std::clamp(mixf(base[i], r * base[3], opacity * blend[3]), 0.0f, base[3]);
    }
    // The blend changes colours only. Where the base is transparent the output stays transparent,
    // whatever lies in the other picture.
    out[3] = base[3];
    return out;
}

// The opacity 0.8 stands in both uniform strings and in the call to blendMode, and the three must
// agree. The formula is captured by value because the case outlives this call.
Case blendCase(const char* name, const char* shader, bool reverse, std::function<float(float, float)> result)
{
    return {name, shader,
            reverse ? "property real blendOpacity: 0.8; property int reverse: 1"
                    : "property real blendOpacity: 0.8; property int reverse: 0",
            [reverse, result](const Textures& t, float u, float v)
            { return blendMode(t, u, v, 0.8f, reverse, result); }};
}

// A weighted mean of 2 * radius + 1 samples along the step (du, dv). The deviation must be above
// zero: with radius 0 the middle weight would otherwise be 0 divided by 0.
Rgba gaussian(const Texture& t, float u, float v, float du, float dv, int radius, float deviation)
{
    Rgba sum{};
    float weights = 0;
    for (int i = -radius; i <= radius; ++i)
    {
        // With a deviation of 3, the sample three steps away weighs exp(-9/18), about 0.61 of the
        // middle one.
        const float w = std::exp(-float(i * i) / (2 * deviation * deviation));
        const Rgba s = t.at(u + du * i, v + dv * i);
        for (int k = 0; k < 4; ++k)
            sum[k] += s[k] * w;
        // Dividing by the sum of the weights actually used keeps a flat picture flat, even though
        // the tails beyond the radius are cut off.
        weights += w;
    }
    for (float& c : sum)
        c /= weights;
    return sum;
}

// The HSV pair of the saturation and colour-swap shaders.
std::array<float, 3> rgbToHsv(float r, float g, float b)
{
    // The same rule as the GLSL function: x equal to the edge gives 1. The choice on equal
    // channels decides which branch supplies the hue, so the order of the arguments matters.
    auto step = [](float edge, float x) { return x < edge ? 0.0f : 1.0f; };
    const float s1 = step(b, g);
    // The larger of green and blue comes first, together with the hue offset of its branch. The
    // next step puts the larger of that and red first, so q[0] ends as the maximum of the three.
    const std::array<float, 4> p{mixf(b, g, s1), mixf(g, b, s1), mixf(-1.0f, 0.0f, s1),
                                 mixf(2.0f / 3, -1.0f / 3, s1)};
    const float s2 = step(p[0], r);
    const std::array<float, 4> q{mixf(p[0], r, s2), mixf(p[1], p[1], s2), mixf(p[3], p[2], s2),
                                 mixf(r, p[0], s2)};
    const float d = q[0] - std::min(q[3], q[1]);
    const float e = 1e-10f;
    // The tiny e keeps greys and black from dividing zero by zero. Pure green gives q = (1, 0,
    // -1/3, 0), so the hue is |-1/3| = 1/3 and both saturation and value are 1.
    return {std::fabs(q[2] + (q[3] - q[1]) / (6 * d + e)), d / (q[0] + e), q[0]};
}

// The first offset is 0 for the saturation reference and 1 for the colour swap. Whole turns drop
// out in the fraction below, so both mean the same hue.
std::array<float, 3> hsvToRgb(const std::array<float, 3>& hsv, float offset0)
{
    std::array<float, 3> out{};
    const float offsets[] = {offset0, 2.0f / 3, 1.0f / 3};
    for (int i = 0; i < 3; ++i)
    {
        const float h = hsv[0] + offsets[i];
        // Subtracting the floor wraps hues below 0 or above 1, which the colour swap produces. For
        // hue 1/3 the terms are 0 for red, 1 for green and 0 for blue.
        const float k = std::clamp(std::fabs((h - std::floor(h)) * 6 - 3) - 1, 0.0f, 1.0f);
        out[i] = hsv[2] * mixf(1.0f, k, hsv[1]);
    }
    return out;
}

// Alpha is scaled along with the colours, so a premultiplied colour stays premultiplied.
Rgba scaled(Rgba c, float f)
{
    for (float& x : c)
        x *= f;
    return c;
}

// Builds the table that the suite below is instantiated with. Each case's name becomes part of a
// test name, so names must be unique and hold only letters, digits and underscores.
std::vector<Case> cases()
{
    std::vector<Case> list;
    auto add = [&](Case c) { list.push_back(std::move(c)); };
    // The nine blend modes, each way round for two of them.
    auto mixMode = [](float, float blend) { return blend; };
    add(blendCase("Mix", "mix", false, mixMode));
    add(blendCase("MixReversed", "mix", true, mixMode));
    add(blendCase("Multiply", "multiply", false, [](float a, float b) { return a * b; }));
    add(blendCase("MultiplyReversed", "multiply", true, [](float a, float b) { return a * b; }));
    // The floor of 1/256 stands in for a black blend. A base of 0.5 then falls far below zero and
    // is cut to 0, while a white base stays 1 because its numerator is 0.
    add(blendCase("BurninColor", "burnincolor", false,
                  [](float a, float b)
                  { return std::clamp(1 - (1 - a) / std::max(1.0f / 256, b), 0.0f, 1.0f); }));
    // For 0.3 and 0.4 the formula gives -0.3. That negative value still pulls the mixed colour
    // down before blendMode cuts it at 0.
    add(blendCase("BurninLinear", "burninlinear", false, [](float a, float b) { return a + b - 1; }));
    add(blendCase("Screen", "screen", false, [](float a, float b) { return 1 - (1 - a) * (1 - b); }));
    add(blendCase("Add", "add", false, [](float a, float b) { return a + b; }));
    // The branches meet at a base of 0.5, where both give the blend colour, so this case loses no
    // pixels to a jump. Reversed, the base that is tested here comes from the reference picture.
    add(blendCase("Overlay", "overlay", true,
                  [](float a, float b) { return a < 0.5f ? 2 * a * b : 2 * (1 - (1 - a) * (1 - b)) - 1; }));
    // At a blend of 0.5 both branches return the base unchanged, so the formula has no jump there
    // either.
    add(blendCase("SoftLight", "softlight", false,
                  [](float a, float b) {
                      return b < 0.5f ? 2 * a * b + a * a * (1 - 2 * b)
                                      : 2 * a * (1 - b) + std::sqrt(a) * (2 * b - 1);
                  }));
    add({"Colorize", "colorize", "property real blendOpacity: 0.8; property int reverse: 0",
         [](const Textures& t, float u, float v)
         {
             // The brightness comes from the straight source colour and the tint from the
             // reference. It is worked out once per pixel and captured, because the blend formula
             // sees one channel at a time.
             const float l = luma(straight(t.source.at(u, v)));
             return blendMode(t, u, v, 0.8f, false, [l](float, float b) { return b * l; });
         }});
    // Flat pictures, straight colours in and premultiplied values out, worked out by hand.
    struct Flat
    {
        const char* name;
        const char* shader;
        int reverse;
        Rgba source, reference, expected;
    };
    // Row values are straight for the inputs and premultiplied for the result. The soft light row,
    // for instance: base 0.25 and blend 1 give sqrt(0.25) = 0.5, and the blend's alpha of 0.5
    // mixes that to 0.375.
    for (const Flat& f : std::initializer_list<Flat>{
             // Half-transparent white over white leaves white: it must not darken.
             {"FlatMixHalfWhiteOverWhite", "mix", 0, {1, 1, 1, 1}, {1, 1, 1, 0.5f}, {1, 1, 1, 1}},
             // Multiplying by white changes nothing, however transparent the white.
             {"FlatMultiplyHalfWhite",
              "multiply",
              0,
              {0.5f, 0.5f, 0.5f, 1},
              {1, 1, 1, 0.5f},
              {0.5f, 0.5f, 0.5f, 1}},
             // A screen with white makes white, mixed in by the white's half alpha.
             {"FlatScreenHalfWhiteOverBlack",
              "screen",
              0,
              {0, 0, 0, 1},
              {1, 1, 1, 0.5f},
              {0.5f, 0.5f, 0.5f, 1}},
             // Over a half-transparent base the mode sees its straight colour, once times its alpha.
             {"FlatMultiplyOverHalfBase",
              "multiply",
              0,
              {0.8f, 0.6f, 0.4f, 0.5f},
              {0.5f, 0.5f, 0.5f, 1},
              {0.2f, 0.15f, 0.1f, 0.5f}},
             {"FlatColorizeOverHalfBase", "colorize", 0, {1, 1, 1, 0.5f}, {1, 0, 0, 1}, {0.5f, 0, 0, 0.5f}},
             // Brighter than the base's alpha is cut at that alpha.
             {"FlatAddBeyondTheAlpha",
              "add",
              0,
              {0.8f, 0.8f, 0.8f, 0.5f},
              {0.6f, 0.6f, 0.6f, 1},
              {0.5f, 0.5f, 0.5f, 0.5f}},
             // A transparent base stays transparent.
             {"FlatMixOverNothing", "mix", 0, {0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}},
             // Reversed, the half-transparent source is the blend: over mid-grey, overlay gives it.
             {"FlatOverlayHalfBlend",
              "overlay",
              1,
              {0.2f, 0.4f, 0.6f, 0.5f},
              {0.5f, 0.5f, 0.5f, 1},
              {0.35f, 0.45f, 0.55f, 1}},
             {"FlatSoftLightHalfBlend",
              "softlight",
              0,
              {0.25f, 0.25f, 0.25f, 1},
              {1, 1, 1, 0.5f},
              {0.375f, 0.375f, 0.375f, 1}},
             // The monitor with every look off returns a half-transparent picture as it is.
             {"FlatCRTHalfPicture",
              "crt",
              0,
              {0.6f, 0.4f, 0.2f, 0.5f},
              {0, 0, 0, 0},
              {0.3f, 0.2f, 0.1f, 0.5f}},
         })
    {
        // Full opacity leaves the alpha of the blend picture as the only weight, which keeps the
        // values easy to work out.
        std::string uniforms =
            std::string("property real blendOpacity: 1; property int reverse: ") + std::to_string(f.reverse);
        // The monitor shader takes other properties, so its row replaces the blend uniforms with a
        // full set of switches, all at 0. The wrap in std::string compares the text and not the
        // pointers.
        if (std::string(f.shader) == "crt")
            uniforms =
                "property size resolution: Qt.size(64, 64); property int switchChromatic: 0; property int "
                "switchDistortion: 0; property int switchPixelRGB: 0; property int switchScanLines: 0; "
                "property int switchNoiseVoltage: 0; property int switchWarpScanline: 0";
        // The expected colour is copied into the lambda, since the row lives only as long as the
        // loop's list. It ignores the textures, so the nudged runs agree and no pixel is left out
        // as a step.
        Case c{f.name, f.shader, uniforms,
               [expected = f.expected](const Textures&, float, float) { return expected; }};
        c.sourceId = flat(f.source[0], f.source[1], f.source[2], f.source[3]);
        c.referenceId = flat(f.reference[0], f.reference[1], f.reference[2], f.reference[3]);
        add(std::move(c));
    }
    add({"Blur", "blur",
         "property size resolution: Qt.size(64, 64); property int horizontal: 1; property real deviation: 3; "
         "property int radius: 6",
         [](const Textures& t, float u, float v) { return gaussian(t.source, u, v, 1.0f / side, 0, 6, 3); }});
    add({"BlurVertical", "blur",
         "property size resolution: Qt.size(64, 64); property int horizontal: 0; property real deviation: 8; "
         "property int radius: 16",
         [](const Textures& t, float u, float v)
         { return gaussian(t.source, u, v, 0, 1.0f / side, 16, 8); }});
    // The loop's ends: radius 0 copies the picture, a radius past the slider's 64 is taken as 64.
    add({"BlurRadiusZero", "blur",
         "property size resolution: Qt.size(64, 64); property int horizontal: 1; property real deviation: 1; "
         "property int radius: 0",
         [](const Textures& t, float u, float v) { return t.source.at(u, v); }});
    // The uniform asks for 100 while the reference uses 64: the case passes only if the shader
    // itself stops at its limit.
    add({"BlurBeyondTheSlider", "blur",
         "property size resolution: Qt.size(64, 64); property int horizontal: 1; property real deviation: "
         "20; "
         "property int radius: 100",
         [](const Textures& t, float u, float v)
         { return gaussian(t.source, u, v, 1.0f / side, 0, 64, 20); }});
    add({"Mask", "mask", "property int reverse: 0", [](const Textures& t, float u, float v) {
             return scaled(t.source.at(u, v), t.reference.at(u, v)[3]);
         }});
    add({"MaskReversed", "mask", "property int reverse: 1", [](const Textures& t, float u, float v) {
             return scaled(t.source.at(u, v), 1 - t.reference.at(u, v)[3]);
         }});
    add({"ColorOverlay", "color_overlay", "property vector4d overlayColor: Qt.vector4d(0.2, 0.6, 1.0, 1.0)",
         [](const Textures& t, float u, float v)
         {
             // Only the alpha of the source counts; its colours are replaced. Blue is simply the
             // alpha because the overlay's blue is 1.
             const float a = t.source.at(u, v)[3];
             return Rgba{0.2f * a, 0.6f * a, a, a};
         }});
    add({"Grayscale", "grayscale", "",
         [](const Textures& t, float u, float v)
         {
             const Rgba c = t.source.at(u, v);
             const float l = luma(c);
             return Rgba{l, l, l, c[3]};
         }});
    add({"Luminance", "luminance", "property real lumThresh: 0.3",
         [](const Textures& t, float u, float v)
         {
             // The comparison uses the premultiplied luma, so a transparent texel is dark whatever
             // its colour. Pixels below the threshold become opaque black, not transparent.
             const Rgba c = t.source.at(u, v);
             return luma(c) >= 0.3f ? c : Rgba{0, 0, 0, 1};
         }});
    add({"Level", "level",
         "property real inputMin: 0.1; property real inputMax: 0.8; property real outputMin: 0.2; "
         "property real outputMax: 0.9; property real median: 0.7",
         [](const Textures& t, float u, float v)
         {
             // The three 0.7 are different things that happen to agree: the input span 0.8 - 0.1,
             // the exponent, and the output span 0.9 - 0.2. An input of 0.45 gives 0.5 to the
             // power 0.7, about 0.616, and so 0.631.
             Rgba c = t.source.at(u, v);
             for (int i = 0; i < 3; ++i)
                 c[i] = 0.2f + std::pow(std::clamp((c[i] - 0.1f) / 0.7f, 0.0f, 1.0f), 0.7f) * 0.7f;
             return c;
         }});
    auto ramp = [](float begin, float end, float angle)
    {
        return [=](const Textures& t, float u, float v)
        {
            const float a = angle * float(M_PI) / 180;
            // The division by the square root of 2 keeps the corners within the ramp: at 45
            // degrees the corner (1, 1) lands at exactly 1 and the opposite one at 0. At angle 0
            // the right edge only reaches about 0.85.
            const float px = (2 * u - 1) / std::sqrt(2.0f), py = (2 * v - 1) / std::sqrt(2.0f);
            const float pos = (px * std::cos(a) + py * std::sin(a) + 1) / 2;
            const float f = end != begin ? std::clamp((pos - begin) / (end - begin), 0.0f, 1.0f)
                                         : (pos < begin ? 0.0f : 1.0f);
            Rgba c = t.source.at(u, v);
            // Only the alpha is faded; the colour channels stay as sampled.
            c[3] *= f;
            return c;
        };
    };
    add({"Gradation", "gradation",
         "property real begin: 0.2; property real end: 0.7; property real angle: 30", ramp(0.2f, 0.7f, 30)});
    // Begin equal to end: a hard step, not a division by zero.
    add({"GradationStep", "gradation",
         "property real begin: 0.5; property real end: 0.5; property real angle: 0", ramp(0.5f, 0.5f, 0)});
    add({"Negation", "negation", "",
         [](const Textures& t, float u, float v)
         {
             const Rgba c = t.source.at(u, v);
             // The stored value is inverted first and multiplied by alpha after, so a transparent
             // texel stays black and a stored 0.3 at alpha 0.5 becomes 0.35.
             return Rgba{(1 - c[0]) * c[3], (1 - c[1]) * c[3], (1 - c[2]) * c[3], c[3]};
         }});
    add({"Binary", "binary", "property real threshold: 0.4",
         [](const Textures& t, float u, float v)
         {
             const Rgba c = t.source.at(u, v);
             const float w = luma(c) > 0.4f ? 1.0f : 0.0f;
             // Alpha becomes all or nothing: up to 1/255 counts as transparent, anything above it
             // as opaque.
             return Rgba{w, w, w, c[3] <= 1.0f / 255 ? 0.0f : 1.0f};
         }});
    auto brightness = [](float bright, float contrast)
    {
        return [=](const Textures& t, float u, float v)
        {
            const Rgba c = t.source.at(u, v);
            // At contrast 0 the slope gain * contrast + 1 is 1 and nothing changes. A contrast of
            // 0.3 gives a gain of about 3.86 and a slope of about 2.16; -0.5 gives a slope of 0.5.
            const float gain = contrast >= 0 ? 1 + std::pow(1 + contrast, 4.0f) : 1;
            Rgba out{};
            for (int i = 0; i < 3; ++i)
            {
                // The colour is made straight before the contrast turns it around 0.5. The floor
                // avoids a division by zero, and the multiplication by alpha afterwards brings
                // transparent texels back to 0.
                float x = c[i] / std::max(1.0f / 256, c[3]);
                x = (x - 0.5f) * (gain * contrast + 1) + 0.5f;
                // The brightness pulls towards white or black by its size, so at 1 or -1 the
                // contrast no longer shows.
                x = mixf(x, bright >= 0 ? 1.0f : 0.0f, std::fabs(bright));
                out[i] = x * c[3];
            }
            out[3] = c[3];
            return out;
        };
    };
    add({"BrightnessUnchanged", "brightness", "property real brightness: 0; property real contrast: 0",
         brightness(0, 0)});
    add({"BrightnessWhite", "brightness", "property real brightness: 1; property real contrast: 0",
         brightness(1, 0)});
    add({"BrightnessBlack", "brightness", "property real brightness: -1; property real contrast: 0.3",
         brightness(-1, 0.3f)});
    add({"BrightnessContrast", "brightness", "property real brightness: 0.25; property real contrast: -0.5",
         brightness(0.25f, -0.5f)});
    auto saturation = [](float scale)
    {
        return [=](const Textures& t, float u, float v)
        {
            const Rgba c = t.source.at(u, v);
            auto hsv = rgbToHsv(c[0], c[1], c[2]);
            // At scale 0 every channel becomes the largest one. At 1.6 a saturation of 0.8 turns
            // into 1.28 and the lowest channel goes below zero; the test cuts the expected value
            // to the range 0 to 1 before comparing.
            hsv[1] *= scale;
            const auto rgb = hsvToRgb(hsv, 0.0f);
            return Rgba{rgb[0], rgb[1], rgb[2], c[3]};
        };
    };
    add({"SaturationGrey", "saturation", "property real saturationScale: 0", saturation(0)});
    add({"SaturationDouble", "saturation", "property real saturationScale: 1.6", saturation(1.6f)});
    add({"Posterize", "posterize", "property real tone: 4; property real gamma: 2.2",
         [](const Textures& t, float u, float v)
         {
             // The steps are even in the space after the power of 2.2. An input of 0.8 becomes
             // 0.61, falls in step 2 of 4, and returns as 0.5 to the power 1/2.2, about 0.73.
             // Inputs close to a floor are left out by the step check.
             Rgba c = t.source.at(u, v);
             for (int i = 0; i < 3; ++i)
                 c[i] = std::pow(std::floor(std::pow(c[i], 2.2f) * 4) / 4, 1 / 2.2f);
             return c;
         }});
    add({"TintTritone", "tintTritone",
         "property int toneCount: 3; property vector4d highlightColor: Qt.vector4d(1, 0.9, 0.8, 1); "
         "property vector4d midtoneColor: Qt.vector4d(0.235, 0.235, 0.5, 1); "
         "property vector4d shadowColor: Qt.vector4d(0.1, 0, 0.2, 1); property real amount: 0.75",
         [](const Textures& t, float u, float v)
         {
             // The luma is used twice, first from shadow to midtone and then from there to
             // highlight. At luma 0.5 the weights are a quarter, a quarter and a half, so red
             // becomes 0.58 before the amount of 0.75 is applied.
             Rgba c = t.source.at(u, v);
             const float l = luma(c);
             const float hi[] = {1, 0.9f, 0.8f}, mid[] = {0.235f, 0.235f, 0.5f}, sh[] = {0.1f, 0, 0.2f};
             for (int i = 0; i < 3; ++i)
                 c[i] += (mixf(mixf(sh[i], mid[i], l), hi[i], l) - c[i]) * 0.75f;
             return c;
         }});
    add({"SwapColor", "swapcolor",
         "property vector3d subjectColor: Qt.vector3d(0.5, 0.3, 0.2); property vector3d goalColor: "
         "Qt.vector3d(0.1, 0.4, 0.9); property real hueRange: 0.3; property real saturationRange: 0.6; "
         "property real valueRange: 0.6",
         [](const Textures& t, float u, float v)
         {
             const Rgba c = t.source.at(u, v);
             const auto pixel = rgbToHsv(c[0], c[1], c[2]);
             const auto subject = rgbToHsv(0.5f, 0.3f, 0.2f), goal = rgbToHsv(0.1f, 0.4f, 0.9f);
             // The pixel is moved by the difference between goal and subject in HSV. The hue may
             // leave the range 0 to 1 here, which hsvToRgb takes care of.
             const auto target = hsvToRgb({goal[0] + pixel[0] - subject[0], goal[1] + pixel[1] - subject[1],
                                           goal[2] + pixel[2] - subject[2]},
                                          1.0f);
             // The edges are passed with the larger one first, so the curve falls: a distance up
             // to 95 percent of the range gives 1, and one at the range or beyond gives 0. For the
             // hue range 0.3, the fall lies between 0.285 and 0.3.
             auto smooth = [](float e0, float e1, float x)
             {
                 const float k = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
                 return k * k * (3 - 2 * k);
             };
             const float ranges[] = {0.3f, 0.6f, 0.6f};
             // The three similarities are multiplied, so a pixel outside a single range keeps its
             // colour entirely.
             float similarity = 1;
             for (int i = 0; i < 3; ++i)
                 similarity *= smooth(ranges[i], 0.95f * ranges[i], std::fabs(pixel[i] - subject[i]));
             return Rgba{mixf(c[0], target[0] * c[3], similarity), mixf(c[1], target[1] * c[3], similarity),
                         mixf(c[2], target[2] * c[3], similarity), c[3]};
         }});
    add({"Sharpen", "sharpen", "property size resolution: Qt.size(64, 64); property real amount: 13.1",
         [](const Textures& t, float u, float v)
         {
             const Rgba centre = t.source.at(u, v);
             // The centre weighs 13.1 and the eight neighbours -1 each, so dividing by 5.1 returns
             // a flat area unchanged. Alpha is scaled here as well and therefore has to be
             // restored from the centre at the end.
             Rgba out = scaled(centre, 13.1f);
             for (int y = -1; y <= 1; ++y)
                 for (int x = -1; x <= 1; ++x)
                     if (x || y)
                     {
                         const Rgba n = t.source.at(u + x / 64.0f, v + y / 64.0f);
                         for (int i = 0; i < 3; ++i)
                             out[i] -= n[i];
                     }
             for (int i = 0; i < 3; ++i)
                 out[i] /= 13.1f - 8;
             out[3] = centre[3];
             return out;
         }});
    add({"RadialBlur", "radial_blur", "property size resolution: Qt.size(64, 64); property int radius: 5",
         [](const Textures& t, float u, float v)
         {
             // The step grows with the distance from the middle. At the centre all samples
             // coincide, and at the right edge a step is half a texel, so the five steps reach 2.5
             // texels.
             const float deviation = 5 / std::sqrt(2.0f);
             return gaussian(t.source, u, v, (u - 0.5f) / 64, (v - 0.5f) / 64, 5, deviation);
         }});
    add({"Aberration", "aberration",
         "property size resolution: Qt.size(64, 64); property real aberrateDist: 2; property real radian: "
         "0.5",
         [](const Textures& t, float u, float v)
         {
             // An offset of two texels in the direction of 0.5 radian. Red is read on one side and
             // green on the other, while blue and alpha stay in place.
             const float ex = std::cos(0.5f) / 64 * 2, ey = std::sin(0.5f) / 64 * 2;
             const Rgba c = t.source.at(u, v);
             return Rgba{t.source.at(u - ex, v - ey)[0], t.source.at(u + ex, v + ey)[1], c[2], c[3]};
         }});
    add({"AberrationCamera", "aberration_camera", "property real aberrate: 0.02; property real gradient: 1.5",
         [](const Textures& t, float u, float v)
         {
             // The factor is about 1.03. Red is read farther from the middle and green nearer to
             // it; reads past the border repeat the edge texels.
             const float f = std::pow(1.02f, 1.5f);
             const Rgba c = t.source.at(u, v);
             return Rgba{t.source.at((u - 0.5f) * f + 0.5f, (v - 0.5f) * f + 0.5f)[0],
                         t.source.at((u - 0.5f) / f + 0.5f, (v - 0.5f) / f + 0.5f)[1], c[2], c[3]};
         }});
    add({"Dither", "dither", "property size resolution: Qt.size(64, 64); property real pixelsize: 2",
         [](const Textures& t, float u, float v)
         {
             static constexpr float matrix[4][4] = {
                 {8, 136, 40, 168}, {200, 72, 232, 104}, {56, 184, 24, 152}, {248, 120, 216, 88}};
             // Each two-by-two block is judged by its top left texel, and the block's own index
             // picks the threshold, repeating every four blocks. Pixel (13, 6) is in block (6, 3),
             // reads texel (12, 6) and is compared with 216/255.
             const int bx = int(u * side) / 2, by = int(v * side) / 2;
             const Rgba c = t.source.texel(bx * 2, by * 2);
             const float w = luma(c) > matrix[by % 4][bx % 4] / 255 ? 1.0f : 0.0f;
             return Rgba{w, w, w, c[3]};
         }});
    // 2.56 blocks across: the third is cut by the edge and still takes its own centre.
    add({"Mosaic", "mosaic", "property size resolution: Qt.size(64, 64); property real divide: 25",
         [](const Textures& t, float u, float v)
         {
             // Block 2 starts at u = 0.78 and its centre is 2.5 / 2.56, about 0.977, which still
             // lies inside the picture.
             const float n = side / 25.0f;
             return t.source.at((std::floor(u * n) + 0.5f) / n, (std::floor(v * n) + 0.5f) / n);
         }});
    add({"HalftoneMono", "halftone",
         "property size resolution: Qt.size(64, 64); property vector4d baseColor: Qt.vector4d(1, 0.8, 0.6, "
         "1); "
         "property int checkPoint: 0; property int size: 5; property real darkArea: 0.1; property real "
         "brightArea: 0.2",
         [](const Textures& t, float u, float v)
         {
             // The integer division gives the cell's first pixel: 13 falls in the cell that starts
             // at 10. The last cell starts at 60 and would need column 64, where texel repeats
             // column 63.
             const int cx = int(u * side) / 5 * 5, cy = int(v * side) / 5 * 5;
             Rgba mean{};
             for (int j = 0; j < 5; ++j)
                 for (int i = 0; i < 5; ++i)
                     for (int k = 0; k < 4; ++k)
                         mean[k] += t.source.texel(cx + i, cy + j)[k] / 25;
             float g = 1 - luma(mean);
             // Dark cells get a larger dot and bright ones a smaller. A darkness of 0.8 becomes
             // 0.9, a radius of 2.7 pixels; below 0.2 the radius turns negative and there is no
             // dot at all.
             g += g >= 0.5f ? 0.1f : -0.2f;
             const bool dot = std::hypot(u - (cx + 3) / 64.0f, v - (cy + 3) / 64.0f) <= 3 / 64.0f * g;
             const float a = t.source.at(u, v)[3];
             return dot ? Rgba{0, 0, 0, a} : Rgba{a, 0.8f * a, 0.6f * a, a};
         }});
    add({"Shadow", "shadow",
         "property vector4d shadowColor: Qt.vector4d(0.2, 0.3, 0.4, 0.5); property int isMainProcess: 1",
         [](const Textures& t, float u, float v)
         {
             // The picture lies over the shadow: for premultiplied colours that is the source plus
             // what its alpha leaves of the reference, in all four channels.
             const Rgba src = t.source.at(u, v), ref = t.reference.at(u, v);
             Rgba out{};
             for (int i = 0; i < 4; ++i)
                 out[i] = src[i] + ref[i] * (1 - src[3]);
             return out;
         }});
    add({"ShadowSilhouette", "shadow",
         "property vector4d shadowColor: Qt.vector4d(0.2, 0.3, 0.4, 0.5); property int isMainProcess: 0",
         [](const Textures& t, float u, float v)
         {
             // The silhouette takes its shape from the source's alpha and its strength from the
             // shadow colour's alpha of 0.5. The colour is multiplied by that product to stay
             // premultiplied.
             const float a = t.source.at(u, v)[3] * 0.5f;
             return Rgba{0.2f * a, 0.3f * a, 0.4f * a, a};
         }});
    auto areaScaling = [](int delta, float blurRate)
    {
        return [=](const Textures& t, float u, float v)
        {
            const Rgba src = t.source.at(u, v);
            float sum = 0;
            // The alpha is summed over a disc, with each sample rescaled so that 1/255 counts as 0
            // and 1 as 1. A delta of 2 takes in 13 texels.
            for (int j = -delta; j <= delta; ++j)
                for (int i = -delta; i <= delta; ++i)
                    if (i * i + j * j <= delta * delta)
                        sum += (t.source.at(u + i / 64.0f, v + j / 64.0f)[3] - 1.0f / 255) * 255 / 254;
            // The blur rate moves the divisor from 1 to the disc's area. With delta 2 and rate 0.5
            // it is about 6.8, so seven opaque samples fill the area; with rate 0 a single one
            // does.
            sum /= mixf(1, delta * delta * float(M_PI), blurRate);
            const float area = std::min(sum, 1.0f) * 0.9f;
            const float colour[] = {0.2f, 0.4f, 0.8f};
            Rgba out{};
            // The source is laid over the area colour, mixing with its straight colour by its own
            // alpha. The small floor guards the division where the source is transparent.
            for (int i = 0; i < 3; ++i)
                out[i] =
                    mixf(colour[i] * area, std::clamp(src[i] / std::max(src[3], 1e-6f), 0.0f, 1.0f), src[3]);
            out[3] = std::max(area, src[3]);
            return out;
        };
    };
    add({"AreaScaling", "area_scaling",
         "property size resolution: Qt.size(64, 64); property vector4d areaColor: Qt.vector4d(0.2, 0.4, 0.8, "
         "0.9); "
         "property int delta: 2; property real blurRate: 0.5",
         areaScaling(2, 0.5f)});
    // A stored range above the slider's end is drawn as the largest the single pass allows.
    add({"AreaScalingWidest", "area_scaling",
         "property size resolution: Qt.size(64, 64); property vector4d areaColor: Qt.vector4d(0.2, 0.4, 0.8, "
         "0.9); "
         "property int delta: 9; property real blurRate: 0",
         areaScaling(5, 0)});
    auto outline = [](float zoomScale, bool original)
    {
        return [=](const Textures& t, float u, float v)
        {
            // Half the shader's sampling window. At zoom 1 the four corners are one texel away,
            // and with the resolution set to 128 the zoom is 2 and they are half a texel away.
            const float e = 1 / (side * zoomScale);
            const Rgba tl = t.source.at(u - e, v - e), tr = t.source.at(u + e, v - e),
                       bl = t.source.at(u - e, v + e), br = t.source.at(u + e, v + e);
            float line = 0;
            for (int i = 0; i < 4; ++i)
            {
                // Horizontal and vertical differences of the corners, taken for all four channels.
                // Alpha is one of them, so the edge of a shape is found even where its colour does
                // not change.
                const float gx = tl[i] + bl[i] - tr[i] - br[i], gy = tl[i] + tr[i] - bl[i] - br[i];
                line += std::sqrt(gx * gx + gy * gy);
            }
            line = std::clamp(line, 0.0f, 1.0f) * 0.8f;
            const float colour[] = {0.1f, 0.2f, 0.3f};
            const Rgba p = t.source.at(u, v);
            // Alone, the line is a premultiplied colour with its own alpha. Over the original it
            // is mixed in by its strength and weighted by the pixel's alpha, so no line shows on
            // transparent texels.
            if (!original)
                return Rgba{colour[0] * line, colour[1] * line, colour[2] * line, line};
            return Rgba{mixf(p[0], colour[0] * p[3], line), mixf(p[1], colour[1] * p[3], line),
                        mixf(p[2], colour[2] * p[3], line), p[3]};
        };
    };
    add({"Outline", "outline",
         "property size resolution: Qt.size(64, 64); property vector4d lineColor: Qt.vector4d(0.1, 0.2, 0.3, "
         "0.8); "
         "property int showOriginal: 0",
         outline(1, false)});
    add({"OutlineOverOriginal", "outline",
         "property size resolution: Qt.size(128, 128); property vector4d lineColor: Qt.vector4d(0.1, 0.2, "
         "0.3, "
         "0.8); property int showOriginal: 1",
         outline(2, true)});
    auto vignetteStrength = [](float inner, float u, float v)
    {
        // An inner radius of 1 would divide by zero below; it means that there is no vignette.
        if (inner >= 1)
            return 0.0f;
        // The strength is 0 up to the inner radius and would be 1 at distance 1 from the middle.
        // The corners are only 0.707 away, so with an inner radius of 0.2 they reach about 0.70.
        const float k = std::clamp((std::hypot(u - 0.5f, v - 0.5f) - inner) / (1 - inner), 0.0f, 1.0f);
        return k * k * (3 - 2 * k);
    };
    auto vignetteBlur =
        [vignetteStrength](const Texture& t, float u, float v, bool horizontal, int power, float inner)
    {
        const float s = vignetteStrength(inner, u, v);
        const float deviation = std::max(1.0f, power * s / std::sqrt(2.0f));
        Rgba sum{};
        float weights = 0;
        // The loop runs from -power to power - 1, so there are 12 samples for power 6 and one more
        // on the negative side. Including the upper end would shift the result.
        for (int i = -power; i < power; ++i)
        {
            // The strength shrinks the spacing of the samples. Inside the inner radius it is 0,
            // all samples fall on the pixel itself, and the picture stays sharp. The deviation is
            // kept at 1 or more so that it never divides by zero.
            const float x = i * s;
            const float w = std::exp(-x * x / (2 * deviation * deviation));
            const Rgba c = horizontal ? t.at(u + x / side, v) : t.at(u, v + x / side);
            for (int k = 0; k < 4; ++k)
                sum[k] += c[k] * w;
            weights += w;
        }
        return scaled(sum, 1 / weights);
    };
    // The text ends at the process property, and each case appends its number: 1 for the colour
    // shift, 2 for the horizontal blur, and 3 for the vertical blur with the darkening.
    const std::string vignetteUniforms =
        "property size resolution: Qt.size(64, 64); property vector4d vignetteColor: "
        "Qt.vector4d(0.1, 0.2, 0.5, 0.7); property real inner: 0.2; property real "
        "aberrate: 0.04; property int powerBlur: 6; property int process: ";
    add({"VignetteAberration", "vignette", vignetteUniforms + "1",
         [vignetteStrength](const Textures& t, float u, float v)
         {
             const float f = 1 + 0.04f * vignetteStrength(0.2f, u, v);
             const Rgba c = t.source.at(u, v);
             return Rgba{t.source.at((u - 0.5f) * f + 0.5f, (v - 0.5f) * f + 0.5f)[0],
                         t.source.at((u - 0.5f) / f + 0.5f, (v - 0.5f) / f + 0.5f)[1], c[2], c[3]};
         }});
    add({"VignetteHorizontalBlur", "vignette", vignetteUniforms + "2",
         [vignetteBlur](const Textures& t, float u, float v)
         { return vignetteBlur(t.source, u, v, true, 6, 0.2f); }});
    add({"VignetteDarkening", "vignette", vignetteUniforms + "3",
         [vignetteBlur, vignetteStrength](const Textures& t, float u, float v)
         {
             Rgba c = vignetteBlur(t.source, u, v, false, 6, 0.2f);
             // The alpha is taken from the unblurred pixel, both for weighting the vignette colour
             // and for the output. The factor 0.7 is the vignette colour's own alpha.
             const float a = t.source.at(u, v)[3], s = vignetteStrength(0.2f, u, v) * 0.7f;
             const float colour[] = {0.1f, 0.2f, 0.5f};
             for (int i = 0; i < 3; ++i)
                 c[i] = mixf(c[i], colour[i] * a, s);
             c[3] = a;
             return c;
         }});
    // Strength 0 puts the inner radius at the outer one: every pass leaves the picture as it is.
    for (const char* process : {"1", "2", "3"})
        add({std::string("VignetteStrengthZero") + process, "vignette",
             std::string("property size resolution: Qt.size(64, 64); property vector4d vignetteColor: "
                         "Qt.vector4d(0, 0, 0, 1); property real inner: 1; property real aberrate: 0.02; "
                         "property int powerBlur: 64; property int process: ") +
                 process,
             [](const Textures& t, float u, float v) { return t.source.at(u, v); }});
    add({"Diffusion", "diffusion", "property real multiplyOpacity: 0.6; property real screenOpacity: 0.7",
         [](const Textures& t, float u, float v)
         {
             // The roles are turned here: the reference is the picture that is kept, alpha
             // included, and the source is what gets screened over it.
             const Rgba c = t.reference.at(u, v), b = t.source.at(u, v);
             Rgba out{};
             for (int i = 0; i < 3; ++i)
             {
                 // Multiply first, then screen on top of that result. For 0.5 in both pictures at
                 // full alpha, mul is 0.35 and scr about 0.58; the maximum afterwards keeps a
                 // pixel from getting darker than it was.
                 const float mul = mixf(c[i], c[i] * c[i] * c[3], 0.6f * c[3]);
                 const float scr = mixf(mul, (1 - (1 - mul) * (1 - b[i])) * c[3], 0.7f);
                 out[i] = std::max(scr, c[i]);
             }
             out[3] = c[3];
             return out;
         }});
    // One texel a step, so that every sample falls on a texel centre and none of them on the
    // threshold between two.
    add({"BacklightMap", "backlight",
         "property vector4d lightColor: Qt.vector4d(1, 1, 1, 1); property real delta: 1.875; "
         "property real radian: 0; property int isMainProcess: 0",
         [](const Textures& t, float u, float v)
         {
             float hits = 0;
             // The delta 1.875 spread over 120 samples is exactly 1/64. The pixel itself is not
             // counted, and samples beyond the right border repeat the last column. With 30 opaque
             // hits the map holds 1 - 30/120 = 0.75.
             for (int i = 1; i <= 120; ++i)
                 hits += t.source.at(u + i / 64.0f, v)[3] >= 2.0f / 255 ? 1 : 0;
             const float m = 1 - hits / 120;
             return Rgba{m, m, m, m};
         }});
    add({"Backlight", "backlight",
         "property vector4d lightColor: Qt.vector4d(1, 0.5, 0.2, 0.8); property real delta: 0.1; property "
         "real "
         "radian: 0; property int isMainProcess: 1",
         [](const Textures& t, float u, float v)
         {
             Rgba c = t.source.at(u, v);
             // The map is the grey picture of the other pass, so one channel is enough. The light
             // is weighted by its own alpha of 0.8 and by the pixel's alpha.
             const float map = t.reference.at(u, v)[0];
             const float colour[] = {1, 0.5f, 0.2f};
             for (int i = 0; i < 3; ++i)
                 c[i] = std::clamp(c[i] + colour[i] * map * 0.8f * c[3], 0.0f, 1.0f);
             return c;
         }});
    auto cameraMap = [](float vx, float vy, float sx, float sy, bool dot)
    {
        return [=](const Textures& t, float u, float v)
        {
            const float wx = vx + sx, wy = vy + sy;
            if (dot && std::hypot(u - wx, v - wy) <= 0.005f)
                return Rgba{1, 0, 0, 1};
            // Each axis is stretched in two straight pieces that keep 0 and 1 in place and send
            // the moved point w back to p. With p = 0.5 and w = 0.75, x = 0.375 reads 0.25 and x =
            // 0.875 reads 0.75. The small floors guard a point that lies on the border.
            auto remap = [](float x, float p, float w)
            { return x <= w ? x * p / std::max(w, 1e-6f) : 1 + (x - 1) * (1 - p) / std::max(1 - w, 1e-6f); };
            return t.source.at(remap(u, vx, wx), remap(v, vy, wy));
        };
    };
    add({"CameraMapStill", "cameramap",
         "property real vanishingPointX: 0.3; property real vanishingPointY: 0.6; property real zurashiX: 0; "
         "property real zurashiY: 0; property int vanishingPointVisible: 0",
         cameraMap(0.3f, 0.6f, 0, 0, false)});
    // The column that was at 0.5 shows at 0.75; the moved point is marked.
    add({"CameraMap", "cameramap",
         "property real vanishingPointX: 0.5; property real vanishingPointY: 0.4; property real zurashiX: "
         "0.25; "
         "property real zurashiY: -0.1; property int vanishingPointVisible: 1",
         cameraMap(0.5f, 0.4f, 0.25f, -0.1f, true)});
    // Every look switched off: the picture as it is, its alpha already in its colour.
    add({"CRTSwitchesOff", "crt",
         "property size resolution: Qt.size(64, 64); property int switchChromatic: 0; property int "
         "switchDistortion: 0; property int switchPixelRGB: 0; property int switchScanLines: 0; property int "
         "switchNoiseVoltage: 0; property int switchWarpScanline: 0; property real chromaticAmount: 0.05; "
         "property real distortionAmount: 2; property real mixScanlinesAmount: 1; property int sizeLines: 3; "
         "property real fluctuate: 0.3; property real timeScan: 0.2; property real timeNoise: 0.5; property "
         "real "
         "timeWarp: 0.5; property real outerOpacity: 1",
         [](const Textures& t, float u, float v) { return t.source.at(u, v); }});
    // Smoke: black smoke screened over the picture changes nothing, wherever the clouds and the
    // light are; white smoke changes nothing where the wandering light does not reach.
    const std::string smokeUniforms =
        "property size resolution: Qt.size(64, 64); property real time: 7.5; property vector2d smokeDelta: "
        "Qt.vector2d(0, 0); property vector4d color: ";
    add({"SmokeBlack", "smoke", smokeUniforms + "Qt.vector4d(0, 0, 0, 1)",
         [](const Textures& t, float u, float v) { return t.source.at(u, v); }});
    Case dark{"SmokeBeyondTheLight", "smoke", smokeUniforms + "Qt.vector4d(1, 1, 1, 1)",
              [](const Textures& t, float u, float v)
              {
                  // The time must equal the one in smokeUniforms, since the position of the light
                  // is computed from it.
                  const float time = 7.5f;
                  const float lx =
                      0.5f + 0.2f * (std::sin(1.2f * time + 50) + 0.6f * std::cos(0.4f * time + 10));
                  const float ly =
                      0.5f + 0.2f * (0.8f * std::sin(1.2f * time + 100) - 0.2f * std::cos(0.2f * time + 20));
                  // The intensity reaches 0 at a distance of 0.4 from the light. Pixels count only
                  // from about 0.41 on, a small margin for rounding in the shader; nearer ones
                  // return NaN, which the test takes as no statement.
                  const float intensity = 0.7f * (1 - 2.5f * std::hypot(u - lx, v - ly));
                  if (intensity > -0.02f)
                      return Rgba{NAN, NAN, NAN, NAN};
                  return t.source.at(u, v);
              }};
    // Much of the picture lies within the light's reach, so the usual share of 0.9 could not be
    // met.
    dark.covered = 0.2f;
    add(std::move(dark));
    // Dust screened over the picture: both premultiplied, the screen of their straight colours.
    add({"Dust", "dust",
         "property variant median: reference; property real blendOpacity: 0.5; property real lod: 5",
         [](const Textures& t, float u, float v)
         {
             const Rgba base = t.source.at(u, v), dust = t.reference.at(u, v);
             // The median texture is the reference picture too, and one sample from its middle
             // stands for the whole.
             const float m = luma(t.reference.at(0.5f, 0.5f));
             // The dust is strengthened where the picture is bright: not at all below half the
             // median, fully from the median on. Halfway between, k and the curve are both 0.5.
             const float k = std::clamp((luma(base) - m / 2) / (m - m / 2), 0.0f, 1.0f);
             const float bright = k * k * (3 - 2 * k);
             const Rgba b = straight(base), d = straight(dust);
             Rgba out{};
             for (int i = 0; i < 3; ++i)
             {
                 const float screen = 1 - (1 - b[i]) * (1 - d[i] * (1 + 5 * m * bright));
                 out[i] = std::clamp(mixf(base[i], screen * base[3], 0.5f * dust[3]), 0.0f, base[3]);
             }
             out[3] = base[3];
             return out;
         }});
    return list;
}

class ShaderPassTest : public ::testing::TestWithParam<Case>
{
protected:
    // The pass drawn over the fixtures, read back premultiplied.
    QImage render(const Case& c)
    {
        QQmlEngine engine;
        // The engine takes ownership of the provider, so it is not deleted here.
        engine.addImageProvider(QStringLiteral("fixture"), new FixtureProvider);
        QQuickWindow window;
        window.resize(side, side);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        // The four texts are inserted by one call, so a percent sign inside one of them is not
        // taken for a placeholder. Semicolons become line breaks, which puts each uniform on a
        // line of its own.
        const QString qml =
            QStringLiteral(R"(import QtQuick
Item {
    width: 64; height: 64
    Image { id: source; source: "image://fixture/%3"; visible: false; smooth: true }
    Image { id: reference; source: "image://fixture/%4"; visible: false; smooth: true }
    ShaderEffect {
        objectName: "pass"
        width: 64; height: 64
        property variant source: source
        property variant reference: reference
        property variant mask: reference
        %1
        fragmentShader: "qrc:/Main/src/shader/%2.frag.qsb"
    }
})")
                .arg(QString::fromStdString(c.uniforms).replace(QLatin1Char(';'), QLatin1Char('\n')),
                     QString::fromLatin1(c.shader), QString::fromStdString(c.sourceId),
                     QString::fromStdString(c.referenceId));
        QQmlComponent component(&engine);
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/shader_pass_test.qml")));
        // The root is declared after the engine and the window, so it is destroyed before them.
        // setParentItem below only places it in the scene; ownership stays with this pointer.
        std::unique_ptr<QObject> root(component.create());
        if (!root)
        {
            // A QML error is reported with its text. The null image returned then fails the size
            // check in the test, so no pixel is read from it.
            ADD_FAILURE() << component.errorString().toStdString();
            return {};
        }
        auto* item = qobject_cast<QQuickItem*>(root.get());
        item->setParentItem(window.contentItem());
        auto* pass = item->findChild<QQuickItem*>(QStringLiteral("pass"));
        // The first frame uploads the fixtures; the grab then draws the pass by itself.
        const vevo::testsupport::FrameCount frames(&window);
        // An idle window draws no frame by itself; the update asks for the one that the wait below
        // counts on.
        window.update();
        EXPECT_TRUE(QTest::qWaitFor([&frames] { return frames() > 0; }, 30000));
        QSharedPointer<QQuickItemGrabResult> grab = pass->grabToImage(QSize(side, side));
        EXPECT_TRUE(grab);
        if (!grab)
            return {};
        // The grab is finished by the event loop, which does not run before wait, so the spy is in
        // place when the signal comes.
        QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
        EXPECT_TRUE(ready.wait(30000));
        // The format matches the fixtures', so pixel returns premultiplied values on both sides of
        // the comparison.
        return grab->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
};

TEST_P(ShaderPassTest, MatchesTheReference)
{
    const Case& c = GetParam();
    const QImage out = render(c);
    ASSERT_EQ(out.size(), QSize(side, side));
    const Textures plain{{makeFixture(QString::fromStdString(c.sourceId))},
                         {makeFixture(QString::fromStdString(c.referenceId))}};
    Textures low = plain, high = plain;
    // The nudge of 0.002 is about half a step of an 8-bit channel, roughly what rounding can move
    // an input by.
    low.source.nudge = low.reference.nudge = -0.002f;
    high.source.nudge = high.reference.nudge = 0.002f;
    constexpr float tolerance = 2.0f / 255 + 1e-4f;
    int compared = 0;
    int mismatches = 0;
    QString first;
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            // Pixel centres fall exactly on texel centres, so a reference that reads only its own
            // position gets the plain texel without interpolation.
            const float u = (x + 0.5f) / side, v = (y + 0.5f) / side;
            Rgba expected = c.reference(plain, u, v);
            // Alpha alone carries the mark, so a reference that wants a pixel left out must put
            // NaN there.
            if (std::isnan(expected[3]))
                continue;
            const Rgba a = c.reference(low, u, v), b = c.reference(high, u, v);
            bool step = false;
            for (int i = 0; i < 4; ++i)
            {
                expected[i] = std::clamp(expected[i], 0.0f, 1.0f);
                // If the two nudged results differ by more than 0.05 in a channel, the pixel sits
                // on a jump. With a threshold of 0.3, a luma of 0.301 gives black on one side and
                // the colour on the other. Both are cut to 0 to 1 first, because differences
                // outside the range cannot show.
                step = step || std::fabs(std::clamp(a[i], 0.0f, 1.0f) - std::clamp(b[i], 0.0f, 1.0f)) > 0.05f;
            }
            if (step)
                continue;
            ++compared;
            const QRgb p = out.pixel(x, y);
            const Rgba got{qRed(p) / 255.0f, qGreen(p) / 255.0f, qBlue(p) / 255.0f, qAlpha(p) / 255.0f};
            for (int i = 0; i < 4; ++i)
            {
                if (std::fabs(got[i] - expected[i]) > tolerance)
                {
                    // The position and values of the first bad pixel are kept for the message. The
                    // break counts a pixel once, however many of its channels differ.
                    if (mismatches++ == 0)
                        first = QStringLiteral("(%1, %2) channel %3: %4, expected %5")
                                    .arg(x)
                                    .arg(y)
                                    .arg(i)
                                    .arg(got[i] * 255)
                                    .arg(expected[i] * 255);
                    break;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << first.toStdString();
    // Guards against a test that passes because nearly everything was left out. At a share of 0.9,
    // at least 3687 of the 4096 pixels must have been compared.
    EXPECT_GT(compared, int(side * side * c.covered));
}

INSTANTIATE_TEST_SUITE_P(Passes, ShaderPassTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Every shader of the layers is in the resources: forty-four sources (one of them built twice) and the nine
// blend modes.
TEST(ShaderResources, AllAreBuilt)
{
    const QStringList built =
        QDir(QStringLiteral(":/Main/src/shader")).entryList({QStringLiteral("*.frag.qsb")});
    // The count is exact, so adding or removing a shader means changing it here. The names below
    // then catch a set of the right size that lacks one of them.
    EXPECT_EQ(built.size(), 54) << built.join(QLatin1Char(' ')).toStdString();
    for (const char* name :
         {"mix", "colorize", "blur", "blend", "fisheye", "circular_blur", "halftone", "vignette"})
        EXPECT_TRUE(built.contains(QLatin1String(name) + QLatin1String(".frag.qsb"))) << name;
}

// The half-opaque-white picture averages to opaque mid-grey through the two passes.
TEST(ShaderAverage, HalfWhiteIsMidGrey)
{
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(side, side);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    QQmlComponent component(&engine);
    // The picture is white on its left half and transparent on its right. The first effect reads
    // it and the second reads the first, each through a layer that turns a hidden item into a
    // texture.
    component.setData(R"(import QtQuick
Item {
    width: 10; height: 10
    Item {
        id: picture
        width: 10; height: 10
        visible: false
        layer.enabled: true
        Rectangle { width: 5; height: 10; color: "white" }
    }
    ShaderEffect {
        id: rows
        width: 10; height: 10
        visible: false
        layer.enabled: true
        property variant source: picture
        property size resolution: Qt.size(width, height)
        property int isMainProcess: 0
        fragmentShader: "qrc:/Main/src/shader/blend.frag.qsb"
    }
    ShaderEffect {
        objectName: "pass"
        width: 10; height: 10
        property variant source: rows
        property size resolution: Qt.size(width, height)
        property int isMainProcess: 1
        fragmentShader: "qrc:/Main/src/shader/blend.frag.qsb"
    }
})",
                      QUrl(QStringLiteral("qrc:/shader_average_test.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(root.get());
    item->setParentItem(window.contentItem());
    QSharedPointer<QQuickItemGrabResult> grab =
        item->findChild<QQuickItem*>(QStringLiteral("pass"))->grabToImage(QSize(10, 10));
    ASSERT_TRUE(grab);
    QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
    ASSERT_TRUE(ready.wait(30000));
    const QImage out = grab->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The average covers the whole picture, so each pixel must show the same grey, on the formerly
    // white side as on the transparent one. Half of 255 is 127.5, hence 128 with a little room,
    // while the alpha must be full.
    for (QPoint at : {QPoint(0, 0), QPoint(9, 0), QPoint(4, 7), QPoint(9, 9)})
    {
        const QRgb p = out.pixel(at);
        EXPECT_NEAR(qRed(p), 128, 2);
        EXPECT_NEAR(qGreen(p), 128, 2);
        EXPECT_NEAR(qBlue(p), 128, 2);
        EXPECT_EQ(qAlpha(p), 255);
    }
}

} // namespace
