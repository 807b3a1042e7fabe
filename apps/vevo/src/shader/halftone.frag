#version 440
// Half-tone dots over cells of size pixels: one black dot (Mono) or one dot of the cell's mean
// colour (Color) sized by the cell's darkness, or three cyan, magenta and yellow dots sized by the
// cell's inks (CMYK); the rest of the cell takes the base colour. The source's alpha is kept.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    vec4 baseColor;
    int checkPoint;
    int size;
    float amountC;
    float amountM;
    float amountY;
    float amountK;
    float brightArea;
    float darkArea;
    float brightAreaRGB;
    float darkAreaRGB;
};
layout(binding = 1) uniform sampler2D source;

// The size slider ends at 20.
const int maximumSize = 20;

void main()
{
    int cell = clamp(size, 1, maximumSize);
    float s = float(cell);
    vec2 onePixel = 1.0 / resolution;
    vec2 corner = floor(qt_TexCoord0 * resolution / s) * s;
    vec4 m = vec4(0.0);
    for (int j = 0; j < maximumSize; ++j) {
        if (j >= cell)
            break;
        for (int i = 0; i < maximumSize; ++i) {
            if (i >= cell)
                break;
            m += texture(source, (corner + vec2(float(i), float(j)) + 0.5) * onePixel);
        }
    }
    m /= s * s;
    float c = floor(s / 2.0) + 1.0;
    vec3 colour = baseColor.rgb;
    if (checkPoint == 2) {
        vec3 cmy = 1.0 - m.rgb;
        float k = min(min(cmy.r, cmy.g), cmy.b) * amountK;
        float cyanRadius = c * onePixel.y;
        float inkRadius = s * length(onePixel);
        float inC = distance(qt_TexCoord0, (corner + vec2(c, 0.0)) * onePixel) <= cyanRadius * (cmy.r + amountC) ? 1.0 : 0.0;
        float inM = distance(qt_TexCoord0, (corner + vec2(0.0, s)) * onePixel) <= inkRadius * (cmy.g + amountM) ? 1.0 : 0.0;
        float inY = distance(qt_TexCoord0, (corner + vec2(s, s)) * onePixel) <= inkRadius * (cmy.b + amountY) ? 1.0 : 0.0;
        if (inC + inM + inY > 0.0)
            colour = clamp(1.0 - (vec3(inC, inM, inY) - k) / max(1.0 - k, 1e-4), 0.0, 1.0);
    } else {
        bool mono = checkPoint == 0;
        float g = 1.0 - dot(m.rgb, vec3(0.299, 0.587, 0.114));
        if (g >= 0.5)
            g += mono ? darkArea : darkAreaRGB;
        else
            g -= mono ? brightArea : brightAreaRGB;
        if (distance(qt_TexCoord0, (corner + c) * onePixel) <= c * onePixel.y * g)
            colour = mono ? vec3(0.0) : clamp(m.rgb / max(m.a, 1.0 / 255.0), 0.0, 1.0);
    }
    float a = texture(source, qt_TexCoord0).a;
    fragColor = vec4(colour * a, a) * qt_Opacity;
}
