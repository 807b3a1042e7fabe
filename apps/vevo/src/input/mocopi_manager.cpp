#include "input/mocopi_manager.hpp"

#include "settings/settings.hpp"

namespace Tavrin::Selvo::Vevo
{

MocopiManager::MocopiManager(Settings* settings, QObject* parent) : QObject(parent), m_settings(settings)
{
    if (!settings)
    {
        return;
    }
    connect(settings, &Settings::mocopiEnabledChanged, this, &MocopiManager::setListening);
    connect(settings, &Settings::mocopiPortChanged, this, &MocopiManager::portChanged);
    connect(this, &MocopiManager::listeningChanged, settings, &Settings::setMocopiEnabled);
}

bool MocopiManager::isListening() const
{
    return m_listening;
}

void MocopiManager::setListening(bool listening)
{
    if (m_listening == listening)
    {
        return;
    }
    m_listening = listening;
    Q_EMIT listeningChanged(listening);
}

int MocopiManager::port() const
{
    return m_settings ? m_settings->mocopiPort() : 0;
}

} // namespace Tavrin::Selvo::Vevo
