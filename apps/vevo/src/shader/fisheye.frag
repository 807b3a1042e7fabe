#version 440
// A barrel or pincushion lens about a movable centre, resampled with edge-adaptive upsampling that zooms about that centre and filters the alpha like the colour.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    float distortion;
    float distortionCenterX;
    float distortionCenterY;
    float resolutionScale;
    int centerPointVisible;
    int screenProportion;
};
layout(binding = 1) uniform sampler2D source;

float luma(vec4 c)
{
    return c.b * 0.5 + (c.r * 0.5 + c.g);
}

// One of the four bilinear quadrants' votes for the edge direction and its length.
void easuSet(inout vec2 dir, inout float len, float w, float lA, float lB, float lC, float lD, float lE)
{
    float dc = lD - lC;
    float cb = lC - lB;
    float lenX = max(abs(dc), abs(cb));
    lenX = lenX > 0.0 ? 1.0 / lenX : 0.0;
    float dirX = lD - lB;
    dir.x += dirX * w;
    lenX = clamp(abs(dirX) * lenX, 0.0, 1.0);
    len += lenX * lenX * w;
    float ec = lE - lC;
    float ca = lC - lA;
    float lenY = max(abs(ec), abs(ca));
    lenY = lenY > 0.0 ? 1.0 / lenY : 0.0;
    float dirY = lE - lA;
    dir.y += dirY * w;
    lenY = clamp(abs(dirY) * lenY, 0.0, 1.0);
    len += lenY * lenY * w;
}

void easuTap(inout vec4 sum, inout float weights, vec2 off, vec2 dir, vec2 len, float lob, float clp, vec4 c)
{
    vec2 v = vec2(off.x * dir.x + off.y * dir.y, -off.x * dir.y + off.y * dir.x) * len;
    float d2 = min(dot(v, v), clp);
    float wB = 2.0 / 5.0 * d2 - 1.0;
    float wA = lob * d2 - 1.0;
    wB *= wB;
    wA *= wA;
    wB = 25.0 / 16.0 * wB - (25.0 / 16.0 - 1.0);
    float w = wB * wA;
    sum += c * w;
    weights += w;
}

vec4 fetch(vec2 texel)
{
    return texture(source, (texel + 0.5) / resolution);
}

// The picture at position (in input texels) through the twelve-tap filter.
vec4 easu(vec2 position)
{
    vec2 pp = position - 0.5;
    vec2 fp = floor(pp);
    pp -= fp;
    vec4 b = fetch(fp + vec2(0.0, -1.0));
    vec4 c = fetch(fp + vec2(1.0, -1.0));
    vec4 e = fetch(fp + vec2(-1.0, 0.0));
    vec4 f = fetch(fp);
    vec4 g = fetch(fp + vec2(1.0, 0.0));
    vec4 h = fetch(fp + vec2(2.0, 0.0));
    vec4 i = fetch(fp + vec2(-1.0, 1.0));
    vec4 j = fetch(fp + vec2(0.0, 1.0));
    vec4 k = fetch(fp + vec2(1.0, 1.0));
    vec4 l = fetch(fp + vec2(2.0, 1.0));
    vec4 n = fetch(fp + vec2(0.0, 2.0));
    vec4 o = fetch(fp + vec2(1.0, 2.0));
    float bL = luma(b), cL = luma(c), eL = luma(e), fL = luma(f), gL = luma(g), hL = luma(h);
    float iL = luma(i), jL = luma(j), kL = luma(k), lL = luma(l), nL = luma(n), oL = luma(o);
    vec2 dir = vec2(0.0);
    float len = 0.0;
    easuSet(dir, len, (1.0 - pp.x) * (1.0 - pp.y), bL, eL, fL, gL, jL);
    easuSet(dir, len, pp.x * (1.0 - pp.y), cL, fL, gL, hL, kL);
    easuSet(dir, len, (1.0 - pp.x) * pp.y, fL, iL, jL, kL, nL);
    easuSet(dir, len, pp.x * pp.y, gL, jL, kL, lL, oL);
    float dirR = dot(dir, dir);
    bool zero = dirR < 1.0 / 32768.0;
    dir = zero ? vec2(1.0, 0.0) : dir * inversesqrt(dirR);
    len = len * 0.5;
    len *= len;
    float stretch = dot(dir, dir) / max(abs(dir.x), abs(dir.y));
    vec2 len2 = vec2(1.0 + (stretch - 1.0) * len, 1.0 - 0.5 * len);
    float lob = 0.5 + ((1.0 / 4.0 - 0.04) - 0.5) * len;
    float clp = 1.0 / lob;
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    easuTap(sum, weights, vec2(0.0, -1.0) - pp, dir, len2, lob, clp, b);
    easuTap(sum, weights, vec2(1.0, -1.0) - pp, dir, len2, lob, clp, c);
    easuTap(sum, weights, vec2(-1.0, 1.0) - pp, dir, len2, lob, clp, i);
    easuTap(sum, weights, vec2(0.0, 1.0) - pp, dir, len2, lob, clp, j);
    easuTap(sum, weights, vec2(0.0, 0.0) - pp, dir, len2, lob, clp, f);
    easuTap(sum, weights, vec2(-1.0, 0.0) - pp, dir, len2, lob, clp, e);
    easuTap(sum, weights, vec2(1.0, 1.0) - pp, dir, len2, lob, clp, k);
    easuTap(sum, weights, vec2(2.0, 1.0) - pp, dir, len2, lob, clp, l);
    easuTap(sum, weights, vec2(2.0, 0.0) - pp, dir, len2, lob, clp, h);
    easuTap(sum, weights, vec2(1.0, 0.0) - pp, dir, len2, lob, clp, g);
    easuTap(sum, weights, vec2(1.0, 2.0) - pp, dir, len2, lob, clp, o);
    easuTap(sum, weights, vec2(0.0, 2.0) - pp, dir, len2, lob, clp, n);
    vec4 lowest = min(min(f, g), min(j, k));
    vec4 highest = max(max(f, g), max(j, k));
    return clamp(sum / weights, lowest, highest);
}

void main()
{
    float prop = screenProportion != 0 ? resolution.x / resolution.y : 1.0;
    vec2 p = vec2(qt_TexCoord0.x, qt_TexCoord0.y / prop);
    vec2 c = vec2(distortionCenterX, distortionCenterY / prop);
    vec2 d = p - c;
    float r = length(d);
    vec2 m = vec2(abs(distortionCenterX - 0.5) + 0.5, (abs(distortionCenterY - 0.5) + 0.5) / prop);
    float k = distortion >= 0.0 ? distortion * 0.45 : distortion * 0.12;
    float power = 2.0 * 3.14159265 / (2.0 * length(m)) * k;
    float bind = power >= 0.0 ? length(m) : (prop >= 1.0 ? m.y : m.x);
    vec2 direction = r > 0.0 ? d / r : vec2(0.0);
    vec2 uv = p;
    if (power > 0.0)
        uv = c + direction * tan(r * power) * bind / tan(bind * power);
    else if (power < 0.0)
        uv = c + direction * atan(10.0 * r * -power) * bind / atan(10.0 * -power * bind);
    uv.y *= prop;
    // The output position scaled about the centre, so that the magnification zooms into it.
    vec2 centre = vec2(distortionCenterX, distortionCenterY) * resolution;
    vec2 position = (uv * resolution - centre) / max(resolutionScale, 1e-3) + centre;
    vec4 color = easu(position);
    if (centerPointVisible != 0) {
        vec2 fromCentre = qt_TexCoord0 - vec2(distortionCenterX, distortionCenterY);
        fromCentre.x *= resolution.x / resolution.y;
        float marker = 1.0 - smoothstep(0.004, 0.006, length(fromCentre));
        color = mix(color, vec4(1.0, 0.0, 0.0, 1.0), marker);
    }
    fragColor = color;
}
