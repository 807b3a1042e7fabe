#include "Utils/VantorJsonValue.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{
namespace Utils
{

Boolean* Boolean::TrueValue = nullptr;
Boolean* Boolean::FalseValue = nullptr;
Value* Value::ErrorValue = nullptr;
Value* Value::NullValue = nullptr;
vtrVector<vtrString>* Value::s_dummyKeys = nullptr;
vtrVector<Value*>* Value::s_dummyValues = nullptr;

namespace
{

// Texts that values hand out without a buffer of their own. Short texts need no block, so
// these exist before the framework starts and after it ends.
const vtrString NullText("NullValue");
const vtrString TrueText("true");
const vtrString FalseText("false");

/**
 * The rendering buffers of values that are not texts, by slot number. A value only holds
 * the number of its slot, so that it needs no string of its own until it is rendered.
 * Like the shared sentinels, the table is used from the caller's thread only.
 */
class RenderBuffers
{
public:
    ~RenderBuffers()
    {
        for (vtrInt32 i = 0; i < _slots.GetSize(); ++i)
        {
            VtrDelete(_slots[i]);
        }
    }

    vtrString& At(vtrUint32 slot) { return *_slots[static_cast<vtrInt32>(slot)]; }

    /** A new empty buffer; its slot is never 0. */
    vtrUint32 Take()
    {
        auto* buffer = VTR_NEW vtrString();
        if (buffer == nullptr)
        {
            Internal::OutOfMemory(sizeof(vtrString));
        }
        if (_free.GetSize() > 0)
        {
            const vtrUint32 slot = _free[_free.GetSize() - 1];
            _free.Resize(_free.GetSize() - 1, 0);
            _slots[static_cast<vtrInt32>(slot)] = buffer;
            return slot;
        }
        if (_slots.GetSize() == 0)
        {
            _slots.PushBack(nullptr); // slot 0 means "none"
        }
        if (_slots.GetSize() >= 0x7fffffff)
        {
            Internal::OutOfMemory(sizeof(vtrString));
        }
        _slots.PushBack(buffer);
        return static_cast<vtrUint32>(_slots.GetSize() - 1);
    }

    void Give(vtrUint32 slot)
    {
        vtrString*& buffer = _slots[static_cast<vtrInt32>(slot)];
        VtrDelete(buffer);
        buffer = nullptr;
        _free.PushBack(slot);
    }

private:
    vtrVector<vtrString*> _slots;
    vtrVector<vtrUint32> _free;
};

RenderBuffers* s_renderBuffers = nullptr;

// "%f" in at most 31 characters, as Float::GetString renders.
void FormatFloat(vtrFloat32 value, vtrChar (&text)[32])
{
    std::snprintf(text, sizeof(text), "%f", static_cast<double>(value));
}

} // namespace

// ---- Value ----------------------------------------------------------------------------

Value::~Value()
{
    const vtrUint32 slot = _bits & RenderSlotMask;
    if (slot != 0 && s_renderBuffers != nullptr)
    {
        s_renderBuffers->Give(slot);
    }
}

vtrString& Value::RenderBuffer()
{
    if (s_renderBuffers == nullptr)
    {
        // Outside Initialize and Dispose nothing should render; still, never a null buffer.
        s_renderBuffers = VTR_NEW RenderBuffers();
        if (s_renderBuffers == nullptr)
        {
            Internal::OutOfMemory(sizeof(RenderBuffers));
        }
    }
    if ((_bits & RenderSlotMask) == 0)
    {
        _bits |= s_renderBuffers->Take();
    }
    return s_renderBuffers->At(_bits & RenderSlotMask);
}

void Value::RenderInto(vtrString& out, const vtrString& indent)
{
    out += GetString(indent, "");
}

const vtrChar* Value::GetRawString(const vtrString& defaultValue, const vtrString& indent)
{
    return GetString(defaultValue, indent).GetRawString();
}

vtrInt32 Value::ToInt(vtrInt32 defaultValue)
{
    return defaultValue;
}

vtrFloat32 Value::ToFloat(vtrFloat32 defaultValue)
{
    return defaultValue;
}

vtrBool Value::ToBoolean(vtrBool defaultValue)
{
    return defaultValue;
}

vtrInt32 Value::GetSize()
{
    return 0;
}

vtrVector<Value*>* Value::GetVector(vtrVector<Value*>* defaultValue)
{
    return defaultValue != nullptr ? defaultValue : s_dummyValues;
}

vtrMap<vtrString, Value*>* Value::GetMap(vtrMap<vtrString, Value*>* defaultValue)
{
    return defaultValue;
}

Value& Value::operator[](vtrInt32 index)
{
    (void)index;
    return *ErrorValue->SetError("Error:type mismatch");
}

Value& Value::operator[](const vtrString& key)
{
    (void)key;
    return *NullValue->SetError("Error:type mismatch");
}

Value& Value::operator[](const vtrChar* key)
{
    (void)key;
    return *NullValue->SetError("Error:type mismatch");
}

vtrVector<vtrString>& Value::GetKeys()
{
    return *s_dummyKeys;
}

Value* Value::SetError(const vtrChar* errorText)
{
    RenderBuffer() = errorText;
    return NullValue;
}

void Value::StaticInitializeNotForClientCall()
{
    Boolean::TrueValue = VTR_NEW Boolean(true);
    Boolean::FalseValue = VTR_NEW Boolean(false);
    Value::ErrorValue = VTR_NEW Error("ERROR", true);
    Value::NullValue = VTR_NEW Utils::NullValue();
    Value::s_dummyKeys = VTR_NEW vtrVector<vtrString>();
    s_dummyValues = VTR_NEW vtrVector<Value*>();
    if (s_renderBuffers == nullptr)
    {
        s_renderBuffers = VTR_NEW RenderBuffers();
    }
    if (Boolean::TrueValue == nullptr || Boolean::FalseValue == nullptr || Value::ErrorValue == nullptr ||
        Value::NullValue == nullptr || Value::s_dummyKeys == nullptr || s_dummyValues == nullptr ||
        s_renderBuffers == nullptr)
    {
        // Every look-up hands these out unchecked.
        Internal::OutOfMemory(sizeof(Utils::NullValue));
    }
}

void Value::StaticReleaseNotForClientCall()
{
    VtrDelete(Boolean::TrueValue);
    Boolean::TrueValue = nullptr;
    VtrDelete(Boolean::FalseValue);
    Boolean::FalseValue = nullptr;
    VtrDelete(Value::ErrorValue);
    Value::ErrorValue = nullptr;
    VtrDelete(Value::NullValue);
    Value::NullValue = nullptr;
    VtrDelete(Value::s_dummyKeys);
    Value::s_dummyKeys = nullptr;
    VtrDelete(s_dummyValues);
    s_dummyValues = nullptr;
    // Values still alive (a document kept past Dispose) lose their renderings now.
    VtrDelete(s_renderBuffers);
    s_renderBuffers = nullptr;
}

void Value::ReleaseOwned(Value* value)
{
    if (value == nullptr || value == NullValue || value == ErrorValue || value == Boolean::TrueValue ||
        value == Boolean::FalseValue)
    {
        return;
    }
    if (value->IsStatic() && !value->IsNull())
    {
        return;
    }
    if (value->IsPooled())
    {
        value->~Value(); // its document frees the block
        return;
    }
    VtrDelete(value);
}

// ---- Scalars --------------------------------------------------------------------------

const vtrString& Boolean::GetString(const vtrString& defaultValue, const vtrString& indent)
{
    (void)defaultValue;
    (void)indent;
    return _boolValue ? TrueText : FalseText;
}

void Boolean::RenderInto(vtrString& out, const vtrString& indent)
{
    (void)indent;
    out += _boolValue ? TrueText : FalseText;
}

vtrBool Boolean::ToBoolean(vtrBool defaultValue)
{
    (void)defaultValue;
    return _boolValue;
}

const vtrString& String::GetString(const vtrString& defaultValue, const vtrString& indent)
{
    (void)defaultValue;
    (void)indent;
    return _text;
}

Value* String::SetError(const vtrChar* errorText)
{
    _text = errorText;
    return NullValue;
}

void String::RenderInto(vtrString& out, const vtrString& indent)
{
    (void)indent;
    out += _text;
}

Value* Error::SetError(const vtrChar* errorText)
{
    _text = errorText;
    return this;
}

const vtrString& NullValue::GetString(const vtrString& defaultValue, const vtrString& indent)
{
    (void)defaultValue;
    (void)indent;
    return HasRenderBuffer() ? RenderBuffer() : NullText;
}

void NullValue::RenderInto(vtrString& out, const vtrString& indent)
{
    out += GetString(indent, "");
}

const vtrString& Float::GetString(const vtrString& defaultValue, const vtrString& indent)
{
    (void)defaultValue;
    (void)indent;
    vtrChar text[32];
    FormatFloat(_value, text);
    vtrString& buffer = RenderBuffer();
    buffer = text;
    return buffer;
}

void Float::RenderInto(vtrString& out, const vtrString& indent)
{
    (void)indent;
    vtrChar text[32];
    FormatFloat(_value, text);
    out += text;
}

vtrInt32 Float::ToInt(vtrInt32 defaultValue)
{
    (void)defaultValue;
    // Numbers come from files: a value beyond the int range (an overlong digit run reads
    // as infinity) saturates instead of being an undefined conversion.
    if (std::isnan(_value))
    {
        return 0;
    }
    if (_value >= 2147483648.0f)
    {
        return 0x7fffffff;
    }
    if (_value <= -2147483648.0f)
    {
        return static_cast<vtrInt32>(-2147483647 - 1);
    }
    return static_cast<vtrInt32>(_value);
}

// ---- Array ----------------------------------------------------------------------------

Array::~Array()
{
    for (vtrInt32 i = 0; i < _array.GetSize(); ++i)
    {
        ReleaseOwned(_array[i]);
    }
}

const vtrString& Array::GetString(const vtrString& defaultValue, const vtrString& indent)
{
    (void)defaultValue;
    // Built aside: indent may be this array's own last rendering.
    vtrString text;
    RenderInto(text, indent);
    vtrString& buffer = RenderBuffer();
    buffer = static_cast<vtrString&&>(text);
    return buffer;
}

// Elements and entries render into the one growing text, each nested container with an
// indent of its own that is empty, so the whole rendering costs time linear in its length.
void Array::RenderInto(vtrString& out, const vtrString& indent)
{
    const vtrString none;
    out += indent;
    out += "[\n";
    for (vtrInt32 i = 0; i < _array.GetSize(); ++i)
    {
        Value* element = _array[i] != nullptr ? _array[i] : NullValue;
        out += indent;
        out += "\t";
        element->RenderInto(out, none);
        out += "\n";
    }
    out += indent;
    out += "]\n";
}

Value& Array::operator[](vtrInt32 index)
{
    if (index < 0 || index >= _array.GetSize())
    {
        return *ErrorValue->SetError("Error:index out of bounds");
    }
    Value* element = _array[index];
    return element != nullptr ? *element : *NullValue;
}

Value& Array::operator[](const vtrString& key)
{
    (void)key;
    return *ErrorValue->SetError("Error:type mismatch");
}

Value& Array::operator[](const vtrChar* key)
{
    (void)key;
    return *ErrorValue->SetError("Error:type mismatch");
}

vtrVector<Value*>* Array::GetVector(vtrVector<Value*>* defaultValue)
{
    (void)defaultValue;
    return &_array;
}

// ---- Map ------------------------------------------------------------------------------

Map::~Map()
{
    for (vtrInt32 i = 0; i < _map.GetSize(); ++i)
    {
        ReleaseOwned(_map.At(i).Second);
    }
    VtrDelete(_keys);
}

void Map::Put(const vtrString& key, Value* value)
{
    const vtrInt32 index = _map.FindIndex(key);
    if (index >= 0)
    {
        ReplaceAt(index, value);
        return;
    }
    _map.AppendNewKey(vtrString(key), static_cast<Value*&&>(value));
}

void Map::ReplaceAt(vtrInt32 index, Value* value)
{
    // The value it replaces belongs to this map and nothing else refers to it.
    Value*& slot = _map.At(index).Second;
    if (slot != value)
    {
        ReleaseOwned(slot);
    }
    slot = value;
}

const vtrString& Map::GetString(const vtrString& defaultValue, const vtrString& indent)
{
    (void)defaultValue;
    vtrString text;
    RenderInto(text, indent);
    vtrString& buffer = RenderBuffer();
    buffer = static_cast<vtrString&&>(text);
    return buffer;
}

void Map::RenderInto(vtrString& out, const vtrString& indent)
{
    const vtrString none;
    out += indent;
    out += "{\n";
    for (vtrInt32 i = 0; i < _map.GetSize(); ++i)
    {
        const vtrPair<vtrString, Value*>& entry = _map.At(i);
        Value* value = entry.Second != nullptr ? entry.Second : NullValue;
        out += indent;
        out += "\t";
        out += entry.First;
        out += " : ";
        value->RenderInto(out, none);
        out += "\n";
    }
    out += indent;
    out += "}\n";
}

Value& Map::operator[](vtrInt32 index)
{
    (void)index;
    return *ErrorValue->SetError("Error:type mismatch");
}

Value& Map::operator[](const vtrString& key)
{
    const vtrString copy(key);
    Value* value = _map[copy];
    return value != nullptr ? *value : *NullValue;
}

Value& Map::operator[](const vtrChar* key)
{
    if (key == nullptr)
    {
        key = "";
    }
    const size_t length = std::strlen(key); // once, not once per entry
    for (vtrInt32 i = 0; i < _map.GetSize(); ++i)
    {
        const vtrPair<vtrString, Value*>& entry = _map.At(i);
        if (static_cast<size_t>(entry.First.GetLength()) == length &&
            std::memcmp(entry.First.GetRawString(), key, length) == 0)
        {
            return entry.Second != nullptr ? *entry.Second : *NullValue;
        }
    }
    return *NullValue;
}

vtrMap<vtrString, Value*>* Map::GetMap(vtrMap<vtrString, Value*>* defaultValue)
{
    (void)defaultValue;
    return &_map;
}

vtrVector<vtrString>& Map::GetKeys()
{
    if (_keys == nullptr)
    {
        _keys = VTR_NEW vtrVector<vtrString>();
        if (_keys == nullptr)
        {
            Internal::OutOfMemory(sizeof(vtrVector<vtrString>));
        }
        for (vtrInt32 i = 0; i < _map.GetSize(); ++i)
        {
            _keys->PushBack(_map.At(i).First);
        }
    }
    return *_keys;
}

vtrInt32 Map::GetSize()
{
    return GetKeys().GetSize();
}

} // namespace Utils
} // namespace Framework
} // namespace Vantor
