#pragma once
// The sign-in page of the online service, as this build has it: no web view and no network. It
// signs in one local account, the same on every start, whatever was saved, and hands back no
// sign-in data, since there is nothing secret to keep. Answers come from the event loop, never
// inside the call, as a page's would.

#include "online/account_service.hpp"

namespace Tavrin::Selvo::Vevo
{

class AccountWebPage : public AccountService
{
    Q_OBJECT

public:
    using AccountService::AccountService;

    static QString localAccountName();

    void load(QSize viewSize) override;
    void checkSavedSignIn(const SavedSignIn& saved) override;
    void signOut() override;

    QSize viewSize() const { return m_viewSize; }

private:
    QSize m_viewSize;
};

} // namespace Tavrin::Selvo::Vevo
