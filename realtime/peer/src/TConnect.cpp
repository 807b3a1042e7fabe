#include "relay/peer/TConnect.h"

#include "relay/common/MemoryManagement.h"

#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace Relay::Beam::Internal
{

namespace MM = Common::MemoryManagement;
using namespace ConnectResult;

void TcpFrame::writeUint32(unsigned char* at, uint32_t value)
{
    at[0] = (unsigned char)(value >> 24);
    at[1] = (unsigned char)(value >> 16);
    at[2] = (unsigned char)(value >> 8);
    at[3] = (unsigned char)value;
}

uint32_t TcpFrame::readUint32(const unsigned char* at)
{
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

TConnect::TConnect(BeamConnectListener& listener) : SocketConnect(listener, MM::newObject<TSendBuffer>()) {}

int TConnect::getSocket()
{
    const int fd = ::socket(mUsingIPv6 ? AF_INET6 : AF_INET, SOCK_STREAM, IPPROTO_TCP);
    // Messages and pings are small and answered one by one: waiting to coalesce them would only
    // add the peer's delayed acknowledgement to every round trip.
    if (fd >= 0)
    {
        int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    return fd;
}

bool TConnect::checkConnection()
{
    pollfd ready{mSocket, POLLIN | POLLOUT, 0};
    if (::poll(&ready, 1, 0) <= 0)
        return false;
    if (!(ready.revents & (POLLIN | POLLERR | POLLHUP)))
        return true;
    int waiting = 0;
    if (::ioctl(mSocket, FIONREAD, &waiting) == 0 && waiting > 0)
        return true;
    // Readable with nothing to read: the connect was refused or reset.
    stopConnection();
    mLastError = SOCKET_ERROR;
    mState.store(FAILED, std::memory_order_release);
    return false;
}

int TConnect::stopConnection()
{
    resetFraming();
    return SocketConnect::stopConnection();
}

void TConnect::resetFraming()
{
    mInBody = false;
    mRead = 0;
    mRemaining = 0;
    mPartial = Common::Helpers::SharedPointer<unsigned char[]>();
}

bool TConnect::fill(int wanted, int& result)
{
    unsigned char* target = mInBody ? &mPartial[0] : mHeader;
    while (int(mRead) < wanted)
    {
        int got = 0;
        result = SocketConnect::recvBuffer(target + mRead, wanted - int(mRead), &got);
        if (result != SUCCESS)
            return false;
        mRead += uint32_t(got);
    }
    result = SUCCESS;
    return true;
}

int TConnect::recvBuffer(Common::Helpers::SharedPointer<unsigned char[]>& buffer, int& length)
{
    length = 0;
    int result = SUCCESS;
    if (!mInBody)
    {
        if (!fill(TcpFrame::HEADER_SIZE, result))
        {
            if (result != WOULD_BLOCK)
                resetFraming();
            return result;
        }
        if (mHeader[0] == TcpFrame::PING)
        {
            if (!fill(TcpFrame::PING_ANSWER_SIZE, result))
            {
                if (result != WOULD_BLOCK)
                    resetFraming();
                return result;
            }
            buffer = Common::Helpers::SharedPointer<unsigned char[]>(
                MM::newArray<unsigned char>(TcpFrame::PING_ANSWER_SIZE));
            std::memcpy(&buffer[0], mHeader, TcpFrame::PING_ANSWER_SIZE);
            length = TcpFrame::PING_ANSWER_SIZE;
            resetFraming();
            return SUCCESS;
        }
        const uint32_t frameLength = TcpFrame::readUint32(mHeader + TcpFrame::LENGTH_OFFSET);
        // A length below the header would read backwards; one above the limit is never allocated.
        // Either way the stream is out of step for good, so the connection ends.
        if (frameLength < uint32_t(TcpFrame::HEADER_SIZE) || frameLength > TcpFrame::MAX_FRAME_LENGTH)
        {
            resetFraming();
            stopConnection();
            mLastError = SOCKET_ERROR;
            return SOCKET_ERROR;
        }
        mInBody = true;
        mRead = 0;
        mRemaining = frameLength - uint32_t(TcpFrame::HEADER_SIZE);
        mPartial = Common::Helpers::SharedPointer<unsigned char[]>(
            MM::newArray<unsigned char>(mRemaining ? mRemaining : 1));
        std::memset(&mPartial[0], 0, mRemaining ? mRemaining : 1);
    }
    if (!fill(int(mRemaining), result) && result == WOULD_BLOCK)
        return WOULD_BLOCK;
    buffer = mPartial;
    length = int(mRead);
    resetFraming();
    return result;
}

} // namespace Relay::Beam::Internal
