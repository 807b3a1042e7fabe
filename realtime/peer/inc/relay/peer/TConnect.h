#pragma once
// The stream connection under the TCP transport: a non-blocking TCP socket whose receive side cuts
// the byte stream into whole units again, a framed message (7-byte header, then the message, which
// alone is delivered) or a 9-byte ping answer.

#include "relay/peer/BeamConnect.h"

#include <cstdint>

namespace Relay::Beam::Internal
{

namespace TcpFrame
{
inline constexpr unsigned char MAGIC = 0xFB;
inline constexpr unsigned char PING = 0xF0;
inline constexpr int HEADER_SIZE = 7;
inline constexpr int LENGTH_OFFSET = 1;
inline constexpr int PING_SIZE = 5;
inline constexpr int PING_ANSWER_SIZE = 9;
// A frame that claims more is refused before anything is allocated for it.
inline constexpr uint32_t MAX_FRAME_LENGTH = 1024 * 1024;

void writeUint32(unsigned char* at, uint32_t value);
uint32_t readUint32(const unsigned char* at);
} // namespace TcpFrame

class TConnect : public SocketConnect
{
public:
    explicit TConnect(BeamConnectListener& listener);
    // A unit read halfway belongs to the stream that ends here, never to the next one.
    int stopConnection() override;

protected:
    int recvBuffer(Common::Helpers::SharedPointer<unsigned char[]>& buffer, int& length) override;
    int getSocket() override;
    uint16_t getDefaultPort() const override { return 4530; }
    bool checkConnection() override;

private:
    // Reads into the partial unit up to `wanted` bytes; false when the socket gave no more for now
    // or failed (`result` holds why).
    bool fill(int wanted, int& result);
    void resetFraming();

    // Bytes of the current unit still to read once its header is complete (0 while in the header).
    uint32_t mRemaining = 0;
    uint32_t mRead = 0;
    bool mInBody = false;
    Common::Helpers::SharedPointer<unsigned char[]> mPartial;
    unsigned char mHeader[TcpFrame::PING_ANSWER_SIZE] = {};
};

} // namespace Relay::Beam::Internal
