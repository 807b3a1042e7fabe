#version 120
// Premultiplied texture, drawn where the mask does not cover.
varying vec2 v_texCoord;
varying vec4 v_clipPos;
uniform sampler2D s_texture0;
uniform sampler2D s_texture1;
uniform vec4 u_baseColor;
uniform vec4 u_multiplyColor;
uniform vec4 u_screenColor;
uniform vec4 u_channelFlag;

void main()
{
    vec4 texel = texture2D(s_texture0, v_texCoord);
    texel.rgb = texel.rgb * u_multiplyColor.rgb;
    texel.rgb = texel.rgb + u_screenColor.rgb * texel.a - (texel.rgb * u_screenColor.rgb);
    vec4 color = texel * u_baseColor;
    // The mask buffer holds 1 minus the coverage of the mask in the selected channel.
    vec4 clipMask = (1.0 - texture2D(s_texture1, v_clipPos.xy / v_clipPos.w)) * u_channelFlag;
    float maskVal = clipMask.r + clipMask.g + clipMask.b + clipMask.a;
    maskVal = 1.0 - maskVal;
    gl_FragColor = color * maskVal;
}
