#version 440
// One of the three line passes of the hexagonal bokeh; bright texels spread towards the maximum.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 direction;
    vec2 gridSize;
    float size;
    float brightness;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 step = direction / gridSize * size;
    vec4 sum = vec4(0.0);
    vec4 top = vec4(0.0);
    for (int k = -6; k <= 6; ++k) {
        vec4 c = texture(source, qt_TexCoord0 + step * float(k));
        sum += c;
        top = max(top, c);
    }
    vec4 mean = sum / 13.0;
    fragColor = vec4(mix(mean.rgb, top.rgb, clamp(mean.rgb * brightness, 0.0, 1.0)), mean.a);
}
