#pragma once
// The connections under the transports: one operating-system socket each, its host name resolved on
// a short detached thread, connected, written and read without blocking. Everything is reported to
// the owning peer through BeamConnectListener, only from inside service() on the caller's thread.

#include "relay/common/JString.h"
#include "relay/common/JVector.h"
#include "relay/common/SmartPointers.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <netinet/in.h>
#include <string>

namespace Relay::Beam::Internal
{

// Result and error codes of the connections.
namespace ConnectResult
{
inline constexpr int SUCCESS = 0;
inline constexpr int SOCKET_ERROR = -1;
inline constexpr int NOT_RESOLVED = 1;
inline constexpr int NO_SOCKET = 10;
inline constexpr int EMPTY_ADDRESS = 14;
inline constexpr int WOULD_BLOCK = 32;
inline constexpr int NETWORK_DOWN = 534;
inline constexpr int MESSAGE_TOO_LONG = 539;
inline constexpr int CONNECTION_LOST = 540;
} // namespace ConnectResult

class BeamConnectListener
{
public:
    virtual ~BeamConnectListener() = default;
    // 0 when connected, -1 when connecting failed (the reason is the connection's last error).
    virtual void onConnect(int errorCode) = 0;
    // One received unit (a datagram, or a TCP read), or an error with no data.
    virtual void onReceiveData(const unsigned char* data, int length, int errorCode) = 0;
    // The outcome of a send that had to wait.
    virtual void onSendCommands(int errorCode) = 0;
};

class BeamConnect
{
public:
    enum State
    {
        IDLE = 0,
        RESOLVING = 1,
        RESOLVED = 2,
        CONNECTING = 3,
        FAILED = 4,
        CONNECTED = 5
    };

    explicit BeamConnect(BeamConnectListener& listener) : mListener(listener) {}

    virtual void service() = 0;
    virtual int stopConnection() = 0;
    virtual int sendPackage(const unsigned char* data, int length) = 0;
    virtual BeamConnect* retain();
    virtual const BeamConnect* retain() const;
    // The last release destroys the object (it was made with the common layer's allocator).
    virtual void release() const;
    virtual int getBytesOut() const = 0;
    virtual int getBytesIn() const = 0;
    virtual bool getUsingIPv6() const = 0;
    virtual ~BeamConnect() = default;
    virtual bool startConnection(const Common::JString& address, const Common::JString& applicationName,
                                 const Common::JString& extra) = 0;
    bool startConnection(const Common::JString& address, const Common::JString& applicationName)
    {
        return startConnection(address, applicationName, Common::JString());
    }

    int getState() const { return mState.load(std::memory_order_acquire); }

protected:
    BeamConnectListener& mListener;
    std::atomic<int> mState{IDLE};
    mutable std::atomic<uint8_t> mRefCount{1};
};

// Bytes waiting for the socket: whole datagrams for UDP, a byte stream for TCP.
class SocketSendBuffer
{
public:
    virtual ~SocketSendBuffer() = default;
    virtual SocketSendBuffer* copy() const = 0;
    virtual unsigned int getSize() const = 0;
    virtual const unsigned char* getCArray() const = 0;
    virtual void addElements(const unsigned char* data, unsigned int count) = 0;
    virtual void removeElements(unsigned int count) = 0;
};

class EnetSendBuffer : public SocketSendBuffer
{
public:
    SocketSendBuffer* copy() const override;
    unsigned int getSize() const override;
    const unsigned char* getCArray() const override;
    void addElements(const unsigned char* data, unsigned int count) override;
    // Drops the first datagram, whatever the count.
    void removeElements(unsigned int count) override;

private:
    Common::JVector<Common::JVector<unsigned char>> mDatagrams;
};

class TSendBuffer : public SocketSendBuffer
{
public:
    SocketSendBuffer* copy() const override;
    unsigned int getSize() const override { return mBytes.getSize(); }
    const unsigned char* getCArray() const override;
    void addElements(const unsigned char* data, unsigned int count) override;
    void removeElements(unsigned int count) override;

private:
    Common::JVector<unsigned char> mBytes;
};

class SocketConnect : public BeamConnect
{
public:
    SocketConnect(BeamConnectListener& listener, SocketSendBuffer* sendBuffer);
    ~SocketConnect() override;

    using BeamConnect::startConnection;
    bool startConnection(const Common::JString& address, const Common::JString& applicationName,
                         const Common::JString& extra) override;
    void service() override;
    int stopConnection() override;
    int sendPackage(const unsigned char* data, int length) override;
    int getBytesOut() const override { return mBytesOut; }
    int getBytesIn() const override { return mBytesIn; }
    bool getUsingIPv6() const override { return mUsingIPv6; }

    int getLastError() const { return mLastError; }
    const std::string& getHostName() const { return mHostName; }
    uint16_t getPort() const { return mPort; }
    // Splits "host:port", "scheme://host:port" or "[v6]:port" into host and port.
    void convertAddressToHostnameAndPort(const Common::JString& address);

protected:
    virtual int recvBuffer(Common::Helpers::SharedPointer<unsigned char[]>& buffer, int& length) = 0;
    // One non-blocking send; `length` is left holding the bytes not sent.
    virtual int sendBuffer(const unsigned char* data, int& length);
    virtual int getSocket() = 0;
    virtual uint16_t getDefaultPort() const = 0;
    virtual bool checkConnection() = 0;

    bool connect();
    static void getAddrInfo(void* connection);
    int recvBuffer(unsigned char* buffer, int capacity, int* length);

    int mLastError = 0;
    int mSocket = -1;
    Common::Helpers::SharedPointer<SocketSendBuffer> mSendBuffer;
    int mSendState = 0;
    int mBytesOut = 0;
    int mBytesIn = 0;
    sockaddr_storage mAddress{};
    bool mUsingIPv6 = false;
    std::string mHostName;
    uint16_t mPort = 0;

private:
    void closeSocket();
    // The code of a failed send or receive: would-block returns 32 and clears the last error; the
    // rest store their code and return -1.
    int failedCall(int error, bool sending);

    // Guards what the resolver thread publishes (address, IPv6 flag, its error) against a stop or
    // a new attempt on the caller's thread.
    std::mutex mResolveMutex;
};

class EnetConnect : public SocketConnect
{
public:
    explicit EnetConnect(BeamConnectListener& listener);

protected:
    int recvBuffer(Common::Helpers::SharedPointer<unsigned char[]>& buffer, int& length) override;
    int getSocket() override;
    uint16_t getDefaultPort() const override { return 5055; }
    bool checkConnection() override { return true; }
};

} // namespace Relay::Beam::Internal
