#version 440
// An alpha ramp along an angle in degrees; begin equal to end is a hard step.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float begin;
    float end;
    float angle;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    float a = radians(angle);
    vec2 p = (2.0 * qt_TexCoord0 - 1.0) / sqrt(2.0);
    float t = (dot(p, vec2(cos(a), sin(a))) + 1.0) / 2.0;
    float f = end != begin ? clamp((t - begin) / (end - begin), 0.0, 1.0) : step(begin, t);
    vec4 c = texture(source, qt_TexCoord0);
    fragColor = vec4(c.rgb, c.a * f) * qt_Opacity;
}
