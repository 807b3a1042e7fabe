// The sample character through the user model extension: loading its whole
// folder (goal: under 20 ms warm) and one frame of the SDK on it (motions,
// expressions, physics, pose, update).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "IVantorAllocator.hpp"
#include "VantorFramework.hpp"
#include "vantor_default_allocator.hpp"
#include "vantor_user_model.hpp"

#ifdef VEVO_SAMPLE_MODEL_DIR

namespace
{

using namespace Vantor::Framework;
using namespace Vantor::Framework::Ex;

// The framework once for the whole run, as the application has it.
void startFramework()
{
    static DefaultAllocator allocator;
    static VantorFramework::Option option;
    if (VantorFramework::IsStarted())
        return;
    option.LogFunction = [](const char*) {};
    option.LoggingLevel = VantorFramework::Option::LogLevel_Off;
    VantorFramework::StartUp(&allocator, &option);
    VantorFramework::Initialize();
}

std::string executableFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    const std::string exe = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "./x";
    return exe.substr(0, exe.rfind('/') + 1);
}

const std::string Folder = VEVO_SAMPLE_MODEL_DIR;
const std::string ModelJson = "vevo_sample.model3.json";

// Reads each file from the folder, as the model framework does.
stdex::expected<std::vector<std::uint8_t>, FileError> readFromDisk(const std::string& reference)
{
    std::ifstream file(Folder + "/" + reference, std::ios::binary);
    if (!file)
        return FileError::NotExists;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void loadOrThrow(VantorUserModelEx& user, const ModelFileReader& read)
{
    const auto loaded = user.load(Folder, ModelJson, read, executableFolder());
    if (!loaded.has_value())
        throw std::runtime_error(loaded.error().errorString());
    if (!loaded.value().empty())
        throw std::runtime_error(loaded.value().front().errorString());
}

void BM_LoadSampleFromDisk(benchmark::State& state)
{
    startFramework();
    const ModelFileReader read = readFromDisk;
    for (auto _ : state)
    {
        VantorUserModelEx user;
        loadOrThrow(user, read);
        benchmark::DoNotOptimize(user.model);
    }
}
BENCHMARK(BM_LoadSampleFromDisk)->Unit(benchmark::kMillisecond);

// The same with the files already in memory: what the model layer itself costs.
void BM_LoadSampleFromMemory(benchmark::State& state)
{
    startFramework();
    std::map<std::string, std::vector<std::uint8_t>> files;
    const ModelFileReader read =
        [&files](const std::string& reference) -> stdex::expected<std::vector<std::uint8_t>, FileError>
    {
        auto found = files.find(reference);
        if (found == files.end())
        {
            auto bytes = readFromDisk(reference);
            if (!bytes.has_value())
                return bytes;
            found = files.emplace(reference, std::move(bytes).value()).first;
        }
        return found->second;
    };
    {
        VantorUserModelEx warmUp;
        loadOrThrow(warmUp, read);
    }
    for (auto _ : state)
    {
        VantorUserModelEx user;
        loadOrThrow(user, read);
        benchmark::DoNotOptimize(user.model);
    }
}
BENCHMARK(BM_LoadSampleFromMemory)->Unit(benchmark::kMillisecond);

// One frame in the model framework's order, every motion and expression playing.
void BM_SampleFrame(benchmark::State& state)
{
    startFramework();
    VantorUserModelEx user;
    loadOrThrow(user, readFromDisk);
    VantorModel* model = user.model;
    std::int32_t priority = 1;
    for (auto& [key, worker] : user.motions)
    {
        worker.motion->SetLoop(true);
        worker.manager.data()->StartMotionPriority(worker.motion.data(), false, priority++);
    }
    for (auto& [key, expression] : user.expressions)
        expression->motionManager().data()->StartMotionPriority(expression.data(), false, 3);

    const float seconds = 1.0f / 60.0f;
    for (auto _ : state)
    {
        model->LoadParameters();
        if (user.motionSync && user.motionSync->enabled())
            user.motionSync->update(model, std::chrono::milliseconds(16));
        for (auto& [key, worker] : user.motions)
            worker.manager.data()->UpdateMotion(model, seconds);
        model->SaveParameters();
        for (auto& [key, expression] : user.expressions)
            expression->motionManager().data()->UpdateMotion(model, seconds);
        if (user.physics)
            user.physics->update(model, seconds, 60.0f);
        if (user.pose)
            user.pose->update(model, 16);
        model->Update();
        user.modelTime += 16;
    }
}
BENCHMARK(BM_SampleFrame)->Unit(benchmark::kMicrosecond);

} // namespace

#endif
