#version 440
// Dust screened over the picture, glowing brighter where the picture is bright for itself: the
// picture's mean luma sets what counts as bright, read from a blurred (mip-mapped) picture.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float blendOpacity;
    float lod;
};
layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D reference;
layout(binding = 3) uniform sampler2D median;

float luma(vec3 c)
{
    return dot(c, vec3(0.299, 0.587, 0.114));
}

vec3 straight(vec4 c)
{
    return c.a > 0.0 ? clamp(c.rgb / c.a, 0.0, 1.0) : vec3(0.0);
}

void main()
{
    vec4 base = texture(source, qt_TexCoord0);
    float m = luma(texture(median, vec2(0.5)).rgb);
    float bright = smoothstep(m / 2.0, m, luma(texture(source, qt_TexCoord0, lod).rgb));
    // Both pictures are premultiplied: the screen works on their straight colours.
    vec4 dust = texture(reference, qt_TexCoord0);
    vec3 glow = straight(dust) * (1.0 + 5.0 * m * bright);
    vec3 screen = 1.0 - (1.0 - straight(base)) * (1.0 - glow);
    fragColor = vec4(clamp(mix(base.rgb, screen * base.a, blendOpacity * dust.a), 0.0, base.a), base.a);
}
