// The online stand-in's identity provider and account API, spoken to as the sign-in pages do:
// discovery, the sign-in form, the code flow with PKCE, refresh, revocation and end session.

#include "standin_fixture.hpp"

#include <signing_key.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;
using Testing::waitUntil;

namespace
{

constexpr auto clientId = "ludiq-ypwc-onw";
constexpr auto callback = "qrc://localhost/signin-callback.html";
constexpr auto verifier = "a-code-verifier-of-the-pages-that-is-long-enough-0123456789";

struct Reply
{
    int status = 0;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    QUrlQuery locationQuery() const { return QUrlQuery(QUrl(QString::fromUtf8(headers.value("location")))); }
};

class Client
{
public:
    explicit Client(QString base) : m_base(std::move(base)) {}

    Reply get(const QString& path, const QList<QPair<QByteArray, QByteArray>>& headers = {})
    {
        return send("GET", path, {}, headers);
    }
    Reply post(const QString& path, const QUrlQuery& form,
               const QList<QPair<QByteArray, QByteArray>>& headers = {})
    {
        return send("POST", path, form.toString(QUrl::FullyEncoded).toUtf8(), headers);
    }
    Reply send(const QByteArray& verb, const QString& path, const QByteArray& body,
               const QList<QPair<QByteArray, QByteArray>>& headers = {})
    {
        QNetworkRequest request(QUrl(m_base + path));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        for (const auto& [name, value] : headers)
        {
            request.setRawHeader(name, value);
        }
        QNetworkReply* reply = m_network.sendCustomRequest(request, verb, body);
        EXPECT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        Reply result{
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(), {}};
        for (const auto& [name, value] : reply->rawHeaderPairs())
        {
            result.headers.insert(name.toLower(), value);
        }
        reply->deleteLater();
        return result;
    }

private:
    QString m_base;
    QNetworkAccessManager m_network;
};

QString challenge()
{
    return QString::fromLatin1(OnlineStandin::base64Url(OnlineStandin::sha256(verifier)));
}

QUrlQuery authorizeQuery()
{
    return QUrlQuery{{"client_id", clientId},
                     {"redirect_uri", callback},
                     {"response_type", "code"},
                     {"scope", "app-api-gateway openid offline_access"},
                     {"state", "st4te"},
                     {"nonce", "n0nce"},
                     {"code_challenge", challenge()},
                     {"code_challenge_method", "S256"}};
}

// The request id that the sign-in form carries.
QString formRequest(const QByteArray& html)
{
    const qsizetype at = html.indexOf("name=\"request\" value=\"");
    if (at < 0)
    {
        return {};
    }
    const qsizetype start = at + qsizetype(strlen("name=\"request\" value=\""));
    return QString::fromLatin1(html.mid(start, html.indexOf('"', start) - start));
}

QUrlQuery loginForm(const QString& request, const QString& password)
{
    return QUrlQuery{
        {"request", request}, {"Input_Email", "demo@selvo.example"}, {"Input_Password", password}};
}

QUrlQuery codeExchange(const QString& code)
{
    return QUrlQuery{{"grant_type", "authorization_code"},
                     {"client_id", clientId},
                     {"code", code},
                     {"redirect_uri", callback},
                     {"code_verifier", verifier}};
}

QString signIn(Client& client)
{
    const Reply form = client.get("/id/connect/authorize?" + authorizeQuery().toString(QUrl::FullyEncoded));
    const Reply back = client.post("/id/account/login", loginForm(formRequest(form.body), "vevo-demo-42"));
    EXPECT_EQ(back.status, 302);
    return back.locationQuery().queryItemValue("code");
}

QList<QPair<QByteArray, QByteArray>> bearer(const QJsonObject& tokens)
{
    return {{"Authorization", "Bearer " + tokens.value("access_token").toString().toLatin1()}};
}

} // namespace

TEST(IdentityProvider, SignsInByCodeFlowWithPkceAndServesTheAccountUntilTheTokenIsRevoked)
{
    Testing::OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    Client client(standin.baseUrl());
    const QString authority = standin.baseUrl() + "/id";

    const QJsonObject discovery = client.get("/id/.well-known/openid-configuration").json();
    EXPECT_EQ(discovery.value("issuer").toString(), authority);
    EXPECT_EQ(discovery.value("token_endpoint").toString(), authority + "/connect/token");
    EXPECT_EQ(discovery.value("code_challenge_methods_supported").toArray(), QJsonArray{"S256"});
    const QJsonObject jwk = client.get(QUrl(discovery.value("jwks_uri").toString()).path())
                                .json()
                                .value("keys")
                                .toArray()
                                .at(0)
                                .toObject();
    EXPECT_EQ(jwk.value("alg").toString(), "RS256");
    // The published key is the one in the data folder that signs the tokens.
    const auto key =
        OnlineStandin::SigningKey::loadOrCreate(standin.dataDir() + "/data/identity/signing-key.pem");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->publicJwk(), jwk);

    const Reply form = client.get("/id/connect/authorize?" + authorizeQuery().toString(QUrl::FullyEncoded));
    EXPECT_EQ(form.status, 200);
    for (const char* part : {"id=\"Input_Email\"", "id=\"Input_Password\"", "/id/identity/account/register\"",
                             "/id/identity/account/forgetpassword\""})
    {
        EXPECT_TRUE(form.body.contains(part)) << part;
    }
    const QString request = formRequest(form.body);
    const Reply wrong = client.post("/id/account/login", loginForm(request, "not-it"));
    EXPECT_EQ(wrong.status, 200);
    EXPECT_TRUE(wrong.body.contains("id=\"error\""));
    const Reply back = client.post("/id/account/login", loginForm(request, "vevo-demo-42"));
    ASSERT_EQ(back.status, 302);
    EXPECT_TRUE(back.headers.value("location").startsWith(callback));
    EXPECT_EQ(back.locationQuery().queryItemValue("state"), "st4te");
    const QString code = back.locationQuery().queryItemValue("code");

    const Reply exchanged = client.post("/id/connect/token", codeExchange(code));
    ASSERT_EQ(exchanged.status, 200) << exchanged.body.constData();
    EXPECT_EQ(exchanged.headers.value("cache-control"), "no-store");
    const QJsonObject tokens = exchanged.json();
    const auto identity = key->verify(tokens.value("id_token").toString().toLatin1());
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->value("iss").toString(), authority);
    EXPECT_EQ(identity->value("aud").toString(), clientId);
    EXPECT_EQ(identity->value("nonce").toString(), "n0nce");
    EXPECT_NEAR(identity->value("auth_time").toDouble(), double(QDateTime::currentSecsSinceEpoch()), 120);
    // A code serves once.
    EXPECT_EQ(client.post("/id/connect/token", codeExchange(code)).json().value("error").toString(),
              "invalid_grant");

    const Reply account = client.get("/app/api/v1/account/", bearer(tokens));
    ASSERT_EQ(account.status, 200);
    EXPECT_EQ(account.json(), (QJsonObject{{"name", "Demo User"}, {"uid", 42}}));

    // Refresh hands out a successor; the used refresh token is spent.
    const QUrlQuery refresh{{"grant_type", "refresh_token"},
                            {"client_id", clientId},
                            {"refresh_token", tokens.value("refresh_token").toString()}};
    const QJsonObject renewed = client.post("/id/connect/token", refresh).json();
    ASSERT_TRUE(renewed.contains("access_token"));
    EXPECT_EQ(key->verify(renewed.value("id_token").toString().toLatin1())->value("auth_time"),
              identity->value("auth_time"));
    EXPECT_EQ(client.post("/id/connect/token", refresh).status, 400);

    EXPECT_EQ(
        client
            .post("/id/connect/revocation",
                  QUrlQuery{{"client_id", clientId}, {"token", renewed.value("access_token").toString()}})
            .status,
        200);
    EXPECT_EQ(client.get("/app/api/v1/account/", bearer(renewed)).status, 401);
    EXPECT_EQ(client.get("/app/api/v1/account/", {{"Authorization", "Bearer forged.token.here"}}).status,
              401);

    // End session returns to the registered address only, and ends the refresh tokens.
    const QString hint = renewed.value("id_token").toString();
    const Reply ended =
        client.get("/id/connect/endsession?" +
                   QUrlQuery{{"id_token_hint", hint},
                             {"post_logout_redirect_uri", "qrc://localhost/signout-callback.html"},
                             {"state", "bye"}}
                       .toString(QUrl::FullyEncoded));
    ASSERT_EQ(ended.status, 302);
    EXPECT_TRUE(ended.headers.value("location").startsWith("qrc://localhost/signout-callback.html"));
    EXPECT_EQ(ended.locationQuery().queryItemValue("state"), "bye");
    const QUrlQuery refreshRenewed{{"grant_type", "refresh_token"},
                                   {"client_id", clientId},
                                   {"refresh_token", renewed.value("refresh_token").toString()}};
    EXPECT_EQ(client.post("/id/connect/token", refreshRenewed).status, 400);
    EXPECT_EQ(
        client.get("/id/connect/endsession?post_logout_redirect_uri=https%3A%2F%2Fexample.org%2F").status,
        400);

    // Nothing secret reaches the access log.
    const QByteArray log = [&]
    {
        QFile file(standin.dataDir() + "/data/access.log");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_FALSE(log.isEmpty());
    for (const QString& secret :
         {QStringLiteral("vevo-demo-42"), code, tokens.value("access_token").toString(),
          tokens.value("refresh_token").toString(), QString::fromLatin1(verifier)})
    {
        EXPECT_FALSE(log.contains(secret.toUtf8())) << secret.toStdString();
    }
}

TEST(IdentityProvider, RefusesWhatIsNotTheApplicationsOwnRequest)
{
    Testing::OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    Client client(standin.baseUrl());

    struct Case
    {
        const char* what;
        const char* key;
        const char* value; // nullptr: removed
        int status;
        const char* error; // of the redirect back; nullptr: no redirect
    };
    const Case cases[] = {
        {"another client", "client_id", "someone-else", 400, nullptr},
        {"a redirect with a trailing slash", "redirect_uri", "qrc://localhost/signin-callback.html/", 400,
         nullptr},
        {"a redirect elsewhere", "redirect_uri", "https://example.org/signin-callback.html", 400, nullptr},
        {"no PKCE", "code_challenge", nullptr, 302, "invalid_request"},
        {"plain PKCE", "code_challenge_method", "plain", 302, "invalid_request"},
        {"the implicit flow", "response_type", "token", 302, "unsupported_response_type"},
        {"no openid scope", "scope", "offline_access", 302, "invalid_scope"},
        {"a silent request without a session", "prompt", "none", 302, "login_required"},
    };
    for (const Case& c : cases)
    {
        QUrlQuery query = authorizeQuery();
        query.removeAllQueryItems(c.key);
        if (c.value)
        {
            query.addQueryItem(c.key, QString::fromLatin1(QUrl::toPercentEncoding(c.value)));
        }
        const Reply reply = client.get("/id/connect/authorize?" + query.toString(QUrl::FullyEncoded));
        EXPECT_EQ(reply.status, c.status) << c.what;
        if (c.error)
        {
            EXPECT_TRUE(reply.headers.value("location").startsWith(callback)) << c.what;
            EXPECT_EQ(reply.locationQuery().queryItemValue("error"), c.error) << c.what;
            EXPECT_EQ(reply.locationQuery().queryItemValue("state"), "st4te") << c.what;
        }
        else
        {
            EXPECT_FALSE(reply.headers.contains("location")) << c.what;
        }
    }

    // The code exchange checks the verifier, the redirect address and the client.
    const QList<QPair<const char*, QPair<const char*, const char*>>> exchanges = {
        {"a wrong verifier", {"code_verifier", "another-verifier-that-is-also-long-enough-0123456789"}},
        {"another redirect address", {"redirect_uri", "qrc://localhost/silent.html"}},
        {"another client", {"client_id", "someone-else"}},
    };
    for (const auto& [what, change] : exchanges)
    {
        QUrlQuery form = codeExchange(signIn(client));
        form.removeAllQueryItems(change.first);
        form.addQueryItem(change.first, change.second);
        const Reply reply = client.post("/id/connect/token", form);
        EXPECT_GE(reply.status, 400) << what;
        EXPECT_FALSE(reply.json().contains("access_token")) << what;
    }
    const Reply expiredRequest =
        client.post("/id/account/login", loginForm("no-such-request", "vevo-demo-42"));
    EXPECT_EQ(expiredRequest.status, 400);
}

TEST(IdentityProvider, AnswersCrossOriginOnlyToTheApplicationsPagesAndKeepsSignInsAcrossARestart)
{
    QTemporaryDir data;
    QJsonObject tokens;
    {
        OnlineStandin::StandinProcess process;
        ASSERT_TRUE(process.start(QStringLiteral(VEVO_ONLINE_STANDIN), data.path()))
            << process.output().constData();
        Client client(process.baseUrl());
        const Reply pages =
            client.send("OPTIONS", "/app/api/v1/account/", {},
                        {{"Origin", "qrc://localhost"}, {"Access-Control-Request-Headers", "authorization"}});
        EXPECT_EQ(pages.headers.value("access-control-allow-origin"), "qrc://localhost");
        EXPECT_EQ(client.get("/id/.well-known/openid-configuration", {{"Origin", "qrc:"}})
                      .headers.value("access-control-allow-origin"),
                  "qrc:");
        EXPECT_TRUE(pages.headers.value("access-control-allow-headers").contains("Authorization"));
        const Reply other =
            client.get("/id/.well-known/openid-configuration", {{"Origin", "https://example.org"}});
        EXPECT_EQ(other.status, 200);
        EXPECT_FALSE(other.headers.contains("access-control-allow-origin"));
        tokens = client.post("/id/connect/token", codeExchange(signIn(client))).json();
        ASSERT_TRUE(tokens.contains("refresh_token"));
    }
    OnlineStandin::StandinProcess process;
    ASSERT_TRUE(process.start(QStringLiteral(VEVO_ONLINE_STANDIN), data.path()))
        << process.output().constData();
    Client client(process.baseUrl());
    // A new port is a new issuer, but the key and the grants are the same.
    EXPECT_EQ(
        client
            .post("/id/connect/token", QUrlQuery{{"grant_type", "refresh_token"},
                                                 {"client_id", clientId},
                                                 {"refresh_token", tokens.value("refresh_token").toString()}})
            .status,
        200);
}
