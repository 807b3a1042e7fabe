#pragma once
// A dictionary whose key and value types are those of its class: K and V by their type codes
// (unsigned char 'b', JString 's', Object 'z', ...), nested dictionaries level by level.

#include "relay/common/DictionaryBase.h"
#include "relay/common/ObjectConversion.h"
#include "relay/common/TypeCodes.h"

namespace Relay::Common
{

namespace Helpers
{

template <typename K, typename V> struct DictionaryTypeArrays
{
    using ValueCode = TypeCodeOf<V>;
    static constexpr unsigned int levels()
    {
        if constexpr (ValueCode::isDictionary)
            return 1 + DictionaryTypeArrays<typename ValueCode::Key, typename ValueCode::Value>::levels();
        else
            return 1;
    }
    static void fill(unsigned char* keyTypes, unsigned char* valueTypes, unsigned int* valueDimensions)
    {
        keyTypes[0] = TypeCodeOf<K>::code;
        valueTypes[0] = ValueCode::code;
        valueDimensions[0] = ValueCode::dimensions;
        if constexpr (ValueCode::isDictionary)
            DictionaryTypeArrays<typename ValueCode::Key, typename ValueCode::Value>::fill(
                keyTypes + 1, valueTypes + 1, valueDimensions + 1);
    }

    unsigned char keyTypes[levels()];
    unsigned char valueTypes[levels()];
    unsigned int valueDimensions[levels()];

    // Filled when the first dictionary of the class is made.
    static const DictionaryTypeArrays& get()
    {
        static const DictionaryTypeArrays arrays = []
        {
            DictionaryTypeArrays made{};
            fill(made.keyTypes, made.valueTypes, made.valueDimensions);
            return made;
        }();
        return arrays;
    }
};

} // namespace Helpers

template <typename K, typename V> class Dictionary : public DictionaryBase
{
    using Arrays = Helpers::DictionaryTypeArrays<K, V>;

public:
    Dictionary() { Arrays::get(); }
    Dictionary(const Dictionary& other) : DictionaryBase(other) {}
    Dictionary& operator=(const Dictionary& other)
    {
        assign(other);
        return *this;
    }

    // The class-name form, for example (Dictionary<uchar,Object>).
    JString typeToString() const override { return ToString::typeToString(); }
    const unsigned char* getKeyTypes() const override { return Arrays::get().keyTypes; }
    const unsigned char* getValueTypes() const override { return Arrays::get().valueTypes; }
    const unsigned int* getValueDimensions() const override { return Arrays::get().valueDimensions; }
    unsigned char getValueCustomType() const override { return 0; }
    DictionaryBase* copy(int amount) const override
    {
        if (amount <= 0)
            return nullptr;
        Dictionary* copies = MemoryManagement::newArray<Dictionary>(static_cast<size_t>(amount));
        for (int i = 0; i < amount; ++i)
            copies[i].assign(this[i]);
        return copies;
    }
};

// Object payloads step through dictionary arrays by the base's size.
static_assert(sizeof(Dictionary<unsigned char, Object>) == sizeof(DictionaryBase));

} // namespace Relay::Common
