#pragma once

// Precondition checks of the extension layer.
//
// A broken precondition is a programming error in the caller, never bad input,
// so both checks stay on in every build type: NDEBUG must not turn a misuse
// into silently wrong data or undefined behaviour. Both name the condition and
// the header whose contract was broken.
//
// VTR_EX_ASSERT stops the process: for contracts whose breach leaves nothing
// sensible to continue with.
// VTR_EX_REQUIRE throws std::logic_error: for contracts whose breach the caller
// can still survive.

namespace Vantor::Framework::Ex::Detail
{

[[noreturn]] void assertionFailed(const char* condition, const char* header, const char* function) noexcept;
[[noreturn]] void requirementFailed(const char* condition, const char* header, const char* function);

} // namespace Vantor::Framework::Ex::Detail

#define VTR_EX_ASSERT(condition, header)                                                                     \
    ((condition) ? static_cast<void>(0)                                                                      \
                 : ::Vantor::Framework::Ex::Detail::assertionFailed(#condition, header, __func__))

#define VTR_EX_REQUIRE(condition, header)                                                                    \
    ((condition) ? static_cast<void>(0)                                                                      \
                 : ::Vantor::Framework::Ex::Detail::requirementFailed(#condition, header, __func__))
