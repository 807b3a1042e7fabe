#pragma once
// What a message in a main window's message area tells, so that the area marks it for what it
// is: a result that was reached (a check mark), plain information, or a failure (a warning mark
// in the error colour). A message that says nothing of its kind is information: only who raises
// it knows that something succeeded.

#include <QString>

namespace Tavrin::Selvo::Vevo::Qml
{

enum class MessageKind
{
    Success,
    Information,
    Failure,
};

// The name the message area's states carry: "success", "information" or "failure".
inline QString messageKindName(MessageKind kind)
{
    switch (kind)
    {
    case MessageKind::Success:
        return QStringLiteral("success");
    case MessageKind::Failure:
        return QStringLiteral("failure");
    case MessageKind::Information:
        break;
    }
    return QStringLiteral("information");
}

} // namespace Tavrin::Selvo::Vevo::Qml
