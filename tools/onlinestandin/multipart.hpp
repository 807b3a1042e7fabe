#pragma once
// Reads a multipart/form-data body into its named fields.

#include <QByteArray>
#include <QHash>
#include <optional>

namespace Tavrin::Selvo::OnlineStandin
{

// The boundary of a "multipart/form-data; boundary=..." content type, empty when there is none.
QByteArray multipartBoundary(const QByteArray& contentType);

// Field name to body. Empty when the body is not well formed: a part without a name, a header
// that cannot be read, a field given twice or a missing closing boundary refuses the whole body.
// `filenames` receives the file name of each part that gives one, its percent-encoding decoded.
std::optional<QHash<QByteArray, QByteArray>>
parseFormData(const QByteArray& body, const QByteArray& boundary,
              QHash<QByteArray, QByteArray>* filenames = nullptr);

} // namespace Tavrin::Selvo::OnlineStandin
