#pragma once
// An account service that never signs in, for the tests that need an account manager only to
// hand it on.

#include "online/account_manager.hpp"

namespace Tavrin::Selvo::Vevo::Testing
{

class NoAccountService : public AccountService
{
public:
    void load(QSize) override {}
    void checkSavedSignIn(const SavedSignIn&) override {}
    void signOut() override {}
};

} // namespace Tavrin::Selvo::Vevo::Testing
