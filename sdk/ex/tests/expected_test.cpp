/*
 * Exercises a holder that contains either a value or a load error: its value side, its error side,
 * moves and copies, and a variant as the error type. Errors come from one helper that builds a
 * load error with a single entry, and access to the wrong side is checked through the text of the
 * exception it throws.
 */
#include "stdex/expected.hpp"

#include "vantor_file.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

using Vantor::Framework::Ex::FileError;
using Vantor::Framework::Ex::FileType;
using Vantor::Framework::Ex::ImageLoadError;
using Vantor::Framework::Ex::ModelLoadError;
using Vantor::Framework::Ex::UnknownLoadError;

namespace
{

// The fixed text at the end makes a call that throws nothing fail the caller's comparison;
// exceptions of another type pass through to the test.
template <typename Call> std::string thrownMessage(Call&& call)
{
    try
    {
        call();
    }
    catch (const std::runtime_error& e)
    {
        return e.what();
    }
    return "(nothing thrown)";
}

ModelLoadError emptyMoc()
{
    ModelLoadError error;
    error.add("/m/a.moc3", FileError::Empty, FileType::Moc, "Failed to load moc! Empty file.");
    return error;
}

} // namespace

TEST(Expected, HoldsAValue)
{
    stdex::expected<int, ModelLoadError> result = 42;
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(static_cast<bool>(result));
    EXPECT_EQ(result.value(), 42);
    result.value() = 7;
    EXPECT_EQ(result.value(), 7);
    EXPECT_EQ(thrownMessage([&] { (void)result.error(); }), "No error present");
}

TEST(Expected, HoldsAnError)
{
    const stdex::expected<int, ModelLoadError> result = emptyMoc();
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().infos().size(), 1u);
    EXPECT_EQ(thrownMessage([&] { (void)result.value(); }), "No value present");
}

TEST(Expected, MovesAMoveOnlyValueAndCopiesErrors)
{
    stdex::expected<std::unique_ptr<int>, ImageLoadError> owned = std::make_unique<int>(5);
    auto moved = std::move(owned);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(*moved.value(), 5);
    // Moving the holder itself selects the rvalue value(); a unique_ptr could not be copied out of
    // an lvalue.
    std::unique_ptr<int> taken = std::move(moved).value();
    EXPECT_EQ(*taken, 5);

    stdex::expected<std::string, ModelLoadError> failed = emptyMoc();
    auto copy = failed;
    // Assigning a value replaces the error here, while the copy made before must keep its own.
    failed = std::string("later success");
    EXPECT_TRUE(failed.has_value());
    ASSERT_FALSE(copy.has_value());
    EXPECT_EQ(copy.error().errorString(), emptyMoc().errorString());
}

TEST(Expected, ErrorOfThreeKinds)
{
    using AnyLoadError = std::variant<UnknownLoadError, ModelLoadError, ImageLoadError>;
    const stdex::expected<int, AnyLoadError> result = AnyLoadError(emptyMoc());
    ASSERT_FALSE(result.has_value());
    // Index 1 is the second alternative; std::get below would throw on another one.
    ASSERT_EQ(result.error().index(), 1u);
    EXPECT_EQ(std::get<ModelLoadError>(result.error()).infos().front().type, FileType::Moc);
}
