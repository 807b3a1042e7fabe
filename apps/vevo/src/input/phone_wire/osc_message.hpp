#pragma once
// One message of the phone tracker protocol and its Open Sound Control 1.0 bytes: plain messages
// only (no bundles, no time tags), with the argument tags i, f, s and b in both directions.
// A value type without shared state; Qt Core only, so the stand-ins link it alone.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantList>

namespace Tavrin::Selvo::Mobile::OSC
{

struct Message
{
    QString address;
    QVariantList arguments;

    // The message's bytes. Arguments of any type but int, float, QString and QByteArray are left
    // out (neither tag nor data). Throws std::logic_error "invalid address pattern" when the
    // address is not valid.
    QByteArray toBytes() const;

    // The message that `bytes` begins with; bytes after the last argument are ignored. Throws
    // std::logic_error with one of the texts of the wire description for malformed input.
    static Message fromBytes(QByteArrayView bytes);

    bool operator==(const Message&) const = default;
};

// Not empty, begins with "/", and holds none of space, "#", "*", ",", "?", "[", "]", "{", "}".
bool isValidAddress(const QString& address);

} // namespace Tavrin::Selvo::Mobile::OSC
