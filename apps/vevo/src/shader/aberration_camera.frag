#version 440
// Red and green scaled apart about the centre, as a lens would.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float aberrate;
    float gradient;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    float f = pow(1.0 + aberrate, gradient);
    vec4 c = texture(source, qt_TexCoord0);
    float r = texture(source, (qt_TexCoord0 - 0.5) * f + 0.5).r;
    float g = texture(source, (qt_TexCoord0 - 0.5) / f + 0.5).g;
    fragColor = vec4(r, g, c.b, c.a) * qt_Opacity;
}
