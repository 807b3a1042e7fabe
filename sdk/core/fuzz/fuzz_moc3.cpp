// libFuzzer target: any bytes through the consistency check, and whatever passes through revive,
// model initialisation and updates. A crash or a sanitizer report here is a hole in the check.
//
// The input is copied into a 64-byte-aligned block and zero-padded to the next multiple of 64, the
// length the size rule wants, so that every input reaches the check's own rules.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "vtrCore.h"

namespace
{

constexpr std::size_t kLargestInput = 1u << 20;
constexpr uint32_t kLargestInstance = 16u << 20;

// Messages are formatted (the reporter runs) and dropped.
void DropMessage(const char*) {}

struct Block
{
    void* data = nullptr;
    explicit Block(std::size_t bytes, std::size_t alignment) : data(std::aligned_alloc(alignment, bytes)) {}
    ~Block() { std::free(data); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
};

void Evaluate(vtrMoc* moc)
{
    const uint32_t size = vtrGetSizeofModel(moc);
    if (size == 0 || size > kLargestInstance)
        return;
    Block instance((static_cast<std::size_t>(size) + 15) / 16 * 16, 16);
    vtrModel* model = vtrInitializeModelInPlace(moc, instance.data, size);
    if (model == nullptr)
        return;
    const float inputs[] = {0.25f, -1e9f, std::numeric_limits<float>::quiet_NaN()};
    for (const float input : inputs)
    {
        float* values = vtrGetParameterValues(model);
        for (int32_t p = 0; p < vtrGetParameterCount(model); ++p)
            values[p] = input;
        float* opacities = vtrGetPartOpacities(model);
        for (int32_t p = 0; p < vtrGetPartCount(model); ++p)
            opacities[p] = input;
        vtrUpdateModel(model);
        vtrResetDrawableDynamicFlags(model);
    }
    const int32_t total = vtrGetDrawableCount(model) + vtrGetOffscreenCount(model);
    const int32_t* orders = vtrGetRenderOrders(model);
    for (int32_t i = 0; i < total; ++i)
    {
        if (orders[i] < 0 || orders[i] >= total)
            std::abort(); // the renderer indexes with them
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vtrSetLogFunction(&DropMessage);
    // Revive writes its banner to standard output on every call.
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size > kLargestInput)
        return 0;
    const std::size_t padded = size == 0 ? 64 : (size + 63) / 64 * 64;
    Block image(padded, 64);
    std::memset(image.data, 0, padded);
    if (size != 0)
        std::memcpy(image.data, data, size);
    if (vtrHasMocConsistency(image.data, static_cast<uint32_t>(padded)) != 1)
        return 0;
    vtrMoc* moc = vtrReviveMocInPlace(image.data, static_cast<uint32_t>(padded));
    if (moc == nullptr)
        std::abort(); // a checked image always revives
    Evaluate(moc);
    return 0;
}
