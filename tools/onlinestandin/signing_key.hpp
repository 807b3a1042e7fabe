#pragma once
// The identity provider's RSA key: made once and kept as a PEM file (owner-only) in the data
// folder, so that tokens signed before a restart still verify after it. Signs and verifies
// compact JSON Web Tokens with RS256.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

namespace Tavrin::Selvo::OnlineStandin
{

QByteArray base64Url(const QByteArray& bytes);
QByteArray sha256(const QByteArray& bytes);

class SigningKey
{
public:
    // Reads the key file, or makes a 2048-bit key and writes it; nothing when neither works.
    static std::unique_ptr<SigningKey> loadOrCreate(const QString& pemFile);
    ~SigningKey();

    QString keyId() const { return m_keyId; }
    // The public key as a JSON Web Key (kty, use, alg, kid, n, e).
    QJsonObject publicJwk() const;
    // header.payload.signature, the header naming RS256 and the key id.
    QByteArray sign(const QJsonObject& claims) const;
    // The claims of a token that this key signed; nothing for anything else.
    std::optional<QJsonObject> verify(const QByteArray& token) const;

private:
    struct Key;
    explicit SigningKey(std::unique_ptr<Key> key);
    std::unique_ptr<Key> m_key;
    QString m_keyId;
};

} // namespace Tavrin::Selvo::OnlineStandin
