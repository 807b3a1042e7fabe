#version 440
// The picture toned towards one, two or three colours by its luma.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    int toneCount;
    vec4 highlightColor;
    vec4 midtoneColor;
    vec4 shadowColor;
    float amount;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 c = texture(source, qt_TexCoord0);
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    vec3 target = c.rgb;
    if (toneCount == 1)
        target = mix(vec3(0.0), midtoneColor.rgb, l);
    else if (toneCount == 2)
        target = mix(shadowColor.rgb, highlightColor.rgb, l);
    else if (toneCount == 3)
        target = mix(mix(shadowColor.rgb, midtoneColor.rgb, l), highlightColor.rgb, l);
    fragColor = vec4(c.rgb + (target - c.rgb) * amount, c.a) * qt_Opacity;
}
