#pragma once
// A script that runs for the whole application, not for one model.

#include <framework/script/script_context.hpp>

namespace Tavrin::Selvo::Framework
{

class ApplicationScriptContext : public ScriptContext
{
    Q_OBJECT

public:
    // With a null engine the context makes its own.
    explicit ApplicationScriptContext(QJSEngine* engine = nullptr, QObject* parent = nullptr);
};

} // namespace Tavrin::Selvo::Framework
