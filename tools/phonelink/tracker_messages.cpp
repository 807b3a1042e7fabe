#include "tracker_messages.hpp"

#include "input/phone_wire/tracker_protocol.hpp"

namespace Tavrin::Selvo::PhoneLink
{

namespace Address = Mobile::OSC::Address;

namespace
{

QVariantList versioned(const TrackerFixture& fixture)
{
    return {fixture.major, fixture.minor};
}

void appendMatrix(QVariantList& arguments, int matrix)
{
    for (int k = 0; k < 16; ++k)
    {
        arguments.append(matrixValue(matrix, k));
    }
}

void appendStrings(QVariantList& arguments, const QStringList& texts)
{
    for (const QString& text : texts)
    {
        arguments.append(text);
    }
}

} // namespace

float blendShapeValue(int index)
{
    return static_cast<float>(index) / 64.0f;
}

float parameterValue(int index)
{
    return static_cast<float>(index) * 0.5f - 4.0f;
}

float matrixValue(int matrix, int k)
{
    return static_cast<float>(matrix * 100 + k) + 0.25f;
}

QStringList pushedKeys()
{
    return {QStringLiteral("Ctrl+1"), QStringLiteral("A")};
}

QStringList releasedKeys()
{
    return {QStringLiteral("Ctrl+1")};
}

QStringList clickedKeys()
{
    return {QStringLiteral("Space")};
}

QList<QPair<QString, int>> checkedStates()
{
    return {{QStringLiteral("mute"), 1}, {QStringLiteral("mirror"), 0}};
}

QList<QPair<QString, float>> changedValues()
{
    return {{QStringLiteral("volume"), 0.5f}, {QStringLiteral("gain"), 2.0f}};
}

Mobile::OSC::Message trackerMessage(const TrackerFixture& fixture, const QString& address)
{
    QVariantList arguments = versioned(fixture);
    if (address == QLatin1String(Address::ARKit::Camera))
    {
        appendMatrix(arguments, 0);
        appendMatrix(arguments, 1);
    }
    else if (address == QLatin1String(Address::ARKit::FaceTracking::Pose))
    {
        arguments.append(fixture.faceId);
        appendMatrix(arguments, 2);
    }
    else if (address == QLatin1String(Address::ARKit::FaceTracking::BlendShapeLocations))
    {
        arguments.append(fixture.faceId);
        for (int i = 0; i < Mobile::Index::blendShapes; ++i)
        {
            arguments.append(blendShapeValue(i));
        }
    }
    else if (address == QLatin1String(Address::ARKit::FaceTracking::CalculatedParameters))
    {
        arguments.append(fixture.faceId);
        for (int i = 0; i < Mobile::Index::parameters; ++i)
        {
            arguments.append(parameterValue(i));
        }
    }
    else if (address == QLatin1String(Address::Actions::Pushed))
    {
        appendStrings(arguments, pushedKeys());
    }
    else if (address == QLatin1String(Address::Actions::Released))
    {
        appendStrings(arguments, releasedKeys());
    }
    else if (address == QLatin1String(Address::Actions::Clicked))
    {
        appendStrings(arguments, clickedKeys());
    }
    else if (address == QLatin1String(Address::Actions::Checked))
    {
        for (const auto& [name, state] : checkedStates())
        {
            arguments << name << state;
        }
    }
    else if (address == QLatin1String(Address::Actions::ValueChanged))
    {
        for (const auto& [name, value] : changedValues())
        {
            arguments << name << value;
        }
    }
    else if (address == QLatin1String(Address::UserName))
    {
        arguments.append(fixture.userName);
    }
    else
    {
        return {};
    }
    return {address, arguments};
}

QList<Mobile::OSC::Message> trackerMessages(const TrackerFixture& fixture)
{
    QList<Mobile::OSC::Message> messages;
    for (const char* address : Mobile::OSC::requestedAddresses)
    {
        messages.append(trackerMessage(fixture, QString::fromLatin1(address)));
    }
    return messages;
}

QList<Mobile::OSC::Message> applicationMessages()
{
    QList<Mobile::OSC::Message> messages{{QString::fromLatin1(Address::CameraReset), {}}};
    for (const char* address : Mobile::OSC::requestedAddresses)
    {
        messages.append(Mobile::OSC::requestMessage(address));
    }
    messages.append({QString::fromLatin1(Address::ModelTransferPort), {40123}});
    messages.append(
        {QString::fromLatin1(Address::ModelTransferData),
         {QStringLiteral("Character"), QStringLiteral("character"), QByteArray("PK\x03\x04zip", 7)}});
    messages.append({QString::fromLatin1(Address::BeaconMobile), {}});
    return messages;
}

} // namespace Tavrin::Selvo::PhoneLink
