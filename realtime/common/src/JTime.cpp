/*
 * Provides a millisecond clock that wraps around in 32 bits, and the arithmetic and ordering that
 * keep working across the wrap. Sums and differences are computed as uint32_t and converted back
 * to int. Ordering looks at the unsigned distance between two times instead of their values, with
 * ORDER_WINDOW separating "later" from "earlier". The operators mixing int and JTime build a JTime
 * from the int and so follow the same rules.
 */
#include "relay/common/JTime.h"

#include <sys/time.h>

// The counter repeats after 2^32 milliseconds, about 49.7 days, and may be negative. Only
// differences between two readings mean anything, not a single value.
int getTimeUnix()
{
    timeval now;
    gettimeofday(&now, nullptr);
    // Unsigned 32-bit arithmetic: the value wraps, and signed overflow would be undefined.
    const uint32_t milliseconds =
        static_cast<uint32_t>(now.tv_sec) * 1000u + static_cast<uint32_t>(now.tv_usec / 1000);
    return static_cast<int>(milliseconds);
}

namespace Relay::Common
{
namespace
{
// Distance from b forward to a, modulo 2^32. For a = 5 and b = -6 it is 11 although the wrap lies
// in between as unsigned values.
uint32_t difference(int a, int b)
{
    return static_cast<uint32_t>(a) - static_cast<uint32_t>(b);
}
int wrap(uint32_t value)
{
    return static_cast<int>(value);
}
} // namespace

JTime& JTime::operator=(int time)
{
    mTime = time;
    return *this;
}
JTime& JTime::operator=(const JTime& other)
{
    mTime = other.mTime;
    return *this;
}
JTime& JTime::operator+=(const JTime& other)
{
    return *this += other.mTime;
}
JTime& JTime::operator+=(int time)
{
    mTime = wrap(static_cast<uint32_t>(mTime) + static_cast<uint32_t>(time));
    return *this;
}
JTime& JTime::operator-=(const JTime& other)
{
    return *this -= other.mTime;
}
JTime& JTime::operator-=(int time)
{
    mTime = wrap(difference(mTime, time));
    return *this;
}

// A distance of ORDER_WINDOW or more means that this time lies behind the other. The order is
// therefore meaningful only for times close enough together, and it is not a total order fit for
// sorting arbitrary values.
bool JTime::operator<(const JTime& other) const
{
    return difference(mTime, other.mTime) >= ORDER_WINDOW;
}
bool JTime::operator>(const JTime& other) const
{
    const uint32_t d = difference(mTime, other.mTime);
    // Zero is excluded because equal times also have a distance below the window.
    return d != 0 && d < ORDER_WINDOW;
}
bool JTime::operator<=(const JTime& other) const
{
    const uint32_t d = difference(mTime, other.mTime);
    return d == 0 || d >= ORDER_WINDOW;
}
bool JTime::operator>=(const JTime& other) const
{
    return difference(mTime, other.mTime) < ORDER_WINDOW;
}
bool JTime::overflowed(const JTime& other) const
{
    // True when each time appears to be earlier than the other, that is, when the distance reaches
    // the window in both directions and the order says nothing.
    return difference(mTime, other.mTime) >= ORDER_WINDOW && difference(other.mTime, mTime) >= ORDER_WINDOW;
}

JString& JTime::toString(JString& text, bool) const
{
    return text += mTime;
}

JTime operator+(const JTime& a, const JTime& b)
{
    return JTime(a) += b;
}
JTime operator+(const JTime& a, int b)
{
    return JTime(a) += b;
}
JTime operator+(int a, const JTime& b)
{
    return JTime(a) += b;
}
JTime operator-(const JTime& a, const JTime& b)
{
    return JTime(a) -= b;
}
JTime operator-(const JTime& a, int b)
{
    return JTime(a) -= b;
}
JTime operator-(int a, const JTime& b)
{
    return JTime(a) -= b;
}
bool operator==(const JTime& a, int b)
{
    return a == JTime(b);
}
bool operator!=(const JTime& a, int b)
{
    return a != JTime(b);
}
bool operator<(const JTime& a, int b)
{
    return a < JTime(b);
}
bool operator>(const JTime& a, int b)
{
    return a > JTime(b);
}
bool operator<=(const JTime& a, int b)
{
    return a <= JTime(b);
}
bool operator>=(const JTime& a, int b)
{
    return a >= JTime(b);
}
bool operator==(int a, const JTime& b)
{
    return JTime(a) == b;
}
bool operator!=(int a, const JTime& b)
{
    return JTime(a) != b;
}
bool operator<(int a, const JTime& b)
{
    return JTime(a) < b;
}
bool operator>(int a, const JTime& b)
{
    return JTime(a) > b;
}
bool operator<=(int a, const JTime& b)
{
    return JTime(a) <= b;
}
bool operator>=(int a, const JTime& b)
{
    return JTime(a) >= b;
}
int& operator+=(int& a, const JTime& b)
{
    a = static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(static_cast<int>(b)));
    return a;
}
int& operator-=(int& a, const JTime& b)
{
    a = static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(static_cast<int>(b)));
    return a;
}

} // namespace Relay::Common
