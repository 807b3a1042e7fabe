#version 120
// Unmasked drawing with shader blending: v_blendCoord is the fragment's place in the target (0 to 1),
// where the copy of the picture underneath is read.
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
varying vec2 v_blendCoord;
uniform mat4 u_matrix;
void main()
{
    gl_Position = u_matrix * a_position;
    v_texCoord = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
    v_blendCoord = (gl_Position.xy / gl_Position.w) * 0.5 + 0.5;
}
