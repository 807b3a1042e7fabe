#pragma once
// The QML singleton "VevoGui" of module SLContext 1.0 for the window tests, registered once per
// process: each engine asks for the singleton anew and gets the gui set last.

#include "qml/common/vevo_gui.hpp"

#include <QJSEngine>
#include <QQmlEngine>

namespace Tavrin::Selvo::Vevo::Testing
{

inline void registerGui(Qml::VevoGui* gui)
{
    static Qml::VevoGui* current = nullptr;
    static const bool registered = []
    {
        qmlRegisterSingletonType<Qml::VevoGui>("SLContext", 1, 0, "VevoGui",
                                               [](QQmlEngine*, QJSEngine*) -> QObject*
                                               {
                                                   QJSEngine::setObjectOwnership(current,
                                                                                 QJSEngine::CppOwnership);
                                                   return current;
                                               });
        return true;
    }();
    Q_UNUSED(registered);
    current = gui;
}

} // namespace Tavrin::Selvo::Vevo::Testing
