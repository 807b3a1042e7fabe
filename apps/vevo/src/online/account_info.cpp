#include "online/account_info.hpp"

#include <QJsonDocument>
#include <QJsonObject>

namespace Tavrin::Selvo::Vevo::Account
{

AccountInfo parse(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
    {
        return {};
    }
    const QJsonObject object = document.object();
    AccountInfo info;
    if (const QJsonValue name = object.value(QStringLiteral("name")); name.isString())
    {
        info.name = name.toString();
    }
    if (const QJsonValue uid = object.value(QStringLiteral("uid")); uid.isDouble())
    {
        info.uid = QString::number(static_cast<qint64>(uid.toDouble()));
    }
    return info;
}

} // namespace Tavrin::Selvo::Vevo::Account
