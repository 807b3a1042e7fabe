#version 440
// A lens flare drawn from the uniforms alone: the main light at the light source, diffraction
// spikes around it, and the veil, ghosts and edge rings along the line through the centre, which
// tremble with time. The output is the flare's colour at full brightness with its strength as
// alpha, for a blend pass to lay over the picture.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    vec4 flareColor;
    float lightPosX;
    float lightPosY;
    float whitenessAmount;
    float time;
    float lowLightRotationAngle;
    int rays;
    float lengthRay;
    int switchDiffractionSpike;
    int switchVeilingFlare;
    int switchSensorFlare;
    int switchGhostingFlare;
    float sensorFlareShape;
    float sensorGhostingShape;
    float sensorFlareRadius;
    float ghostingFlareRadius;
    float lightIntensity;
};

const float pi = 3.14159265;

float rand(float x)
{
    return fract(sin(x) * 43758.5453);
}

float vnoise(float x)
{
    float i = floor(x);
    return mix(rand(i), rand(i + 1.0), x - i);
}

float hash2(vec2 p)
{
    return fract(sin(dot(p, vec2(12.9898, 4.1414))) * 43758.5453);
}

float vnoise2(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash2(i), hash2(i + vec2(1.0, 0.0)), f.x), mix(hash2(i + vec2(0.0, 1.0)), hash2(i + vec2(1.0)), f.x),
               f.y);
}

vec2 rotateAbout(vec2 p, vec2 centre, float a)
{
    float c = cos(a);
    float s = sin(a);
    vec2 d = p - centre;
    return centre + vec2(c * d.x - s * d.y, s * d.x + c * d.y);
}

float star(vec2 v, float r, float n, float area)
{
    float theta = atan(v.x, v.y) + 3.0 * pi;
    theta += (vnoise(2.0 * mod(theta, pi)) * 2.0 - 1.0) * 0.4 * pi / (4.0 * n);
    float ray = smoothstep(1.0 - n / area, 1.0, 1.0 - abs(0.5 - fract(theta / (2.0 * pi / n))));
    float fall = smoothstep(0.0, 1.0, 1.0 - length(v) / max(r * lengthRay, 1e-5));
    return clamp(ray * fall, 0.0, 1.0);
}

float polygon(vec2 p, float w, float n)
{
    float a = atan(p.x, p.y);
    float seg = 2.0 * pi / max(n, 1.0);
    float l = length(p) / w;
    float e = cos(floor(0.5 + a / seg) * seg - a) * l;
    e = mix(e, l, 0.3);
    return mix(l, e, min(e * e, 1.0));
}

float spots(vec2 u, vec2 light, float e, float k, float w)
{
    return max(0.01 - pow(length(u + light * k), e), 0.0) * w;
}

const float ghostPlaces[25] = float[25](0.7, 0.6, 0.57, 0.41, 0.5, 0.37, 0.3, 0.22, 0.18, 0.11, 0.09, 0.02, 0.0, -0.07,
                                        -0.3, -0.43, -0.2, -0.18, -0.12, -0.52, -0.6, -0.65, -0.75, -0.93, -1.0);
const vec2 edgeRings[8] = vec2[8](vec2(1.2, 0.16), vec2(0.65, 0.18), vec2(0.5, 0.14), vec2(0.1, 0.4), vec2(0.05, 0.26),
                                  vec2(-0.3, 0.46), vec2(-0.5, 0.9), vec2(-0.8, 0.16));

void main()
{
    float aspect = resolution.y / max(resolution.x, 1.0);
    vec2 uv = 2.0 * qt_TexCoord0 - 1.0;
    uv.y *= aspect;
    vec2 light = 2.0 * vec2(lightPosX, lightPosY) - 1.0;
    light.y *= aspect;

    // 1. Diffraction spikes.
    float s = 1.0 + 2.0 * whitenessAmount;
    float n = float(max(rays, 1));
    float spikes = 0.5 * star(uv - light, 0.25 * s, n, 160.0)
                   + 0.2 * star(rotateAbout(uv, light, pi / n) - light, 0.15 * s, n, 100.0)
                   + 0.1 * star(rotateAbout(uv, light, pi / n + pi / (2.0 * n)) - light, 0.1 * s, n, 60.0);

    // 2. The main light, always drawn.
    vec2 m = uv - light;
    float d = length(m);
    float c = smoothstep(0.005, 1.0, 1.0 / (20.0 * d + 1.2));
    c += c * (sin(vnoise2(vec2(16.0 * atan(m.x, m.y), 39.0 * pow(d, 0.01))) * 16.0) * 0.1 + pow(d, 0.01) * 0.1 + 0.8);

    // 3. The rest turns with the rotation and trembles with time.
    uv = rotateAbout(uv, light, lowLightRotationAngle * 2.0 * pi);
    light *= 1.0 + time;

    // 4. Veil.
    vec2 uvd = uv * length(uv);
    vec3 veil;
    vec3 kDisc = vec3(0.8, 0.85, 0.9);
    vec3 wDisc = vec3(0.25, 0.23, 0.21);
    for (int i = 0; i < 3; ++i) {
        vec2 o = uvd + light * kDisc[i];
        veil[i] = 1.0 / (1.0 + 32.0 * dot(o, o)) * wDisc[i];
    }
    vec2 u1 = mix(uv, uvd, -0.5);
    vec2 u2 = mix(uv, uvd, -0.4);
    veil.r += spots(u1, light, 2.4, 0.4, 6.0) + spots(u2, light, 5.5, 0.2, 2.0) + spots(u1, light, 1.6, -0.3, 6.0);
    veil.g += spots(u1, light, 2.4, 0.45, 5.0) + spots(u2, light, 5.5, 0.4, 2.0) + spots(u1, light, 1.6, -0.325, 3.0);
    veil.b += spots(u1, light, 2.4, 0.5, 3.0) + spots(u2, light, 5.5, 0.6, 2.0) + spots(u1, light, 1.6, -0.35, 5.0);
    veil = clamp(veil * 1.3 - length(uvd) * 0.05, 0.0, 1.0);

    // 5. Ghosts.
    vec3 ghosts = vec3(0.0);
    for (int id = 0; id < 25; ++id) {
        float f = float(id);
        vec2 p = light * ghostPlaces[id];
        float radius = (0.01 + vnoise(100.0 * f) * 0.08 + vnoise(-100.0 * f) * 0.03 + vnoise(50.0 + 100.0 * f) * 0.01)
                       * sensorFlareRadius * (1.0 + 5.0 * length(p));
        if (radius <= 0.0)
            continue;
        float q = clamp(polygon(uv - p, radius, sensorFlareShape), 0.0, 1.0);
        vec3 tint = vec3(vnoise(100.0 * f), vnoise(100.0 * f + 50.0), vnoise(100.0 * f - 50.0));
        ghosts += flareColor.rgb * tint * smoothstep(0.0, radius, 1.0 - q) * (0.3 + 0.7 * q) / (1.0 + 50.0 * radius * radius);
    }

    // 6. Edge rings.
    vec3 edges = vec3(0.0);
    float distanceToLight = length(uv - light);
    float intensity = lightIntensity;
    for (int i = 0; i < 8; ++i) {
        vec2 p = light * edgeRings[i].x;
        float radius = edgeRings[i].y * ghostingFlareRadius;
        if (radius <= 0.0)
            continue;
        float q = polygon(uv - p, radius, sensorGhostingShape);
        float along = (2.0 - distanceToLight) / 2.0;
        vec3 h = mix(mix(vec3(0.0, 0.0, 1.0), vec3(0.0, 1.0, 0.0), along), vec3(1.0, 0.0, 0.0), along);
        h *= (q <= 1.0 ? 1.0 : 0.0) * smoothstep(0.0, 1.0, length(uv - p) * (1.0 - radius));
        vec3 ring = vec3(0.0);
        ring = mix(ring, vec3(0.0, h.g + intensity, h.b + intensity), 1.0 - smoothstep(0.98, 1.0, q));
        ring = mix(ring, vec3(h.r + intensity, h.g + intensity, 0.0), 1.0 - smoothstep(0.96, 0.98, q));
        ring = mix(ring, h + vec3(h.r + intensity, 0.0, 0.0), 1.0 - smoothstep(0.94, 0.96, q));
        ring = mix(ring, h * length(uv - p) + intensity * length(p - light), 1.0 - smoothstep(0.92, 0.94, q));
        edges += clamp(ring * pow(q, 5.0), 0.0, 1.0);
    }

    // 7. The parts whose switches are on.
    vec3 total = vec3(c);
    if (switchVeilingFlare != 0)
        total += veil;
    if (switchSensorFlare != 0)
        total += ghosts;
    if (switchGhostingFlare != 0)
        total += edges;
    if (switchDiffractionSpike != 0)
        total += vec3(spikes);

    // 8. The hue at full brightness, its largest channel as alpha.
    vec3 t = clamp(total, 0.0, 1.0);
    float most = max(max(t.r, t.g), t.b);
    vec4 colour = most > 0.0 ? flareColor * vec4(t / most, most) : vec4(0.0);

    // 9. Luminous intensity.
    float w = (colour.r + colour.g + colour.b) * colour.a;
    colour.rgb = mix(colour.rgb, vec3(w), w * whitenessAmount);
    colour.a = mix(colour.a, flareColor.a * w, w * whitenessAmount);
    fragColor = colour;
}
