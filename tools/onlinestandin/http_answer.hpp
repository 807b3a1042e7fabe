#pragma once
// One answer of the stand-in: status, body, its type and any further headers.

#include <QByteArray>
#include <QList>
#include <QPair>

namespace Tavrin::Selvo::OnlineStandin
{

struct Answer
{
    Answer(int status = 200, QByteArray body = {}, QByteArray contentType = "application/json")
        : status(status), body(std::move(body)), contentType(std::move(contentType))
    {
    }
    void addHeader(const QByteArray& name, const QByteArray& value) { headers.append({name, value}); }

    int status;
    QByteArray body;
    QByteArray contentType;
    QList<QPair<QByteArray, QByteArray>> headers;
};

} // namespace Tavrin::Selvo::OnlineStandin
