#pragma once

// Named tracking values, source id to value: what every input source delivers and what the
// buffers, the estimator and the live settings pass along. A value type with shared storage;
// copies travel between threads, a single object never does.

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

#include <initializer_list>
#include <utility>

namespace Tavrin::Selvo::Framework
{

class SourceParameters
{
public:
    SourceParameters() = default;
    // Later pairs replace earlier ones of the same id; values are kept as given.
    SourceParameters(std::initializer_list<std::pair<QString, float>> values);
    explicit SourceParameters(const QHash<QString, float>& values);

    bool contains(const QString& id) const;
    bool isEmpty() const;
    // 0 for an id without a value.
    float value(const QString& id) const;

    // A NaN is ignored and leaves an earlier value in place.
    void insert(const QString& id, float value);
    // Every id of other through the single-value insert: other's values win, its NaNs are skipped.
    void insert(const SourceParameters& other);
    void remove(const QString& id);
    void clear();

    // In the map's own order.
    QList<QString> ids() const;
    QHash<QString, float> values() const;

private:
    QHash<QString, float> m_values;
};

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::SourceParameters)
