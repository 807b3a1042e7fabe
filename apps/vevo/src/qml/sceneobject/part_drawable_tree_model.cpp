/*
 * Arranges a model's parts and drawables as a tree under a hidden root and derives a part's state
 * from the leaves below it. setModel creates and links the nodes; the tree then keeps its shape
 * until the next setModel, while flags and colours are read from the drawables on each call. Model
 * indexes carry node addresses, so nodes must stay in place while indexes are in use. A write to a
 * part descends through setData to the drawables below, and change signals go out on the way back
 * up.
 */
#include "qml/sceneobject/part_drawable_tree_model.hpp"

#include "scene/model.hpp"

#include <framework/model/drawable.hpp>
#include <framework/model/part.hpp>

#include <QDebug>
#include <QHash>

#include <algorithm>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

using Node = PartDrawableTreeModel::Node;
// Absent: no colour; a valid colour: one colour; an invalid colour: mixed.
using Colour = std::optional<QColor>;

const QString rootText = QStringLiteral("__SYSTEM_ROOT__");

// Selects which of a drawable's two user colours the shared helpers read, so both kinds follow the
// same rules.
enum class Kind
{
    Multiply,
    Screen,
};

// Null means either that the node holds something else or that its drawable has been destroyed and
// the QPointer has cleared itself. partOf works the same way.
Framework::Drawable* drawableOf(const Node* node)
{
    const auto* p = std::get_if<QPointer<Framework::Drawable>>(&node->object);
    return p ? p->data() : nullptr;
}

Framework::Part* partOf(const Node* node)
{
    const auto* p = std::get_if<QPointer<Framework::Part>>(&node->object);
    return p ? p->data() : nullptr;
}

// The variant's type marks the root: setModel gives it a QString, while part and drawable nodes
// hold QPointers.
bool isRoot(const Node* node)
{
    return std::holds_alternative<QString>(node->object);
}

// A node whose part or drawable is gone stands for nothing.
bool isLive(const Node* node)
{
    return isRoot(node) || drawableOf(node) || partOf(node);
}

using Flag = bool (Framework::Drawable::*)() const;

// A leaf without a drawable, such as an empty part, counts as true, so it does not keep its parent
// from being fully checked.
bool wholly(const Node* node, Flag flag)
{
    if (node->children.empty())
    {
        const Framework::Drawable* drawable = drawableOf(node);
        return drawable ? (drawable->*flag)() : true;
    }
    return std::all_of(node->children.begin(), node->children.end(),
                       [flag](const Node* child) { return wholly(child, flag); });
}

int checkState(const Node* node, Flag flag)
{
    if (node->children.empty())
        return wholly(node, flag) ? Qt::Checked : Qt::Unchecked;
    // Counts the direct children that are wholly on. With three children, 3 gives Checked, 1 or 2
    // PartiallyChecked and 0 Unchecked; a child that is only partly on is not counted.
    const auto whole = std::count_if(node->children.begin(), node->children.end(),
                                     [flag](const Node* child) { return wholly(child, flag); });
    if (whole == qsizetype(node->children.size()))
        return Qt::Checked;
    return whole == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

Colour userColour(const Framework::Drawable& drawable, Kind kind)
{
    return kind == Kind::Multiply ? drawable.userMultiplyColor() : drawable.userScreenColor();
}

// Folds the subtree into one value by comparing each child with the first. Absent takes part in
// the comparison, so a red child beside one without a colour gives mixed. Two mixed children
// compare equal as invalid colours and still give mixed. Only a subtree without a single colour of
// this kind comes out absent.
Colour colour(const Node* node, Kind kind)
{
    if (node->children.empty())
    {
        const Framework::Drawable* drawable = drawableOf(node);
        return drawable ? userColour(*drawable, kind) : Colour();
    }
    const Colour first = colour(node->children.front(), kind);
    for (auto it = node->children.begin() + 1; it != node->children.end(); ++it)
    {
        if (colour(*it, kind) != first)
            return QColor();
    }
    return first;
}

// In the order the drawables carry them, each colour once.
void collectColours(const Node* node, Kind kind, QList<QColor>& colours)
{
    if (node->children.empty())
    {
        const Framework::Drawable* drawable = drawableOf(node);
        const Colour c = drawable ? userColour(*drawable, kind) : Colour();
        if (c && !colours.contains(*c))
            colours.append(*c);
        return;
    }
    for (const Node* child : node->children)
        collectColours(child, kind, colours);
}

QList<QColor> colourSet(const Node* node, Kind kind)
{
    QList<QColor> colours;
    collectColours(node, kind, colours);
    return colours;
}

// Absent becomes a null QVariant, while mixed becomes a QVariant holding an invalid QColor, so a
// reader of the role can tell them apart.
QVariant toVariant(const Colour& c)
{
    return c ? QVariant(*c) : QVariant();
}

// The colour a mixed value stands for on the swatch: the set's colour at position, or a warning.
Colour fromSet(const Node* node, Kind kind, qsizetype position, const char* emptyWarning)
{
    const QList<QColor> colours = colourSet(node, kind);
    if (colours.isEmpty())
    {
        qWarning().noquote() << emptyWarning;
        return {};
    }
    // The position is capped at the last entry, so 1 in a one-colour set reads entry 0. The empty
    // set has returned above, which keeps the index from becoming -1.
    return colours.value(std::min(position, colours.size() - 1));
}

// Screen is considered only when no drawable below has a multiply colour. A mixed value shows the
// first colour collected: leaves with red, blue and none give red.
Colour mainColour(const Node* node)
{
    const Colour m = colour(node, Kind::Multiply);
    if (m)
    {
        if (m->isValid())
            return m;
        return fromSet(node, Kind::Multiply, 0,
                       "Inconsistent state: multiply colors is empty but both colors are set.");
    }
    const Colour s = colour(node, Kind::Screen);
    if (!s)
        return {};
    if (s->isValid())
        return s;
    return fromSet(node, Kind::Screen, 0,
                   "Inconsistent state: screen colors is empty but screen color is set.");
}

// Only one kind present: a mixed value is shown as its set's second colour, or as transparent
// when only some drawables carry the one colour there is.
Colour secondOf(const Node* node, const Colour& c, Kind kind, const char* emptyWarning)
{
    // The colour must be present, since it is dereferenced here; subColour calls this only where
    // it is. A valid one means the whole subtree agrees, so there is no second colour to show.
    if (c->isValid())
        return {};
    const QList<QColor> colours = colourSet(node, kind);
    if (colours.isEmpty())
    {
        qWarning().noquote() << emptyWarning;
        return {};
    }
    // Leaves with red and none collect just red and give transparent; leaves with red and blue
    // collect both and give blue.
    if (colours.size() == 1)
        return QColor(Qt::transparent);
    return colours.at(1);
}

// When both kinds occur, the main colour shows multiply and this one shows screen. With one leaf
// multiplied red and another screened blue, both kinds are mixed; mainColour then takes red from
// its set and this takes blue.
Colour subColour(const Node* node)
{
    const Colour m = colour(node, Kind::Multiply);
    const Colour s = colour(node, Kind::Screen);
    if (m && s)
    {
        if (s->isValid())
            return s;
        return fromSet(node, Kind::Screen, 0,
                       "Inconsistent state: screen colors is empty but both colors are set.");
    }
    if (m)
        return secondOf(node, m, Kind::Multiply,
                        "Inconsistent state: multiply colors is empty but multiply color is set.");
    if (s)
        return secondOf(node, s, Kind::Screen,
                        "Inconsistent state: screen colors is empty but screen color is set.");
    return {};
}

// Mixed counts as present, because the optional still holds a value. Only one kind present gives
// black or white; both or neither give no line colour.
Colour lineColour(const Node* node)
{
    const bool m = colour(node, Kind::Multiply).has_value();
    const bool s = colour(node, Kind::Screen).has_value();
    if (m == s)
        return {};
    return QColor(m ? Qt::black : Qt::white);
}

QString partDisplay(const Framework::Part& part)
{
    const QString name = part.name();
    return name.isEmpty() ? part.id() : name;
}

} // namespace

struct PartDrawableTreeModel::Private
{
    QPointer<Vevo::Model> model;
    // Each node is allocated on its own, so its address holds while the node list grows and when
    // the tree is moved. Parent and child links, the root pointer and the model indexes all rely
    // on that.
    Tree tree;

    // An invalid index stands for the hidden root, which is how views ask for the top level. Other
    // indexes carry the node that createIndex was given in index() or parent().
    Node* nodeOf(const QModelIndex& index) const
    {
        return index.isValid() ? static_cast<Node*>(index.internalPointer()) : tree.root;
    }
};

PartDrawableTreeModel::PartDrawableTreeModel(QObject* parent)
    : QAbstractItemModel(parent), d(std::make_unique<Private>())
{
}

PartDrawableTreeModel::~PartDrawableTreeModel() = default;

void PartDrawableTreeModel::setModel(Vevo::Model* model)
{
    beginResetModel();
    d->model = model;
    Tree tree;
    if (model)
    {
        // The root has to be the first node: the linking loop starts at 1 to pass over it.
        tree.nodes.push_back(std::make_unique<Node>(Node{nullptr, {}, rootText}));
        tree.root = tree.nodes.front().get();
        QHash<QString, Node*> partNodes;
        for (Framework::Part* part : model->parts())
        {
            tree.nodes.push_back(std::make_unique<Node>(Node{nullptr, {}, QPointer<Framework::Part>(part)}));
            // With duplicate ids the first part receives the children; a later one still gets a
            // node of its own, but nothing is linked below it.
            if (!partNodes.contains(part->id()))
                partNodes.insert(part->id(), tree.nodes.back().get());
        }
        for (Framework::Drawable* drawable : model->drawables())
            tree.nodes.push_back(
                std::make_unique<Node>(Node{nullptr, {}, QPointer<Framework::Drawable>(drawable)}));
        // Parts come before drawables in the node list, so each children list holds the parts
        // first, each group in the model's order.
        for (std::size_t i = 1; i < tree.nodes.size(); ++i)
        {
            // Linking waits until all parts are registered, so a part may have a parent that comes
            // later in the model's order.
            Node* node = tree.nodes[i].get();
            const Framework::Part* parentPart = nullptr;
            if (const Framework::Drawable* drawable = drawableOf(node))
                parentPart = drawable->parentPart();
            else if (const Framework::Part* part = partOf(node))
                parentPart = part->parentPart();
            const QString parentId = parentPart ? parentPart->id() : QString();
            // A missing parent and a parent with an empty id both put the node at the top level.
            Node* parentNode = parentId.isEmpty() ? tree.root : partNodes.value(parentId);
            if (!parentNode)
            {
                // The node stays in the node list but is in no children list, so views reach
                // neither it nor anything below it.
                qWarning() << "Invalid ID!" << parentId;
                continue;
            }
            node->parent = parentNode;
            parentNode->children.push_back(node);
        }
    }
    // The old nodes are destroyed here, and indexes made from them would dangle. That is why the
    // move has to stay inside the reset, which makes views let go of them.
    d->tree = std::move(tree);
    endResetModel();
}

// The nodes stay as they are and only their values are read again; a change in the parts or
// drawables themselves needs setModel.
void PartDrawableTreeModel::forceUpdate()
{
    beginResetModel();
    endResetModel();
}

QModelIndex PartDrawableTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex tests row and column against the parent's counts, which keeps the children lookup
    // within range.
    if (!d->model || !hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, d->nodeOf(parent)->children[std::size_t(row)]);
}

QModelIndex PartDrawableTreeModel::parent(const QModelIndex& index) const
{
    if (!d->model || !index.isValid())
        return {};
    // A parent node without a parent of its own is the hidden root, and top-level rows must report
    // an invalid parent.
    const Node* parentNode = d->nodeOf(index)->parent;
    if (!parentNode || !parentNode->parent)
        return {};
    const auto& siblings = parentNode->parent->children;
    // The parent's row is its position among its own siblings, found by a linear search: the third
    // child gets row 2.
    const auto row = std::find(siblings.begin(), siblings.end(), parentNode) - siblings.begin();
    return createIndex(int(row), 0, parentNode);
}

int PartDrawableTreeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only column 0 has children.
    if (!d->model || parent.column() > 0)
        return 0;
    const Node* node = d->nodeOf(parent);
    return node ? int(node->children.size()) : 0;
}

int PartDrawableTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant PartDrawableTreeModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role < Qt::UserRole)
        return {};
    if (!d->model)
        return {};
    // An invalid index is not refused here: it reads the root, and so the combined state of the
    // whole tree.
    const Node* node = d->nodeOf(index);
    if (!node || !isLive(node))
    {
        qWarning() << "Item instance is null!!";
        return {};
    }
    const Framework::Drawable* drawable = drawableOf(node);
    const Framework::Part* part = partOf(node);
    switch (role)
    {
    case Qt::DisplayRole:
        // isLive has passed, so a node that is neither drawable nor part must be the root.
        return drawable ? drawable->id() : part ? partDisplay(*part) : rootText;
    case VantorIdRole:
        return drawable ? drawable->id() : part ? part->id() : rootText;
    case VisibleRole:
        return checkState(node, &Framework::Drawable::isUserVisible);
    case ItemAttachEnabledRole:
        return checkState(node, &Framework::Drawable::itemAttachEnabled);
    case MultiplyColorRole:
        return toVariant(colour(node, Kind::Multiply));
    case ScreenColorRole:
        return toVariant(colour(node, Kind::Screen));
    case IsPartRole:
        return part != nullptr;
    case MainColorRole:
        return toVariant(mainColour(node));
    case SubColorRole:
        return toVariant(subColour(node));
    case LineColorRole:
        return toVariant(lineColour(node));
    default:
        return {};
    }
}

bool PartDrawableTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!d->model)
        return false;
    const Node* node = d->nodeOf(index);
    if (!node || !isLive(node))
    {
        qWarning() << "Item instance is null!!";
        return false;
    }
    QList<int> roles;
    Framework::Drawable* drawable = drawableOf(node);
    switch (role)
    {
    case VisibleRole:
    case ItemAttachEnabledRole:
        if (drawable)
        {
            if (role == VisibleRole)
                drawable->setUserVisible(value.toBool());
            else
                drawable->setItemAttachEnabled(value.toBool());
        }
        roles = {role};
        break;
    case MultiplyColorRole:
    case ScreenColorRole:
        if (drawable)
        {
            // A null value reads as an invalid colour, which leaves neither colour.
            const QColor colour = value.value<QColor>();
            // The other kind is cleared before the new colour is set, so a drawable edited here
            // never keeps both.
            if (role == MultiplyColorRole)
            {
                drawable->clearUserScreenColor();
                drawable->setUserMultiplyColor(colour);
            }
            else
            {
                drawable->clearUserMultiplyColor();
                drawable->setUserScreenColor(colour);
            }
        }
        // Main, sub and line colours are derived from both kinds, so writing either can change all
        // five roles.
        roles = {MultiplyColorRole, ScreenColorRole, MainColorRole, SubColorRole, LineColorRole};
        break;
    default:
        return false;
    }
    if (partOf(node))
    {
        // Children are written before the part announces itself, so a view that then reads the
        // part finds the new state. Each live child also announces this part as its parent: with
        // three live children it is signalled four times for one write.
        for (int i = 0; i < rowCount(index); ++i)
            setData(this->index(i, 0, index), value, role);
    }
    // The invisible root has no row to announce: a view learns of a top-level row's change
    // through the row itself.
    if (index.isValid())
        Q_EMIT dataChanged(index, index, roles);
    // A top-level row has an invalid parent index, so only the row itself is announced.
    const QModelIndex parentIndex = parent(index);
    if (parentIndex.isValid())
        Q_EMIT dataChanged(parentIndex, parentIndex, roles);
    return true;
}

QHash<int, QByteArray> PartDrawableTreeModel::roleNames() const
{
    return {
        {Qt::DisplayRole, "display"},
        {Qt::CheckStateRole, "checkState"},
        {VantorIdRole, "vantorId"},
        {VisibleRole, "visible"},
        {ItemAttachEnabledRole, "itemAttachEnabled"},
        {MultiplyColorRole, "multiplyColor"},
        {ScreenColorRole, "screenColor"},
        {IsPartRole, "isPart"},
        {MainColorRole, "mainColor"},
        {SubColorRole, "subColor"},
        {LineColorRole, "lineColor"},
    };
}

} // namespace Tavrin::Selvo::Vevo::Qml
