/*
 * Converts between wide text and UTF-8, Windows-1252 or single low bytes, writing into buffers
 * that the caller supplies. The UTF-8 and Windows-1252 conversions take counts that include a
 * terminator, leave the last source place unread, stop when the destination is full and end the
 * output with zero. The ASCII pair copies place by place and adds no terminator. UTF-8 puts U+FFFD
 * for what is invalid and goes on, whereas the way into Windows-1252 stops at the first character
 * it lacks.
 */
#include "relay/common/CharacterConverters.h"

#include <cstdint>

namespace Relay::Common::Helpers
{
namespace
{
constexpr uint32_t REPLACEMENT = 0xFFFD;

// Surrogates are refused even in pairs, since one wide character is taken as one whole code point.
bool isScalarValue(uint32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Must choose the same lengths as encode, because buffers are sized from this result. An invalid
// value counts 3 bytes, the size of U+FFFD.
unsigned int encodedSize(wchar_t w)
{
    const uint32_t c = isScalarValue(static_cast<uint32_t>(w)) ? static_cast<uint32_t>(w) : REPLACEMENT;
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Puts six bits into each continuation byte and the rest into the lead byte. For U+20AC, c >> 12
// is 2 and gives E2, the middle bits are 02 and give 82, the last are 2C and give AC.
unsigned int encode(wchar_t w, unsigned char out[4])
{
    const uint32_t c = isScalarValue(static_cast<uint32_t>(w)) ? static_cast<uint32_t>(w) : REPLACEMENT;
    if (c < 0x80)
    {
        out[0] = static_cast<unsigned char>(c);
        return 1;
    }
    if (c < 0x800)
    {
        out[0] = static_cast<unsigned char>(0xC0 | (c >> 6));
        out[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000)
    {
        out[0] = static_cast<unsigned char>(0xE0 | (c >> 12));
        out[1] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<unsigned char>(0xF0 | (c >> 18));
    out[1] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    return 4;
}

// One character from at most `remaining` bytes. A sequence spans the bytes its lead byte claims
// (the stepping of the UTF-8 length counts), so a bad sequence is one replacement character.
unsigned int decode(const unsigned char* p, unsigned int remaining, uint32_t& c)
{
    // The lead byte is read unconditionally, so remaining must be at least 1.
    const unsigned char lead = p[0];
    if (lead < 0x80)
    {
        c = lead;
        return 1;
    }
    if (lead < 0xC0)
    {
        c = REPLACEMENT; // a continuation byte where a character should start
        return 1;
    }
    const unsigned int claimed = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const unsigned int taken = claimed < remaining ? claimed : remaining;
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three and
    // 0x07 for four.
    uint32_t value = lead & (0x7F >> claimed);
    // A sequence cut by the end of the input is bad, and so is a lead byte above F4, which would
    // start beyond U+10FFFF. The loop still runs to its end, as the return value depends on taken
    // alone.
    bool wellFormed = taken == claimed && lead <= 0xF4;
    for (unsigned int i = 1; i < taken; ++i)
    {
        if ((p[i] & 0xC0) != 0x80)
            wellFormed = false;
        value = (value << 6) | (p[i] & 0x3F);
    }
    // The smallest value that needs each length, indexed by claimed. C0 80 decodes to 0, which is
    // below 0x80, and so becomes one replacement character.
    static const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (wellFormed && (value < smallest[claimed] || !isScalarValue(value)))
        wellFormed = false; // overlong form, surrogate or beyond U+10FFFF
    c = wellFormed ? value : REPLACEMENT;
    return taken;
}

// Windows-1252 bytes 0x80 to 0x9F; the five bytes it leaves undefined stand for the C1 controls
// of the same value, so they survive a round trip.
const uint16_t CP1252_HIGH[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Ends the output after what was written and at the destination's last place.
template <typename C> C* terminate(C* dst, unsigned int written, unsigned int dstSize)
{
    // written must be below dstSize; the calling loops keep one place free for this.
    dst[written] = 0;
    dst[dstSize - 1] = 0;
    return dst;
}

bool toCp1252(wchar_t w, unsigned char& byte)
{
    const uint32_t c = static_cast<uint32_t>(w);
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    {
        byte = static_cast<unsigned char>(c);
        return true;
    }
    // Code points 0x80 to 0x9F are looked up too: U+0081 is found at index 1 and keeps its value,
    // while U+0080 is not in the table and is refused.
    for (unsigned int i = 0; i < 32; ++i)
        if (CP1252_HIGH[i] == c)
        {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    return false;
}
} // namespace

char* UTF8Converter::Unicode2UTF8(const wchar_t* src, unsigned int srcCount, char* dst, unsigned int dstSize)
{
    if (!dst || dstSize == 0)
        return dst;
    unsigned int written = 0;
    // Written as i + 1 < srcCount because srcCount - 1 would wrap to a huge number for a count of
    // 0.
    for (unsigned int i = 0; src && i + 1 < srcCount; ++i)
    {
        unsigned char bytes[4];
        const unsigned int n = encode(src[i], bytes);
        // A character is written whole or not at all. With dstSize 4, the letter a and U+20AC need
        // 1 + 3 bytes where 3 are available, so only the a is written.
        if (written + n > dstSize - 1)
            break;
        for (unsigned int k = 0; k < n; ++k)
            dst[written++] = static_cast<char>(bytes[k]);
    }
    return terminate(dst, written, dstSize);
}

wchar_t* UTF8Converter::UTF82Unicode(const char* src, unsigned int srcSize, wchar_t* dst,
                                     unsigned int dstCount)
{
    if (!dst || dstCount == 0)
        return dst;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(src);
    const unsigned int size = src && srcSize > 0 ? srcSize - 1 : 0;
    unsigned int written = 0;
    for (unsigned int i = 0; i < size && written + 1 < dstCount;)
    {
        uint32_t c;
        i += decode(bytes + i, size - i, c);
        dst[written++] = static_cast<wchar_t>(c);
    }
    return terminate(dst, written, dstCount);
}

unsigned int UTF8Converter::SizeOfWStrAsUTF8(const wchar_t* src, unsigned int length)
{
    unsigned int size = 0;
    for (unsigned int i = 0; src && i < length; ++i)
        size += encodedSize(src[i]);
    return size;
}

// Here size excludes the terminator, unlike srcSize in UTF82Unicode. Both step with decode, so the
// count equals the wide characters written there when the destination has room.
unsigned int UTF8Converter::countOfDecodedChars(const char* src, unsigned int size)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(src);
    unsigned int count = 0;
    for (unsigned int i = 0; src && i < size; ++count)
    {
        uint32_t c;
        i += decode(bytes + i, size - i, c);
    }
    return count;
}

char* ANSIConverter::Unicode2ANSI(const wchar_t* src, unsigned int srcCount, char* dst, unsigned int dstSize)
{
    if (!dst || dstSize == 0)
        return dst;
    unsigned int written = 0;
    for (unsigned int i = 0; src && i + 1 < srcCount && written + 1 < dstSize; ++i)
    {
        unsigned char byte;
        if (!toCp1252(src[i], byte))
            break;
        dst[written++] = static_cast<char>(byte);
    }
    return terminate(dst, written, dstSize);
}

wchar_t* ANSIConverter::ANSI2Unicode(const char* src, unsigned int srcSize, wchar_t* dst,
                                     unsigned int dstCount)
{
    if (!dst || dstCount == 0)
        return dst;
    unsigned int written = 0;
    for (unsigned int i = 0; src && i + 1 < srcSize && written + 1 < dstCount; ++i)
    {
        const unsigned char byte = static_cast<unsigned char>(src[i]);
        // Only 0x80 to 0x9F need the table; elsewhere the byte value is the code point.
        dst[written++] = static_cast<wchar_t>(byte >= 0x80 && byte < 0xA0 ? CP1252_HIGH[byte - 0x80] : byte);
    }
    return terminate(dst, written, dstCount);
}

// Keeps the low eight bits, so U+0141 becomes 0x41, the letter A. The count must include the
// terminator if the output is to have one.
char* ASCIIConverter::Unicode2ASCII(const wchar_t* src, char* dst, unsigned int count)
{
    for (unsigned int i = 0; src && dst && i < count; ++i)
        dst[i] = static_cast<char>(static_cast<uint32_t>(src[i]) & 0xFF);
    return dst;
}

wchar_t* ASCIIConverter::ASCII2Unicode(const char* src, wchar_t* dst, unsigned int count)
{
    // The cast to unsigned char keeps E9 as U+00E9; where char is signed it would otherwise be
    // extended to a negative value.
    for (unsigned int i = 0; src && dst && i < count; ++i)
        dst[i] = static_cast<wchar_t>(static_cast<unsigned char>(src[i]));
    return dst;
}

} // namespace Relay::Common::Helpers
