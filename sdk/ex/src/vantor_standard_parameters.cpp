/*
 * Holds a fixed table of the standard model parameters, one function per entry. Each function
 * builds its spec from constants, so there is no shared state and no order of calls. The list
 * function gathers the entries into one array, and isStandard searches that array by id. A new
 * parameter therefore needs its own function, a place in list and a matching Count.
 */
#include "vantor_standard_parameters.hpp"

#include <algorithm>

namespace Vantor::Framework::Ex
{

// The fields are filled by position: label, id, minimum, default, maximum, the effect of a change,
// a note and a flag. Here the range is -30 to 30 with 0 at rest. The three numbers share a type,
// so swapping two of them would still compile.
VantorParameterSpec VantorStandardParameters::paramAngleX()
{
    return {"角度X",
            "ParamAngleX",
            -30.0f,
            0.0f,
            30.0f,
            "+で画面の右を向く",
            "顔の向き（左右の首振り）\n-30..30以上に振り向ける場合",
            false};
}

VantorParameterSpec VantorStandardParameters::paramAngleY()
{
    return {"角度Y", "ParamAngleY", -30.0f, 0.0f, 30.0f, "+で画面の上を向く", "", false};
}

VantorParameterSpec VantorStandardParameters::paramAngleZ()
{
    return {"角度Z", "ParamAngleZ", -30.0f, 0.0f, 30.0f, "+で画面の右を向く", "", false};
}

// The default equals the maximum, so the eye rests fully open and the value only closes it. The
// note suggests a larger maximum, such as 1.5 or 2, for eyes that open wider, and a negative
// value, such as -0.5, for eyes squeezed shut.
VantorParameterSpec VantorStandardParameters::paramEyeLOpen()
{
    return {"左眼　開閉",
            "ParamEyeLOpen",
            0.0f,
            1.0f,
            1.0f,
            "+で画面の右を向く",
            "更に開ける場合は1.5や2等、最大を増やす\nぎゅっと閉じる場合は、-0.5などに",
            false};
}

// One-sided: 0 is both the minimum and the rest value, so the smile can only be added.
VantorParameterSpec VantorStandardParameters::paramEyeLSmile()
{
    return {"左眼　笑顔", "ParamEyeLSmile", 0.0f, 0.0f, 1.0f, "+で笑顔目", "", false};
}

VantorParameterSpec VantorStandardParameters::paramEyeROpen()
{
    return {"右目　開閉",
            "ParamEyeROpen",
            0.0f,
            1.0f,
            1.0f,
            "+で画面の右を向く",
            "更に開ける場合は1.5や2等、最大を増やす\nぎゅっと閉じる場合は、-0.5などに",
            false};
}

VantorParameterSpec VantorStandardParameters::paramEyeRSmile()
{
    return {"右眼　笑顔", "ParamEyeRSmile", 0.0f, 0.0f, 1.0f, "+で笑顔目", "", false};
}

// The eyeballs use -1 to 1, not the -30 to 30 of the head angles, so a value can't be carried over
// from one to the other without scaling.
VantorParameterSpec VantorStandardParameters::paramEyeBallX()
{
    return {"目玉　X", "ParamEyeBallX", -1.0f, 0.0f, 1.0f, " +で右を見る", "", false};
}

VantorParameterSpec VantorStandardParameters::paramEyeBallY()
{
    return {"目玉　Y", "ParamEyeBallY", -1.0f, 0.0f, 1.0f, "+で上を見る", "", false};
}

// Works both ways from 0: -1 is smaller, 1 is larger. A model that only shrinks the eyeball is to
// use -1 to 0, and one that only enlarges it 0 to 1, according to the note.
VantorParameterSpec VantorStandardParameters::paramEyeBallForm()
{
    return {" 目玉の拡大縮小",
            "ParamEyeBallForm",
            -1.0f,
            0.0f,
            1.0f,
            "-1で小さめ。0 で標準。1で大きめ",
            "0で通常の表情。縮小のみの場合は -1 .. 0 の範囲とする。 拡大のみの場合は 0 .. 1 の範囲とする。",
            true};
}

VantorParameterSpec VantorStandardParameters::paramBrowLY()
{
    return {"左眉　上下", "ParamBrowLY", -1.0f, 0.0f, 1.0f, "+で眉を上げる", "", false};
}

VantorParameterSpec VantorStandardParameters::paramBrowRY()
{
    return {"右眉　上下", "ParamBrowRY", -1.0f, 0.0f, 1.0f, "+で眉を上げる", "", false};
}

// The direction is mirrored between the brows: the note has the left brow draw to the left and the
// right brow to the right, both for negative values.
VantorParameterSpec VantorStandardParameters::paramBrowLX()
{
    return {"左眉　左右",
            "ParamBrowLX",
            -1.0f,
            0.0f,
            1.0f,
            "-で眉を寄せる",
            "寄せる方向に注意。左眉は左方向に寄せる",
            false};
}

VantorParameterSpec VantorStandardParameters::paramBrowRX()
{
    return {"右眉　左右",
            "ParamBrowRX",
            -1.0f,
            0.0f,
            1.0f,
            "-で眉を寄せる",
            "寄せる方向に注意。右眉は右方向に寄せる",
            false};
}

// Negative means angry on both sides, but the slope is mirrored: the left brow goes down to the
// left, the right brow down to the right.
VantorParameterSpec VantorStandardParameters::paramBrowLAngle()
{
    return {
        "左眉　角度", "ParamBrowLAngle", -1.0f, 0.0f, 1.0f, "-で眉を怒らせる", "マイナス数値で左眉は左下がり",
        false};
}

VantorParameterSpec VantorStandardParameters::paramBrowRAngle()
{
    return {
        "右眉　角度", "ParamBrowRAngle", -1.0f, 0.0f, 1.0f, "-で眉を怒らせる", "マイナス数値で右眉は右下がり",
        false};
}

VantorParameterSpec VantorStandardParameters::paramBrowLForm()
{
    return {"左眉　変形", "ParamBrowLForm", -1.0f, 0.0f, 1.0f, "-で眉を怒らせる", "", false};
}

VantorParameterSpec VantorStandardParameters::paramBrowRForm()
{
    return {"右眉　変形", "ParamBrowRForm", -1.0f, 0.0f, 1.0f, "-で眉を怒らせる", "", false};
}

// Signed around a neutral 0: positive smiles, negative looks angry.
VantorParameterSpec VantorStandardParameters::paramMouthForm()
{
    return {"口　変形", "ParamMouthForm", -1.0f, 0.0f, 1.0f, "+で笑った口。-で怒った口。", "", false};
}

// Rests closed at 0, unlike the eye openings, which rest at 1. The note allows a maximum such as
// 1.5 for a mouth that opens wider.
VantorParameterSpec VantorStandardParameters::paramMouthOpenY()
{
    return {"口　開閉",
            "ParamMouthOpenY",
            0.0f,
            0.0f,
            1.0f,
            "+で口を開く",
            "更に開く場合は1.5などに設定し、最大を増やす",
            false};
}

// The note leaves the standard value to each character, so the default of 0 is only a starting
// point.
VantorParameterSpec VantorStandardParameters::paramCheek()
{
    return {"照れ", "ParamCheek", 0.0f, 0.0f, 1.0f, "+で頬染め", "標準の数値はそのキャラに合わせて設定",
            false};
}

// The body turns within -10 to 10, a third of the head's range.
VantorParameterSpec VantorStandardParameters::paramBodyAngleX()
{
    return {"体の回転　X", "ParamBodyAngleX", -10.0f, 0.0f, 10.0f, "+で画面の右を向く", "", false};
}

VantorParameterSpec VantorStandardParameters::paramBodyAngleY()
{
    return {"体の回転　Y", "ParamBodyAngleY", -10.0f, 0.0f, 10.0f, "+で画面の上に傾く", "", false};
}

VantorParameterSpec VantorStandardParameters::paramBodyAngleZ()
{
    return {"体の回転　Z", "ParamBodyAngleZ", -10.0f, 0.0f, 10.0f, "+で画面の右に傾く", "", false};
}

VantorParameterSpec VantorStandardParameters::paramBreath()
{
    return {"呼吸", "ParamBreath", 0.0f, 0.0f, 1.0f, "+で息を吸う", "", false};
}

VantorParameterSpec VantorStandardParameters::paramArmLA()
{
    return {"左腕 A", "ParamArmLA", -10.0f, 0.0f, 10.0f, "+で左腕Aを広げる", "", true};
}

VantorParameterSpec VantorStandardParameters::paramArmRA()
{
    return {"右腕 A", "ParamArmRA", -10.0f, 0.0f, 10.0f, "+で右腕Aを広げる", "", true};
}

VantorParameterSpec VantorStandardParameters::paramArmLB()
{
    return {"左腕 B", "ParamArmLB", -10.0f, 0.0f, 10.0f, "+で左腕Bを広げる", "", true};
}

VantorParameterSpec VantorStandardParameters::paramArmRB()
{
    return {"右腕 B", "ParamArmRB", -10.0f, 0.0f, 10.0f, "+で右腕Bを広げる", "", true};
}

VantorParameterSpec VantorStandardParameters::paramHandL()
{
    return {"左手", "ParamHandL", -1.0f, 0.0f, 1.0f, "+で左手の変形", "", true};
}

VantorParameterSpec VantorStandardParameters::paramHandR()
{
    return {"右手", "ParamHandR", -1.0f, 0.0f, 1.0f, "+で右手の変形", "", true};
}

// The note says that the hair sway is normally driven by physics.
VantorParameterSpec VantorStandardParameters::paramHairFront()
{
    return {"髪揺れ　前",        "ParamHairFront",       -1.0f, 0.0f, 1.0f,
            "+で画面の右に動く", "通常は物理演算で設定", false};
}

VantorParameterSpec VantorStandardParameters::paramHairSide()
{
    return {"髪揺れ　横",        "ParamHairSide",        -1.0f, 0.0f, 1.0f,
            "+で画面の右に動く", "通常は物理演算で設定", false};
}

VantorParameterSpec VantorStandardParameters::paramHairBack()
{
    return {"髪揺れ　後",        "ParamHairBack",        -1.0f, 0.0f, 1.0f,
            "+で画面の右に動く", "通常は物理演算で設定", false};
}

// One-sided, since the hair only spreads outward from its rest at 0.
VantorParameterSpec VantorStandardParameters::paramHairFluffy()
{
    return {"髪揺れ　ふわ",
            "ParamHairFluffy",
            0.0f,
            0.0f,
            1.0f,
            "+で髪が外側に広がる",
            "内側から外側へふわっと揺れる場合に追加する。",
            true};
}

// The only one-sided entry that runs to 10 instead of 1.
VantorParameterSpec VantorStandardParameters::paramShoulderY()
{
    return {"肩すくめる", "ParamShoulderY", 0.0f, 0.0f, 10.0f, "+で肩をすくめる動作", "", true};
}

VantorParameterSpec VantorStandardParameters::paramBustX()
{
    return {"胸揺れ", "ParamBustX", -1.0f, 0.0f, 1.0f, "+で右に揺れる", "", true};
}

VantorParameterSpec VantorStandardParameters::paramBustY()
{
    return {"胸揺れ", "ParamBustY", -1.0f, 0.0f, 1.0f, "+で上に揺れる", "", true};
}

VantorParameterSpec VantorStandardParameters::paramBaseX()
{
    return {"全体の左右", "ParamBaseX", -10.0f, 0.0f, 10.0f, "+で画面の右に動く", "", true};
}

VantorParameterSpec VantorStandardParameters::paramBaseY()
{
    return {"全体の左右", "ParamBaseY", -10.0f, 0.0f, 10.0f, "+で画面の上に動く", "", true};
}

// The entries stand in the order of the functions above. Count must equal their number: one entry
// too many does not compile, while one too few would compile and leave a value-initialized spec at
// the end.
std::array<VantorParameterSpec, VantorStandardParameters::Count> VantorStandardParameters::list()
{
    return {
        paramAngleX(),     paramAngleY(),     paramAngleZ(),     paramEyeLOpen(),   paramEyeLSmile(),
        paramEyeROpen(),   paramEyeRSmile(),  paramEyeBallX(),   paramEyeBallY(),   paramEyeBallForm(),
        paramBrowLY(),     paramBrowRY(),     paramBrowLX(),     paramBrowRX(),     paramBrowLAngle(),
        paramBrowRAngle(), paramBrowLForm(),  paramBrowRForm(),  paramMouthForm(),  paramMouthOpenY(),
        paramCheek(),      paramBodyAngleX(), paramBodyAngleY(), paramBodyAngleZ(), paramBreath(),
        paramArmLA(),      paramArmRA(),      paramArmLB(),      paramArmRB(),      paramHandL(),
        paramHandR(),      paramHairFront(),  paramHairSide(),   paramHairBack(),   paramHairFluffy(),
        paramShoulderY(),  paramBustX(),      paramBustY(),      paramBaseX(),      paramBaseY(),
    };
}

// Matches the whole id, case included: "ParamAngleX" is found, "paramAngleX" is not.
bool VantorStandardParameters::isStandard(std::string_view id)
{
    // The table is built anew on each call, so a caller with many ids to test does better to keep
    // one copy of list.
    const auto entries = list();
    return std::any_of(entries.begin(), entries.end(),
                       [id](const VantorParameterSpec& entry) { return entry.id == id; });
}

} // namespace Vantor::Framework::Ex
