#version 440
// Black and white by a luma threshold; every visible texel becomes opaque.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float threshold;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 c = texture(source, qt_TexCoord0);
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(g > threshold ? 1.0 : 0.0), c.a <= 1.0 / 255.0 ? 0.0 : 1.0);
}
