#pragma once
// The start-up's hooks around the main windows: one window per scene context, a window freed when
// the user closes it, the saved window position kept on a screen, the last scene restored after the
// first sign-in, and the re-authentication dialog when the saved sign-in is refused. GUI thread.

#include <QList>
#include <QUrl>

class QObject;
class QQmlApplicationEngine;
class QWindow;

namespace Tavrin::Selvo::Vevo
{

class AccountManager;
class Settings;
class VevoCore;

namespace Qml
{
class MainContext;
class VevoGui;
} // namespace Qml

// "qrc:/qml/MainWindow.qml".
QUrl mainWindowUrl();

// Moves a saved main-window position that lies on no screen onto the primary one; the main window
// that then opens there is fitted whole into that screen's available area (QtEx::keepOnScreen),
// once connectWindowHooks watches the windows.
void checkWindowPosition(Settings& settings);

// Loads the main window of one context with its initial properties; a null context ends the event
// loop with 5.
void loadMainWindow(QQmlApplicationEngine& engine, Qml::MainContext* context, const QUrl& url,
                    bool firstWindow, const Settings& settings);

// Every context VevoGui announces gets its window; every main window the engine makes is freed
// when the user closes it. `firstWindow` is read at each load and must outlive the connections.
void connectWindowHooks(QQmlApplicationEngine& engine, Qml::VevoGui& gui, const Settings& settings,
                        const QUrl& url, const bool& firstWindow, QObject* application);

// The scene windows that are shown now (their object names begin with "RootWindow").
QList<QWindow*> shownMainWindows();

// What the close button of each of these scene windows would have stored, for windows that stay
// open at the end of the run (a signal while they ask about unsaved edits): the virtual camera's
// state, then the scene's snapshot (VevoCore::storeScenesLeftOpen, which logs the lost edits).
void storeWindowsLeftOpen(VevoCore& core, const QList<QWindow*>& windows);

// After a sign-in, when it is the first restore of the run or no scene is open since the sign-in
// window came back: the last scene comes back, the download catalogue is fetched and later windows
// are no longer first windows.
// A refused saved sign-in opens the re-authentication dialog.
void connectSignInHooks(AccountManager& account, VevoCore& core, QQmlApplicationEngine& engine,
                        bool& firstWindow);

} // namespace Tavrin::Selvo::Vevo
