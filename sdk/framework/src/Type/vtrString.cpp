/*
 * Stores text with its length in one of two places: texts shorter than HeapTextLength sit in the
 * buffer inside the object with _ptr null, longer ones in a heap block that _ptr owns. Initialize
 * and TakeFrom fill an empty string, which is why assignments call Release first. Appends go
 * through Grow, which finds room, and Appended, which closes the text. The hash is cached next to
 * the text, and -1 marks it as not yet computed.
 */
#include "Type/vtrString.hpp"

#include <cstring>

#include "Utils/VantorDebug.hpp"
#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{

// Goes up with each string constructed, temporaries included, because the other constructors
// delegate to the default one. Moving text between strings does not move the number.
vtrInt32 vtrString::s_totalInstanceNo = 0;

namespace
{

vtrInt32 TextLength(const vtrChar* text)
{
    if (text == nullptr)
    {
        return 0;
    }
    const size_t length = std::strlen(text);
    // Lengths are signed 32-bit here, so a longer text is capped instead of turning negative.
    return length > 0x7fffffff ? 0x7fffffff : static_cast<vtrInt32>(length);
}

} // namespace

vtrString::vtrString()
    : _ptr(nullptr), _length(0), _hashcode(0), _instanceNo(s_totalInstanceNo++), _capacity(0)
{
    _small[0] = '\0';
}

vtrString::vtrString(const vtrChar* text) : vtrString()
{
    Initialize(text, TextLength(text));
}

vtrString::vtrString(const vtrChar* text, vtrInt32 length) : vtrString()
{
    Initialize(text, length);
}

// With takeOwnership the block must come from the framework's allocator and have room for length +
// 1 bytes, since the NUL is written at block[length]. The caller must not use or free it
// afterwards, as short texts are copied and their block is freed at once.
vtrString::vtrString(const vtrChar* text, vtrInt32 length, vtrBool takeOwnership) : vtrString()
{
    if (!takeOwnership || length <= 0 || text == nullptr)
    {
        Initialize(text, length);
        if (takeOwnership)
        {
            // The block was handed over; with nothing to adopt it is still ours to free.
            VantorFramework::Deallocate(const_cast<vtrChar*>(text));
        }
        return;
    }
    vtrChar* block = const_cast<vtrChar*>(text);
    if (length < HeapTextLength)
    {
        // Short texts keep to the inner buffer, so the storage rule holds for every string.
        Initialize(block, length);
        VantorFramework::Deallocate(block);
        return;
    }
    block[length] = '\0';
    _ptr = block;
    _length = length;
    // The true size of the block is unknown here, so only the bytes known to exist are counted;
    // the next append that adds text therefore reallocates.
    _capacity = length + 1;
    _hashcode = CalcHashcode(_ptr, _length);
}

vtrString::vtrString(const vtrString& other) : vtrString()
{
    Initialize(other.GetRawString(), other._length);
    _hashcode = other._hashcode;
}

vtrString::vtrString(vtrString&& other) noexcept : vtrString()
{
    TakeFrom(other);
}

vtrString::~vtrString()
{
    Release();
}

vtrString& vtrString::operator=(const vtrChar* text)
{
    // Built aside first: text may point into this string.
    vtrString copy(text);
    Release();
    TakeFrom(copy);
    return *this;
}

vtrString& vtrString::operator=(const vtrString& other)
{
    // Without this test, Release would destroy the text that is about to be copied.
    if (this == &other)
    {
        return *this;
    }
    Release();
    Initialize(other.GetRawString(), other._length);
    _hashcode = other._hashcode;
    return *this;
}

vtrString& vtrString::operator=(vtrString&& other) noexcept
{
    if (this == &other)
    {
        return *this;
    }
    Release();
    TakeFrom(other);
    return *this;
}

vtrString vtrString::operator+(const vtrString& other) const
{
    return Concat(GetRawString(), _length, other.GetRawString(), other._length);
}

vtrString vtrString::operator+(const vtrChar* text) const
{
    return Concat(GetRawString(), _length, text, TextLength(text));
}

vtrString& vtrString::operator+=(const vtrString& other)
{
    return Append(other.GetRawString(), other._length);
}

vtrString& vtrString::operator+=(const vtrChar* text)
{
    return Append(text, TextLength(text));
}

// A null text, a length of zero or less, or a failed Grow leaves the string unchanged, and the
// caller gets no other sign of it.
vtrString& vtrString::Append(const vtrChar* text, vtrInt32 length)
{
    vtrChar* oldBlock = nullptr;
    vtrChar* target = text != nullptr ? Grow(length, &oldBlock) : nullptr;
    if (target == nullptr)
    {
        return *this;
    }
    // text may be this string's own text, still readable in the old block.
    std::memmove(target + _length, text, static_cast<size_t>(length));
    // oldBlock is still null when Grow reused the present storage; otherwise the block can go only
    // now that text has been copied.
    VantorFramework::Deallocate(oldBlock);
    Appended(target, length);
    return *this;
}

vtrString& vtrString::Append(vtrInt32 count, vtrChar c)
{
    vtrChar* oldBlock = nullptr;
    vtrChar* target = Grow(count, &oldBlock);
    if (target == nullptr)
    {
        return *this;
    }
    // The fill character is passed by value, so nothing needs the old block any longer and it can
    // go before the write.
    VantorFramework::Deallocate(oldBlock);
    std::memset(target + _length, c, static_cast<size_t>(count));
    Appended(target, count);
    return *this;
}

void vtrString::Appended(vtrChar* text, vtrInt32 count)
{
    _length += count;
    text[_length] = '\0';
    // Hashing is put off until someone asks, so a run of appends does not rescan the whole text
    // each time.
    _hashcode = -1;
}

// Returns storage with room for count more bytes and the NUL, or null with the string unchanged.
// It leaves _length alone: the caller writes the new bytes, calls Appended, and frees *oldBlock if
// it was set.
vtrChar* vtrString::Grow(vtrInt32 count, vtrChar** oldBlock)
{
    if (count <= 0)
    {
        return nullptr;
    }
    // The sum is taken in 64 bits so that it cannot wrap. The limit stays one below the largest
    // signed 32-bit value to keep a place for the NUL.
    const vtrInt64 total = static_cast<vtrInt64>(_length) + count;
    if (total > 0x7ffffffe)
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]vtrString: text too long.\n");
        return nullptr;
    }
    const auto newLength = static_cast<vtrInt32>(total);
    if (newLength < HeapTextLength)
    {
        return _small; // a short text is short before too
    }
    // The strict comparison reserves the NUL: a block of 64 bytes takes a text of up to 63.
    if (_ptr != nullptr && newLength < _capacity)
    {
        return _ptr;
    }
    // At least double, so that n appends copy O(n) bytes in all.
    vtrInt64 capacity =
        _capacity > 0 ? static_cast<vtrInt64>(_capacity) * 2 : 2 * static_cast<vtrInt64>(HeapTextLength + 1);
    // One large append can outrun doubling: with a capacity of 100 and a new length of 500, 200 is
    // too small and 501 is used.
    if (capacity < static_cast<vtrInt64>(newLength) + 1)
    {
        capacity = static_cast<vtrInt64>(newLength) + 1;
    }
    // _capacity is a signed 32-bit field, so doubling must stop at its largest value.
    if (capacity > 0x7fffffff)
    {
        capacity = 0x7fffffff;
    }
    auto* block = static_cast<vtrChar*>(VantorFramework::Allocate(static_cast<vtrSizeInt>(capacity)));
    if (block == nullptr)
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]vtrString: the allocator gave no block for %d bytes.\n",
                                  static_cast<vtrInt32>(capacity));
        return nullptr;
    }
    // This has to run before _ptr changes, because GetRawString must still give the old text.
    std::memcpy(block, GetRawString(), static_cast<size_t>(_length));
    *oldBlock = _ptr;
    _ptr = block;
    _capacity = static_cast<vtrInt32>(capacity);
    return block; // _small still holds a short text that is being appended to itself
}

bool vtrString::operator==(const vtrString& other) const
{
    // The cheap tests come first, but equal hashes do not prove equal texts, so the bytes decide.
    // A hash left pending by an append is computed and cached here.
    return _length == other._length && GetHashcode() == other.GetHashcode() &&
           std::memcmp(GetRawString(), other.GetRawString(), static_cast<size_t>(_length)) == 0;
}

bool vtrString::operator==(const vtrChar* text) const
{
    if (text == nullptr)
    {
        // A null pointer counts as empty text, as it does in the ordering operators.
        return _length == 0;
    }
    const vtrInt32 length = TextLength(text);
    return length == _length && std::memcmp(GetRawString(), text, static_cast<size_t>(length)) == 0;
}

bool vtrString::operator<(const vtrString& other) const
{
    // Ordering stops at the first NUL, whereas operator== compares the full stored length.
    return std::strcmp(GetRawString(), other.GetRawString()) < 0;
}

bool vtrString::operator<(const vtrChar* text) const
{
    return std::strcmp(GetRawString(), text != nullptr ? text : "") < 0;
}

bool vtrString::operator>(const vtrString& other) const
{
    return std::strcmp(GetRawString(), other.GetRawString()) > 0;
}

bool vtrString::operator>(const vtrChar* text) const
{
    return std::strcmp(GetRawString(), text != nullptr ? text : "") > 0;
}

void vtrString::Clear()
{
    Release();
}

vtrInt32 vtrString::GetHashcode() const
{
    if (_hashcode == -1)
    {
        _hashcode = CalcHashcode(GetRawString(), _length);
    }
    return _hashcode;
}

vtrInt32 vtrString::CalcHashcode(const vtrChar* text, vtrInt32 length)
{
    // Horner's rule from the terminating NUL back to the first byte, so the first byte
    // gets weight 1; bytes count as signed. Unsigned arithmetic gives the wrap-around.
    vtrUint32 h = 0;
    for (vtrInt32 i = length - 1; i >= 0; --i)
    {
        // For "ab" the loop takes 'b' first, giving 98, then 98 * 31 + 97 = 3135.
        h = h * 31u + static_cast<vtrUint32>(static_cast<vtrInt32>(static_cast<signed char>(text[i])));
    }
    const auto hash = static_cast<vtrInt32>(h);
    // -1 is reserved for "not computed", so a text that really hashes to it gets -2.
    return hash == -1 ? -2 : hash;
}

// Allocates at most once, at the exact size. If the text is too long or no block is available, the
// result is an empty string, not a partial one.
vtrString vtrString::Concat(const vtrChar* a, vtrInt32 aLength, const vtrChar* b, vtrInt32 bLength)
{
    vtrString result;
    const vtrInt64 total = static_cast<vtrInt64>(aLength) + bLength;
    if (total == 0)
    {
        return result;
    }
    if (total > 0x7ffffffe)
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]vtrString: text too long.\n");
        return result;
    }
    const vtrInt32 length = static_cast<vtrInt32>(total);
    vtrChar* target = result._small;
    if (length >= HeapTextLength)
    {
        target = static_cast<vtrChar*>(VantorFramework::Allocate(static_cast<vtrSizeInt>(length) + 1));
        if (target == nullptr)
        {
            Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                      "[VTR][E]vtrString: the allocator gave no block for %d bytes.\n",
                                      length + 1);
            return result;
        }
        result._ptr = target;
        result._capacity = length + 1;
    }
    // A null operand arrives with length 0, and the guards keep it away from memcpy.
    if (aLength > 0)
    {
        std::memcpy(target, a, static_cast<size_t>(aLength));
    }
    if (bLength > 0)
    {
        std::memcpy(target + aLength, b, static_cast<size_t>(bLength));
    }
    target[length] = '\0';
    result._length = length;
    result._hashcode = CalcHashcode(target, length);
    return result;
}

// Expects an empty string: _ptr is overwritten without being freed, so calling this on a heap text
// would leak its block. If the allocation fails, the string stays empty.
void vtrString::Initialize(const vtrChar* text, vtrInt32 length)
{
    if (text == nullptr || length <= 0)
    {
        return; // stays empty
    }
    vtrChar* target = _small;
    if (length >= HeapTextLength)
    {
        target = static_cast<vtrChar*>(VantorFramework::Allocate(static_cast<vtrSizeInt>(length) + 1));
        if (target == nullptr)
        {
            Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                      "[VTR][E]vtrString: the allocator gave no block for %d bytes.\n",
                                      length + 1);
            return;
        }
        _ptr = target;
        _capacity = length + 1;
    }
    std::memcpy(target, text, static_cast<size_t>(length));
    target[length] = '\0';
    _length = length;
    _hashcode = CalcHashcode(target, length);
}

void vtrString::Release()
{
    VantorFramework::Deallocate(_ptr);
    _ptr = nullptr;
    _length = 0;
    _hashcode = 0;
    _capacity = 0;
    _small[0] = '\0';
}

// Moves other's text into this (empty) string and leaves other empty.
void vtrString::TakeFrom(vtrString& other)
{
    _ptr = other._ptr;
    _length = other._length;
    _hashcode = other._hashcode;
    _capacity = other._capacity;
    if (_ptr == nullptr)
    {
        // A short text lives inside the other object, so it has to be copied rather than handed
        // over; the extra byte is the NUL.
        std::memcpy(_small, other._small, static_cast<size_t>(_length) + 1);
    }
    else
    {
        _small[0] = '\0';
    }
    // Both destructors would free the same block if other kept its pointer.
    other._ptr = nullptr;
    other._length = 0;
    other._hashcode = 0;
    other._capacity = 0;
    other._small[0] = '\0';
}

} // namespace Framework
} // namespace Vantor
