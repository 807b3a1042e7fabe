#pragma once
// What the motion and expression contexts share: the one model whose list they show, which the
// scene window's main context points at another model (or none) as the user's choice moves; the
// list itself; the key items over the model's clear and stop actions; and choosing or dropping in
// a file to add. GUI thread.

#include "qml/common/general_shortcut.hpp"
#include "qml/motion/action_row_list.hpp"

#include <framework/base/id.hpp>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

namespace Tavrin::Selvo::Vevo
{
class HotkeyAction;
class Model;
class Scene;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class ModelListContext : public QObject
{
    Q_OBJECT

public:
    Model* model() const;
    // Invalid without a model.
    Framework::ModelId modelId() const;
    // "" without a model.
    QString modelName() const;
    // Reads the model's list again.
    Q_INVOKABLE void reset();

protected:
    // Either may be null.
    ModelListContext(Scene* scene, Model* model, QObject* parent);

    // The list is a child of the context, made by the derived constructor.
    void setList(ActionRowList* list);
    ActionRowList* list() const { return m_list; }
    // Stores the model and passes it to the list.
    void storeModel(Model* model);
    // A new item over action (an empty one without), connected to changed; the replaced item's
    // connection is dropped, the item itself stays a child until the context goes.
    template <typename Derived>
    void replaceKeyItem(QPointer<ShortcutItem>& item, HotkeyAction* action, void (Derived::*changed)())
    {
        if (item)
            disconnect(item, nullptr, this, nullptr);
        item = makeKeyItem(action);
        if (action)
            connect(item, &ShortcutItem::keyCombinationChanged, static_cast<Derived*>(this), changed);
    }
    // The file dialog of the add buttons, from the last chosen folder, else the model's, else the
    // desktop; returns at once. `chosen` gets the model the dialog was opened for and the file
    // once chosen (not when cancelled, nor without a model), whichever model the context shows by
    // then, and the file's folder is kept; a model gone meanwhile gets nothing, and a box says so.
    void chooseFile(const QString& title, const QString& filter,
                    std::function<void(Model&, const QString&)> chosen);
    // The dropped-file form of adding: an empty URL or no model gives false, a failure the box.
    bool addUrl(const QUrl& url, const QString& failureText,
                const std::function<void(Model&, const QString&)>& add);
    // Runs an add or remove against the context's model, or the one given; a failure is shown as
    // text and gives false.
    bool guarded(const QString& failureText, const std::function<bool(Model&)>& call);
    static bool guarded(Model& model, const QString& failureText, const std::function<bool(Model&)>& call);

private:
    ShortcutItem* makeKeyItem(HotkeyAction* action);

    QPointer<Scene> m_scene;
    QPointer<Model> m_model;
    QPointer<ActionRowList> m_list;
};

} // namespace Tavrin::Selvo::Vevo::Qml
