#pragma once
// The stand-in's identity provider and account API, for the application's sign-in pages:
//   GET  /id/.well-known/openid-configuration        discovery
//   GET  /id/.well-known/openid-configuration/jwks   the signing key (RS256)
//   GET  /id/connect/authorize                       code flow with PKCE S256: the sign-in form
//   POST /id/account/login                           the form's answer ("Input_Email",
//                                                    "Input_Password"): back to the client
//   POST /id/connect/token                           authorization_code, refresh_token
//   POST /id/connect/revocation                      access or refresh token
//   GET  /id/connect/endsession                      back to the registered sign-out address
//   GET  /id/identity/account/register, …/forgetpassword  the two pages the form links to
//   GET  /app/api/v1/account/                        the account record for a bearer token
// One client, the application's, with exact redirect addresses; origins other than the pages'
// ("qrc:" and "qrc://localhost") get no CORS headers. Refresh tokens (as hashes) and revoked token ids live
// in DATA/identity, so a restart keeps every sign-in. Tokens, codes and passwords are never logged.

#include "http_answer.hpp"
#include "signing_key.hpp"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <memory>

class QHttpServerRequest;

namespace Tavrin::Selvo::OnlineStandin
{

struct IdentityConfig
{
    QString email = QStringLiteral("demo@selvo.example");
    QString password = QStringLiteral("vevo-demo-42");
    QString name = QStringLiteral("Demo User");
    qint64 uid = 42;
    int accessTokenSeconds = 3600;
    // The sign-in's "auth_time" lies this far in the past (tests of the grace period).
    qint64 authAgeSeconds = 0;
};

// {"email", "password", "name", "uid", "accessTokenSeconds", "authAgeSeconds"}; missing members
// keep their defaults.
IdentityConfig readIdentityConfig(const QJsonObject& object);

class IdentityProvider
{
public:
    static constexpr auto clientId = "ludiq-ypwc-onw";
    static constexpr auto pagesOrigin = "qrc://localhost";
    static constexpr auto signInCallback = "qrc://localhost/signin-callback.html";
    static constexpr auto silentCallback = "qrc://localhost/silent.html";
    static constexpr auto signOutCallback = "qrc://localhost/signout-callback.html";

    // Nothing when the key cannot be read or made.
    static std::unique_ptr<IdentityProvider> create(IdentityConfig config, const QString& dataDir);
    ~IdentityProvider();

    static bool handles(const QString& path);
    // `baseUrl` is the server's own address ("http://127.0.0.1:PORT"); the authority is it + "/id".
    Answer answer(const QHttpServerRequest& request, const QString& baseUrl);

private:
    struct Pending;
    struct Code;
    struct Grant;

    IdentityProvider(IdentityConfig config, QString dataDir, std::unique_ptr<SigningKey> key);

    Answer discovery(const QString& authority) const;
    Answer authorize(const QHttpServerRequest& request, const QString& authority);
    Answer login(const QHttpServerRequest& request, const QString& authority);
    Answer token(const QHttpServerRequest& request, const QString& authority);
    Answer revocation(const QHttpServerRequest& request);
    Answer endSession(const QHttpServerRequest& request);
    Answer account(const QHttpServerRequest& request, const QString& authority) const;
    Answer tokens(const Grant& grant, const QString& nonce, const QString& authority);
    Answer form(const QString& requestId, const QString& authority, const QString& email, bool failed) const;
    void loadState();
    void saveState() const;

    IdentityConfig m_config;
    QString m_dataDir;
    std::unique_ptr<SigningKey> m_key;
    QHash<QString, std::shared_ptr<Pending>> m_pending; // by request id
    QHash<QString, std::shared_ptr<Code>> m_codes;      // by code
    QHash<QString, QJsonObject> m_refreshTokens;        // by SHA-256 of the token: the grant
    QSet<QString> m_revoked;                            // access token ids
};

} // namespace Tavrin::Selvo::OnlineStandin
