/*
 * Turns every listener callback into an append to public vectors, so that a test can check what
 * arrived, and in which order, by plain comparison. A callback carrying two values fills two
 * vectors in step: index i of both belongs to the same call. Nothing here locks or clears, so
 * callbacks have to come on the thread that reads the vectors, and entries pile up over a
 * recorder's life. The waiting loop fits this, as it runs its step on the caller's thread and
 * checks the condition between steps.
 */
#pragma once
// A peer listener that records what the transports' tests look at, and a service loop with a
// generous deadline for waiting on it.

#include "relay/peer/BeamListener.h"

#include "relay/common/BaseCharString.h"
#include "relay/common/ObjectConversion.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace PeerTesting
{

class PeerRecorder : public Relay::Beam::BeamListener
{
public:
    void debugReturn(int, const Relay::Common::JString& message) override
    {
        log.push_back(Relay::Common::UTF8String(message).cstr());
    }
    void onOperationResponse(const Relay::Beam::OperationResponse& response) override
    {
        responses.push_back(response.getOperationCode());
        const Relay::Common::Object value = response.getParameterForCode(1);
        // Keeps responseValues as long as responses even when parameter 1 is missing or no
        // integer: such a response records -1. A real integer -1 looks the same here.
        responseValues.push_back(value.getType() == Relay::Common::TypeCode::INTEGER
                                     ? Relay::Common::ValueObject<int>(&value).getDataCopy()
                                     : -1);
    }
    void onStatusChanged(int statusCode) override { statuses.push_back(statusCode); }
    void onEvent(const Relay::Beam::EventData& event) override
    {
        events.push_back(event.getCode());
        const Relay::Common::Object value = event.getParameterForCode(1);
        eventValues.push_back(Relay::Common::ValueObject<int>(&value).getDataCopy());
    }
    void onPingResponse(const Relay::Common::JString& address, unsigned int roundTripTime) override
    {
        pingAddresses.push_back(Relay::Common::UTF8String(address).cstr());
        pingTimes.push_back(roundTripTime);
    }

    bool saw(int status) const { return std::count(statuses.begin(), statuses.end(), status) > 0; }
    bool logged(const std::string& text) const
    {
        // Matches a part of a line, so a test need not know the whole message.
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> log;
    std::vector<int> statuses;
    std::vector<int> responses;
    std::vector<int> responseValues;
    std::vector<int> events;
    std::vector<int> eventValues;
    std::vector<std::string> pingAddresses;
    std::vector<unsigned int> pingTimes;
};

// Runs `step` (a service) every millisecond until `done` holds or 60 s pass.
inline bool serviceUntil(const std::function<void()>& step, const std::function<bool()>& done)
{
    // A steady clock keeps the limit unaffected by changes of the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The condition is tested before the first step, so one that already holds returns true
    // without servicing. The deadline is looked at only between steps and cannot interrupt a step
    // that blocks.
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace PeerTesting
