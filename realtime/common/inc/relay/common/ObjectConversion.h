#pragma once
// Typed façades over Object (ValueObject<T> builds and reads values of T, KeyObject<T> builds
// keys) and the conversions the containers apply to ordinary keys and values.

#include "relay/common/Hashtable.h"
#include "relay/common/JString.h"
#include "relay/common/MemoryManagement.h"
#include "relay/common/Object.h"
#include "relay/common/TypeCodes.h"

#include <type_traits>

namespace Relay::Common
{

class DictionaryBase;

// The typed assignment both façades share: a value of another type code changes nothing.
template <typename T> class TypedObject : public Object
{
protected:
    using Code = Helpers::TypeCodeOf<T>;
    using Object::Object;
    TypedObject() = default;
    TypedObject(const TypedObject& other) : Object(other) {}

public:
    TypedObject& operator=(const TypedObject& other)
    {
        assign(other);
        return *this;
    }
    Object& operator=(const Object& other) override { return assign(other); }
    // Accepted when the type code is T's (the dimensions are not compared).
    Object& assign(const Object& other) override
    {
        if (other.getType() == Code::code)
            Object::assign(other);
        return *this;
    }
};

template <typename T> class ValueObject : public TypedObject<T>
{
    using Code = Helpers::TypeCodeOf<T>;
    using Element = std::remove_cv_t<std::remove_pointer_t<T>>;

public:
    using Object::getData;
    using Object::getDimensions;
    using Object::getType;
    using TypedObject<T>::operator=;

    ValueObject(const ValueObject& other) : TypedObject<T>(other) {}
    // A scalar of T.
    template <typename U = T, std::enable_if_t<!std::is_pointer_v<U>, int> = 0>
    ValueObject(const T& value) : TypedObject<T>(&value, Code::code, 0, true)
    {
    }
    // A one-dimensional array of `size` elements copied from `data`.
    template <typename U = T, std::enable_if_t<std::is_pointer_v<U>, int> = 0>
    ValueObject(const Element* data, int size) : TypedObject<T>(data, Code::code, 0, size, true)
    {
    }
    // A deep copy of the value when its type code is T's and its dimensions fit, else null.
    ValueObject(const Object* value) { convert(value, Code::code, Code::dimensions); }

    ValueObject& operator=(const ValueObject& other)
    {
        this->assign(other);
        return *this;
    }

    // The value, or T's empty value (null for an array) when the type or dimensions do not fit.
    // An array is a new counted array the caller owns (pointer arrays down to the elements for
    // more dimensions).
    T getDataCopy() const
    {
        if constexpr (std::is_pointer_v<T>)
        {
            if (getType() != Code::code || getDimensions() < 1 || !getData())
                return nullptr;
            return static_cast<T>(copyArray(getData(), 0));
        }
        else
        {
            if (getType() != Code::code || getDimensions() != 0 || !getData())
                return T();
            if constexpr (Code::isDictionary)
            {
                T copy;
                copy.DictionaryBase::assign(*static_cast<const DictionaryBase*>(getData()));
                return copy;
            }
            else
                return *static_cast<const T*>(getData());
        }
    }

    const int* getSizes() const { return Object::getSizes(); }

private:
    void convert(const Object* value, unsigned char type, unsigned int dimensions)
    {
        if (value && value->getType() == type && value->getDimensions() == dimensions)
            Object::assign(*value);
    }
    void* copyArray(const void* source, unsigned int level) const
    {
        const int count = getSizes()[level];
        if (level + 1 < getDimensions())
        {
            void** pointers = MemoryManagement::newArray<void*>(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i)
                pointers[i] = source ? copyArray(static_cast<void* const*>(source)[i], level + 1) : nullptr;
            return pointers;
        }
        if (count == 0 || !source)
            return nullptr;
        Element* elements = MemoryManagement::newArray<Element>(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            elements[i] = static_cast<const Element*>(source)[i];
        return elements;
    }
};

template <typename T> class KeyObject : public TypedObject<T>
{
public:
    using TypedObject<T>::operator=;

    KeyObject(const T& key) : TypedObject<T>(&key, Helpers::TypeCodeOf<T>::code, 0, true) {}
    KeyObject(const KeyObject& other) : TypedObject<T>(other) {}
    KeyObject& operator=(const KeyObject& other)
    {
        this->assign(other);
        return *this;
    }
};

namespace Helpers
{

template <typename K> struct KeyToObject
{
    static KeyObject<K> get(const K& key) { return KeyObject<K>(key); }
};
template <> struct KeyToObject<Object>
{
    static const Object& get(const Object& key) { return key; }
};
template <> struct KeyToObject<const char*>
{
    static KeyObject<JString> get(const char* key) { return KeyObject<JString>(JString(key)); }
};
template <> struct KeyToObject<char*> : KeyToObject<const char*>
{
};
template <std::size_t N> struct KeyToObject<char[N]> : KeyToObject<const char*>
{
};
template <std::size_t N> struct KeyToObject<wchar_t[N]>
{
    static KeyObject<JString> get(const wchar_t* key) { return KeyObject<JString>(JString(key)); }
};

template <typename V> struct ValueToObject
{
    static ValueObject<V> get(const V& value) { return ValueObject<V>(value); }
    static ValueObject<const V*> get(const V* array, int count)
    {
        return ValueObject<const V*>(array, count);
    }
};
template <> struct ValueToObject<Object>
{
    static const Object& get(const Object& value) { return value; }
};

} // namespace Helpers
} // namespace Relay::Common
