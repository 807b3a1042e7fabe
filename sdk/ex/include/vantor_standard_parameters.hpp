#pragma once

// The parameter ids the system treats as standard, with their usual ranges and
// the authoring notes that go with them.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Vantor::Framework::Ex
{

struct VantorParameterSpec
{
    std::string name; // display name (UTF-8)
    std::string id;   // the id as models use it
    float minValue = 0.0f;
    float defaultValue = 0.0f;
    float maxValue = 0.0f;
    std::string description; // what positive or negative values do (UTF-8)
    std::string remarks;     // authoring remarks (UTF-8), mostly empty
    bool flag = false;
};

class VantorStandardParameters
{
public:
    static constexpr std::size_t Count = 40;

    static VantorParameterSpec paramAngleX();
    static VantorParameterSpec paramAngleY();
    static VantorParameterSpec paramAngleZ();
    static VantorParameterSpec paramEyeLOpen();
    static VantorParameterSpec paramEyeLSmile();
    static VantorParameterSpec paramEyeROpen();
    static VantorParameterSpec paramEyeRSmile();
    static VantorParameterSpec paramEyeBallX();
    static VantorParameterSpec paramEyeBallY();
    static VantorParameterSpec paramEyeBallForm();
    static VantorParameterSpec paramBrowLY();
    static VantorParameterSpec paramBrowRY();
    static VantorParameterSpec paramBrowLX();
    static VantorParameterSpec paramBrowRX();
    static VantorParameterSpec paramBrowLAngle();
    static VantorParameterSpec paramBrowRAngle();
    static VantorParameterSpec paramBrowLForm();
    static VantorParameterSpec paramBrowRForm();
    static VantorParameterSpec paramMouthForm();
    static VantorParameterSpec paramMouthOpenY();
    static VantorParameterSpec paramCheek();
    static VantorParameterSpec paramBodyAngleX();
    static VantorParameterSpec paramBodyAngleY();
    static VantorParameterSpec paramBodyAngleZ();
    static VantorParameterSpec paramBreath();
    static VantorParameterSpec paramArmLA();
    static VantorParameterSpec paramArmRA();
    static VantorParameterSpec paramArmLB();
    static VantorParameterSpec paramArmRB();
    static VantorParameterSpec paramHandL();
    static VantorParameterSpec paramHandR();
    static VantorParameterSpec paramHairFront();
    static VantorParameterSpec paramHairSide();
    static VantorParameterSpec paramHairBack();
    static VantorParameterSpec paramHairFluffy();
    static VantorParameterSpec paramShoulderY();
    static VantorParameterSpec paramBustX();
    static VantorParameterSpec paramBustY();
    static VantorParameterSpec paramBaseX();
    static VantorParameterSpec paramBaseY();

    // All entries, in the order of the accessors above.
    static std::array<VantorParameterSpec, Count> list();

    // True when id is exactly (byte for byte) one of the standard ids.
    static bool isStandard(std::string_view id);
};

} // namespace Vantor::Framework::Ex
