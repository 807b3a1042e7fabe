#version 120
// Full-target copy: positions are already in clip space and render textures are stored bottom row first.
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main()
{
    gl_Position = a_position;
    v_texCoord = a_texCoord;
}
