/*
 * Implements the untyped core of a dictionary: a Hashtable holding the entries plus an optional
 * TypeInfo describing the declared key and value types. TypeInfo stores three parallel arrays with
 * one element per nesting level, so a dictionary of dictionaries is described down to its
 * innermost value type. Storing, removing and comparing go straight to the Hashtable, while the
 * type getters and the text methods read the TypeInfo and cope with its absence. Each dictionary
 * owns its TypeInfo, so copying and assigning clone it.
 */
#include "relay/common/DictionaryBase.h"

#include "relay/common/MemoryManagement.h"

namespace Relay::Common
{
using MemoryManagement::deleteArray;
using MemoryManagement::newArray;

// The array carries no length: a DICTIONARY entry promises that another entry follows, and the
// first other type ends it. {DICTIONARY, DICTIONARY, INTEGER} gives 3 levels; a null array counts
// as 1.
unsigned int DictionaryBase::TypeInfo::countLevels(const unsigned char* valueTypes)
{
    unsigned int levels = 1;
    while (valueTypes && valueTypes[levels - 1] == TypeCode::DICTIONARY)
        ++levels;
    return levels;
}

DictionaryBase::TypeInfo::TypeInfo(const unsigned char* keyTypes, const unsigned char* valueTypes,
                                   const unsigned int* valueDimensions, unsigned char valueCustomType)
{
    init(keyTypes, valueTypes, valueDimensions, valueCustomType);
}

DictionaryBase::TypeInfo::TypeInfo(const TypeInfo& other) : Base()
{
    init(other.mpKeyTypes, other.mpValueTypes, other.mpValueDimensions, other.mValueCustomType);
}

DictionaryBase::TypeInfo& DictionaryBase::TypeInfo::operator=(const TypeInfo& other)
{
    // On self-assignment cleanup() would delete the very arrays that init() is about to copy.
    if (this != &other)
    {
        cleanup();
        init(other.mpKeyTypes, other.mpValueTypes, other.mpValueDimensions, other.mValueCustomType);
    }
    return *this;
}

DictionaryBase::TypeInfo::~TypeInfo()
{
    cleanup();
}

// Overwrites the three pointers without freeing them, so an object already in use needs cleanup()
// first. The inputs are copied, never kept. keyTypes and valueDimensions, when given, must hold as
// many entries as countLevels() finds in valueTypes.
void DictionaryBase::TypeInfo::init(const unsigned char* keyTypes, const unsigned char* valueTypes,
                                    const unsigned int* valueDimensions, unsigned char valueCustomType)
{
    const unsigned int levels = countLevels(valueTypes);
    mpKeyTypes = newArray<unsigned char>(levels);
    mpValueTypes = newArray<unsigned char>(levels);
    mpValueDimensions = newArray<unsigned int>(levels);
    for (unsigned int i = 0; i < levels; ++i)
    {
        // Null arrays still produce a filled level, so the readers can index level 0 without a
        // check.
        mpKeyTypes[i] = keyTypes ? keyTypes[i] : static_cast<unsigned char>(TypeCode::NULL_VALUE);
        mpValueTypes[i] = valueTypes ? valueTypes[i] : static_cast<unsigned char>(TypeCode::NULL_VALUE);
        mpValueDimensions[i] = valueDimensions ? valueDimensions[i] : 0;
    }
    mValueCustomType = valueCustomType;
}

void DictionaryBase::TypeInfo::cleanup()
{
    deleteArray(mpKeyTypes);
    deleteArray(mpValueTypes);
    deleteArray(mpValueDimensions);
    mpKeyTypes = nullptr;
    mpValueTypes = nullptr;
    mpValueDimensions = nullptr;
}

unsigned int DictionaryBase::TypeInfo::getLevels() const
{
    // The level count is not stored but read back from the allocation, which is why mpValueTypes
    // must come from newArray and have exactly one element per level.
    return static_cast<unsigned int>(MemoryManagement::getArrayCount(mpValueTypes));
}

JString DictionaryBase::TypeInfo::typeToString(unsigned char type)
{
    switch (type)
    {
    case TypeCode::NULL_VALUE:
        return JString(L"NULL");
    case TypeCode::DICTIONARY:
        return JString(L"Dictionary");
    case TypeCode::BYTE:
        return JString(RL_STR_UCHAR);
    case TypeCode::CUSTOM:
        return JString(L"CustomType");
    case TypeCode::DOUBLE:
        return JString(RL_STR_DOUBLE);
    case TypeCode::FLOAT:
        return JString(RL_STR_FLOAT);
    case TypeCode::HASHTABLE:
        return JString(L"Hashtable");
    case TypeCode::INTEGER:
        return JString(RL_STR_INT);
    case TypeCode::SHORT:
        return JString(RL_STR_SHORT);
    case TypeCode::LONG:
        return JString(RL_STR_LONGLONG);
    case TypeCode::BOOLEAN:
        return JString(RL_STR_BOOL);
    case TypeCode::STRING:
        return JString(L"JString");
    case TypeCode::OBJECT:
        return JString(L"Object");
    default:
        return JString(L"unknown type");
    }
}

// Writes one level as "key, value", adds a star per array dimension and then descends in angle
// brackets. With string keys on both levels and a one-dimensional Object array innermost, level 0
// gives "JString, Dictionary" and level 1 "JString, Object*", joined as "JString,
// Dictionary<JString, Object*>".
JString DictionaryBase::TypeInfo::toStringRecursor(bool withTypes, unsigned int level) const
{
    JString text = typeToString(mpKeyTypes[level]) + L", " + typeToString(mpValueTypes[level]);
    for (unsigned int i = 0; i < mpValueDimensions[level]; ++i)
        text += L"*";
    if (mpValueTypes[level] == TypeCode::DICTIONARY && level + 1 < getLevels())
        text += JString(L"<") + toStringRecursor(withTypes, level + 1) + L">";
    return text;
}

JString& DictionaryBase::TypeInfo::toString(JString& text, bool withTypes) const
{
    return text += toStringRecursor(withTypes, 0);
}

// A null mpTypeInfo stands for undeclared types; the getters below then return null or 0. copy()
// builds its array from such objects before assigning to them.
DictionaryBase::DictionaryBase() : mpTypeInfo(nullptr) {}

DictionaryBase::DictionaryBase(const unsigned char* keyTypes, const unsigned char* valueTypes,
                               const unsigned int* valueDimensions, unsigned char valueCustomType)
    : mpTypeInfo(
          MemoryManagement::newObject<TypeInfo>(keyTypes, valueTypes, valueDimensions, valueCustomType))
{
}

// The TypeInfo is cloned because the destructor deletes it; a shared pointer would be deleted
// twice.
DictionaryBase::DictionaryBase(const DictionaryBase& other)
    : Base(), mHashtable(other.mHashtable),
      mpTypeInfo(other.mpTypeInfo ? MemoryManagement::newObject<TypeInfo>(*other.mpTypeInfo) : nullptr)
{
}

DictionaryBase::~DictionaryBase()
{
    MemoryManagement::deleteObject(mpTypeInfo);
}

JString DictionaryBase::typeToString() const
{
    if (!mpTypeInfo)
        return JString(L"(Dictionary)");
    return JString(L"(Dictionary<") + mpTypeInfo->toString() + L">)";
}

JString& DictionaryBase::toString(JString& text, bool withTypes) const
{
    const unsigned char* keyTypes = getKeyTypes();
    const unsigned char* valueTypes = getValueTypes();
    const unsigned int* valueDimensions = getValueDimensions();
    // Keys and values of a declared concrete type leave their type text to the dictionary's.
    const bool nestedKeys = keyTypes && keyTypes[0] != TypeCode::OBJECT;
    // A plain Object value can be of any type and so shows its own, but an array of Object
    // (dimension above 0) already counts as a declared type.
    const bool nestedValues = valueTypes && (valueTypes[0] != TypeCode::OBJECT || valueDimensions[0] != 0);
    // Keys and values are matched by position: keys[i] belongs to mHashtable[i].
    const JVector<Object>& keys = mHashtable.getKeys();
    text += L"{";
    for (unsigned int i = 0; i < keys.getSize(); ++i)
    {
        if (i)
            text += L", ";
        Object::toStringHelper(keys[i], text, withTypes, nestedKeys);
        text += L"=";
        Object::toStringHelper(mHashtable[i], text, withTypes, nestedValues);
    }
    return text += L"}";
}

// Merges the entries and leaves the type information of this dictionary as it is; the declared
// types of the two are not compared here.
void DictionaryBase::put(const DictionaryBase& other)
{
    mHashtable.put(other.getHashtable());
}

void DictionaryBase::removeAt(unsigned int position)
{
    mHashtable.removeAt(position);
}

void DictionaryBase::removeAllElements()
{
    mHashtable.removeAllElements();
}

// Compares entries only, so two dictionaries with different declared types but equal contents are
// equal.
bool DictionaryBase::equals(const DictionaryBase& other) const
{
    return getHashtable() == other.getHashtable();
}

const unsigned char* DictionaryBase::getKeyTypes() const
{
    return mpTypeInfo ? mpTypeInfo->getKeyTypes() : nullptr;
}

const unsigned char* DictionaryBase::getValueTypes() const
{
    return mpTypeInfo ? mpTypeInfo->getValueTypes() : nullptr;
}

const unsigned int* DictionaryBase::getValueDimensions() const
{
    return mpTypeInfo ? mpTypeInfo->getValueDimensions() : nullptr;
}

unsigned char DictionaryBase::getValueCustomType() const
{
    return mpTypeInfo ? mpTypeInfo->getValueCustomType() : 0;
}

DictionaryBase& DictionaryBase::assign(const DictionaryBase& other)
{
    if (this == &other)
        return *this;
    mHashtable = other.mHashtable;
    // The clone is made before the old TypeInfo is deleted, so mpTypeInfo does not point at a
    // deleted object while the new one is being built.
    TypeInfo* typeInfo =
        other.mpTypeInfo ? MemoryManagement::newObject<TypeInfo>(*other.mpTypeInfo) : nullptr;
    MemoryManagement::deleteObject(mpTypeInfo);
    mpTypeInfo = typeInfo;
    return *this;
}

// Treats this object as the first of an array of at least that many DictionaryBase elements and
// copies them in order, for example this[0] to this[2] for an amount of 3. The caller owns the
// returned array, which comes from newArray. An amount of zero or less yields null.
DictionaryBase* DictionaryBase::copy(int amount) const
{
    if (amount <= 0)
        return nullptr;
    DictionaryBase* copies = newArray<DictionaryBase>(static_cast<size_t>(amount));
    for (int i = 0; i < amount; ++i)
        copies[i].assign(this[i]);
    return copies;
}

} // namespace Relay::Common
