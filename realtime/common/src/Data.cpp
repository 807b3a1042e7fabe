/*
 * Frees and hands over the array behind a Data: clear() deletes it, reset() only forgets it, and
 * both moves call reset() on the source so that the array keeps a single owner.
 */
#include "relay/common/Data.h"

#include "relay/common/MemoryManagement.h"

namespace Relay::Common::Helpers
{

Data::Data(Data&& other) noexcept : mSize(other.mSize), mpBuffer(other.mpBuffer)
{
    other.reset();
}

Data& Data::operator=(Data&& other) noexcept
{
    if (this != &other)
    {
        clear();
        mSize = other.mSize;
        mpBuffer = other.mpBuffer;
        other.reset();
    }
    return *this;
}

void Data::clear()
{
    MemoryManagement::deleteArray(mpBuffer);
    reset();
}

void Data::reset()
{
    mpBuffer = nullptr;
    mSize = 0;
}

} // namespace Relay::Common::Helpers
