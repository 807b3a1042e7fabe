// Any bytes handed to the JSON reader give a document or null: no crash, no leak, no
// hang. Parsed documents are also walked and rendered the way readers use them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Utils/VantorJson.hpp"
#include "VantorFramework.hpp"

using namespace Vantor::Framework;

namespace
{

class HeapAllocator : public IVantorAllocator
{
public:
    void* Allocate(const vtrSizeInt size) override { return std::malloc(size); }
    void Deallocate(void* memory) override { std::free(memory); }
    void* AllocateAligned(const vtrSizeInt size, const vtrUint32 alignment) override
    {
        // Rounds up to the multiple of the alignment that std::aligned_alloc expects: 10 bytes at
        // alignment 8 become 16.
        return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    }
    void DeallocateAligned(void* memory) override { std::free(memory); }
};

// Converts each visited value whatever its type, then descends; results are dropped, since only
// surviving the calls matters.
void Walk(Utils::Value& value, int depth)
{
    value.GetRawString();
    value.ToFloat();
    value.ToInt();
    // Values at depth 9 are still converted but not entered; with the cap of 16 children, this
    // bounds the work on deep or wide input.
    if (depth > 8)
    {
        return;
    }
    for (vtrInt32 i = 0; i < value.GetSize() && i < 16; ++i)
    {
        if (value.IsArray())
        {
            Walk(value[i], depth + 1);
        }
        else
        {
            // Members are entered by key text, which exercises the lookup as well as the key list.
            Walk(value[value.GetKeys()[i].GetRawString()], depth + 1);
        }
    }
    value["Version"][0][vtrString("Meta")];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static HeapAllocator allocator;
    // The static initialiser runs on the first input only; later inputs share the started
    // framework.
    static bool started = []
    {
        VantorFramework::StartUp(&allocator, nullptr);
        VantorFramework::Initialize();
        return true;
    }();
    (void)started;

    Utils::VantorJson* json = Utils::VantorJson::Create(data, static_cast<vtrUint32>(size));
    if (json != nullptr)
    {
        Walk(json->GetRoot(), 0);
        Utils::VantorJson::Delete(json);
    }
    return 0;
}
