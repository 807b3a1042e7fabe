#version 120
// Masked drawing with shader blending.
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
varying vec4 v_clipPos;
varying vec2 v_blendCoord;
uniform mat4 u_matrix;
uniform mat4 u_clipMatrix;
void main()
{
    gl_Position = u_matrix * a_position;
    v_clipPos = u_clipMatrix * a_position;
    v_texCoord = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
    v_blendCoord = (gl_Position.xy / gl_Position.w) * 0.5 + 0.5;
}
