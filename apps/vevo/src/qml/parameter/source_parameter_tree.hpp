#pragma once
// The source ids of one movement tab of the parameter window, in categories: a category lists
// the registered source ids its filter accepts, each with the list of control parameters that
// id drives, and follows the registry as ids are added later. A tree is the ordered list of
// one tab's categories. GUI thread only.

#include <framework/pipeline/source_attributes.hpp>

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

namespace Tavrin::Selvo::Vevo::Qml
{

class ControlParameterList;
class ParameterSettingsContext;

class SourceParameterList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int length READ length CONSTANT)
    Q_PROPERTY(int beginIndex READ beginIndex CONSTANT)

public:
    using Attribute = Framework::SourceAttributes::Attribute;
    using Filter = std::function<bool(const Attribute&)>;

    static constexpr int sourceIdRole = Qt::UserRole;
    static constexpr int controlListRole = Qt::UserRole + 1;

    // Takes every registered id the filter accepts, then each one registered later.
    SourceParameterList(const QString& name, Filter filter, ParameterSettingsContext* context,
                        QObject* parent);

    // Filters of the categories: by creator and group, by creator alone, by a fixed set of ids,
    // and one that accepts nothing.
    static Filter byCreatorAndGroup(const QString& creator, const QString& group);
    static Filter byCreator(const QString& creator);
    static Filter byIds(const QSet<QString>& ids);
    static Filter none();

    QString name() const { return m_name; }
    int length() const { return rowCount(); }
    // The display number of the first row.
    int beginIndex() const { return m_beginIndex; }
    void setBeginIndex(int index) { m_beginIndex = index; }
    ControlParameterList* at(int row) const { return m_rows.value(row); }

    void appendIfMatch(const Attribute& attribute);
    // One row for the entry; an entry without id is passed over.
    void append(const Attribute& attribute);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // The context resets the hand categories around a swap of their connections.
    friend class ParameterSettingsContext;

    Filter m_filter;
    QPointer<ParameterSettingsContext> m_context;
    QList<ControlParameterList*> m_rows;
    QString m_name;
    int m_beginIndex = 1;
};

class SourceParameterTree : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int categoryRole = Qt::UserRole;
    static constexpr int beginIndexRole = Qt::UserRole + 1;
    static constexpr int sourceListRole = Qt::UserRole + 2;

    explicit SourceParameterTree(QObject* parent);

    // The category goes last. With setBeginIndex its rows are numbered on from the category
    // before it, as it stands now; later rows of that category renumber nothing.
    void append(SourceParameterList* list, bool setBeginIndex);
    // Null when no category has the name.
    SourceParameterList* findFirst(const QString& name) const;
    SourceParameterList* at(int index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // Not owned: the parameter settings context owns the trees and their categories.
    QList<SourceParameterList*> m_lists;
};

} // namespace Tavrin::Selvo::Vevo::Qml
