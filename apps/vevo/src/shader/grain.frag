#version 440
// Film grain: a hash noise over cells of grainSize pixels darkens or brightens the picture, less
// where it is far from mid-grey when luminanceFactor is up; time moves the noise when animated.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    float amount;
    float grainSize;
    float luminanceFactor;
    float time;
    int animateEnabled;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 c = texture(source, qt_TexCoord0);
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    vec2 cells = resolution / max(grainSize, 0.01);
    vec2 q = floor(qt_TexCoord0 * cells) / cells;
    if (animateEnabled != 0)
        q += time;
    float n = fract(sin(dot(q, vec2(12.9898, 78.233))) * 43758.5453);
    n = clamp(n - abs(g - 0.5) * 2.0 * luminanceFactor, 0.0, 1.0);
    if (n > 0.9)
        c.rgb -= c.rgb * (n * amount / 1.5) / 3.0;
    else if (n > 0.5)
        c.rgb += c.rgb * (n * amount * 2.0) / 3.0;
    fragColor = c * qt_Opacity;
}
