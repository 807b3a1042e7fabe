#pragma once
// The values of a tracking record: a fixed number of floats, 0.0 after construction, read and
// written with a range test (std::out_of_range outside 0 to size() - 1, negative indices too).

#include <array>
#include <cstddef>

namespace Tavrin::Selvo::Framework
{

template <int Count> class ParameterValues
{
public:
    int size() const { return Count; }
    float value(int i) const { return values.at(checked(i)); }
    void setValue(int i, float v) { values.at(checked(i)) = v; }

    std::array<float, Count> values{};

private:
    // A negative index must fail the array's range test, not wrap to a valid one.
    static std::size_t checked(int i) { return i < 0 ? std::size_t(-1) : std::size_t(i); }
};

} // namespace Tavrin::Selvo::Framework
