#include "online/keychain.hpp"

#include <QEventLoop>
#include <QRandomGenerator>
#include <QtDebug>
#include <qt6keychain/keychain.h>

#include <memory>

namespace Tavrin::Selvo::Vevo::Keychain
{

const QString key = QStringLiteral("selvo VEVO");

namespace
{

// The whole job, for the read's text or bytes; empty after an error.
std::unique_ptr<QKeychain::ReadPasswordJob> finishedRead()
{
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(key);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    QEventLoop loop;
    QObject::connect(job.get(), &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();
    if (job->error() != QKeychain::NoError)
    {
        qWarning().noquote() << "Restoring password failed: " + job->errorString().toLocal8Bit();
    }
    return job;
}

void startAndForget(QKeychain::Job* job, const char* failure)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [failure](QKeychain::Job* finished)
                     {
                         if (finished->error() != QKeychain::NoError)
                         {
                             qWarning().noquote() << QString::fromLatin1(failure) + finished->errorString();
                         }
                     });
    job->start();
}

// A pad that fits the enciphered bytes: the item as bytes, unless it already holds a record.
QByteArray padFor(const QByteArray& enciphered)
{
    if (enciphered.isEmpty())
    {
        return {};
    }
    const QByteArray pad = readBytes();
    if (pad.size() != enciphered.size() || !parseCredentialRecord(QString::fromUtf8(pad)).isEmpty())
    {
        return {};
    }
    return pad;
}

} // namespace

QString read()
{
    const auto job = finishedRead();
    return job->error() == QKeychain::NoError ? QString::fromUtf8(job->binaryData()) : QString();
}

QByteArray readBytes()
{
    const auto job = finishedRead();
    return job->error() == QKeychain::NoError ? job->binaryData() : QByteArray();
}

void write(const QString& text)
{
    writeBytes(text.toUtf8());
}

void writeBytes(const QByteArray& data)
{
    auto* job = new QKeychain::WritePasswordJob(key);
    job->setBinaryData(data);
    startAndForget(job, "Storing password failed: ");
}

void remove()
{
    startAndForget(new QKeychain::DeletePasswordJob(key), "Deleting password failed: ");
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

bool moveEncipheredRecord(const QByteArray& enciphered)
{
    const QByteArray pad = padFor(enciphered);
    if (pad.isEmpty())
    {
        return false;
    }
    const QByteArray record = decrypt(enciphered, pad);
    if (parseCredentialRecord(QString::fromUtf8(record)).isEmpty())
    {
        return false;
    }
    writeBytes(record);
    return true;
}

bool moveEncipheredPassword(const QString& email, const QByteArray& encipheredPassword)
{
    const QByteArray pad = padFor(encipheredPassword);
    if (pad.isEmpty())
    {
        return false;
    }
    write(credentialRecord({email, QString::fromUtf8(decrypt(encipheredPassword, pad))}));
    return true;
}

} // namespace Tavrin::Selvo::Vevo::Keychain
