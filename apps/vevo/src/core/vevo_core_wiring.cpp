#include "core/vevo_core_impl.hpp"

namespace Tavrin::Selvo::Vevo
{

void VevoCore::Impl::wire(VevoCore&) {}

} // namespace Tavrin::Selvo::Vevo
