#include "relay/peer/BeamConnect.h"

#include "relay/peer/EnetLayout.h"

#include "relay/common/BaseCharString.h"
#include "relay/common/MemoryManagement.h"
#include "relay/common/Thread.h"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Relay::Beam::Internal
{

using Common::JString;
namespace MM = Common::MemoryManagement;
using namespace ConnectResult;

BeamConnect* BeamConnect::retain()
{
    mRefCount.fetch_add(1, std::memory_order_relaxed);
    return this;
}

const BeamConnect* BeamConnect::retain() const
{
    mRefCount.fetch_add(1, std::memory_order_relaxed);
    return this;
}

void BeamConnect::release() const
{
    if (mRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        MM::deleteObject(this);
}

// ---- send buffers

SocketSendBuffer* EnetSendBuffer::copy() const
{
    EnetSendBuffer* fresh = MM::newObject<EnetSendBuffer>();
    fresh->mDatagrams = mDatagrams;
    return fresh;
}

unsigned int EnetSendBuffer::getSize() const
{
    return mDatagrams.getSize() ? mDatagrams[0].getSize() : 0;
}

const unsigned char* EnetSendBuffer::getCArray() const
{
    return mDatagrams.getSize() && mDatagrams[0].getSize() ? &mDatagrams[0][0] : nullptr;
}

void EnetSendBuffer::addElements(const unsigned char* data, unsigned int count)
{
    Common::JVector<unsigned char> datagram;
    datagram.addElements(data, count);
    mDatagrams.addElement(datagram);
}

void EnetSendBuffer::removeElements(unsigned int)
{
    if (mDatagrams.getSize())
        mDatagrams.removeElementAt(0);
}

SocketSendBuffer* TSendBuffer::copy() const
{
    TSendBuffer* fresh = MM::newObject<TSendBuffer>();
    fresh->mBytes = mBytes;
    return fresh;
}

const unsigned char* TSendBuffer::getCArray() const
{
    return mBytes.getSize() ? &mBytes[0] : nullptr;
}

void TSendBuffer::addElements(const unsigned char* data, unsigned int count)
{
    mBytes.addElements(data, count);
}

void TSendBuffer::removeElements(unsigned int count)
{
    const unsigned int size = mBytes.getSize();
    if (count >= size)
    {
        mBytes.removeAllElements();
        return;
    }
    Common::JVector<unsigned char> rest;
    rest.addElements(&mBytes[0] + count, size - count);
    mBytes = rest;
}

// ---- socket connection

SocketConnect::SocketConnect(BeamConnectListener& listener, SocketSendBuffer* sendBuffer)
    : BeamConnect(listener), mSendBuffer(sendBuffer)
{
}

SocketConnect::~SocketConnect()
{
    if (getState() != IDLE)
        closeSocket();
}

void SocketConnect::closeSocket()
{
    if (mSocket >= 0)
        ::close(mSocket);
    mSocket = -1;
}

void SocketConnect::convertAddressToHostnameAndPort(const JString& address)
{
    int hostStart = 0;
    int hostEnd = -1;
    int separator = -1;
    const bool named = address.indexOf(JString(L".")) >= 0 || address.indexOf(JString(L"localhost")) >= 0;
    if (named)
    {
        const int scheme = address.indexOf(JString(L"://"));
        if (scheme >= 0)
            hostStart = scheme + 3;
        separator = address.indexOf(L':', unsigned(hostStart));
        hostEnd = separator;
    }
    else
    {
        const int open = address.indexOf(L'[');
        const int close = address.indexOf(L']');
        if (open >= 0)
            hostStart = open + 1;
        if (close >= 0)
        {
            hostEnd = close;
            separator = address.indexOf(L':', unsigned(close));
        }
    }
    if (separator >= 0)
        mPort = uint16_t(address.substring(unsigned(separator) + 1).toInt());
    else
        mPort = getDefaultPort();
    JString host = hostEnd >= 0 ? address.substring(unsigned(hostStart), unsigned(hostEnd))
                                : address.substring(unsigned(hostStart));
    mHostName = Common::UTF8String(host).cstr();
}

bool SocketConnect::startConnection(const JString& address, const JString&, const JString&)
{
    mState.store(FAILED, std::memory_order_release);
    if (!address.length())
    {
        mLastError = EMPTY_ADDRESS;
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mResolveMutex);
        convertAddressToHostnameAndPort(address);
    }
    mState.store(RESOLVING, std::memory_order_release);
    retain();
    if (!Common::Helpers::Thread::create(&SocketConnect::getAddrInfo, this))
    {
        // No resolver runs: the next service reports the failed connect.
        release();
        mLastError = NOT_RESOLVED;
        mState.store(FAILED, std::memory_order_release);
    }
    return true;
}

void SocketConnect::getAddrInfo(void* argument)
{
    SocketConnect* self = static_cast<SocketConnect*>(argument);
    std::string host;
    uint16_t port = 0;
    {
        std::lock_guard<std::mutex> lock(self->mResolveMutex);
        host = self->mHostName;
        port = self->mPort;
    }
    if (self->getState() == RESOLVING)
    {
        addrinfo hints{};
        addrinfo* results = nullptr;
        const int status = ::getaddrinfo(host.c_str(), nullptr, &hints, &results);
        std::lock_guard<std::mutex> lock(self->mResolveMutex);
        int expected = RESOLVING;
        if (status != 0 || !results)
        {
            if (self->mState.load(std::memory_order_acquire) == RESOLVING)
            {
                self->mLastError = NOT_RESOLVED;
                self->mState.compare_exchange_strong(expected, FAILED, std::memory_order_acq_rel);
            }
        }
        else if (self->mState.load(std::memory_order_acquire) == RESOLVING)
        {
            const addrinfo* first = results;
            self->mUsingIPv6 = first->ai_family == AF_INET6;
            std::memset(&self->mAddress, 0, sizeof self->mAddress);
            if (self->mUsingIPv6)
            {
                std::memcpy(&self->mAddress, first->ai_addr, sizeof(sockaddr_in6));
                reinterpret_cast<sockaddr_in6*>(&self->mAddress)->sin6_port = htons(port);
            }
            else
            {
                std::memcpy(&self->mAddress, first->ai_addr, sizeof(sockaddr_in));
                reinterpret_cast<sockaddr_in*>(&self->mAddress)->sin_port = htons(port);
            }
            self->mState.compare_exchange_strong(expected, RESOLVED, std::memory_order_acq_rel);
        }
        if (results)
            ::freeaddrinfo(results);
    }
    self->release();
}

bool SocketConnect::connect()
{
    sockaddr_storage address;
    bool v6;
    {
        std::lock_guard<std::mutex> lock(mResolveMutex);
        address = mAddress;
        v6 = mUsingIPv6;
    }
    const uint16_t port = v6 ? reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port
                             : reinterpret_cast<const sockaddr_in*>(&address)->sin_port;
    if (port == 0)
    {
        mLastError = EMPTY_ADDRESS;
        return false;
    }
    if (mSocket < 0)
    {
        mSocket = getSocket();
        if (mSocket < 0)
        {
            mLastError = NOT_RESOLVED;
            return false;
        }
    }
    int receiveBuffer = 65536;
    ::setsockopt(mSocket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    int nonBlocking = 1;
    if (::ioctl(mSocket, FIONBIO, &nonBlocking) != 0)
    {
        stopConnection();
        mLastError = NOT_RESOLVED;
        return false;
    }
    const socklen_t length = v6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    if (::connect(mSocket, reinterpret_cast<const sockaddr*>(&address), length) != 0 &&
        errno != EINPROGRESS && errno != EWOULDBLOCK && errno != EAGAIN)
    {
        const int error = errno;
        stopConnection();
        mLastError = (error == ENETDOWN || error == ENETUNREACH) ? NETWORK_DOWN : SOCKET_ERROR;
        return false;
    }
    // Linux has no SO_NOSIGPIPE: every send passes MSG_NOSIGNAL instead.
    mState.store(CONNECTING, std::memory_order_release);
    mLastError = SUCCESS;
    return true;
}

int SocketConnect::stopConnection()
{
    std::lock_guard<std::mutex> lock(mResolveMutex);
    if (mState.load(std::memory_order_acquire) != IDLE)
    {
        mState.store(IDLE, std::memory_order_release);
        closeSocket();
    }
    return 0;
}

void SocketConnect::service()
{
    int state = getState();
    if (state == RESOLVED)
    {
        if (connect())
            return;
        state = FAILED;
    }
    if (state == FAILED)
    {
        mState.store(IDLE, std::memory_order_release);
        if (mLastError == SUCCESS)
            mLastError = SOCKET_ERROR;
        mListener.onConnect(SOCKET_ERROR);
        return;
    }
    if (state == CONNECTING)
    {
        if (!checkConnection())
            return;
        mState.store(CONNECTED, std::memory_order_release);
        mListener.onConnect(SUCCESS);
    }
    if (getState() != CONNECTED)
        return;

    if (mSendState == 1)
    {
        int size = int(mSendBuffer->getSize());
        const int total = size;
        const int result = sendBuffer(mSendBuffer->getCArray(), size);
        if (result == SUCCESS && size > 0)
            mSendBuffer->removeElements(unsigned(total - size));
        else if (result != WOULD_BLOCK)
        {
            mSendBuffer->removeElements(mSendBuffer->getSize());
            mSendState = 0;
            mListener.onSendCommands(mLastError);
        }
    }
    else if (mSendState == 2)
    {
        mLastError = SUCCESS;
        mSendState = 0;
        mListener.onSendCommands(SUCCESS);
    }

    while (getState() == CONNECTED)
    {
        Common::Helpers::SharedPointer<unsigned char[]> buffer;
        int length = 0;
        const int result = recvBuffer(buffer, length);
        if (result != SUCCESS && result != SOCKET_ERROR && result != CONNECTION_LOST)
            break;
        mListener.onReceiveData(buffer, length, result);
        if (result != SUCCESS)
            break;
    }
}

int SocketConnect::sendPackage(const unsigned char* data, int length)
{
    if (mSocket < 0)
        return NO_SOCKET;
    if (mSendState == 1)
        return WOULD_BLOCK;
    if (length <= 0)
        return SUCCESS;
    if (getState() == CONNECTING && !checkConnection())
    {
        mLastError = CONNECTION_LOST;
        return 1;
    }
    int left = length;
    sendBuffer(data, left);
    if (left == 0)
    {
        mSendState = 2;
        return SUCCESS;
    }
    mSendBuffer->addElements(data + (length - left), unsigned(left));
    mSendState = 1;
    return 1;
}

int SocketConnect::failedCall(int error, bool sending)
{
    int code = SOCKET_ERROR;
    if (error == EWOULDBLOCK || error == EAGAIN || error == EINPROGRESS)
        code = WOULD_BLOCK;
    else if (error == ENETDOWN || (sending ? error == ENETUNREACH : error == ECONNREFUSED))
        code = NETWORK_DOWN;
    else if (sending && error == EMSGSIZE)
        code = MESSAGE_TOO_LONG;
    else if (sending && (error == ECONNRESET || error == ENOTCONN))
        code = CONNECTION_LOST;
    if (code == WOULD_BLOCK)
    {
        mLastError = SUCCESS;
        return WOULD_BLOCK;
    }
    mLastError = code;
    return SOCKET_ERROR;
}

int SocketConnect::sendBuffer(const unsigned char* data, int& length)
{
    const ssize_t sent = ::send(mSocket, data, size_t(length), MSG_NOSIGNAL);
    if (sent >= 0)
    {
        mBytesOut += int(sent);
        length -= int(sent);
        mLastError = SUCCESS;
        return SUCCESS;
    }
    return failedCall(errno, true);
}

int SocketConnect::recvBuffer(unsigned char* buffer, int capacity, int* length)
{
    const ssize_t received = ::recv(mSocket, buffer, size_t(capacity), 0);
    if (received > 0)
    {
        mLastError = SUCCESS;
        *length = int(received);
        mBytesIn += int(received);
        return SUCCESS;
    }
    *length = 0;
    if (received == 0)
    {
        mLastError = CONNECTION_LOST;
        return CONNECTION_LOST;
    }
    return failedCall(errno, false);
}

// ---- UDP connection

EnetConnect::EnetConnect(BeamConnectListener& listener)
    : SocketConnect(listener, MM::newObject<EnetSendBuffer>())
{
}

int EnetConnect::getSocket()
{
    return ::socket(mUsingIPv6 ? AF_INET6 : AF_INET, SOCK_DGRAM, IPPROTO_UDP);
}

int EnetConnect::recvBuffer(Common::Helpers::SharedPointer<unsigned char[]>& buffer, int& length)
{
    const unsigned int mtu = EnetLayout::MTU;
    buffer = Common::Helpers::SharedPointer<unsigned char[]>(MM::newArray<unsigned char>(mtu));
    const int result = SocketConnect::recvBuffer(&buffer[0], int(mtu), &length);
    // Zero bytes on a datagram socket are an empty datagram, not the other side closing: there is
    // no connection to close, and the next datagram may be waiting behind it.
    if (result == CONNECTION_LOST)
    {
        mLastError = SUCCESS;
        return SUCCESS;
    }
    return result;
}

} // namespace Relay::Beam::Internal
