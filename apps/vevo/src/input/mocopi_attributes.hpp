#pragma once
// The motion-capture input's own source ids (body, arms, legs, feet, and the head roll against
// the chest) in the process-wide registry, with their ranges; the ids it shares with the camera
// trackers are already there. GUI thread.

#include <QStringList>

namespace Tavrin::Selvo::Vevo
{

// Registers the 56 ids on the first call in the process; later calls do nothing.
void registerMocopiAttributes();

// The 76 ids a motion-capture source delivers, in the order the windows list them: the head, the
// body, the arms, the hands, the legs and the feet.
QStringList mocopiParameterIds();

} // namespace Tavrin::Selvo::Vevo
