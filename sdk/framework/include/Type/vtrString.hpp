#pragma once

#include "vtrType.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * Byte text of the SDK, always NUL-terminated. Texts of up to 62 bytes live in the
 * string's own 64-byte buffer; longer texts take a block of length + 1 bytes from the
 * framework allocator. A text that grows by appending keeps room to grow into (its block
 * at least doubles), so building a text piece by piece costs time linear in its length.
 * Equality tests compare length and hash before the bytes; the hash of an appended text
 * is computed when it is first asked for.
 */
class vtrString
{
public:
    vtrString();
    vtrString(const vtrChar* text); ///< null or "" gives the empty string
    vtrString(const vtrChar* text, vtrInt32 length);

    /**
     * With takeOwnership, adopts text (a framework-allocator block of at least length + 1
     * bytes) instead of copying it, and writes the NUL at index length. A text short
     * enough for the inner buffer is copied there and the block is freed.
     */
    vtrString(const vtrChar* text, vtrInt32 length, vtrBool takeOwnership);

    vtrString(const vtrString& other);
    vtrString(vtrString&& other) noexcept;
    virtual ~vtrString();

    vtrString& operator=(const vtrChar* text);
    vtrString& operator=(const vtrString& other);
    vtrString& operator=(vtrString&& other) noexcept;

    /** This text followed by the other; empty when the allocator gives nothing. */
    vtrString operator+(const vtrString& other) const;
    vtrString operator+(const vtrChar* text) const;
    vtrString& operator+=(const vtrString& other);
    vtrString& operator+=(const vtrChar* text);

    /** Appends the first length bytes of text (which may lie in this string's own text). */
    vtrString& Append(const vtrChar* text, vtrInt32 length);

    /** Appends count copies of c. */
    vtrString& Append(vtrInt32 count, vtrChar c);

    /** Equal length, hash and bytes. */
    bool operator==(const vtrString& other) const;

    /** The text's length (up to its NUL) equals this length and the bytes are equal. */
    bool operator==(const vtrChar* text) const;

    /** Byte-wise C-string order (strcmp). */
    bool operator<(const vtrString& other) const;
    bool operator<(const vtrChar* text) const;
    bool operator>(const vtrString& other) const;
    bool operator>(const vtrChar* text) const;

    const vtrChar* GetRawString() const { return _ptr != nullptr ? _ptr : _small; }
    vtrInt32 GetLength() const { return _length; }
    vtrBool IsEmpty() const { return _ptr == nullptr && _small[0] == '\0'; }

    /** Releases the text; the string becomes empty. */
    void Clear();

    vtrInt32 GetHashcode() const;

    /** Hash of the given bytes: sum of b[i] * 31^i over signed bytes; never -1. */
    static vtrInt32 CalcHashcode(const vtrChar* text, vtrInt32 length);

    /** Counts constructed strings; each string keeps its number. Read by nothing. */
    static vtrInt32 s_totalInstanceNo;

    /** Texts of this length or longer live in a heap block. */
    static constexpr vtrInt32 HeapTextLength = 63;

private:
    // Builds the concatenation of a and b; an empty string when it cannot be allocated.
    static vtrString Concat(const vtrChar* a, vtrInt32 aLength, const vtrChar* b, vtrInt32 bLength);

    void Initialize(const vtrChar* text, vtrInt32 length);
    void Release();
    void TakeFrom(vtrString& other);

    // Makes room for count more bytes behind the present text and returns where the text
    // now lies; null when there is nothing to add or no room can be had. A block given up
    // is handed back through oldBlock, for the caller to free once it has copied what it
    // appends. Appended then counts the bytes that were written behind the text.
    vtrChar* Grow(vtrInt32 count, vtrChar** oldBlock);
    void Appended(vtrChar* text, vtrInt32 count);

    vtrChar* _ptr; // heap text, null while the text is in _small
    vtrInt32 _length;
    mutable vtrInt32 _hashcode; // -1: not computed
    vtrInt32 _instanceNo;
    vtrInt32 _capacity; // bytes of the heap block, 0 while the text is in _small
    vtrChar _small[64];
};

} // namespace Framework
} // namespace Vantor
