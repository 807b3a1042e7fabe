#pragma once
// The desktop's session bus going away while the program runs (a desktop that restarts it, a bus
// that crashes). The system keychain is reached through it, by its library (libsecret) over GLib's
// shared session connection, which is made to end the process with SIGTERM when the bus goes: the
// run would end as at a logout, the stream with it, because the keychain's bus went. While an
// instance lives that connection ends nothing: its loss is told once, the keychain's calls fail
// meanwhile (what it holds stays for the next start), and once the bus is back its next call
// reaches it on a new connection, which ends nothing either. GUI thread; one instance at a time.

#include <functional>
#include <memory>

namespace Tavrin::Selvo::Vevo
{

class SessionBusGuard
{
public:
    // `lost` runs once, on the GUI thread, when the connection is first lost. Without a session
    // bus to connect to, nothing is done.
    explicit SessionBusGuard(std::function<void()> lost);
    ~SessionBusGuard();

    SessionBusGuard(const SessionBusGuard&) = delete;
    SessionBusGuard& operator=(const SessionBusGuard&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::Vevo
