#version 440
// The drop shadow: the side pass turns the moved copy into its silhouette in the shadow colour,
// the main pass lays the picture over that (blurred) silhouette. Both are premultiplied, so the
// picture goes over the shadow as "over" does: a half-transparent picture keeps its own alpha
// where no shadow lies under it.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 shadowColor;
    int isMainProcess;
};
layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D reference;

void main()
{
    vec4 picture = texture(source, qt_TexCoord0);
    if (isMainProcess == 0) {
        bool inside = all(greaterThanEqual(qt_TexCoord0, vec2(0.0))) && all(lessThanEqual(qt_TexCoord0, vec2(1.0)));
        fragColor = inside ? vec4(shadowColor.rgb, 1.0) * picture.a * shadowColor.a : vec4(0.0);
    } else {
        fragColor = (picture + texture(reference, qt_TexCoord0) * (1.0 - picture.a)) * qt_Opacity;
    }
}
