#version 440
// The silhouette grown by delta pixels in the outline colour, found in one pass over the disc of
// neighbours: hard at blurRate 0, fading outwards at 1.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    vec4 areaColor;
    int delta;
    float blurRate;
};
layout(binding = 1) uniform sampler2D source;

// The range slider ends at 5: a larger range is taken as 5.
const int maximumDelta = 5;

void main()
{
    vec4 src = texture(source, qt_TexCoord0);
    vec3 c = clamp(src.rgb / max(src.a, 1e-6), 0.0, 1.0);
    int d = clamp(delta, 0, maximumDelta);
    vec2 onePixel = 1.0 / resolution;
    float sum = 0.0;
    for (int j = -maximumDelta; j <= maximumDelta; ++j) {
        for (int i = -maximumDelta; i <= maximumDelta; ++i) {
            if (abs(i) > d || abs(j) > d || i * i + j * j > d * d)
                continue;
            sum += (texture(source, qt_TexCoord0 + vec2(float(i), float(j)) * onePixel).a - 1.0 / 255.0) * 255.0 / 254.0;
        }
    }
    sum /= mix(1.0, float(d * d) * 3.14159265, blurRate);
    vec4 area = vec4(areaColor.rgb, 1.0) * min(sum, 1.0) * areaColor.a;
    fragColor = vec4(mix(area.rgb, c, src.a), max(area.a, src.a)) * qt_Opacity;
}
