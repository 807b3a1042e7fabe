#pragma once
// An owning byte buffer (a counted array), what a serialiser hands over when it releases its
// output. Movable, not copyable.

namespace Relay::Common::Helpers
{

class Data
{
public:
    Data() = default;
    // Takes ownership of a counted array.
    Data(unsigned char* buffer, int size) : mSize(size), mpBuffer(buffer) {}
    Data(Data&& other) noexcept;
    Data& operator=(Data&& other) noexcept;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    ~Data() { clear(); }

    void clear();
    // Forgets the buffer without freeing it.
    void reset();
    int getSize() const { return mSize; }
    const unsigned char* getBuffer() const { return mpBuffer; }

private:
    int mSize = 0;
    unsigned char* mpBuffer = nullptr;
};

} // namespace Relay::Common::Helpers
