#include "develop/dev_tools.hpp"

namespace Tavrin::Selvo::Vevo
{

bool DevTools::enabled()
{
    return false;
}

} // namespace Tavrin::Selvo::Vevo
