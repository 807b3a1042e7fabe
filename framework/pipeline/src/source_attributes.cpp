/*
 * Holds the registry of tracking sources: range, resting value, group and creator of each. The
 * single instance fills itself with the built-in rows on first use, and further sources come in
 * through append. A list keeps the order of registration while an index maps each id to its list
 * position, so both must change together.
 */
#include "framework/pipeline/source_attributes.hpp"

#include "framework/base/hands_parameters.hpp"

namespace Tavrin::Selvo::Framework
{

namespace
{

// The maximum comes first, so the rows below read max, min, base, repeat. A repeating range wraps
// round, as an angle of -180..180 does.
struct Range
{
    float max;
    float min;
    float base;
    bool repeat;
};

struct BuiltIn
{
    const char* id;
    const char* group;
    Range range;
};

constexpr BuiltIn faceAndDesktop[] = {
    {"FaceFound", "Face", {1, 0, 0, false}},     {"Yaw", "Face", {30, -30, 0, false}},
    {"Pitch", "Face", {30, -30, 0, false}},      {"Roll", "Face", {30, -30, 0, false}},
    {"PositionX", "Face", {1, -1, 0, false}},    {"PositionY", "Face", {1, -1, 0, false}},
    {"PositionZ", "Face", {1, -1, 0, false}},    {"BrowYLeft", "Eye", {1, -1, 0, false}},
    {"BrowYRight", "Eye", {1, -1, 0, false}},    {"EyeOpenLeft", "Eye", {2, 0, 1, false}},
    {"EyeOpenRight", "Eye", {2, 0, 1, false}},   {"EyeLookX", "Eye", {1, -1, 0, false}},
    {"EyeLookY", "Eye", {1, -1, 0, false}},      {"MouthOpen", "Mouth", {1, 0, 0, false}},
    {"MouthSpread", "Mouth", {1, -1, 0, false}}, {"EyeSmileLeft", "iOS", {1, -1, 0, false}},
    {"EyeSmileRight", "iOS", {1, -1, 0, false}}, {"EyeWide", "iOS", {1, -1, 0, false}},
    {"MouthX", "iOS", {1, -1, 0, false}},        {"MouseX", "Desktop", {1, -1, 0, false}},
    {"MouseY", "Desktop", {1, -1, 0, false}},
};

// The hand rows take their ids from HandsParameters' enumerator names, in its order, so that the
// two lists cannot drift apart: 13 ranges for either hand, then the two of both hands.
constexpr Range oneHand[] = {
    {1, 0, 0, false},     // Found
    {180, -180, 0, true}, // AngleX
    {90, -90, 0, false},  // AngleY
    {180, -180, 0, true}, // AngleZ
    {1, -1, 0, false},    // PositionX
    {1, -1, 0, false},    // PositionY
    {1, -1, 0, false},    // PositionZ
    {1, 0, 1, false},     // Open
    {1, 0, 1, false},     // FingerThumb
    {1, 0, 1, false},     // FingerIndex
    {1, 0, 1, false},     // FingerMiddle
    {1, 0, 1, false},     // FingerRing
    {1, 0, 1, false},     // FingerPinky
};
constexpr Range bothHands[] = {
    {1, 0, 0, false}, // HandBothFound
    {2, 0, 1, false}, // HandDistance
};

SourceAttributes::Attribute builtIn(const QString& id, const QString& group, const Range& range)
{
    return {id,          QString::fromLatin1(SourceAttributes::Vevo), group, range.max, range.min, range.base,
            range.repeat};
}

// Advances type with every call, so it has to be called exactly once per row and in enumerator
// order.
QString handId(int& type)
{
    return HandsParameters::toString(static_cast<HandsParameters::Type>(type++));
}

} // namespace

// Uses add rather than append, because append asks for instance() while that instance is still
// being constructed.
SourceAttributes::SourceAttributes()
{
    for (const BuiltIn& row : faceAndDesktop)
    {
        add(builtIn(QString::fromLatin1(row.id), QString::fromLatin1(row.group), row.range));
    }
    // The running type crosses the loops: 13 rows for the left hand, 13 for the right, then 2 for
    // both, 28 consecutive enumerators in all.
    int type = HandsParameters::HandLeftFound;
    for (const char* group : {"HandLeft", "HandRight"})
    {
        for (const Range& range : oneHand)
        {
            add(builtIn(handId(type), QString::fromLatin1(group), range));
        }
    }
    for (const Range& range : bothHands)
    {
        add(builtIn(handId(type), QStringLiteral("HandBoth"), range));
    }
}

SourceAttributes* SourceAttributes::instance()
{
    static SourceAttributes registry;
    return &registry;
}

// Does not check for duplicates; callers do. The index is written first, while the list size still
// equals the new row's position, and the signal goes out last so that receivers find the row in
// place.
void SourceAttributes::add(const Attribute& attribute)
{
    m_index.insert(attribute.id, static_cast<int>(m_attributes.size()));
    m_attributes.append(attribute);
    emit appended(attribute);
}

bool SourceAttributes::contains(const QString& id)
{
    return instance()->m_index.contains(id);
}

// An unknown id yields a default-constructed Attribute, not an error; contains tells the two
// apart.
SourceAttributes::Attribute SourceAttributes::attribute(const QString& id)
{
    const SourceAttributes* registry = instance();
    const auto it = registry->m_index.constFind(id);
    return it == registry->m_index.cend() ? Attribute() : registry->m_attributes.at(*it);
}

QList<SourceAttributes::Attribute> SourceAttributes::attributes()
{
    return instance()->m_attributes;
}

// The first registration of an id wins; a second one returns false and changes nothing.
bool SourceAttributes::append(const Attribute& attribute)
{
    SourceAttributes* registry = instance();
    if (registry->m_index.contains(attribute.id))
    {
        return false;
    }
    registry->add(attribute);
    return true;
}

void SourceAttributes::remove(const QString& id)
{
    SourceAttributes* registry = instance();
    const auto it = registry->m_index.constFind(id);
    if (it == registry->m_index.cend())
    {
        return;
    }
    // Copied out because the iterator is not usable once the index changes.
    const int position = *it;
    registry->m_attributes.removeAt(position);
    registry->m_index.remove(id);
    // Rows behind the gap have moved down by one: after removing position 3 of 10, the former rows
    // 4 to 9 are indexed again as 3 to 8.
    for (qsizetype i = position; i < registry->m_attributes.size(); ++i)
    {
        registry->m_index.insert(registry->m_attributes.at(i).id, static_cast<int>(i));
    }
    emit registry->removed(id);
}

// One value per registered source, each at rest.
SourceParameters SourceAttributes::defaultValues()
{
    SourceParameters values;
    for (const Attribute& attribute : instance()->m_attributes)
    {
        values.insert(attribute.id, attribute.base);
    }
    return values;
}

} // namespace Tavrin::Selvo::Framework
