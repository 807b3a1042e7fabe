#version 440

// Scene pictures are premultiplied; receivers of the output expect straight alpha.

layout(location = 0) in vec2 v_texcoord;
layout(location = 0) out vec4 fragColor;

layout(binding = 0) uniform sampler2D inputTexture;

void main()
{
    vec4 color = texture(inputTexture, v_texcoord);
    if (color.a > 0.0)
        color.rgb /= color.a;
    else
        color.rgb = vec3(0.0);
    fragColor = color;
}
