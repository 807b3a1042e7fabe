#pragma once
// The part tree of the drawable editor: one model's parts as a hierarchy with each drawable under
// the part that holds it. A part's visibility, attach flag and colours are aggregated from its
// subtree at every query; writes to a part go down its whole subtree. The drawables announce no
// changes of their own, so views are refreshed by forceUpdate. GUI thread only.

#include <QAbstractItemModel>
#include <QColor>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Tavrin::Selvo::Framework
{
class Drawable;
class Part;
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{
class Model;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class PartDrawableTreeModel : public QAbstractItemModel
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
        IsPartRole,
        MainColorRole,
        SubColorRole,
        LineColorRole,
    };

    struct Node
    {
        Node* parent = nullptr;
        std::vector<Node*> children;
        std::variant<QPointer<Framework::Drawable>, QPointer<Framework::Part>, QString> object;
    };

    struct Tree
    {
        Node* root = nullptr;
        // Owns every node, in creation order: the root, the parts, then the drawables.
        std::vector<std::unique_ptr<Node>> nodes;
    };

    explicit PartDrawableTreeModel(QObject* parent = nullptr);
    ~PartDrawableTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Null shows nothing. The tree is what the model holds now; later parts and drawables show
    // after the next call.
    void setModel(Vevo::Model* model);
    // Every view reads all rows again, the tree itself unchanged.
    void forceUpdate();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo::Qml
