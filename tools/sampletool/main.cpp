// vevo_sample: loads a model folder (the generated sample character unless another folder is
// named) through the extension layer, prints what the core and the model's files describe,
// then plays the idle motion for a few seconds of model time with physics, pose, breath and
// eye blink, printing the values of the tracking parameters it moves.
//
//   vevo_sample [--seconds N] [--fps N] [model-folder [model3.json]]

#include "IVantorAllocator.hpp"
#include "Id/VantorIdManager.hpp"
#include "MotionSync/VantorMotionSyncEngineController.hpp"
#include "VantorFramework.hpp"
#include "display_width.h"
#include "vantor_default_allocator.hpp"
#include "vantor_user_model.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using namespace Vantor::Framework;
using namespace Vantor::Framework::Ex;

void logLine(const char* message)
{
    std::fputs(message, stderr);
}

std::string executableFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    const std::string exe = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "./x";
    return exe.substr(0, exe.rfind('/') + 1);
}

// The first *.model3.json of a folder is the one the sample generator writes.
std::string defaultModelJson(const std::string& folder)
{
    const std::string name = folder.substr(folder.find_last_of('/') + 1);
    return name + ".model3.json";
}

struct Options
{
    std::string folder;
    std::string modelJson;
    float seconds = 3.0f;
    int fps = 30;
};

bool parseArguments(int argc, char** argv, Options& options)
{
#ifdef VEVO_SAMPLE_MODEL_DIR
    options.folder = VEVO_SAMPLE_MODEL_DIR;
#endif
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if ((arg == "--seconds" || arg == "--fps") && i + 1 < argc)
        {
            const double value = std::atof(argv[++i]);
            if (arg == "--seconds")
                options.seconds = static_cast<float>(value);
            else
                options.fps = static_cast<int>(value);
        }
        else if (!arg.empty() && arg[0] == '-')
        {
            return false;
        }
        else
        {
            positional.push_back(arg);
        }
    }
    if (positional.size() > 2)
        return false;
    if (!positional.empty())
        options.folder = positional[0];
    while (options.folder.size() > 1 && options.folder.back() == '/')
        options.folder.pop_back();
    options.modelJson = positional.size() == 2 ? positional[1] : defaultModelJson(options.folder);
    return !options.folder.empty() && options.seconds > 0.0f && options.seconds <= 600.0f &&
           options.fps > 0 && options.fps <= 240;
}

void printStructure(const VantorUserModelEx& user)
{
    const VantorModel& model = *user.model;
    const vtrModel* core = model.GetModel();
    vtrVector2 size{}, origin{};
    float pixelsPerUnit = 0.0f;
    vtrReadCanvasInfo(core, &size, &origin, &pixelsPerUnit);
    const std::uint32_t version = vtrGetVersion();
    std::printf("model core %u.%u.%u; moc3 version %u\n", (version >> 24) & 0xFF, (version >> 16) & 0xFF,
                version & 0xFFFF, user.moc->GetMocVersion());
    std::printf("canvas %.0f x %.0f px, origin (%.0f, %.0f), %.0f px per unit\n", size.x, size.y, origin.x,
                origin.y, pixelsPerUnit);

    auto displayName = [&](const char* id, bool part) -> std::string
    {
        if (!user.displayInfo)
            return {};
        if (part)
        {
            const auto* info = user.displayInfo->findPartInfo(id);
            return info ? info->name : std::string();
        }
        const auto* info = user.displayInfo->findParameterInfo(id);
        return info ? info->name : std::string();
    };

    const std::int32_t parameters = vtrGetParameterCount(core);
    const char** parameterIds = vtrGetParameterIds(core);
    const float* minimum = vtrGetParameterMinimumValues(core);
    const float* maximum = vtrGetParameterMaximumValues(core);
    const float* defaults = vtrGetParameterDefaultValues(core);
    std::printf("%d parameters\n", parameters);
    for (std::int32_t i = 0; i < parameters; ++i)
        std::printf("  %s %s [%g, %g] default %g\n", sampletool::padToWidth(parameterIds[i], 22).c_str(),
                    sampletool::padToWidth(displayName(parameterIds[i], false), 24).c_str(), minimum[i],
                    maximum[i], defaults[i]);

    const std::int32_t parts = vtrGetPartCount(core);
    const char** partIds = vtrGetPartIds(core);
    const std::int32_t* partParents = vtrGetPartParentPartIndices(core);
    std::printf("%d parts\n", parts);
    for (std::int32_t i = 0; i < parts; ++i)
        std::printf("  %s %s parent %s\n", sampletool::padToWidth(partIds[i], 22).c_str(),
                    sampletool::padToWidth(displayName(partIds[i], true), 24).c_str(),
                    partParents[i] >= 0 ? partIds[partParents[i]] : "-");

    const std::int32_t drawables = vtrGetDrawableCount(core);
    const char** drawableIds = vtrGetDrawableIds(core);
    const std::int32_t* vertexCounts = vtrGetDrawableVertexCounts(core);
    const std::int32_t* indexCounts = vtrGetDrawableIndexCounts(core);
    const std::int32_t* maskCounts = vtrGetDrawableMaskCounts(core);
    const std::int32_t* renderOrders = vtrGetRenderOrders(core);
    const std::int32_t* drawableParents = vtrGetDrawableParentPartIndices(core);
    const std::uint8_t* flags = vtrGetDrawableConstantFlags(core);
    std::printf("%d drawables\n", drawables);
    for (std::int32_t i = 0; i < drawables; ++i)
    {
        const char* blend = (flags[i] & 1) ? "additive" : (flags[i] & 2) ? "multiplicative" : "normal";
        std::printf(
            "  %s in %s %4d vertices %4d triangles %d masks %-14s render %d\n",
            sampletool::padToWidth(drawableIds[i], 22).c_str(),
            sampletool::padToWidth(drawableParents[i] >= 0 ? partIds[drawableParents[i]] : "-", 18).c_str(),
            vertexCounts[i], indexCounts[i] / 3, maskCounts[i], blend, renderOrders[i]);
    }
    const std::int32_t offscreens = vtrGetOffscreenCount(core);
    const std::int32_t* owners = vtrGetOffscreenOwnerIndices(core);
    for (std::int32_t i = 0; i < offscreens; ++i)
        std::printf("  offscreen %d of part %s, render %d\n", i, partIds[owners[i]],
                    renderOrders[drawables + i]);

    std::printf("motions:");
    for (const auto& [key, worker] : user.motions)
        std::printf(" %s", key.c_str());
    std::printf("\nexpressions:");
    for (const auto& [key, expression] : user.expressions)
        std::printf(" %s", key.c_str());
    std::printf("\nphysics %s, pose %s, display info %s, user data %s, motion sync %s\n",
                user.physics ? "yes" : "no", user.pose ? "yes" : "no", user.displayInfo ? "yes" : "no",
                user.userData ? "yes" : "no", user.motionSync ? "yes" : "no");
}

// Plays the idle motion in model time (no waiting), in the frame order of the model framework.
void playIdle(VantorUserModelEx& user, const Options& options)
{
    VantorModel* model = user.model;
    auto idle = user.motions.find("Idle_0");
    if (idle == user.motions.end())
    {
        std::printf("no idle motion\n");
        return;
    }
    idle->second.motion->SetLoop(true);
    idle->second.manager.setCallback(
        [&user](std::string event) {
            std::printf("  [%6.2f s] event \"%s\"\n", static_cast<double>(user.modelTime) / 1000.0,
                        event.c_str());
        });
    idle->second.manager.data()->StartMotionPriority(idle->second.motion.data(), false, 1);

    const char* watched[] = {"ParamAngleX",     "ParamAngleY", "ParamEyeLOpen",
                             "ParamMouthOpenY", "ParamBreath", "ParamHairFront"};
    std::vector<std::int32_t> indices;
    std::printf("idle motion, %.1f s at %d fps; time", options.seconds, options.fps);
    for (const char* id : watched)
    {
        const std::int32_t index = model->GetParameterIndex(VantorFramework::GetIdManager()->GetId(id));
        if (index >= 0 && index < model->GetParameterCount())
        {
            indices.push_back(index);
            std::printf(" %14s", id);
        }
    }
    std::printf("\n");

    const float step = 1.0f / static_cast<float>(options.fps);
    const int frames = static_cast<int>(options.seconds * static_cast<float>(options.fps) + 0.5f);
    const int printEvery = options.fps / 4 > 0 ? options.fps / 4 : 1;
    std::int64_t elapsedMs = 0;
    for (int frame = 1; frame <= frames; ++frame)
    {
        const std::int64_t nowMs = static_cast<std::int64_t>(frame) * 1000 / options.fps;
        const std::int64_t deltaMs = nowMs - elapsedMs;
        elapsedMs = nowMs;
        model->LoadParameters();
        idle->second.manager.data()->UpdateMotion(model, step);
        model->SaveParameters();
        if (user.eyeBlink)
            user.eyeBlink->data()->UpdateParameters(model, step);
        if (user.breath)
            user.breath->data()->UpdateParameters(model, step);
        if (user.physics)
            user.physics->update(model, step, static_cast<float>(options.fps));
        if (user.pose)
            user.pose->update(model, static_cast<std::int32_t>(deltaMs));
        model->Update();
        user.modelTime += deltaMs;
        if (frame % printEvery == 0)
        {
            std::printf("  %6.2f s", static_cast<double>(user.modelTime) / 1000.0);
            for (std::int32_t index : indices)
                std::printf(" %14.3f", model->GetParameterValue(index));
            std::printf("\n");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseArguments(argc, argv, options))
    {
        std::fprintf(stderr, "usage: vevo_sample [--seconds N] [--fps N] [model-folder [model3.json]]\n");
        return 2;
    }

    static DefaultAllocator allocator;
    static VantorFramework::Option option;
    option.LogFunction = logLine;
    option.LoggingLevel = VantorFramework::Option::LogLevel_Warning;
    if (!VantorFramework::StartUp(&allocator, &option))
    {
        std::fprintf(stderr, "the SDK framework did not start\n");
        return 1;
    }
    VantorFramework::Initialize();

    int result = 0;
    {
        const std::string folder = options.folder;
        const ModelFileReader read =
            [&folder](const std::string& reference) -> stdex::expected<std::vector<std::uint8_t>, FileError>
        {
            std::ifstream file(folder + "/" + reference, std::ios::binary);
            if (!file)
                return FileError::NotExists;
            return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file),
                                             std::istreambuf_iterator<char>());
        };
        VantorUserModelEx user;
        const auto loaded = user.load(folder, options.modelJson, read, executableFolder());
        if (!loaded.has_value())
        {
            std::fprintf(stderr, "cannot load %s/%s: %s\n", folder.c_str(), options.modelJson.c_str(),
                         loaded.error().errorString().c_str());
            result = 1;
        }
        else
        {
            std::printf("model %s/%s\n", folder.c_str(), options.modelJson.c_str());
            for (const FileInfo& warning : loaded.value())
                std::printf("warning: %s\n", warning.errorString().c_str());
            printStructure(user);
            playIdle(user, options);
        }
    }

    MotionSync::VantorMotionSyncEngineController::DeleteAllEngine();
    VantorFramework::Dispose();
    VantorFramework::CleanUp();
    return result;
}
