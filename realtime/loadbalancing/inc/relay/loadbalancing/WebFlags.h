#pragma once
// The flags that go with property and event operations: whether the server forwards the change to
// the application's web service, with the authentication cookie, synchronously or with the room
// state. The four upper bits mean nothing here and are kept as given.

#include "relay/common/ToString.h"

#include <cstdint>

namespace Relay::LoadBalancing
{

class WebFlags : public Common::ToString
{
public:
    static constexpr uint8_t HTTP_FORWARD = 0x01;
    static constexpr uint8_t SEND_AUTH_COOKIE = 0x02;
    static constexpr uint8_t SEND_SYNC = 0x04;
    static constexpr uint8_t SEND_STATE = 0x08;

    explicit WebFlags(uint8_t flags = 0) : mFlags(flags) {}

    uint8_t getFlags() const { return mFlags; }
    WebFlags& setFlags(uint8_t flags);
    bool getHttpForward() const { return mFlags & HTTP_FORWARD; }
    WebFlags& setHttpForward(bool on) { return setBit(HTTP_FORWARD, on); }
    bool getSendAuthCookie() const { return mFlags & SEND_AUTH_COOKIE; }
    WebFlags& setSendAuthCookie(bool on) { return setBit(SEND_AUTH_COOKIE, on); }
    bool getSendSync() const { return mFlags & SEND_SYNC; }
    WebFlags& setSendSync(bool on) { return setBit(SEND_SYNC, on); }
    bool getSendState() const { return mFlags & SEND_STATE; }
    WebFlags& setSendState(bool on) { return setBit(SEND_STATE, on); }

    using ToString::toString;
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;

private:
    WebFlags& setBit(uint8_t bit, bool on);

    uint8_t mFlags;
};

} // namespace Relay::LoadBalancing
