/*
 * Flattens a model record into the int and float slot lists that the frame coding carries, and
 * rebuilds it from them. Writing and reading are two separate walks over the same layout, so a
 * change to one needs the matching change in the other. Reading goes through two cursors, one for
 * each list, and fails as a whole when either runs short.
 */
#include "collaboration/beam/model_record.hpp"

#include <QDebug>

#include <optional>

namespace Tavrin::Selvo::Vevo::Collaboration
{
namespace
{

void putCounted(std::vector<int16_t>& list, const std::vector<int16_t>& values)
{
    // The count must fit int16: 40000 would be written as -25536, which takeCounted refuses.
    list.push_back(int16_t(values.size()));
    list.insert(list.end(), values.begin(), values.end());
}

void putMatrix(std::vector<float>& list, const Beam::Matrix& matrix)
{
    list.insert(list.end(), matrix.begin(), matrix.end());
}

// Reads slots from the front; every read fails once they run out.
template <typename T> class Cursor
{
public:
    // Keeps a reference, so the list must outlive the cursor.
    explicit Cursor(const std::vector<T>& list) : m_slots(list) {}

    bool atEnd() const { return m_next >= m_slots.size(); }
    std::optional<T> next()
    {
        if (atEnd())
        {
            return std::nullopt;
        }
        return m_slots[m_next++];
    }
    template <typename Out> bool take(size_t count, Out out)
    {
        // m_next never passes the size, so the subtraction cannot wrap; a failed take leaves the
        // cursor where it was.
        if (m_slots.size() - m_next < count)
        {
            return false;
        }
        std::copy_n(m_slots.begin() + std::ptrdiff_t(m_next), count, out);
        m_next += count;
        return true;
    }

private:
    const std::vector<T>& m_slots;
    size_t m_next = 0;
};

bool takeCounted(Cursor<int16_t>& ints, std::vector<int16_t>& values)
{
    const std::optional<int16_t> count = ints.next();
    if (!count || *count < 0)
    {
        return false;
    }
    values.resize(size_t(*count));
    return ints.take(values.size(), values.begin());
}

bool read(const CommonData& data, ModelRecord& record)
{
    Cursor<int16_t> ints(data.intValues);
    Cursor<float> floats(data.floatValues);
    if (!takeCounted(ints, record.modelData.parameterValues) ||
        !takeCounted(ints, record.modelData.partOpacities) ||
        !floats.take(16, record.modelData.matrix.begin()))
    {
        return false;
    }
    const std::optional<int16_t> count = ints.next();
    if (!count || *count < 0)
    {
        return false;
    }
    record.items = QList<ItemData>(*count);
    for (ItemData& item : record.items)
    {
        const std::optional<int16_t> linkId = ints.next();
        const std::optional<int16_t> order = ints.next();
        const std::optional<int16_t> flags = ints.next();
        // Testing flags covers link id and order too: once the slots run out, each later read
        // fails as well.
        if (!flags || !takeCounted(ints, item.parameterValues) || !floats.take(16, item.matrix.begin()))
        {
            return false;
        }
        item.linkId = *linkId;
        item.relativeOrder = *order;
        item.flags = *flags;
    }
    // A record without the opacity section is a valid older form: its items carry none.
    for (ItemData& item : record.items)
    {
        // Asked again for each item: if the slots end after the first item's opacities, that item
        // has them, the next has none and the record is still accepted.
        item.hasPartOpacities = !ints.atEnd();
        if (item.hasPartOpacities && !takeCounted(ints, item.partOpacities))
        {
            return false;
        }
    }
    return true;
}

} // namespace

// A model with 2 parameters and 1 opacity, and one item with 3 and 1, make 5 + 1 + 7 + 2 = 15 int
// slots and 32 float slots.
CommonData modelRecordToCommonData(const ModelRecord& record)
{
    CommonData data;
    data.time = currentFrameTime();
    data.type = Beam::FrameData::Model;
    data.revision = record.revision;
    putCounted(data.intValues, record.modelData.parameterValues);
    putCounted(data.intValues, record.modelData.partOpacities);
    data.intValues.push_back(int16_t(record.items.size()));
    for (const ItemData& item : record.items)
    {
        data.intValues.insert(data.intValues.end(), {item.linkId, item.relativeOrder, item.flags});
        putCounted(data.intValues, item.parameterValues);
    }
    for (const ItemData& item : record.items)
    {
        putCounted(data.intValues, item.partOpacities);
    }
    putMatrix(data.floatValues, record.modelData.matrix);
    for (const ItemData& item : record.items)
    {
        putMatrix(data.floatValues, item.matrix);
    }
    return data;
}

bool modelRecordFromCommonData(const CommonData& data, ModelRecord& record)
{
    record = ModelRecord();
    // Set before reading so that the revision survives a failure. The type is not looked at, so
    // the caller must pass the data of a model frame.
    record.revision = data.revision;
    if (read(data, record))
    {
        return true;
    }
    qWarning() << "Failed to convert CommonData to TavrinData!!";
    // The failed read may already have filled part of the record.
    record.modelData = ModelData();
    record.items.clear();
    return false;
}

} // namespace Tavrin::Selvo::Vevo::Collaboration
