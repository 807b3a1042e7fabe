#pragma once
// Conversions between UTF-32 wide text and UTF-8, Windows-1252 and 7-bit ASCII bytes. Counts
// include the terminator unless said otherwise; every converter stays within its destination
// and terminates it.

namespace Relay::Common::Helpers
{

class UTF8Converter
{
public:
    // Values that are no Unicode scalar value are written as U+FFFD.
    static char* Unicode2UTF8(const wchar_t* src, unsigned int srcCount, char* dst, unsigned int dstSize);
    // Each malformed sequence becomes one U+FFFD.
    static wchar_t* UTF82Unicode(const char* src, unsigned int srcSize, wchar_t* dst, unsigned int dstCount);
    // Bytes of the encoding of `length` characters (no terminator on either side).
    static unsigned int SizeOfWStrAsUTF8(const wchar_t* src, unsigned int length);
    // Wide characters that UTF82Unicode makes of `size` bytes (no terminator).
    static unsigned int countOfDecodedChars(const char* src, unsigned int size);
};

class ANSIConverter
{
public:
    // Stops at the first character that Windows-1252 cannot represent.
    static char* Unicode2ANSI(const wchar_t* src, unsigned int srcCount, char* dst, unsigned int dstSize);
    static wchar_t* ANSI2Unicode(const char* src, unsigned int srcSize, wchar_t* dst, unsigned int dstCount);
};

class ASCIIConverter
{
public:
    // The low 8 bits of each of the `count` units, the terminator among them.
    static char* Unicode2ASCII(const wchar_t* src, char* dst, unsigned int count);
    // Widens each of the `count` bytes (128 to 255 read as Latin-1).
    static wchar_t* ASCII2Unicode(const char* src, wchar_t* dst, unsigned int count);
};

} // namespace Relay::Common::Helpers
