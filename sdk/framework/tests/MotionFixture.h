#pragma once

// Motions and expressions written inline, and a model with the parameters they drive.
// Motions handed to the fixture are deleted before the framework shuts down.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Model/VantorModel.hpp"
#include "ModelFixture.h"
#include "Motion/AVantorMotion.hpp"
#include "Motion/VantorExpressionMotion.hpp"
#include "Motion/VantorMotion.hpp"

namespace motiontest
{

/**
 * Motion files as editors write them, one number per line. Fixtures are written as
 * ordinary JSON; this puts a line feed after every number that is followed by anything
 * else (outside strings).
 */
inline std::string Dialect(const std::string& json)
{
    std::string out;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i)
    {
        const char c = json[i];
        out += c;
        if (c == '"' && (i == 0 || json[i - 1] != '\\'))
        {
            inString = !inString;
        }
        if (inString || !(std::isdigit(static_cast<unsigned char>(c)) || c == '.'))
        {
            continue;
        }
        const char next = i + 1 < json.size() ? json[i + 1] : '\0';
        if (!std::isdigit(static_cast<unsigned char>(next)) && next != '.' && next != ',' && next != '\n')
        {
            out += '\n';
        }
    }
    return out;
}

// ParamA [-10, 10], ParamB [-10, 10], ParamRepeat [-180, 180] repeating, EyeL and EyeR
// [0, 1] at 1, Mouth [0, 1], PartArm and PartLeg [0, 1] (part selectors); parts PartArm,
// PartLeg.
inline modelkit::ModelDesc MotionModel()
{
    using modeltest::Param;
    modelkit::ModelDesc m;
    m.parameters = {Param("ParamA", -10.0f, 10.0f, 0.0f, {-10.0f, 10.0f}),
                    Param("ParamB", -10.0f, 10.0f, 0.0f, {-10.0f, 10.0f}),
                    Param("ParamRepeat", -180.0f, 180.0f, 0.0f, {-180.0f, 180.0f}, true),
                    Param("EyeL", 0.0f, 1.0f, 1.0f, {0.0f, 1.0f}),
                    Param("EyeR", 0.0f, 1.0f, 1.0f, {0.0f, 1.0f}),
                    Param("Mouth", 0.0f, 1.0f, 0.0f, {0.0f, 1.0f}),
                    Param("PartArm", 0.0f, 1.0f, 0.0f, {0.0f, 1.0f}),
                    Param("PartLeg", 0.0f, 1.0f, 0.0f, {0.0f, 1.0f})};
    m.parts = {modeltest::Part("PartArm"), modeltest::Part("PartLeg")};
    m.drawables = {modeltest::Quad("Quad", 0)};
    modeltest::FlatDrawOrder(m);
    return m;
}

} // namespace motiontest

class MotionFixture : public ModelFixture
{
protected:
    using AVantorMotion = Vantor::Framework::AVantorMotion;
    using VantorMotion = Vantor::Framework::VantorMotion;
    using VantorExpressionMotion = Vantor::Framework::VantorExpressionMotion;

    void SetUp() override
    {
        ModelFixture::SetUp();
        _model = Load(motiontest::MotionModel());
        ASSERT_NE(_model, nullptr);
    }

    void TearDown() override
    {
        for (AVantorMotion* motion : _motions)
        {
            AVantorMotion::Delete(motion);
        }
        _motions.clear();
        ModelFixture::TearDown();
    }

    /** Takes ownership of motion (which may be null) and returns it. */
    template <class T> T* Keep(T* motion)
    {
        if (motion != nullptr)
        {
            _motions.push_back(motion);
        }
        return motion;
    }

    /** A keyframe motion of the JSON (ordinary JSON, see Dialect), kept by the fixture; null when it does not
     * load. */
    VantorMotion* Motion(const std::string& json, bool checkConsistency = false)
    {
        const std::string text = motiontest::Dialect(json);
        return Keep(VantorMotion::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                         static_cast<vtrUint32>(text.size()), nullptr, nullptr,
                                         checkConsistency));
    }

    VantorExpressionMotion* Expression(const std::string& json)
    {
        const std::string text = motiontest::Dialect(json);
        return Keep(VantorExpressionMotion::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                                   static_cast<vtrUint32>(text.size())));
    }

    float Value(const char* id) { return _model->GetParameterValue(Id(id)); }
    void SetValue(const char* id, float value) { _model->SetParameterValue(Id(id), value, 1.0f); }

    VantorModel* _model = nullptr;
    std::vector<AVantorMotion*> _motions;
};
