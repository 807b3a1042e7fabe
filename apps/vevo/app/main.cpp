// selvo VEVO: the whole run lives in mainImpl.
#include "core/startup.hpp"

int main(int argc, char** argv)
{
    return Tavrin::Selvo::Vevo::mainImpl(argc, argv);
}
