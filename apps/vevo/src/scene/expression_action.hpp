#pragma once
// One expression of a model as the user switches it: on plays the expression, off fades it out.
// A child of its model. GUI thread only.

#include "scene/action.hpp"

#include <framework/model/expression.hpp>

#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{

class ExpressionAction : public Action
{
    Q_OBJECT

public:
    ExpressionAction(Framework::Expression* expression, int index, QObject* parent);

    // The expression's position among the model's expressions.
    int index() const { return m_index; }
    bool active() const { return m_active; }
    // Nothing for the state already held.
    void setActive(bool active);
    Framework::Expression* expression() const { return m_expression; }

Q_SIGNALS:
    void activeChanged(bool active);

private:
    QPointer<Framework::Expression> m_expression;
    int m_index = -1;
    bool m_active = false;
};

} // namespace Tavrin::Selvo::Vevo
