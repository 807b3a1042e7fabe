/*
 * Wraps the delivery of events so that a throwing handler is reported while its receiver is still
 * known. The receiver's name and class are worked out in lambdas, so a delivery that throws
 * nothing pays for neither.
 */
#include "core/application.hpp"

#include <QWindow>

#include <exception>
#include <typeinfo>

namespace Tavrin::Selvo::Vevo
{

CustomApplication::CustomApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CustomApplication::notify(QObject* receiver, QEvent* event)
{
    // Returned by value: the temporary array lives until the qFatal call it is passed to has
    // ended, so constData stays valid there.
    const auto receiverName = [receiver]
    { return receiver ? receiver->objectName().toLocal8Bit() : QByteArray(); };
    const auto receiverClass = [receiver] { return receiver ? typeid(*receiver).name() : ""; };
    try
    {
        return QApplication::notify(receiver, event);
    }
    catch (const std::exception& error)
    {
        qFatal("Error %s sending event %s to object %s (%s)", error.what(), typeid(error).name(),
               receiverName().constData(), receiverClass());
    }
    catch (...)
    {
        qFatal("Error <unknown> sending event %s to object %s (%s)", "", receiverName().constData(),
               receiverClass());
    }
    return false;
}

} // namespace Tavrin::Selvo::Vevo
