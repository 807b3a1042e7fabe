#version 120
// Mask generation: only the selected channel receives the drawable's coverage, and only inside the
// mask's tile; u_baseColor holds the tile as (left, bottom, right, top) in the buffer's clip space.
varying vec2 v_texCoord;
varying vec4 v_myPos;
uniform sampler2D s_texture0;
uniform vec4 u_channelFlag;
uniform vec4 u_baseColor;
void main()
{
    vec2 position = v_myPos.xy / v_myPos.w;
    float isInside = step(u_baseColor.x, position.x) * step(u_baseColor.y, position.y)
                     * step(position.x, u_baseColor.z) * step(position.y, u_baseColor.w);
    gl_FragColor = u_channelFlag * texture2D(s_texture0, v_texCoord).a * isInside;
}
