#pragma once

// A started framework and a user model over a small moc3 version 6 model with a part tree,
// masks, a collapsed mesh and two offscreens; the element objects are made by each test, so
// that a test can leave some out.

#include "model_fixture.hpp"

#include <vantor_user_model.hpp>

#include <modelkit/modelkit.h>

namespace fwtest
{

// ParamA (-1 to 1, moves Quad along x), ParamRange (-30 to 30, moves nothing).
// Parts: PartRoot 0, PartArm 1 (under 0), PartHand 2 (under 1), PartLoose 3 (a root).
// Drawables: Quad 0 (PartRoot, a 2 x 2 patch, two triangles), Masked 1 (PartHand, masks Quad
// and Dot, additive), Dot 2 (no part, three vertices on one point, double-sided, inverted mask).
// Offscreens: owner PartArm (colour 1, alpha 3, flags 0x0C, mask Quad), owner PartLoose.
inline modelkit::ModelDesc elementsModel()
{
    using namespace modelkit;
    ModelDesc m = simpleModel();
    m.parameters.push_back(parameter("ParamRange", -30.0f, 30.0f, 0.0f));
    Part arm;
    arm.id = "PartArm";
    arm.parent = 0;
    Part hand;
    hand.id = "PartHand";
    hand.parent = 1;
    Part loose;
    loose.id = "PartLoose";
    m.parts.push_back(arm);
    m.parts.push_back(hand);
    m.parts.push_back(loose);

    Drawable masked = m.drawables[0];
    masked.id = "Masked";
    masked.parentPart = 2;
    masked.masks = {0, 2};
    masked.flags = kFlagAdditive;
    masked.blendMode = blendMode(1, 0);
    m.drawables.push_back(masked);

    Drawable dot;
    dot.id = "Dot";
    dot.parentPart = -1;
    dot.flags = kFlagDoubleSided | kFlagInvertedMask;
    dot.uvs = {{0.1f, 0.1f}, {0.2f, 0.1f}, {0.1f, 0.2f}};
    dot.indices = {0, 1, 2};
    DrawableKeyShape still;
    still.positions = {{0.6f, 0.6f}, {0.6f, 0.6f}, {0.6f, 0.6f}};
    dot.shapes = {still};
    m.drawables.push_back(dot);

    m.drawOrderGroups = {
        {{DrawOrderMember::drawable(0), DrawOrderMember::part(1, 1), DrawOrderMember::drawable(2),
          DrawOrderMember::part(3, 2)},
         {},
         {}},
        {{DrawOrderMember::drawable(1)}, {}, {}},
        {{}, {}, {}},
    };

    Offscreen armScreen;
    armScreen.ownerPart = 1;
    armScreen.flags = kFlagDoubleSided | kFlagInvertedMask;
    armScreen.blendMode = blendMode(1, 3);
    armScreen.masks = {0};
    Offscreen looseScreen;
    looseScreen.ownerPart = 3;
    m.offscreens = {armScreen, looseScreen};
    return m;
}

class ElementsTest : public ::testing::Test
{
protected:
    using UserModel = Vantor::Framework::Ex::VantorUserModelEx;

    void SetUp() override
    {
        ASSERT_TRUE(Tavrin::Selvo::Framework::SelvoFramework::startUp());
        userModel = std::make_unique<UserModel>();
        modelkit::WriteOptions options;
        options.version = 6;
        const std::vector<std::uint8_t> moc = modelkit::writeMoc3(elementsModel(), options);
        ASSERT_TRUE(userModel->installMoc(moc, "elements.moc3").has_value());
        userModel->model->Update();
        parent = std::make_unique<QObject>();
    }

    void TearDown() override
    {
        parent.reset();
        userModel.reset();
        Tavrin::Selvo::Framework::SelvoFramework::cleanUp();
    }

    template <class T> QList<T*> make(std::uint64_t count)
    {
        QList<T*> made;
        for (std::uint64_t i = 0; i < count; ++i)
            made.append(new T(i, userModel.get(), parent.get()));
        return made;
    }

    float coreValue(std::uint64_t index) const { return userModel->core->parameters.values[index]; }
    float coreOpacity(std::uint64_t index) const { return userModel->core->parts.opacities[index]; }

    std::unique_ptr<UserModel> userModel;
    std::unique_ptr<QObject> parent;
};

} // namespace fwtest
