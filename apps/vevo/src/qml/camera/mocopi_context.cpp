/*
 * Passes the motion-capture manager's port, listening state and devices to QML, along with the
 * weight kept in the settings. Changes come back through forwarded signals. The one state kept
 * here is a single-shot timer that turns separate frames into a steady receiving flag.
 */
#include "qml/camera/mocopi_context.hpp"

#include "core/vevo_core.hpp"
#include "input/mocopi_manager.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// How long the flag outlasts a frame, in milliseconds. Frames at 0 and 400 keep it on until about
// 1400.
constexpr int receivingMSecs = 1000;

} // namespace

// Manager and settings are connected independently, so either may be missing without silencing the
// other.
MocopiContext::MocopiContext(VevoCore* core, QObject* parent)
    : QObject(parent), m_core(core), m_manager(core ? core->mocopiManager() : nullptr)
{
    m_receivingTimer.setSingleShot(true);
    m_receivingTimer.setInterval(receivingMSecs);
    // A single-shot timer is already inactive when timeout is emitted, so views that read
    // receiving in response get false.
    connect(&m_receivingTimer, &QTimer::timeout, this, &MocopiContext::receivingChanged);
    if (m_manager)
    {
        connect(m_manager, &MocopiManager::portChanged, this, &MocopiContext::portChanged);
        connect(m_manager, &MocopiManager::listeningChanged, this, &MocopiContext::listeningChanged);
        connect(m_manager, &MocopiManager::devicesChanged, this, &MocopiContext::deviceListChanged);
        connect(m_manager, &MocopiManager::received, this, &MocopiContext::frameReceived);
    }
    if (Settings* settings = core ? core->settings() : nullptr)
        connect(settings, &Settings::mocopiWeightChanged, this, &MocopiContext::weightChanged);
}

QStringList MocopiContext::ipAddressList() const
{
    Settings* settings = m_core ? m_core->settings() : nullptr;
    return settings ? settings->ipAddressList(true) : QStringList();
}

int MocopiContext::port() const
{
    return m_manager ? m_manager->port() : 0;
}

void MocopiContext::setPort(int port)
{
    if (m_manager)
        m_manager->setPort(port);
}

bool MocopiContext::listening() const
{
    return m_manager && m_manager->listening();
}

// The model is set waiting on every request to listen, even if listening was already on. Turning
// it off leaves the model's choice untouched.
void MocopiContext::setListening(bool listening)
{
    if (!m_manager)
        return;
    m_manager->setListening(listening);
    if (!listening)
        return;
    if (Scene* scene = m_core ? m_core->currentScene() : nullptr)
    {
        if (Model* model = scene->currentModel())
            model->setMocopiWaiting();
    }
}

QStringList MocopiContext::deviceList() const
{
    return m_manager ? m_manager->devices() : QStringList();
}

// The fallback without settings is 1, not 0.
float MocopiContext::weight() const
{
    Settings* settings = m_core ? m_core->settings() : nullptr;
    return settings ? settings->mocopiWeight() : 1.0f;
}

void MocopiContext::setWeight(float weight)
{
    if (Settings* settings = m_core ? m_core->settings() : nullptr)
        settings->setMocopiWeight(weight);
}

bool MocopiContext::receiving() const
{
    return m_receivingTimer.isActive();
}

// Runs for every frame. The old state must be read before start(), which makes the timer active
// and would hide the first frame's edge.
void MocopiContext::frameReceived()
{
    // One signal per edge: restarting a running timer keeps the state.
    const bool wasReceiving = m_receivingTimer.isActive();
    m_receivingTimer.start();
    if (!wasReceiving)
        Q_EMIT receivingChanged();
}

} // namespace Tavrin::Selvo::Vevo::Qml
