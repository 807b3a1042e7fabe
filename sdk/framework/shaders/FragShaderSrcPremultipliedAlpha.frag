#version 120
// Premultiplied texture, unmasked.
varying vec2 v_texCoord;
uniform sampler2D s_texture0;
uniform vec4 u_baseColor;
uniform vec4 u_multiplyColor;
uniform vec4 u_screenColor;

void main()
{
    vec4 texel = texture2D(s_texture0, v_texCoord);
    texel.rgb = texel.rgb * u_multiplyColor.rgb;
    texel.rgb = texel.rgb + u_screenColor.rgb * texel.a - (texel.rgb * u_screenColor.rgb);
    vec4 color = texel * u_baseColor;
    gl_FragColor = color;
}
