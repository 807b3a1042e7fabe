#include "core/session_bus.hpp"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

// GLib's signal macros name these; Qt's keywords would stand for them.
#undef signals
#include <gio/gio.h>

#include <dlfcn.h>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// How often a lost bus is looked for again.
constexpr std::chrono::seconds lookAgainEvery{2};

// Whether GLib would find a session bus without starting one of its own (it launches one when it
// finds no address, which the program must not do on its own account).
bool sessionBusNamed()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus")));
}

// The keychain's library keeps its service, and with it the closed connection, until told to let
// them go; its next call then asks GLib for the session connection again. Only when it is loaded.
void letTheKeychainConnectAgain()
{
    void* library = ::dlopen("libsecret-1.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using Disconnect = void (*)();
    if (auto disconnect = reinterpret_cast<Disconnect>(::dlsym(library, "secret_service_disconnect")))
        disconnect();
    ::dlclose(library);
}

} // namespace

struct SessionBusGuard::Impl
{
    std::function<void()> lost;
    bool told = false;
    GDBusConnection* connection = nullptr;
    gulong closedHandler = 0;
    GCancellable* cancellable = nullptr;
    bool asking = false;
    QTimer lookAgain;

    // Asks GLib for the shared session connection, the one the keychain's library is given.
    void ask()
    {
        if (asking)
            return;
        asking = true;
        g_bus_get(G_BUS_TYPE_SESSION, cancellable, &Impl::onConnection, this);
    }

    static void onConnection(GObject*, GAsyncResult* result, gpointer data)
    {
        GError* error = nullptr;
        GDBusConnection* connection = g_bus_get_finish(result, &error);
        // Asked of a guard that is gone.
        if (error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
        {
            g_error_free(error);
            return;
        }
        auto* self = static_cast<Impl*>(data);
        self->asking = false;
        if (error)
            g_error_free(error);
        if (!connection)
            return;
        if (g_dbus_connection_is_closed(connection))
        {
            // Still the lost one: its holders have not let it go yet.
            g_object_unref(connection);
            letTheKeychainConnectAgain();
            return;
        }
        self->hold(connection);
    }

    void hold(GDBusConnection* held)
    {
        connection = held;
        // What a library's shared connection would otherwise do once the bus goes: raise SIGTERM.
        g_dbus_connection_set_exit_on_close(connection, FALSE);
        closedHandler = g_signal_connect(connection, "closed", G_CALLBACK(&Impl::onClosed), this);
        if (told)
            qInfo() << "The session bus is back: the keychain can be reached again";
        lookAgain.stop();
    }

    void release()
    {
        if (!connection)
            return;
        g_signal_handler_disconnect(connection, closedHandler);
        closedHandler = 0;
        g_object_unref(connection);
        connection = nullptr;
    }

    static void onClosed(GDBusConnection*, gboolean, GError*, gpointer data)
    {
        auto* self = static_cast<Impl*>(data);
        self->release();
        letTheKeychainConnectAgain();
        if (!self->told)
        {
            self->told = true;
            if (self->lost)
                self->lost();
        }
        self->lookAgain.start();
    }
};

SessionBusGuard::SessionBusGuard(std::function<void()> lost) : d(std::make_unique<Impl>())
{
    d->lost = std::move(lost);
    if (!sessionBusNamed())
        return;
    d->cancellable = g_cancellable_new();
    d->lookAgain.setInterval(lookAgainEvery);
    QObject::connect(&d->lookAgain, &QTimer::timeout, [impl = d.get()] { impl->ask(); });
    d->ask();
}

SessionBusGuard::~SessionBusGuard()
{
    d->lookAgain.stop();
    d->release();
    if (d->cancellable)
    {
        g_cancellable_cancel(d->cancellable);
        g_object_unref(d->cancellable);
    }
}

} // namespace Tavrin::Selvo::Vevo
