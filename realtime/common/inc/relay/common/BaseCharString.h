#pragma once
// Byte strings at the edges of the relay client: UTF-8 (the wire), Windows-1252 and 7-bit ASCII.
// Each owns a counted array of bytes that always ends in a 0 byte.

#include "relay/common/Base.h"
#include "relay/common/JString.h"

namespace Relay::Common
{

class BaseCharString : public virtual Base
{
public:
    ~BaseCharString() override;

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;
    virtual operator const char*() const { return mpBuffer; }
    virtual operator JString() const { return JStringRepresentation(); }
    virtual JString JStringRepresentation() const = 0;
    // Bytes without the terminator.
    virtual unsigned int size() const = 0;
    const char* cstr() const { return mpBuffer; }
    unsigned int length() const { return mLength; }

protected:
    BaseCharString();
    BaseCharString(const BaseCharString& other);
    // Takes a new counted buffer of `size` + 1 zero bytes and returns it.
    char* replaceBuffer(unsigned int size);
    void copyBytes(const char* bytes, unsigned int size);
    // For encodings of one byte per character: the bytes, and as many characters.
    void assignCharacterBytes(const char* bytes, unsigned int size);

    char* mpBuffer;
    unsigned int mLength;
};

class ANSIString : public BaseCharString
{
public:
    ANSIString();
    ANSIString(const char* bytes);
    ANSIString(const wchar_t* text);
    ANSIString(const JString& text);
    ANSIString(const ANSIString& other);
    ANSIString& operator=(const char* bytes);
    ANSIString& operator=(const wchar_t* text);
    ANSIString& operator=(const JString& text);
    ANSIString& operator=(const ANSIString& other);

    JString JStringRepresentation() const override;
    unsigned int size() const override { return mLength; }
};

class ASCIIString : public BaseCharString
{
public:
    ASCIIString();
    ASCIIString(const char* bytes);
    ASCIIString(const wchar_t* text);
    ASCIIString(const JString& text);
    ASCIIString(const ASCIIString& other);
    ASCIIString& operator=(const char* bytes);
    ASCIIString& operator=(const wchar_t* text);
    ASCIIString& operator=(const JString& text);
    ASCIIString& operator=(const ASCIIString& other);

    JString JStringRepresentation() const override;
    unsigned int size() const override { return mLength; }
};

class UTF8String : public BaseCharString
{
public:
    UTF8String();
    UTF8String(const char* bytes);
    UTF8String(const wchar_t* text);
    UTF8String(const JString& text);
    UTF8String(const UTF8String& other);
    UTF8String& operator=(const char* bytes);
    UTF8String& operator=(const wchar_t* text);
    UTF8String& operator=(const JString& text);
    UTF8String& operator=(const UTF8String& other);

    JString JStringRepresentation() const override;
    unsigned int size() const override { return mSize; }

    // Characters in the first `size` bytes; a continuation byte in lead position counts as one
    // last character.
    static unsigned int lenForSize(const char* bytes, unsigned int size);
    // Wide characters that the first `size` bytes decode to, up to a continuation byte in lead
    // position.
    static unsigned int countOfWideCharsForSize(const char* bytes, unsigned int size);
    // Bytes of the first `length` characters, up to a continuation byte in lead position or a 0.
    static unsigned int sizeForLen(const char* bytes, unsigned int length);
    // 1 to 4 by the lead byte; 0 for a continuation byte.
    static unsigned int bytesPerChar(char lead);
    static unsigned int size(const JString& text);

private:
    void setBytes(const char* bytes, unsigned int size);

    unsigned int mSize;
};

} // namespace Relay::Common
