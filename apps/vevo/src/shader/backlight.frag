#version 440
// The backlight: the side pass maps, for each pixel, how much of the ray towards the light leaves
// the picture (1 - the share of 120 samples that hit it); the main pass adds the light colour by
// that map. A strength of 0 turns the light off.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 lightColor;
    float delta;
    float radian;
    int isMainProcess;
};
layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D reference;

const int samples = 120;

void main()
{
    vec4 c = texture(source, qt_TexCoord0);
    if (isMainProcess == 0) {
        // Positive angles point up on the screen.
        vec2 step = vec2(cos(radian), -sin(radian)) * delta / float(samples);
        float hits = 0.0;
        for (int i = 1; i <= samples; ++i)
            hits += texture(source, qt_TexCoord0 + step * float(i)).a >= 2.0 / 255.0 ? 1.0 : 0.0;
        fragColor = vec4(1.0 - hits / float(samples));
    } else {
        vec3 light = lightColor.rgb * texture(reference, qt_TexCoord0).r * lightColor.a * sign(delta);
        fragColor = vec4(clamp(c.rgb + light * c.a, 0.0, 1.0), c.a) * qt_Opacity;
    }
}
