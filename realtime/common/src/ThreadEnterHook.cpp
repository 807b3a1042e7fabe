// Alone in its object file, so an application may link its own hook in its place.
#include "relay/common/Thread.h"

void Relay::Common::Helpers::Thread::onEnterThread() {}
