#include "signing_key.hpp"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace Tavrin::Selvo::OnlineStandin
{

struct SigningKey::Key
{
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

namespace
{

QByteArray bigNumber(EVP_PKEY* pkey, const char* name)
{
    BIGNUM* number = nullptr;
    if (EVP_PKEY_get_bn_param(pkey, name, &number) != 1)
    {
        return {};
    }
    QByteArray bytes(BN_num_bytes(number), Qt::Uninitialized);
    BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
    BN_free(number);
    return bytes;
}

std::optional<QByteArray> fromBase64Url(const QByteArray& text)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals |
                                                 QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
    {
        return std::nullopt;
    }
    return decoded.decoded;
}

} // namespace

QByteArray base64Url(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::unique_ptr<SigningKey> SigningKey::loadOrCreate(const QString& pemFile)
{
    auto key = std::make_unique<Key>();
    QFile file(pemFile);
    if (file.open(QIODevice::ReadOnly))
    {
        const QByteArray pem = file.readAll();
        BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
        key->pkey = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
    }
    if (!key->pkey)
    {
        key->pkey = EVP_RSA_gen(2048);
        if (!key->pkey)
        {
            return nullptr;
        }
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PrivateKey(bio, key->pkey, nullptr, nullptr, 0, nullptr, nullptr);
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        const QByteArray pem(data, size);
        BIO_free(bio);
        QDir().mkpath(QFileInfo(pemFile).path());
        QSaveFile out(pemFile);
        if (!out.open(QIODevice::WriteOnly) ||
            !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
            out.write(pem) != pem.size() || !out.commit())
        {
            return nullptr;
        }
    }
    return std::unique_ptr<SigningKey>(new SigningKey(std::move(key)));
}

SigningKey::SigningKey(std::unique_ptr<Key> key) : m_key(std::move(key))
{
    m_keyId = QString::fromLatin1(base64Url(sha256(bigNumber(m_key->pkey, OSSL_PKEY_PARAM_RSA_N))).left(16));
}

SigningKey::~SigningKey() = default;

QJsonObject SigningKey::publicJwk() const
{
    return {
        {QStringLiteral("kty"), QStringLiteral("RSA")},
        {QStringLiteral("use"), QStringLiteral("sig")},
        {QStringLiteral("alg"), QStringLiteral("RS256")},
        {QStringLiteral("kid"), m_keyId},
        {QStringLiteral("n"), QString::fromLatin1(base64Url(bigNumber(m_key->pkey, OSSL_PKEY_PARAM_RSA_N)))},
        {QStringLiteral("e"), QString::fromLatin1(base64Url(bigNumber(m_key->pkey, OSSL_PKEY_PARAM_RSA_E)))}};
}

QByteArray SigningKey::sign(const QJsonObject& claims) const
{
    const QJsonObject header{{QStringLiteral("alg"), QStringLiteral("RS256")},
                             {QStringLiteral("typ"), QStringLiteral("JWT")},
                             {QStringLiteral("kid"), m_keyId}};
    const QByteArray input = base64Url(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.' +
                             base64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    size_t size = 0;
    QByteArray signature;
    if (EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, m_key->pkey) == 1 &&
        EVP_DigestSign(context, nullptr, &size, reinterpret_cast<const unsigned char*>(input.constData()),
                       size_t(input.size())) == 1)
    {
        signature.resize(qsizetype(size));
        if (EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                           reinterpret_cast<const unsigned char*>(input.constData()),
                           size_t(input.size())) != 1)
        {
            signature.clear();
        }
        signature.resize(qsizetype(size));
    }
    EVP_MD_CTX_free(context);
    return input + '.' + base64Url(signature);
}

std::optional<QJsonObject> SigningKey::verify(const QByteArray& token) const
{
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() != 3)
    {
        return std::nullopt;
    }
    const auto header = fromBase64Url(parts[0]);
    const auto payload = fromBase64Url(parts[1]);
    const auto signature = fromBase64Url(parts[2]);
    if (!header || !payload || !signature ||
        QJsonDocument::fromJson(*header).object().value(QStringLiteral("alg")).toString() != u"RS256")
    {
        return std::nullopt;
    }
    const QByteArray input = parts[0] + '.' + parts[1];
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool valid =
        EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, m_key->pkey) == 1 &&
        EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature->constData()),
                         size_t(signature->size()), reinterpret_cast<const unsigned char*>(input.constData()),
                         size_t(input.size())) == 1;
    EVP_MD_CTX_free(context);
    const QJsonDocument claims = QJsonDocument::fromJson(*payload);
    if (!valid || !claims.isObject())
    {
        return std::nullopt;
    }
    return claims.object();
}

} // namespace Tavrin::Selvo::OnlineStandin
