#version 440
// A wobble of sine waves over the texture coordinates, with an optional noise term.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float time;
    float time2;
    float amplitude;
    float frequency;
    float complexity;
    float size;
};
layout(binding = 1) uniform sampler2D source;

vec2 gradient(vec2 p)
{
    p = vec2(dot(p, vec2(127.1, 311.7)), dot(p, vec2(269.5, 183.3)));
    return -1.0 + 2.0 * fract(sin(p) * 43758.5453);
}

float noise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(dot(gradient(i), f), dot(gradient(i + vec2(1.0, 0.0)), f - vec2(1.0, 0.0)), u.x),
               mix(dot(gradient(i + vec2(0.0, 1.0)), f - vec2(0.0, 1.0)),
                   dot(gradient(i + vec2(1.0, 1.0)), f - vec2(1.0, 1.0)), u.x),
               u.y);
}

float fbm(vec2 p)
{
    float value = 0.0;
    float scale = 0.5;
    for (int i = 0; i < 6; ++i) {
        value += scale * noise(p);
        p *= 2.0;
        scale *= 0.5;
    }
    return value;
}

void main()
{
    vec2 w = sin(time + qt_TexCoord0 * frequency) * amplitude;
    float n = size != 0.0 ? fbm(time2 + (qt_TexCoord0 - 0.5) * complexity) * size : 0.0;
    fragColor = texture(source, qt_TexCoord0 + n + vec2(w.y, -w.x)) * qt_Opacity;
}
