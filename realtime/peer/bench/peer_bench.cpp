// The per-datagram costs of the reliable-UDP peer: the datagram CRC and the GCM sealing of one
// full datagram.

#include "relay/peer/Encryption.h"
#include "relay/peer/EnetLayout.h"

#include "relay/common/JVector.h"
#include "relay/common/Logger.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Relay::Beam::Internal;

// The buffer is filled before the loop, so only the checksum is timed. The byte count set at the
// end makes the result readable as throughput.
static void BM_DatagramCrc1200(benchmark::State& state)
{
    std::vector<uint8_t> datagram(EnetLayout::MTU);
    // The cast keeps the low byte, so the pattern wraps: index 9 gives 279, stored as 23.
    for (size_t i = 0; i < datagram.size(); ++i)
        datagram[i] = uint8_t(i * 31);
    for (auto _ : state)
        benchmark::DoNotOptimize(EnetLayout::calculateCRC(datagram.data(), int(datagram.size())));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(datagram.size()));
}
BENCHMARK(BM_DatagramCrc1200);

static void BM_DatagramGcm1200(benchmark::State& state)
{
    const Relay::Common::Logger quiet(-1);
    Relay::Common::JVector<unsigned char> secret;
    for (int i = 0; i < 32; ++i)
        secret.addElement((unsigned char)i);
    // Built once outside the loop; its setup is not part of the measured cost.
    Encryption::DatagramEncryptor encryptor(quiet, secret, Encryption::DatagramEncryptor::GCM, 1200);
    Relay::Common::JVector<unsigned char> plain;
    // The 7 taken off here is the length of the header built below, so the two must change
    // together.
    for (unsigned int i = 0; i < EnetLayout::MTU - 28 - 7; ++i)
        plain.addElement((unsigned char)i);
    Relay::Common::JVector<unsigned char> header;
    for (unsigned char i = 0; i < 7; ++i)
        header.addElement(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(encryptor.encrypt(plain, header));
}
BENCHMARK(BM_DatagramGcm1200);
