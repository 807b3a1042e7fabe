#pragma once

// The framework allocator of the tests: it remembers every live block, so that a test can
// prove that all memory the framework took was given back, through the matching release call,
// and see how much it took at once.

#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "IVantorAllocator.hpp"

namespace vevo::testsupport
{

class CountingAllocator : public Vantor::Framework::IVantorAllocator
{
public:
    ~CountingAllocator() override
    {
        for (auto& [address, block] : _live)
        {
            std::free(block.start);
        }
    }

    void* Allocate(const vtrSizeInt size) override
    {
        void* block = std::malloc(size == 0 ? 1 : size);
        Remember(block, block, size, false);
        return block;
    }

    void Deallocate(void* memory) override { Forget(memory, false); }

    void* AllocateAligned(const vtrSizeInt size, const vtrUint32 alignment) override
    {
        void* start = std::malloc(size + alignment);
        if (start == nullptr)
        {
            return nullptr;
        }
        auto aligned = reinterpret_cast<uintptr_t>(start);
        aligned = (aligned + alignment - 1) / alignment * alignment;
        Remember(reinterpret_cast<void*>(aligned), start, size, true);
        return reinterpret_cast<void*>(aligned);
    }

    void DeallocateAligned(void* alignedMemory) override { Forget(alignedMemory, true); }

    /** Blocks handed out and not yet given back, and their bytes. */
    size_t LiveBlocks() const { return _live.size(); }
    vtrSizeInt LiveBytes() const
    {
        vtrSizeInt bytes = 0;
        for (const auto& entry : _live)
        {
            bytes += entry.second.size;
        }
        return bytes;
    }

    /** Every allocation so far. */
    size_t Allocations() const { return _allocations; }

    /** The largest request since the allocator was made or ForgetLargest was called. */
    vtrSizeInt Largest() const { return _largest; }
    void ForgetLargest() { _largest = 0; }

    /** Releases of unknown addresses, or through the wrong call (aligned vs plain); releasing null is none.
     */
    size_t BadReleases() const { return _badReleases; }

    /** Size of a live block, 0 when the address is not one. */
    vtrSizeInt SizeOf(const void* address) const
    {
        auto it = _live.find(const_cast<void*>(address));
        return it == _live.end() ? 0 : it->second.size;
    }

private:
    struct Block
    {
        void* start;
        vtrSizeInt size;
        bool aligned;
    };

    void Remember(void* address, void* start, vtrSizeInt size, bool aligned)
    {
        if (address == nullptr)
        {
            return;
        }
        _live[address] = Block{start, size, aligned};
        ++_allocations;
        _largest = size > _largest ? size : _largest;
    }

    void Forget(void* address, bool aligned)
    {
        if (address == nullptr)
        {
            return;
        }
        auto it = _live.find(address);
        if (it == _live.end() || it->second.aligned != aligned)
        {
            ++_badReleases;
            return;
        }
        std::free(it->second.start);
        _live.erase(it);
    }

    std::unordered_map<void*, Block> _live;
    size_t _allocations = 0;
    size_t _badReleases = 0;
    vtrSizeInt _largest = 0;
};

} // namespace vevo::testsupport
