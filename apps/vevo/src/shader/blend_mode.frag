#version 440
// One of the nine blend modes, chosen by BLEND_MODE at build time: the blend picture is mixed over
// the base by its own alpha times blendOpacity; the alpha is always the base's. reverse swaps which
// of source and reference is the base. Both textures are premultiplied: the mode works on their
// straight colours and its result is premultiplied by the base's alpha; what the mix gives beyond
// the base's alpha (a bright "Add") is cut there, as an opaque picture is cut at white.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float blendOpacity;
    int reverse;
};
layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D reference;

vec3 straight(vec4 c)
{
    return c.a > 0.0 ? clamp(c.rgb / c.a, 0.0, 1.0) : vec3(0.0);
}

vec3 blendResult(vec3 base, vec3 blend)
{
#if BLEND_MODE == 0
    return blend;
#elif BLEND_MODE == 1
    return base * blend;
#elif BLEND_MODE == 2
    return clamp(1.0 - (1.0 - base) / max(vec3(1.0 / 256.0), blend), 0.0, 1.0);
#elif BLEND_MODE == 3
    return base + blend - 1.0;
#elif BLEND_MODE == 4
    return 1.0 - (1.0 - base) * (1.0 - blend);
#elif BLEND_MODE == 5
    return base + blend;
#elif BLEND_MODE == 6
    return mix(2.0 * base * blend, 2.0 * (1.0 - (1.0 - base) * (1.0 - blend)) - 1.0, step(0.5, base));
#elif BLEND_MODE == 7
    return mix(2.0 * base * blend + base * base * (1.0 - 2.0 * blend),
               2.0 * base * (1.0 - blend) + sqrt(base) * (2.0 * blend - 1.0), step(0.5, blend));
#else
    return blend * dot(base, vec3(0.299, 0.587, 0.114));
#endif
}

void main()
{
    vec4 src = texture(source, qt_TexCoord0);
    vec4 ref = texture(reference, qt_TexCoord0);
    vec4 base = reverse != 0 ? ref : src;
    vec4 blend = reverse != 0 ? src : ref;
    vec3 result = blendResult(straight(base), straight(blend));
    vec3 mixed = mix(base.rgb, result * base.a, blendOpacity * blend.a);
    fragColor = vec4(clamp(mixed, 0.0, base.a), base.a);
}
