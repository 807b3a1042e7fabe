#pragma once
// A listener that keeps every delivered line, set on the logger it is made for.

#include "relay/common/Logger.h"

#include <string>
#include <vector>

namespace RelayTest
{

class LogCapture : public Relay::Common::BaseListener
{
public:
    explicit LogCapture(Relay::Common::Logger& logger) { logger.setListener(*this); }
    void debugReturn(int debugLevel, const Relay::Common::JString& message) override
    {
        levels.push_back(debugLevel);
        lines.emplace_back(message.cstr(), message.length());
    }
    bool contains(const std::wstring& part) const
    {
        for (const std::wstring& line : lines)
            if (line.find(part) != std::wstring::npos)
                return true;
        return false;
    }

    std::vector<int> levels;
    std::vector<std::wstring> lines;
};

} // namespace RelayTest
