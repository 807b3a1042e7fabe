#version 440
// Keeps the texels at least as bright as lumThresh; the others become opaque black.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float lumThresh;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 c = texture(source, qt_TexCoord0);
    fragColor = dot(c.rgb, vec3(0.299, 0.587, 0.114)) >= lumThresh ? c : vec4(0.0, 0.0, 0.0, 1.0);
}
