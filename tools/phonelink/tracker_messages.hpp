#pragma once
// The messages a phone tracker sends, built from a few chosen values: the tracker stand-in sends
// them and the tests compare what the application received with them.

#include "input/phone_wire/osc_message.hpp"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>

namespace Tavrin::Selvo::PhoneLink
{

struct TrackerFixture
{
    int major = 1;
    int minor = 2;
    QString userName = QStringLiteral("Performer");
    QString faceId = QStringLiteral("face-0");
};

// The values the messages carry, the same for every fixture.
float blendShapeValue(int index);
float parameterValue(int index);
// Element k (column-major) of the projection (0), view (1) and pose (2) matrices.
float matrixValue(int matrix, int k);
QStringList pushedKeys();
QStringList releasedKeys();
QStringList clickedKeys();
// Name and state pairs of Actions/Checked (states travel as int: 0 unchecked).
QList<QPair<QString, int>> checkedStates();
QList<QPair<QString, float>> changedValues();

// The message the phone answers a request for `address` with; an empty address for an address
// the phone does not send.
Mobile::OSC::Message trackerMessage(const TrackerFixture& fixture, const QString& address);
// Every message the phone sends, in the order the application requests them.
QList<Mobile::OSC::Message> trackerMessages(const TrackerFixture& fixture);
// Every message the application sends.
QList<Mobile::OSC::Message> applicationMessages();

} // namespace Tavrin::Selvo::PhoneLink
