#pragma once
// The inner structure of one loaded model for a developer's tree view: its parts as a hierarchy,
// each part's offscreen and drawables under it, every row carrying the rendering facts that
// matter when a model draws wrongly. The facts are copied when a model is given; later changes of
// the model are not followed, and the rows stay readable after the model is gone. GUI thread only.

#include <QAbstractItemModel>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace Tavrin::Selvo::Framework
{
class Drawable;
class Model;
class Offscreen;
class Part;
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{

struct ModelStructureNode
{
    // 0 the model (the invisible root), 1 part, 2 drawable, 3 offscreen.
    qint32 nodeType = 0;
    qint32 nodeIndex = -1;
    QString nodeId;
    QString nodeName;
    QString displayText;
    std::vector<ModelStructureNode*> children;
    ModelStructureNode* parentNode = nullptr;
    QString colorBlend;
    QString alphaBlend;
    bool isVisible = true;
    float opacity = 1.0f;
    qint32 renderOrder = 0;
    qint32 drawOrder = 0;
    qint32 textureIndex = -1;
    qint32 maskCount = 0;
    bool isInvertedMask = false;
    // The mask drawables' indices joined by "," without spaces.
    QString maskIndices;
    bool isCulling = false;
    qint32 vertexCount = 0;
    qint32 polygonCount = 0;
};

class ModelStructureTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum CustomRoles
    {
        TypeRole = Qt::UserRole + 1,
        NameRole,
        IdRole,
        IndexRole,
        ColorBlendRole,
        AlphaBlendRole,
        CullingRole,
        IsVisibleRole,
        NodeOpacityRole,
        DrawOrderRole,
        RenderOrderRole,
        TextureIndexRole,
        MaskCountRole,
        InvertedMaskRole,
        MaskIndicesRole,
        VertexCountRole,
        PolygonCountRole,
    };
    Q_ENUM(CustomRoles)

    explicit ModelStructureTreeModel(QObject* parent = nullptr);
    ~ModelStructureTreeModel() override;

    // Rebuilds every row inside one model reset, also for the model already shown; null empties
    // the tree.
    void setModel(Framework::Model* model);
    // Any object that is no framework model empties the tree.
    Q_INVOKABLE void setModel(QObject* modelObject);
    // The same rebuild from the element lists of a model, in its stored order; null entries are
    // left out, and an offscreen or drawable whose part is not among the parts stands at the top.
    void setStructure(const QList<Framework::Part*>& parts, const QList<Framework::Drawable*>& drawables,
                      const QList<Framework::Offscreen*>& offscreens);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The root for an invalid index.
    ModelStructureNode* nodeFromIndex(const QModelIndex& index) const;

private:
    void clearNodes();
    void build(const QList<Framework::Part*>& parts, const QList<Framework::Drawable*>& drawables,
               const QList<Framework::Offscreen*>& offscreens);
    ModelStructureNode* adopt(std::unique_ptr<ModelStructureNode> node, ModelStructureNode* parent);

    std::unique_ptr<ModelStructureNode> root;
    std::vector<std::unique_ptr<ModelStructureNode>> nodes;
    Framework::Model* model = nullptr;
};

} // namespace Tavrin::Selvo::Vevo
