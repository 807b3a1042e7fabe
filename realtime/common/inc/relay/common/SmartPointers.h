/*
 * Two families of owning pointers share one set of accessors and differ in when the deleter runs:
 * a shared pointer runs it when its last copy lets go, a unique pointer when it is destroyed or
 * takes another pointer. Ownership lives in the two base templates, while the final classes add
 * construction, assignment and, for arrays, indexing. A shared pointer and its copies refer to one
 * counter on the heap, and the copy that takes it to zero destroys both the object and the
 * counter. The deleter is a plain function pointer and carries no state of its own.
 */
#pragma once
// Reference-counted and unique owning pointers. The counter of a shared pointer changes only by
// atomic read-modify-write operations, so copies of one pointer may be made and dropped on
// different threads; the held object itself is not protected.

#include "relay/common/MemoryManagement.h"

#include <atomic>
#include <cstdint>

namespace Relay::Common::Helpers
{

class SmartPointerBase
{
public:
    // Virtual, so deleting a smart pointer through this base still runs the release code of the
    // derived class.
    virtual ~SmartPointerBase() = default;
};

template <typename T> class SmartPointerInterface : public SmartPointerBase
{
public:
    virtual T* operator->() = 0;
    virtual const T* operator->() const = 0;
    virtual T& operator*() = 0;
    virtual const T& operator*() const = 0;
    // The implicit conversions let a smart pointer stand where a raw pointer is expected or be
    // tested for null; they pass on no ownership.
    virtual operator T*() = 0;
    virtual operator const T*() const = 0;
};

// The six accessors, each the held pointer, for both kinds of smart pointer.
template <typename T> class HeldPointer : public SmartPointerInterface<T>
{
public:
    T* operator->() override { return mpPointer; }
    const T* operator->() const override { return mpPointer; }
    T& operator*() override { return *mpPointer; }
    const T& operator*() const override { return *mpPointer; }
    operator T*() override { return mpPointer; }
    operator const T*() const override { return mpPointer; }

protected:
    explicit HeldPointer(T* pointer) : mpPointer(pointer) {}
    T* held() const { return mpPointer; }

    T* mpPointer;
};

template <typename T> class SharedPointerBase : public HeldPointer<T>
{
public:
    using Deleter = void (*)(T*);

    // How many copies share the pointer; 0 for a pointer without counter.
    int32_t getUseCount() const { return mpCounter ? mpCounter->load() : 0; }

protected:
    // No counter is allocated here, so an empty pointer has use count 0 and release skips it.
    SharedPointerBase() : HeldPointer<T>(nullptr) {}
    // The counter starts at 1 for this owner, also when the pointer is null; the deleter is then
    // later called with null. Wrap a raw pointer once and copy the result: a second wrapping would
    // start its own counter and delete the object twice.
    SharedPointerBase(T* pointer, Deleter deleter)
        : HeldPointer<T>(pointer), mDeleter(deleter),
          mpCounter(MemoryManagement::newObject<std::atomic<int32_t>>(1))
    {
    }
    SharedPointerBase(const SharedPointerBase& other) : HeldPointer<T>(nullptr) { share(other); }
    ~SharedPointerBase() override { release(); }

    void assignFrom(const SharedPointerBase& other)
    {
        // Covers self-assignment, where release would clear the very fields that share reads next.
        if (other.mpPointer == this->mpPointer)
            return;
        release();
        share(other);
    }

private:
    // Overwrites the fields without releasing them, so the caller must hold nothing: the copy
    // constructor starts empty and assignFrom calls release first.
    void share(const SharedPointerBase& other)
    {
        this->mpPointer = other.mpPointer;
        mDeleter = other.mDeleter;
        mpCounter = other.mpCounter;
        if (mpCounter)
            mpCounter->fetch_add(1);
    }
    void release()
    {
        // fetch_sub returns the value before the subtraction, so 1 marks the last owner. With two
        // copies the first release reads 2 and leaves the object alone, the second reads 1 and
        // deletes it. A separate load after the subtraction could let two threads both see zero.
        if (mpCounter && mpCounter->fetch_sub(1) == 1)
        {
            if (mDeleter)
                mDeleter(this->mpPointer);
            MemoryManagement::deleteObject(mpCounter);
        }
        this->mpPointer = nullptr;
        mpCounter = nullptr;
    }

    Deleter mDeleter = nullptr;
    std::atomic<int32_t>* mpCounter = nullptr;
};

// A function whose address can serve as the default deleter. It pairs with
// MemoryManagement::newObject; a pointer obtained in another way needs its own deleter.
template <typename T> void deleteObjectOf(T* p)
{
    MemoryManagement::deleteObject(p);
}
template <typename T> void deleteArrayOf(T* p)
{
    MemoryManagement::deleteArray(p);
}

template <typename T> class SharedPointer : public SharedPointerBase<T>
{
public:
    SharedPointer() = default;
    explicit SharedPointer(T* pointer, typename SharedPointerBase<T>::Deleter deleter = deleteObjectOf<T>)
        : SharedPointerBase<T>(pointer, deleter)
    {
    }
    SharedPointer(const SharedPointer& other) : SharedPointerBase<T>(other) {}
    virtual SharedPointer& operator=(const SharedPointer& other)
    {
        this->assignFrom(other);
        return *this;
    }
};

template <typename T> class SharedPointer<T[]> : public SharedPointerBase<T>
{
public:
    SharedPointer() = default;
    explicit SharedPointer(T* pointer, typename SharedPointerBase<T>::Deleter deleter = deleteArrayOf<T>)
        : SharedPointerBase<T>(pointer, deleter)
    {
    }
    SharedPointer(const SharedPointer& other) : SharedPointerBase<T>(other) {}
    virtual SharedPointer& operator=(const SharedPointer& other)
    {
        this->assignFrom(other);
        return *this;
    }
    // The index is not checked, and nothing here records the length of the array.
    T& operator[](size_t index) const { return this->held()[index]; }
};

template <typename T> class UniquePointerBase : public HeldPointer<T>
{
public:
    using Deleter = void (*)(T*);

protected:
    UniquePointerBase(T* pointer, Deleter deleter) : HeldPointer<T>(pointer), mDeleter(deleter) {}
    // The deleter sees the held pointer also when it is null; deleters accept null.
    ~UniquePointerBase() override { mDeleter(this->mpPointer); }
    void reset(T* pointer)
    {
        // Assigning the pointer already held must change nothing, or the deleter would run on an
        // object that stays in use.
        if (pointer == this->mpPointer)
            return;
        if (this->mpPointer)
            mDeleter(this->mpPointer);
        this->mpPointer = pointer;
    }

private:
    Deleter mDeleter;
};

template <typename T> class UniquePointer : public UniquePointerBase<T>
{
public:
    explicit UniquePointer(T* pointer = nullptr,
                           typename UniquePointerBase<T>::Deleter deleter = deleteObjectOf<T>)
        : UniquePointerBase<T>(pointer, deleter)
    {
    }
    UniquePointer(const UniquePointer&) = delete;
    // Takes over the raw pointer but keeps the deleter given at construction, so the new pointer
    // must suit that same deleter.
    virtual UniquePointer& operator=(T* pointer)
    {
        this->reset(pointer);
        return *this;
    }
};

template <typename T> class UniquePointer<T[]> : public UniquePointerBase<T>
{
public:
    explicit UniquePointer(T* pointer = nullptr,
                           typename UniquePointerBase<T>::Deleter deleter = deleteArrayOf<T>)
        : UniquePointerBase<T>(pointer, deleter)
    {
    }
    UniquePointer(const UniquePointer&) = delete;
    virtual UniquePointer& operator=(T* pointer)
    {
        this->reset(pointer);
        return *this;
    }
    T& operator[](size_t index) const { return this->held()[index]; }
};

} // namespace Relay::Common::Helpers
