#pragma once

// Models with mouth parameters, motion-sync settings files written by code, generated
// voice, and a fixture that deletes every motion sync and then every engine before the
// framework shuts down.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <vevo/testsupport/voice_signals.hpp>

#include "ModelFixture.h"
#include "MotionSync/VantorMotionSync.hpp"
#include "MotionSync/VantorMotionSyncEngineController.hpp"

namespace motionsynctest
{

// The executable's folder with a trailing "/": the engine lies in motionsync_core/ there.
inline std::string ExecutableFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
    {
        return "./";
    }
    const std::string exe(path, static_cast<size_t>(length));
    return exe.substr(0, exe.rfind('/') + 1);
}

// The folder of an engine built to fail one way (see motionsync_engine/CMakeLists.txt).
inline std::string VariantFolder(const std::string& variant)
{
    return ExecutableFolder() + "motionsync_variants/" + variant + "/";
}

// Parameters 0 ParamMouthOpenY [0, 1], 1 ParamMouthForm [-1, 1], 2 ParamAngleX [-30, 30];
// one quad moved by the mouth.
inline modelkit::ModelDesc MouthModel()
{
    modelkit::ModelDesc m;
    m.parameters = {modeltest::Param("ParamMouthOpenY", 0.0f, 1.0f, 0.0f, {0.0f, 1.0f}),
                    modeltest::Param("ParamMouthForm", -1.0f, 1.0f, 0.0f, {-1.0f, 1.0f}),
                    modeltest::Param("ParamAngleX", -30.0f, 30.0f, 0.0f, {-30.0f, 30.0f})};
    m.parts = {modeltest::Part("PartRoot")};
    modelkit::Drawable mouth = modeltest::Quad("Mouth", 0);
    mouth.keyedOn = {"ParamMouthOpenY"};
    modelkit::DrawableKeyShape open = mouth.shapes[0];
    for (modelkit::Vec2& p : open.positions)
    {
        p.y *= 2.0f;
    }
    mouth.shapes.push_back(open);
    m.drawables = {mouth};
    modeltest::FlatDrawOrder(m);
    return m;
}

// What a settings file says; Settings() writes it as the authoring tools lay it out (every
// number ended by a comma or a line feed).
struct SettingsOptions
{
    std::string analysisType = "CRI";
    std::vector<std::string> parameterIds = {"ParamMouthOpenY", "ParamMouthForm"};
    int smooth = 0;
    float damper = 0.0f;
    float blendRatio = 0.0f;
    int smoothing = 1;
    float sampleRate = 30.0f;
    // The engine's audio parameters and, per parameter id above, the value each one gives.
    std::vector<std::string> audioIds = {"A", "I", "U", "E", "O", "Silence"};
    std::vector<std::vector<float>> targets = {{1.0f, 0.2f}, {0.3f, 1.0f},  {0.3f, -0.8f},
                                               {0.6f, 0.6f}, {0.7f, -0.5f}, {0.0f, 0.0f}};
    // Audio ids without a mapping of their own.
    std::vector<std::string> unmapped;
    int settingCount = 1;
};

inline std::string Settings(const SettingsOptions& o = {})
{
    std::ostringstream j;
    j << "{\n\"Version\": 1,\n\"Meta\": {\n\"SettingCount\": " << o.settingCount << ",\n\"Dictionary\": [\n";
    for (int s = 0; s < o.settingCount; ++s)
    {
        j << (s ? ",\n" : "") << "{\n\"Id\": \"Setting" << s << "\",\n\"Name\": \"Mouth " << s << "\"\n}";
    }
    j << "\n]\n},\n\"Settings\": [\n";
    for (int s = 0; s < o.settingCount; ++s)
    {
        j << (s ? ",\n" : "") << "{\n\"Id\": \"Setting" << s << "\",\n\"AnalysisType\": \"" << o.analysisType
          << "\",\n\"UseCase\": \"Mouth\",\n\"VantorParameters\": [\n";
        for (size_t l = 0; l < o.parameterIds.size(); ++l)
        {
            j << (l ? ",\n" : "") << "{\n\"Name\": \"P" << l << "\",\n\"Id\": \"" << o.parameterIds[l]
              << "\",\n\"Min\": 0.0,\n\"Max\": 1.0,\n\"Damper\": " << o.damper
              << ",\n\"Smooth\": " << o.smooth << "\n}";
        }
        j << "\n],\n\"AudioParameters\": [\n";
        for (size_t a = 0; a < o.audioIds.size(); ++a)
        {
            j << (a ? ",\n" : "") << "{\n\"Name\": \"" << o.audioIds[a] << "\",\n\"Id\": \"" << o.audioIds[a]
              << "\",\n\"Min\": 0.0,\n\"Max\": 1.0,\n\"Scale\": 1.0,\n\"Enabled\": true\n}";
        }
        j << "\n],\n\"Mappings\": [\n";
        bool first = true;
        for (size_t a = 0; a < o.audioIds.size(); ++a)
        {
            bool skip = false;
            for (const std::string& u : o.unmapped)
            {
                skip = skip || u == o.audioIds[a];
            }
            if (skip)
            {
                continue;
            }
            j << (first ? "" : ",\n") << "{\n\"Type\": \"Shape\",\n\"Id\": \"" << o.audioIds[a]
              << "\",\n\"Targets\": [\n";
            first = false;
            for (size_t l = 0; l < o.parameterIds.size(); ++l)
            {
                const float v = a < o.targets.size() && l < o.targets[a].size() ? o.targets[a][l] : 0.0f;
                j << (l ? ",\n" : "") << "{\n\"Id\": \"" << o.parameterIds[l] << "\",\n\"Value\": " << v
                  << "\n}";
            }
            j << "\n]\n}";
        }
        j << "\n],\n\"PostProcessing\": {\n\"BlendRatio\": " << o.blendRatio
          << ",\n\"Smoothing\": " << o.smoothing << ",\n\"SampleRate\": " << o.sampleRate << "\n}\n}";
    }
    j << "\n]\n}\n";
    return j.str();
}

using vevo::testsupport::VoicedSamples;

} // namespace motionsynctest

class MotionSyncFixture : public ModelFixture
{
protected:
    using VantorMotionSync = Vantor::Framework::MotionSync::VantorMotionSync;
    using Controller = Vantor::Framework::MotionSync::VantorMotionSyncEngineController;
    using AudioBuffer = Vantor::Framework::MotionSync::VantorMotionSyncAudioBuffer<float>;

    void TearDown() override
    {
        for (VantorMotionSync* sync : _syncs)
        {
            VantorMotionSync::Delete(sync);
        }
        _syncs.clear();
        // Engines outlive the motion syncs; they go at shut-down, before the framework.
        Controller::DeleteAllEngine();
        ModelFixture::TearDown();
    }

    /** A motion sync of the settings text, deleted at tear-down; may be null. */
    VantorMotionSync* CreateSync(VantorModel* model, const std::string& settings, int rate = 48000,
                                 const std::string& base = motionsynctest::ExecutableFolder())
    {
        VantorMotionSync* sync = VantorMotionSync::Create(
            model, reinterpret_cast<const vtrByte*>(settings.data()), static_cast<vtrUint32>(settings.size()),
            rate, Vantor::Framework::vtrString(base.c_str()));
        if (sync != nullptr)
        {
            _syncs.push_back(sync);
        }
        return sync;
    }

    /** Deletes a motion sync of CreateSync early. */
    void DeleteSync(VantorMotionSync* sync)
    {
        for (size_t i = 0; i < _syncs.size(); ++i)
        {
            if (_syncs[i] == sync)
            {
                _syncs.erase(_syncs.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        VantorMotionSync::Delete(sync);
    }

    static void Add(AudioBuffer& buffer, const std::vector<float>& samples)
    {
        for (float s : samples)
        {
            buffer.AddValue(s);
        }
    }

    static void AddSilence(AudioBuffer& buffer, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
        {
            buffer.AddValue(0.0f);
        }
    }

    std::vector<VantorMotionSync*> _syncs;
};
