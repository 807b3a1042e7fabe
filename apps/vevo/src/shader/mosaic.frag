#version 440
// Blocks of divide pixels, each the texel at its centre; the last block of a row or column is cut
// where the picture ends.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    float divide;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 n = resolution / max(divide, 1.0);
    fragColor = texture(source, (floor(qt_TexCoord0 * n) + 0.5) / n) * qt_Opacity;
}
