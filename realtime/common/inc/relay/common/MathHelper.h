#pragma once
// Integer logarithm and C99 rounding computed on the two 32-bit words of a double.

namespace Relay::Common::Helpers
{

class MathHelper
{
public:
    // Floor of the binary logarithm; log2(0) is -1 (all bits set).
    static unsigned long log2(unsigned long value);
    // Nearest integer in the current rounding mode (halfway cases to even by default).
    static double rint(double x);
    // Nearest integer, halfway cases away from zero.
    static double round(double x);
};

// The high word holds the sign, the exponent and the top 20 mantissa bits.
void EXTRACT_WORDS(int& high, unsigned int& low, double value);
void GET_HIGH_WORD(int& high, double value);
void GET_LOW_WORD(int& low, double value);
void INSERT_WORDS(double& value, int high, unsigned int low);
void SET_HIGH_WORD(double& value, int high);
void SET_LOW_WORD(double& value, int low);

} // namespace Relay::Common::Helpers
