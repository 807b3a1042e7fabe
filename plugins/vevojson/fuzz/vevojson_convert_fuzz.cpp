// Bytes as an old ".vevo.json" and as its graph text: every fault must end in an exception.
#include "animation_graph.hpp"
#include "vevo_json_plugin.hpp"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QtMessageHandler quiet =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    (void)quiet;
    const Tavrin::Selvo::Plugin::VevoJson::VevoJsonPlugin_2_0 plugin;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try
    {
        Tavrin::Selvo::Framework::fromJson(bytes.toStdString());
    }
    catch (const std::exception&)
    {
    }
    try
    {
        plugin.convert(R"({"major": 2, "minor": 0, "animation": )" + bytes + "}", {3, 0});
    }
    catch (const std::exception&)
    {
    }
    return 0;
}
