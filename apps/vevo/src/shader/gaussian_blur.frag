#version 440
// One direction of the lens blur's soft pre-blur: thirteen fixed taps over the bokeh grid.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 direction;
    vec2 gridSize;
    float blur;
    float size;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    const float weights[7] = float[7](0.2, 0.19, 0.17, 0.15, 0.13, 0.11, 0.08);
    vec2 step = direction / gridSize * blur * size;
    vec4 sum = texture(source, qt_TexCoord0) * weights[0];
    for (int k = 1; k < 7; ++k)
        sum += (texture(source, qt_TexCoord0 + step * float(k)) + texture(source, qt_TexCoord0 - step * float(k))) * weights[k];
    fragColor = sum / 1.86;
}
