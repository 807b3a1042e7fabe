#pragma once
// What the account manager needs of the outside sign-in service: a sign-in page that can be
// loaded, that checks a saved sign-in and signs out, and that reports back by signals. The
// program's service is the web sign-in of the account role; tests script their own.

#include <QObject>
#include <QSize>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

class AccountService : public QObject
{
    Q_OBJECT

public:
    // What the user let the application keep from earlier sign-ins; the credential itself stays
    // in the keychain item.
    struct SavedSignIn
    {
        bool remember = true;
        // False while the user has not been asked: a credential then waits in memory for the
        // answer instead of being saved.
        bool decided = true;
    };

    using QObject::QObject;

    // Loads the sign-in page into a view of the given size; answers with ready().
    virtual void load(QSize viewSize) = 0;
    // Checks the saved sign-in in the background; answers with signedIn() (and later
    // accountInfo()) or refused().
    virtual void checkSavedSignIn(const SavedSignIn& saved) = 0;
    virtual void signOut() = 0;
    // Asks the signed-in page to repeat the account check; answers with accountChecked() unless no
    // sign-in is stored.
    virtual void update() {}
    // The user's saving choice changed (or was first made).
    virtual void setSavedSignIn(const SavedSignIn&) {}
    // Whether a credential typed into a successful sign-in waits for the user's saving answer.
    virtual bool credentialAwaitsAnswer() const { return false; }

Q_SIGNALS:
    void ready();
    // The argument is left from an older seam and no longer read: sign-in data lives only in the
    // keychain.
    void signedIn(const QString& loginData);
    void refused();
    void accountInfo(const QString& accountName);
    void signedOut();
    // No valid sign-in was found and the sign-in page is now shown.
    void signInShown();
    // An account check's outcome: whether the sign-in still holds and the account record's JSON
    // (empty when none came).
    void accountChecked(bool auth, const QByteArray& accountJson);
};

} // namespace Tavrin::Selvo::Vevo
