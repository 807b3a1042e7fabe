// The core's messages, collected for the tests that check what it reports.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vtrCore.h"

namespace vtr::testing
{

// Collects every message of the core while alive, and puts the previous log function back at
// the end.
class LogCapture
{
public:
    LogCapture()
    {
        messages().clear();
        previous_ = vtrGetLogFunction();
        vtrSetLogFunction(&LogCapture::receive);
    }
    ~LogCapture() { vtrSetLogFunction(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    static std::vector<std::string>& messages()
    {
        static std::vector<std::string> all;
        return all;
    }
    std::string joined() const
    {
        std::string all;
        for (const std::string& m : messages())
        {
            all += m;
        }
        return all;
    }
    // The one message reported since the capture started (empty, and a test failure, otherwise).
    static std::string only()
    {
        EXPECT_EQ(messages().size(), 1u);
        return messages().empty() ? std::string() : messages().back();
    }

    // The log function the capture installs, for tests that drive the log slot themselves.
    static void receive(const char* message) { messages().emplace_back(message); }

private:
    vtrLogFunction previous_;
};

} // namespace vtr::testing
