#pragma once

#include <new>
#include <utility>

#include "../Utils/VantorDebug.hpp"
#include "../VantorFramework.hpp"
#include "vtrPair.hpp"
#include "vtrType.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * Map that keeps its entries in the order their keys were first added. Keyed access is
 * a linear scan comparing keys with operator==, which suits the few keys of a model
 * file's objects. Storage comes from the framework allocator: 10 entries at first, then
 * doubling.
 */
template <class K, class V> class vtrMap
{
public:
    class iterator;
    class const_iterator;

    vtrMap() : _keyValues(nullptr), _dummyValuePtr(nullptr), _size(0), _capacity(0) {}
    vtrMap(const vtrMap& other) : vtrMap() { CopyFrom(other); }
    vtrMap(vtrMap&& other) noexcept
        : _keyValues(other._keyValues), _dummyValuePtr(other._dummyValuePtr), _size(other._size),
          _capacity(other._capacity)
    {
        other._keyValues = nullptr;
        other._dummyValuePtr = nullptr;
        other._size = 0;
        other._capacity = 0;
    }
    virtual ~vtrMap() { Clear(); }

    vtrMap& operator=(const vtrMap& other)
    {
        if (this != &other)
        {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    vtrMap& operator=(vtrMap&& other) noexcept
    {
        if (this != &other)
        {
            Clear();
            _keyValues = other._keyValues;
            _dummyValuePtr = other._dummyValuePtr;
            _size = other._size;
            _capacity = other._capacity;
            other._keyValues = nullptr;
            other._dummyValuePtr = nullptr;
            other._size = 0;
            other._capacity = 0;
        }
        return *this;
    }

    /** The value of key; a missing key is first appended with a default value (0 or null). */
    V& operator[](const K& key)
    {
        vtrInt32 found = FindIndex(key);
        if (found < 0)
        {
            AppendKey(key);
            found = _size - 1;
        }
        return _keyValues[found].Second;
    }

    vtrBool IsExist(const K& key) const { return FindIndex(key) >= 0; }

    /** Index of the key's entry, or -1. */
    vtrInt32 FindIndex(const K& key) const
    {
        for (vtrInt32 i = 0; i < _size; ++i)
        {
            if (_keyValues[i].First == key)
            {
                return i;
            }
        }
        return -1;
    }

    /** Appends key with a default value; a key already present is warned about and kept. */
    void AppendKey(const K& key)
    {
        if (FindIndex(key) >= 0)
        {
            Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Warning,
                                      "[VTR][W]The key is already append.\n");
            return;
        }
        // Copy first: key may be the key of an entry that the growth moves.
        K copy(key);
        PrepareCapacity(_size + 1, false);
        new (_keyValues + _size) vtrPair<K, V>(std::move(copy), V());
        ++_size;
    }

    /**
     * Appends an entry without looking for its key first: for callers that know the key
     * is absent (a parser with its own index). Returns the new entry's index.
     */
    vtrInt32 AppendNewKey(K&& key, V&& value)
    {
        PrepareCapacity(_size + 1, false);
        new (_keyValues + _size) vtrPair<K, V>(std::move(key), std::move(value));
        return _size++;
    }

    /**
     * Ensures capacity >= newCapacity. Unless fitToSize, a first allocation is at least
     * 10 entries and a growth at least doubles.
     */
    void PrepareCapacity(vtrInt32 newCapacity, vtrBool fitToSize)
    {
        if (newCapacity <= _capacity)
        {
            return;
        }
        if (!fitToSize)
        {
            const vtrInt64 least = _capacity == 0 ? 10 : static_cast<vtrInt64>(_capacity) * 2;
            if (least > 0x7fffffff)
            {
                Internal::OutOfMemory(static_cast<vtrSizeInt>(least) * sizeof(vtrPair<K, V>));
            }
            if (newCapacity < least)
            {
                newCapacity = static_cast<vtrInt32>(least);
            }
        }
        auto* storage = static_cast<vtrPair<K, V>*>(
            Internal::AllocateStorage(sizeof(vtrPair<K, V>) * static_cast<vtrSizeInt>(newCapacity)));
        for (vtrInt32 i = 0; i < _size; ++i)
        {
            new (storage + i) vtrPair<K, V>(std::move(_keyValues[i]));
            _keyValues[i].~vtrPair<K, V>();
        }
        VantorFramework::Deallocate(_keyValues);
        _keyValues = storage;
        _capacity = newCapacity;
    }

    /** Destroys the entry and closes the gap; returns an iterator at the same index. */
    const_iterator Erase(const const_iterator& it)
    {
        if (!RemoveAt(it._index))
        {
            return it;
        }
        return const_iterator(this, it._index);
    }

    iterator Erase(const iterator& it)
    {
        if (!RemoveAt(it._index))
        {
            return it;
        }
        return iterator(this, it._index);
    }

    /** Deletes the spare value, destroys every entry and frees the storage. */
    void Clear()
    {
        if (_dummyValuePtr != nullptr)
        {
            VtrDelete(_dummyValuePtr);
            _dummyValuePtr = nullptr;
        }
        for (vtrInt32 i = 0; i < _size; ++i)
        {
            _keyValues[i].~vtrPair<K, V>();
        }
        VantorFramework::Deallocate(_keyValues);
        _keyValues = nullptr;
        _size = 0;
        _capacity = 0;
    }

    vtrInt32 GetSize() const { return _size; }
    vtrInt32 GetCapacity() const { return _capacity; }

    /** The entry at index in insertion order; no bounds check. */
    vtrPair<K, V>& At(vtrInt32 index) { return _keyValues[index]; }
    const vtrPair<K, V>& At(vtrInt32 index) const { return _keyValues[index]; }

    iterator Begin() { return iterator(this, 0); }
    iterator End() { return iterator(this, _size); }
    const_iterator Begin() const { return const_iterator(this, 0); }
    const_iterator End() const { return const_iterator(this, _size); }

    /** An entry index and the map; equal when both are equal. */
    class iterator
    {
    public:
        iterator() : _index(0), _map(nullptr) {}
        iterator(vtrMap* map, vtrInt32 index) : _index(index), _map(map) {}

        iterator& operator++()
        {
            ++_index;
            return *this;
        }
        iterator operator++(int)
        {
            iterator old = *this;
            ++_index;
            return old;
        }
        vtrPair<K, V>& operator*() const { return _map->_keyValues[_index]; }
        vtrPair<K, V>* operator->() const { return _map->_keyValues + _index; }
        bool operator==(const iterator& other) const { return _index == other._index && _map == other._map; }
        bool operator!=(const iterator& other) const { return !(*this == other); }

    private:
        friend class vtrMap;
        vtrInt32 _index;
        vtrMap* _map;
    };

    class const_iterator
    {
    public:
        const_iterator() : _index(0), _map(nullptr) {}
        const_iterator(const vtrMap* map, vtrInt32 index) : _index(index), _map(map) {}
        const_iterator(const iterator& it) : _index(it._index), _map(it._map) {}

        const_iterator& operator++()
        {
            ++_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++_index;
            return old;
        }
        const vtrPair<K, V>& operator*() const { return _map->_keyValues[_index]; }
        const vtrPair<K, V>* operator->() const { return _map->_keyValues + _index; }
        bool operator==(const const_iterator& other) const
        {
            return _index == other._index && _map == other._map;
        }
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        friend class vtrMap;
        vtrInt32 _index;
        const vtrMap* _map;
    };

private:
    vtrBool RemoveAt(vtrInt32 index)
    {
        if (index < 0 || index >= _size)
        {
            return false;
        }
        for (vtrInt32 i = index; i < _size - 1; ++i)
        {
            _keyValues[i] = std::move(_keyValues[i + 1]);
        }
        _keyValues[_size - 1].~vtrPair<K, V>();
        --_size;
        return true;
    }

    void CopyFrom(const vtrMap& other)
    {
        if (other._capacity == 0)
        {
            return;
        }
        PrepareCapacity(other._capacity, true);
        for (vtrInt32 i = 0; i < other._size; ++i)
        {
            new (_keyValues + i) vtrPair<K, V>(other._keyValues[i]);
            ++_size;
        }
    }

    vtrPair<K, V>* _keyValues;
    V* _dummyValuePtr; // deleted by Clear when set; nothing fills it
    vtrInt32 _size;
    vtrInt32 _capacity;
};

template <class K, class V> typename vtrMap<K, V>::iterator begin(vtrMap<K, V>& m)
{
    return m.Begin();
}
template <class K, class V> typename vtrMap<K, V>::iterator end(vtrMap<K, V>& m)
{
    return m.End();
}
template <class K, class V> typename vtrMap<K, V>::const_iterator begin(const vtrMap<K, V>& m)
{
    return m.Begin();
}
template <class K, class V> typename vtrMap<K, V>::const_iterator end(const vtrMap<K, V>& m)
{
    return m.End();
}

} // namespace Framework
} // namespace Vantor
