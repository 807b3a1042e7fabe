#pragma once

#include <stdexcept>
#include <string>

namespace vevo::testsupport
{

// The text of the exception a call throws; empty when it throws none.
template <typename Call> std::string thrownText(Call&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    return {};
}

} // namespace vevo::testsupport
