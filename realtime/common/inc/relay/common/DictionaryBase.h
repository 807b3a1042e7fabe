#pragma once
// A Hashtable that also declares the type codes of its keys and values, nested dictionaries
// included. Dictionaries read from the wire carry the declaration as a TypeInfo; a
// Dictionary<K,V> made by the program answers it from its class.

#include "relay/common/Hashtable.h"

namespace Relay::Common
{

class DictionaryBase : public Base
{
public:
    class TypeInfo : public Base
    {
    public:
        // Level 0 describes the dictionary; while a level's value type is 'D', the next level
        // describes the dictionaries stored as its values.
        TypeInfo(const unsigned char* keyTypes, const unsigned char* valueTypes,
                 const unsigned int* valueDimensions, unsigned char valueCustomType);
        TypeInfo(const TypeInfo& other);
        TypeInfo& operator=(const TypeInfo& other);
        ~TypeInfo() override;

        void init(const unsigned char* keyTypes, const unsigned char* valueTypes,
                  const unsigned int* valueDimensions, unsigned char valueCustomType);
        void cleanup();
        const unsigned char* getKeyTypes() const { return mpKeyTypes; }
        const unsigned char* getValueTypes() const { return mpValueTypes; }
        const unsigned int* getValueDimensions() const { return mpValueDimensions; }
        unsigned char getValueCustomType() const { return mValueCustomType; }
        unsigned int getLevels() const;

        using ToString::toString;
        JString& toString(JString& text, bool withTypes = false) const override;
        JString toStringRecursor(bool withTypes, unsigned int level) const;
        // The name of one type code, "unknown type" for a code that names none.
        static JString typeToString(unsigned char type);
        using ToString::typeToString;

        // The levels of a declaration: 1 + the number of leading 'D' value types.
        static unsigned int countLevels(const unsigned char* valueTypes);

    private:
        unsigned char* mpKeyTypes = nullptr;
        unsigned char* mpValueTypes = nullptr;
        unsigned int* mpValueDimensions = nullptr;
        unsigned char mValueCustomType = 0;
    };

    DictionaryBase();
    DictionaryBase(const unsigned char* keyTypes, const unsigned char* valueTypes,
                   const unsigned int* valueDimensions, unsigned char valueCustomType);
    DictionaryBase(const DictionaryBase& other);
    ~DictionaryBase() override;

    // (Dictionary<uchar, Object>) for a declaration of byte keys and Object values.
    JString typeToString() const override;
    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;
    bool operator==(const DictionaryBase& other) const { return equals(other); }
    bool operator!=(const DictionaryBase& other) const { return !equals(other); }
    virtual void put(const DictionaryBase& other);
    virtual void removeAt(unsigned int position);
    virtual void removeAllElements();
    virtual Hashtable& getHashtable() { return mHashtable; }
    virtual const Hashtable& getHashtable() const { return mHashtable; }
    virtual unsigned int getSize() const { return mHashtable.getSize(); }
    virtual bool equals(const DictionaryBase& other) const;
    virtual DictionaryBase& operator=(const DictionaryBase& other) { return assign(other); }
    virtual const unsigned char* getKeyTypes() const;
    virtual const unsigned char* getValueTypes() const;
    virtual const unsigned int* getValueDimensions() const;
    virtual unsigned char getValueCustomType() const;
    virtual DictionaryBase& assign(const DictionaryBase& other);
    // A new counted array of `amount` dictionaries of this class, copied from this one and the
    // amount - 1 that follow it in memory; null for 0.
    virtual DictionaryBase* copy(int amount) const;

private:
    Hashtable mHashtable;
    TypeInfo* mpTypeInfo;
};

} // namespace Relay::Common
