#pragma once
// The stand-in's marketplace, documentation and installer repository:
//   GET /market/v2/items?keyword=…&category=…&pageSize=…&pageNum=…   fixture products of the tag,
//       with pagination and the cache headers of the real API
//   GET /market/images/<name>.png    a one-pixel picture for every thumbnail and seller image
//   GET /docs/manual/history/ and /docs/en/manual/history/   the change-history pages
//   GET /repository                  the packages the installer offers (the maintenance tool
//                                    stand-in reads them)
// The configuration's "market" object may replace the products ("items": [...]), drop the
// pagination ("noPagination": true) or answer a fixed body ("body": "…"); "history" may replace
// the pages ({"ja": "…", "en": "…"}); "repository" may replace the package list.

#include "http_answer.hpp"

#include <QJsonObject>
#include <QString>

class QHttpServerRequest;

namespace Tavrin::Selvo::OnlineStandin
{

struct MarketConfig
{
    QJsonObject market;
    QJsonObject history;
    QJsonObject repository;
};

MarketConfig readMarketConfig(const QJsonObject& root);

// True for the paths answered here.
bool isMarketPath(const QString& path);
Answer marketAnswer(const MarketConfig& config, const QHttpServerRequest& request, const QString& baseUrl);

} // namespace Tavrin::Selvo::OnlineStandin
