#version 440
// Clouds of five or six octaves of 3-D simplex noise, built twice: SMOKE 0 colours the shooting
// stars' particles with a drifting rainbow, SMOKE 1 screens a lit, drifting smoke over the picture.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    float time;
#if SMOKE
    vec4 color;
    vec2 smokeDelta;
#else
    float speed;
    float angle;
    float saturation;
    float brightness;
#endif
};
layout(binding = 1) uniform sampler2D source;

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

// The octaves' offsets, frequencies, depth rates and weights; each octave halves the weight.
float clouds(vec2 uv, float t, int octaves)
{
    const vec2 offsets[6] = vec2[6](vec2(50.0, 33.0), vec2(0.0), vec2(-300.0, 50.0), vec2(-100.0, 200.0),
                                    vec2(400.0, -200.0), vec2(100.0, -1000.0));
    const float rates[6] = float[6](0.5, 0.4, 0.1, 0.7, 0.2, 0.3);
    float sum = 0.0;
    float frequency = 3.0;
    float weight = 0.8;
    for (int k = 0; k < octaves; ++k) {
        sum += simplex(vec3((uv + offsets[k]) * frequency, t * rates[k])) * weight;
        frequency *= 2.0;
        weight /= 2.0;
    }
    return sum;
}

void main()
{
    vec4 c = texture(source, qt_TexCoord0);
#if SMOKE
    float t = time;
    vec2 centre = vec2(0.5, 0.5 * resolution.y / resolution.x);
    vec2 light = centre
                 + 0.2 * vec2(sin(1.2 * t + 50.0) + 0.6 * cos(0.4 * t + 10.0),
                              0.8 * sin(1.2 * t + 100.0) - 0.2 * cos(0.2 * t + 20.0));
    // No light beyond its reach, and no smoke thinner than none: neither may darken the picture.
    float intensity = max(0.0, 0.7 * (1.0 - 2.5 * distance(qt_TexCoord0, light)));
    float cloud = (clouds(qt_TexCoord0 + smokeDelta, t, 6) + 1.0) / 2.0;
    vec4 smoke = clamp(color * cloud * intensity, 0.0, 1.0);
    // The screen works on the picture's straight colour, premultiplied again by its alpha.
    vec3 straight = c.a > 0.0 ? clamp(c.rgb / c.a, 0.0, 1.0) : vec3(0.0);
    fragColor = vec4(mix(c.rgb, (1.0 - (1.0 - straight) * (1.0 - smoke.rgb)) * c.a, smoke.a), c.a) * qt_Opacity;
#else
    float t = time / 3.0;
    vec2 uv = qt_TexCoord0 + speed * vec2(cos(-angle), sin(-angle)) * t * 0.8 * (3000.0 / resolution);
    float hue = mod((clouds(uv, t, 5) + 1.0) / 2.0 + fract(t / 3.0) - 0.5, 1.0);
    vec3 rainbow = clamp(abs(fract(hue + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    vec3 colour = ((rainbow - 1.0) * saturation + 1.0) * brightness;
    // Not premultiplied: the blend pass over the picture takes the colour as it is and mixes it in
    // by this alpha.
    fragColor = vec4(colour, c.a);
#endif
}
