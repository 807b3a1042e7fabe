#pragma once
// Reads a multipart/form-data body into its named fields.

#include <QByteArray>
#include <QHash>
#include <optional>

namespace Tavrin::Selvo::OnlineStandin
{

// The boundary of a "multipart/form-data; boundary=..." content type, empty when there is none.
QByteArray multipartBoundary(const QByteArray& contentType);

// Field name to body. Empty when the body is not well formed: a part without a name, a field
// given twice or a missing closing boundary refuses the whole body.
std::optional<QHash<QByteArray, QByteArray>> parseFormData(const QByteArray& body,
                                                           const QByteArray& boundary);

} // namespace Tavrin::Selvo::OnlineStandin
