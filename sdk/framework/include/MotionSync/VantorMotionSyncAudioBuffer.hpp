#pragma once

#include <cstring>

#include "../Type/vtrType.hpp"
#include "../VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

/**
 * A fixed-size ring of audio samples, oldest first, and optionally a linear copy of them
 * for the engine. The ring is allocated once per Resize and never grows: when it is full
 * a new sample drops the oldest one.
 */
template <class T> class VantorMotionSyncAudioBuffer
{
public:
    VantorMotionSyncAudioBuffer()
        : _ring(nullptr), _slots(0), _head(0), _tail(0), _size(0), _output(nullptr), _outputSize(0)
    {
    }
    virtual ~VantorMotionSyncAudioBuffer() { Release(); }
    VantorMotionSyncAudioBuffer(const VantorMotionSyncAudioBuffer&) = delete;
    VantorMotionSyncAudioBuffer& operator=(const VantorMotionSyncAudioBuffer&) = delete;

    /**
     * Empties the buffer and makes room for capacity samples, and with withOutput for
     * their linear copy. Capacity 0, or memory the allocator does not give, leaves the
     * buffer empty (without storage every operation is harmless).
     */
    void Resize(vtrUint32 capacity, vtrBool withOutput)
    {
        Release();
        // One slot stays free so that a full ring and an empty one differ.
        if (capacity == 0 || capacity == 0xFFFFFFFFu)
        {
            return;
        }
        const vtrUint32 slotCount = capacity + 1;
        _ring = static_cast<T*>(VantorFramework::Allocate(sizeof(T) * static_cast<vtrSizeInt>(slotCount)));
        if (_ring == nullptr)
        {
            return;
        }
        std::memset(static_cast<void*>(_ring), 0, sizeof(T) * static_cast<vtrSizeInt>(slotCount));
        _slots = slotCount;
        if (withOutput)
        {
            _output =
                static_cast<T*>(VantorFramework::Allocate(sizeof(T) * static_cast<vtrSizeInt>(capacity)));
            if (_output == nullptr)
            {
                Release();
                return;
            }
            std::memset(static_cast<void*>(_output), 0, sizeof(T) * static_cast<vtrSizeInt>(capacity));
        }
    }

    /** Frees the storage; all counters become 0. */
    void Release()
    {
        VantorFramework::Deallocate(_output);
        _output = nullptr;
        _outputSize = 0;
        VantorFramework::Deallocate(_ring);
        _ring = nullptr;
        _slots = 0;
        _head = 0;
        _tail = 0;
        _size = 0;
    }

    /** Appends value; a full buffer drops its oldest sample. Nothing without storage. */
    void AddValue(T value)
    {
        if (_ring == nullptr)
        {
            return;
        }
        const vtrUint32 next = (_tail + 1) % _slots;
        _ring[_tail] = value;
        if (next == _head)
        {
            _head = (_head + 1) % _slots;
        }
        else
        {
            ++_size;
        }
        _tail = next;
    }

    /** Drops the count oldest samples; a count at or above the size empties the buffer. */
    void Remove(vtrUint32 count)
    {
        if (count < _size)
        {
            _head = static_cast<vtrUint32>((static_cast<vtrUint64>(_head) + count) % _slots);
            _size -= count;
            return;
        }
        _head = 0;
        _tail = 0;
        _size = 0;
    }

    /** Number of samples held. */
    vtrUint32 GetSize() const { return _size; }

    /** Copies the samples, oldest first, into the output array (when there is one). */
    void UpdateOutputBuffer()
    {
        _outputSize = 0;
        if (_output == nullptr)
        {
            return;
        }
        for (vtrUint32 i = _head; i != _tail; i = (i + 1) % _slots)
        {
            _output[_outputSize++] = _ring[i];
        }
    }

    /** The linear copy of the last UpdateOutputBuffer; null without one. */
    T* GetOutputBuffer() { return _output; }
    vtrUint32 GetOutputBufferSize() const { return _outputSize; }

private:
    T* _ring;
    vtrUint32 _slots; // capacity + 1
    vtrUint32 _head;  // oldest sample
    vtrUint32 _tail;  // where the next sample goes
    vtrUint32 _size;
    T* _output; // capacity entries
    vtrUint32 _outputSize;
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
