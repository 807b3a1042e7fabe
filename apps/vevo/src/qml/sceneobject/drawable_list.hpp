#pragma once
// The flat list of one model's drawables in the drawable editor, in the model's drawable order.
// Writes reach the drawables at once and always notify, also with an unchanged value. GUI thread.

#include <QAbstractListModel>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class Model;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class DrawableList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        VantorIdRole = Qt::UserRole,
        VisibleRole,
        ItemAttachEnabledRole,
        MultiplyColorRole,
        ScreenColorRole,
        ParentPartNameRole,
        MainColorRole,
        LineColorRole,
    };

    explicit DrawableList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    void setModel(Vevo::Model* model);
    // Every view reads all rows again (after edits made through the part tree).
    void forceUpdate();

private:
    QPointer<Vevo::Model> m_model;
};

} // namespace Tavrin::Selvo::Vevo::Qml
