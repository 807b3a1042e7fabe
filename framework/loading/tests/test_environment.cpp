// What every loading test runs under: a UTF-8 C locale (wide-character and multibyte names follow
// it; the application's start-up takes the environment's, and these tests need a UTF-8 one
// whatever the environment says) and a started SDK, whose JSON readers parse the model3.json.
#include "framework/base/selvo_framework.hpp"

#include <gtest/gtest.h>

#include <clocale>

namespace
{

class LoadingEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!std::setlocale(LC_ALL, "C.UTF-8"))
            std::setlocale(LC_ALL, "C.utf8");
        ASSERT_TRUE(Tavrin::Selvo::Framework::SelvoFramework::startUp());
    }
    void TearDown() override { Tavrin::Selvo::Framework::SelvoFramework::cleanUp(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new LoadingEnvironment);

} // namespace
