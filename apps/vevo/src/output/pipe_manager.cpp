/*
 * Both send overloads return without touching the pixels, and run() would end at once if started.
 */
#include "pipe_manager.hpp"

namespace Tavrin::Selvo::Vevo
{

PipeManager::PipeManager(int sceneId, QObject* parent) : QThread(parent), m_sceneId(sceneId) {}

void PipeManager::send(unsigned char*, int, int) {}

void PipeManager::send(QImage) {}

bool PipeManager::isConnected() const
{
    return false;
}

void PipeManager::run() {}

} // namespace Tavrin::Selvo::Vevo
