#pragma once

// Reading a .vevo.json the way every loader does: through the live settings' compatibility load,
// with a failure logged as a warning and never thrown.

#include "framework/pipeline/vevo_settings_document.hpp"

#include <QByteArray>

#include <optional>

namespace Tavrin::Selvo::Framework::detail
{

std::optional<VevoSettingsDocument> parseVevoJson(const QByteArray& bytes);

} // namespace Tavrin::Selvo::Framework::detail
