#pragma once

// Everything the SDK side knows about one loaded model, in one object: the moc
// and the model made from it, the copied settings, the core snapshot, the
// optional helpers, the motions and expressions, the running time and the
// id-to-index tables. The application's model object embeds exactly one.
//
// The members are public: the model framework installs and drives them
// directly. The install* and load functions below are the checked way in:
// each reports a bad file in the error vocabulary of vantor_file.hpp instead
// of leaving a slot silently empty or half-usable. A missing, empty or broken
// optional file (physics, pose, display information, user data, motion sync,
// a motion or an expression) is a warning and leaves its slot empty; only the
// settings and the moc can fail a model.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Effect/VantorBreath.hpp"
#include "Effect/VantorEyeBlink.hpp"
#include "Model/VantorMoc.hpp"
#include "Model/VantorModel.hpp"
#include "Motion/VantorMotion.hpp"
#include "Rendering/VantorRenderer.hpp"
#include "UserData/VantorModelUserData.hpp"
#include "stdex/expected.hpp"
#include "vantor_analyzer.hpp"
#include "vantor_core.hpp"
#include "vantor_display_info.hpp"
#include "vantor_expression.hpp"
#include "vantor_file.hpp"
#include "vantor_model_setting.hpp"
#include "vantor_motion.hpp"
#include "vantor_motionsync.hpp"
#include "vantor_physics.hpp"
#include "vantor_pointer.hpp"
#include "vantor_pose.hpp"

namespace Vantor::Framework::Ex
{

// The bytes of one file of a model's folder, asked for by the reference the
// model3.json gives (relative to the folder). The model layer opens no file
// itself: the model framework answers, or names why it cannot.
using ModelFileReader =
    std::function<stdex::expected<std::vector<std::uint8_t>, FileError>(const std::string& reference)>;

// What loading one model produced besides the model: the optional files that
// were left out, one record each.
using ModelLoadWarnings = std::vector<FileInfo>;

class VantorUserModelEx
{
public:
    // Requires a started SDK framework; constructed first, it guards every
    // other member.
    struct Checker
    {
        Checker();
    };

    // A loaded motion with the queue it plays in. The queue goes first when
    // the worker is destroyed, so no playback outlives its motion.
    struct MotionWorker
    {
        VantorPointer<VantorMotion, AVantorMotion> motion;
        MotionManagerEx manager;
    };

    using ExpressionPointer = VantorPointer<VantorExpressionMotionEx, AVantorMotion>;

    VantorUserModelEx();
    // Deletes the model and the moc that are still held (model first). An owner
    // that deletes them itself sets both members to null before.
    ~VantorUserModelEx();

    VantorUserModelEx(const VantorUserModelEx&) = delete;
    VantorUserModelEx& operator=(const VantorUserModelEx&) = delete;

    // Appends the interned ids of every parameter, part, drawable and offscreen
    // (an offscreen by its owner part's id) to the lists and maps them to their
    // indices; clears nothing first, and the later of two equal ids wins.
    // Requires core.
    void setupVantorIdMap();

    // Which parameters move which drawables (vantor_analyzer.hpp); requires a model.
    void analyzeDrawable();

    // ---- Checked installation ---------------------------------------------------------

    // The moc and its model: a moc the core refuses (InvalidMoc), one newer than
    // the core (InvalidMocVersion) or an empty file (Empty). On success also the
    // core snapshot and the id tables; the repeat flags of the moc then decide
    // which parameters wrap. A user model takes one moc only: a second call is
    // a programming error (std::logic_error).
    stdex::expected<MocVersion, ModelLoadError> installMoc(std::span<const std::uint8_t> moc3,
                                                           const std::string& path);

    // Each fills its slot from the file's bytes, or empties it and returns why
    // not. The physics is resolved against the model, so the moc comes first
    // (std::logic_error otherwise); so does the motion sync's.
    std::optional<FileInfo> installPhysics(std::string_view json, const std::string& path);
    std::optional<FileInfo> installPose(std::string_view json, const std::string& path);
    std::optional<FileInfo> installDisplayInfo(std::string_view json, const std::string& path);
    std::optional<FileInfo> installUserData(std::string_view json, const std::string& path);
    std::optional<FileInfo> installMotionSync(std::string_view json, const std::string& path,
                                              const std::string& engineBasePath);

    // Adds (or replaces) the motion under key. Fade times of the settings that
    // are not negative override the file's. onEvent receives its fired events.
    std::optional<FileInfo> installMotion(const std::string& key, std::string_view json,
                                          const std::string& path,
                                          const ModelSetting::Motion* setting = nullptr,
                                          MotionManagerEx::Callback onEvent = {});
    std::optional<FileInfo> installExpression(const std::string& key, std::string_view json,
                                              const std::string& path);

    // The whole folder, end to end: the model3.json named modelJson, the
    // settings, the moc, then every optional file, motion and expression the
    // settings name (textures are the renderer's). Motions are keyed
    // "<group>_<index in group>", expressions by their name (by the file when
    // the name is empty or taken). engineBasePath is the folder holding the
    // motion-sync engine folder, with a trailing separator. Meant for a fresh
    // object.
    stdex::expected<ModelLoadWarnings, ModelLoadError> load(const std::string& homeDirectory,
                                                            const std::string& modelJson,
                                                            const ModelFileReader& read,
                                                            const std::string& engineBasePath = {});

    // homeDirectory + "/" + reference (just the reference without a folder).
    std::string pathOf(const std::string& reference) const;

    // ---- The model's state, in construction order -------------------------------------

    Checker checker;
    VantorMoc* moc = nullptr;
    VantorModel* model = nullptr;
    std::string homeDirectory;
    ModelSetting modelSetting;
    std::unique_ptr<VantorCoreEx> core;
    std::optional<PhysicsEx> physics;
    std::optional<PoseEx> pose;
    std::optional<DisplayInfo> displayInfo;
    std::optional<VantorPointer<VantorBreath, VantorBreath>> breath;
    std::optional<VantorPointer<VantorEyeBlink, VantorEyeBlink>> eyeBlink;
    std::optional<VantorPointer<VantorModelUserData, VantorModelUserData>> userData;
    std::optional<MotionSyncEx> motionSync;
    std::map<std::string, MotionWorker> motions;
    std::map<std::string, ExpressionPointer> expressions;
    ExpressionPointer defaultExpression;
    // Milliseconds the model has run.
    std::int64_t modelTime = 0;

    std::vector<const VantorId*> parameterIdHandles;
    std::vector<const VantorId*> drawableIdHandles;
    std::vector<const VantorId*> partIdHandles;
    std::vector<const VantorId*> offscreenIdHandles;
    std::unordered_map<const VantorId*, std::int32_t> parameterIndexByHandle;
    std::unordered_map<const VantorId*, std::int32_t> partIndexByHandle;
    std::unordered_map<const VantorId*, std::int32_t> drawableIndexByHandle;
    std::unordered_map<const VantorId*, std::int32_t> offscreenIndexByHandle;

    std::vector<DrawableParameterInfo> drawableParameterInfos;
    std::vector<ParameterDrawableInfo> parameterDrawableInfos;
};

// ---- Elements of a user model -------------------------------------------------------------
//
// Core handles that also reach what the model wrapper and the user model keep
// about their element: the user's colour overrides, the interned id and the
// user data. Each is made over the user model's core snapshot, with the core
// handle's index check, and its index must fit the wrapper's 32-bit indices.
// Plain values, valid while the user model is.
//
// The colours go through the model wrapper and the id handles through the
// user model's id tables, so both must be there (installMoc sets them up);
// without them the program stops like on a bad index.

// Multiply and screen colours as the renderer takes them.
using VantorUserColor = Rendering::VantorRenderer::VantorTextureColor;

class VantorDrawable : public VantorCoreDrawable
{
public:
    VantorDrawable(VantorUserModelEx* userModel, std::uint64_t index);

    // What the renderer will use: the user's colour while it overrides the
    // model's, the model's own colour otherwise.
    VantorUserColor userMultiplyColor() const;
    VantorUserColor userScreenColor() const;
    void setUserMultiplyColor(const VantorUserColor& color) const;
    void setUserScreenColor(const VantorUserColor& color) const;
    // Hands the colour back to the model; the user's colour is kept for the
    // next override.
    void resetUserMultiplyColor() const;
    void resetUserScreenColor() const;

    const VantorId* vantorIdHandle() const;

    // The text of the first art-mesh record of the user data that names this
    // drawable; nothing without one or without user data. Points into the
    // user data, which must outlive it.
    std::optional<std::string_view> userData() const;

    VantorUserModelEx* userModel;
};

class VantorPart : public VantorCorePart
{
public:
    VantorPart(VantorUserModelEx* userModel, std::uint64_t index);

    // The part index as the model wrapper takes it.
    std::int32_t vantorIndex() const;

    // A part's colour is what it hands to its own drawables while it
    // overrides them (Model/VantorModel.hpp); reading it does not tell whether
    // it does.
    VantorUserColor userMultiplyColor() const;
    VantorUserColor userScreenColor() const;
    void setUserMultiplyColor(const VantorUserColor& color) const;
    void setUserScreenColor(const VantorUserColor& color) const;
    void resetUserMultiplyColor() const;
    void resetUserScreenColor() const;

    VantorUserModelEx* userModel;
};

class VantorOffscreen : public VantorCoreOffscreen
{
public:
    VantorOffscreen(VantorUserModelEx* userModel, std::uint64_t index);

    // An offscreen is named after the part that owns it: this is that part's id.
    const VantorId* vantorIdHandle() const;

    VantorUserModelEx* userModel;
};

} // namespace Vantor::Framework::Ex
