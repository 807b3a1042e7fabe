// libFuzzer target: archive bytes through the archive reader and the archive model load, as a
// shared model reaches the application. Any input must end in a file set, a load error or one of
// the readers' runtime errors, never in a crash, a hang or a read out of bounds.
#include "framework/base/selvo_framework.hpp"
#include "framework/loading/archive.hpp"
#include "framework/loading/model_load_manager.hpp"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace
{

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(&quiet);
    using Option = Tavrin::Selvo::Framework::SelvoFramework::Option;
    static Option silent = []
    {
        Option o{};
        o.LogFunction = [](const char*) {};
        o.LoggingLevel = Option::LogLevel_Off;
        return o;
    }();
    Tavrin::Selvo::Framework::SelvoFramework::startUp(nullptr, &silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tavrin::Selvo::Framework;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try
    {
        (void)entries(bytes);
        const auto unpacked = unzipOnMemory(bytes);
        const ModelLoadResult result = zipModelLoad(unpacked, nullptr);
        if (result.has_value())
            (void)result.value().findEntry(QStringLiteral("a.moc3"));
    }
    catch (const std::runtime_error&)
    {
    }
    return 0;
}
