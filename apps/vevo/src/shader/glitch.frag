#version 440
// Digital glitch in bursts: at the start of every interval the picture shakes, rows wave, the
// colours split apart and two noise masks swap blocks for displaced copies; the burst fades over
// the interval's first half.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    vec2 offset;
    float time;
    float interval;
    float wavePower;
    float aberrateDist;
};
layout(binding = 1) uniform sampler2D source;

float hash(vec2 p)
{
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

float rand(float x)
{
    return hash(vec2(x));
}

vec3 mod289(vec3 x)
{
    return x - floor(x * (1.0 / 289.0)) * 289.0;
}

vec4 mod289(vec4 x)
{
    return x - floor(x * (1.0 / 289.0)) * 289.0;
}

vec4 permute(vec4 x)
{
    return mod289(((x * 34.0) + 1.0) * x);
}

vec4 taylorInvSqrt(vec4 r)
{
    return 1.79284291400159 - 0.85373472095314 * r;
}

// 3-D simplex noise.
float simplex(vec3 v)
{
    const vec2 C = vec2(1.0 / 6.0, 1.0 / 3.0);
    const vec4 D = vec4(0.0, 0.5, 1.0, 2.0);
    vec3 i = floor(v + dot(v, C.yyy));
    vec3 x0 = v - i + dot(i, C.xxx);
    vec3 g = step(x0.yzx, x0.xyz);
    vec3 l = 1.0 - g;
    vec3 i1 = min(g.xyz, l.zxy);
    vec3 i2 = max(g.xyz, l.zxy);
    vec3 x1 = x0 - i1 + C.xxx;
    vec3 x2 = x0 - i2 + C.yyy;
    vec3 x3 = x0 - D.yyy;
    i = mod289(i);
    vec4 p = permute(permute(permute(i.z + vec4(0.0, i1.z, i2.z, 1.0)) + i.y + vec4(0.0, i1.y, i2.y, 1.0)) + i.x
                     + vec4(0.0, i1.x, i2.x, 1.0));
    vec3 ns = 0.142857142857 * D.wyz - D.xzx;
    vec4 j = p - 49.0 * floor(p * ns.z * ns.z);
    vec4 xs = floor(j * ns.z);
    vec4 ys = floor(j - 7.0 * xs);
    vec4 x = xs * ns.x + ns.yyyy;
    vec4 y = ys * ns.x + ns.yyyy;
    vec4 h = 1.0 - abs(x) - abs(y);
    vec4 b0 = vec4(x.xy, y.xy);
    vec4 b1 = vec4(x.zw, y.zw);
    vec4 s0 = floor(b0) * 2.0 + 1.0;
    vec4 s1 = floor(b1) * 2.0 + 1.0;
    vec4 sh = -step(h, vec4(0.0));
    vec4 a0 = b0.xzyw + s0.xzyw * sh.xxyy;
    vec4 a1 = b1.xzyw + s1.xzyw * sh.zzww;
    vec3 p0 = vec3(a0.xy, h.x);
    vec3 p1 = vec3(a0.zw, h.y);
    vec3 p2 = vec3(a1.xy, h.z);
    vec3 p3 = vec3(a1.zw, h.w);
    vec4 norm = taylorInvSqrt(vec4(dot(p0, p0), dot(p1, p1), dot(p2, p2), dot(p3, p3)));
    p0 *= norm.x;
    p1 *= norm.y;
    p2 *= norm.z;
    p3 *= norm.w;
    vec4 m = max(0.6 - vec4(dot(x0, x0), dot(x1, x1), dot(x2, x2), dot(x3, x3)), 0.0);
    m = m * m;
    return 42.0 * dot(m * m, vec4(dot(p0, x0), dot(p1, x1), dot(p2, x2), dot(p3, x3)));
}

float blockMask(float seed, vec2 cells, float threshold)
{
    float nx = (simplex(vec3(0.0, qt_TexCoord0.x * cells.x, seed)) + 1.0) / 2.0;
    float ny = (simplex(vec3(0.0, qt_TexCoord0.y * cells.y, seed)) + 1.0) / 2.0 * 1.7;
    return nx <= threshold && ny <= threshold ? 1.0 : 0.0;
}

void main()
{
    // An interval of 0 would leave the burst undefined.
    float span = max(interval, 1e-3);
    float strength = smoothstep(span / 2.0, span, span - mod(time, span)) * wavePower;
    vec2 shake = strength * 8.0 * vec2(rand(time) * 2.0 - 1.0, rand(2.0 * time) * 2.0 - 1.0) / resolution;

    float threshold = strength * 0.5 + sin(rand(time)) * 0.3 + sin(rand(10.0 * time)) * 0.04;
    float mask1 = blockMask(time, vec2(1.0, 10.0), threshold);
    float mask2 = blockMask(1.56 * time, vec2(1.0, 2.0), threshold);
    vec2 delta = vec2(rand(time), rand(time + 1.234)) * 100.0 / resolution;
    vec4 s1 = texture(source, qt_TexCoord0 + delta) * mask1;
    vec4 s2 = texture(source, qt_TexCoord0 - delta) * mask2;

    float y = qt_TexCoord0.y * resolution.y;
    float wave = simplex(vec3(0.0, 0.1 * y, 400.0 * time)) * (2.0 + 32.0 * strength)
                 * simplex(vec3(0.0, 0.2 * y, 200.0 * time)) * (1.0 + 4.0 * strength) / resolution.x;
    float split = (aberrateDist + sin(500.0 * time + 40.0 * qt_TexCoord0.y) * 20.0 * strength) / resolution.x;

    vec2 uv = qt_TexCoord0 + shake;
    float r = texture(source, uv + vec2(wave + split, 0.0)).r;
    vec4 green = texture(source, uv + vec2(wave, 0.0));
    float b = texture(source, uv + vec2(wave - split, 0.0)).b;
    float alpha = r + green.g + b <= 0.00001 ? 0.0 : green.a;
    fragColor = vec4(r, green.g, b, alpha) * (1.0 - mask1) * (1.0 - mask2) + s1 + s2;
}
