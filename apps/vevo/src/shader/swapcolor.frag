#version 440
// Moves the colours near a chosen one by the difference to a goal colour, in HSV.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec3 subjectColor;
    vec3 goalColor;
    float hueRange;
    float saturationRange;
    float valueRange;
};
layout(binding = 1) uniform sampler2D source;

vec3 rgbToHsv(vec3 c)
{
    vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, K.wz), vec4(c.gb, K.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    float e = 1.0e-10;
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}

vec3 hsvToRgb(vec3 c)
{
    return mix(vec3(1.0), clamp(abs(fract(c.x + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0), c.y) * c.z;
}

float near(float range, float difference)
{
    return smoothstep(range, 0.95 * range, difference);
}

void main()
{
    vec4 c = texture(source, qt_TexCoord0);
    vec3 pixel = rgbToHsv(c.rgb);
    vec3 subject = rgbToHsv(subjectColor);
    vec3 target = hsvToRgb(rgbToHsv(goalColor) + pixel - subject);
    vec3 d = abs(pixel - subject);
    float similarity = near(hueRange, d.x) * near(saturationRange, d.y) * near(valueRange, d.z);
    fragColor = vec4(mix(c.rgb, target * c.a, similarity), c.a);
}
