/*
 * Drains a shared message pool on the caller's thread and emits each entry as a signal; until
 * start() has handed over a pool, update() does nothing.
 */
#include "develop/gui_message_handler.hpp"

#include "develop/message_pool.hpp"

#include <utility>

namespace Tavrin::Selvo::QtEx
{

GuiMessageHandler::GuiMessageHandler(QObject* parent) : QObject(parent) {}

GuiMessageHandler::~GuiMessageHandler() = default;

void GuiMessageHandler::start(std::shared_ptr<MessagePool> newPool)
{
    pool = std::move(newPool);
}

void GuiMessageHandler::update()
{
    if (!pool)
        return;
    for (const MessagePool::Message& message : pool->pop())
        emit viewportLog(message.file, message.line, message.text);
}

} // namespace Tavrin::Selvo::QtEx
