// Any text frame a plug-in may send: decoded, answered by a host that replies to every request it is
// given, and never a crash.

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/connection.hpp"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

namespace
{

using namespace Tavrin::Selvo::PluginApi;

// Runs each fuzzer input through JSON parsing and Adapter::parse on one long-lived fixture. The
// fixture's handlers answer three kinds of request straight away, so reply code runs on the same
// input, and the connection turns a document it is given into text and drops it.
class DiscardingConnection : public Connection
{
public:
    using Connection::Connection;
    void send(const QJsonDocument& document) override { (void)document.toJson(QJsonDocument::Compact); }
};

struct Fixture
{
    Fixture() : app(argc, argv), connection(new DiscardingConnection(&adapter))
    {
        QObject::connect(&adapter, &Adapter::registerPluginRequested, &adapter,
                         [this](int id, const PluginInfo& info)
                         { adapter.respondRegisterPlugin(id, info.name); });
        QObject::connect(&adapter, &Adapter::setVevoParameterValuesRequested, &adapter,
                         [this](int id, const QString&, quint64 modelId, const ValueTable&, bool, qint64)
                         { adapter.sendInvalidModelIdError(id, modelId); });
        QObject::connect(&adapter, &Adapter::moveModelRequested, &adapter,
                         [this](int id, const QString&, quint64, const Transition&)
                         { adapter.respondMoveModel(id); });
    }

    // QCoreApplication keeps referring to argc and argv, so these three are declared before app
    // and outlive it.
    int argc = 1;
    char name[24] = "pluginapi_request_fuzz";
    char* argv[2] = {name, nullptr};
    QCoreApplication app;
    Adapter adapter;
    DiscardingConnection* connection;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first input and kept, since a process has one QCoreApplication; whatever the
    // adapter remembers carries over from input to input.
    static Fixture fixture;
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    fixture.adapter.parse(fixture.connection, QJsonDocument::fromJson(text));
    return 0;
}
