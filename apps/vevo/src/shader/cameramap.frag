#version 440
// A simple camera map: each axis is remapped piecewise linearly so that the vanishing point moved
// by the movement shows what was at the vanishing point; a red dot can mark where it went.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float vanishingPointX;
    float vanishingPointY;
    float zurashiX;
    float zurashiY;
    int vanishingPointVisible;
};
layout(binding = 1) uniform sampler2D source;

float remap(float x, float v, float w)
{
    // A moved point on an edge leaves the other side's segment empty, not a division by zero.
    return x <= w ? x * v / max(w, 1e-6) : 1.0 + (x - 1.0) * (1.0 - v) / max(1.0 - w, 1e-6);
}

void main()
{
    vec2 v = vec2(vanishingPointX, vanishingPointY);
    vec2 w = v + vec2(zurashiX, zurashiY);
    vec2 uv = vec2(remap(qt_TexCoord0.x, v.x, w.x), remap(qt_TexCoord0.y, v.y, w.y));
    if (vanishingPointVisible != 0 && distance(qt_TexCoord0, w) <= 0.005)
        fragColor = vec4(1.0, 0.0, 0.0, 1.0);
    else
        fragColor = texture(source, uv);
}
