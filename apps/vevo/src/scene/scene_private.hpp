#pragma once
// Helpers shared by the files that implement the scene.

#include <QList>
#include <QString>

#include <vantor_file.hpp>

#include <algorithm>
#include <string>
#include <utility>

namespace Tavrin::Selvo::Vevo::SceneDetail
{

namespace Ex = Vantor::Framework::Ex;

template <typename Error>
Error oneEntryError(const QString& path, Ex::FileError error, Ex::FileType type,
                    const std::string& message = {})
{
    Error result;
    result.add(path.toStdString(), error, type, message);
    return result;
}

// Equal draw orders come in no particular order.
template <typename Id, typename Object> QList<Id> idsByDrawOrder(QList<Object*> objects)
{
    std::sort(objects.begin(), objects.end(),
              [](const Object* a, const Object* b) { return a->drawOrder() < b->drawOrder(); });
    QList<Id> ids;
    for (const Object* object : std::as_const(objects))
        ids.append(object->id());
    return ids;
}

} // namespace Tavrin::Selvo::Vevo::SceneDetail
