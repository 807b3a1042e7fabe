#include <framework/script/script_template_loader.hpp>

#include <QFile>

// Outside any namespace, as the resource macros require.
static void initTemplates()
{
    Q_INIT_RESOURCE(sfw_script);
}

static void cleanupTemplates()
{
    Q_CLEANUP_RESOURCE(sfw_script);
}

namespace Tavrin::Selvo::Framework
{
namespace
{

// Registered while the program starts and unregistered when it ends. A static library's
// resources are linked only when something names them: the loader below does.
struct TemplateResources
{
    TemplateResources() { initTemplates(); }
    ~TemplateResources() { cleanupTemplates(); }
};
const TemplateResources resources;

QByteArray load(const char* name)
{
    QFile file(QStringLiteral(":sfw/template/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
    {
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
