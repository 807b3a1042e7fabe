#pragma once

#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "../VantorFramework.hpp"
#include "vtrType.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * Growable array whose storage comes from the framework allocator.
 *
 * Places 0 to size - 1 hold constructed elements, the places behind them are raw
 * memory. Growth: the first PushBack makes room for 10 elements and every later growth
 * by PushBack doubles; PrepareCapacity sets exactly the asked capacity. Pointer elements
 * are plain values: the vector never deletes what they point to.
 */
template <class T> class vtrVector
{
public:
    class iterator;
    class const_iterator;

    vtrVector() : _ptr(nullptr), _size(0), _capacity(0) {}
    vtrVector(const vtrVector& other) : _ptr(nullptr), _size(0), _capacity(0) { CopyFrom(other); }
    vtrVector(vtrVector&& other) noexcept : _ptr(other._ptr), _size(other._size), _capacity(other._capacity)
    {
        other._ptr = nullptr;
        other._size = 0;
        other._capacity = 0;
    }
    virtual ~vtrVector() { Clear(); }

    vtrVector& operator=(const vtrVector& other)
    {
        if (this != &other)
        {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    vtrVector& operator=(vtrVector&& other) noexcept
    {
        if (this != &other)
        {
            Clear();
            _ptr = other._ptr;
            _size = other._size;
            _capacity = other._capacity;
            other._ptr = nullptr;
            other._size = 0;
            other._capacity = 0;
        }
        return *this;
    }

    /** Replaces the contents by a copy of other's elements, keeping other's capacity. */
    void Copy(const vtrVector& other) { *this = other; }

    /**
     * Appends a copy of value, growing first when full. value may be an element of this
     * vector. callPlacementNew is kept for callers that pass it: the new place is raw
     * memory, so the element is always copy-constructed into it.
     */
    void PushBack(const T& value, vtrBool callPlacementNew = true)
    {
        (void)callPlacementNew;
        if (_size >= _capacity)
        {
            GrowAndEmplace(value);
            return;
        }
        new (_ptr + _size) T(value);
        ++_size;
    }

    void PushBack(T&& value)
    {
        if (_size >= _capacity)
        {
            GrowAndEmplace(std::move(value));
            return;
        }
        new (_ptr + _size) T(std::move(value));
        ++_size;
    }

    /** Ensures capacity >= newCapacity; the new capacity is exactly newCapacity. */
    void PrepareCapacity(vtrInt32 newCapacity)
    {
        if (newCapacity <= _capacity)
        {
            return;
        }
        T* storage = Allocate(newCapacity);
        MoveElements(storage, _ptr, _size);
        Release();
        _ptr = storage;
        _capacity = newCapacity;
    }

    /**
     * Grows to newSize by filling the new places with copies of value, or shrinks by
     * destroying the elements behind newSize. Shrinking keeps the storage. As with
     * PushBack, new places are always constructed whatever callPlacementNew says.
     */
    void UpdateSize(vtrInt32 newSize, const T& value = T(), vtrBool callPlacementNew = true)
    {
        (void)callPlacementNew;
        if (newSize < 0)
        {
            newSize = 0;
        }
        if (_size < newSize)
        {
            if (newSize > _capacity)
            {
                // value may live in this vector: copy it before the storage moves.
                T fill(value);
                PrepareCapacity(newSize);
                for (vtrInt32 i = _size; i < newSize; ++i)
                {
                    new (_ptr + i) T(fill);
                }
            }
            else
            {
                for (vtrInt32 i = _size; i < newSize; ++i)
                {
                    new (_ptr + i) T(value);
                }
            }
        }
        else
        {
            for (vtrInt32 i = newSize; i < _size; ++i)
            {
                _ptr[i].~T();
            }
        }
        _size = newSize;
    }

    void Resize(vtrInt32 newSize, const T& value = T()) { UpdateSize(newSize, value, true); }

    /**
     * Takes out the element at index; the elements behind it move down by one place.
     * Returns false and changes nothing when index is outside 0 to size - 1.
     */
    vtrBool Remove(vtrInt32 index)
    {
        if (index < 0 || index >= _size)
        {
            return false;
        }
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            if (index < _size - 1)
            {
                std::memmove(static_cast<void*>(_ptr + index), static_cast<const void*>(_ptr + index + 1),
                             sizeof(T) * static_cast<vtrSizeInt>(_size - index - 1));
            }
        }
        else
        {
            for (vtrInt32 i = index; i < _size - 1; ++i)
            {
                _ptr[i] = std::move(_ptr[i + 1]);
            }
            _ptr[_size - 1].~T();
        }
        --_size;
        return true;
    }

    /** Remove at the iterator's index; returns an iterator at the same index. */
    iterator Erase(const iterator& it)
    {
        if (!Remove(it._index))
        {
            return it;
        }
        return iterator(this, it._index);
    }

    const_iterator Erase(const const_iterator& it)
    {
        if (!Remove(it._index))
        {
            return it;
        }
        return const_iterator(this, it._index);
    }

    /** Destroys every element and frees the storage. */
    void Clear()
    {
        for (vtrInt32 i = 0; i < _size; ++i)
        {
            _ptr[i].~T();
        }
        _size = 0;
        Release();
    }

    /** No bounds check: the caller keeps 0 <= index < GetSize(). */
    T& operator[](vtrInt32 index) { return _ptr[index]; }
    const T& operator[](vtrInt32 index) const { return _ptr[index]; }
    T& At(vtrInt32 index) { return _ptr[index]; }
    const T& At(vtrInt32 index) const { return _ptr[index]; }

    /** The last element; the first place of the storage for an empty vector. */
    T& Back() { return _ptr[_size > 0 ? _size - 1 : 0]; }
    const T& Back() const { return _ptr[_size > 0 ? _size - 1 : 0]; }

    T* GetPtr() { return _ptr; }
    const T* GetPtr() const { return _ptr; }
    vtrInt32 GetSize() const { return _size; }
    vtrInt32 GetCapacity() const { return _capacity; }

    iterator Begin() { return iterator(this, 0); }
    iterator End() { return iterator(this, _size); }
    const_iterator Begin() const { return const_iterator(this, 0); }
    const_iterator End() const { return const_iterator(this, _size); }

    /** An element index and the vector; equal when both are equal. */
    class iterator
    {
    public:
        iterator() : _index(0), _vector(nullptr) {}
        iterator(vtrVector* vector, vtrInt32 index) : _index(index), _vector(vector) {}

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
        iterator& operator--()
        {
            --_index;
            return *this;
        }
        iterator operator--(int)
        {
            iterator old = *this;
            --_index;
            return old;
        }
        T& operator*() const { return _vector->_ptr[_index]; }
        T* operator->() const { return _vector->_ptr + _index; }
        bool operator==(const iterator& other) const
        {
            return _index == other._index && _vector == other._vector;
        }
        bool operator!=(const iterator& other) const { return !(*this == other); }

    private:
        friend class vtrVector;
        vtrInt32 _index;
        vtrVector* _vector;
    };

    class const_iterator
    {
    public:
        const_iterator() : _index(0), _vector(nullptr) {}
        const_iterator(const vtrVector* vector, vtrInt32 index) : _index(index), _vector(vector) {}
        const_iterator(const iterator& it) : _index(it._index), _vector(it._vector) {}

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
        const_iterator& operator--()
        {
            --_index;
            return *this;
        }
        const_iterator operator--(int)
        {
            const_iterator old = *this;
            --_index;
            return old;
        }
        const T& operator*() const { return _vector->_ptr[_index]; }
        const T* operator->() const { return _vector->_ptr + _index; }
        bool operator==(const const_iterator& other) const
        {
            return _index == other._index && _vector == other._vector;
        }
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        friend class vtrVector;
        vtrInt32 _index;
        const vtrVector* _vector;
    };

private:
    static T* Allocate(vtrInt32 count)
    {
        return static_cast<T*>(Internal::AllocateStorage(sizeof(T) * static_cast<vtrSizeInt>(count)));
    }

    // Moves count live elements into raw storage and ends the old ones.
    static void MoveElements(T* to, T* from, vtrInt32 count)
    {
        for (vtrInt32 i = 0; i < count; ++i)
        {
            new (to + i) T(std::move_if_noexcept(from[i]));
            from[i].~T();
        }
    }

    template <class U> void GrowAndEmplace(U&& value)
    {
        const vtrInt64 grown = _capacity == 0 ? 10 : static_cast<vtrInt64>(_capacity) * 2;
        if (grown > 0x7fffffff)
        {
            Internal::OutOfMemory(static_cast<vtrSizeInt>(grown) * sizeof(T));
        }
        T* storage = Allocate(static_cast<vtrInt32>(grown));
        // The new element first: value may refer to an element of the old storage.
        new (storage + _size) T(std::forward<U>(value));
        MoveElements(storage, _ptr, _size);
        Release();
        _ptr = storage;
        _capacity = static_cast<vtrInt32>(grown);
        ++_size;
    }

    void CopyFrom(const vtrVector& other)
    {
        _size = 0;
        _capacity = other._capacity;
        _ptr = _capacity != 0 ? Allocate(_capacity) : nullptr;
        for (vtrInt32 i = 0; i < other._size; ++i)
        {
            new (_ptr + i) T(other._ptr[i]);
            ++_size;
        }
    }

    // Frees the storage; the elements are already destroyed or moved out.
    void Release()
    {
        VantorFramework::Deallocate(_ptr);
        _ptr = nullptr;
        _capacity = 0;
    }

    T* _ptr;
    vtrInt32 _size;
    vtrInt32 _capacity;
};

template <class T> typename vtrVector<T>::iterator begin(vtrVector<T>& v)
{
    return v.Begin();
}
template <class T> typename vtrVector<T>::iterator end(vtrVector<T>& v)
{
    return v.End();
}
template <class T> typename vtrVector<T>::const_iterator begin(const vtrVector<T>& v)
{
    return v.Begin();
}
template <class T> typename vtrVector<T>::const_iterator end(const vtrVector<T>& v)
{
    return v.End();
}

} // namespace Framework
} // namespace Vantor
