#pragma once
// The one text type of the relay client: UTF-32 wide characters in a counted array whose capacity
// is always exact (there is no growth reserve).

#include "relay/common/ToString.h"

namespace Relay::Common
{

class BaseCharString;
class UTF8String;
class ANSIString;
class ASCIIString;

class JString : public ToString
{
public:
    static constexpr unsigned int NOT_FOUND = 0xFFFFFFFFu;
    // Passed as a count or size: up to the terminator.
    static constexpr unsigned int UP_TO_TERMINATOR = 0xFFFFFFFFu;

    JString();
    explicit JString(unsigned int capacity);
    JString(const wchar_t* text, unsigned int length = 0);
    JString(const char* utf8);
    JString(const BaseCharString& text);
    JString(const JString& other);
    ~JString() override;

    JString& operator=(const JString& other);
    JString& operator=(const wchar_t* text);
    JString& operator=(const char* utf8);
    JString& operator=(const BaseCharString& text);
    JString& operator=(char value);
    JString& operator=(signed char value);
    JString& operator=(unsigned char value);
    JString& operator=(wchar_t value);
    JString& operator=(short value);
    JString& operator=(unsigned short value);
    JString& operator=(int value);
    JString& operator=(unsigned int value);
    JString& operator=(long value);
    JString& operator=(unsigned long value);
    JString& operator=(long long value);
    JString& operator=(unsigned long long value);
    JString& operator=(float value);
    JString& operator=(double value);
    JString& operator=(long double value);
    JString& operator=(bool value);

    JString& setFromUnicodeCharacters(const wchar_t* text, unsigned int count);
    // Malformed UTF-8 (stray continuation bytes, overlong forms, surrogates, cut sequences)
    // decodes to one U+FFFD per bad sequence.
    JString& setFromUTF8Characters(const char* bytes, unsigned int size);
    JString& setFromANSICharacters(const char* bytes, unsigned int size);
    JString& setFromASCIICharacters(const char* bytes, unsigned int size);
    void ensureCapacity(unsigned int capacity);

    operator const wchar_t*() const { return mpBuffer; }
    const wchar_t* cstr() const { return mpBuffer; }
    unsigned int length() const { return mLength; }
    unsigned int capacity() const { return mCapacity; }
    // Neither form checks the index.
    wchar_t charAt(unsigned int index) const { return mpBuffer[index]; }
    wchar_t operator[](unsigned int index) const { return mpBuffer[index]; }
    wchar_t& operator[](unsigned int index) { return mpBuffer[index]; }
    wchar_t operator[](int index) const { return mpBuffer[index]; }
    wchar_t& operator[](int index) { return mpBuffer[index]; }
    wchar_t operator[](unsigned long index) const { return mpBuffer[index]; }
    wchar_t& operator[](unsigned long index) { return mpBuffer[index]; }

    bool operator==(const JString& other) const { return equals(other); }
    bool operator!=(const JString& other) const { return !equals(other); }
    bool operator<(const JString& other) const { return compareTo(other) < 0; }
    bool operator>(const JString& other) const { return compareTo(other) > 0; }
    bool operator<=(const JString& other) const { return compareTo(other) <= 0; }
    bool operator>=(const JString& other) const { return compareTo(other) >= 0; }
    bool equals(const JString& other) const;
    int compareTo(const JString& other) const;
    bool equalsIgnoreCase(const JString& other) const;

    JString& operator+=(const JString& other);
    JString& concat(const JString& other) { return *this += other; }
    template <typename T> JString& operator+=(const T& value)
    {
        JString text;
        text = value;
        return *this += text;
    }

    JString substring(unsigned int begin, unsigned int end) const;
    JString substring(unsigned int begin) const;
    JString deleteChars(unsigned int start, unsigned int count) const;
    int indexOf(char c) const;
    int indexOf(char c, unsigned int from) const;
    int indexOf(wchar_t c) const;
    int indexOf(wchar_t c, unsigned int from) const;
    int indexOf(const JString& text) const;
    int indexOf(const JString& text, unsigned int from) const;
    int lastIndexOf(char c) const;
    int lastIndexOf(char c, unsigned int from) const;
    int lastIndexOf(wchar_t c) const;
    int lastIndexOf(wchar_t c, unsigned int from) const;
    int lastIndexOf(const JString& text) const;
    int lastIndexOf(const JString& text, unsigned int from) const;
    bool startsWith(const JString& text) const;
    bool startsWith(const JString& text, unsigned int offset) const;
    bool endsWith(const JString& text) const;
    JString replace(char a, char b) const;
    JString replace(wchar_t a, wchar_t b) const;
    JString replace(const JString& find, const JString& with) const;
    JString toLowerCase() const;
    JString toUpperCase() const;
    // Removes the trailing blanks (U+0020).
    JString trim() const;
    int toInt() const;

    UTF8String UTF8Representation() const;
    ANSIString ANSIRepresentation() const;
    ASCIIString ASCIIRepresentation() const;

    using ToString::toString;
    // The text between two double quotes, whatever the flag says.
    JString& toString(JString& text, bool withTypes = false) const override;

private:
    enum class Encoding
    {
        UTF8,
        WINDOWS_1252,
        ASCII
    };
    JString& setFromEncodedBytes(const char* bytes, unsigned int size, Encoding encoding);
    // The buffer rule of every assignment: a new buffer of exactly `length` + 1 characters when
    // the capacity is 0 or too small; then the length is set.
    void prepareFor(unsigned int length);
    template <typename T> JString& assignNumber(const wchar_t* format, unsigned int longestText, T value);

    wchar_t* mpBuffer;
    unsigned int mCapacity;
    unsigned int mLength;
};

JString operator+(const JString& left, const JString& right);
template <typename T> JString operator+(const JString& left, const T& right)
{
    JString result(left);
    result += right;
    return result;
}

} // namespace Relay::Common
