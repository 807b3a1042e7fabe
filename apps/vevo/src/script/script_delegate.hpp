#pragma once
// How the application's scripts reach the hub and the QML singleton; both are guarded, so a
// script running during shutdown finds them null rather than dangling.

#include <framework/script/script_delegate.hpp>

#include <QPointer>

namespace Tavrin::Selvo::Vevo
{

class VevoCore;

class ScriptDelegate : public Framework::ScriptDelegate
{
    Q_OBJECT

public:
    // gui is the QML singleton (Qml::VevoGui).
    ScriptDelegate(VevoCore* core, QObject* gui, QObject* parent = nullptr);

    VevoCore* core() const;
    QObject* gui() const;

private:
    QPointer<QObject> m_core;
    QPointer<QObject> m_gui;
};

// A new delegate without parent; the script manager takes it over in setDelegate.
ScriptDelegate* createScriptDelegate(VevoCore* core, QObject* gui);

} // namespace Tavrin::Selvo::Vevo
