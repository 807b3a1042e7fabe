#version 440
// The picture through the alpha of a mask, or of its complement when reverse is set.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    int reverse;
};
layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D mask;

void main()
{
    float m = texture(mask, qt_TexCoord0).a;
    fragColor = texture(source, qt_TexCoord0) * qt_Opacity * (reverse != 0 ? 1.0 - m : m);
}
