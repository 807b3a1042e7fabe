// The size of a window that another program has destroyed, as the OpenGL driver asks for it.
//
// Mesa's software rasterisers over GLX (llvmpipe, softpipe: where the program draws with Qt
// Quick's basic loop) ask for a window's size with XGetGeometry at the first frame after each swap
// and ignore a failure. Once another program has destroyed the window (XDestroyWindow, as
// `xdotool windowclose` does) the driver takes whatever its own uninitialised variables held for
// the size, sizes the window's buffers by it and draws past their ends: the heap is corrupted and
// the run dies later, anywhere. Frames reach the gone window before the program can know of the
// destroy: one that begins before the server's notice is read, and those that the basic loop draws
// for the expose events queued before it. No check of the program's keeps the driver off the gone
// window, so the executable exports an XGetGeometry of its own, which the libraries in the process
// reach before libX11's: it returns libX11's answer, and where that fails it still says so, but
// with a 1×1 window of the screen's depth at the top left of its root in the results, the smallest
// window that the driver draws into within bounds (it overruns a 0×0 one too).

#include <X11/Xlib.h>

#include <dlfcn.h>

namespace
{

using GetGeometry = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned int*, unsigned int*,
                               unsigned int*, unsigned int*);

} // namespace

extern "C" Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y,
                               unsigned int* width, unsigned int* height, unsigned int* border,
                               unsigned int* depth)
{
    // libX11's, the next in the lookup order. The executable needs libX11 itself (for the
    // functions below, which are not its macros for that reason), so libX11 is in that order.
    static const auto next = reinterpret_cast<GetGeometry>(dlsym(RTLD_NEXT, "XGetGeometry"));
    const Status status = next ? next(display, drawable, root, x, y, width, height, border, depth) : 0;
    if (status == 0)
    {
        *root = XDefaultRootWindow(display);
        *x = 0;
        *y = 0;
        *width = 1;
        *height = 1;
        *border = 0;
        *depth = unsigned(XDefaultDepth(display, XDefaultScreen(display)));
    }
    return status;
}
