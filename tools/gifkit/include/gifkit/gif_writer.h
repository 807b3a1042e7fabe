#pragma once

// A small GIF89a writer: frames over a global palette, each with its own delay, covering the
// whole canvas or a rectangle of it.
//
// Made for test fixtures, so it favours being obviously right over being small: colours are
// taken exactly while a frame set has at most 256 of them, otherwise mapped onto a fixed
// 3-3-2 palette.

#include <cstdint>
#include <vector>

namespace gifkit
{

struct Frame
{
    // Pixels row by row as 0xAARRGGBB; alpha is ignored (GIF frames here are opaque).
    std::vector<std::uint32_t> pixels;
    // Written in hundredths of a second, so 370 ms is stored as 37.
    int delayMs = 100;
    // The rectangle the frame covers on the canvas; a width or height of 0 is the whole canvas.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Animation
{
    int width = 0;
    int height = 0;
    std::vector<Frame> frames;
    // 0 loops for ever; -1 writes no loop extension.
    int loopCount = 0;
};

// The bytes of a GIF file; empty when the sizes are not positive, above 65535, a frame's rectangle
// leaves the canvas, or a frame's pixel count differs from its rectangle's area.
std::vector<std::uint8_t> writeGif(const Animation& animation);

// frameCount frames of one colour each (colours cycle through a few distinct ones).
Animation solidFrames(int width, int height, int frameCount, int delayMs);

// A canvas of width × height with frameCount frames of one pixel each at its top left corner: a
// small file whose every decoded frame is the whole canvas.
Animation pixelFrames(int width, int height, int frameCount, int delayMs);

} // namespace gifkit
