#pragma once

// What the physics extension needs to know of a physics file before running
// it: which parameters the outputs write and the file's own rate.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Physics/VantorPhysicsJson.hpp"

namespace Vantor::Framework::Ex
{

class PhysicsJsonParser
{
public:
    struct Deleter
    {
        void operator()(VantorPhysicsJson* json) const;
    };

    explicit PhysicsJsonParser(std::string_view json);

    // The destination id of every output, setting by setting in file order;
    // an id written by two outputs is listed twice.
    std::vector<std::string> outputIds() const;

    // Meta/Fps, when it is not 0.
    std::optional<float> fps() const;

private:
    std::unique_ptr<VantorPhysicsJson, Deleter> m_json;
};

} // namespace Vantor::Framework::Ex
