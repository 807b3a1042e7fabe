#pragma once
// The control parameters the add popup of the parameter window offers for one input: either
// those still free or those another input drives. The rows are fixed until the context gives
// new ones; the values are read live, and the context tells the views when the preview value
// or the selection moved. GUI thread only.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{
class ControlParameter;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class ParameterSettingsContext;

class CandidateControlParameterList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role : int
    {
        ControlIdRole = Qt::UserRole,
        NameRole,
        HighlightRole,
        ValueRole,
        NormalizedValueRole,
        MaxRole,
        MinRole,
        DefaultValueRole,
        SelectedRole,
    };

    CandidateControlParameterList(QList<ControlParameter*> sourceList, ParameterSettingsContext* context,
                                  QObject* parent);

    void setSourceList(QList<ControlParameter*> sourceList);
    // The ids shown undimmed; empty shows every row undimmed.
    void setHighlightList(QList<QString> highlightList);
    // The views read the value roles again.
    void valueChanged();
    // The views read the selection role again.
    void selectionChanged();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void announce(const QList<int>& roles);

    QList<QPointer<ControlParameter>> m_sourceList;
    QList<QString> m_highlightList;
    QPointer<ParameterSettingsContext> m_context;
};

} // namespace Tavrin::Selvo::Vevo::Qml
