/*
 * Checks the value types a peer hands to its client and the byte holder behind them: how
 * parameters are reached, what a copy shares with its source, and which parts of a record its text
 * shows. Most tests build a record from the same two-entry table, read it back and compare its
 * text through one conversion helper. The last test works on raw bytes and covers ownership,
 * self-assignment and null data.
 */
#include "relay/peer/EventData.h"
#include "relay/peer/Operation.h"
#include "relay/peer/OperationResponse.h"

#include "relay/common/ObjectConversion.h"

#include <gtest/gtest.h>

#include <string>

using namespace Relay::Beam;
using Relay::Common::JString;
using Relay::Common::Object;
using Relay::Common::ValueObject;

namespace
{
// The length is passed along, so the result does not stop at the first null character in the text.
std::wstring wide(const JString& text)
{
    return std::wstring(text.cstr(), text.length());
}

Parameters twoParameters()
{
    Parameters parameters;
    // The cast makes the key an unsigned char; the bare literal 244 is an int.
    parameters.getHashtable().put(static_cast<unsigned char>(244), 5);
    parameters.getHashtable().put(static_cast<unsigned char>(245), JString(L"x"));
    return parameters;
}
} // namespace

TEST(OperationRequest, ParametersCopiesAndTexts)
{
    const OperationRequest request(253, twoParameters());
    EXPECT_EQ(request.getOperationCode(), 253);
    EXPECT_TRUE(request.getParameterForCode(244) == ValueObject<int>(5));
    // The subscript is a position and not a code: 1 gives the second entry, stored under code 245,
    // although no code 1 exists.
    EXPECT_TRUE(request[1] == ValueObject<JString>(JString(L"x")));
    // A missing code reads as null and is not added.
    EXPECT_EQ(request.getParameterForCode(7).getType(), Relay::Common::TypeCode::NULL_VALUE);
    EXPECT_EQ(request.getParameters().getSize(), 2u);

    // The copy has its own table: adding code 1 takes the copy to three entries while the request
    // stays at two.
    OperationRequest copy = request;
    copy.getParameters().getHashtable().put(static_cast<unsigned char>(1), 1);
    EXPECT_EQ(request.getParameters().getSize(), 2u);
    EXPECT_EQ(copy.getParameters().getSize(), 3u);

    EXPECT_EQ(wide(request.toString()), L"OperationRequest - operationCode: 253");
    const OperationRequest bare(230);
    // With the first flag set the parameters are written even when the table is empty.
    EXPECT_EQ(wide(bare.toString(true)),
              L"OperationRequest - operationCode: 230 " + wide(Parameters().toString()));
    EXPECT_EQ(wide(request.toString(true, true)),
              L"OperationRequest - operationCode: 253 " + wide(twoParameters().toString(true)));
}

TEST(OperationResponse, DebugMessageAndParameters)
{
    OperationResponse response(226, -2);
    EXPECT_EQ(wide(response.toString(true)), L"OperationResponse - operationCode: 226, returnCode: -2");
    // The message appears in parentheses only when the first flag is true; above, with no message
    // set, the same call adds no parentheses.
    response.setDebugMessage(L"game full");
    EXPECT_EQ(wide(response.toString(true)),
              L"OperationResponse - operationCode: 226, returnCode: -2 (game full)");
    EXPECT_EQ(wide(response.toString(false)), L"OperationResponse - operationCode: 226, returnCode: -2");

    response.addParameter(1, ValueObject<int>(1));
    // Adding a code again replaces its value: the size stays 1 and code 1 reads 2.
    response.addParameter(1, ValueObject<int>(2));
    EXPECT_EQ(response.getParameters().getSize(), 1u);
    EXPECT_TRUE(response.getParameterForCode(1) == ValueObject<int>(2));
    const OperationResponse copy = response;
    EXPECT_EQ(wide(copy.getDebugMessage()), L"game full");
    EXPECT_EQ(copy.getReturnCode(), -2);
    EXPECT_EQ(wide(copy.toString(false, true)), L"OperationResponse - operationCode: 226, returnCode: -2 " +
                                                    wide(copy.getParameters().toString()));
}

TEST(EventData, CodeParametersAndText)
{
    const EventData event(255, twoParameters());
    EXPECT_EQ(event.getCode(), 255);
    EXPECT_TRUE(event.getParameterForCode(244) == ValueObject<int>(5));
    EXPECT_EQ(event.getParameterForCode(9).getType(), Relay::Common::TypeCode::NULL_VALUE);
    EXPECT_EQ(event.getParameters().getSize(), 2u);
    EXPECT_EQ(wide(event.toString()), L"EventData - code: 255");
}

TEST(Operation, OwnsACopyOfItsBytes)
{
    unsigned char bytes[] = {0xF3, 2, 253};
    Internal::Operation operation;
    operation.setData(bytes, 3);
    // Changing the caller's array afterwards must not reach the operation, whose first byte stays
    // 0xF3.
    bytes[0] = 0;
    EXPECT_EQ(operation.getData()[0], 0xF3);
    Internal::Operation copy = operation;
    EXPECT_NE(copy.getData(), operation.getData());
    EXPECT_EQ(copy.getData()[2], 253);
    // Self-assignment must keep the buffer; releasing it before copying would lose the three
    // bytes.
    copy = copy;
    EXPECT_EQ(copy.getSize(), 3u);
    EXPECT_EQ(wide(operation.toString()), L"{Operation. Size=3}");

    Internal::Operation empty;
    // Null data keeps the stated size of 4, so copying and assigning must test the pointer and not
    // the size before reading bytes.
    empty.setData(nullptr, 4);
    const Internal::Operation fromEmpty = empty;
    EXPECT_EQ(fromEmpty.getData(), nullptr);
    EXPECT_EQ(fromEmpty.getSize(), 4u);
    copy = fromEmpty;
    EXPECT_EQ(copy.getData(), nullptr);
}
