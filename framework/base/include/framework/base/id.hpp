#pragma once

// Typed identifiers of scenes, models and images, and the scene object identifier that names
// either a model or an image.
//
// Each kind counts through its own range of 10000 values; the ranges do not overlap, so an
// integer alone tells which kind of object it names. Values are handed out in sequence; once the
// sequence is spent, generate() gives out again the lowest value that no living object holds
// (owners return theirs through release(), normally by holding an IdLease), so a long run that
// creates and drops many models never runs dry. "ID overflow" means that every value of the range
// is held at once.
//
// Generation is for the GUI thread only; everything else is a pure function of the value.

#include <QDebug>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <compare>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace Tavrin::Selvo::Framework
{

template <std::uint64_t Base, std::uint64_t Range, typename Tag> class Id
{
public:
    static constexpr std::uint64_t invalidValue = ~std::uint64_t{0};
    static constexpr std::uint64_t base = Base;
    static constexpr std::uint64_t range = Range;

    constexpr Id() = default;
    constexpr explicit Id(std::uint64_t value) : value_(value) {}

    // The next value of the sequence, or after its end the lowest released one. Throws
    // std::runtime_error "ID overflow" when every value of the range is held; nothing changes then.
    static Tag generate()
    {
        if (counter < Base + Range)
        {
            return Tag(counter++);
        }
        if (released().empty())
        {
            throw std::runtime_error("ID overflow");
        }
        const auto first = released().begin();
        const Tag id(*first);
        released().erase(first);
        return id;
    }

    // Gives the value back for reuse once the sequence is spent. Values that were never handed
    // out, invalid ones and repeated releases are ignored.
    static void release(Id id)
    {
        if (id.isValid() && id.value_ < counter)
        {
            released().insert(id.value_);
        }
    }

    constexpr std::uint64_t toInt() const { return value_; }
    constexpr bool isValid() const { return Base <= value_ && value_ < Base + Range; }
    constexpr std::uint64_t sequentialNumber() const { return isValid() ? value_ - Base : invalidValue; }

    QString toPrettyString() const
    {
        if (isValid())
        {
            return QStringLiteral("%1_%2").arg(QLatin1String(Tag::_name)).arg(sequentialNumber());
        }
        return QStringLiteral("%1_Invalid").arg(QLatin1String(Tag::_name));
    }

    friend constexpr bool operator==(const Id& a, const Id& b) { return a.value_ == b.value_; }
    friend constexpr std::strong_ordering operator<=>(const Id& a, const Id& b)
    {
        return a.value_ <=> b.value_;
    }

    // The decimal value of the text, or the invalid value for an empty or unreadable text.
    static std::uint64_t toInt(const QString& text)
    {
        if (text.isEmpty())
        {
            return invalidValue;
        }
        bool ok = false;
        const std::uint64_t value = text.toULongLong(&ok, 10);
        return ok ? value : invalidValue;
    }

    // The raw value ("10003"), never the readable form.
    static Tag parse(const QString& text)
    {
        const Tag id(toInt(text));
        return id.isValid() ? id : Tag();
    }

    // The readable form ("Model_3") or the raw value. The number after the underscore is taken
    // as a sequential number without a range check, so "Model_12000" yields a value outside the
    // model range, which is simply not valid.
    static Tag parseFuzzy(const QString& text)
    {
        if (!text.contains(QLatin1Char('_')))
        {
            return parse(text);
        }
        const QStringList parts = text.split(QLatin1Char('_'), Qt::KeepEmptyParts);
        if (parts.size() != 2 || parts[0] != QLatin1String(Tag::_name))
        {
            return Tag();
        }
        const std::uint64_t n = toInt(parts[1]);
        return n == invalidValue ? Tag() : Tag(n + Base);
    }

    friend QDebug operator<<(QDebug debug, const Id& id)
    {
        const QDebugStateSaver saver(debug);
        debug.nospace() << id.toInt() << " (" << id.toPrettyString() << ")";
        return debug;
    }

private:
    static std::set<std::uint64_t>& released()
    {
        static std::set<std::uint64_t> values;
        return values;
    }

    std::uint64_t value_ = invalidValue;
    static inline std::uint64_t counter = Base;
};

struct SceneId : Id<0, 10000, SceneId>
{
    using Id::Id;
    static constexpr const char* _name = "Scene";
};

struct ModelId : Id<10000, 10000, ModelId>
{
    using Id::Id;
    static constexpr const char* _name = "Model";
};

struct ImageId : Id<20000, 10000, ImageId>
{
    using Id::Id;
    static constexpr const char* _name = "Image";
};

// A generated identifier that gives its value back when it ends: the member through which a
// scene, model or image holds its own identifier, so that a constructor that throws later, or
// the object's end, returns the value for reuse.
template <typename IdType> class IdLease
{
public:
    IdLease() : id_(IdType::generate()) {}
    ~IdLease() { IdType::release(id_); }
    IdLease(IdLease&& other) noexcept : id_(std::exchange(other.id_, IdType())) {}
    IdLease& operator=(IdLease&& other) noexcept
    {
        if (this != &other)
        {
            IdType::release(id_);
            id_ = std::exchange(other.id_, IdType());
        }
        return *this;
    }
    IdLease(const IdLease&) = delete;
    IdLease& operator=(const IdLease&) = delete;

    const IdType& id() const { return id_; }
    operator IdType() const { return id_; }

private:
    IdType id_;
};

// Exactly one of several identifier kinds. Comparison looks at the value only, never at the
// alternative, and orders by value descending.
template <typename Self, typename... Ids> class ComplexId
{
public:
    using Variant = std::variant<Ids...>;

    ComplexId() = default;
    template <typename T>
    requires(std::is_same_v<T, Ids> || ...) ComplexId(T id) : value_(id) {}

    std::uint64_t toInt() const
    {
        return std::visit([](const auto& id) { return id.toInt(); }, value_);
    }
    bool isValid() const
    {
        return std::visit([](const auto& id) { return id.isValid(); }, value_);
    }
    QString toPrettyString() const
    {
        return std::visit([](const auto& id) { return id.toPrettyString(); }, value_);
    }
    const Variant& variant() const { return value_; }

    friend bool operator==(const ComplexId& a, const ComplexId& b) { return a.toInt() == b.toInt(); }
    // Descending: true when the other value is smaller than this one.
    bool operator<(const ComplexId& other) const { return other.toInt() < toInt(); }

    // Stores the first valid argument; keeps what was held when none is valid.
    template <typename... Args> void setInt(const Args&... ids)
    {
        (void)((ids.isValid() ? (value_ = ids, true) : false) || ...);
    }

    // Tries the readable form or raw value of each kind in order.
    static Self parseFuzzy(const QString& text)
    {
        Self result;
        (void)((Ids::parseFuzzy(text).isValid() ? (result.value_ = Ids::parseFuzzy(text), true) : false) ||
               ...);
        return result;
    }

    friend QDebug operator<<(QDebug debug, const ComplexId& id)
    {
        const QDebugStateSaver saver(debug);
        debug.nospace() << id.toInt() << " (" << id.toPrettyString() << ")";
        return debug;
    }

protected:
    Variant value_;
};

class SceneObjectId : public ComplexId<SceneObjectId, ModelId, ImageId>
{
public:
    using ComplexId::ComplexId;
    SceneObjectId() = default;
    // For integers from outside (the plug-in interface): a model value, else an image value,
    // else the invalid default.
    explicit SceneObjectId(std::uint64_t value) { setInt(ModelId(value), ImageId(value)); }

    bool isModel() const { return value_.index() == 0; }
    ModelId modelId() const { return isModel() ? std::get<ModelId>(value_) : ModelId(); }
};

template <std::uint64_t Base, std::uint64_t Range, typename Tag, typename Self, typename... Ids>
bool operator==(const Id<Base, Range, Tag>& a, const ComplexId<Self, Ids...>& b)
{
    return a.toInt() == b.toInt();
}

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::SceneId)
Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::ModelId)
Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::SceneObjectId)

namespace Tavrin::Selvo::Framework
{
// Registers the identifier meta types by name, for lookups through QMetaType::fromName and
// string-based connections; framework start-up calls it.
void registerIdMetaTypes();
} // namespace Tavrin::Selvo::Framework
