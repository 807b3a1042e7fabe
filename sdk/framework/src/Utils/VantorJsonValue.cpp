#include "Utils/VantorJsonValue.hpp"

#include <cmath>
#include <cstdio>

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

// ---- Value ----------------------------------------------------------------------------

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
    _stringBuffer = errorText;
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
    if (Boolean::TrueValue == nullptr || Boolean::FalseValue == nullptr || Value::ErrorValue == nullptr ||
        Value::NullValue == nullptr || Value::s_dummyKeys == nullptr || s_dummyValues == nullptr)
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
    VtrDelete(value);
}

// ---- Scalars --------------------------------------------------------------------------

const vtrString& Boolean::GetString(const vtrString& defaultValue, const vtrString& indent)
{
    (void)defaultValue;
    (void)indent;
    _stringBuffer = _boolValue ? "true" : "false";
    return _stringBuffer;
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
    return _stringBuffer;
}

Value* Error::SetError(const vtrChar* errorText)
{
    _stringBuffer = errorText;
    return this;
}

const vtrString& NullValue::GetString(const vtrString& defaultValue, const vtrString& indent)
{
    (void)defaultValue;
    (void)indent;
    return _stringBuffer;
}

const vtrString& Float::GetString(const vtrString& defaultValue, const vtrString& indent)
{
    (void)defaultValue;
    (void)indent;
    vtrChar text[32];
    std::snprintf(text, sizeof(text), "%f", static_cast<double>(_value));
    _stringBuffer = text;
    return _stringBuffer;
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
    const vtrString inner = indent + "\t";
    vtrString text = indent + "[\n";
    for (vtrInt32 i = 0; i < _array.GetSize(); ++i)
    {
        Value* element = _array[i] != nullptr ? _array[i] : NullValue;
        text += inner;
        text += element->GetString(inner, "");
        text += "\n";
    }
    text += indent;
    text += "]\n";
    _stringBuffer = static_cast<vtrString&&>(text);
    return _stringBuffer;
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
    const vtrString inner = indent + "\t";
    vtrString text = indent + "{\n";
    for (vtrInt32 i = 0; i < _map.GetSize(); ++i)
    {
        const vtrPair<vtrString, Value*>& entry = _map.At(i);
        Value* value = entry.Second != nullptr ? entry.Second : NullValue;
        text += inner;
        text += entry.First;
        text += " : ";
        text += value->GetString(inner, "");
        text += "\n";
    }
    text += indent;
    text += "}\n";
    _stringBuffer = static_cast<vtrString&&>(text);
    return _stringBuffer;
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
    for (vtrInt32 i = 0; i < _map.GetSize(); ++i)
    {
        const vtrPair<vtrString, Value*>& entry = _map.At(i);
        if (entry.First == key)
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
