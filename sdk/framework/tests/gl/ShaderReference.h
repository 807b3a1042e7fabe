/*
 * Computes the pixel one draw should leave behind. Expected is the entry point: it forms the
 * drawable's colour with DrawableTerm, applies the mask, and then follows one of two paths. Normal
 * with Over and colour types 1 and 2 use the fixed-function blend equations on premultiplied
 * values; the rest go through ToStraight, ColorBlend and AlphaBlend. Both paths return a
 * premultiplied colour, so the result can be compared directly with a pixel that was read back.
 */
#pragma once

// The drawing formulas evaluated on the CPU, to compare with what the programs draw.

#include <algorithm>
#include <cmath>

#include "GlFixture.h"

namespace gltest
{

struct Rgb3
{
    float r, g, b;
};

/** Multiply and screen colour, then the base colour: the colour every drawing program starts from. */
inline Rgba DrawableTerm(Rgba t, const Rgba& multiply, const Rgba& screen, const Rgba& base,
                         bool premultiplied)
{
    for (int i = 0; i < 3; ++i)
    {
        t[i] *= multiply[i];
    }
    for (int i = 0; i < 3; ++i)
    {
        // With premultiplied input the screen colour is weighted by alpha, so the result stays
        // premultiplied. For t = 0.1, alpha 0.5 and a white screen it is 0.1 + 0.5 - 0.1 = 0.5;
        // the straight form gives 1.
        t[i] =
            premultiplied ? t[i] + screen[i] * t[3] - t[i] * screen[i] : t[i] + screen[i] - t[i] * screen[i];
    }
    return {t[0] * base[0], t[1] * base[1], t[2] * base[2], t[3] * base[3]};
}

inline Rgba ToStraight(const Rgba& x)
{
    // Nearly transparent colours become black instead of being divided by almost zero; alpha is
    // passed on unchanged.
    if (std::fabs(x[3]) < 0.00001f)
    {
        return {0.0f, 0.0f, 0.0f, x[3]};
    }
    return {x[0] / x[3], x[1] / x[3], x[2] / x[3], x[3]};
}

inline float Lum(Rgb3 c)
{
    // The weights add up to 1, so adding the same amount to all channels raises the result by that
    // amount. SetLum relies on this.
    return 0.30f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Pulls the channels towards the luminosity until they fit 0 to 1, keeping the luminosity itself.
// For (1.2, 0.5, 0.5), l is 0.71, red becomes 0.71 + 0.49 * 0.29 / 0.49 = 1 and the others about
// 0.586.
inline Rgb3 ClipColor(Rgb3 c)
{
    const float l = Lum(c);
    const float n = std::min({c.r, c.g, c.b});
    const float x = std::max({c.r, c.g, c.b});
    if (n < 0.0f)
    {
        c = {l + (c.r - l) * l / (l - n), l + (c.g - l) * l / (l - n), l + (c.b - l) * l / (l - n)};
    }
    if (x > 1.0f)
    {
        c = {l + (c.r - l) * (1.0f - l) / (x - l), l + (c.g - l) * (1.0f - l) / (x - l),
             l + (c.b - l) * (1.0f - l) / (x - l)};
    }
    return c;
}

inline Rgb3 SetLum(Rgb3 c, float l)
{
    const float d = l - Lum(c);
    return ClipColor({c.r + d, c.g + d, c.b + d});
}

// Stretches the channels so that the smallest is 0 and the largest is s, keeping their order.
// (0.8, 0.4, 0.2) with s = 0.3 gives (0.3, 0.1, 0). A grey has no spread and becomes black, which
// also avoids dividing by zero.
inline Rgb3 SetSat(Rgb3 c, float s)
{
    const float x = std::max({c.r, c.g, c.b});
    const float n = std::min({c.r, c.g, c.b});
    const float mid = c.r + c.g + c.b - x - n;
    const float outMax = n < x ? s : 0.0f;
    const float outMid = n < x ? (mid - n) * s / (x - n) : 0.0f;
    const float outMin = 0.0f;
    // Exact comparison works because x is a copy of one of the channels. On a tie the middle value
    // equals the largest, so it does not matter which channel is matched first.
    if (c.r == x)
    {
        return c.b < c.g ? Rgb3{outMax, outMid, outMin} : Rgb3{outMax, outMin, outMid};
    }
    if (c.g == x)
    {
        return c.r < c.b ? Rgb3{outMin, outMax, outMid} : Rgb3{outMid, outMax, outMin};
    }
    return c.g < c.r ? Rgb3{outMid, outMin, outMax} : Rgb3{outMin, outMid, outMax};
}

/** One channel of the separable colour blends 5 to 13. */
inline float BlendChannel(int selector, float cs, float cd)
{
    switch (selector)
    {
    case 5:
        // A full destination is tested before an empty source, so cs = 0 with cd = 1 gives 1 and
        // not 0. The second test keeps the division below away from zero.
        if (std::fabs(cd - 1.0f) < 0.000001f)
            return 1.0f;
        if (std::fabs(cs) < 0.000001f)
            return 0.0f;
        return 1.0f - std::min(1.0f, (1.0f - cd) / cs);
    case 6:
        return std::max(0.0f, cs + cd - 1.0f);
    case 7:
        return std::max(cs, cd);
    case 8:
        return cs + cd - cs * cd;
    case 9:
        // An empty destination wins over a full source here, so cs = 1 with cd = 0 gives 0.
        if (cd <= 0.0f)
            return 0.0f;
        if (cs == 1.0f)
            return 1.0f;
        return std::min(1.0f, cd / (1.0f - cs));
    case 10:
        // Branches on the destination; case 12 uses the same two formulas but branches on the
        // source.
        return cd < 0.5f ? 2.0f * cs * cd : 1.0f - 2.0f * (1.0f - cs) * (1.0f - cd);
    case 11:
        if (cs <= 0.5f)
            return cd - (1.0f - 2.0f * cs) * cd * (1.0f - cd);
        if (cd <= 0.25f)
            return cd + (2.0f * cs - 1.0f) * cd * ((16.0f * cd - 12.0f) * cd + 3.0f);
        return cd + (2.0f * cs - 1.0f) * (std::sqrt(cd) - cd);
    case 12:
        return cs < 0.5f ? 2.0f * cs * cd : 1.0f - 2.0f * (1.0f - cs) * (1.0f - cd);
    case 13:
        return cs < 0.5f ? std::max(0.0f, 2.0f * cs + cd - 1.0f) : std::min(1.0f, 2.0f * (cs - 0.5f) + cd);
    default:
        return 0.0f;
    }
}

inline Rgb3 ColorBlend(int selector, Rgb3 s, Rgb3 d)
{
    switch (selector)
    {
    case 0:
        return s;
    case 1:
        return {std::min(s.r + d.r, 1.0f), std::min(s.g + d.g, 1.0f), std::min(s.b + d.b, 1.0f)};
    case 2:
        // Unlike selector 1 the sum is not capped, so it may exceed 1 before AlphaBlend weights
        // it.
        return {s.r + d.r, s.g + d.g, s.b + d.b};
    case 3:
        return {std::min(s.r, d.r), std::min(s.g, d.g), std::min(s.b, d.b)};
    case 4:
        return {s.r * d.r, s.g * d.g, s.b * d.b};
    case 14:
        return SetLum(SetSat(s, std::max({d.r, d.g, d.b}) - std::min({d.r, d.g, d.b})), Lum(d));
    case 15:
        return SetLum(s, Lum(d));
    default:
        return {BlendChannel(selector, s.r, d.r), BlendChannel(selector, s.g, d.g),
                BlendChannel(selector, s.b, d.b)};
    }
}

// Weights three areas: p1 where both overlap, p2 source only, p3 destination only. Their sum is
// the resulting alpha. With alphas 0.6 and 0.7, selector 0 gives 0.42 + 0.18 + 0.28 = 0.88, and
// selector 1 leaves out p2 and keeps 0.7.
inline Rgba AlphaBlend(int selector, Rgb3 color, const Rgba& s, const Rgba& d)
{
    const float as = s[3];
    const float ad = d[3];
    float p1 = 0.0f, p2 = 0.0f, p3 = 0.0f;
    switch (selector)
    {
    case 0:
        p1 = as * ad, p2 = as * (1.0f - ad), p3 = ad * (1.0f - as);
        break;
    case 1:
        p1 = as * ad, p3 = ad * (1.0f - as);
        break;
    case 2:
        p3 = ad * (1.0f - as);
        break;
    case 3:
        p1 = std::min(as, ad), p2 = std::max(as - ad, 0.0f), p3 = std::max(ad - as, 0.0f);
        break;
    case 4:
        p1 = std::max(as + ad - 1.0f, 0.0f), p2 = std::min(as, 1.0f - ad), p3 = std::min(ad, 1.0f - as);
        break;
    }
    return {color.r * p1 + s[0] * p2 + d[0] * p3, color.g * p1 + s[1] * p2 + d[1] * p3,
            color.b * p1 + s[2] * p2 + d[2] * p3, p1 + p2 + p3};
}

/** What one drawable draws over destination (premultiplied) for its colour and alpha blend types. */
struct DrawCase
{
    Rgba texel;
    Rgba multiply;
    Rgba screen;
    Rgba base;
    bool premultiplied;
    int maskKind; // 0 none, 1 masked, 2 inverted
    float mask;   // m
    int colorType;
    int alphaType;
    Rgba destination;
};

inline Rgba Expected(const DrawCase& k)
{
    const Rgba c = DrawableTerm(k.texel, k.multiply, k.screen, k.base, k.premultiplied);
    const float m = k.maskKind == 0 ? 1.0f : (k.maskKind == 2 ? 1.0f - k.mask : k.mask);
    const Rgba& d = k.destination;
    const bool fixedNormal = k.colorType == 0 && k.alphaType == 0;
    // Colour types 1 and 2 take this path whatever their alpha type is.
    if (fixedNormal || k.colorType == 1 || k.colorType == 2)
    {
        Rgba s = k.premultiplied ? c : Rgba{c[0] * c[3], c[1] * c[3], c[2] * c[3], c[3]};
        for (float& v : s)
        {
            // The mask scales all four channels because s is premultiplied. The clamp comes before
            // blending, as OpenGL does for a normalised colour buffer.
            v = std::clamp(v * m, 0.0f, 1.0f);
        }
        if (fixedNormal)
        {
            return {s[0] + d[0] * (1 - s[3]), s[1] + d[1] * (1 - s[3]), s[2] + d[2] * (1 - s[3]),
                    s[3] + d[3] * (1 - s[3])};
        }
        if (k.colorType == 1)
        {
            return {s[0] + d[0], s[1] + d[1], s[2] + d[2], d[3]};
        }
        return {s[0] * d[0] + d[0] * (1 - s[3]), s[1] * d[1] + d[1] * (1 - s[3]),
                s[2] * d[2] + d[2] * (1 - s[3]), d[3]};
    }
    Rgba s = k.premultiplied ? ToStraight(c) : c;
    // The colour is straight on this path, so the mask may scale only alpha.
    s[3] *= m;
    const Rgba dd = ToStraight(d);
    // Types 3 to 17 map to selectors 1 to 15, so type 6 becomes 4, the product. Type 0 gets here
    // only with an alpha type other than 0.
    const int colorSelector = k.colorType == 0 ? 0 : k.colorType - 2;
    return AlphaBlend(k.alphaType, ColorBlend(colorSelector, {s[0], s[1], s[2]}, {dd[0], dd[1], dd[2]}), s,
                      dd);
}

} // namespace gltest
