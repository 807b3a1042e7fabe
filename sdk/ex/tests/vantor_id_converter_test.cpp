/*
 * Checks how identifiers are split into words and joined again in another naming style. Words end
 * at underscores or before capitals, and the target style decides case and separator. The tests
 * also fix how the functions treat empty text: convertId3To2 returns it unchanged, the case
 * functions throw.
 */
#include "vantor_id_converter.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Vantor::Framework::Ex;

TEST(IdConverter, NewIdsToOldIds)
{
    // ABC becomes A_B_C because a capital starts a word, yet PARAM_ANGLE_X, already in the old
    // form, comes back unchanged. A digit starts no word, so L2 stays together.
    const std::pair<const char*, const char*> cases[] = {
        {"ParamAngleX", "PARAM_ANGLE_X"},      {"PARAM_ANGLE_X", "PARAM_ANGLE_X"}, {"ABC", "A_B_C"},
        {"ParamEyeLOpen", "PARAM_EYE_L_OPEN"}, {"PartArmL2", "PART_ARM_L2"},       {"", ""},
    };
    for (const auto& [id, old] : cases)
        EXPECT_EQ(convertId3To2(id), old) << id;
}

TEST(IdConverter, CaseStyles)
{
    struct Case
    {
        const char* text;
        const char* lowerCamel;
        const char* lowerSnake;
    };
    // In "_x" the empty first part takes the lower-case place, so x counts as a second part and is
    // capitalised.
    const Case cases[] = {
        {"PARAM_EYE_L_OPEN", "paramEyeLOpen", "param_eye_l_open"},
        {"ParamAngleX", "paramAngleX", "param_angle_x"},
        {"paramEyeLOpen", "paramEyeLOpen", "param_eye_l_open"},
        {"a__b", "aB", "a_b"},             // an empty part between underscores vanishes
        {"_x", "X", "_x"},                 // a leading underscore leaves an empty first part
        {"Ä_ö", "Ä\xc3\xb6", "Ä\xc3\xb6"}, // bytes outside ASCII stay as they are
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(toLowerCamelCase(c.text), c.lowerCamel) << c.text;
        EXPECT_EQ(toLowerSnakeCase(c.text), c.lowerSnake) << c.text;
    }
    EXPECT_EQ(toUpperSnakeCase("paramEyeLOpen"), "PARAM_EYE_L_OPEN");
}

TEST(IdConverter, EmptyTextIsAMisuse)
{
    EXPECT_THROW(toLowerCamelCase(""), std::logic_error);
    EXPECT_THROW(toLowerSnakeCase(""), std::logic_error);
    // Caught by hand because the message is examined too: it must name the source file and the
    // failed condition.
    try
    {
        toUpperSnakeCase("");
        ADD_FAILURE() << "nothing thrown";
    }
    catch (const std::logic_error& e)
    {
        const std::string what = e.what();
        EXPECT_NE(what.find("vantor_id_converter"), std::string::npos) << what;
        EXPECT_NE(what.find("!text.empty()"), std::string::npos) << what;
    }
}
