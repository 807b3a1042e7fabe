#pragma once

#include <functional>
#include <stdexcept>
#include <string>

// The text of the exception an operation throws; empty when it throws none.
inline std::string thrownText(const std::function<void()>& operation)
{
    try
    {
        operation();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    return {};
}
