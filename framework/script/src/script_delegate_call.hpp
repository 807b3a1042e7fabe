#pragma once
// A binding's call of the application: under the bindings' guard, with the delegate read from
// the shared state at the moment of the call; without one, the fallback answers.

#include <framework/script/script_delegate_interface.hpp>
#include <framework/script/script_guard.hpp>
#include <framework/script/script_shared_data.hpp>

namespace Tavrin::Selvo::Framework
{

template <typename Call, typename Fallback> auto throughDelegate(Call&& call, Fallback&& fallback)
{
    return guarded(
        [&]
        {
            if (ScriptDelegateInterface* delegate = Script::Private::SharedData::delegate)
            {
                return call(*delegate);
            }
            return fallback();
        });
}

// The delegate's answer, or the given value without one.
template <typename Result, typename Call> Result askDelegate(Result without, Call&& call)
{
    return throughDelegate(std::forward<Call>(call), [&] { return without; });
}

} // namespace Tavrin::Selvo::Framework
