#version 440
// A fogged window with sharp drops: where the drop map has a drop, the picture is read displaced
// by the map's slope (refraction); elsewhere the blurred copy shows.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    float delta;
    float shadow;
    float linear;
    float s;
};
layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D reference;
layout(binding = 3) uniform sampler2D bump;

void main()
{
    vec4 h = texture(bump, qt_TexCoord0);
    vec2 e = vec2(delta) / resolution;
    vec2 n = vec2(texture(bump, qt_TexCoord0 + vec2(e.x, 0.0)).r - h.r, texture(bump, qt_TexCoord0 + vec2(0.0, e.y)).r - h.g);
    n = (smoothstep(-s, s, n) - 0.5) * 2.0 * linear;
    vec4 drop = vec4(texture(source, qt_TexCoord0 + n).rgb, 1.0) + (n.x + n.y) / 2.0 * shadow * h.a;
    fragColor = mix(texture(reference, qt_TexCoord0), drop, smoothstep(0.0, 0.1, h.a));
}
