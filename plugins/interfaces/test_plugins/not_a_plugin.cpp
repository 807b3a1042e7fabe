// A shared library without a plug-in entry point.
extern "C" int vevoTestNotAPlugin()
{
    return 42;
}
