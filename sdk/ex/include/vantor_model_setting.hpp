#pragma once

// What the application keeps of a model's model3.json: plain copies of its
// file references, motions, expressions and hit areas, read once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stdex/expected.hpp"
#include "vantor_file.hpp"

namespace Vantor::Framework::MotionSync
{
class VantorModelMotionSyncSettingJson;
}

namespace Vantor::Framework::Ex
{

struct ModelSetting
{
    struct Motion
    {
        std::string file;
        std::optional<std::string> group;
        // Read from a file, these are always present: the sound may be empty and
        // the fades hold what the reader gives (-1 when the file has none).
        std::optional<std::string> sound;
        std::optional<float> fadeInTime;
        std::optional<float> fadeOutTime;
    };

    struct Expression
    {
        std::string file;
        std::optional<std::string> name;
    };

    struct HitArea
    {
        std::string name;
        std::string id;
        // Position in the file's list; names may repeat.
        std::int32_t index = 0;
    };

    enum class LoadStatus : std::int32_t
    {
        Success = 0,
        NullData = 1,
        ZeroSize = 2,
        InvalidJson = 3,
        EmptyMocPath = 4,
        EmptyTexturePath = 5,
    };

    // Appends what the file names to this object; clears nothing first, so it
    // is meant for a fresh one. On a status other than Success the object may
    // be partly filled and should be dropped. Never throws.
    LoadStatus load(const char* data, std::uint64_t size);

    std::string moc;
    std::vector<std::string> textures;
    std::vector<Motion> motions;
    std::vector<Expression> expressions;
    // Each present only when the file names that file.
    std::optional<std::string> physics;
    std::optional<std::string> pose;
    std::optional<std::string> displayInfo;
    std::optional<std::string> userData;
    std::optional<std::string> motionSync;
    std::vector<HitArea> hitAreas;
};

// "Success", "NullData", ...; "Unknown" for a value outside the enumeration.
std::string toString(ModelSetting::LoadStatus status);

// The model loader's reading of a model3.json: any status but Success is an
// InvalidJson error on the ModelJson file at path, with the status's text as
// the detail.
stdex::expected<ModelSetting, ModelLoadError> readModelSetting(std::string_view json,
                                                               const std::string& path);

// Tells whether a model3.json parsed and lists every file it refers to, for
// collecting a model's files.
class VantorModelSettingJsonEx
{
public:
    explicit VantorModelSettingJsonEx(std::string_view json);
    ~VantorModelSettingJsonEx();

    VantorModelSettingJsonEx(const VantorModelSettingJsonEx&) = delete;
    VantorModelSettingJsonEx& operator=(const VantorModelSettingJsonEx&) = delete;

    bool isError() const;

    // The moc (even when empty), the textures, then physics, pose, display
    // information, user data and motion sync when named, the expressions, and
    // each motion followed by its sound when it has one. On a file that did
    // not parse: what an empty document gives (just an empty moc name).
    std::vector<std::string> allFiles() const;

private:
    struct Deleter
    {
        void operator()(MotionSync::VantorModelMotionSyncSettingJson* json) const;
    };

    std::unique_ptr<MotionSync::VantorModelMotionSyncSettingJson, Deleter> m_json;
};

} // namespace Vantor::Framework::Ex
