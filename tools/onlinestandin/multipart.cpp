#include "multipart.hpp"

#include <QList>

#include <cctype>

namespace Tavrin::Selvo::OnlineStandin
{
namespace
{

// "%" and two hexadecimal digits stand for that byte; any other "%" stands for itself.
QByteArray percentDecoded(const QByteArray& text)
{
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    QByteArray decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text.at(i) == '%' && i + 2 < text.size() && isHex(text.at(i + 1)) && isHex(text.at(i + 2)))
        {
            decoded += static_cast<char>(text.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
        else
        {
            decoded += text.at(i);
        }
    }
    return decoded;
}

struct Disposition
{
    QByteArray name;
    std::optional<QByteArray> filename;
};

// The name and file name of a part's Content-Disposition header line: "form-data" and then
// parameters, each a token or a quoted string. A quoted string ends at the next quote (names
// carry their quotes, returns and line feeds percent-encoded); anything else after it is
// malformed, as is a header without a name.
std::optional<Disposition> disposition(const QByteArray& headers)
{
    for (const QByteArray& line : headers.split('\n'))
    {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.toLower().startsWith("content-disposition:"))
        {
            continue;
        }
        const QByteArray value = trimmed.mid(trimmed.indexOf(':') + 1);
        qsizetype at = 0;
        const auto skipSpaces = [&]
        {
            while (at < value.size() && (value.at(at) == ' ' || value.at(at) == '\t'))
            {
                ++at;
            }
        };
        skipSpaces();
        const qsizetype typeEnd = value.indexOf(';', at);
        if (value.mid(at, typeEnd < 0 ? -1 : typeEnd - at).trimmed().toLower() != "form-data")
        {
            return std::nullopt;
        }
        Disposition result;
        bool named = false;
        at = typeEnd < 0 ? value.size() : typeEnd;
        while (at < value.size())
        {
            ++at; // the ';'
            skipSpaces();
            const qsizetype equals = value.indexOf('=', at);
            if (equals < 0)
            {
                return std::nullopt;
            }
            const QByteArray key = value.mid(at, equals - at).trimmed().toLower();
            at = equals + 1;
            skipSpaces();
            QByteArray parameter;
            if (at < value.size() && value.at(at) == '"')
            {
                const qsizetype close = value.indexOf('"', at + 1);
                if (close < 0)
                {
                    return std::nullopt;
                }
                parameter = value.mid(at + 1, close - at - 1);
                at = close + 1;
                skipSpaces();
                if (at < value.size() && value.at(at) != ';')
                {
                    return std::nullopt;
                }
            }
            else
            {
                const qsizetype end = value.indexOf(';', at);
                parameter = value.mid(at, end < 0 ? -1 : end - at).trimmed();
                at = end < 0 ? value.size() : end;
            }
            if (key == "name")
            {
                if (named)
                {
                    return std::nullopt;
                }
                named = true;
                result.name = parameter;
            }
            else if (key == "filename")
            {
                if (result.filename)
                {
                    return std::nullopt;
                }
                result.filename = percentDecoded(parameter);
            }
        }
        if (result.name.isEmpty())
        {
            return std::nullopt;
        }
        return result;
    }
    return std::nullopt;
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

std::optional<QHash<QByteArray, QByteArray>> parseFormData(const QByteArray& body, const QByteArray& boundary,
                                                           QHash<QByteArray, QByteArray>* filenames)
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
        const std::optional<Disposition> part = disposition(body.mid(position, headersEnd - position));
        const qsizetype contentStart = headersEnd + 4;
        const qsizetype next = body.indexOf(separator, contentStart);
        if (!part || next < 0 || fields.contains(part->name))
        {
            return std::nullopt;
        }
        fields.insert(part->name, body.mid(contentStart, next - contentStart));
        if (filenames && part->filename)
        {
            filenames->insert(part->name, *part->filename);
        }
        position = next + separator.size();
    }
}

} // namespace Tavrin::Selvo::OnlineStandin
