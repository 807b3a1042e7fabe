#include "interfaces/face_parameters.hpp"
#include "interfaces/hands_parameters.hpp"

#include <QMetaEnum>

#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{

template <class Record> QString keyOf(typename Record::Type t)
{
    return QString::fromLatin1(QMetaEnum::fromType<typename Record::Type>().valueToKey(t));
}

// The key of a value index; `None` names no value, so it is refused as well.
template <class Record> QString idOf(const Record& record, int i, const char* failure)
{
    if (i < 0 || i >= record.size())
    {
        throw std::out_of_range(failure);
    }
    return keyOf<Record>(typename Record::Type(i));
}

} // namespace

QString FaceParameters::id(int i) const
{
    return idOf(*this, i, "No matching FaceParameters::Type");
}

QString FaceParameters::toString(Type t)
{
    return keyOf<FaceParameters>(t);
}

QString HandsParameters::id(int i) const
{
    return idOf(*this, i, "No matching HandsParameters::Type");
}

QString HandsParameters::toString(Type t)
{
    return keyOf<HandsParameters>(t);
}

} // namespace Tavrin::Selvo::Framework
