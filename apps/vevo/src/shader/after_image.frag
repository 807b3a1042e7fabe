#version 440
// One direction of the after-image trail's Gaussian blur; the vertical pass also fades the trail
// and cuts it where it has become faint, so that it ends.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    int horizontal;
    float deviation;
    float radius;
    float preOpacity;
};
layout(binding = 1) uniform sampler2D source;

// The layer's slider ends at 4.
const int maximumRadius = 4;

void main()
{
    vec2 step = horizontal != 0 ? vec2(1.0 / resolution.x, 0.0) : vec2(0.0, 1.0 / resolution.y);
    float twoDeviationSquared = 2.0 * max(deviation, 1e-4) * max(deviation, 1e-4);
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int i = -maximumRadius; i <= maximumRadius; ++i) {
        if (float(abs(i)) > radius)
            continue;
        float weight = exp(-float(i * i) / twoDeviationSquared);
        sum += texture(source, qt_TexCoord0 + step * float(i)) * weight;
        weights += weight;
    }
    vec4 c = sum / weights;
    if (horizontal == 0) {
        c *= preOpacity;
        if (c.a < 0.062)
            c = vec4(0.0);
    }
    fragColor = c;
}
