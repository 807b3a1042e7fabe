/*
 * Implements a wide-character string that owns its buffer: mpBuffer has room for mCapacity
 * characters plus a terminator, and mLength counts those in use. Assignments from wide text end in
 * setFromUnicodeCharacters() and those from bytes in setFromEncodedBytes(); both size the buffer
 * with prepareFor() and then write the terminator. Numbers are formatted by assignNumber() into a
 * temporary text and assigned from there. Searches return a position or -1, and methods such as
 * substring(), replace() and trim() leave the object unchanged and return a new string.
 */
#include "relay/common/JString.h"

#include "relay/common/BaseCharString.h"
#include "relay/common/CharacterConverters.h"
#include "relay/common/MemoryManagement.h"

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <locale.h>

namespace Relay::Common
{
using MemoryManagement::deleteArray;
using MemoryManagement::newArray;
using MemoryManagement::resizeArray;

namespace
{
unsigned int wideLength(const wchar_t* text)
{
    return text ? static_cast<unsigned int>(std::wcslen(text)) : 0;
}

// The bytes a set-from call takes: none of a null source, up to the terminator when asked.
unsigned int byteCount(const char* bytes, unsigned int size)
{
    if (!bytes)
        return 0;
    return size == JString::UP_TO_TERMINATOR ? static_cast<unsigned int>(std::strlen(bytes)) : size;
}

// Number texts are the same whatever locale the application has chosen ("1.500000").
locale_t cLocale()
{
    // Created on first use and kept for the life of the process; the language guarantees that a
    // local static is initialized once even when several threads arrive together.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}
} // namespace

JString::JString() : JString(0u) {}

// The argument is a capacity, not a number to print: the string starts empty. To get the digits of
// a number, assign it to an existing string.
JString::JString(unsigned int capacity)
    : mpBuffer(newArray<wchar_t>(size_t(capacity) + 1)), mCapacity(capacity), mLength(0)
{
}

JString::JString(const wchar_t* text, unsigned int length) : JString(0u)
{
    // A length of 0 with a non-null text means "up to the terminator", so this constructor cannot
    // be used to take zero characters from a non-empty text.
    setFromUnicodeCharacters(text, text && length == 0 ? UP_TO_TERMINATOR : length);
}

// Delegating to JString(0u) first gives the assignment a valid buffer and length to work on.
JString::JString(const char* utf8) : JString(0u)
{
    *this = utf8;
}

JString::JString(const BaseCharString& text) : JString(0u)
{
    *this = text;
}

JString::JString(const JString& other) : JString(other.mLength)
{
    std::wmemcpy(mpBuffer, other.mpBuffer, other.mLength);
    mLength = other.mLength;
}

JString::~JString()
{
    deleteArray(mpBuffer);
}

// Sets the new length before the characters exist. The caller must fill them and write the
// terminator at mpBuffer[length] afterwards. The buffer grows when needed but is never shrunk.
void JString::prepareFor(unsigned int length)
{
    if (mCapacity == 0 || mCapacity < length)
    {
        mpBuffer = resizeArray(mpBuffer, size_t(length) + 1);
        mCapacity = length;
    }
    mLength = length;
}

// Reserves room without changing mLength, so that a series of appends up to this capacity needs no
// further allocation.
void JString::ensureCapacity(unsigned int capacity)
{
    if (mCapacity == 0 || mCapacity < capacity)
    {
        mpBuffer = resizeArray(mpBuffer, size_t(capacity) + 1);
        mCapacity = capacity;
    }
}

JString& JString::setFromUnicodeCharacters(const wchar_t* text, unsigned int count)
{
    if (!text)
        count = 0;
    else if (count == UP_TO_TERMINATOR)
        count = wideLength(text);
    // Resolving the count comes before this test, as the copy below is indexed with it. In
    // "abcdef", a pointer to "c" with count 3 has offset 2, and "cde" is read from the same offset
    // in the copy. The copy has its own buffer, so the second call does not come back here.
    if (text >= mpBuffer && text <= mpBuffer + mCapacity)
    {
        // A part of this very text: the buffer may be replaced below.
        JString copy(*this);
        return setFromUnicodeCharacters(copy.mpBuffer + (text - mpBuffer), count);
    }
    prepareFor(count);
    std::wmemcpy(mpBuffer, text ? text : L"", count);
    mpBuffer[count] = 0;
    return *this;
}

JString& JString::setFromEncodedBytes(const char* bytes, unsigned int size, Encoding encoding)
{
    size = byteCount(bytes, size);
    // UTF-8 may need fewer characters than bytes, so they are counted first: the two bytes C3 A9
    // decode to one character. The other two encodings map each byte to one character.
    const unsigned int count =
        encoding == Encoding::UTF8 ? Helpers::UTF8Converter::countOfDecodedChars(bytes, size) : size;
    prepareFor(count);
    // The converters read srcSize - 1 bytes, so the source needs no terminator of its own.
    switch (encoding)
    {
    case Encoding::UTF8:
        Helpers::UTF8Converter::UTF82Unicode(bytes, size + 1, mpBuffer, count + 1);
        break;
    case Encoding::WINDOWS_1252:
        Helpers::ANSIConverter::ANSI2Unicode(bytes, size + 1, mpBuffer, count + 1);
        break;
    case Encoding::ASCII:
        Helpers::ASCIIConverter::ASCII2Unicode(bytes, mpBuffer, count);
        break;
    }
    mpBuffer[count] = 0;
    return *this;
}

JString& JString::setFromUTF8Characters(const char* bytes, unsigned int size)
{
    return setFromEncodedBytes(bytes, size, Encoding::UTF8);
}

JString& JString::setFromANSICharacters(const char* bytes, unsigned int size)
{
    return setFromEncodedBytes(bytes, size, Encoding::WINDOWS_1252);
}

JString& JString::setFromASCIICharacters(const char* bytes, unsigned int size)
{
    return setFromEncodedBytes(bytes, size, Encoding::ASCII);
}

JString& JString::operator=(const JString& other)
{
    // Passing the stored length keeps embedded zero characters, whereas assignment from a plain
    // wchar_t pointer stops at the first one.
    if (this != &other)
        setFromUnicodeCharacters(other.mpBuffer, other.mLength);
    return *this;
}

JString& JString::operator=(const wchar_t* text)
{
    return setFromUnicodeCharacters(text, text ? UP_TO_TERMINATOR : 0);
}

JString& JString::operator=(const char* utf8)
{
    return setFromUTF8Characters(utf8, utf8 ? UP_TO_TERMINATOR : 0);
}

JString& JString::operator=(const BaseCharString& text)
{
    return *this = text.JStringRepresentation();
}

// longestText is the largest number of characters the format can give for T, without the
// terminator. It must not be too small: swprintf reports failure instead of cutting the text to
// fit.
template <typename T> JString& JString::assignNumber(const wchar_t* format, unsigned int longestText, T value)
{
    wchar_t* text = newArray<wchar_t>(size_t(longestText) + 1);
    // uselocale() changes the locale of the calling thread only, and the previous one is put back
    // before anything else runs.
    const locale_t previous = uselocale(cLocale());
    std::swprintf(text, size_t(longestText) + 1, format, value);
    uselocale(previous);
    *this = text;
    deleteArray(text);
    return *this;
}

JString& JString::operator=(char value)
{
    // One character, the byte read as Latin-1 (a wide format would refuse bytes above 127).
    const wchar_t text[2] = {static_cast<wchar_t>(static_cast<unsigned char>(value)), 0};
    return *this = text;
}
JString& JString::operator=(signed char value)
{
    // The limits count the longest value with its sign: "-128" takes 4 characters here, "-32768"
    // takes 6 for short, and "-2147483648" takes 11 for int.
    return assignNumber(L"%hhd", 4, value);
}
JString& JString::operator=(unsigned char value)
{
    return assignNumber(L"%hhu", 3, value);
}
JString& JString::operator=(wchar_t value)
{
    // A zero character gives an empty string, since the assignment reads up to the terminator.
    const wchar_t text[2] = {value, 0};
    return *this = text;
}
JString& JString::operator=(short value)
{
    return assignNumber(L"%hd", 6, value);
}
JString& JString::operator=(unsigned short value)
{
    return assignNumber(L"%hu", 5, value);
}
JString& JString::operator=(int value)
{
    return assignNumber(L"%d", 11, value);
}
JString& JString::operator=(unsigned int value)
{
    return assignNumber(L"%u", 10, value);
}
JString& JString::operator=(long value)
{
    // Enough for 64 bits: "-9223372036854775808" has 20 characters, and so has the largest
    // unsigned value, 18446744073709551615.
    return assignNumber(L"%ld", 20, value);
}
JString& JString::operator=(unsigned long value)
{
    return assignNumber(L"%lu", 20, value);
}
JString& JString::operator=(long long value)
{
    return assignNumber(L"%lld", 20, value);
}
JString& JString::operator=(unsigned long long value)
{
    return assignNumber(L"%llu", 20, value);
}
// "%f" of the largest value: sign, the integer digits, the point and six decimals.
JString& JString::operator=(float value)
{
    // For an IEEE float FLT_MAX_10_EXP is 38, so 48 characters are allowed; the longest text takes
    // 1 + 39 + 1 + 6 = 47.
    return assignNumber(L"%f", FLT_MAX_10_EXP + 10, static_cast<double>(value));
}
JString& JString::operator=(double value)
{
    return assignNumber(L"%f", DBL_MAX_10_EXP + 10, value);
}
JString& JString::operator=(long double value)
{
    return assignNumber(L"%Lf", LDBL_MAX_10_EXP + 10, value);
}
JString& JString::operator=(bool value)
{
    return *this = value ? L"true" : L"false";
}

bool JString::equals(const JString& other) const
{
    // The length check comes first because wmemcmp may read only as many characters as both
    // buffers hold. Zero characters inside the text are compared like any other.
    return mLength == other.mLength && std::wmemcmp(mpBuffer, other.mpBuffer, mLength) == 0;
}

// Orders by numeric character value, independent of locale, and returns exactly -1, 0 or 1. If one
// text is the start of the other, the shorter comes first: "ab" against "abc" gives -1.
int JString::compareTo(const JString& other) const
{
    const unsigned int shorter = mLength < other.mLength ? mLength : other.mLength;
    for (unsigned int i = 0; i < shorter; ++i)
    {
        const int32_t a = static_cast<int32_t>(mpBuffer[i]);
        const int32_t b = static_cast<int32_t>(other.mpBuffer[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return mLength == other.mLength ? 0 : (mLength < other.mLength ? -1 : 1);
}

bool JString::equalsIgnoreCase(const JString& other) const
{
    // Folding covers A to Z only, so accented letters that differ in case stay different.
    return equals(other) || toLowerCase().equals(other.toLowerCase());
}

JString& JString::operator+=(const JString& other)
{
    if (&other == this)
    {
        // Appending a string to itself works from a copy, which keeps source and target in
        // separate buffers.
        const JString copy(other);
        return *this += copy;
    }
    const unsigned int sum = mLength + other.mLength;
    if (sum > mCapacity)
    {
        // Grows to exactly the needed size, with no reserve. Code that appends in a loop should
        // call ensureCapacity() first.
        wchar_t* buffer = newArray<wchar_t>(size_t(sum) + 1);
        std::wmemcpy(buffer, mpBuffer, mLength);
        deleteArray(mpBuffer);
        mpBuffer = buffer;
        mCapacity = sum;
    }
    std::wmemcpy(mpBuffer + mLength, other.mpBuffer, other.mLength);
    mLength = sum;
    mpBuffer[mLength] = 0;
    return *this;
}

JString operator+(const JString& left, const JString& right)
{
    JString result(left);
    result += right;
    return result;
}

// The bounds may come in either order: (5, 2) takes the same characters as (2, 5), positions 2 to
// 4. If the larger one lies past the end, the result is empty rather than cut to what is there.
JString JString::substring(unsigned int begin, unsigned int end) const
{
    const unsigned int lo = begin < end ? begin : end;
    const unsigned int hi = begin < end ? end : begin;
    if (hi > mLength)
        return JString();
    JString result;
    result.setFromUnicodeCharacters(mpBuffer + lo, hi - lo);
    return result;
}

JString JString::substring(unsigned int begin) const
{
    return substring(begin, mLength);
}

JString JString::deleteChars(unsigned int start, unsigned int count) const
{
    // Subtracting after start has been checked avoids the overflow that start + count could have.
    // A range that does not fit gives an empty string, not the unchanged text. Removing 3
    // characters from position 2 of "abcdef" joins "ab" and "f".
    if (start > mLength || count > mLength - start)
        return JString();
    JString result;
    if (start > 0)
        result = substring(0, start);
    result += substring(start + count, mLength);
    return result;
}

int JString::indexOf(wchar_t c, unsigned int from) const
{
    for (unsigned int i = from; i < mLength; ++i)
        if (mpBuffer[i] == c)
            return static_cast<int>(i);
    return -1;
}
int JString::indexOf(wchar_t c) const
{
    return indexOf(c, 0u);
}
int JString::indexOf(char c, unsigned int from) const
{
    return indexOf(static_cast<wchar_t>(static_cast<signed char>(c)), from);
}
int JString::indexOf(char c) const
{
    return indexOf(c, 0u);
}

// An empty text is found at from, provided that from lies inside the string; in an empty string
// even that search gives -1.
int JString::indexOf(const JString& text, unsigned int from) const
{
    if (from >= mLength)
        return -1;
    if (text.mLength == 0)
        return static_cast<int>(from);
    for (unsigned int i = from; i + text.mLength <= mLength; ++i)
        if (std::wmemcmp(mpBuffer + i, text.mpBuffer, text.mLength) == 0)
            return static_cast<int>(i);
    return -1;
}
int JString::indexOf(const JString& text) const
{
    return indexOf(text, 0u);
}

int JString::lastIndexOf(wchar_t c, unsigned int from) const
{
    if (from >= mLength)
        return -1;
    // The counter runs one above the position examined, so position 0 is still tested and the
    // unsigned value does not wrap.
    for (unsigned int i = from + 1; i > 0; --i)
        if (mpBuffer[i - 1] == c)
            return static_cast<int>(i - 1);
    return -1;
}
int JString::lastIndexOf(wchar_t c) const
{
    return mLength ? lastIndexOf(c, mLength - 1) : -1;
}
int JString::lastIndexOf(char c, unsigned int from) const
{
    const char text[2] = {c, 0};
    const JString decoded(text);
    // A zero character decodes to an empty text, which has no first character to look for.
    return decoded.mLength ? lastIndexOf(decoded.mpBuffer[0], from) : -1;
}
int JString::lastIndexOf(char c) const
{
    return mLength ? lastIndexOf(c, mLength - 1) : -1;
}

int JString::lastIndexOf(const JString& text, unsigned int from) const
{
    if (text.mLength == 0 || from < text.mLength - 1 || from >= mLength)
        return -1;
    for (unsigned int i = from + 1; i > 0; --i)
    {
        const unsigned int at = i - 1;
        if (at + text.mLength <= mLength && std::wmemcmp(mpBuffer + at, text.mpBuffer, text.mLength) == 0)
            return static_cast<int>(at);
    }
    return -1;
}
int JString::lastIndexOf(const JString& text) const
{
    return lastIndexOf(text, mLength - text.mLength);
}

bool JString::startsWith(const JString& text) const
{
    return text.mLength <= mLength && std::wmemcmp(mpBuffer, text.mpBuffer, text.mLength) == 0;
}

bool JString::startsWith(const JString& text, unsigned int offset) const
{
    // The offset is checked first so that mLength - offset cannot wrap. An empty text matches at
    // any offset up to and including mLength.
    if (offset > mLength || text.mLength > mLength - offset)
        return false;
    return std::wmemcmp(mpBuffer + offset, text.mpBuffer, text.mLength) == 0;
}

bool JString::endsWith(const JString& text) const
{
    return text.mLength <= mLength &&
           std::wmemcmp(mpBuffer + mLength - text.mLength, text.mpBuffer, text.mLength) == 0;
}

JString JString::replace(wchar_t a, wchar_t b) const
{
    JString result(*this);
    for (unsigned int i = 0; i < result.mLength; ++i)
        if (result.mpBuffer[i] == a)
            result.mpBuffer[i] = b;
    return result;
}

JString JString::replace(char a, char b) const
{
    return replace(static_cast<wchar_t>(static_cast<signed char>(a)),
                   static_cast<wchar_t>(static_cast<signed char>(b)));
}

JString JString::replace(const JString& find, const JString& with) const
{
    // An empty search text would match at 0 without shortening rest, and the loop below would not
    // end.
    if (find.mLength == 0)
        return *this;
    JString rest(*this);
    JString result;
    int at;
    // Only the part after a match is searched again, so inserted text is never replaced itself and
    // matches do not overlap. Replacing "aa" by "b" in "aaa" takes the first two characters,
    // leaves "a" as rest and gives "ba".
    while (rest.mLength > 0 && (at = rest.indexOf(find)) >= 0)
    {
        result += rest.substring(0, static_cast<unsigned int>(at));
        result += with;
        rest = rest.substring(static_cast<unsigned int>(at) + find.mLength);
    }
    result += rest;
    return result;
}

// Changes A to Z only, whatever the locale; toUpperCase() is likewise limited to a to z.
JString JString::toLowerCase() const
{
    JString result(*this);
    for (unsigned int i = 0; i < result.mLength; ++i)
        if (result.mpBuffer[i] >= L'A' && result.mpBuffer[i] <= L'Z')
            result.mpBuffer[i] += L'a' - L'A';
    return result;
}

JString JString::toUpperCase() const
{
    JString result(*this);
    for (unsigned int i = 0; i < result.mLength; ++i)
        if (result.mpBuffer[i] >= L'a' && result.mpBuffer[i] <= L'z')
            result.mpBuffer[i] -= L'a' - L'A';
    return result;
}

// Cuts spaces at the end only: leading spaces stay, and so do tabs and line breaks.
JString JString::trim() const
{
    unsigned int end = mLength;
    while (end > 0 && mpBuffer[end - 1] == L' ')
        --end;
    return substring(0, end);
}

// Follows atoi: leading white space is skipped, reading stops at the first character that is not
// part of the number, and a text without digits gives 0. The number must fit into an int.
int JString::toInt() const
{
    return std::atoi(ASCIIRepresentation().cstr());
}

UTF8String JString::UTF8Representation() const
{
    return UTF8String(*this);
}

ANSIString JString::ANSIRepresentation() const
{
    return ANSIString(*this);
}

ASCIIString JString::ASCIIRepresentation() const
{
    return ASCIIString(*this);
}

// Appends the text in quotes; quotes inside it are not escaped.
JString& JString::toString(JString& text, bool) const
{
    text += L"\"";
    text += *this;
    return text += L"\"";
}

} // namespace Relay::Common
