#version 440
// Ordered dithering by the 4 x 4 matrix over blocks of pixelsize pixels: each block takes the
// texel at its corner, white above the block's threshold and black below; the alpha is kept.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 resolution;
    float pixelsize;
};
layout(binding = 1) uniform sampler2D source;

const float thresholds[16] = float[16](8.0, 136.0, 40.0, 168.0, 200.0, 72.0, 232.0, 104.0, 56.0, 184.0, 24.0,
                                       152.0, 248.0, 120.0, 216.0, 88.0);

void main()
{
    float size = max(pixelsize, 1.0);
    vec2 block = floor(qt_TexCoord0 * resolution / size);
    vec4 c = texture(source, (block * size + 0.5) / resolution);
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    int index = int(mod(block.y, 4.0)) * 4 + int(mod(block.x, 4.0));
    float threshold = thresholds[index] / 255.0;
    fragColor = vec4(vec3(g > threshold ? 1.0 : 0.0), c.a);
}
