/*
 * Brings the loaded application scripts in line with the paths in the settings by comparing the
 * two lists and changing only the difference. With a and b loaded and b and c wanted, c is loaded,
 * a is removed and b is not touched.
 */
#include "core/vevo_core.hpp"

#include "script/script_manager.hpp"
#include "settings/settings.hpp"

#include <framework/script/application_script_context.hpp>
#include <framework/script/script_context.hpp>

namespace Tavrin::Selvo::Vevo
{

void VevoCore::reloadScript()
{
    Settings* stored = settings();
    ScriptManager* scripts = scriptManager();
    if (!stored || !scripts)
    {
        return;
    }
    stored->reloadApplicationScriptPaths();
    const QStringList wanted = stored->applicationScriptPaths();

    QStringList loaded;
    for (const auto& context : scripts->scriptContexts())
    {
        // Contexts of other types stay out of the list, so they can never end up among the scripts
        // to remove.
        if (context && context->type() == Framework::ScriptContext::ApplicationScript)
        {
            loaded.append(context->path());
        }
    }

    // A script that is both loaded and wanted keeps its context, even when its file changed.
    QStringList toAdd;
    for (const QString& path : wanted)
    {
        if (!loaded.contains(path))
        {
            toAdd.append(path);
        }
    }
    QStringList toRemove;
    for (const QString& path : loaded)
    {
        if (!wanted.contains(path))
        {
            toRemove.append(path);
        }
    }

    // Both differences are complete before the first context is added or removed, so these changes
    // cannot affect the comparison.
    for (const QString& path : toAdd)
    {
        loadApplicationScript(path);
    }
    for (const QString& path : toRemove)
    {
        scripts->remove(path);
        scripts->setLastEnabledScriptPath(path, false);
    }
}

// Makes a new context on each call without looking for one with the same path; reloadScript() does
// that comparison beforehand.
void VevoCore::loadApplicationScript(const QString& path)
{
    ScriptManager* scripts = scriptManager();
    if (!scripts)
    {
        return;
    }
    auto* context = new Framework::ApplicationScriptContext(nullptr, this);
    context->load(path);
    scripts->append(context);
}

} // namespace Tavrin::Selvo::Vevo
