#version 440
// Camera shake: the picture read at an offset given by 2-D Perlin noise at the moving noise
// position; beyond the picture's edge, black for whole pictures and transparency for the model.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 offset;
    float amplitudeX;
    float amplitudeY;
    float outerOpacity;
};
layout(binding = 1) uniform sampler2D source;

vec4 mod289(vec4 x)
{
    return x - floor(x * (1.0 / 289.0)) * 289.0;
}

vec4 permute(vec4 x)
{
    return mod289(((x * 34.0) + 10.0) * x);
}

vec4 taylorInvSqrt(vec4 r)
{
    return 1.79284291400159 - 0.85373472095314 * r;
}

vec2 fade(vec2 t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// Classic Perlin noise in two dimensions.
float perlin(vec2 p)
{
    vec4 pi = mod289(floor(p.xyxy) + vec4(0.0, 0.0, 1.0, 1.0));
    vec4 pf = fract(p.xyxy) - vec4(0.0, 0.0, 1.0, 1.0);
    vec4 ix = pi.xzxz;
    vec4 iy = pi.yyww;
    vec4 fx = pf.xzxz;
    vec4 fy = pf.yyww;
    vec4 i = permute(permute(ix) + iy);
    vec4 gx = fract(i * (1.0 / 41.0)) * 2.0 - 1.0;
    vec4 gy = abs(gx) - 0.5;
    gx = gx - floor(gx + 0.5);
    vec2 g00 = vec2(gx.x, gy.x);
    vec2 g10 = vec2(gx.y, gy.y);
    vec2 g01 = vec2(gx.z, gy.z);
    vec2 g11 = vec2(gx.w, gy.w);
    vec4 norm = taylorInvSqrt(vec4(dot(g00, g00), dot(g01, g01), dot(g10, g10), dot(g11, g11)));
    g00 *= norm.x;
    g01 *= norm.y;
    g10 *= norm.z;
    g11 *= norm.w;
    float n00 = dot(g00, vec2(fx.x, fy.x));
    float n10 = dot(g10, vec2(fx.y, fy.y));
    float n01 = dot(g01, vec2(fx.z, fy.z));
    float n11 = dot(g11, vec2(fx.w, fy.w));
    vec2 f = fade(pf.xy);
    vec2 nx = mix(vec2(n00, n01), vec2(n10, n11), f.x);
    return 2.3 * mix(nx.x, nx.y, f.y);
}

void main()
{
    vec2 uv = qt_TexCoord0 + vec2(amplitudeX * perlin(vec2(offset.x)), amplitudeY * perlin(vec2(offset.y)));
    bool inside = all(greaterThanEqual(uv, vec2(0.0))) && all(lessThanEqual(uv, vec2(1.0)));
    fragColor = (inside ? texture(source, uv) : vec4(0.0, 0.0, 0.0, outerOpacity)) * qt_Opacity;
}
