#version 440
// Does not compile: the build of a shader like this must fail.
layout(location = 0) out vec4 fragColor;

void main()
{
    fragColor = undefinedValue;
}
