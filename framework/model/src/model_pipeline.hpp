#pragma once

namespace Tavrin::Selvo::Framework::Detail
{

// Lets the live settings find the model that owns them (for the default .vevo.json path): the
// pipeline library sits below the model library and cannot ask for the type itself. Idempotent.
void installModelLookupForSettings();

} // namespace Tavrin::Selvo::Framework::Detail
