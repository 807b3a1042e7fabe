/*
 * Turns flat lists of parts, offscreens and drawables into a tree that a Qt view can read. Both
 * setModel() and setStructure() drop the old nodes and run build() between beginResetModel() and
 * endResetModel(), since the indexes views hold carry raw node pointers that die with the old
 * nodes. The nodes are owned by one list, while the links between parent and child are plain
 * pointers. The values are copied when the tree is built, so a later change in a part or drawable
 * shows only after another reset.
 */
#include "develop/model_structure_tree_model.hpp"

#include <framework/model/drawable.hpp>
#include <framework/model/model.hpp>
#include <framework/model/offscreen.hpp>
#include <framework/model/part.hpp>

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace Tavrin::Selvo::Vevo
{

namespace
{

constexpr int modelNode = 0;
constexpr int partNode = 1;
constexpr int drawableNode = 2;
constexpr int offscreenNode = 3;
// A part at this opacity or below counts as hidden.
constexpr float visibleOpacity = 0.01f;

// Joins the masks' indices with commas and skips null entries: masks with indices 3, null and 7
// give "3,7".
QString indicesOf(const QList<Framework::Drawable*>& masks)
{
    QStringList indices;
    for (const Framework::Drawable* mask : masks)
    {
        if (mask)
            indices.append(QString::number(mask->index()));
    }
    return indices.join(u',');
}

// What drawables and offscreens both carry: how they blend, cull, stand in render order and are
// masked.
template <class Element> std::unique_ptr<ModelStructureNode> renderedNode(int type, const Element& element)
{
    auto node = std::make_unique<ModelStructureNode>();
    node->nodeType = type;
    node->nodeIndex = static_cast<qint32>(element.index());
    node->colorBlend = element.colorBlendTypeName();
    node->alphaBlend = element.alphaBlendTypeName();
    node->isCulling = element.isCulling();
    node->renderOrder = element.renderOrder();
    node->opacity = element.opacity();
    node->maskCount = element.maskCount();
    node->isInvertedMask = element.isInvertedMask();
    // Without masks the list is not asked for, and maskIndices stays as the node was made.
    if (node->maskCount > 0)
        node->maskIndices = indicesOf(element.masks());
    return node;
}

} // namespace

// The root node lives as long as the model and has no index of its own: an invalid index stands
// for it, so its children are the top-level rows.
ModelStructureTreeModel::ModelStructureTreeModel(QObject* parent)
    : QAbstractItemModel(parent), root(std::make_unique<ModelStructureNode>())
{
    root->nodeType = modelNode;
    root->nodeName = QStringLiteral("Model");
}

ModelStructureTreeModel::~ModelStructureTreeModel() = default;

void ModelStructureTreeModel::setModel(Framework::Model* newModel)
{
    beginResetModel();
    model = newModel;
    clearNodes();
    // A null model leaves just the root, which views see as an empty tree.
    if (model)
        build(model->parts(), model->drawables(), model->offscreens());
    endResetModel();
}

void ModelStructureTreeModel::setModel(QObject* modelObject)
{
    // The cast gives null for an object of another type, which empties the tree just as a null
    // pointer does.
    setModel(qobject_cast<Framework::Model*>(modelObject));
}

void ModelStructureTreeModel::setStructure(const QList<Framework::Part*>& parts,
                                           const QList<Framework::Drawable*>& drawables,
                                           const QList<Framework::Offscreen*>& offscreens)
{
    beginResetModel();
    // The lists given here replace the model as the source of the tree, so the earlier model is
    // let go.
    model = nullptr;
    clearNodes();
    build(parts, drawables, offscreens);
    endResetModel();
}

// Empties the tree but keeps the root. It is called inside a reset, as it frees the nodes that
// existing indexes point to.
void ModelStructureTreeModel::clearNodes()
{
    root->children.clear();
    nodes.clear();
}

// Takes ownership of the node and appends it to its parent's children; a null parent means the
// root. The order of these calls therefore fixes the row numbers. The returned pointer stays valid
// until clearNodes(), because the list may move its unique_ptrs but not the nodes they hold.
ModelStructureNode* ModelStructureTreeModel::adopt(std::unique_ptr<ModelStructureNode> node,
                                                   ModelStructureNode* parent)
{
    ModelStructureNode* placed = node.get();
    placed->parentNode = parent ? parent : root.get();
    placed->parentNode->children.push_back(placed);
    nodes.push_back(std::move(node));
    return placed;
}

// Works in three passes, so under one parent the child parts come first, then the offscreens, then
// the drawables, each in list order. Null entries are skipped. It adds to what is there, so the
// callers clear the nodes first.
void ModelStructureTreeModel::build(const QList<Framework::Part*>& parts,
                                    const QList<Framework::Drawable*>& drawables,
                                    const QList<Framework::Offscreen*>& offscreens)
{
    // Offscreens name their owner by part index, while the nodes are found by part id; this table
    // leads from the one to the other.
    QHash<qint64, QString> partIds;
    QHash<QString, ModelStructureNode*> partNodes;
    // Every part node exists before any is linked, whatever order parents and children come in.
    std::vector<std::unique_ptr<ModelStructureNode>> unlinked;
    for (const Framework::Part* part : parts)
    {
        if (!part)
            continue;
        partIds.insert(static_cast<qint64>(part->index()), part->id());
        auto node = std::make_unique<ModelStructureNode>();
        node->nodeType = partNode;
        node->nodeIndex = static_cast<qint32>(part->index());
        node->nodeId = part->id();
        node->nodeName = part->name();
        node->displayText = part->displayName();
        node->opacity = part->opacity();
        node->isVisible = node->opacity > visibleOpacity;
        partNodes.insert(part->id(), node.get());
        unlinked.push_back(std::move(node));
    }
    // Gives null for no part and for a part that is not in the list; adopt() then puts the node
    // under the root.
    const auto nodeOfPart = [&partNodes](const Framework::Part* part) -> ModelStructureNode*
    { return part ? partNodes.value(part->id(), nullptr) : nullptr; };
    // Counts only the parts that are not null, as the first loop did, so both stay in step: for A,
    // null, B the nodes 0 and 1 go to A and B.
    std::size_t next = 0;
    for (const Framework::Part* part : parts)
    {
        if (!part)
            continue;
        adopt(std::move(unlinked[next++]), nodeOfPart(part->parentPart()));
    }

    for (const Framework::Offscreen* offscreen : offscreens)
    {
        if (!offscreen)
            continue;
        auto node = renderedNode(offscreenNode, *offscreen);
        node->displayText = offscreen->id();
        node->isVisible = offscreen->enabled();
        const auto owner = partIds.constFind(offscreen->ownerIndex());
        // An owner index that matches no listed part puts the offscreen at the top level.
        adopt(std::move(node), owner == partIds.constEnd() ? nullptr : partNodes.value(*owner, nullptr));
    }

    for (const Framework::Drawable* drawable : drawables)
    {
        if (!drawable)
            continue;
        auto node = renderedNode(drawableNode, *drawable);
        node->nodeId = drawable->id();
        node->displayText = node->nodeId;
        // The model's own visibility is not asked once the user has hidden the drawable.
        node->isVisible = drawable->isUserVisible() && drawable->isVisible();
        node->drawOrder = drawable->drawOrder();
        node->textureIndex = drawable->textureIndex();
        node->vertexCount = drawable->vertexCount();
        node->polygonCount = drawable->triangleCount();
        adopt(std::move(node), nodeOfPart(drawable->parentPart()));
    }
}

// Maps the invalid index to the root, so callers that must not treat it as a node check the index
// first. Other indexes carry the node pointer that index() or parent() stored in them.
ModelStructureNode* ModelStructureTreeModel::nodeFromIndex(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<ModelStructureNode*>(index.internalPointer()) : root.get();
}

QModelIndex ModelStructureTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() asks rowCount() and columnCount(), so negative or too large rows and columns end
    // here.
    if (!hasIndex(row, column, parent))
        return {};
    const ModelStructureNode* parentNode = nodeFromIndex(parent);
    if (!parentNode || row >= static_cast<int>(parentNode->children.size()))
        return {};
    return createIndex(row, column, parentNode->children[static_cast<std::size_t>(row)]);
}

QModelIndex ModelStructureTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    ModelStructureNode* parentNode = nodeFromIndex(index)->parentNode;
    // A parent without a parent of its own is the root, so the node is a top-level row and gets
    // the invalid index.
    if (!parentNode || !parentNode->parentNode)
        return {};
    // The row of an index is the parent's place among its own siblings, found by a linear search:
    // for a drawable inside the second top-level part it is 1. The column is 0, as the model has
    // just one.
    const auto& siblings = parentNode->parentNode->children;
    const auto position = std::find(siblings.begin(), siblings.end(), parentNode);
    return createIndex(static_cast<int>(position - siblings.begin()), 0, parentNode);
}

int ModelStructureTreeModel::rowCount(const QModelIndex& parent) const
{
    return static_cast<int>(nodeFromIndex(parent)->children.size());
}

int ModelStructureTreeModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent);
    return 1;
}

bool ModelStructureTreeModel::hasChildren(const QModelIndex& parent) const
{
    return !nodeFromIndex(parent)->children.empty();
}

QVariant ModelStructureTreeModel::data(const QModelIndex& index, int role) const
{
    // Without this check an invalid index would answer with the root's values.
    if (!index.isValid())
        return {};
    const ModelStructureNode& node = *nodeFromIndex(index);
    switch (role)
    {
    case Qt::DisplayRole:
        return node.displayText;
    case TypeRole:
        return node.nodeType;
    case NameRole:
        return node.nodeName;
    case IdRole:
        return node.nodeId;
    case IndexRole:
        return node.nodeIndex;
    case ColorBlendRole:
        return node.colorBlend;
    case AlphaBlendRole:
        return node.alphaBlend;
    case CullingRole:
        return node.isCulling;
    case IsVisibleRole:
        return node.isVisible;
    case NodeOpacityRole:
        return node.opacity;
    case DrawOrderRole:
        return node.drawOrder;
    case RenderOrderRole:
        return node.renderOrder;
    case TextureIndexRole:
        return node.textureIndex;
    case MaskCountRole:
        return node.maskCount;
    case InvertedMaskRole:
        return node.isInvertedMask;
    case MaskIndicesRole:
        return node.maskIndices;
    case VertexCountRole:
        return node.vertexCount;
    case PolygonCountRole:
        return node.polygonCount;
    // Roles the model does not serve, such as decoration or font, get an empty value, which leaves
    // views to their defaults.
    default:
        return {};
    }
}

// QML delegates read the values by these names, so renaming one breaks the delegates that use it.
// A new role needs an entry here as well as a case in data().
QHash<int, QByteArray> ModelStructureTreeModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"},
            {TypeRole, "nodeType"},
            {NameRole, "nodeName"},
            {IdRole, "nodeId"},
            {IndexRole, "nodeIndex"},
            {ColorBlendRole, "colorBlend"},
            {AlphaBlendRole, "alphaBlend"},
            {CullingRole, "isCulling"},
            {IsVisibleRole, "isVisible"},
            {NodeOpacityRole, "nodeOpacity"},
            {DrawOrderRole, "drawOrder"},
            {RenderOrderRole, "renderOrder"},
            {TextureIndexRole, "textureIndex"},
            {MaskCountRole, "maskCount"},
            {InvertedMaskRole, "isInvertedMask"},
            {MaskIndicesRole, "maskIndices"},
            {VertexCountRole, "vertexCount"},
            {PolygonCountRole, "polygonCount"}};
}

} // namespace Tavrin::Selvo::Vevo
