/*
 * Ends a failed check in one of two ways: a message on stderr and an abort, or a std::logic_error
 * that the caller can catch.
 */
#include "vantor_assert.hpp"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Vantor::Framework::Ex::Detail
{

void assertionFailed(const char* condition, const char* header, const char* function) noexcept
{
    std::fprintf(stderr, "%s: %s: Assertion `%s' failed.\n", header, function, condition);
    // abort need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

void requirementFailed(const char* condition, const char* header, const char* function)
{
    throw std::logic_error(std::string(header) + ": " + function + ": Assertion `" + condition + "' failed.");
}

} // namespace Vantor::Framework::Ex::Detail
