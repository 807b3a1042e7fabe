#pragma once
// Where the online services live and how to reach them. Read once from the install tree's
// share/selvo-vevo/deployment.ini; the group "Online" of the user's settings.ini may point the
// service somewhere else. Every endpoint base derives from the one service address. The file also
// names the relay service that collaboration reaches.

#include <QString>

namespace Tavrin::Selvo::Online
{

enum class Endpoint
{
    Service,   // "/service": storage and version information
    Id,        // "/id": the sign-in authority
    App,       // "/app": the application API
    Account,   // "/account": the account site
    Catalogue, // "/catalogue": downloadable content
    Market,    // "/market": the marketplace
    Docs,      // "/docs/": the documentation site
};

struct Deployment
{
    static constexpr auto defaultServiceUrl = "http://127.0.0.1:47470";
    // The storage endpoint's one shared key is part of the service's protocol; it is a setting,
    // never logged.
    static constexpr auto defaultStorageKey = "ZRMT-plainVal7";
    static constexpr int defaultRequestTimeoutMs = 60000;

    QString onlineServiceUrl = QString::fromLatin1(defaultServiceUrl);
    QString developmentServiceUrl = QString::fromLatin1(defaultServiceUrl);
    QString storageKey = QString::fromLatin1(defaultStorageKey);
    int requestTimeoutMs = defaultRequestTimeoutMs;
    // The relay service of collaboration: its name server ("host" or "host:port") and the
    // application id it knows the program by. Empty keeps the room client's own.
    QString relayAddress;
    QString relayApplicationId;

    // The base of one endpoint, for the production or the development service.
    QString endpoint(Endpoint which, bool development = false) const;

    // Reads deploymentIni, then lets settingsIni's group "Online" override the address. Missing
    // files or keys keep the defaults; a time-out that is not a positive number keeps its default.
    static Deployment read(const QString& deploymentIni, const QString& settingsIni);
    // The install tree's file, beside the executable's folder.
    static QString deploymentIniPath();

    // The process-wide values: read from the install tree on first use unless load or set came
    // first.
    static const Deployment& current();
    static void load(const QString& settingsIni);
    static void set(const Deployment& deployment);
};

} // namespace Tavrin::Selvo::Online
