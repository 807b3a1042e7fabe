// The keychain item against a real keychain (a Secret Service daemon on a private session bus,
// run by run_with_keyring.sh), and the move of older settings' enciphered credentials into it.

#include "online/account_manager.hpp"
#include "online/keychain.hpp"

#include <QDeadlineTimer>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace Tavrin::Selvo::Vevo;

namespace
{

// The item as a read finds it, once the keychain has answered (the event loop runs meanwhile).
QByteArray readItem()
{
    auto item = std::make_shared<std::optional<QByteArray>>();
    Keychain::readBytes(nullptr, [item](const QByteArray& bytes) { *item = bytes; });
    EXPECT_TRUE(QTest::qWaitFor([item] { return item->has_value(); }, 10000))
        << "the keychain did not answer";
    return item->value_or(QByteArray());
}

QString readText()
{
    return QString::fromUtf8(readItem());
}

// The item once it holds the bytes, or as it is after ten seconds: on a loaded machine a read
// started right after a write has been seen to find the item as it was.
QByteArray itemOnceItIs(const QByteArray& bytes)
{
    QDeadlineTimer deadline(10000);
    QByteArray item = readItem();
    while (item != bytes && !deadline.hasExpired())
    {
        QThread::msleep(20);
        item = readItem();
    }
    return item;
}

void storeSettled(const QByteArray& bytes)
{
    Keychain::writeBytes(bytes);
    itemOnceItIs(bytes);
}

QStringList& warnings()
{
    static QStringList logged;
    return logged;
}

// Counts the warnings that start with the text, then forgets every warning so far.
int takeWarnings(const QString& start)
{
    const int n = int(std::count_if(warnings().cbegin(), warnings().cend(),
                                    [&](const QString& line) { return line.startsWith(start); }));
    warnings().clear();
    return n;
}

struct CapturedWarnings
{
    CapturedWarnings()
    {
        warnings().clear();
        qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& message)
            {
                if (type == QtWarningMsg)
                {
                    warnings().append(message);
                }
            });
    }
    ~CapturedWarnings() { qInstallMessageHandler(nullptr); }
};

class NoService : public AccountService
{
public:
    void load(QSize) override {}
    void checkSavedSignIn(const SavedSignIn&) override {}
    void signOut() override {}
};

} // namespace

TEST(KeychainItem, ReadsWritesAndRemovesTheOneItemWithWarningsForWhatIsMissing)
{
    CapturedWarnings captured;
    Keychain::remove();
    EXPECT_TRUE(readText().isEmpty());
    EXPECT_EQ(takeWarnings("Restoring password failed: "), 1);

    const QByteArray bytes("\x00\xff\x10"
                           "binary",
                           9);
    Keychain::writeBytes(bytes);
    EXPECT_EQ(readItem(), bytes);
    Keychain::write(QString::fromUtf8("13,a@example.orgpässword"));
    EXPECT_EQ(readText(), QString::fromUtf8("13,a@example.orgpässword"));

    EXPECT_EQ(takeWarnings("Storing password failed: "), 0);
    Keychain::remove();
    EXPECT_TRUE(readItem().isEmpty());
    EXPECT_EQ(takeWarnings("Restoring password failed: "), 1);

    // Removing what is not there has no other effect (the Secret Service does not even call it a
    // failure, so there may be no "Deleting password failed: " warning).
    Keychain::remove();
    EXPECT_TRUE(readItem().isEmpty());
    EXPECT_EQ(takeWarnings("Restoring password failed: "), 1);
}

TEST(KeychainItem, AnOlderSettingsFilesEncipheredCredentialMovesIntoTheItemOnce)
{
    const QByteArray record = Keychain::credentialRecord({"a,b@example.org", "s3cret%1"}).toUtf8();
    const QByteArray pad = Keychain::randomBytes(record.size());
    const QString stored = QString::fromLatin1(Keychain::encrypt(record, pad).toBase64());
    storeSettled(pad);

    AccountManager account{std::make_unique<NoService>()};
    account.setSavePasswordEnabled(true);
    account.setLoginData(stored);
    EXPECT_EQ(itemOnceItIs(record), record);
    // A second start that still finds the old value (the run ended before the settings were
    // saved) keeps the record: the item is no pad any more.
    account.setLoginData(stored);
    EXPECT_EQ(readItem(), record);
    EXPECT_TRUE(account.loginData().isEmpty()); // nothing while not signed in

    // Older still: the e-mail in the clear and only the password enciphered.
    const QByteArray password("hunter2");
    const QByteArray passwordPad = Keychain::randomBytes(password.size());
    storeSettled(passwordPad);
    account.setEmailAndPassword("old@example.org",
                                QString::fromLatin1(Keychain::encrypt(password, passwordPad).toBase64()));
    const QByteArray moved = Keychain::credentialRecord({"old@example.org", "hunter2"}).toUtf8();
    EXPECT_EQ(itemOnceItIs(moved), moved);

    // Saving switched off removes the item.
    CapturedWarnings captured;
    account.setSavePasswordEnabled(false);
    EXPECT_TRUE(readItem().isEmpty());
    EXPECT_EQ(takeWarnings("Restoring password failed: "), 1);
}

// The move reads the pad, then writes the record: a removal (saving switched off) or a newer
// credential asked for in between stays what the item holds.
TEST(KeychainItem, WhatIsAskedForWhileTheMoveWaitsForItsPadIsNotUndone)
{
    const QByteArray record = Keychain::credentialRecord({"old@example.org", "hunter2"}).toUtf8();
    const QByteArray newer = Keychain::credentialRecord({"new@example.org", "n3wer"}).toUtf8();
    const struct
    {
        const char* what;
        std::function<void(AccountManager&)> meanwhile;
        QByteArray kept;
    } cases[] = {
        {"saving switched off", [](AccountManager& account) { account.setSavePasswordEnabled(false); }, {}},
        {"a sign-in saved", [&](AccountManager&) { Keychain::writeBytes(newer); }, newer},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const QByteArray pad = Keychain::randomBytes(record.size());
        storeSettled(pad);
        AccountManager account{std::make_unique<NoService>()};
        account.setSavePasswordEnabled(true);
        account.setLoginData(QString::fromLatin1(Keychain::encrypt(record, pad).toBase64()));
        c.meanwhile(account);
        // A write made from the pad's answer would be asked for before the first read answers, and
        // so be seen by the second.
        EXPECT_EQ(readItem(), c.kept);
        EXPECT_EQ(readItem(), c.kept);
    }
}
