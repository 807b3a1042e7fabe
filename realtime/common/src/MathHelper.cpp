/*
 * Reads and builds doubles through their two 32-bit halves, and rounds and takes base-2 logarithms
 * by working on bits. The word functions all go through bitsOf and fromBits, so there is one place
 * where a double becomes an integer and one where it turns back. rint and round split their
 * argument, judge it by its exponent and return early when there is no fraction to drop.
 */
#include "relay/common/MathHelper.h"

#include <cstdint>
#include <cstring>

namespace Relay::Common::Helpers
{
namespace
{
struct Log2Table
{
    // Entry i holds the position of its highest set bit: 5 is shifted to 2, then 1, then 0, so l
    // ends at 2.
    signed char entries[256];
    constexpr Log2Table() : entries()
    {
        entries[0] = -1;
        for (int i = 1; i < 256; ++i)
        {
            int v = i, l = 0;
            while (v >>= 1)
                ++l;
            entries[i] = static_cast<signed char>(l);
        }
    }
};
constexpr Log2Table LOG2_TABLE;

uint64_t bitsOf(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
double fromBits(uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
} // namespace

void EXTRACT_WORDS(int& high, unsigned int& low, double value)
{
    const uint64_t bits = bitsOf(value);
    high = static_cast<int>(static_cast<uint32_t>(bits >> 32));
    low = static_cast<uint32_t>(bits);
}
void GET_HIGH_WORD(int& high, double value)
{
    high = static_cast<int>(static_cast<uint32_t>(bitsOf(value) >> 32));
}
void GET_LOW_WORD(int& low, double value)
{
    low = static_cast<int>(static_cast<uint32_t>(bitsOf(value)));
}
void INSERT_WORDS(double& value, int high, unsigned int low)
{
    // Going through uint32_t keeps a negative high word from being sign-extended over the upper
    // bits.
    value = fromBits((uint64_t(static_cast<uint32_t>(high)) << 32) | low);
}
void SET_HIGH_WORD(double& value, int high)
{
    value = fromBits((uint64_t(static_cast<uint32_t>(high)) << 32) | (bitsOf(value) & 0xFFFFFFFFu));
}
void SET_LOW_WORD(double& value, int low)
{
    value = fromBits((bitsOf(value) & 0xFFFFFFFF00000000u) | static_cast<uint32_t>(low));
}

unsigned long MathHelper::log2(unsigned long value)
{
    static_assert(sizeof(unsigned long) == 8, "the table covers eight bytes");
    // The wrapped -1 matters to MemoryPoolManager::poolIndexFor, which adds one: a size of 1 asks
    // for log2(0) and lands on index 0.
    if (value == 0)
        return static_cast<unsigned long>(-1);
    // Halving the width three times finds the highest non-zero byte; the table reads it.
    unsigned int shift = 0;
    if (value >> 32)
        shift += 32;
    if (value >> (shift + 16))
        shift += 16;
    if (value >> (shift + 8))
        shift += 8;
    // For 1000 only the last test succeeds, so shift is 8; 1000 >> 8 is 3, entry 3 is 1, and the
    // result is 9.
    return static_cast<unsigned long>(LOG2_TABLE.entries[(value >> shift) & 0xFFu] + shift);
}

double MathHelper::rint(double x)
{
    int high;
    unsigned int low;
    EXTRACT_WORDS(high, low, x);
    const int exponent = ((high >> 20) & 0x7FF) - 0x3FF;
    // NaN, infinities and values without fraction bits stay as they are.
    if (exponent >= 52)
        return x;
    // Adding and subtracting 2^52 with the sign of x drops the fraction in the current mode.
    const double shift = high < 0 ? -4503599627370496.0 : 4503599627370496.0;
    // volatile forces the sum to be stored as a double, so the two operations can't be folded back
    // into x. In round-to-nearest mode 2.5 gives 2.
    volatile double sum = x + shift;
    double result = sum - shift;
    // A result of zero gets the sign of x back, so -0.3 returns -0.0.
    if (result == 0.0)
        INSERT_WORDS(result, high & static_cast<int>(0x80000000u), 0);
    return result;
}

double MathHelper::round(double x)
{
    int high;
    unsigned int low;
    EXTRACT_WORDS(high, low, x);
    const int exponent = ((high >> 20) & 0x7FF) - 0x3FF;
    uint32_t hi = static_cast<uint32_t>(high);
    if (exponent < 0)
    {
        // |x| < 1: zero of the same sign, or one of the same sign from one half up.
        hi &= 0x80000000u;
        if (exponent == -1)
            hi |= 0x3FF00000u;
        low = 0;
    }
    else if (exponent < 20)
    {
        const uint32_t mask = 0x000FFFFFu >> exponent;
        if ((hi & mask) == 0 && low == 0)
            return x;
        // Adds one half in place; a carry out of the fraction correctly raises the exponent. For
        // 1.5 the high word 0x3FF80000 becomes 0x40000000, which is 2.0.
        hi += 0x00080000u >> exponent;
        hi &= ~mask;
        low = 0;
    }
    else if (exponent > 51)
    {
        return x;
    }
    else
    {
        const uint32_t mask = 0xFFFFFFFFu >> (exponent - 20);
        if ((low & mask) == 0)
            return x;
        const uint32_t sum = low + (1u << (51 - exponent));
        // A wrapped sum is smaller than low, and its carry belongs to the high word.
        if (sum < low)
            hi += 1;
        low = sum & ~mask;
    }
    double result;
    INSERT_WORDS(result, static_cast<int>(hi), low);
    return result;
}

} // namespace Relay::Common::Helpers
