#include "Utils/VantorJsonHolder.hpp"

#include "Utils/VantorDebug.hpp"

namespace Vantor
{
namespace Framework
{

void VantorJsonHolder::CreateVantorJson(const vtrByte* buffer, vtrUint32 size)
{
    Utils::VantorJson::Delete(_json); // a second parse replaces the first document
    _json = Utils::VantorJson::Create(buffer, size);
    if (_json == nullptr)
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E][VantorJsonHolder] Invalid Json document.\n");
    }
}

void VantorJsonHolder::DeleteVantorJson()
{
    Utils::VantorJson::Delete(_json);
    _json = nullptr;
}

} // namespace Framework
} // namespace Vantor
