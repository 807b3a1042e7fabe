#pragma once
// An invokable that asks the user something and returns at once answers its QML caller later,
// through a function the caller passed: nothing happens when that is no function, and nothing
// when its engine is gone (its value then reads as undefined). An error the function throws is
// logged. GUI thread.

#include <QJSValue>
#include <QJSValueList>
#include <QtDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

inline void answerQml(QJSValue callback, const QJSValueList& arguments)
{
    if (!callback.isCallable())
        return;
    const QJSValue result = callback.call(arguments);
    if (result.isError())
        qWarning().noquote() << "The answer's handler failed:" << result.toString();
}

} // namespace Tavrin::Selvo::Vevo::Qml
