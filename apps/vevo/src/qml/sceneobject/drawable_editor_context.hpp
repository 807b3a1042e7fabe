#pragma once
// The drawable editor of the item layer window: the flat drawable list, its filter and the part
// tree of the model being edited, with the state the editor opened on (which cancel brings back)
// and the colours the colour picker opened on (which dismissing the picker brings back). The
// three models are children of the parent given; this only points to them. GUI thread.

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>

#include <optional>

namespace Tavrin::Selvo::Vevo
{
class Model;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class DrawableList;
class PartDrawableTreeModel;

class DrawableEditorContext
{
public:
    struct TemporaryData
    {
        struct Drawable
        {
            bool visible = true;
            bool itemAttachEnabled = true;
            std::optional<QColor> multiplyColor;
            std::optional<QColor> screenColor;
        };

        explicit TemporaryData(const Vevo::Model& model);
        // Drawables the model no longer has are skipped.
        void apply(Vevo::Model& model) const;

        QHash<QString, Drawable> drawables;
    };

    struct TemporaryColorData
    {
        struct Drawable
        {
            std::optional<QColor> multiplyColor;
            std::optional<QColor> screenColor;
        };

        explicit TemporaryColorData(const Vevo::Model& model);
        void apply(Vevo::Model& model) const;

        QHash<QString, Drawable> drawables;
    };

    explicit DrawableEditorContext(QObject* parent);

    DrawableList* drawableList() const;
    PartDrawableTreeModel* partTree() const;
    QSortFilterProxyModel* filterDrawableList() const;
    Vevo::Model* model() const;

    // Opens the editor on model: both views show it and its state now is what undo restores.
    void update(Vevo::Model* model);
    // Back to the state at the last update; the snapshot stays for a second undo.
    void undo();
    void storeColor();
    void restoreColor();

private:
    QPointer<DrawableList> m_drawableList;
    QPointer<PartDrawableTreeModel> m_partTree;
    QPointer<QSortFilterProxyModel> m_filterDrawableList;
    QPointer<Vevo::Model> m_model;
    std::optional<TemporaryData> m_temporaryData;
    std::optional<TemporaryColorData> m_temporaryColorData;
};

} // namespace Tavrin::Selvo::Vevo::Qml
