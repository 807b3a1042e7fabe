#include "core/vevo_core.hpp"

namespace Tavrin::Selvo::Vevo
{

void VevoCore::restoreScene() {}

} // namespace Tavrin::Selvo::Vevo
