#include "scene/expression_action.hpp"

#include "scene/action.hpp"
#include "scene/model.hpp"

#include <framework/model/expression.hpp>
#include <framework/pipeline/vevo_settings.hpp>

namespace Tavrin::Selvo::Vevo
{

using std::chrono::milliseconds;

ExpressionAction::ExpressionAction(Framework::Expression* expression, Model* model)
    : HotkeyAction(model->hotkeysManager(), model), m_model(model), m_expression(expression)
{
    using Document = Framework::VevoSettings;
    const Document* document = model->vevoSettingsOrNull();
    if (document != nullptr)
    {
        connect(document, &Document::expressionNameChanged, this,
                [this](const QString& fileKey, const QString& name)
                {
                    if (fileKey == key())
                        Q_EMIT nameChanged(name);
                });
    }
    connect(expression, &Framework::Expression::playingChanged, this, &ExpressionAction::activeChanged);
    connect(expression, &Framework::Expression::fadeInChanged, this, &ExpressionAction::fadeInChanged);
    connect(expression, &Framework::Expression::fadeOutChanged, this, &ExpressionAction::fadeOutChanged);

    bindRecordHotkey(this, model, RecordKind::Expression, [this] { return key(); });
    m_hotkeyToggle = model->expressionHotkeyToggle(key());
    connect(this, &ExpressionAction::hotkeyToggleChanged, model,
            [this](bool enabled)
            {
                if (m_model)
                    m_model->setExpressionHotkeyToggle(key(), enabled);
            });
    if (document != nullptr)
    {
        connect(document, &Document::expressionHotkeyToggleChanged, this,
                [this](const QString& fileKey, bool enabled)
                {
                    if (fileKey == key())
                        setHotkeyToggle(enabled);
                });
    }

    connectToggleKeys(
        this, [this] { return m_hotkeyToggle; }, [this] { setActive(!active()); },
        [this] { setActive(true); }, [this] { setActive(false); });
}

QString ExpressionAction::key() const
{
    return m_expression ? m_expression->relativePath() : QString();
}

QString ExpressionAction::name() const
{
    return m_model ? m_model->expressionName(key()) : QString();
}

void ExpressionAction::setName(const QString& name)
{
    if (m_model)
        m_model->setExpressionName(key(), name);
}

QString ExpressionAction::file() const
{
    return m_expression ? m_expression->fileName() : QString();
}

QString ExpressionAction::path() const
{
    return m_expression ? m_expression->path() : QString();
}

milliseconds ExpressionAction::fadeIn() const
{
    return m_expression ? m_expression->fadeIn() : milliseconds(0);
}

void ExpressionAction::setFadeIn(milliseconds fade)
{
    if (m_model)
        m_model->setExpressionFadeIn(key(), fade);
}

std::optional<milliseconds> ExpressionAction::vevoSettingsFadeIn() const
{
    return m_model ? m_model->expressionFadeIn(key()) : std::nullopt;
}

milliseconds ExpressionAction::fadeOut() const
{
    return m_expression ? m_expression->fadeOut() : milliseconds(0);
}

void ExpressionAction::setFadeOut(milliseconds fade)
{
    if (m_model)
        m_model->setExpressionFadeOut(key(), fade);
}

std::optional<milliseconds> ExpressionAction::vevoSettingsFadeOut() const
{
    return m_model ? m_model->expressionFadeOut(key()) : std::nullopt;
}

int ExpressionAction::index() const
{
    return m_expression ? m_expression->index() : -1;
}

int ExpressionAction::modelJsonIndex() const
{
    return m_expression ? m_expression->originIndex() : -1;
}

bool ExpressionAction::active() const
{
    return m_expression && m_expression->playing();
}

bool ExpressionAction::setActive(bool active)
{
    if (!m_expression)
        return false;
    return active ? m_expression->start() : m_expression->reset();
}

void ExpressionAction::setHotkeyToggle(bool enabled)
{
    if (enabled == m_hotkeyToggle)
        return;
    m_hotkeyToggle = enabled;
    Q_EMIT hotkeyToggleChanged(enabled);
}

} // namespace Tavrin::Selvo::Vevo
