// Colour blend library, appended to the shader-blending fragment sources after the line that
// defines VTR_COLOR_BLEND_MODE: 0 Normal, 1 Add, 2 AddGlow, 3 Darken, 4 Multiply, 5 ColorBurn,
// 6 LinearBurn, 7 Lighten, 8 Screen, 9 ColorDodge, 10 Overlay, 11 SoftLight, 12 HardLight,
// 13 LinearLight, 14 Hue, 15 Color. Both colours are straight.

#ifndef VTR_COLOR_BLEND_MODE
#error not define symbol: VTR_COLOR_BLEND_MODE.
#endif

vec4 ConvertPremultipliedToStraight(vec4 source)
{
    if (abs(source.a) < 0.00001)
    {
        return vec4(0.0, 0.0, 0.0, source.a);
    }
    return vec4(source.rgb / source.a, source.a);
}

#if VTR_COLOR_BLEND_MODE == 0
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return colorSource;
}
#elif VTR_COLOR_BLEND_MODE == 1
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return min(colorSource + colorDestination, 1.0);
}
#elif VTR_COLOR_BLEND_MODE == 2
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return colorSource + colorDestination;
}
#elif VTR_COLOR_BLEND_MODE == 3
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return min(colorSource, colorDestination);
}
#elif VTR_COLOR_BLEND_MODE == 4
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return colorSource * colorDestination;
}
#elif VTR_COLOR_BLEND_MODE == 5
float ColorBurnChannel(float cs, float cd)
{
    if (abs(cd - 1.0) < 0.000001)
    {
        return 1.0;
    }
    if (abs(cs) < 0.000001)
    {
        return 0.0;
    }
    return 1.0 - min(1.0, (1.0 - cd) / cs);
}
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return vec3(ColorBurnChannel(colorSource.r, colorDestination.r),
                ColorBurnChannel(colorSource.g, colorDestination.g),
                ColorBurnChannel(colorSource.b, colorDestination.b));
}
#elif VTR_COLOR_BLEND_MODE == 6
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return max(vec3(0.0), colorSource + colorDestination - 1.0);
}
#elif VTR_COLOR_BLEND_MODE == 7
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return max(colorSource, colorDestination);
}
#elif VTR_COLOR_BLEND_MODE == 8
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return colorSource + colorDestination - colorSource * colorDestination;
}
#elif VTR_COLOR_BLEND_MODE == 9
float ColorDodgeChannel(float cs, float cd)
{
    if (cd <= 0.0)
    {
        return 0.0;
    }
    if (cs == 1.0)
    {
        return 1.0;
    }
    return min(1.0, cd / (1.0 - cs));
}
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return vec3(ColorDodgeChannel(colorSource.r, colorDestination.r),
                ColorDodgeChannel(colorSource.g, colorDestination.g),
                ColorDodgeChannel(colorSource.b, colorDestination.b));
}
#elif VTR_COLOR_BLEND_MODE == 10
float OverlayChannel(float cs, float cd)
{
    if (cd < 0.5)
    {
        return 2.0 * cs * cd;
    }
    return 1.0 - 2.0 * (1.0 - cs) * (1.0 - cd);
}
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return vec3(OverlayChannel(colorSource.r, colorDestination.r),
                OverlayChannel(colorSource.g, colorDestination.g),
                OverlayChannel(colorSource.b, colorDestination.b));
}
#elif VTR_COLOR_BLEND_MODE == 11
float SoftLightChannel(float cs, float cd)
{
    if (cs <= 0.5)
    {
        return cd - (1.0 - 2.0 * cs) * cd * (1.0 - cd);
    }
    if (cd <= 0.25)
    {
        return cd + (2.0 * cs - 1.0) * cd * ((16.0 * cd - 12.0) * cd + 3.0);
    }
    return cd + (2.0 * cs - 1.0) * (sqrt(cd) - cd);
}
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return vec3(SoftLightChannel(colorSource.r, colorDestination.r),
                SoftLightChannel(colorSource.g, colorDestination.g),
                SoftLightChannel(colorSource.b, colorDestination.b));
}
#elif VTR_COLOR_BLEND_MODE == 12
float HardLightChannel(float cs, float cd)
{
    if (cs < 0.5)
    {
        return 2.0 * cs * cd;
    }
    return 1.0 - 2.0 * (1.0 - cs) * (1.0 - cd);
}
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return vec3(HardLightChannel(colorSource.r, colorDestination.r),
                HardLightChannel(colorSource.g, colorDestination.g),
                HardLightChannel(colorSource.b, colorDestination.b));
}
#elif VTR_COLOR_BLEND_MODE == 13
float LinearLightChannel(float cs, float cd)
{
    if (cs < 0.5)
    {
        return max(0.0, 2.0 * cs + cd - 1.0);
    }
    return min(1.0, 2.0 * (cs - 0.5) + cd);
}
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return vec3(LinearLightChannel(colorSource.r, colorDestination.r),
                LinearLightChannel(colorSource.g, colorDestination.g),
                LinearLightChannel(colorSource.b, colorDestination.b));
}
#elif VTR_COLOR_BLEND_MODE == 14 || VTR_COLOR_BLEND_MODE == 15
// The non-separable modes: luminosity, saturation and the clipping back into the colour cube.
float Lum(vec3 c)
{
    return 0.30 * c.r + 0.59 * c.g + 0.11 * c.b;
}

vec3 ClipColor(vec3 c)
{
    float l = Lum(c);
    float n = min(min(c.r, c.g), c.b);
    float x = max(max(c.r, c.g), c.b);
    if (n < 0.0)
    {
        c = l + (c - l) * l / (l - n);
    }
    if (x > 1.0)
    {
        c = l + (c - l) * (1.0 - l) / (x - l);
    }
    return c;
}

vec3 SetLum(vec3 c, float l)
{
    return ClipColor(c + (l - Lum(c)));
}

#if VTR_COLOR_BLEND_MODE == 14
float Sat(vec3 c)
{
    return max(max(c.r, c.g), c.b) - min(min(c.r, c.g), c.b);
}

vec3 SetSat(vec3 c, float s)
{
    float x = max(max(c.r, c.g), c.b);
    float n = min(min(c.r, c.g), c.b);
    float mid = c.r + c.g + c.b - x - n;
    float outMax = 0.0;
    float outMid = 0.0;
    float outMin = 0.0;
    if (n < x)
    {
        outMax = s;
        outMid = (mid - n) * s / (x - n);
    }
    if (c.r == x)
    {
        return c.b < c.g ? vec3(outMax, outMid, outMin) : vec3(outMax, outMin, outMid);
    }
    if (c.g == x)
    {
        return c.r < c.b ? vec3(outMin, outMax, outMid) : vec3(outMid, outMax, outMin);
    }
    return c.g < c.r ? vec3(outMid, outMin, outMax) : vec3(outMin, outMid, outMax);
}

vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return SetLum(SetSat(colorSource, Sat(colorDestination)), Lum(colorDestination));
}
#else
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination)
{
    return SetLum(colorSource, Lum(colorDestination));
}
#endif
#else
#error not supported blend function.
#endif
