/*
 * Implements a map as two parallel vectors in which the key and the value of an entry share one
 * position. Every lookup goes through find(), a linear search, so its cost grows with the number
 * of entries. Additions go to the end and replacements stay in place. Any change must touch both
 * vectors, or keys and values no longer match.
 */
#include "relay/common/Hashtable.h"

namespace Relay::Common
{

Hashtable::Hashtable() : mKeys(0u, 1u), mValues(0u, 1u) {}

Hashtable::Hashtable(const Hashtable& other) : Base(), mKeys(other.mKeys), mValues(other.mValues) {}

Hashtable& Hashtable::operator=(const Hashtable& other)
{
    if (this != &other)
    {
        mKeys = other.mKeys;
        mValues = other.mValues;
    }
    return *this;
}

Hashtable::~Hashtable() = default;

int Hashtable::find(const Object& key) const
{
    for (unsigned int i = 0; i < mKeys.getSize(); ++i)
        if (mKeys[i] == key)
            return static_cast<int>(i);
    return -1;
}

// Order does not matter: {a=1, b=2} equals {b=2, a=1}. Equal sizes and a match for each key here
// are enough, because putImplementation() keeps keys unique.
bool Hashtable::operator==(const Hashtable& other) const
{
    if (getSize() != other.getSize())
        return false;
    for (unsigned int i = 0; i < mKeys.getSize(); ++i)
    {
        const Object* theirs = other.getValueImplementation(mKeys[i]);
        if (!theirs || mValues[i] != *theirs)
            return false;
    }
    return true;
}

// Takes a position as in the key vector, not a key.
const Object& Hashtable::operator[](unsigned int position) const
{
    return mValues[position];
}

Object& Hashtable::operator[](unsigned int position)
{
    return mValues[position];
}

void Hashtable::put(const Hashtable& other)
{
    if (&other == this)
        return; // every key is present already, with its own value
    for (unsigned int i = 0; i < other.getSize(); ++i)
        putImplementation(other.mKeys[i], other.mValues[i]);
}

void Hashtable::removeAt(unsigned int position)
{
    if (position >= getSize())
        return;
    mKeys.removeElementAt(position);
    mValues.removeElementAt(position);
}

void Hashtable::removeAllElements()
{
    mKeys.removeAllElements();
    mValues.removeAllElements();
}

void Hashtable::putImplementation(const Object& key, const Object& value)
{
    // A null key is dropped silently, so the caller gets no sign that nothing was stored.
    if (key.getType() == TypeCode::NULL_VALUE)
        return;
    const int at = find(key);
    if (at >= 0)
    {
        // The key is replaced along with the value, and the entry keeps its position.
        mKeys[static_cast<unsigned int>(at)] = key;
        mValues[static_cast<unsigned int>(at)] = value;
        return;
    }
    mKeys.addElement(key);
    mValues.addElement(value);
}

// The result points into mValues, so it should not be kept across changes to the table; null means
// that the key is absent.
const Object* Hashtable::getValueImplementation(const Object& key) const
{
    const int at = find(key);
    return at >= 0 ? &mValues[static_cast<unsigned int>(at)] : nullptr;
}

Object* Hashtable::getValueImplementation(const Object& key)
{
    const int at = find(key);
    return at >= 0 ? &mValues[static_cast<unsigned int>(at)] : nullptr;
}

// Removing an absent key does nothing.
void Hashtable::remove(const Object& key)
{
    const int at = find(key);
    if (at >= 0)
        removeAt(static_cast<unsigned int>(at));
}

bool Hashtable::contains(const Object& key) const
{
    return find(key) >= 0;
}

JString& Hashtable::toString(JString& text, bool withTypes) const
{
    text += L"{";
    for (unsigned int i = 0; i < mKeys.getSize(); ++i)
    {
        if (i)
            text += L", ";
        mKeys[i].toString(text, withTypes);
        text += L"=";
        mValues[i].toString(text, withTypes);
    }
    return text += L"}";
}

} // namespace Relay::Common
