#version 440
// The whole-picture average in two passes: row means first, then the column means of those, made opaque.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    int isMainProcess;
};
layout(binding = 1) uniform sampler2D source;

// The users average 10-by-10 or 100-by-100 items; the loop bound keeps larger ones finite.
const int maximumSamples = 1024;

void main()
{
    float count = isMainProcess != 0 ? resolution.y : resolution.x;
    int samples = int(clamp(count, 1.0, float(maximumSamples)));
    vec4 sum = vec4(0.0);
    for (int i = 0; i < maximumSamples; ++i) {
        if (i >= samples)
            break;
        float along = (float(i) + 0.5) / float(samples);
        vec2 at = isMainProcess != 0 ? vec2(qt_TexCoord0.x, along) : vec2(along, qt_TexCoord0.y);
        sum += texture(source, at);
    }
    fragColor = vec4(sum.rgb / float(samples), 1.0);
}
