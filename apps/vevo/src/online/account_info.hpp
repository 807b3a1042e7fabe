#pragma once
// The signed-in user's account record as the account API gives it: of its JSON object only the
// display name ("name", a string) and the numeric user id ("uid", a number) are read.

#include <QByteArray>
#include <QString>

namespace Tavrin::Selvo::Vevo::Account
{

struct AccountInfo
{
    QString name;
    QString uid; // decimal
    friend bool operator==(const AccountInfo&, const AccountInfo&) = default;
};

// The empty record for anything but a JSON object; a member of another type leaves its field
// empty. The uid is truncated to a 64-bit integer.
AccountInfo parse(const QByteArray& json);

} // namespace Tavrin::Selvo::Vevo::Account
