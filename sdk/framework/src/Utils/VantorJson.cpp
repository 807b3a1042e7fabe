#include "Utils/VantorJson.hpp"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <random>

#include "Utils/VantorDebug.hpp"
#include "VantorFramework.hpp"
#include "VantorFrameworkConfig.hpp"

namespace Vantor
{
namespace Framework
{
namespace Utils
{

namespace
{

const vtrChar* const ErrorBufferNull = "buffer is null";
const vtrChar* const ErrorStringNull = "string is null";
const vtrChar* const ErrorNestingTooDeep = "nesting too deep";

constexpr vtrInt32 ElementChunkSize = 256;
// Small files stay in small blocks; each next block of a document is twice as big.
constexpr vtrSizeInt FirstBlockSize = 1024;
constexpr vtrSizeInt LargestBlockSize = 256 * 1024;
constexpr vtrSizeInt BlockHeader = 16; // the address of the next block, kept aligned

/**
 * SipHash-1-3 of the bytes under a 128-bit key. The key index hashes object keys with a
 * key drawn once per process, so the keys of a file cannot be built to share a slot.
 */
vtrUint64 SipHash(const vtrUint64 (&key)[2], const vtrChar* bytes, vtrInt32 length)
{
    auto rotate = [](vtrUint64 x, int b) { return (x << b) | (x >> (64 - b)); };
    vtrUint64 v0 = key[0] ^ 0x736f6d6570736575ull;
    vtrUint64 v1 = key[1] ^ 0x646f72616e646f6dull;
    vtrUint64 v2 = key[0] ^ 0x6c7967656e657261ull;
    vtrUint64 v3 = key[1] ^ 0x7465646279746573ull;
    auto round = [&]
    {
        v0 += v1;
        v1 = rotate(v1, 13);
        v1 ^= v0;
        v0 = rotate(v0, 32);
        v2 += v3;
        v3 = rotate(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotate(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotate(v1, 17);
        v1 ^= v2;
        v2 = rotate(v2, 32);
    };
    const vtrInt32 whole = length & ~7;
    for (vtrInt32 i = 0; i < whole; i += 8)
    {
        vtrUint64 m = 0;
        std::memcpy(&m, bytes + i, 8);
        v3 ^= m;
        round();
        v0 ^= m;
    }
    vtrUint64 last = static_cast<vtrUint64>(static_cast<vtrUint32>(length)) << 56;
    for (vtrInt32 i = whole; i < length; ++i)
    {
        last |= static_cast<vtrUint64>(static_cast<vtrByte>(bytes[i])) << (8 * (i - whole));
    }
    v3 ^= last;
    round();
    v0 ^= last;
    v2 ^= 0xff;
    round();
    round();
    round();
    return v0 ^ v1 ^ v2 ^ v3;
}

struct ProcessKey
{
    vtrUint64 words[2];
};

// Drawn from the system's random source; where there is none, from the clock and
// addresses that change from run to run.
ProcessKey DrawProcessKey()
{
    ProcessKey key{};
    try
    {
        std::random_device device;
        for (vtrUint64& word : key.words)
        {
            word = (static_cast<vtrUint64>(device()) << 32) ^ device();
        }
    }
    catch (...)
    {
        static int anchor;
        key.words[0] = static_cast<vtrUint64>(std::chrono::steady_clock::now().time_since_epoch().count());
        key.words[1] = static_cast<vtrUint64>(reinterpret_cast<uintptr_t>(&anchor)) * 0x9e3779b97f4a7c15ull;
    }
    return key;
}

const vtrUint64 (&IndexKey())[2]
{
    static const ProcessKey key = DrawProcessKey();
    return key.words;
}

/**
 * Hash index over the keys of an object while it is parsed, so that a file with many
 * keys in one object parses in linear time; the map's own keyed operations are linear
 * scans. Only objects with more than LinearKeys keys build one. The hash is keyed per
 * process, so no file can make its keys probe long runs of slots.
 */
class KeyIndex
{
public:
    static constexpr vtrInt32 LinearKeys = 16;

    ~KeyIndex() { VantorFramework::Deallocate(_slots); }

    /** Index of key's entry in entries, or -1. */
    vtrInt32 Find(const vtrMap<vtrString, Value*>& entries, const vtrString& key)
    {
        if (entries.GetSize() <= LinearKeys)
        {
            return entries.FindIndex(key);
        }
        if (_slots == nullptr)
        {
            Rebuild(entries, 64);
        }
        for (vtrUint32 slot = Mix(key) & _mask;; slot = (slot + 1) & _mask)
        {
            const vtrInt32 entry = _slots[slot];
            if (entry < 0)
            {
                return -1;
            }
            if (entries.At(entry).First == key)
            {
                return entry;
            }
        }
    }

    /** Records that entries' last entry was just appended. */
    void Added(const vtrMap<vtrString, Value*>& entries)
    {
        if (_slots == nullptr)
        {
            return; // still below the linear limit, or rebuilt on the next Find
        }
        if (static_cast<vtrUint32>(entries.GetSize()) * 2 > _mask + 1)
        {
            Rebuild(entries, (_mask + 1) * 2);
            return;
        }
        Insert(entries.At(entries.GetSize() - 1).First, entries.GetSize() - 1);
    }

private:
    // Not the string hash itself: that one is fixed, so keys can be built to share it.
    static vtrUint32 Mix(const vtrString& key)
    {
        return static_cast<vtrUint32>(SipHash(IndexKey(), key.GetRawString(), key.GetLength()));
    }

    void Insert(const vtrString& key, vtrInt32 entry)
    {
        vtrUint32 slot = Mix(key) & _mask;
        while (_slots[slot] >= 0)
        {
            slot = (slot + 1) & _mask;
        }
        _slots[slot] = entry;
    }

    void Rebuild(const vtrMap<vtrString, Value*>& entries, vtrUint32 slotCount)
    {
        while (slotCount < static_cast<vtrUint32>(entries.GetSize()) * 2)
        {
            slotCount *= 2;
        }
        VantorFramework::Deallocate(_slots);
        _slots = static_cast<vtrInt32*>(Internal::AllocateStorage(sizeof(vtrInt32) * slotCount));
        _mask = slotCount - 1;
        for (vtrUint32 i = 0; i < slotCount; ++i)
        {
            _slots[i] = -1;
        }
        for (vtrInt32 i = 0; i < entries.GetSize(); ++i)
        {
            Insert(entries.At(i).First, i);
        }
    }

    vtrInt32* _slots = nullptr;
    vtrUint32 _mask = 0;
};

/** Collects the bytes of a string with escapes; one growing block instead of one per run. */
class TextBuilder
{
public:
    ~TextBuilder() { VantorFramework::Deallocate(_bytes); }

    void Append(const vtrChar* bytes, vtrInt32 count)
    {
        if (count <= 0)
        {
            return;
        }
        Reserve(_length + count);
        std::memcpy(_bytes + _length, bytes, static_cast<size_t>(count));
        _length += count;
    }

    void Append(vtrChar c) { Append(&c, 1); }

    /** Hands the text over to a string. */
    vtrString Take()
    {
        if (_bytes == nullptr)
        {
            return vtrString();
        }
        vtrChar* bytes = _bytes;
        _bytes = nullptr;
        return vtrString(bytes, _length, true); // the block has room for the NUL
    }

private:
    void Reserve(vtrInt64 length)
    {
        if (length + 1 <= _capacity)
        {
            return;
        }
        vtrInt64 capacity = _capacity == 0 ? 64 : _capacity;
        while (capacity < length + 1)
        {
            capacity *= 2;
        }
        auto* grown = static_cast<vtrChar*>(Internal::AllocateStorage(static_cast<vtrSizeInt>(capacity)));
        if (_length > 0)
        {
            std::memcpy(grown, _bytes, static_cast<size_t>(_length));
        }
        VantorFramework::Deallocate(_bytes);
        _bytes = grown;
        _capacity = capacity;
    }

    vtrChar* _bytes = nullptr;
    vtrInt32 _length = 0;
    vtrInt64 _capacity = 0;
};

} // namespace

VantorJson* VantorJson::Create(const vtrByte* buffer, vtrUint32 size)
{
    VantorJson* json = VTR_NEW VantorJson();
    if (json == nullptr)
    {
        return nullptr;
    }
    // A size beyond the signed range reads as a negative length: the scan then finds no
    // value and the parse fails with "illegal end of value".
    if (!json->ParseBytes(buffer, static_cast<vtrInt32>(size)))
    {
        Delete(json);
        return nullptr;
    }
    return json;
}

void VantorJson::Delete(VantorJson* instance)
{
    VtrDelete(instance);
}

VantorJson::VantorJson()
    : _lineCount(0), _error(nullptr), _root(nullptr), _depth(0), _blocks(nullptr), _blockNext(nullptr),
      _blockEnd(nullptr), _blockSize(FirstBlockSize), _elementCount(0)
{
}

VantorJson::VantorJson(const vtrByte* buffer, vtrInt32 length) : VantorJson()
{
    ParseBytes(buffer, length);
}

VantorJson::~VantorJson()
{
    Value::ReleaseOwned(_root);
    _root = nullptr;
    FreeBlocks();
    FreeElementChunks();
}

// Running out of memory halfway through a document stops the program, as a container
// growth does, rather than leaving a half-built tree.
template <class T, class... Args> T* VantorJson::Make(Args&&... args)
{
    static_assert(alignof(T) <= BlockHeader, "values are placed at 16-byte steps");
    T* value = new (Place(sizeof(T))) T(static_cast<Args&&>(args)...);
    value->MarkPooled();
    return value;
}

void* VantorJson::Place(vtrSizeInt size)
{
    size = (size + BlockHeader - 1) / BlockHeader * BlockHeader;
    if (_blockNext == nullptr || static_cast<vtrSizeInt>(_blockEnd - _blockNext) < size)
    {
        auto* block = static_cast<vtrByte*>(Internal::AllocateStorage(_blockSize));
        *reinterpret_cast<void**>(block) = _blocks;
        _blocks = block;
        _blockNext = block + BlockHeader;
        _blockEnd = block + _blockSize;
        if (_blockSize < LargestBlockSize)
        {
            _blockSize *= 2;
        }
    }
    void* place = _blockNext;
    _blockNext += size;
    return place;
}

void VantorJson::FreeBlocks()
{
    while (_blocks != nullptr)
    {
        void* next = *static_cast<void**>(_blocks);
        VantorFramework::Deallocate(_blocks);
        _blocks = next;
    }
    _blockNext = nullptr;
    _blockEnd = nullptr;
    _blockSize = FirstBlockSize;
}

void VantorJson::PushElement(Value* element)
{
    if (_elementCount == _elementChunks.GetSize() * ElementChunkSize)
    {
        _elementChunks.PushBack(static_cast<Value**>(
            Internal::AllocateStorage(sizeof(Value*) * static_cast<vtrSizeInt>(ElementChunkSize))));
    }
    _elementChunks[_elementCount / ElementChunkSize][_elementCount % ElementChunkSize] = element;
    ++_elementCount;
}

void VantorJson::TakeElements(vtrInt32 from, Array* array)
{
    array->_array.PrepareCapacity(_elementCount - from);
    for (vtrInt32 i = from; i < _elementCount; ++i)
    {
        array->_array.PushBack(_elementChunks[i / ElementChunkSize][i % ElementChunkSize]);
    }
    _elementCount = from;
}

void VantorJson::DropElements(vtrInt32 from)
{
    for (vtrInt32 i = from; i < _elementCount; ++i)
    {
        Value::ReleaseOwned(_elementChunks[i / ElementChunkSize][i % ElementChunkSize]);
    }
    _elementCount = from;
}

void VantorJson::FreeElementChunks()
{
    for (vtrInt32 i = 0; i < _elementChunks.GetSize(); ++i)
    {
        VantorFramework::Deallocate(_elementChunks[i]);
    }
    _elementChunks.Clear();
    _elementCount = 0;
}

vtrBool VantorJson::ParseBytes(const vtrByte* buffer, vtrInt32 size)
{
    Value::ReleaseOwned(_root);
    _root = nullptr;
    FreeBlocks();
    _error = nullptr;
    _lineCount = 0;
    _depth = 0;

    vtrInt32 endPos = 0;
    Value* root = ParseValue(reinterpret_cast<const vtrChar*>(buffer), size, 0, &endPos);
    FreeElementChunks();

    if (_error != nullptr)
    {
        // Scanners hand back nothing once the error is set; whatever came back is stray.
        Value::ReleaseOwned(root);
        vtrChar text[VantorLogBufferSize];
        std::snprintf(text, sizeof(text), "Json parse error : @line %lld\n",
                      static_cast<long long>(_lineCount) + 1);
        _root = VTR_NEW String(text);
        VantorDebug::Print(VantorFramework::Option::LogLevel_Info, "[VTR][I]%s\n", text);
        return false;
    }
    if (root == nullptr)
    {
        // The text held no value, only a closing square bracket.
        _root = VTR_NEW Error(vtrString(), false);
        return false;
    }
    _root = root;
    return true;
}

Value& VantorJson::GetRoot() const
{
    return _root != nullptr ? *_root : *Value::NullValue;
}

vtrString VantorJson::ParseString(const vtrChar* buffer, vtrInt32 length, vtrInt32 begin, vtrInt32* outEndPos)
{
    if (_error != nullptr)
    {
        return vtrString();
    }
    if (buffer == nullptr)
    {
        SetError(ErrorStringNull);
        return vtrString();
    }

    TextBuilder escaped;
    vtrBool hasEscape = false;
    vtrInt32 runStart = begin;
    for (vtrInt32 i = begin; i < length; ++i)
    {
        const vtrChar c = buffer[i];
        if (c == '"')
        {
            *outEndPos = i + 1;
            if (!hasEscape)
            {
                return vtrString(buffer + runStart, i - runStart);
            }
            escaped.Append(buffer + runStart, i - runStart);
            return escaped.Take();
        }
        if (c != '\\')
        {
            continue;
        }

        hasEscape = true;
        escaped.Append(buffer + runStart, i - runStart);
        if (i + 1 >= length)
        {
            SetError("parse string/escape error");
            runStart = length;
            break;
        }
        ++i;
        switch (buffer[i])
        {
        case '"':
        case '/':
        case '\\':
            escaped.Append(buffer[i]);
            break;
        case 'b':
            escaped.Append('\b');
            break;
        case 'f':
            escaped.Append('\f');
            break;
        case 'n':
            escaped.Append('\n');
            break;
        case 'r':
            escaped.Append('\r');
            break;
        case 't':
            escaped.Append('\t');
            break;
        case 'u':
            // Scanning goes on to the closing quote; the callers drop the result.
            SetError("parse string/unicode escape not supported");
            break;
        default:
            break; // an unknown escape drops the byte
        }
        runStart = i + 1;
    }

    if (_error == nullptr)
    {
        SetError("parse string/illegal end");
    }
    return vtrString();
}

Value* VantorJson::ParseObject(const vtrChar* buffer, vtrInt32 length, vtrInt32 begin, vtrInt32* outEndPos)
{
    if (!CanOpen(buffer))
    {
        return nullptr;
    }

    Map* ret = Make<Map>();
    ++_depth;
    KeyIndex index;
    vtrInt32 i = begin;

    // Each pass reads one key, its colon and its value, then the separator.
    while (_error == nullptr)
    {
        if (i >= length)
        {
            SetError("illegal end of parseObject");
            break;
        }

        // After a misplaced ':' or '}' the scan goes on to the next key or colon, so that
        // the line reported is where the broken entry ends; then the object fails.
        vtrString key;
        vtrBool keyFound = false;
        vtrBool closed = false;
        for (; i < length; ++i)
        {
            const vtrChar c = buffer[i];
            if (c == '\n')
            {
                ++_lineCount;
            }
            else if (c == '"')
            {
                vtrInt32 keyEnd = i + 1;
                key = ParseString(buffer, length, i + 1, &keyEnd);
                i = keyEnd;
                keyFound = true;
                break;
            }
            else if (c == ':')
            {
                SetError("illegal ':' position");
            }
            else if (c == '}')
            {
                *outEndPos = i + 1;
                closed = true; // an empty object, or the end after a trailing comma
                break;
            }
        }
        if (_error != nullptr)
        {
            break;
        }
        if (closed)
        {
            --_depth;
            return ret;
        }
        if (!keyFound)
        {
            SetError("key not found");
            break;
        }

        vtrBool colonFound = false;
        for (; i < length; ++i)
        {
            const vtrChar c = buffer[i];
            if (c == '\n')
            {
                ++_lineCount;
            }
            else if (c == ':')
            {
                colonFound = true;
                ++i;
                break;
            }
            else if (c == '}')
            {
                SetError("illegal '}' position");
            }
        }
        if (_error != nullptr)
        {
            break;
        }
        if (!colonFound)
        {
            SetError("':' not found");
            break;
        }

        vtrInt32 valueEnd = i;
        Value* value = ParseValue(buffer, length, i, &valueEnd);
        if (_error != nullptr)
        {
            Value::ReleaseOwned(value);
            break;
        }
        const vtrInt32 existing = index.Find(ret->_map, key);
        if (existing >= 0)
        {
            ret->ReplaceAt(existing, value); // a later duplicate wins, in the first place
        }
        else
        {
            ret->_map.AppendNewKey(static_cast<vtrString&&>(key), static_cast<Value*&&>(value));
            index.Added(ret->_map);
        }

        i = valueEnd;
        if (ScanToSeparator(buffer, length, '}', &i))
        {
            --_depth;
            *outEndPos = i;
            return ret;
        }
    }

    --_depth;
    Value::ReleaseOwned(ret);
    return nullptr;
}

Value* VantorJson::ParseArray(const vtrChar* buffer, vtrInt32 length, vtrInt32 begin, vtrInt32* outEndPos)
{
    if (!CanOpen(buffer))
    {
        return nullptr;
    }

    ++_depth;
    const vtrInt32 firstElement = _elementCount;
    vtrInt32 i = begin;

    while (_error == nullptr)
    {
        if (i >= length)
        {
            SetError("illegal end of parseObject");
            break;
        }

        vtrInt32 valueEnd = i;
        Value* value = ParseValue(buffer, length, i, &valueEnd);
        if (_error != nullptr)
        {
            Value::ReleaseOwned(value);
            break;
        }
        if (value != nullptr)
        {
            PushElement(value);
        }

        i = valueEnd;
        if (ScanToSeparator(buffer, length, ']', &i))
        {
            --_depth;
            *outEndPos = i;
            Array* ret = Make<Array>();
            TakeElements(firstElement, ret);
            return ret;
        }
    }

    --_depth;
    DropElements(firstElement);
    return nullptr;
}

vtrBool VantorJson::CanScan(const vtrChar* buffer)
{
    if (_error != nullptr)
    {
        return false;
    }
    if (buffer == nullptr)
    {
        SetError(ErrorBufferNull);
        return false;
    }
    return true;
}

vtrBool VantorJson::CanOpen(const vtrChar* buffer)
{
    if (!CanScan(buffer))
    {
        return false;
    }
    if (_depth >= VantorJsonMaxNestingDepth)
    {
        SetError(ErrorNestingTooDeep);
        return false;
    }
    return true;
}

vtrBool VantorJson::ScanToSeparator(const vtrChar* buffer, vtrInt32 length, vtrChar closer, vtrInt32* pos)
{
    vtrInt32 i = *pos;
    for (; i < length; ++i)
    {
        const vtrChar c = buffer[i];
        if (c == '\n')
        {
            ++_lineCount;
        }
        else if (c == ',' || c == closer)
        {
            *pos = i + 1;
            return c == closer;
        }
    }
    *pos = i;
    return false;
}

namespace
{

// The bytes that end a number; the terminator is left to the caller.
vtrBool EndsNumber(vtrChar c)
{
    return c == '\n' || c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t';
}

// Whether a number that no float can hold lies above the float range rather than below it:
// its first significant digit stands at a positive power of ten. The mantissa is [begin, end).
vtrBool IsAboveFloatRange(const vtrChar* begin, const vtrChar* end, vtrInt64 exponent)
{
    vtrInt64 wholeDigits = 0;  // significant digits before the decimal point
    vtrInt64 leadingZeros = 0; // zeros after the point before the first significant digit
    vtrBool point = false;
    vtrBool significant = false;
    for (const vtrChar* p = begin; p < end; ++p)
    {
        if (*p == '.')
        {
            point = true;
        }
        else if (*p >= '0' && *p <= '9')
        {
            if (point && (significant || *p != '0'))
            {
                significant = true;
                break;
            }
            significant = significant || *p != '0';
            if (point)
            {
                ++leadingZeros;
            }
            else if (significant)
            {
                ++wholeDigits;
            }
        }
    }
    if (!significant)
    {
        return false;
    }
    const vtrInt64 order = wholeDigits > 0 ? wholeDigits - 1 : -(leadingZeros + 1);
    return order + exponent > 0;
}

} // namespace

Value* VantorJson::ParseNumeric(const vtrChar* buffer, vtrInt32 length, vtrInt32 begin, vtrInt32* outEndPos)
{
    if (!CanScan(buffer))
    {
        return nullptr;
    }

    // The value is built digit by digit in single precision. While the integer part stays
    // below 2^24 every step of value * 10 + d is exact in a float, so it is summed as an
    // integer instead (same result, shorter dependency chain); beyond that, in floats.
    constexpr vtrUint32 ExactFloatLimit = 1u << 24;
    vtrUint32 whole = 0;
    vtrBool wholeIsExact = true;
    vtrFloat32 value = 0.0f;
    vtrFloat32 scale = 0.1f;
    vtrBool negative = false;
    vtrBool decimal = false;
    vtrBool digits = false;
    for (vtrInt32 i = begin; i < length; ++i)
    {
        const vtrChar c = buffer[i];
        if (c >= '0' && c <= '9')
        {
            digits = true;
            const vtrUint32 digit = static_cast<vtrUint32>(c - '0');
            if (!decimal)
            {
                if (wholeIsExact && whole < (ExactFloatLimit - 9) / 10)
                {
                    whole = whole * 10 + digit;
                }
                else
                {
                    if (wholeIsExact)
                    {
                        value = static_cast<vtrFloat32>(whole);
                        wholeIsExact = false;
                    }
                    value = value * 10.0f + static_cast<vtrFloat32>(digit);
                }
            }
            else
            {
                if (wholeIsExact)
                {
                    value = static_cast<vtrFloat32>(whole);
                    wholeIsExact = false;
                }
                value = value + static_cast<vtrFloat32>(digit) * scale;
                scale = scale * 0.1f;
            }
            continue;
        }
        if (EndsNumber(c))
        {
            if (wholeIsExact)
            {
                value = static_cast<vtrFloat32>(whole);
            }
            *outEndPos = i; // the terminator is left to the caller
            return Make<Float>(negative ? -value : value);
        }
        if (c == '\r')
        {
            continue;
        }
        if (c == '-')
        {
            negative = true;
        }
        else if (c == '.')
        {
            if (decimal)
            {
                SetError("multiple decimal points found");
                return nullptr;
            }
            decimal = true;
        }
        else if ((c == 'e' || c == 'E') && digits)
        {
            return ParseExponentNumber(buffer, length, begin, i, outEndPos);
        }
        else
        {
            SetError("non-numeric charactor found");
            return nullptr;
        }
    }
    SetError("parse numeric/illegal end");
    return nullptr;
}

Value* VantorJson::ParseExponentNumber(const vtrChar* buffer, vtrInt32 length, vtrInt32 begin,
                                       vtrInt32 exponentMark, vtrInt32* outEndPos)
{
    // Exponent numbers were never read digit by digit, so they take the correctly rounded
    // reading of the standard form: what a writer wrote from a float reads back as that float.
    vtrInt32 i = exponentMark + 1;
    vtrBool exponentNegative = false;
    if (i < length && (buffer[i] == '+' || buffer[i] == '-'))
    {
        exponentNegative = buffer[i] == '-';
        ++i;
    }
    const vtrInt32 exponentDigits = i;
    vtrInt64 exponent = 0;
    for (; i < length && buffer[i] >= '0' && buffer[i] <= '9'; ++i)
    {
        if (exponent < 100000)
        {
            exponent = exponent * 10 + (buffer[i] - '0');
        }
    }
    const vtrInt32 numberEnd = i;
    for (; i < length && buffer[i] == '\r'; ++i)
    {
    }
    if (i >= length)
    {
        SetError("parse numeric/illegal end");
        return nullptr;
    }
    if (numberEnd == exponentDigits || !EndsNumber(buffer[i]))
    {
        SetError("non-numeric charactor found");
        return nullptr;
    }

    vtrFloat32 value = 0.0f;
    const std::from_chars_result read = std::from_chars(buffer + begin, buffer + numberEnd, value);
    if (read.ptr != buffer + numberEnd)
    {
        // A sign inside the digits or a carriage return among them: no standard form.
        SetError("non-numeric charactor found");
        return nullptr;
    }
    if (read.ec == std::errc::result_out_of_range)
    {
        // As the C library reads such numbers: infinity above the range, zero below it.
        const vtrBool above =
            IsAboveFloatRange(buffer + begin, buffer + exponentMark, exponentNegative ? -exponent : exponent);
        value = above ? std::numeric_limits<vtrFloat32>::infinity() : 0.0f;
        if (buffer[begin] == '-')
        {
            value = -value;
        }
    }
    *outEndPos = i;
    return Make<Float>(value);
}

Value* VantorJson::ParseValue(const vtrChar* buffer, vtrInt32 length, vtrInt32 begin, vtrInt32* outEndPos)
{
    if (!CanScan(buffer))
    {
        return nullptr;
    }

    for (vtrInt32 i = begin; i < length; ++i)
    {
        const vtrChar c = buffer[i];
        switch (c)
        {
        case '\n':
            ++_lineCount;
            break;
        case '"':
        {
            vtrInt32 end = i + 1;
            vtrString text = ParseString(buffer, length, i + 1, &end);
            if (_error != nullptr)
            {
                return nullptr;
            }
            *outEndPos = end;
            return Make<String>(static_cast<vtrString&&>(text));
        }
        case ',':
            SetError("illegal ',' position");
            return nullptr;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            return ParseNumeric(buffer, length, i, outEndPos);
        case '[':
            return ParseArray(buffer, length, i + 1, outEndPos);
        case ']':
            *outEndPos = i; // an empty array, or the end after a trailing comma
            return nullptr;
        case 'f':
            // Only the first letter is read; the bounds test runs in 64 bits so that it
            // cannot wrap for any 32-bit length.
            if (static_cast<vtrInt64>(i) + 4 < length)
            {
                *outEndPos = i + 5;
                return Boolean::FalseValue;
            }
            SetError("parse false");
            return nullptr;
        case 't':
            if (static_cast<vtrInt64>(i) + 3 < length)
            {
                *outEndPos = i + 4;
                return Boolean::TrueValue;
            }
            SetError("parse true");
            return nullptr;
        case 'n':
            if (static_cast<vtrInt64>(i) + 3 < length)
            {
                *outEndPos = i + 4;
                return Make<Utils::NullValue>();
            }
            SetError("parse null");
            return nullptr;
        case '{':
            return ParseObject(buffer, length, i + 1, outEndPos);
        default:
            break; // blanks, ':', '}', letters and any other byte are skipped
        }
    }
    SetError("illegal end of value");
    return nullptr;
}

} // namespace Utils
} // namespace Framework
} // namespace Vantor
