#pragma once
// What the motion and the expression lists share: one row per hotkey action of one live model, in
// the model's order, read from and written through the action. The rows are rebuilt whenever the
// scene reports that this model's count of such actions changed, so a row keeps its number until
// the next rebuild and each action signal refreshes one role of one row. A failure that escapes
// the model or an action is logged as critical and shown in a warning box; the list itself keeps
// no state beyond the rows. GUI thread.

#include <framework/base/id.hpp>

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <exception>
#include <optional>

namespace Tavrin::Selvo::Vevo
{
class HotkeyAction;
class Model;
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
    ActionRowList(const Texts& texts, Model* model, QObject* parent);

    // Rebuilds when the id is this list's model's.
    void follow(Framework::ModelId id);
    // Called after a rebuild that setModel started.
    virtual void modelReplaced() {}
    virtual QList<HotkeyAction*> actionsOf(const Model& model) const = 0;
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

    // The shared reads: the file's path relative to the model folder, the display name.
    static QString relativePath(const Model& model, const QString& path);
    static QString shownName(const QString& name, const QString& file);

private:
    HotkeyAction* actionAt(int row) const;

    Texts m_texts;
    QPointer<Model> m_model;
    QList<QPointer<HotkeyAction>> m_rows;
};

} // namespace Tavrin::Selvo::Vevo::Qml
