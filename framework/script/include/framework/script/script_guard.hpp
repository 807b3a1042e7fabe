#pragma once
// The one handler around every member that scripts can call. A binding whose framework object
// is gone (or an application that fails) must never throw into the script engine: the member
// logs "Internal Script Error!!" once and answers the neutral value of its type (a
// value-initialised one: empty text or list, null, false, 0, an invalid colour, the identity
// matrix). A setter that fails returns before it emits.

#include <QPointer>

#include <stdexcept>
#include <type_traits>

namespace Tavrin::Selvo::Framework
{

namespace Script::Private
{
void reportInternalError();
} // namespace Script::Private

template <typename Body> auto guarded(Body&& body) -> decltype(body())
{
    using Result = decltype(body());
    try
    {
        return body();
    }
    catch (...)
    {
        Script::Private::reportInternalError();
        if constexpr (!std::is_void_v<Result>)
        {
            return Result{};
        }
    }
}

// The guarded object, or std::runtime_error with the text that names its kind.
template <typename Object> Object* requireObject(const QPointer<Object>& object, const char* missing)
{
    if (!object)
    {
        throw std::runtime_error(missing);
    }
    return object;
}

} // namespace Tavrin::Selvo::Framework
