/*
 * Holds text as bytes in Windows-1252, ASCII or UTF-8 and converts it to and from the wide
 * JString. Assigning bytes copies them unchanged, while assigning wide text goes through JString
 * and the matching converter; the converting constructors forward to these assignments. The buffer
 * is owned and has one byte more than the content, for the terminator. In the two single-byte
 * classes mLength serves as byte and character count alike; UTF-8 keeps the byte count apart in
 * mSize and derives mLength from the bytes.
 */
#include "relay/common/BaseCharString.h"

#include "relay/common/CharacterConverters.h"
#include "relay/common/MemoryManagement.h"

#include <cstring>
#include <cwchar>

namespace Relay::Common
{
using MemoryManagement::deleteArray;
using MemoryManagement::newArray;

namespace
{
// A null pointer counts as an empty string, so assigning null clears the text.
unsigned int byteLength(const char* bytes)
{
    return bytes ? static_cast<unsigned int>(std::strlen(bytes)) : 0;
}
} // namespace

BaseCharString::BaseCharString() : mpBuffer(newArray<char>(1)), mLength(0) {}

// The element count of the array, not mLength, sizes the copy: UTF-8 bytes can outnumber the
// characters, and the terminator has to come along.
BaseCharString::BaseCharString(const BaseCharString& other)
    : Base(), mpBuffer(newArray<char>(MemoryManagement::getArrayCount(other.mpBuffer))),
      mLength(other.mLength)
{
    std::memcpy(mpBuffer, other.mpBuffer, MemoryManagement::getArrayCount(other.mpBuffer));
}

BaseCharString::~BaseCharString()
{
    deleteArray(mpBuffer);
}

JString& BaseCharString::toString(JString& text, bool) const
{
    return text += JStringRepresentation();
}

char* BaseCharString::replaceBuffer(unsigned int size)
{
    // The size is widened before the addition, so the largest unsigned int does not wrap to 0. The
    // old content is not carried over.
    char* fresh = newArray<char>(size_t(size) + 1);
    deleteArray(mpBuffer);
    mpBuffer = fresh;
    return mpBuffer;
}

void BaseCharString::copyBytes(const char* bytes, unsigned int size)
{
    // Without this check replaceBuffer would free the bytes before memcpy reads them.
    if (bytes == mpBuffer)
        return;
    // Only size bytes are written, so the terminator depends on newArray handing out zeroed
    // elements. The empty literal gives memcpy a valid source when bytes is null and size is 0.
    std::memcpy(replaceBuffer(size), bytes ? bytes : "", size);
}

void BaseCharString::assignCharacterBytes(const char* bytes, unsigned int size)
{
    // Checked here as well as in copyBytes so that mLength also stays: after a conversion that
    // stopped early it is larger than the strlen of the own buffer.
    if (bytes == mpBuffer)
        return;
    copyBytes(bytes, size);
    mLength = size;
}

// Windows-1252

ANSIString::ANSIString() = default;
ANSIString::ANSIString(const char* bytes)
{
    *this = bytes;
}
ANSIString::ANSIString(const wchar_t* text)
{
    *this = JString(text);
}
ANSIString::ANSIString(const JString& text)
{
    *this = text;
}
ANSIString::ANSIString(const ANSIString& other) : Base(), BaseCharString(other) {}

ANSIString& ANSIString::operator=(const char* bytes)
{
    assignCharacterBytes(bytes, byteLength(bytes));
    return *this;
}
ANSIString& ANSIString::operator=(const wchar_t* text)
{
    return *this = JString(text);
}
ANSIString& ANSIString::operator=(const JString& text)
{
    // The length stays the text's, also when the conversion stopped at a character that
    // Windows-1252 lacks.
    mLength = text.length();
    // Both counts include the terminator, because the converter takes the last source place as the
    // end and reserves one destination place for the zero.
    Helpers::ANSIConverter::Unicode2ANSI(text.cstr(), mLength + 1, replaceBuffer(mLength), mLength + 1);
    return *this;
}
ANSIString& ANSIString::operator=(const ANSIString& other)
{
    assignCharacterBytes(other.mpBuffer, other.mLength);
    return *this;
}

JString ANSIString::JStringRepresentation() const
{
    wchar_t* wide = newArray<wchar_t>(size_t(mLength) + 1);
    Helpers::ANSIConverter::ANSI2Unicode(mpBuffer, size() + 1, wide, mLength + 1);
    // Bytes after a stopped conversion are zero and are not taken for characters.
    JString text;
    text.setFromUnicodeCharacters(wide, static_cast<unsigned int>(std::wcslen(wide)));
    deleteArray(wide);
    return text;
}

// ASCII

ASCIIString::ASCIIString() = default;
ASCIIString::ASCIIString(const char* bytes)
{
    *this = bytes;
}
ASCIIString::ASCIIString(const wchar_t* text)
{
    *this = JString(text);
}
ASCIIString::ASCIIString(const JString& text)
{
    *this = text;
}
ASCIIString::ASCIIString(const ASCIIString& other) : Base(), BaseCharString(other) {}

ASCIIString& ASCIIString::operator=(const char* bytes)
{
    assignCharacterBytes(bytes, byteLength(bytes));
    return *this;
}
ASCIIString& ASCIIString::operator=(const wchar_t* text)
{
    return *this = JString(text);
}
ASCIIString& ASCIIString::operator=(const JString& text)
{
    mLength = text.length();
    // The count takes in the terminator of the text, since this converter copies place by place
    // and adds no zero itself.
    Helpers::ASCIIConverter::Unicode2ASCII(text.cstr(), replaceBuffer(mLength), mLength + 1);
    return *this;
}
ASCIIString& ASCIIString::operator=(const ASCIIString& other)
{
    assignCharacterBytes(other.mpBuffer, other.mLength);
    return *this;
}

JString ASCIIString::JStringRepresentation() const
{
    JString text;
    return text.setFromASCIICharacters(mpBuffer, mLength);
}

// UTF-8

UTF8String::UTF8String() : mSize(0) {}
UTF8String::UTF8String(const char* bytes) : mSize(0)
{
    *this = bytes;
}
UTF8String::UTF8String(const wchar_t* text) : mSize(0)
{
    *this = JString(text);
}
UTF8String::UTF8String(const JString& text) : mSize(0)
{
    *this = text;
}
UTF8String::UTF8String(const UTF8String& other) : Base(), BaseCharString(other), mSize(other.mSize) {}

// The character count is recomputed from the copied bytes: E2 82 AC gives mSize 3 and mLength 1.
void UTF8String::setBytes(const char* bytes, unsigned int size)
{
    if (bytes == mpBuffer)
        return;
    copyBytes(bytes, size);
    mSize = size;
    mLength = lenForSize(mpBuffer, mSize);
}

UTF8String& UTF8String::operator=(const char* bytes)
{
    setBytes(bytes, byteLength(bytes));
    return *this;
}
UTF8String& UTF8String::operator=(const wchar_t* text)
{
    return *this = JString(text);
}
UTF8String& UTF8String::operator=(const JString& text)
{
    // Measuring first gives a buffer that holds the whole encoding, so the converter does not have
    // to cut the text.
    mSize = Helpers::UTF8Converter::SizeOfWStrAsUTF8(text.cstr(), text.length());
    Helpers::UTF8Converter::Unicode2UTF8(text.cstr(), text.length() + 1, replaceBuffer(mSize), mSize + 1);
    mLength = lenForSize(mpBuffer, mSize);
    return *this;
}
UTF8String& UTF8String::operator=(const UTF8String& other)
{
    if (this != &other)
        setBytes(other.mpBuffer, other.mSize);
    return *this;
}

JString UTF8String::JStringRepresentation() const
{
    JString text;
    return text.setFromUTF8Characters(mpBuffer, mSize);
}

unsigned int UTF8String::bytesPerChar(char lead)
{
    const unsigned char byte = static_cast<unsigned char>(lead);
    if (byte < 0x80)
        return 1;
    // The bytes 0x80 to 0xBF continue a character and cannot start one. The result 0 tells callers
    // to stop; a loop that added it would never advance.
    if (byte < 0xC0)
        return 0;
    return byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

// A stray continuation byte is counted once and ends the count, so 41 80 42 gives 2. A cut last
// sequence also counts once, because its step jumps past size.
unsigned int UTF8String::lenForSize(const char* bytes, unsigned int size)
{
    unsigned int length = 0;
    for (unsigned int i = 0; bytes && i < size;)
    {
        const unsigned int step = bytesPerChar(bytes[i]);
        ++length;
        if (step == 0)
            break;
        i += step;
    }
    return length;
}

// Differs from lenForSize at a stray continuation byte, which is not counted because the break
// skips the increment in the loop head: 41 80 42 gives 1.
unsigned int UTF8String::countOfWideCharsForSize(const char* bytes, unsigned int size)
{
    unsigned int count = 0;
    for (unsigned int i = 0; bytes && i < size; ++count)
    {
        const unsigned int step = bytesPerChar(bytes[i]);
        if (step == 0)
            break;
        i += step;
    }
    return count;
}

// Finds how many bytes the first length characters take. The bytes must be zero-terminated, as the
// terminator ends the walk when there are fewer characters. For 41 E2 82 AC and length 2 the steps
// are 1 and 3, so the result is 4.
unsigned int UTF8String::sizeForLen(const char* bytes, unsigned int length)
{
    unsigned int size = 0;
    for (unsigned int k = 0; bytes && k < length && bytes[size] != 0; ++k)
    {
        const unsigned int step = bytesPerChar(bytes[size]);
        if (step == 0)
            break;
        // A cut last sequence ends at the terminator.
        for (unsigned int b = 0; b < step && bytes[size] != 0; ++b)
            ++size;
    }
    return size;
}

unsigned int UTF8String::size(const JString& text)
{
    return Helpers::UTF8Converter::SizeOfWStrAsUTF8(text.cstr(), text.length());
}

} // namespace Relay::Common
