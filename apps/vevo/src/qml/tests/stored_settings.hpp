#pragma once
// Settings in a private temporary home with the in-memory keychain, for the tests whose rows store
// their adjustments.

#include "settings/settings.hpp"
#include "settings/tests/memory_secret_store.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace Tavrin::Selvo::Testing
{

struct StoredSettings
{
    StoredSettings()
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        {
            qputenv(name, QFile::encodeName(home.path()));
        }
        settings = std::make_unique<Vevo::Settings>(nullptr, std::make_unique<MemorySecretStore>());
    }

    QTemporaryDir home;
    std::unique_ptr<Vevo::Settings> settings;
};

} // namespace Tavrin::Selvo::Testing
