/*
 * Drives an AccountManager through a scripted sign-in service and checks what it asks of the
 * service and which signals it emits in return. The tests emit the service's signals by hand, so
 * each step runs without a network or a real sign-in page. The first tests count single signals
 * with spies, a later one records all signals in one list to check their order, and the last
 * checks the parsing of the account record on its own.
 */
#include "online/account_manager.hpp"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Vevo;

namespace
{

// A sign-in service whose answers the test gives, one call at a time.
class ScriptedService : public AccountService
{
public:
    // Calls are only recorded, never answered; a test answers by emitting the service's signals
    // itself.
    QList<QSize> loads;
    QList<SavedSignIn> checks;
    int signOuts = 0;
    int updates = 0;

    void update() override { ++updates; }
    void load(QSize size) override { loads << size; }
    void checkSavedSignIn(const SavedSignIn& saved) override { checks << saved; }
    void signOut() override { ++signOuts; }
};

struct Manager
{
    // The manager takes ownership through the unique_ptr below, and this plain pointer stays for
    // the test to emit signals and read the records. It must be declared before the manager, which
    // is built from it.
    ScriptedService* service = new ScriptedService;
    AccountManager manager{std::unique_ptr<AccountService>(service)};
    QSignalSpy ui{&manager, &AccountManager::uiReady};
    QSignalSpy in{&manager, &AccountManager::signedIn};
    QSignalSpy failed{&manager, &AccountManager::authenticationFailed};
    QSignalSpy info{&manager, &AccountManager::accountInfoLoaded};
};

} // namespace

TEST(AccountManager, StartLoadsThePageAndChecksTheSavedSignInOnceItIsReady)
{
    Manager m;
    m.manager.setSavePasswordEnabled(true);
    m.manager.start();
    EXPECT_EQ(m.service->loads, QList<QSize>{QSize(560, 840)});
    // The saved sign-in must not be checked before the page reports ready.
    EXPECT_TRUE(m.service->checks.isEmpty());
    Q_EMIT m.service->ready();
    EXPECT_EQ(m.ui.count(), 1);
    ASSERT_EQ(m.service->checks.size(), 1);
    EXPECT_TRUE(m.service->checks[0].remember);
    // Asking for the check is not a sign-in; only the service's signedIn below changes the state.
    EXPECT_FALSE(m.manager.isSignedIn());

    Q_EMIT m.service->signedIn("new-state");
    EXPECT_EQ(m.in.count(), 1);
    EXPECT_TRUE(m.manager.isSignedIn());
    // Whatever the service hands back, only the marker leaves the manager.
    EXPECT_EQ(m.manager.loginData(), AccountManager::loginDataMarker());
    Q_EMIT m.service->accountInfo("Someone");
    EXPECT_EQ(m.info.count(), 1);
    EXPECT_EQ(m.manager.accountName(), "Someone");
}

TEST(AccountManager, SignInDataIsOfferedForSavingOnlyWhenTheUserAllowsIt)
{
    Manager m;
    m.manager.setSavePasswordEnabled(false);
    m.manager.start();
    Q_EMIT m.service->ready();
    EXPECT_FALSE(m.service->checks[0].remember);
    Q_EMIT m.service->signedIn("state");
    EXPECT_TRUE(m.manager.isSignedIn());
    EXPECT_TRUE(m.manager.loginData().isEmpty());
    // The setting is looked at when the data is read: allowing it afterwards yields the marker
    // without a second sign-in.
    m.manager.setSavePasswordEnabled(true);
    EXPECT_EQ(m.manager.loginData(), AccountManager::loginDataMarker());
}

TEST(AccountManager, ARefusedSavedSignInAsksForANewOneAndSignOutForgetsTheSavedData)
{
    Manager m;
    m.manager.start();
    Q_EMIT m.service->ready();
    Q_EMIT m.service->refused();
    EXPECT_EQ(m.failed.count(), 1);
    EXPECT_EQ(m.in.count(), 0);
    EXPECT_FALSE(m.manager.isSignedIn());

    // Signs in first, so that the sign-out has a state to end.
    Q_EMIT m.service->signedIn("fresh");
    m.manager.signOut();
    EXPECT_EQ(m.service->signOuts, 1);
    Q_EMIT m.service->signedOut();
    EXPECT_FALSE(m.manager.isSignedIn());
    EXPECT_TRUE(m.manager.loginData().isEmpty());
}

namespace
{

// The manager's signals in the order they came, each with its argument where it has one.
struct Recorder
{
    // One list for all signals, because separate spies would give counts but not the order between
    // different signals.
    QStringList seen;
    explicit Recorder(AccountManager& m)
    {
        QObject::connect(&m, &AccountManager::uiReady, [this] { seen << "uiReady"; });
        QObject::connect(&m, &AccountManager::signedIn, [this] { seen << "signedIn"; });
        QObject::connect(&m, &AccountManager::loggedOut, [this] { seen << "loggedOut"; });
        QObject::connect(&m, &AccountManager::authenticationFailed,
                         [this] { seen << "authenticationFailed"; });
        QObject::connect(&m, &AccountManager::busyChanged,
                         [this](bool b) { seen << QStringLiteral("busy %1").arg(b); });
        QObject::connect(&m, &AccountManager::accountInfoLoaded, [this] { seen << "accountInfoLoaded"; });
        QObject::connect(&m, &AccountManager::userNameChanged,
                         [this](const QString& n) { seen << "name " + n; });
        QObject::connect(&m, &AccountManager::userIdChanged, [this](const QString& i) { seen << "id " + i; });
    }
    // Empties the list as it returns it, so each expectation covers only the signals since the
    // previous call.
    QStringList take() { return std::exchange(seen, {}); }
};

} // namespace

TEST(AccountManager, TurnsThePagesReportsIntoItsSignalsInOrder)
{
    const QByteArray record = R"({"name":"abc","uid":42,"mail":"not read"})";
    Manager m;
    Recorder r(m.manager);

    // A stored sign-in: signed in at once, then again with the record.
    m.manager.start();
    Q_EMIT m.service->ready();
    Q_EMIT m.service->signedIn(QString());
    EXPECT_EQ(r.take(), QStringList({"uiReady", "signedIn"}));
    Q_EMIT m.service->accountChecked(true, record);
    EXPECT_EQ(r.take(), QStringList({"name abc", "id 42", "accountInfoLoaded", "signedIn"}));
    EXPECT_EQ(m.manager.userName(), "abc");
    EXPECT_EQ(m.manager.userId(), "42");

    // An update runs the check once however often it is asked for, and ends the busy state.
    m.manager.update();
    // The first check is still unanswered, so this second request must reach neither the service
    // nor the busy signal.
    m.manager.update();
    EXPECT_EQ(m.service->updates, 1);
    EXPECT_EQ(r.take(), QStringList({"busy 1"}));
    // The uid is text here, not a number, so the id is reported as empty while the name is taken.
    // The busy state ends after the record's values and before accountInfoLoaded.
    Q_EMIT m.service->accountChecked(true, R"({"name":"abd","uid":"43"})");
    EXPECT_EQ(r.take(), QStringList({"name abd", "id ", "busy 0", "accountInfoLoaded", "signedIn"}));

    // A failed check reports only that, keeping the record.
    m.manager.update();
    // Drops the "busy 1" of this update, leaving only the answer's signals for the next
    // comparison.
    r.take();
    Q_EMIT m.service->accountChecked(false, QByteArray());
    EXPECT_EQ(r.take(), QStringList({"busy 0", "authenticationFailed"}));
    EXPECT_EQ(m.manager.userName(), "abd");
    EXPECT_TRUE(m.manager.isSignedIn());

    // Logging out empties the record; the start-up check of the sign-in page then runs again.
    m.manager.logOut();
    EXPECT_EQ(m.service->signOuts, 1);
    EXPECT_EQ(r.take(), QStringList({"name ", "id "}));
    Q_EMIT m.service->ready();
    // After a logout, loggedOut is expected once the sign-in page is shown; logOut() itself
    // reports only the emptied name and id.
    Q_EMIT m.service->signInShown();
    EXPECT_EQ(r.take(), QStringList({"uiReady", "loggedOut"}));
    EXPECT_FALSE(m.manager.isSignedIn());

    // An interactive sign-in.
    Q_EMIT m.service->accountChecked(true, record);
    EXPECT_EQ(r.take(), QStringList({"name abc", "id 42", "accountInfoLoaded", "signedIn"}));
    EXPECT_TRUE(m.manager.isSignedIn());
}

TEST(AccountRecord, ReadsOnlyATextNameAndANumericUid)
{
    struct Case
    {
        const char* json;
        Account::AccountInfo expected;
    };
    // A member of the wrong type is left empty without losing the other one. 42.9 loses its
    // fraction, and the 19-digit uid must come out in full digits, not in exponent form. An array
    // around the record or a cut-off text gives an empty record.
    const Case cases[] = {
        {R"({"name":"abc","uid":42})", {"abc", "42"}},
        {R"({"name":"abc","uid":"42"})", {"abc", ""}},
        {R"({"name":7,"uid":42.9})", {"", "42"}},
        {R"({"uid":1000000000000000000})", {"", "1000000000000000000"}},
        {R"([{"name":"abc","uid":42}])", {}},
        {R"({"name":"abc",)", {}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Account::parse(c.json), c.expected) << c.json;
    }
}
