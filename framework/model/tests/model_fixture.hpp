#pragma once

// A started framework and a user model over a small modelkit moc, for the tests of the
// model's child objects; and the shared capture of the toolkit's log.

#include <gtest/gtest.h>

#include <Id/VantorIdManager.hpp>
#include <vantor_user_model.hpp>

#include "framework/base/selvo_framework.hpp"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

#include <modelkit/modelkit.h>
#include <vevo/testsupport/log_capture.hpp>

namespace fwtest
{

using vevo::testsupport::LogCapture;

// The toolkit's indented form, as the application writes its files.
inline QByteArray jsonText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

inline modelkit::Parameter parameter(const std::string& id, float minimum, float maximum, float defaultValue)
{
    modelkit::Parameter p;
    p.id = id;
    p.minimum = minimum;
    p.maximum = maximum;
    p.defaultValue = defaultValue;
    p.keys = {minimum, maximum};
    return p;
}

// ParamA (-1 to 1, keyed), ParamB (0 to 10, default 5), ParamHair (-30 to 30),
// ParamMouthOpenY (0 to 1); parts PartRoot and PartArm.
inline modelkit::ModelDesc testModel()
{
    modelkit::ModelDesc m = modelkit::simpleModel();
    m.parameters.push_back(parameter("ParamB", 0.0f, 10.0f, 5.0f));
    m.parameters.push_back(parameter("ParamHair", -30.0f, 30.0f, 0.0f));
    m.parameters.push_back(parameter("ParamMouthOpenY", 0.0f, 1.0f, 0.0f));
    modelkit::Part arm;
    arm.id = "PartArm";
    arm.parent = 0;
    m.parts.push_back(arm);
    return m;
}

class UserModelTest : public ::testing::Test
{
protected:
    using UserModel = Vantor::Framework::Ex::VantorUserModelEx;

    void SetUp() override
    {
        ASSERT_TRUE(Tavrin::Selvo::Framework::SelvoFramework::startUp());
        userModel = std::make_unique<UserModel>();
        modelkit::WriteOptions options;
        options.version = 4;
        const std::vector<std::uint8_t> moc = modelkit::writeMoc3(testModel(), options);
        ASSERT_TRUE(userModel->installMoc(moc, "test.moc3").has_value());
        userModel->homeDirectory = "/models/test/";
        parent = std::make_unique<QObject>();
    }

    void TearDown() override
    {
        // Children first: they hold the user model.
        parent.reset();
        userModel.reset();
        Tavrin::Selvo::Framework::SelvoFramework::cleanUp();
    }

    int parameterIndex(const char* id) const
    {
        const auto* handle = Vantor::Framework::VantorFramework::GetIdManager()->GetId(id);
        return userModel->model->GetParameterIndex(handle);
    }

    float parameterValue(const char* id) const
    {
        return userModel->model->GetParameterValue(parameterIndex(id));
    }

    std::unique_ptr<UserModel> userModel;
    std::unique_ptr<QObject> parent;
};

} // namespace fwtest
