#version 440
// Contrast about mid-grey, then a mix towards white or black, on the unpremultiplied colour.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float brightness;
    float contrast;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 c = texture(source, qt_TexCoord0);
    vec3 rgb = c.rgb / max(1.0 / 256.0, c.a);
    float gain = contrast >= 0.0 ? 1.0 + pow(1.0 + contrast, 4.0) : 1.0;
    rgb = (rgb - 0.5) * (gain * contrast + 1.0) + 0.5;
    rgb = mix(rgb, vec3(brightness >= 0.0 ? 1.0 : 0.0), abs(brightness));
    fragColor = vec4(rgb * c.a, c.a) * qt_Opacity;
}
