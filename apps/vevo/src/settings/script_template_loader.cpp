/*
 * Reads the starting scripts from the Qt resources built into the program: each public loader
 * passes its file name to one helper, which registers the resources before its first read.
 */
#include "script_template_loader.hpp"

#include <QFile>

// The resources of a static library are linked only when something names them.
static void initScriptTemplates()
{
    // The macro declares an external function, so it must be expanded outside every namespace or
    // linking fails.
    Q_INIT_RESOURCE(script_templates);
}

namespace Tavrin::Selvo::Framework
{
namespace
{

QByteArray load(const char* name)
{
    // The comma expression gives the void call a value, so the static's initialisation runs it
    // once, on the first load.
    static const bool initialised = (initScriptTemplates(), true);
    Q_UNUSED(initialised);
    QFile file(QStringLiteral(":sfw/template/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
    {
        // A caller cannot tell this from an empty script.
        return {};
    }
    return file.readAll();
}

} // namespace

QByteArray ScriptTemplateLoader::loadHelloJs()
{
    return load("hello.js");
}

QByteArray ScriptTemplateLoader::loadEventJs()
{
    return load("event.js");
}

QByteArray ScriptTemplateLoader::loadPaintParameterJs()
{
    return load("paint_parameter.js");
}

QByteArray ScriptTemplateLoader::loadEditVantorParameterJs()
{
    return load("edit_vantor_parameter.js");
}

QByteArray ScriptTemplateLoader::loadEditTrackingParameterJs()
{
    return load("edit_tracking_parameter.js");
}

} // namespace Tavrin::Selvo::Framework
