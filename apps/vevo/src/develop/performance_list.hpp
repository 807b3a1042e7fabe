#pragma once
// The developer window's timing table: one row per timing category, keyed and kept sorted by
// name (UTF-16 code-unit order, so capitals first), each figure delivered as text. Rows are only
// added or replaced, never removed. GUI thread only.

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

struct PerformanceData
{
    QString name;
    // Hertz.
    float frequency = 0.0f;
    // Milliseconds: the latest, the means of the last 10 and 100, the largest of the last 100
    // and the largest so far.
    float lastDuration = 0.0f;
    float average10Duration = 0.0f;
    float average100Duration = 0.0f;
    float maximum100Duration = 0.0f;
    float maximumDuration = 0.0f;
};

class PerformanceList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum class Role
    {
        name = Qt::UserRole,
        frequency,
        lastDuration,
        average10Duration,
        average100Duration,
        maximum100Duration,
        maximumDuration,
        None,
    };
    Q_ENUM(Role)

    explicit PerformanceList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The enumerator key of the value; empty for a value that is none.
    static QString roleName(int role);
    // Inserts the row at its place by name, or replaces the row of the same name.
    void append(const PerformanceData& row);

private:
    QList<PerformanceData> rows;
};

} // namespace Tavrin::Selvo::Vevo
