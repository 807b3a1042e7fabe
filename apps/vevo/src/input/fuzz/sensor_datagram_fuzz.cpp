// libFuzzer target: any bytes given to the sensor datagram parser end in handed-on entries and a
// std::runtime_error or a complete parse, never in a crash, a hang or a read out of bounds; every
// entry handed on names a bone of the skeleton.
#include "input/mocap_wire/sensor_boxes.hpp"
#include "input/mocap_wire/sensor_datagram.hpp"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace
{

using namespace Tavrin::Selvo::Mocopi;

class CheckingHandler final : public DatagramHandler
{
public:
    bool beginSkeleton() override { return true; }
    void boneDefinition(int boneId, int, const QMatrix4x4&) override { check(boneId); }
    void endSkeleton() override {}
    bool beginFrame() override { return true; }
    void boneTransform(int boneId, const QMatrix4x4&) override { check(boneId); }
    void endFrame(int, float, const QDateTime& utcTime) override
    {
        if (!utcTime.isValid())
        {
            std::abort();
        }
    }

private:
    static void check(int boneId)
    {
        if (boneId < 0 || boneId >= BoneCount)
        {
            std::abort();
        }
    }
};

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto installed = qInstallMessageHandler(quiet);
    (void)installed;
    CheckingHandler handler;
    try
    {
        parseDatagram(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                      handler);
    }
    catch (const std::runtime_error&)
    {
    }
    return 0;
}
