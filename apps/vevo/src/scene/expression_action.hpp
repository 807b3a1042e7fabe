#pragma once
// One expression of a model as the user switches it: on plays the expression, off fades it out.
// Its settings live in the expression record of the model's live settings (keyed by the file's
// path relative to the model folder) and in the framework expression. A child of its model.
// GUI thread only.

#include "scene/hotkey_action.hpp"

#include <framework/model/expression.hpp>

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <optional>

namespace Tavrin::Selvo::Vevo
{

class Model;

class ExpressionAction : public HotkeyAction
{
    Q_OBJECT

public:
    ExpressionAction(Framework::Expression* expression, Model* model);

    QString name() const;
    void setName(const QString& name);
    QString file() const;
    QString path() const;
    // What the framework expression uses now.
    std::chrono::milliseconds fadeIn() const;
    void setFadeIn(std::chrono::milliseconds fade);
    // The stored override; empty when none is stored.
    std::optional<std::chrono::milliseconds> vevoSettingsFadeIn() const;
    std::chrono::milliseconds fadeOut() const;
    void setFadeOut(std::chrono::milliseconds fade);
    std::optional<std::chrono::milliseconds> vevoSettingsFadeOut() const;
    // The position among the framework model's expressions; -1 when not found.
    int index() const;
    int modelJsonIndex() const;
    bool active() const;
    // False, and nothing emitted, for the state already held.
    bool setActive(bool active);
    // On (the default): each press switches the expression over. Off: it is on while the key
    // is held.
    bool isHotkeyToggle() const { return m_hotkeyToggle; }
    void setHotkeyToggle(bool enabled);
    Framework::Expression* expression() const { return m_expression; }

Q_SIGNALS:
    void nameChanged(const QString& name);
    void fadeInChanged(std::chrono::milliseconds fade);
    void fadeOutChanged(std::chrono::milliseconds fade);
    void activeChanged(bool active);
    void hotkeyToggleChanged(bool enabled);

private:
    QString key() const;

    QPointer<Model> m_model;
    QPointer<Framework::Expression> m_expression;
    bool m_hotkeyToggle = true;
};

} // namespace Tavrin::Selvo::Vevo
