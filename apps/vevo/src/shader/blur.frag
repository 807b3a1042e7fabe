#version 440
// One direction of the separable Gaussian blur; radius 0 copies the picture.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    int horizontal;
    float deviation;
    int radius;
};
layout(binding = 1) uniform sampler2D source;

// The layer's slider ends at 64; a larger radius is taken as 64.
const int maximumRadius = 64;

void main()
{
    vec2 step = horizontal != 0 ? vec2(1.0 / resolution.x, 0.0) : vec2(0.0, 1.0 / resolution.y);
    float twoDeviationSquared = 2.0 * max(deviation, 1e-4) * max(deviation, 1e-4);
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    // The taps from -radius to radius, in that order; the loop's bound stays a constant, and it
    // ends after the last tap instead of running through all 129 (a software rasteriser does the
    // work of every pass of a loop, taps skipped with continue included).
    int last = min(radius, maximumRadius);
    for (int k = 0; k <= 2 * maximumRadius; ++k) {
        int i = k - last;
        if (i > last)
            break;
        float weight = exp(-float(i * i) / twoDeviationSquared);
        sum += texture(source, qt_TexCoord0 + step * float(i)) * weight;
        weights += weight;
    }
    fragColor = sum / weights;
}
