#version 440
// Level correction: the input range stretched to the output range through the exponent median.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float inputMin;
    float inputMax;
    float outputMin;
    float outputMax;
    float median;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 c = texture(source, qt_TexCoord0);
    // An empty input range is a step at inputMin rather than a division by zero.
    vec3 n = inputMax > inputMin ? clamp((c.rgb - inputMin) / (inputMax - inputMin), 0.0, 1.0)
                                 : step(vec3(inputMin), c.rgb);
    fragColor = vec4((outputMin + pow(n, vec3(median)) * (outputMax - outputMin)) * qt_Opacity, c.a * qt_Opacity);
}
