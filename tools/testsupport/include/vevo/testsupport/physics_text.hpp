#pragma once

// A physics3.json of one pendulum chain, laid out as the authoring tools write it (every
// number ended by a comma or a line feed): the chain hangs from the root and is swung along x by one
// input parameter; each output id takes the angle of its tip.

#include <optional>
#include <string>
#include <vector>

namespace vevo::testsupport
{

// fps < 0 leaves "Fps" out; settingClaim replaces the true setting count of "Meta".
inline std::string OneChainPhysics(const std::string& input, const std::vector<std::string>& outputs,
                                   float fps = -1.0f, std::optional<long long> settingClaim = std::nullopt)
{
    std::string out;
    for (const std::string& id : outputs)
    {
        out += (out.empty() ? "" : ",\n");
        out += "{\"Destination\": {\"Target\": \"Parameter\", \"Id\": \"" + id +
               "\"}, \"VertexIndex\": 1,\n\"Scale\": 1,\n\"Weight\": 100,\n\"Type\": \"Angle\", \"Reflect\": "
               "false}";
    }
    std::string meta = "\"PhysicsSettingCount\": " + std::to_string(settingClaim.value_or(1)) +
                       ",\n\"TotalInputCount\": 1,\n\"TotalOutputCount\": " + std::to_string(outputs.size()) +
                       ",\n\"VertexCount\": 2,\n\"EffectiveForces\": {\"Gravity\": {\"X\": 0,\n\"Y\": -1\n}, "
                       "\"Wind\": {\"X\": 0,\n\"Y\": 0\n}}";
    if (fps >= 0.0f)
    {
        meta += ",\n\"Fps\": " + std::to_string(fps) + "\n";
    }
    return "{\"Version\": 3,\n\"Meta\": {" + meta +
           "}, \"PhysicsSettings\": [{\n"
           "\"Id\": \"S1\",\n"
           "\"Input\": [{\"Source\": {\"Target\": \"Parameter\", \"Id\": \"" +
           input +
           "\"}, \"Weight\": 100,\n\"Type\": \"X\", \"Reflect\": false}],\n"
           "\"Output\": [" +
           out +
           "],\n"
           "\"Vertices\": [\n"
           "{\"Position\": {\"X\": 0,\n\"Y\": 0\n}, \"Mobility\": 1,\n\"Delay\": 1,\n\"Acceleration\": 1,\n"
           "\"Radius\": 0\n},\n"
           "{\"Position\": {\"X\": 0,\n\"Y\": 10\n}, \"Mobility\": 0.9,\n\"Delay\": 0.8,\n\"Acceleration\": "
           "1.5,\n"
           "\"Radius\": 10\n}\n"
           "],\n"
           "\"Normalization\": {\n"
           "\"Position\": {\"Minimum\": -10,\n\"Default\": 0,\n\"Maximum\": 10\n},\n"
           "\"Angle\": {\"Minimum\": -10,\n\"Default\": 0,\n\"Maximum\": 10\n}\n"
           "}\n"
           "}]}";
}

} // namespace vevo::testsupport
