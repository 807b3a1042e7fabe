#version 440
// The picture's shape filled with one colour, for tinting icons.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 overlayColor;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    float a = texture(source, qt_TexCoord0).a;
    fragColor = vec4(overlayColor.rgb * a, a) * qt_Opacity;
}
