#version 440
// Line drawing: the gradient of the four diagonal taps over all four channels, in the line colour,
// alone on transparency or mixed over the picture.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    vec4 lineColor;
    int showOriginal;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 e = 1.0 / resolution;
    vec4 tl = texture(source, qt_TexCoord0 - e);
    vec4 tr = texture(source, qt_TexCoord0 + vec2(e.x, -e.y));
    vec4 bl = texture(source, qt_TexCoord0 - vec2(e.x, -e.y));
    vec4 br = texture(source, qt_TexCoord0 + e);
    vec4 gx = tl + bl - tr - br;
    vec4 gy = tl + tr - bl - br;
    vec4 g = sqrt(gx * gx + gy * gy);
    float line = clamp(g.r + g.g + g.b + g.a, 0.0, 1.0) * lineColor.a * qt_Opacity;
    if (showOriginal != 0) {
        vec4 picture = texture(source, qt_TexCoord0);
        fragColor = vec4(mix(picture.rgb, lineColor.rgb * picture.a, line), picture.a);
    } else {
        fragColor = vec4(lineColor.rgb, 1.0) * line;
    }
}
