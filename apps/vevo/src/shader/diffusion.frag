#version 440
// Diffusion's last pass: the picture multiplied by itself, then screened with its blurred copy
// (the source here), and never darker than the picture.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float multiplyOpacity;
    float screenOpacity;
};
layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D reference;

void main()
{
    vec4 c = texture(reference, qt_TexCoord0);
    vec4 b = texture(source, qt_TexCoord0);
    vec3 mul = mix(c.rgb, c.rgb * c.rgb * c.a, multiplyOpacity * c.a);
    vec3 scr = 1.0 - (1.0 - mul) * (1.0 - b.rgb);
    scr = mix(mul, scr * c.a, screenOpacity);
    fragColor = vec4(max(scr, c.rgb), c.a) * qt_Opacity;
}
