#version 440
// The vignette's three passes, all growing with v from the inner radius to the corners: chromatic
// aberration (process 1), horizontal blur (2), vertical blur and the darkening (3).
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    vec4 vignetteColor;
    float inner;
    float aberrate;
    int powerBlur;
    int process;
};
layout(binding = 1) uniform sampler2D source;

// The blur slider ends at 64.
const int maximumBlur = 64;

vec4 blurred(vec2 step, float v)
{
    int power = clamp(powerBlur, 0, maximumBlur);
    if (power == 0)
        return texture(source, qt_TexCoord0);
    float deviation = max(1.0, float(power) * v / sqrt(2.0));
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int i = -maximumBlur; i < maximumBlur; ++i) {
        if (i < -power || i >= power)
            continue;
        float x = float(i) * v;
        float weight = exp(-x * x / (2.0 * deviation * deviation));
        sum += texture(source, qt_TexCoord0 + step * x) * weight;
        weights += weight;
    }
    return sum / weights;
}

void main()
{
    // An inner radius at the outer one leaves the whole picture inside.
    float d = distance(qt_TexCoord0, vec2(0.5));
    float v = inner >= 1.0 ? 0.0 : smoothstep(inner, 1.0, d);
    if (process == 1) {
        float f = 1.0 + aberrate * v;
        vec4 c = texture(source, qt_TexCoord0);
        float r = texture(source, (qt_TexCoord0 - 0.5) * f + 0.5).r;
        float g = texture(source, (qt_TexCoord0 - 0.5) / f + 0.5).g;
        fragColor = vec4(r, g, c.b, c.a) * qt_Opacity;
    } else if (process == 2) {
        fragColor = blurred(vec2(1.0 / resolution.x, 0.0), v) * qt_Opacity;
    } else {
        vec4 c = blurred(vec2(0.0, 1.0 / resolution.y), v);
        float a = texture(source, qt_TexCoord0).a;
        fragColor = vec4(mix(c.rgb, vignetteColor.rgb * a, v * vignetteColor.a), a) * qt_Opacity;
    }
}
