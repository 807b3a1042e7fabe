#version 440
// An old monitor: a curved screen, a shifted band of rows sweeping up, colour fringes, a flickering
// recoloured band, moving scan lines and the red, green and blue columns of a shadow mask. Each
// look has its own switch; with every switch off the picture comes back as it is.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    int switchChromatic;
    int switchDistortion;
    int switchPixelRGB;
    int switchScanLines;
    int switchNoiseVoltage;
    int switchWarpScanline;
    float chromaticAmount;
    float distortionAmount;
    float mixScanlinesAmount;
    int sizeLines;
    float fluctuate;
    float timeScan;
    float timeNoise;
    float timeWarp;
    float outerOpacity;
};
layout(binding = 1) uniform sampler2D source;

float hash(vec2 p)
{
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

vec2 distort(vec2 uv)
{
    if (switchDistortion == 0)
        return uv;
    vec2 centred = uv - 0.5;
    float d = length(centred);
    uv = uv + centred * d * d * distortionAmount;
    return (uv - 0.5) / (1.0 + 0.25 * distortionAmount) + 0.5;
}

// The boundary sweeps up: below it the rows are as they are while timeWarp < 1, above it after.
vec2 shift(vec2 uv)
{
    if (switchWarpScanline == 0)
        return uv;
    bool shifted = timeWarp < 1.0 ? uv.y < 1.0 - timeWarp : uv.y >= 2.0 - timeWarp;
    if (shifted)
        uv.x -= 0.008 - abs(uv.x - 0.5) * 2.0 * 0.008;
    return uv;
}

vec4 screenColor(vec2 uv)
{
    vec2 at = shift(distort(uv));
    vec4 c = texture(source, at);
    if (switchChromatic != 0) {
        vec2 fringe = chromaticAmount * vec2(sin(fluctuate), cos(fluctuate));
        c.r = texture(source, at + fringe).r;
        c.b = texture(source, at - fringe).b;
    }
    return c;
}

vec3 rgbToHsv(vec3 c)
{
    vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    float e = 1.0e-10;
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}

vec3 hsvToRgb(vec3 c)
{
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

// Steps 4 and 5 over a colour read at uv.
vec4 bandsAndLines(vec4 c, vec2 uv)
{
    if (switchNoiseVoltage != 0) {
        float level = hash(vec2(timeNoise)) + timeNoise;
        float start = min(1.0, min(1.0, level) - 0.2);
        if (uv.y >= start && uv.y < start + 5.0 / resolution.y) {
            vec4 texel = screenColor(vec2(uv.x, start));
            vec3 hsv = rgbToHsv(texel.rbg);
            hsv.x = mod(1.0 - hsv.x + 0.1, 1.0);
            hsv.z = 1.0 - (1.0 - hsv.z) * (1.0 - hsv.z);
            c = vec4(hsvToRgb(hsv), texel.a);
        }
    }
    if (switchScanLines != 0) {
        float h = float(max(sizeLines, 1));
        float y = uv.y * resolution.y;
        float s0 = floor(y / (2.0 * h)) * 2.0 * h;
        float o = timeScan * 2.0 * h;
        bool early = timeScan < 0.5;
        float begin = early ? s0 + o : s0 + o - h;
        bool inside = y >= begin && y < begin + h;
        vec4 line = vec4(mix(c.rgb, c.rgb * dot(c.rgb, vec3(0.299, 0.587, 0.114)), -mixScanlinesAmount), c.a);
        c = (early ? !inside : inside) ? line : c;
    }
    return c;
}

void main()
{
    vec2 uv = qt_TexCoord0;
    vec4 c;
    if (switchPixelRGB != 0) {
        vec2 pixel = floor(uv * resolution);
        vec2 cell = floor(pixel / 3.0) * 3.0;
        vec4 sum = vec4(0.0);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                sum += screenColor((cell + vec2(float(i), float(j)) + 0.5) / resolution);
        c = bandsAndLines(sum / 9.0, uv);
        int column = int(pixel.x - cell.x);
        c.rgb *= column == 0 ? vec3(1.0, 0.0, 0.0) : column == 1 ? vec3(0.0, 1.0, 0.0) : vec3(0.0, 0.0, 1.0);
    } else {
        c = bandsAndLines(screenColor(uv), uv);
    }
    if (switchDistortion != 0 && distortionAmount > 0.0) {
        vec2 d = distort(uv);
        float f = smoothstep(0.0, 0.01, d.x) * smoothstep(0.0, 0.01, d.y) * smoothstep(1.0, 0.99, d.x)
                  * smoothstep(1.0, 0.99, d.y);
        c = mix(vec4(c.rgb * f, outerOpacity), c, f);
    }
    // Premultiplied all along: the alpha is in the colour already.
    fragColor = c;
}
