#pragma once
// A listener that keeps every delivered line, set on the logger it is made for. When it goes, the
// logger is left with a listener that drops every line, never with a dangling one.

#include "relay/common/Logger.h"

#include <string>
#include <vector>

namespace RelayTest
{

class LogCapture : public Relay::Common::BaseListener
{
public:
    explicit LogCapture(Relay::Common::Logger& logger) : mLogger(logger) { logger.setListener(*this); }
    ~LogCapture() override { mLogger.setListener(discard()); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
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

private:
    struct Discard : Relay::Common::BaseListener
    {
        void debugReturn(int, const Relay::Common::JString&) override {}
    };
    static Discard& discard()
    {
        static Discard listener;
        return listener;
    }

    Relay::Common::Logger& mLogger;
};

} // namespace RelayTest
