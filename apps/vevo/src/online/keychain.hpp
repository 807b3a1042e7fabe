#pragma once
// The application's one secret item in the system keychain: the saved sign-in credential. Every
// call starts its job and returns at once (KeychainJobs): a read hands what it found to its
// callback later, from the event loop; writes and removals finish on their own, in the order they
// were asked for, so a read asked for after a write sees it. Failures are logged and otherwise
// ignored: an empty read means nothing is saved. GUI thread only.
//
// The credential exists only here: nothing from which it could be rebuilt goes to settings.ini.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

namespace Tavrin::Selvo::Vevo::Keychain
{

// The service name of every job and the key of the one item: the application's name.
extern const QString key;

// `done` gets the item (empty when there is none or it cannot be read), unless `context` is gone
// by then; without a context it always does.
void read(QObject* context, std::function<void(const QString&)> done);
void readBytes(QObject* context, std::function<void(const QByteArray&)> done);
void write(const QString& text);
void writeBytes(const QByteArray& data);
void remove();

// Bytes from the system's secure random generator; none for a size of 0 or less.
QByteArray randomBytes(qint64 size);
// Byte-wise exclusive-or with a pad at least as long as the data; its own inverse. These keep no
// secret and do not make data fit to be stored outside the keychain.
QByteArray encrypt(const QByteArray& data, const QByteArray& pad);
QByteArray decrypt(const QByteArray& data, const QByteArray& pad);

struct Credential
{
    QString email;
    QString password;
    bool isEmpty() const { return email.isEmpty() && password.isEmpty(); }
    friend bool operator==(const Credential&, const Credential&) = default;
};

// The item's text: the e-mail's length in UTF-16 code units, a comma, the e-mail, the password.
// The length comes first so that commas and "%" in either part survive.
QString credentialRecord(const Credential& credential);
// The empty credential for a text without a comma, a length that is no number or negative, or
// one that runs past the text's end.
Credential parseCredentialRecord(const QString& record);

// Earlier versions kept the record enciphered in settings.ini ("globalDeviceName", base64) with
// its pad as the keychain item. Deciphers it with the pad and stores the record as the item;
// nothing when the item already holds a record (the move was made before) or the pad does not fit.
// The move ends on its own, once the keychain has given the pad; a write or removal asked for
// before then cancels it.
void moveEncipheredRecord(const QByteArray& enciphered);
// Older still: the e-mail in the clear and the password enciphered on its own (base64) in
// settings.ini, with its pad as the item. The same move.
void moveEncipheredPassword(const QString& email, const QByteArray& encipheredPassword);

} // namespace Tavrin::Selvo::Vevo::Keychain
