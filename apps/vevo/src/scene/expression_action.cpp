#include "scene/expression_action.hpp"

#include <framework/model/expression.hpp>

namespace Tavrin::Selvo::Vevo
{

ExpressionAction::ExpressionAction(Framework::Expression* expression, int index, QObject* parent)
    : Action(parent), m_expression(expression), m_index(index)
{
    // Triggered, the expression switches over.
    connect(this, &Action::triggered, this, [this] { setActive(!m_active); });
}

void ExpressionAction::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (m_expression != nullptr)
    {
        if (active)
            m_expression->start();
        else
            m_expression->reset();
    }
    Q_EMIT activeChanged(active);
}

} // namespace Tavrin::Selvo::Vevo
