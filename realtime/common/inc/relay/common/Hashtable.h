#pragma once
// A map from Object to Object that keeps its entries in the order their keys were first put and
// finds keys by linear search (the tables of the relay client hold few entries).

#include "relay/common/JVector.h"
#include "relay/common/Object.h"

namespace Relay::Common
{

namespace Helpers
{
template <typename K> struct KeyToObject;
template <typename V> struct ValueToObject;
} // namespace Helpers

class Hashtable : public Base
{
public:
    Hashtable();
    Hashtable(const Hashtable& other);
    Hashtable& operator=(const Hashtable& other);
    ~Hashtable() override;

    // Equal when both hold the same keys with equal values, in any order.
    virtual bool operator==(const Hashtable& other) const;
    virtual bool operator!=(const Hashtable& other) const { return !(*this == other); }
    // The value at a position.
    virtual const Object& operator[](unsigned int position) const;
    virtual Object& operator[](unsigned int position);
    virtual void put(const Hashtable& other);
    virtual unsigned int getSize() const { return mKeys.getSize(); }
    virtual const JVector<Object>& getKeys() const { return mKeys; }
    virtual void removeAt(unsigned int position);
    virtual void removeAllElements();
    // A null key is ignored; an equal key has its entry replaced in place.
    virtual void putImplementation(const Object& key, const Object& value);
    virtual const Object* getValueImplementation(const Object& key) const;
    virtual Object* getValueImplementation(const Object& key);
    virtual void remove(const Object& key);
    virtual bool contains(const Object& key) const;

    template <typename K, typename V> void put(const K& key, const V& value)
    {
        putImplementation(Helpers::KeyToObject<K>::get(key), Helpers::ValueToObject<V>::get(value));
    }
    template <typename K, typename V> void put(const K& key, const V* array, int count)
    {
        putImplementation(Helpers::KeyToObject<K>::get(key), Helpers::ValueToObject<V>::get(array, count));
    }
    template <typename K> const Object* getValue(const K& key) const
    {
        return getValueImplementation(Helpers::KeyToObject<K>::get(key));
    }
    template <typename K> Object* getValue(const K& key)
    {
        return getValueImplementation(Helpers::KeyToObject<K>::get(key));
    }

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;

private:
    int find(const Object& key) const;

    JVector<Object> mKeys;
    JVector<Object> mValues;
};

} // namespace Relay::Common

#include "relay/common/ObjectConversion.h"
