// The program's start path with a sign-in service that cannot be made: its exception escapes the
// start after the hub has loaded the user's settings, as an exception that escapes the run does.
#include "core/startup.hpp"
#include "online/account_service.hpp"

#include <stdexcept>

int main(int argc, char** argv)
{
    using namespace Tavrin::Selvo::Vevo;
    return mainImpl(argc, argv, {{}, []() -> std::unique_ptr<AccountService> {
                                     throw std::runtime_error("the sign-in service could not be made");
                                 }});
}
