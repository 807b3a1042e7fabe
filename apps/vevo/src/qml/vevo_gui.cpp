#include "qml/vevo_gui.hpp"

#include "core/vevo_core.hpp"
#include "online/account_manager.hpp"
#include "qml/main_context.hpp"
#include "scene/scene.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

VevoGui::VevoGui(VevoCore* core, AccountManager* account, bool crashDetected, QObject* parent)
    : QObject(parent), m_core(core), m_account(account), m_crashDetected(crashDetected)
{
    if (!core)
        return;
    connect(core, &VevoCore::sceneAdded, this, &VevoGui::addContext);
    connect(core, &VevoCore::sceneRemoved, this, &VevoGui::removeContext);
    for (auto* scene : core->scenes())
        addContext(scene);
}

VevoGui::~VevoGui() = default;

bool VevoGui::crashDetected() const
{
    return m_crashDetected;
}

QVariantMap VevoGui::contexts() const
{
    QVariantMap map;
    for (auto it = m_contexts.cbegin(); it != m_contexts.cend(); ++it)
        map.insert(it.key(), QVariant::fromValue<QObject*>(it.value()));
    return map;
}

MainContext* VevoGui::context(const QString& contextId) const
{
    return m_contexts.value(contextId);
}

QObject* VevoGui::account() const
{
    return m_account;
}

int VevoGui::updateStatus() const
{
    return m_updateStatus;
}

QString VevoGui::updateMessage() const
{
    return m_updateMessage;
}

void VevoGui::updateCheckMessage(int status, const QString& message, const QDateTime& releaseDate)
{
    qInfo() << "Update check:" << status << message << releaseDate;
    m_updateStatus = status;
    m_updateMessage = message;
    Q_EMIT updateCheckMessageChanged();
}

void VevoGui::addContext(Scene* scene)
{
    auto* context = new MainContext(m_core, scene->id(), m_account, this);
    // A scene id is used once per run, so its context id is too.
    m_contexts.insert(context->contextId(), context);
    connect(context, &QObject::destroyed, this,
            [this, key = context->contextId(), context]
            {
                if (m_contexts.value(key) == context && m_contexts.remove(key) > 0)
                    Q_EMIT contextsChanged();
            });
    Q_EMIT contextsChanged();
    Q_EMIT mainContextAdded(context);
}

void VevoGui::removeContext(Framework::SceneId id)
{
    if (auto* context = m_contexts.take(MainContext::contextIdOf(id)))
    {
        Q_EMIT contextsChanged();
        context->deleteLater();
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
