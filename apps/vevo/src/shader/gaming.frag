#version 440
// The gaming light: the picture (reference) tinted by a cycling hue, over a halo of its blurred
// copy (source) in that hue. Premultiplied, so the picture goes over the halo as "over" does.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float time;
    float saturation;
    float brightness;
    float luminousOpacity;
};
layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D reference;

vec3 hsvToRgb(vec3 c)
{
    vec3 k = clamp(abs(fract(c.x + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    return c.z * mix(vec3(1.0), k, c.y);
}

void main()
{
    vec3 colour = hsvToRgb(vec3(time / 10000.0, saturation, brightness));
    vec4 b = texture(source, qt_TexCoord0);
    vec4 r = texture(reference, qt_TexCoord0);
    vec4 halo = vec4(colour * b.a * luminousOpacity, b.a * luminousOpacity);
    vec4 tinted = vec4(mix(r.rgb, colour * dot(r.rgb, vec3(0.299, 0.587, 0.114)), luminousOpacity), r.a);
    fragColor = (tinted + halo * (1.0 - r.a)) * qt_Opacity;
}
