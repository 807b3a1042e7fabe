#version 120
// Copy of a whole texture, scaled by a colour factor.
varying vec2 v_texCoord;
uniform sampler2D s_texture0;
uniform vec4 u_baseColor;
void main()
{
    gl_FragColor = texture2D(s_texture0, v_texCoord) * u_baseColor;
}
