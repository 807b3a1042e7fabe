#include "identity_provider.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

namespace Tavrin::Selvo::OnlineStandin
{

struct IdentityProvider::Pending
{
    QString redirectUri;
    QString state;
    QString codeChallenge;
    QString scope;
    QString nonce;
    qint64 expires = 0;
};

struct IdentityProvider::Code
{
    Pending request;
    qint64 authTime = 0;
    qint64 expires = 0;
};

struct IdentityProvider::Grant
{
    QString scope;
    qint64 authTime = 0;

    QJsonObject toJson() const
    {
        return {{QStringLiteral("scope"), scope}, {QStringLiteral("authTime"), authTime}};
    }
    static Grant fromJson(const QJsonObject& object)
    {
        return {object.value(QStringLiteral("scope")).toString(),
                qint64(object.value(QStringLiteral("authTime")).toDouble())};
    }
};

namespace
{

constexpr auto authorityPath = "/id";
constexpr auto accountPath = "/app/api/v1/account/";
constexpr auto accessAudience = "app-api-gateway";
constexpr qint64 requestSeconds = 600;
constexpr qint64 codeSeconds = 60;
constexpr qint64 idTokenSeconds = 300;

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

QString randomToken()
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(base64Url(bytes));
}

QString tokenHash(const QString& token)
{
    return QString::fromLatin1(sha256(token.toUtf8()).toHex());
}

bool sameText(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    unsigned char difference = x.size() == y.size() ? 0 : 1;
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i)
    {
        difference |= static_cast<unsigned char>(x[i] ^ y[i]);
    }
    return difference == 0;
}

QUrlQuery formFields(const QHttpServerRequest& request)
{
    return QUrlQuery(QString::fromUtf8(QByteArray(request.body()).replace('+', ' ')));
}

QString field(const QUrlQuery& query, const char* name)
{
    return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

Answer json(int status, const QJsonObject& object)
{
    Answer answer{status, QJsonDocument(object).toJson(QJsonDocument::Compact)};
    answer.headers = {{"Cache-Control", "no-store"}, {"Pragma", "no-cache"}};
    return answer;
}

Answer oauthError(const char* error, int status = 400)
{
    return json(status, {{QStringLiteral("error"), QString::fromLatin1(error)}});
}

Answer page(int status, const QString& title, const QString& body)
{
    const QString html =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                       "<body><h1>%1</h1>%2</body></html>")
            .arg(title.toHtmlEscaped(), body);
    return {status, html.toUtf8(), "text/html; charset=utf-8"};
}

Answer redirect(const QString& target, const QList<QPair<QString, QString>>& items)
{
    QUrl url(target);
    QUrlQuery query(url);
    for (const auto& [key, value] : items)
    {
        if (!value.isEmpty())
        {
            query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
        }
    }
    url.setQuery(query);
    Answer answer{302, {}, "text/plain"};
    answer.headers = {{"Location", url.toEncoded()}, {"Cache-Control", "no-store"}};
    return answer;
}

bool scopeHas(const QString& scope, const QString& item)
{
    return scope.split(u' ', Qt::SkipEmptyParts).contains(item);
}

} // namespace

IdentityConfig readIdentityConfig(const QJsonObject& object)
{
    IdentityConfig config;
    config.email = object.value(QStringLiteral("email")).toString(config.email);
    config.password = object.value(QStringLiteral("password")).toString(config.password);
    config.name = object.value(QStringLiteral("name")).toString(config.name);
    config.uid = qint64(object.value(QStringLiteral("uid")).toDouble(double(config.uid)));
    config.accessTokenSeconds =
        object.value(QStringLiteral("accessTokenSeconds")).toInt(config.accessTokenSeconds);
    config.authAgeSeconds = qint64(object.value(QStringLiteral("authAgeSeconds")).toDouble(0));
    return config;
}

std::unique_ptr<IdentityProvider> IdentityProvider::create(IdentityConfig config, const QString& dataDir)
{
    const QString folder = dataDir + QStringLiteral("/identity");
    if (!QDir().mkpath(folder))
    {
        return nullptr;
    }
    auto key = SigningKey::loadOrCreate(folder + QStringLiteral("/signing-key.pem"));
    if (!key)
    {
        return nullptr;
    }
    std::unique_ptr<IdentityProvider> provider(
        new IdentityProvider(std::move(config), folder, std::move(key)));
    provider->loadState();
    return provider;
}

IdentityProvider::IdentityProvider(IdentityConfig config, QString dataDir, std::unique_ptr<SigningKey> key)
    : m_config(std::move(config)), m_dataDir(std::move(dataDir)), m_key(std::move(key))
{
}

IdentityProvider::~IdentityProvider() = default;

bool IdentityProvider::handles(const QString& path)
{
    return path.startsWith(QLatin1String(authorityPath) + u'/') || path == QLatin1String(accountPath);
}

Answer IdentityProvider::answer(const QHttpServerRequest& request, const QString& baseUrl)
{
    const QString authority = baseUrl + QLatin1String(authorityPath);
    const QString path = request.url().path(QUrl::FullyDecoded).mid(qsizetype(strlen(authorityPath)));
    const auto method = request.method();
    using Method = QHttpServerRequest::Method;
    // The application's pages send their origin as "qrc:" (loaded as qrc:/…) or with the host of
    // their redirect addresses; no other origin is answered.
    const QByteArray origin = request.value("Origin");
    const bool fromPages = origin == pagesOrigin || origin == "qrc:";

    Answer result;
    if (method == Method::Options)
    {
        result = {204, {}, "text/plain"};
        if (fromPages)
        {
            result.headers = {{"Access-Control-Allow-Methods", "GET, POST"},
                              {"Access-Control-Allow-Headers", "Authorization, Content-Type"},
                              {"Access-Control-Max-Age", "600"}};
        }
    }
    else if (request.url().path() == QLatin1String(accountPath) && method == Method::Get)
    {
        result = account(request, authority);
    }
    else if (path == u"/.well-known/openid-configuration" && method == Method::Get)
    {
        result = discovery(authority);
    }
    else if (path == u"/.well-known/openid-configuration/jwks" && method == Method::Get)
    {
        result = json(200, {{QStringLiteral("keys"), QJsonArray{m_key->publicJwk()}}});
    }
    else if (path == u"/connect/authorize" && method == Method::Get)
    {
        result = authorize(request, authority);
    }
    else if (path == u"/account/login" && method == Method::Post)
    {
        result = login(request, authority);
    }
    else if (path == u"/connect/token" && method == Method::Post)
    {
        result = token(request, authority);
    }
    else if (path == u"/connect/revocation" && method == Method::Post)
    {
        result = revocation(request);
    }
    else if (path == u"/connect/endsession" && method == Method::Get)
    {
        result = endSession(request);
    }
    else if (path == u"/identity/account/register" && method == Method::Get)
    {
        result = page(200, QStringLiteral("Register"),
                      QStringLiteral("<p>Accounts of the stand-in are made in its configuration.</p>"));
    }
    else if (path == u"/identity/account/forgetpassword" && method == Method::Get)
    {
        result = page(200, QStringLiteral("Forgot password"),
                      QStringLiteral("<p>The stand-in's password is in its configuration.</p>"));
    }
    else
    {
        result = json(404, {{QStringLiteral("message"), QStringLiteral("Not found")}});
    }
    if (fromPages)
    {
        result.addHeader("Access-Control-Allow-Origin", origin);
    }
    result.addHeader("Vary", "Origin");
    return result;
}

Answer IdentityProvider::discovery(const QString& authority) const
{
    const auto endpoint = [&](const char* path) { return authority + QLatin1String(path); };
    return json(
        200, {{QStringLiteral("issuer"), authority},
              {QStringLiteral("authorization_endpoint"), endpoint("/connect/authorize")},
              {QStringLiteral("token_endpoint"), endpoint("/connect/token")},
              {QStringLiteral("jwks_uri"), endpoint("/.well-known/openid-configuration/jwks")},
              {QStringLiteral("end_session_endpoint"), endpoint("/connect/endsession")},
              {QStringLiteral("revocation_endpoint"), endpoint("/connect/revocation")},
              {QStringLiteral("scopes_supported"),
               QJsonArray{QStringLiteral("openid"), QStringLiteral("offline_access"),
                          QString::fromLatin1(accessAudience)}},
              {QStringLiteral("response_types_supported"), QJsonArray{QStringLiteral("code")}},
              {QStringLiteral("grant_types_supported"),
               QJsonArray{QStringLiteral("authorization_code"), QStringLiteral("refresh_token")}},
              {QStringLiteral("subject_types_supported"), QJsonArray{QStringLiteral("public")}},
              {QStringLiteral("id_token_signing_alg_values_supported"), QJsonArray{QStringLiteral("RS256")}},
              {QStringLiteral("code_challenge_methods_supported"), QJsonArray{QStringLiteral("S256")}},
              {QStringLiteral("token_endpoint_auth_methods_supported"), QJsonArray{QStringLiteral("none")}}});
}

Answer IdentityProvider::authorize(const QHttpServerRequest& request, const QString& authority)
{
    const QUrlQuery query(request.url());
    const QString redirectUri = field(query, "redirect_uri");
    // An unknown client or redirect address is never redirected to: the error stays here.
    if (field(query, "client_id") != QLatin1String(clientId))
    {
        return page(400, QStringLiteral("Unknown client"), {});
    }
    if (redirectUri != QLatin1String(signInCallback) && redirectUri != QLatin1String(silentCallback))
    {
        return page(400, QStringLiteral("Unregistered redirect address"), {});
    }
    const QString state = field(query, "state");
    if (field(query, "response_type") != u"code")
    {
        return redirect(redirectUri, {{QStringLiteral("error"), QStringLiteral("unsupported_response_type")},
                                      {QStringLiteral("state"), state}});
    }
    const QString challenge = field(query, "code_challenge");
    if (challenge.isEmpty() || field(query, "code_challenge_method") != u"S256")
    {
        return redirect(redirectUri,
                        {{QStringLiteral("error"), QStringLiteral("invalid_request")},
                         {QStringLiteral("error_description"), QStringLiteral("PKCE with S256 is required")},
                         {QStringLiteral("state"), state}});
    }
    const QString scope = field(query, "scope");
    if (!scopeHas(scope, QStringLiteral("openid")))
    {
        return redirect(redirectUri, {{QStringLiteral("error"), QStringLiteral("invalid_scope")},
                                      {QStringLiteral("state"), state}});
    }
    if (field(query, "prompt") == u"none")
    {
        // The stand-in keeps no browser session: a silent request always needs the user.
        return redirect(redirectUri, {{QStringLiteral("error"), QStringLiteral("login_required")},
                                      {QStringLiteral("state"), state}});
    }
    m_pending.removeIf([](const auto& entry) { return entry.value()->expires < now(); });
    m_codes.removeIf([](const auto& entry) { return entry.value()->expires < now(); });
    const QString id = randomToken();
    m_pending.insert(id, std::make_shared<Pending>(Pending{redirectUri, state, challenge, scope,
                                                           field(query, "nonce"), now() + requestSeconds}));
    return form(id, authority, {}, false);
}

Answer IdentityProvider::form(const QString& requestId, const QString& authority, const QString& email,
                              bool failed) const
{
    QString body;
    if (failed)
    {
        body += QStringLiteral("<p id=\"error\">The e-mail address or the password is wrong.</p>");
    }
    body += QStringLiteral(
                "<form method=\"post\" action=\"%1/account/login\">"
                "<input type=\"hidden\" name=\"request\" value=\"%2\">"
                "<p><label for=\"Input_Email\">E-mail</label> "
                "<input id=\"Input_Email\" name=\"Input_Email\" type=\"email\" value=\"%3\" autofocus></p>"
                "<p><label for=\"Input_Password\">Password</label> "
                "<input id=\"Input_Password\" name=\"Input_Password\" type=\"password\"></p>"
                "<p><button id=\"Login\" type=\"submit\">Sign in</button></p></form>"
                "<p><a href=\"%1/identity/account/register\">Register</a> "
                "<a href=\"%1/identity/account/forgetpassword\">Forgot your password?</a></p>")
                .arg(authority.toHtmlEscaped(), requestId.toHtmlEscaped(), email.toHtmlEscaped());
    return page(200, QStringLiteral("Sign in"), body);
}

Answer IdentityProvider::login(const QHttpServerRequest& request, const QString& authority)
{
    const QUrlQuery fields = formFields(request);
    const QString id = field(fields, "request");
    const auto pending = m_pending.value(id);
    if (!pending || pending->expires < now())
    {
        m_pending.remove(id);
        return page(400, QStringLiteral("The sign-in request has expired"), {});
    }
    const QString email = field(fields, "Input_Email");
    const bool valid = email.compare(m_config.email, Qt::CaseInsensitive) == 0 &&
                       sameText(field(fields, "Input_Password"), m_config.password);
    if (!valid)
    {
        return form(id, authority, email, true);
    }
    m_pending.remove(id);
    const QString code = randomToken();
    m_codes.insert(
        code, std::make_shared<Code>(Code{*pending, now() - m_config.authAgeSeconds, now() + codeSeconds}));
    return redirect(pending->redirectUri,
                    {{QStringLiteral("code"), code}, {QStringLiteral("state"), pending->state}});
}

Answer IdentityProvider::token(const QHttpServerRequest& request, const QString& authority)
{
    const QUrlQuery fields = formFields(request);
    if (field(fields, "client_id") != QLatin1String(clientId))
    {
        return oauthError("invalid_client", 401);
    }
    const QString grantType = field(fields, "grant_type");
    if (grantType == u"authorization_code")
    {
        // A code is good for one attempt, right or wrong.
        const auto code = m_codes.take(field(fields, "code"));
        const QString verifier = field(fields, "code_verifier");
        if (!code || code->expires < now() || field(fields, "redirect_uri") != code->request.redirectUri ||
            verifier.size() < 43 || verifier.size() > 128 ||
            !sameText(QString::fromLatin1(base64Url(sha256(verifier.toLatin1()))),
                      code->request.codeChallenge))
        {
            return oauthError("invalid_grant");
        }
        return tokens({code->request.scope, code->authTime}, code->request.nonce, authority);
    }
    if (grantType == u"refresh_token")
    {
        const QString hash = tokenHash(field(fields, "refresh_token"));
        if (!m_refreshTokens.contains(hash))
        {
            return oauthError("invalid_grant");
        }
        // Each refresh token is used once; the answer carries its successor.
        const Grant grant = Grant::fromJson(m_refreshTokens.take(hash));
        return tokens(grant, {}, authority);
    }
    return oauthError("unsupported_grant_type");
}

Answer IdentityProvider::tokens(const Grant& grant, const QString& nonce, const QString& authority)
{
    const qint64 issued = now();
    const QString subject = QString::number(m_config.uid);
    const QJsonObject access{{QStringLiteral("iss"), authority},
                             {QStringLiteral("aud"), QString::fromLatin1(accessAudience)},
                             {QStringLiteral("client_id"), QString::fromLatin1(clientId)},
                             {QStringLiteral("sub"), subject},
                             {QStringLiteral("scope"), grant.scope},
                             {QStringLiteral("iat"), issued},
                             {QStringLiteral("nbf"), issued},
                             {QStringLiteral("exp"), issued + m_config.accessTokenSeconds},
                             {QStringLiteral("auth_time"), grant.authTime},
                             {QStringLiteral("jti"), randomToken()}};
    QJsonObject identity{{QStringLiteral("iss"), authority},
                         {QStringLiteral("aud"), QString::fromLatin1(clientId)},
                         {QStringLiteral("sub"), subject},
                         {QStringLiteral("iat"), issued},
                         {QStringLiteral("exp"), issued + idTokenSeconds},
                         {QStringLiteral("auth_time"), grant.authTime},
                         {QStringLiteral("amr"), QJsonArray{QStringLiteral("pwd")}},
                         {QStringLiteral("name"), m_config.name}};
    if (!nonce.isEmpty())
    {
        identity.insert(QStringLiteral("nonce"), nonce);
    }
    QJsonObject body{{QStringLiteral("access_token"), QString::fromLatin1(m_key->sign(access))},
                     {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                     {QStringLiteral("expires_in"), m_config.accessTokenSeconds},
                     {QStringLiteral("id_token"), QString::fromLatin1(m_key->sign(identity))},
                     {QStringLiteral("scope"), grant.scope}};
    if (scopeHas(grant.scope, QStringLiteral("offline_access")))
    {
        const QString refresh = randomToken();
        m_refreshTokens.insert(tokenHash(refresh), grant.toJson());
        body.insert(QStringLiteral("refresh_token"), refresh);
    }
    saveState();
    return json(200, body);
}

Answer IdentityProvider::revocation(const QHttpServerRequest& request)
{
    const QUrlQuery fields = formFields(request);
    if (field(fields, "client_id") != QLatin1String(clientId))
    {
        return oauthError("invalid_client", 401);
    }
    const QString token = field(fields, "token");
    if (const auto claims = m_key->verify(token.toLatin1()))
    {
        m_revoked.insert(claims->value(QStringLiteral("jti")).toString());
    }
    else
    {
        m_refreshTokens.remove(tokenHash(token));
    }
    saveState();
    // Unknown tokens are no error for revocation.
    return {200, {}, "text/plain"};
}

Answer IdentityProvider::endSession(const QHttpServerRequest& request)
{
    const QUrlQuery query(request.url());
    const QString target = field(query, "post_logout_redirect_uri");
    if (!target.isEmpty() && target != QLatin1String(signOutCallback))
    {
        return page(400, QStringLiteral("Unregistered sign-out address"), {});
    }
    // The sign-in ends everywhere: its refresh tokens go.
    if (m_key->verify(field(query, "id_token_hint").toLatin1()))
    {
        m_refreshTokens.clear();
        saveState();
    }
    if (target.isEmpty())
    {
        return page(200, QStringLiteral("Signed out"), {});
    }
    return redirect(target, {{QStringLiteral("state"), field(query, "state")}});
}

Answer IdentityProvider::account(const QHttpServerRequest& request, const QString& authority) const
{
    const QByteArray header = request.value("Authorization");
    const auto claims = header.startsWith("Bearer ") ? m_key->verify(header.mid(7)) : std::nullopt;
    if (!claims || claims->value(QStringLiteral("iss")).toString() != authority ||
        claims->value(QStringLiteral("aud")).toString() != QLatin1String(accessAudience) ||
        qint64(claims->value(QStringLiteral("exp")).toDouble()) <= now() ||
        m_revoked.contains(claims->value(QStringLiteral("jti")).toString()))
    {
        Answer refused = json(401, {{QStringLiteral("message"), QStringLiteral("Unauthorized")}});
        refused.addHeader("WWW-Authenticate", "Bearer");
        return refused;
    }
    return json(200,
                {{QStringLiteral("name"), m_config.name}, {QStringLiteral("uid"), double(m_config.uid)}});
}

void IdentityProvider::loadState()
{
    QFile file(m_dataDir + QStringLiteral("/state.json"));
    if (!file.open(QIODevice::ReadOnly))
    {
        return;
    }
    const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject refresh = state.value(QStringLiteral("refresh")).toObject();
    for (auto it = refresh.begin(); it != refresh.end(); ++it)
    {
        m_refreshTokens.insert(it.key(), it.value().toObject());
    }
    for (const QJsonValue& id : state.value(QStringLiteral("revoked")).toArray())
    {
        m_revoked.insert(id.toString());
    }
}

void IdentityProvider::saveState() const
{
    QJsonObject refresh;
    for (auto it = m_refreshTokens.begin(); it != m_refreshTokens.end(); ++it)
    {
        refresh.insert(it.key(), it.value());
    }
    QJsonArray revoked;
    for (const QString& id : m_revoked)
    {
        revoked.append(id);
    }
    QSaveFile out(m_dataDir + QStringLiteral("/state.json"));
    const QByteArray text =
        QJsonDocument(QJsonObject{{QStringLiteral("refresh"), refresh}, {QStringLiteral("revoked"), revoked}})
            .toJson(QJsonDocument::Compact);
    if (out.open(QIODevice::WriteOnly))
    {
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        out.write(text);
        out.commit();
    }
}

} // namespace Tavrin::Selvo::OnlineStandin
