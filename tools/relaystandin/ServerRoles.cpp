#include "ServerRoles.h"

#include "relay/common/BaseCharString.h"
#include "relay/common/Dictionary.h"
#include "relay/common/ObjectConversion.h"

#include <random>

namespace RelayStandin
{

namespace Common = Relay::Common;
using Common::JString;
using Common::Object;
using Common::ValueObject;

namespace
{
// Operation and parameter codes of the load-balancing protocol.
enum : uint8_t
{
    JOIN_ROOM = 226,
    CREATE_ROOM = 227,
    JOIN_LOBBY = 229,
    AUTHENTICATE = 230,
    AUTHENTICATE_ONCE = 231,
    GET_REGIONS = 220
};
enum : uint8_t
{
    ENCRYPTION_DATA = 192,
    CLUSTER = 196,
    REGION = 210,
    JOIN_MODE = 215,
    SECRET = 221,
    USER_ID = 225,
    ADDRESS = 230,
    ROOM_NAME = 255
};
enum : short
{
    GAME_DOES_NOT_EXIST = 32758,
    GAME_ID_ALREADY_EXISTS = 32766,
    INVALID_AUTHENTICATION = 32767
};
constexpr uint8_t CREATE_IF_NOT_EXISTS = 1;
constexpr size_t KEY_SIZE = 32;

std::string text(const Object& value)
{
    return Common::UTF8String(ValueObject<JString>(&value).getDataCopy()).cstr();
}

JString wide(const std::string& text)
{
    return JString(text.c_str());
}

std::vector<uint8_t> randomBytes(size_t count)
{
    std::random_device device;
    std::vector<uint8_t> bytes(count);
    for (uint8_t& byte : bytes)
        byte = uint8_t(device());
    return bytes;
}

std::string hex(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t byte : bytes)
    {
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

Answer failure(uint8_t operationCode, short code, const char* message)
{
    Answer answer;
    answer.operationCode = operationCode;
    answer.returnCode = code;
    answer.debugMessage = message;
    return answer;
}
} // namespace

ServerRoles& ServerRoles::instance()
{
    static ServerRoles roles;
    return roles;
}

std::vector<uint8_t> ServerRoles::keyOf(const std::string& secret) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    const auto it = mSecrets.find(secret);
    return it == mSecrets.end() ? std::vector<uint8_t>() : it->second;
}

std::optional<Answer> ServerRoles::answer(const std::string& transport, uint8_t operationCode,
                                          const std::map<uint8_t, Object>& parameters)
{
    if (!enabled())
        return std::nullopt;
    std::lock_guard<std::mutex> lock(mMutex);
    switch (operationCode)
    {
    case GET_REGIONS:
    {
        Answer answer;
        answer.operationCode = operationCode;
        std::vector<JString> codes;
        std::vector<JString> servers;
        for (const std::string& region : mSettings.regions)
        {
            codes.push_back(wide(region));
            servers.push_back(wide(mAddresses[transport]));
        }
        answer.parameters[REGION] = ValueObject<const JString*>(codes.data(), int(codes.size()));
        answer.parameters[ADDRESS] = ValueObject<const JString*>(servers.data(), int(servers.size()));
        return answer;
    }
    case AUTHENTICATE:
    case AUTHENTICATE_ONCE:
    {
        // Only a master server is asked with a secret; the name server hands it out.
        const auto secret = parameters.find(SECRET);
        if (secret == parameters.end())
            return authenticateOnName(transport, operationCode);
        Answer answer = mSecrets.count(text(secret->second))
                            ? Answer()
                            : failure(operationCode, INVALID_AUTHENTICATION, "Invalid authentication");
        answer.operationCode = operationCode;
        return answer;
    }
    case JOIN_LOBBY:
    {
        Answer answer;
        answer.operationCode = operationCode;
        return answer;
    }
    case CREATE_ROOM:
    case JOIN_ROOM:
        return enterRoom(transport, operationCode, parameters);
    default:
        return std::nullopt;
    }
}

Answer ServerRoles::authenticateOnName(const std::string& transport, uint8_t operationCode)
{
    if (mSettings.refuseAuthentication)
        return failure(operationCode, short(mSettings.refuseAuthentication), "Authentication refused");
    const std::vector<uint8_t> key = randomBytes(KEY_SIZE);
    const std::string secret = hex(randomBytes(16));
    mSecrets[secret] = key;
    Answer answer;
    answer.operationCode = operationCode;
    answer.parameters[SECRET] = ValueObject<JString>(wide(secret));
    answer.parameters[CLUSTER] = ValueObject<JString>(L"default");
    answer.parameters[ADDRESS] = ValueObject<JString>(wide(mAddresses[transport]));
    if (operationCode == AUTHENTICATE_ONCE)
    {
        // Mode 0: the key encrypts the operations' payloads on the master and game servers.
        Common::Dictionary<uint8_t, Object> encryption;
        encryption.getHashtable().put(uint8_t(0),
                                      static_cast<const Object&>(ValueObject<uint8_t>(uint8_t(0))));
        encryption.getHashtable().put(
            uint8_t(1), static_cast<const Object&>(ValueObject<const uint8_t*>(key.data(), int(key.size()))));
        answer.parameters[ENCRYPTION_DATA] = ValueObject<Common::Dictionary<uint8_t, Object>>(encryption);
    }
    return answer;
}

Answer ServerRoles::authenticationBySecret(const std::string& secret) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mSecrets.count(secret))
        return failure(AUTHENTICATE_ONCE, INVALID_AUTHENTICATION, "Invalid authentication");
    Answer answer;
    answer.operationCode = AUTHENTICATE_ONCE;
    return answer;
}

Answer ServerRoles::enterRoom(const std::string& transport, uint8_t operationCode,
                              const std::map<uint8_t, Object>& parameters)
{
    const auto nameValue = parameters.find(ROOM_NAME);
    std::string name = nameValue == parameters.end() ? std::string() : text(nameValue->second);
    const bool exists = mRooms.count(name) > 0;
    if (operationCode == CREATE_ROOM)
    {
        if (name.empty())
            name = "room-" + std::to_string(++mRoomsMade);
        else if (exists)
            return failure(operationCode, GAME_ID_ALREADY_EXISTS,
                           "A game with the specified id already exist.");
        mRooms.insert(name);
    }
    else if (!exists)
    {
        const auto mode = parameters.find(JOIN_MODE);
        if (mode == parameters.end() ||
            ValueObject<uint8_t>(&mode->second).getDataCopy() != CREATE_IF_NOT_EXISTS)
            return failure(operationCode, GAME_DOES_NOT_EXIST, "Game does not exist");
        mRooms.insert(name);
    }
    Answer answer;
    answer.operationCode = operationCode;
    answer.parameters[ADDRESS] = ValueObject<JString>(wide(mAddresses[transport]));
    answer.parameters[ROOM_NAME] = ValueObject<JString>(wide(name));
    return answer;
}

} // namespace RelayStandin
