#pragma once
// One row per motion of one live model ("Motion List"): its file, mode, fades, hotkey, loop and
// play state, each read from and written through the row's motion action. GUI thread.

#include "qml/motion/action_row_list.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

class MotionList : public ActionRowList
{
    Q_OBJECT

public:
    static constexpr int FadeInRole = Qt::UserRole + 5;
    static constexpr int FadeOutRole = Qt::UserRole + 6;
    static constexpr int DurationRole = Qt::UserRole + 7;
    static constexpr int EventNameRole = Qt::UserRole + 8;
    static constexpr int RunningRole = Qt::UserRole + 9;
    static constexpr int LoopCountRole = Qt::UserRole + 10;
    static constexpr int ModelJsonIndexRole = Qt::UserRole + 11;
    static constexpr int KeyRole = Qt::UserRole + 12;
    static constexpr int DuplicateRole = Qt::UserRole + 13;
    static constexpr int BackgroundEnabledRole = Qt::UserRole + 14;
    static constexpr int OverridingPhysicsRole = Qt::UserRole + 15;
    static constexpr int ToggleRole = Qt::UserRole + 16;

    // Either may be null.
    MotionList(Scene* scene, Model* model, QObject* parent);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QList<HotkeyAction*> actionsOf(const Model& model) const override;
    void connectRow(int row, HotkeyAction* action) override;
    std::optional<QVariant> value(const Model& model, const HotkeyAction& action, int role) const override;
    bool write(HotkeyAction& action, const QModelIndex& index, int role, const QVariant& value) override;
};

} // namespace Tavrin::Selvo::Vevo::Qml
