// Wide-character and multibyte names follow the C locale; the application's start-up takes the
// environment's, and these tests need a UTF-8 one whatever the environment says.
#include <gtest/gtest.h>

#include <clocale>

namespace
{

class Utf8Locale : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!std::setlocale(LC_ALL, "C.UTF-8"))
            std::setlocale(LC_ALL, "C.utf8");
    }
};

const auto* const utf8Locale = ::testing::AddGlobalTestEnvironment(new Utf8Locale);

} // namespace
