#pragma once
// What the motion and the expression lists share: one row per hotkey action of one live model, in
// the model's order, read from and written through the action. The rows are rebuilt whenever the
// scene reports that this model's count of such actions changed, so a row keeps its number until
// the next rebuild and each action signal refreshes one role of one row. A failure that escapes
// the model or an action is logged as critical and shown in a warning box; the list itself keeps
// no state beyond the rows. GUI thread.

#include "scene/hotkey_action.hpp"
#include "scene/trigger.hpp"

#include <framework/base/id.hpp>

#include <QAbstractListModel>
#include <QDebug>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <chrono>
#include <exception>
#include <optional>

namespace Tavrin::Selvo::Vevo
{
class Model;
class Scene;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

// Logs the failure as critical and shows text in a warning box titled "Error" with an OK button.
void showActionFailure(const std::exception& failure, const QString& text);

class ActionRowList : public QAbstractListModel
{
    Q_OBJECT

public:
    // Texts of one kind of list; the box texts are shown as they stand.
    struct Texts
    {
        const char* otherUserReset;
        const char* vanishedGet;
        const char* unknownRole;
        const char* vanishedSet;
        const char* invalidRole;
        const char* resetBox;
        const char* getBox;
        const char* setBox;
    };

    // The roles both lists have, under each list's own numbers (display, path, relativeFile,
    // originIndex, keySequence and displayName are the same in both).
    struct SharedRoles
    {
        int fadeIn;
        int fadeOut;
        int modelJsonIndex;
        int key;
        int duplicate;
        int background;
        int toggle;
    };
    static constexpr int FileRole = Qt::UserRole + 1;
    static constexpr int IndexRole = Qt::UserRole + 2;
    static constexpr int KeySequenceRole = Qt::UserRole + 3;
    static constexpr int NameRole = Qt::UserRole + 4;

    // Same pointer: nothing. Otherwise the rows are rebuilt.
    void setModel(Model* model);
    Model* model() const;
    void reset();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // False for an unchanged value, a vanished action or a read-only role; a successful write
    // shows through the action's signals.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

protected:
    // The rows follow countChanged of the scene, which may be null. The list builds them (reset)
    // once its own hooks are in place.
    ActionRowList(const Texts& texts, Scene* scene, void (Scene::*countChanged)(Framework::ModelId),
                  Model* model, QObject* parent);

    // Rebuilds when the id is this list's model's.
    void follow(Framework::ModelId id);
    // Called after a rebuild that setModel started.
    virtual void modelReplaced() {}
    virtual QList<HotkeyAction*> actionsOf(const Model& model) const = 0;
    template <typename Action> static QList<HotkeyAction*> hotkeyActions(const QList<Action*>& actions)
    {
        return QList<HotkeyAction*>(actions.begin(), actions.end());
    }
    virtual void connectRow(int row, HotkeyAction* action) = 0;
    // Empty for a role outside the list's table.
    virtual std::optional<QVariant> value(const Model& model, const HotkeyAction& action, int role) const = 0;
    // False for a role that cannot be written.
    virtual bool write(HotkeyAction& action, const QModelIndex& index, int role, const QVariant& value) = 0;

    // A signal of sender refreshes one role of one row.
    template <typename Signal>
    void forward(const typename QtPrivate::FunctionPointer<Signal>::Object* sender, Signal signal, int row,
                 int role)
    {
        connect(sender, signal, this,
                [this, row, role]
                {
                    const QModelIndex at = index(row);
                    Q_EMIT dataChanged(at, at, {role});
                });
    }

    static QHash<int, QByteArray> sharedRoleNames(const SharedRoles& roles);

    // The shared roles' row refreshes from the action's and its hotkey's signals.
    template <typename Action> void connectShared(int row, Action* action, const SharedRoles& roles)
    {
        HotkeyTrigger* hotkey = action->hotkey();
        forward(hotkey, &HotkeyTrigger::keyCombinationChanged, row, KeySequenceRole);
        forward(action, &Action::nameChanged, row, NameRole);
        forward(action, &Action::fadeInChanged, row, roles.fadeIn);
        forward(action, &Action::fadeOutChanged, row, roles.fadeOut);
        forward(hotkey, &HotkeyTrigger::keyCombinationChanged, row, roles.key);
        forward(hotkey, &HotkeyTrigger::duplicateChanged, row, roles.duplicate);
        forward(hotkey, &HotkeyTrigger::backgroundEnabledChanged, row, roles.background);
        forward(action, &Action::hotkeyToggleChanged, row, roles.toggle);
    }

    // Empty for a role that is not shared.
    template <typename Action>
    static std::optional<QVariant> sharedValue(const Model& model, const Action& action, int role,
                                               const SharedRoles& roles)
    {
        const HotkeyTrigger& hotkey = *action.hotkey();
        if (role == Qt::DisplayRole)
            return action.file();
        if (role == Qt::UserRole)
            return action.path();
        if (role == FileRole)
            return relativePath(model, action.path());
        if (role == IndexRole)
            return action.index();
        if (role == KeySequenceRole || role == roles.key)
            return hotkey.keyCombinationString();
        if (role == NameRole)
            return shownName(action.name(), action.file());
        if (role == roles.fadeIn)
            return qint64(action.fadeIn().count());
        if (role == roles.fadeOut)
            return qint64(action.fadeOut().count());
        if (role == roles.modelJsonIndex)
            return action.modelJsonIndex();
        if (role == roles.duplicate)
            return hotkey.isDuplicate();
        if (role == roles.background)
            return hotkey.isBackgroundEnabled();
        if (role == roles.toggle)
            return action.isHotkeyToggle();
        return std::nullopt;
    }

    // False for a role that is not a shared writable one. kind names the action in the debug line
    // ("set <kind> name:").
    template <typename Action>
    static bool sharedWrite(Action& action, const QModelIndex& index, int role, const QVariant& value,
                            const SharedRoles& roles, const char* kind)
    {
        const auto log = [&](const char* what)
        {
            qDebug().noquote() << QStringLiteral("set %1 %2:").arg(QLatin1String(kind), QLatin1String(what))
                               << index << value << role;
        };
        if (role == KeySequenceRole || role == roles.key)
        {
            log("hotkey");
            action.hotkey()->setKeyCombinationString(value.toString());
        }
        else if (role == NameRole)
        {
            log("name");
            action.setName(value.toString());
        }
        else if (role == roles.fadeIn)
        {
            log("fadeIn");
            action.setFadeIn(std::chrono::milliseconds(value.toInt()));
        }
        else if (role == roles.fadeOut)
        {
            log("fadeOut");
            action.setFadeOut(std::chrono::milliseconds(value.toInt()));
        }
        else if (role == roles.background)
        {
            log("background");
            action.hotkey()->setBackgroundEnabled(value.toBool());
        }
        else if (role == roles.toggle)
        {
            log("toggle");
            action.setHotkeyToggle(value.toBool());
        }
        else
            return false;
        return true;
    }

    static QString relativePath(const Model& model, const QString& path);
    static QString shownName(const QString& name, const QString& file);

private:
    HotkeyAction* actionAt(int row) const;

    Texts m_texts;
    QPointer<Model> m_model;
    QList<QPointer<HotkeyAction>> m_rows;
};

} // namespace Tavrin::Selvo::Vevo::Qml
