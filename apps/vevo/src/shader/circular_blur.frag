#version 440
// One ring pass of the disk bokeh: the centre and pairs of opposite taps around it.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 gridSize;
    float rings;
    int samples;
    float size;
    float brightness;
};
layout(binding = 1) uniform sampler2D source;

const int maximumSamples = 64;

void main()
{
    float radius = rings * 3.0 / sqrt(2.0) * size;
    vec4 sum = texture(source, qt_TexCoord0);
    vec4 top = sum;
    int n = clamp(samples, 2, maximumSamples);
    for (int i = 0; i < maximumSamples / 2; ++i) {
        if (i >= n / 2)
            break;
        float a = 6.28318 * float(i) / float(n);
        vec2 offset = radius * vec2(cos(a), sin(a)) / gridSize;
        vec4 c1 = texture(source, qt_TexCoord0 + offset);
        vec4 c2 = texture(source, qt_TexCoord0 - offset);
        sum += c1 + c2;
        top = max(top, max(c1, c2));
    }
    vec4 mean = sum / float(1 + 2 * (n / 2));
    fragColor = vec4(mix(mean.rgb, top.rgb, clamp(mean.rgb * brightness, 0.0, 1.0)), mean.a);
}
