#version 440
// A 3-by-3 sharpening kernel normalised by its sum; the alpha stays the centre's.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    float amount;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 px = 1.0 / resolution;
    vec4 centre = texture(source, qt_TexCoord0);
    vec3 sum = centre.rgb * amount;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            if (x != 0 || y != 0)
                sum -= texture(source, qt_TexCoord0 + vec2(float(x), float(y)) * px).rgb;
        }
    }
    // The layer stores amounts from 8.1 up; a smaller one must not divide by zero or flip colours.
    fragColor = vec4(sum / max(1e-3, amount - 8.0), centre.a) * qt_Opacity;
}
