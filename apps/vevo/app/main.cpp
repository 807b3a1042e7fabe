// selvo VEVO: the whole run lives in mainImpl; every start signs in through the web sign-in.
#include "account/web_account_service.hpp"
#include "core/startup.hpp"

int main(int argc, char** argv)
{
    using namespace Tavrin::Selvo::Vevo;
    return mainImpl(argc, argv, {&Account::prepareWebEngine, [] {
                                     return std::make_unique<Account::WebAccountService>();
                                 }});
}
