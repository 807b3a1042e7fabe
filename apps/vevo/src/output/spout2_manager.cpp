/*
 * Answers each call with a fixed value and keeps no state, so nothing here emits enabledChanged
 * and the private struct stays empty.
 */
#include "spout2_manager.hpp"

namespace Tavrin::Selvo::Spout2
{

struct Manager::Private
{
};

Manager::Manager(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

Manager::~Manager() = default;

bool Manager::available() const
{
    return false;
}

bool Manager::enabled() const
{
    return false;
}

void Manager::setEnabled(bool) {}

bool Manager::addCaptureItem(const QString&, QQuickItem*)
{
    return true;
}

} // namespace Tavrin::Selvo::Spout2
