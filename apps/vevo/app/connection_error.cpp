// Whether an X connection broke, as Qt's xcb plug-in asks it before it ends the process.
//
// Qt's X event handling asks xcb_connection_has_error at each turn of the GUI thread's event loop
// and, when the answer is an error, ends the process with exit() on the spot: the static destructors
// then run under the threads that still use them. The event loop cannot be kept from that turn, so
// the executable exports an xcb_connection_has_error of its own, which the libraries in the process
// reach before libxcb's: it returns libxcb's answer, and when that is an error it first lets the
// end of a run whose display went away (core/lost_display.hpp) end the run in order, which it does
// on the GUI thread and only for the application's own connection. Asked again while that end runs
// (a wait inside it that turns the event loop), it answers that nothing broke, so that Qt leaves the
// end to finish.

#include "core/lost_display.hpp"

#include <xcb/xcb.h>

#include <dlfcn.h>

extern "C" int xcb_connection_has_error(xcb_connection_t* connection)
{
    // libxcb's, the next in the lookup order.
    using HasError = int (*)(xcb_connection_t*);
    static const auto next = reinterpret_cast<HasError>(dlsym(RTLD_NEXT, "xcb_connection_has_error"));
    const int error = next ? next(connection) : XCB_CONN_ERROR;
    if (error != 0 && Tavrin::Selvo::Vevo::LostDisplay::connectionBroken(connection, error))
        return 0;
    return error;
}
