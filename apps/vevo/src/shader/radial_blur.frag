#version 440
// Streaks away from the picture's centre, a Gaussian along each texel's direction from it.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    int radius;
};
layout(binding = 1) uniform sampler2D source;

const int maximumRadius = 64;

void main()
{
    int r = clamp(radius, 1, maximumRadius);
    float deviation = float(r) / sqrt(2.0);
    vec2 d = qt_TexCoord0 - vec2(0.5);
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int i = -maximumRadius; i <= maximumRadius; ++i) {
        if (abs(i) > r)
            continue;
        float weight = exp(-float(i * i) / (2.0 * deviation * deviation));
        sum += texture(source, qt_TexCoord0 + d * float(i) / resolution.x) * weight;
        weights += weight;
    }
    fragColor = sum / weights;
}
