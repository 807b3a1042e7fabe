#pragma once
// One row per expression of one live model ("Expression List"): its file, hotkey, fades and
// whether it is applied, each read from and written through the row's expression action.
// GUI thread.

#include "qml/motion/action_row_list.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

class ExpressionList : public ActionRowList
{
    Q_OBJECT

public:
    static constexpr int ActiveRole = Qt::UserRole + 5;
    static constexpr int ModelJsonIndexRole = Qt::UserRole + 6;
    static constexpr int KeyRole = Qt::UserRole + 7;
    static constexpr int DuplicateRole = Qt::UserRole + 8;
    static constexpr int BackgroundEnabledRole = Qt::UserRole + 9;
    static constexpr int FadeInRole = Qt::UserRole + 10;
    static constexpr int FadeOutRole = Qt::UserRole + 11;
    static constexpr int ToggleRole = Qt::UserRole + 12;

    // Either may be null.
    ExpressionList(Scene* scene, Model* model, QObject* parent);

    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void modelChanged();

protected:
    void modelReplaced() override;
    QList<HotkeyAction*> actionsOf(const Model& model) const override;
    void connectRow(int row, HotkeyAction* action) override;
    std::optional<QVariant> value(const Model& model, const HotkeyAction& action, int role) const override;
    bool write(HotkeyAction& action, const QModelIndex& index, int role, const QVariant& value) override;
};

} // namespace Tavrin::Selvo::Vevo::Qml
