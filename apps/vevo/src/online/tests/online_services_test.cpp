#include "online/account_manager.hpp"
#include "online/development_environment.hpp"
#include "online/update_checker.hpp"
#include "online/upload_manager.hpp"
#include "qml/tests/no_account_service.hpp"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Tavrin::Selvo
{
namespace
{

TEST(UpdateCheckerTest, StatusValuesAreFixed)
{
    using S = VersionChecker::UpdateChecker;
    EXPECT_EQ(int(S::Stable), 0);
    EXPECT_EQ(int(S::Expired), 1);
    EXPECT_EQ(int(S::Latest), 2);
    EXPECT_EQ(int(S::Unknown), 3);
}

TEST(DevelopmentEnvironmentTest, OneCallSetsAllFourSwitches)
{
    using D = Online::DevelopmentEnvironment;
    D::setAll(true);
    EXPECT_TRUE(D::updateChecker && D::fileApi && D::accountJsInterface && D::accountWebPage);
    D::setAll(false);
    EXPECT_FALSE(D::updateChecker || D::fileApi || D::accountJsInterface || D::accountWebPage);
}

TEST(UploadManagerTest, TheAccountManagerHandedOverLaterIsGuarded)
{
    Vevo::UploadManager uploads(nullptr, nullptr, nullptr);
    EXPECT_EQ(uploads.accountManager(), nullptr);
    {
        Vevo::AccountManager account{std::make_unique<Vevo::Testing::NoAccountService>()};
        uploads.setAccountManager(&account);
        EXPECT_EQ(uploads.accountManager(), &account);
    }
    // The start-up code destroys the account manager before the hub.
    EXPECT_EQ(uploads.accountManager(), nullptr);
}

} // namespace
} // namespace Tavrin::Selvo
