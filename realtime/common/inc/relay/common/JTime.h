#pragma once
// Times of the relay client: milliseconds since the Unix epoch held in 32 bits that wrap about
// every 49.7 days. Two times are ordered only within one day of each other.

#include "relay/common/Base.h"

#include <cstdint>

// The wall clock in milliseconds, reduced to 32 bits.
int getTimeUnix();

namespace Relay::Common
{

class JTime : public virtual Base
{
public:
    static constexpr uint32_t ORDER_WINDOW = 86400000u;

    JTime(int time = 0) : mTime(time) {}
    JTime(const JTime& other) : mTime(other.mTime) {}
    JTime& operator=(int time);
    JTime& operator=(const JTime& other);
    JTime& operator+=(const JTime& other);
    JTime& operator+=(int time);
    JTime& operator-=(const JTime& other);
    JTime& operator-=(int time);
    operator int() const { return mTime; }

    bool operator==(const JTime& other) const { return mTime == other.mTime; }
    bool operator!=(const JTime& other) const { return mTime != other.mTime; }
    bool operator<(const JTime& other) const;
    bool operator>(const JTime& other) const;
    bool operator<=(const JTime& other) const;
    bool operator>=(const JTime& other) const;
    // Both differences reach a day or more: the two times have no order.
    bool overflowed(const JTime& other) const;

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;

private:
    int mTime;
};

JTime operator+(const JTime& a, const JTime& b);
JTime operator+(const JTime& a, int b);
JTime operator+(int a, const JTime& b);
JTime operator-(const JTime& a, const JTime& b);
JTime operator-(const JTime& a, int b);
JTime operator-(int a, const JTime& b);
bool operator==(const JTime& a, int b);
bool operator!=(const JTime& a, int b);
bool operator<(const JTime& a, int b);
bool operator>(const JTime& a, int b);
bool operator<=(const JTime& a, int b);
bool operator>=(const JTime& a, int b);
bool operator==(int a, const JTime& b);
bool operator!=(int a, const JTime& b);
bool operator<(int a, const JTime& b);
bool operator>(int a, const JTime& b);
bool operator<=(int a, const JTime& b);
bool operator>=(int a, const JTime& b);
int& operator+=(int& a, const JTime& b);
int& operator-=(int& a, const JTime& b);

} // namespace Relay::Common
