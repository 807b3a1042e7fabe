#version 120
// Premultiplied texture, unmasked, blended in the shader.
varying vec2 v_texCoord;
varying vec2 v_blendCoord;
uniform sampler2D s_texture0;
uniform sampler2D s_blendTexture;
uniform vec4 u_baseColor;
uniform vec4 u_multiplyColor;
uniform vec4 u_screenColor;

// Defined by the colour and alpha blend libraries appended after this text.
vec4 ConvertPremultipliedToStraight(vec4 source);
vec3 ColorBlend(vec3 colorSource, vec3 colorDestination);
vec4 AlphaBlend(vec3 color, vec4 colorSource, vec4 colorDestination);

void main()
{
    vec4 texel = texture2D(s_texture0, v_texCoord);
    texel.rgb = texel.rgb * u_multiplyColor.rgb;
    texel.rgb = texel.rgb + u_screenColor.rgb * texel.a - (texel.rgb * u_screenColor.rgb);
    vec4 color = texel * u_baseColor;
    color = ConvertPremultipliedToStraight(color);
    vec4 destination = ConvertPremultipliedToStraight(texture2D(s_blendTexture, v_blendCoord));
    gl_FragColor = AlphaBlend(ColorBlend(color.rgb, destination.rgb), color, destination);
}
