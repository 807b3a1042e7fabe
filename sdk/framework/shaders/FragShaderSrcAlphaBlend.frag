// Alpha blend library, appended after the colour library and the line that defines
// VTR_ALPHA_BLEND_MODE: 0 Over, 1 Atop, 2 Out, 3 ConjointOver, 4 DisjointOver. The weights p
// share the pixel between the blended colour, the source alone and the destination alone; the
// result is premultiplied.

#ifndef VTR_ALPHA_BLEND_MODE
#error not define symbol: VTR_ALPHA_BLEND_MODE.
#endif

vec4 AlphaBlend(vec3 color, vec4 colorSource, vec4 colorDestination)
{
    float as = colorSource.a;
    float ad = colorDestination.a;
#if VTR_ALPHA_BLEND_MODE == 0
    vec3 p = vec3(as * ad, as * (1.0 - ad), ad * (1.0 - as));
#elif VTR_ALPHA_BLEND_MODE == 1
    vec3 p = vec3(as * ad, 0.0, ad * (1.0 - as));
#elif VTR_ALPHA_BLEND_MODE == 2
    vec3 p = vec3(0.0, 0.0, ad * (1.0 - as));
#elif VTR_ALPHA_BLEND_MODE == 3
    vec3 p = vec3(min(as, ad), max(as - ad, 0.0), max(ad - as, 0.0));
#elif VTR_ALPHA_BLEND_MODE == 4
    vec3 p = vec3(max(as + ad - 1.0, 0.0), min(as, 1.0 - ad), min(ad, 1.0 - as));
#else
#error not supported blend function
#endif
    return vec4(color * p.x + colorSource.rgb * p.y + colorDestination.rgb * p.z, p.x + p.y + p.z);
}
