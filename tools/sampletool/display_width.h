#pragma once

// Terminal columns of UTF-8 text, so that columns of names line up whatever their script:
// East Asian wide and fullwidth characters take two columns, combining marks and other
// zero-width characters none, everything else one. A byte that does not start a valid
// sequence counts as one character of one column.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sampletool
{

namespace detail
{

struct Range
{
    char32_t first;
    char32_t last;
};

inline bool inRanges(char32_t c, const Range* ranges, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        if (c >= ranges[i].first && c <= ranges[i].last)
            return true;
    }
    return false;
}

inline int columnsOf(char32_t c)
{
    static constexpr Range zeroWidth[] = {
        {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x2060, 0x2064},
        {0x20D0, 0x20FF}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xE0100, 0xE01EF},
    };
    static constexpr Range wide[] = {
        {0x1100, 0x115F},   {0x231A, 0x231B}, {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
        {0x23F3, 0x23F3},   {0x25FD, 0x25FE}, {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
        {0x2693, 0x2693},   {0x26A1, 0x26A1}, {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
        {0x26CE, 0x26CE},   {0x26D4, 0x26D4}, {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
        {0x26FA, 0x26FA},   {0x26FD, 0x26FD}, {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
        {0x274C, 0x274C},   {0x274E, 0x274E}, {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
        {0x27B0, 0x27B0},   {0x27BF, 0x27BF}, {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
        {0x2E80, 0x303E},   {0x3041, 0x33FF}, {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
        {0xA960, 0xA97F},   {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
        {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD},
        {0x30000, 0x3FFFD},
    };
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return 0;
    if (inRanges(c, zeroWidth, sizeof zeroWidth / sizeof zeroWidth[0]))
        return 0;
    return inRanges(c, wide, sizeof wide / sizeof wide[0]) ? 2 : 1;
}

constexpr char32_t Replacement = 0xFFFD;

// The character at text[at] and the length of its sequence; a byte that starts no valid
// sequence is read alone, as the replacement character.
inline char32_t decode(std::string_view text, std::size_t at, std::size_t& length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    length = 1;
    std::size_t extra = 0;
    char32_t c = lead;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        extra = 1, c = lead & 0x1F, smallest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        extra = 2, c = lead & 0x0F, smallest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        extra = 3, c = lead & 0x07, smallest = 0x10000;
    else
        return lead < 0x80 ? lead : Replacement;
    if (at + extra >= text.size())
        return Replacement;
    for (std::size_t k = 1; k <= extra; ++k)
    {
        if ((byte(at + k) & 0xC0) != 0x80)
            return Replacement;
        c = (c << 6) | (byte(at + k) & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return Replacement;
    length = extra + 1;
    return c;
}

} // namespace detail

inline int displayWidth(std::string_view text)
{
    int columns = 0;
    for (std::size_t at = 0; at < text.size();)
    {
        std::size_t length = 1;
        columns += detail::columnsOf(detail::decode(text, at, length));
        at += length;
    }
    return columns;
}

// text followed by blanks up to width columns; text wider than that is kept whole.
inline std::string padToWidth(std::string_view text, int width)
{
    std::string out(text);
    for (int columns = displayWidth(text); columns < width; ++columns)
        out += ' ';
    return out;
}

} // namespace sampletool
