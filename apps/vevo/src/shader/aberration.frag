#version 440
// Red and green read a distance apart along an angle; blue and alpha stay in place.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    float aberrateDist;
    float radian;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 e = vec2(cos(radian), sin(radian)) / resolution * aberrateDist;
    vec4 c = texture(source, qt_TexCoord0);
    fragColor = vec4(texture(source, qt_TexCoord0 - e).r, texture(source, qt_TexCoord0 + e).g, c.b, c.a) * qt_Opacity;
}
