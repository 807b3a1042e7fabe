#version 440
// Colours quantised to tone steps in a gamma-corrected space.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float tone;
    float gamma;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 c = texture(source, qt_TexCoord0);
    float steps = max(1.0, floor(tone));
    float g = max(gamma, 1e-3);
    vec3 q = floor(pow(c.rgb, vec3(g)) * steps) / steps;
    fragColor = vec4(pow(q, vec3(1.0 / g)), c.a) * qt_Opacity;
}
