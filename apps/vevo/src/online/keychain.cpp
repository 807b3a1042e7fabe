#include "online/keychain.hpp"

#include "online/keychain_jobs.hpp"

#include <QRandomGenerator>

namespace Tavrin::Selvo::Vevo::Keychain
{

const QString key = QStringLiteral("selvo VEVO");

namespace
{

KeychainJobs::Request itemJob(KeychainJobs::Kind kind, const char* failure, const QByteArray& data = {})
{
    KeychainJobs::Request request;
    request.kind = kind;
    request.service = key;
    request.key = key;
    request.data = data;
    request.failureWarning = QString::fromLatin1(failure);
    request.missingIsFailure = true;
    return request;
}

// A pad that fits the enciphered bytes: the item as bytes, unless it already holds a record.
QByteArray padFor(const QByteArray& enciphered, const QByteArray& item)
{
    if (item.size() != enciphered.size() || !parseCredentialRecord(QString::fromUtf8(item)).isEmpty())
    {
        return {};
    }
    return item;
}

// Counts the writes and removals asked for (GUI thread only). The jobs run in the order they were
// asked for; a write decided from an answer joins the queue behind whatever was asked meanwhile.
quint64 changesAsked = 0;

// Deciphers with the item as the pad, once the keychain has answered, and stores what `record`
// makes of the deciphered bytes; nothing when the pad does not fit, or when the item was written
// or removed after the pad was read (a sign-in saved, saving switched off): the move would write
// back what was just replaced or removed.
void moveWithPad(const QByteArray& enciphered, std::function<QByteArray(const QByteArray&)> record)
{
    if (enciphered.isEmpty())
    {
        return;
    }
    readBytes(nullptr,
              [enciphered, record = std::move(record), asked = changesAsked](const QByteArray& item)
              {
                  if (changesAsked != asked)
                  {
                      return;
                  }
                  const QByteArray pad = padFor(enciphered, item);
                  if (pad.isEmpty())
                  {
                      return;
                  }
                  const QByteArray made = record(decrypt(enciphered, pad));
                  if (!made.isEmpty())
                  {
                      writeBytes(made);
                  }
              });
}

} // namespace

void read(QObject* context, std::function<void(const QString&)> done)
{
    readBytes(context, [done = std::move(done)](const QByteArray& bytes) { done(QString::fromUtf8(bytes)); });
}

void readBytes(QObject* context, std::function<void(const QByteArray&)> done)
{
    KeychainJobs::start(itemJob(KeychainJobs::Kind::Read, "Restoring password failed: "), context,
                        [done = std::move(done)](const KeychainJobs::Answer& answer)
                        { done(answer.result == KeychainJobs::Answer::Done ? answer.data : QByteArray()); });
}

void write(const QString& text)
{
    writeBytes(text.toUtf8());
}

void writeBytes(const QByteArray& data)
{
    ++changesAsked;
    KeychainJobs::start(itemJob(KeychainJobs::Kind::Write, "Storing password failed: ", data), nullptr);
}

void remove()
{
    ++changesAsked;
    KeychainJobs::start(itemJob(KeychainJobs::Kind::Remove, "Deleting password failed: "), nullptr);
}

QByteArray randomBytes(qint64 size)
{
    QByteArray bytes;
    if (size <= 0)
    {
        return bytes;
    }
    bytes.resize(size);
    QRandomGenerator* random = QRandomGenerator::system();
    for (qint64 i = 0; i < size; ++i)
    {
        bytes[i] = static_cast<char>(random->bounded(256));
    }
    return bytes;
}

QByteArray encrypt(const QByteArray& data, const QByteArray& pad)
{
    Q_ASSERT(pad.size() >= data.size());
    QByteArray result(data.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
    {
        result[i] = static_cast<char>(data[i] ^ pad[i]);
    }
    return result;
}

QByteArray decrypt(const QByteArray& data, const QByteArray& pad)
{
    return encrypt(data, pad);
}

QString credentialRecord(const Credential& credential)
{
    // Two substitutions, so that a "%" in the e-mail or the password is never read as a marker.
    return QStringLiteral("%1,%2%3").arg(credential.email.size()).arg(credential.email, credential.password);
}

Credential parseCredentialRecord(const QString& record)
{
    const qsizetype comma = record.indexOf(u',');
    if (comma < 0)
    {
        return {};
    }
    bool ok = false;
    const qsizetype length = record.left(comma).toLongLong(&ok);
    // Compared with what follows the comma, so that no length, however large, overflows a sum.
    if (!ok || length < 0 || length > record.size() - comma - 1)
    {
        return {};
    }
    return {record.mid(comma + 1, length), record.mid(comma + 1 + length)};
}

void moveEncipheredRecord(const QByteArray& enciphered)
{
    moveWithPad(enciphered,
                [](const QByteArray& record) {
                    return parseCredentialRecord(QString::fromUtf8(record)).isEmpty() ? QByteArray() : record;
                });
}

void moveEncipheredPassword(const QString& email, const QByteArray& encipheredPassword)
{
    moveWithPad(encipheredPassword,
                [email](const QByteArray& password) {
                    return credentialRecord({email, QString::fromUtf8(password)}).toUtf8();
                });
}

} // namespace Tavrin::Selvo::Vevo::Keychain
