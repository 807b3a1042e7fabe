/*
 * Turns an Animation into the bytes of a GIF in one pass over a growing vector: checks first, then
 * palette, header, loop extension, and a control block, descriptor and compressed pixels for each
 * frame. The palette is chosen from the colours of all frames together, because every frame
 * indexes the one global table. compress turns a frame's indices into LZW codes and CodeWriter
 * packs these into bytes and sub-blocks. solidFrames and pixelFrames build animations that
 * writeGif takes when their sizes are valid.
 */
#include "gifkit/gif_writer.h"

#include <algorithm>
#include <array>
#include <map>

namespace gifkit
{
namespace
{

// Low byte first, as GIF stores its numbers: 300 becomes 0x2C 0x01. Bits above the sixteenth are
// dropped, so callers keep values within 0 to 65535.
void put16(std::vector<std::uint8_t>& out, int value)
{
    out.push_back(std::uint8_t(value & 0xFF));
    out.push_back(std::uint8_t((value >> 8) & 0xFF));
}

// Variable-width codes packed least significant bit first into 255-byte sub-blocks.
class CodeWriter
{
public:
    explicit CodeWriter(std::vector<std::uint8_t>& out) : m_out(out) {}

    void put(int code, int width)
    {
        // At most 7 bits are left over from the call before, so a 12-bit code fills 19 bits at
        // most and the 32-bit buffer cannot overflow. The clear code 256 at 9 bits gives the byte
        // 0x00 and leaves one set bit, which becomes the lowest bit of the next byte.
        m_bits |= std::uint32_t(code) << m_count;
        m_count += width;
        while (m_count >= 8)
        {
            byte(std::uint8_t(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    void finish()
    {
        // The last bits go out as a whole byte, its unused high bits zero.
        if (m_count > 0)
            byte(std::uint8_t(m_bits & 0xFF));
        flushBlock();
        m_out.push_back(0); // block terminator
    }

private:
    void byte(std::uint8_t b)
    {
        m_block.push_back(b);
        if (m_block.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        // A block of length 0 would be read as the terminator and cut the image data short, so
        // nothing is written when the last byte has just completed a block of 255.
        if (m_block.empty())
            return;
        m_out.push_back(std::uint8_t(m_block.size()));
        m_out.insert(m_out.end(), m_block.begin(), m_block.end());
        m_block.clear();
    }

    std::vector<std::uint8_t>& m_out;
    std::vector<std::uint8_t> m_block;
    std::uint32_t m_bits = 0;
    int m_count = 0;
};

// LZW with a minimum code size of 8: clear 256, end 257, codes up to 12 bits; the table starts
// again with a clear code when it is full.
void compress(const std::vector<std::uint8_t>& indices, std::vector<std::uint8_t>& out)
{
    constexpr int clearCode = 256;
    constexpr int endCode = 257;
    out.push_back(8);
    CodeWriter writer(out);
    // Maps a known run (its code) and the index after it to the code of the longer run. Single
    // indices need no entry, as they are codes 0 to 255 themselves. The indices 5, 5, 5 come out
    // as 256, 5, 258, 257.
    std::map<std::pair<int, int>, int> table;
    int next = 258;
    int width = 9;
    writer.put(clearCode, width);
    if (indices.empty())
    {
        writer.put(endCode, width);
        writer.finish();
        return;
    }
    int prefix = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i)
    {
        const int c = indices[i];
        const auto found = table.find({prefix, c});
        if (found != table.end())
        {
            prefix = found->second;
            continue;
        }
        writer.put(prefix, width);
        if (next < 4096)
        {
            table[{prefix, c}] = next;
            // The decoder widens one code later than the encoder adds the entry.
            if (next == (1 << width) && width < 12)
                ++width;
            ++next;
        }
        else
        {
            // The clear code still goes out at the old width, as the decoder goes back to 9 bits
            // only after reading it. The run just met is not entered in the new table.
            writer.put(clearCode, width);
            table.clear();
            next = 258;
            width = 9;
        }
        prefix = c;
    }
    writer.put(prefix, width);
    writer.put(endCode, width);
    writer.finish();
}

// Keeps the top 3, 3 and 2 bits: 0xFF8040 gives 0xE0 | 0x10 | 0x01 = 0xF1. writeGif's fixed
// palette undoes the same layout, so entry 0xF1 is 0xE08040; the two must change together.
std::uint8_t toRgb332(std::uint32_t argb)
{
    const std::uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return std::uint8_t((r & 0xE0) | ((g & 0xE0) >> 3) | (b >> 6));
}

} // namespace

std::vector<std::uint8_t> writeGif(const Animation& animation)
{
    const int w = animation.width, h = animation.height;
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535)
        return {};
    const auto widthOf = [w](const Frame& f) { return f.width > 0 ? f.width : w; };
    const auto heightOf = [h](const Frame& f) { return f.height > 0 ? f.height : h; };
    for (const Frame& f : animation.frames)
    {
        if (f.left < 0 || f.top < 0 || f.width < 0 || f.height < 0 || f.left + widthOf(f) > w ||
            f.top + heightOf(f) > h || f.pixels.size() != std::size_t(widthOf(f)) * std::size_t(heightOf(f)))
            return {};
    }

    // Palette: exact colours when there are few enough, a fixed 3-3-2 cube otherwise.
    std::map<std::uint32_t, int> exact;
    for (const Frame& f : animation.frames)
    {
        for (std::uint32_t p : f.pixels)
        {
            // The 257th colour already settles the choice, so collecting stops there and the map
            // stays small for photographic frames.
            if (exact.size() > 256)
                break;
            exact.emplace(p & 0xFFFFFF, 0);
        }
    }
    const bool useExact = exact.size() <= 256;
    std::array<std::uint32_t, 256> palette{};
    if (useExact)
    {
        int i = 0;
        // The map runs in ascending colour order, so that is the order of the indices; entries
        // beyond the last colour stay black.
        for (auto& [colour, index] : exact)
        {
            index = i;
            palette[std::size_t(i++)] = colour;
        }
    }
    else
    {
        for (int i = 0; i < 256; ++i)
        {
            const std::uint32_t r = std::uint32_t(i & 0xE0), g = std::uint32_t((i << 3) & 0xE0),
                                b = std::uint32_t((i << 6) & 0xC0);
            palette[std::size_t(i)] = (r << 16) | (g << 8) | b;
        }
    }

    std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    put16(out, w);
    put16(out, h);
    out.push_back(0xF7); // global table of 256 entries, 8 bits per primary
    out.push_back(0);    // background index
    out.push_back(0);    // no aspect ratio
    for (std::uint32_t c : palette)
    {
        out.push_back(std::uint8_t((c >> 16) & 0xFF));
        out.push_back(std::uint8_t((c >> 8) & 0xFF));
        out.push_back(std::uint8_t(c & 0xFF));
    }
    if (animation.loopCount >= 0)
    {
        const std::uint8_t netscape[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S',  'C',
                                         'A',  'P',  'E',  '2', '.', '0', 0x03, 0x01};
        out.insert(out.end(), std::begin(netscape), std::end(netscape));
        put16(out, animation.loopCount);
        out.push_back(0);
    }
    for (const Frame& f : animation.frames)
    {
        // Graphic control extension: no disposal, no transparency, the frame's delay.
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x00});
        // Division drops the remainder, so 375 ms becomes 37 and anything under 10 ms becomes 0.
        put16(out, std::clamp(f.delayMs / 10, 0, 65535));
        out.push_back(0);
        out.push_back(0);
        // Image descriptor of the frame's rectangle, no local table, not interlaced.
        out.push_back(0x2C);
        put16(out, f.left);
        put16(out, f.top);
        put16(out, widthOf(f));
        put16(out, heightOf(f));
        out.push_back(0);
        std::vector<std::uint8_t> indices;
        indices.reserve(f.pixels.size());
        for (std::uint32_t p : f.pixels)
            indices.push_back(useExact ? std::uint8_t(exact[p & 0xFFFFFF]) : toRgb332(p));
        compress(indices, out);
    }
    out.push_back(0x3B);
    return out;
}

Animation solidFrames(int width, int height, int frameCount, int delayMs)
{
    static const std::uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                                            0xFF00FFFF, 0xFFFF00FF, 0xFFFFFFFF, 0xFF000000};
    Animation animation;
    animation.width = width;
    animation.height = height;
    for (int i = 0; i < frameCount; ++i)
    {
        Frame f;
        // Negative sizes count as 0, since converting them to size_t would ask for a huge vector;
        // writeGif then refuses such an animation by its size.
        f.pixels.assign(std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)), colours[i % 8]);
        f.delayMs = delayMs;
        animation.frames.push_back(std::move(f));
    }
    return animation;
}

Animation pixelFrames(int width, int height, int frameCount, int delayMs)
{
    Animation animation = solidFrames(1, 1, frameCount, delayMs);
    animation.width = width;
    animation.height = height;
    for (Frame& f : animation.frames)
    {
        // Has to be set, because 0 would mean the whole canvas and one pixel would no longer match
        // the frame's area.
        f.width = 1;
        f.height = 1;
    }
    return animation;
}

} // namespace gifkit
