#include "multipart.hpp"

#include <QList>

namespace Tavrin::Selvo::OnlineStandin
{
namespace
{

// The value of the name="..." parameter of a Content-Disposition header line.
QByteArray dispositionName(const QByteArray& headers)
{
    for (const QByteArray& line : headers.split('\n'))
    {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.toLower().startsWith("content-disposition:"))
        {
            continue;
        }
        for (const QByteArray& parameter : trimmed.mid(trimmed.indexOf(':') + 1).split(';'))
        {
            const QByteArray p = parameter.trimmed();
            if (p.startsWith("name=\"") && p.endsWith('"') && p.size() >= 7)
            {
                return p.mid(6, p.size() - 7);
            }
        }
    }
    return {};
}

} // namespace

QByteArray multipartBoundary(const QByteArray& contentType)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
    {
        return {};
    }
    for (const QByteArray& parameter : contentType.split(';'))
    {
        QByteArray p = parameter.trimmed();
        if (p.toLower().startsWith("boundary="))
        {
            p = p.mid(9);
            if (p.size() >= 2 && p.startsWith('"') && p.endsWith('"'))
            {
                p = p.mid(1, p.size() - 2);
            }
            return p;
        }
    }
    return {};
}

std::optional<QHash<QByteArray, QByteArray>> parseFormData(const QByteArray& body, const QByteArray& boundary)
{
    if (boundary.isEmpty())
    {
        return std::nullopt;
    }
    const QByteArray delimiter = "--" + boundary;
    const QByteArray separator = "\r\n" + delimiter;
    qsizetype position = body.indexOf(delimiter);
    if (position < 0)
    {
        return std::nullopt;
    }
    position += delimiter.size();
    QHash<QByteArray, QByteArray> fields;
    while (true)
    {
        if (body.mid(position, 2) == "--")
        {
            return fields;
        }
        if (body.mid(position, 2) != "\r\n")
        {
            return std::nullopt;
        }
        position += 2;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", position);
        if (headersEnd < 0)
        {
            return std::nullopt;
        }
        const QByteArray name = dispositionName(body.mid(position, headersEnd - position));
        const qsizetype contentStart = headersEnd + 4;
        const qsizetype next = body.indexOf(separator, contentStart);
        if (name.isEmpty() || next < 0 || fields.contains(name))
        {
            return std::nullopt;
        }
        fields.insert(name, body.mid(contentStart, next - contentStart));
        position = next + separator.size();
    }
}

} // namespace Tavrin::Selvo::OnlineStandin
