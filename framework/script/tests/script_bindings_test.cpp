// The objects scripts see: live values, the model and its wrappers, motions and physics, scenes,
// items, images and effect groups, over the sample character and the recording delegate.

#include "script_test_support.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/loading/model_load_manager.hpp>
#include <framework/model/model.hpp>
#include <framework/model/motion.hpp>
#include <framework/model/parameter.hpp>
#include <framework/scene/image.hpp>
#include <framework/scene/items.hpp>
#include <framework/scene/scene.hpp>
#include <framework/script/application_script_context.hpp>
#include <framework/script/image_painter.hpp>
#include <framework/script/script_effect.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_scene.hpp>
#include <framework/script/script_shared_data.hpp>

#include <QImage>
#include <QJSEngine>
#include <QMetaMethod>
#include <QSignalSpy>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace
{

using namespace Tavrin::Selvo::Framework;
using Script::Private::SharedData;
using Testing::RecordingDelegate;
using vevo::testsupport::LogCapture;

// The warning the bindings log when their object is gone, an index is out of range or the delegate
// throws. Tests count exact matches, so changing the wording in the bindings breaks them.
constexpr char internalError[] = "Internal Script Error!!";

// Counts entries equal to the whole text, not lines that merely contain it.
int countOf(const QStringList& lines, const QString& text)
{
    return static_cast<int>(lines.count(text));
}

// Starts the framework for each test and keeps the models, the script engine and the delegate that
// the tests share through its helpers. Tests begin without a delegate; those that need one point
// SharedData::delegate at m_delegate themselves.
class ScriptBindingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SelvoFramework::startUp());
        // The pointer is static, so it is cleared here as well as in TearDown, and no test starts
        // with a delegate it did not ask for.
        SharedData::delegate = nullptr;
    }

    void TearDown() override
    {
        // The order matters. The static pointer must not outlast m_delegate, the engine wraps
        // bindings that belong to the models, and the models must be gone before the framework
        // shuts down.
        SharedData::delegate = nullptr;
        m_engine.reset();
        m_models.clear();
        SelvoFramework::cleanUp();
    }

    // Loads the sample character into a new Model and returns a plain pointer to it; m_models
    // keeps the ownership. A second call may move the unique_ptr elements but not the models, so
    // earlier pointers stay valid.
    Model* sample()
    {
        ModelLoadManager manager;
        auto loaded = manager.load(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"), nullptr);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_TRUE(loaded.has_value());
        m_models.push_back(std::make_unique<Model>());
        Model* model = m_models.back().get();
        // The result holds a value on failure, so an empty one means the files were accepted.
        EXPECT_FALSE(model->setModelFiles(loaded.value()).has_value());
        return model;
    }

    // An engine whose global "model" is the binding.
    QJSValue run(QObject* binding, const QString& code, const char* name = "model")
    {
        // Made on first use and then kept for the rest of the test, so variables of one script are
        // still there for the next.
        if (!m_engine)
        {
            m_engine = std::make_unique<QJSEngine>();
        }
        // Setting the global again replaces the earlier object of that name, so each call runs its
        // code against the binding it was given.
        m_engine->globalObject().setProperty(QLatin1String(name), m_engine->newQObject(binding));
        // A script that throws does not fail the test by itself: the error comes back as the
        // result, and callers that care check isError().
        return m_engine->evaluate(code);
    }

    std::vector<std::unique_ptr<Model>> m_models;
    std::unique_ptr<QJSEngine> m_engine;
    RecordingDelegate m_delegate;
};

// ---- live values

TEST_F(ScriptBindingsTest, LiveValuesFollowOneIdListAndTheGetterRule)
{
    const QMetaObject& meta = ScriptVevoParameterValues::staticMetaObject;
    // The offsets skip what is inherited from the base class, so the indexes below count only the
    // class's own members.
    const int properties = meta.propertyOffset();
    const int methods = meta.methodOffset();
    ASSERT_EQ(meta.propertyCount() - properties, 109);
    // The 112 methods are 109 change signals, one for each property, followed by three callable
    // methods at 109 to 111.
    ASSERT_EQ(meta.methodCount() - methods, 112);
    struct Row
    {
        int index;
        const char* property;
        const char* signal;
    };
    // Samples the first, the last and two middle places of the list. An id inserted or moved
    // shifts the later indexes and shows up here. Signal names lower just the first letter, hence
    // aRKitEyeBlinkLeftChanged.
    for (const Row& row : {Row{0, "FaceFound", "faceFoundChanged(float)"},
                           Row{21, "ARKitEyeBlinkLeft", "aRKitEyeBlinkLeftChanged(float)"},
                           Row{73, "LipSyncVolume", "lipSyncVolumeChanged(float)"},
                           Row{108, "HandDistance", "handDistanceChanged(float)"}})
    {
        const QMetaProperty property = meta.property(properties + row.index);
        EXPECT_STREQ(property.name(), row.property);
        EXPECT_EQ(property.notifySignal().methodSignature(), QByteArray(row.signal));
        // Property and signal share one index: the property at 21 notifies through the signal at
        // 21.
        EXPECT_EQ(property.notifySignalIndex(), methods + row.index);
    }
    EXPECT_EQ(meta.method(methods + 109).name(), QByteArray("contains"));
    EXPECT_EQ(meta.method(methods + 111).name(), QByteArray("setValue"));
    EXPECT_EQ(meta.method(methods).parameterNames(), QList<QByteArray>{"v"});
}

TEST_F(ScriptBindingsTest, LiveValuesSignalEveryWriteAndHandTheWritesOverOnce)
{
    ScriptVevoParameterValues values;
    QSignalSpy roll(&values, &ScriptVevoParameterValues::rollChanged);
    // A value nobody has set reads as 0, and contains() tells it apart from a real 0.
    EXPECT_EQ(run(&values, "[model.Roll, model.value('Roll'), model.contains('Roll')].join()").toString(),
              QStringLiteral("0,0,false"));
    run(&values,
        "model.Roll = 2.5; model.Roll = 2.5; model.setValue('Custom', 7); model.setValue('Roll', 3);");
    EXPECT_EQ(roll.count(), 2);
    // Replaces the live values without a signal. Roll is not in the new set and reads 0 again, and
    // Custom is no longer contained, yet the script's edits are kept separately until they are
    // taken.
    values.setValues({{QStringLiteral("FaceFound"), 1.0f}});
    EXPECT_EQ(roll.count(), 2);
    EXPECT_EQ(run(&values, "[model.Roll, model.FaceFound, model.contains('Custom')].join()").toString(),
              QStringLiteral("0,1,false"));
    // The last write to a name wins, so Roll is 3 and not 2.5. FaceFound is missing because it
    // came through setValues() and was not edited by the script.
    const QHash<QString, float> taken = values.takeEditedValues();
    EXPECT_EQ(taken,
              (QHash<QString, float>{{QStringLiteral("Roll"), 3.0f}, {QStringLiteral("Custom"), 7.0f}}));
    // Taking the edits also empties them, so the same write is not handed over twice.
    EXPECT_TRUE(values.takeEditedValues().isEmpty());
    values.setARKitEyeBlinkLeft(5.0f);
    EXPECT_EQ(values.aRKitEyeBlinkLeft(), 5.0f);
}

// ---- model, parameters, parts, drawables over the sample character

TEST_F(ScriptBindingsTest, ScriptStagesReachTheCoreValuesThroughTheModelUpdate)
{
    Model* model = sample();
    // The binding makes the model its parent, so the model deletes it and the test must not.
    auto* binding = new ScriptModel(model, nullptr);
    EXPECT_EQ(binding->parent(), model);
    // Each stage below needs a parameter of its own; sharing one would let the stages overwrite
    // each other.
    ASSERT_GE(binding->parameters().size(), 3);
    const QString base = binding->parameterIds().at(0);
    const QString pre = binding->parameterIds().at(1);
    const QString over = binding->parameterIds().at(2);
    ScriptParameter* overParameter = binding->parameter(over);
    // Three quarters of the way through the range: for -30 to 30 this would be -30 + 0.75 * 60 =
    // 15. It lies inside the range, so clamping cannot alter it.
    const float target = overParameter->min() + 0.75f * (overParameter->max() - overParameter->min());
    run(binding, QStringLiteral("var p = model.parameter('%1'); p.baseValue = p.min;"
                                "model.parameter('%2').prePhysicsValue = model.parameter('%2').max;"
                                "model.parameter('%3').overrideValue = %4;")
                     .arg(base, pre, over)
                     .arg(target));
    // The script above wrote to the stages; the results are checked after this update has carried
    // them into the model.
    model->update(std::chrono::milliseconds(16), 1.0f);
    EXPECT_FLOAT_EQ(model->parameter(over)->value(), target);
    EXPECT_FLOAT_EQ(binding->parameter(over)->overrideValue(), target);
    EXPECT_TRUE(model->parameter(base)->isBaseValueEnabled());
    EXPECT_FLOAT_EQ(binding->parameter(base)->baseValue(), binding->parameter(base)->min());
    EXPECT_TRUE(model->parameter(pre)->isPrePhysicsValueEnabled());

    // NaN switches the stage off: the read falls back to the current value.
    run(binding, QStringLiteral("model.parameter('%1').overrideValue = NaN;").arg(over));
    EXPECT_FALSE(model->parameter(over)->isOverrideValueEnabled());
    EXPECT_FLOAT_EQ(binding->parameter(over)->overrideValue(), model->parameter(over)->value());
    run(binding, QStringLiteral("model.parameter('%1').vantorValue = NaN;").arg(over));
    // The default is back at once, with no update between the write and this read.
    EXPECT_FLOAT_EQ(model->parameter(over)->value(), model->parameter(over)->defaultValue());
}

TEST_F(ScriptBindingsTest, ScriptValuesAreCollectedWhenFiniteAndClearedByTheRefresh)
{
    auto* binding = new ScriptModel(sample(), nullptr);
    const QStringList ids = binding->parameterIds();
    EXPECT_TRUE(binding->parameterValues().isEmpty());
    // NaN marks a parameter for which the script has set nothing.
    EXPECT_TRUE(std::isnan(binding->parameters().first()->scriptValue()));
    // Covers the cases side by side: a finite value, two that are not finite, and a finite one on
    // a parameter that opts out of the automatic reset.
    run(binding, QStringLiteral("var ps = model.parameters;"
                                "ps[0].value = 5; ps[1].value = Infinity; ps[2].scriptValue = NaN;"
                                "ps[3].autoReset = false; ps[3].value = 0.5;"));
    // Reading value gives the model's current value, not the 5 just written, which so far is
    // merely waiting to be collected.
    EXPECT_NE(binding->parameters().first()->value(), 5.0f);
    const QHash<QString, float> values = binding->parameterValues();
    // The infinite and NaN entries are left out, so just the first and fourth parameters remain.
    EXPECT_EQ(values, (QHash<QString, float>{{ids[0], 5.0f}, {ids[3], 0.5f}}));
    binding->refreshParameters();
    // The refresh drops the 5 but keeps 0.5, because autoReset is off for that parameter.
    EXPECT_EQ(binding->parameterValues(), (QHash<QString, float>{{ids[3], 0.5f}}));
    // An explicit reset clears the value even where autoReset is off.
    run(binding, "model.parameters[3].reset();");
    EXPECT_TRUE(binding->parameterValues().isEmpty());
}

TEST_F(ScriptBindingsTest, KeyValuesOutOfRangeAnswerZeroWithOneWarning)
{
    auto* binding = new ScriptModel(sample(), nullptr);
    ScriptParameter* parameter = binding->parameters().first();
    // The two nearest misses: valid indexes run from 0 to keyCount() - 1.
    for (int index : {-1, parameter->keyCount()})
    {
        // A new capture for each index keeps the warning of the first from being counted for the
        // second.
        LogCapture log;
        EXPECT_EQ(parameter->keyValue(index), 0.0f);
        EXPECT_EQ(countOf(log.warnings(), internalError), 1);
    }
}

TEST_F(ScriptBindingsTest, LookupsTryTheIdBeforeTheNameAndPathsBeforeNames)
{
    Model* model = sample();
    auto* binding = new ScriptModel(model, nullptr);
    ScriptParameter* named = nullptr;
    // Looks for a parameter whose name differs from its id. With equal texts the lookup by name
    // would already succeed as a lookup by id and prove nothing.
    for (ScriptParameter* parameter : binding->parameters())
    {
        if (!parameter->name().isEmpty() && parameter->name() != parameter->id())
        {
            named = parameter;
            break;
        }
    }
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(binding->parameter(named->id()), named);
    EXPECT_EQ(binding->parameter(named->name()), named);
    EXPECT_EQ(binding->parameter(QStringLiteral("NoSuchParameter")), nullptr);
    const QString drawableId = binding->drawableIds().first();
    EXPECT_EQ(binding->drawable(drawableId), binding->drawables().first());
    // Lowering the id and adding a letter makes a text that should match no drawable, and the
    // answer is null.
    EXPECT_EQ(binding->drawable(drawableId.toLower() + QStringLiteral("x")), nullptr);

    ASSERT_FALSE(binding->motions().isEmpty());
    ScriptMotion* motion = binding->motions().first();
    EXPECT_EQ(binding->motion(motion->path()), motion);
    EXPECT_EQ(binding->motion(motion->name()), motion);
    // Parts: the roots have no parent; each child names its parent.
    ASSERT_FALSE(binding->rootParts().isEmpty());
    for (ScriptPart* root : binding->rootParts())
    {
        EXPECT_EQ(root->parentPart(), nullptr);
        for (ScriptPart* child : root->parts())
        {
            EXPECT_EQ(child->parentPart(), root);
        }
    }
    EXPECT_FALSE(binding->userDataDrawables().isEmpty());
    EXPECT_FALSE(binding->userDataDrawables().first()->userData().isEmpty());
    // The file name is given without its folder.
    EXPECT_EQ(binding->vdiJsonFilename(), QStringLiteral("vevo_sample.vdi3.json"));
    EXPECT_EQ(binding->id(), model->id().toPrettyString());
}

TEST_F(ScriptBindingsTest, ColoursGoToEveryDrawableAndReadFromTheFirst)
{
    auto* binding = new ScriptModel(sample(), nullptr);
    QSignalSpy edited(binding, &ScriptModel::multiplyColorEdited);
    // Without a colour set by the user the property reads as an invalid QColor, not as white or
    // black.
    EXPECT_FALSE(binding->multiplyColor().isValid());
    EXPECT_FALSE(run(binding, "model.multiplyColor = '#80ff0000';").isError());
    EXPECT_EQ(binding->multiplyColor(), QColor(QStringLiteral("#80ff0000")));
    // The getter reads the first drawable, so the last one is checked to show that the write went
    // through the whole list.
    EXPECT_EQ(binding->drawables().last()->userMultiplyColor(), QColor(QStringLiteral("#80ff0000")));
    // Text that is not a colour raises a script error and leaves the signal count alone.
    EXPECT_TRUE(run(binding, "model.multiplyColor = 'no colour at all';").isError());
    // The screen colour was never set and is therefore invalid; assigning it removes the multiply
    // colour.
    run(binding, "model.multiplyColor = model.screenColor;");
    EXPECT_FALSE(binding->multiplyColor().isValid());
    // One signal for the red and one for its removal.
    EXPECT_EQ(edited.count(), 2);

    ScriptPart* part = binding->rootParts().first();
    {
        LogCapture log;
        const float before = part->opacity();
        run(part, "part.opacity = NaN; part.opacity = Infinity;", "part");
        // Neither value may reach the part; each is refused with a warning of its own, in the
        // order written.
        EXPECT_EQ(part->opacity(), before);
        EXPECT_EQ(log.warnings(), (QStringList{QStringLiteral("Invalid Value!! nan"),
                                               QStringLiteral("Invalid Value!! inf")}));
    }
}

TEST_F(ScriptBindingsTest, TheInterlayerOptionIsWrittenAsTextAndAnnouncedEveryTime)
{
    auto* binding = new ScriptModel(sample(), nullptr);
    QSignalSpy order(binding, &ScriptModel::interlayerOrderChanged);
    QSignalSpy target(binding, &ScriptModel::interlayerTargetModelChanged);
    run(binding,
        "model.interlayerOrder = 0; model.interlayerOrder = 0; model.interlayerTargetModel = 'Model_4';");
    // The second write repeats the same value and still signals, so listeners cannot take the
    // signal as proof of a change.
    EXPECT_EQ(order.count(), 2);
    EXPECT_EQ(binding->interlayerTargetModel(), QStringLiteral("Model_4"));
    run(binding, "model.interlayerTargetModel = 'garbage';");
    // Text that does not parse is stored as the invalid id and announced like a proper one, which
    // makes two signals.
    EXPECT_EQ(binding->interlayerTargetModel(), QStringLiteral("Model_Invalid"));
    EXPECT_EQ(target.count(), 2);
}

TEST_F(ScriptBindingsTest, ALockedModelHidesItsContentsButKeepsItsIdentity)
{
    Model* model = sample();
    auto* binding = new ScriptModel(model, nullptr);
    binding->setLocked(true);
    QSignalSpy edited(binding, &ScriptModel::multiplyColorEdited);
    LogCapture log;
    // Join writes null and empty text as nothing, so the four commas in a row stand for the
    // missing parameter and the two hidden paths between the zero lengths.
    EXPECT_EQ(run(binding,
                  "[model.parameters.length, model.parameterIds.length, model.texturePaths.length,"
                  " model.parameter('x'), model.modelJsonPath, model.homeDir, model.motions.length].join()")
                  .toString(),
              QStringLiteral("0,0,0,,,,0"));
    const QMatrix4x4 before = model->localMatrix();
    // Writes to a locked model are dropped: no signal is sent and the matrix stays the same.
    run(binding, "model.multiplyColor = 'red'; model.translate(10, 10);");
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(model->localMatrix(), before);
    EXPECT_EQ(binding->id(), model->id().toPrettyString());
    EXPECT_NE(binding->physics(), nullptr);
    // Being locked is a normal state and not an error, so the reads and writes above log nothing.
    EXPECT_TRUE(log.warnings().isEmpty());
}

TEST_F(ScriptBindingsTest, TransformsApplyAtOnceAndTakeVectorsFromObjectsAndArrays)
{
    Model* model = sample();
    auto* binding = new ScriptModel(model, nullptr);
    const QMatrix4x4 before = model->localMatrix();
    // The point argument is given once as an object with x and y and once as a two element array;
    // both must convert without a script error.
    const QJSValue result = run(binding, "model.translate(0.5, 0); model.zoom(2, {x: 0, y: 0});"
                                         "model.rotate(90, [0, 0]);");
    EXPECT_FALSE(result.isError()) << result.toString().toStdString();
    // No update() runs in between, so the transforms act on the matrix directly.
    EXPECT_NE(model->localMatrix(), before);

    ScriptPhysics* physics = qobject_cast<ScriptPhysics*>(binding->physics());
    ASSERT_NE(physics, nullptr);
    QSignalSpy gravity(physics, &ScriptPhysics::gravityEdited);
    LogCapture log;
    // Assigning gravity to itself signals again, while the infinite vector is refused with a
    // warning. That gives two signals and leaves the first vector in place.
    run(binding, "model.physics.gravity = {x: 0.5, y: -1}; model.physics.gravity = model.physics.gravity;"
                 "model.physics.gravity = {x: Infinity, y: 0}; model.physics.wind = [1, 2];");
    EXPECT_EQ(gravity.count(), 2);
    EXPECT_EQ(physics->gravity(), QVector2D(0.5f, -1.0f));
    EXPECT_EQ(physics->wind(), QVector2D(1.0f, 2.0f));
    EXPECT_EQ(countOf(log.warnings(), QStringLiteral("Invalid Value!! QVector2D(inf, 0)")), 1);
}

// ---- motions and expressions

TEST_F(ScriptBindingsTest, MotionsStartAndStopThroughTheDelegateWhenThereIsOne)
{
    Model* model = sample();
    auto* binding = new ScriptModel(model, nullptr);
    ScriptMotion* motion = binding->motions().first();
    {
        LogCapture log;
        // Without a delegate start() plays the motion on the model itself.
        EXPECT_TRUE(run(binding, "model.motions[0].start()").toBool());
        EXPECT_TRUE(motion->isPlaying());
        motion->stop();
        EXPECT_EQ(countOf(log.warnings(), QStringLiteral("Not Impl!")), 1);
        // Without a delegate stop() logs its warning and nothing else, so the motion goes on
        // playing.
        EXPECT_TRUE(motion->isPlaying());
    }
    SharedData::delegate = &m_delegate;
    // The answer is what the recording delegate returns from its calls, and start() passes it on.
    m_delegate.answer = true;
    EXPECT_TRUE(motion->start());
    motion->stop();
    binding->stopMotion();
    const QString id = model->id().toPrettyString();
    // Stopping one motion and stopping the model's motion send the same call, because a stop
    // carries the model id and not the motion's path.
    EXPECT_EQ(m_delegate.arguments, (QStringList{QStringLiteral("startMotion %1 %2").arg(id, motion->path()),
                                                 QStringLiteral("stopMotion %1").arg(id),
                                                 QStringLiteral("stopMotion %1").arg(id)}));
    // A wrapper outside a model binding names the invalid model.
    ScriptMotion orphan(model->motions().first(), nullptr);
    orphan.stop();
    EXPECT_EQ(m_delegate.arguments.last(), QStringLiteral("stopMotion Model_Invalid"));
}

// ---- moves

TEST_F(ScriptBindingsTest, MoveKeysReachTheDelegateInItsOrder)
{
    Model* model = sample();
    auto* binding = new ScriptModel(model, nullptr);
    // With no delegate to carry out the move, the call reports false.
    EXPECT_FALSE(run(binding, "model.move({})").toBool());
    SharedData::delegate = &m_delegate;
    m_delegate.answer = true;
    const QString id = model->id().toPrettyString();
    struct Row
    {
        const char* json;
        bool result;
        QString seen;
    };
    // Kept as plain ints so that arg() writes their numbers into the expected text.
    const int linear = QEasingCurve::Linear;
    const int outQuad = QEasingCurve::OutQuad;
    // The numbers are x, y, scale, rotation, delay, the absolute flag and the easing curve. An
    // empty object gives 0 0 1 0 1 0 and linear. PositionX 2 wins over X 1, and curve names are
    // case sensitive, so 'outquad' falls back to linear. Text or infinity where a number belongs
    // refuses the whole move.
    for (const Row& row : {Row{"{}", true, QStringLiteral("move %1 0 0 1 0 1 0 %2").arg(id).arg(linear)},
                           Row{"{X: 1, PositionX: 2, Y: 3, Scale: 2, Rotation: 45, Delay: 0.5, Absolute: 1,"
                               " InterpolationType: 'OutQuad'}",
                               true, QStringLiteral("move %1 2 3 2 45 0.5 1 %2").arg(id).arg(outQuad)},
                           Row{"{InterpolationType: 'outquad'}", true,
                               QStringLiteral("move %1 0 0 1 0 1 0 %2").arg(id).arg(linear)},
                           Row{"{X: 'left'}", false, QString()}, Row{"{Scale: Infinity}", false, QString()}})
    {
        // Cleared for each row, so value(0) is either this row's call or, when the move was
        // refused, an empty string.
        m_delegate.arguments.clear();
        EXPECT_EQ(run(binding, QStringLiteral("model.move(%1)").arg(QLatin1String(row.json))).toBool(),
                  row.result)
            << row.json;
        EXPECT_EQ(m_delegate.arguments.value(0), row.seen) << row.json;
    }
}

// ---- scenes, items, images

TEST_F(ScriptBindingsTest, ScenesListTheirModelsAndItemsAndParseIds)
{
    Scene scene;
    auto* sceneBinding = new ScriptScene(&scene, nullptr);
    EXPECT_EQ(sceneBinding->parent(), &scene);
    EXPECT_EQ(sceneBinding->id(), scene.id().toPrettyString());
    EXPECT_TRUE(ScriptScene::instances().contains(sceneBinding));

    // The scene's tree owns both models.
    Model* main = sample();
    // Lets go of the model that sample() has just stored. Otherwise both TearDown and the scene
    // would delete it.
    m_models.back().release();
    Model* placed = sample();
    m_models.back().release();
    main->setParent(&scene);
    placed->setParent(&scene);
    scene.add(main);
    scene.add(placed);
    auto* mainBinding = new ScriptModel(main, nullptr);
    new ScriptModel(placed, nullptr);
    // With this behaviour attached the scene counts the model as an item, so below it is listed
    // among items() and not among models().
    new ItemBehavior(placed);
    auto* modelItem = new ScriptItem(placed, new QObject(placed));

    auto* image = new Image(&scene);
    // Two frames make the item Animated; near the end of the test a single frame turns it into
    // Still.
    image->setImages({QImage(8, 4, QImage::Format_ARGB32), QImage(8, 4, QImage::Format_ARGB32)});
    scene.add(image);
    auto* imageBinding = new ScriptImage(image, image);
    auto* imageItem = new ScriptItem(image, image);

    EXPECT_EQ(sceneBinding->models(), QList<ScriptModel*>{mainBinding});
    // Items are listed in the order in which they were added to the scene.
    EXPECT_EQ(sceneBinding->items(), (QList<ScriptItem*>{modelItem, imageItem}));
    EXPECT_EQ(modelItem->type(), QStringLiteral("Tavrin"));
    EXPECT_EQ(imageItem->type(), QStringLiteral("Animated"));
    EXPECT_EQ(imageItem->image(), imageBinding);
    EXPECT_EQ(imageItem->id(), image->id().toPrettyString());
    EXPECT_EQ(imageBinding->width(), 8);
    EXPECT_TRUE(mainBinding->items().isEmpty());

    SharedData::delegate = &m_delegate;
    m_delegate.answer = true;
    struct Row
    {
        const char* text;
        bool valid;
    };
    // Model ids begin at 10000, so Model_3 and 10003 name the same model. A bare 3 names none, the
    // prefix is case sensitive, and Model_10000 would come to 20000, which is the id of Image_0.
    for (const Row& row :
         {Row{"Model_3", true}, Row{"10003", true}, Row{"model_3", false}, Row{"Model_", false},
          Row{"Model_3_1", false}, Row{"3", false}, Row{"Model_10000", false}})
    {
        m_delegate.arguments.clear();
        EXPECT_EQ(sceneBinding->changeModel(QLatin1String(row.text), QStringLiteral("/m")), row.valid)
            << row.text;
        // A refused id must not reach the delegate at all, so no call is recorded for it.
        EXPECT_EQ(m_delegate.arguments.value(0),
                  row.valid ? QStringLiteral("changeModel 10003 /m") : QString())
            << row.text;
    }
    m_delegate.arguments.clear();
    EXPECT_TRUE(sceneBinding->removeItem(QStringLiteral("Image_0")));
    EXPECT_TRUE(sceneBinding->removeItem(QStringLiteral("Model_0")));
    // Scenes are not items: the id is refused before the delegate is asked, which leaves two
    // recorded calls.
    EXPECT_FALSE(sceneBinding->removeItem(QStringLiteral("Scene_0")));
    EXPECT_EQ(m_delegate.arguments,
              (QStringList{QStringLiteral("removeItem 20000"), QStringLiteral("removeItem 10000")}));

    // The image move passes its values in the delegate's order.
    m_delegate.arguments.clear();
    // The global is named model by default, though here it holds the image item.
    EXPECT_TRUE(run(imageItem, "model.move({PositionX: 4, Y: 5, Absolute: true})").toBool());
    EXPECT_EQ(m_delegate.arguments.value(0), QStringLiteral("move %1 4 5 1 0 1 1 %2")
                                                 .arg(image->id().toPrettyString())
                                                 .arg(int(QEasingCurve::Linear)));
    m_delegate.currentModelIdValue = ModelId(10002);
    // The current model is given as its bare number, unlike id(), which uses the readable form.
    EXPECT_EQ(sceneBinding->currentModelId(), QStringLiteral("10002"));
    EXPECT_EQ(run(sceneBinding,
                  "[scene.loadEffectPreset(0, 'Warm'), scene.loadEffectTemplate('Scene_0', 'x')].join()",
                  "scene")
                  .toString(),
              QStringLiteral("false,false"));
    // Both loads answer false, yet both were passed to the delegate, so neither was turned down on
    // account of its arguments.
    EXPECT_EQ(m_delegate.calls.value(QStringLiteral("loadEffect")), 2);
    image->setImages({QImage(8, 4, QImage::Format_ARGB32)});
    EXPECT_EQ(imageItem->type(), QStringLiteral("Still"));
    delete sceneBinding;
    // Compares the old address only and does not follow it. The destructor must take the scene out
    // of the static list, or later tests would find a dangling entry.
    EXPECT_FALSE(ScriptScene::instances().contains(sceneBinding));
    scene.remove(main);
    scene.remove(placed);
    scene.remove(image);
}

TEST_F(ScriptBindingsTest, ThePainterIsThatOfTheContextThatRanLast)
{
    Scene scene;
    auto* binding = new ScriptScene(&scene, nullptr);
    // The current context is global to the process. If an earlier test has left one, the checks
    // for having none do not apply and are skipped.
    if (!ScriptContext::current())
    {
        EXPECT_EQ(binding->width(), -1);
        EXPECT_EQ(binding->painter(), nullptr);
    }
    ApplicationScriptContext context;
    context.setBytes("var x = 1;");
    context.evaluate();
    // An ASSERT, because the painter checks below mean something only if this context is the
    // current one.
    ASSERT_EQ(ScriptContext::current(), &context);
    EXPECT_EQ(binding->painter(), static_cast<QObject*>(context.painter()));
    EXPECT_EQ(binding->width(), context.painter()->width());
}

TEST_F(ScriptBindingsTest, AnItemWithoutObjectsIsUnknownAndRefusesToMove)
{
    ScriptItem item;
    LogCapture log;
    EXPECT_EQ(item.name(), QStringLiteral("Unknown"));
    EXPECT_EQ(item.model(), nullptr);
    // Checked before id() and type() are called, as those two each log an internal error while
    // name() and model() stay quiet.
    EXPECT_TRUE(log.warnings().isEmpty());
    EXPECT_EQ(item.id(), QString());
    EXPECT_EQ(item.type(), QString());
    EXPECT_EQ(countOf(log.warnings(), internalError), 2);
    EXPECT_FALSE(item.move(QJSValue()));
    // A refused move logs a message of its own, so it is looked up as the last line of the whole
    // log and does not add to the two internal errors.
    EXPECT_TRUE(log.all().last().startsWith(QStringLiteral("invalid item")));
}

// ---- effects

TEST_F(ScriptBindingsTest, LayerHandlesAddressPositionsOfTheirOwnGroup)
{
    Scene scene;
    auto* sceneBinding = new ScriptScene(&scene, nullptr);
    auto* overall = qobject_cast<ScriptSceneEffect*>(sceneBinding->effect());
    ASSERT_NE(overall, nullptr);
    ScriptModelEffect* model = overall->modelEffect();
    EXPECT_EQ(overall->target(), EffectTarget::Overall);
    EXPECT_EQ(model->target(), EffectTarget::Model);
    EXPECT_EQ(overall->backgroundEffect()->target(), EffectTarget::Background);

    // Without a delegate: the neutral values, silently.
    {
        LogCapture log;
        EXPECT_TRUE(model->backgroundBlend());
        EXPECT_EQ(model->backgroundBlendOpacity(), 1.0f);
        EXPECT_EQ(overall->saturation(), 0.0f);
        EXPECT_TRUE(overall->blendMode().isEmpty());
        EXPECT_EQ(overall->add(QStringLiteral("Blur")), nullptr);
        EXPECT_TRUE(log.warnings().isEmpty());
    }

    SharedData::delegate = &m_delegate;
    // The recording delegate keeps one list of shader names for each target. B appears twice on
    // purpose, so that a lookup by name has to choose the first, at index 1.
    m_delegate.shaders[int(EffectTarget::Overall)] = {QStringLiteral("A"), QStringLiteral("B"),
                                                      QStringLiteral("C"), QStringLiteral("B")};
    m_delegate.shaders[int(EffectTarget::Model)] = {QStringLiteral("M")};
    ScriptEffectLayer* third = overall->layer(3);
    // Asking twice for one position gives the same handle, so signals connected to it keep
    // working.
    EXPECT_EQ(overall->layer(3), third);
    EXPECT_EQ(overall->layer(QStringLiteral("B"))->index(), 1);
    EXPECT_EQ(overall->layer(QStringLiteral("Z")), nullptr);
    // The same position in two groups must give two handles, or a write to one group would end up
    // in the other.
    EXPECT_NE(model->layer(0), overall->layer(0));
    EXPECT_EQ(model->layer(0)->parameter(QStringLiteral("strength")).value<QJsonValue>(), QJsonValue("M"));
    EXPECT_TRUE(overall->remove(0));
    // Removing A leaves B, C, B, so position 1 now answers for C. A handle stands for a position
    // and does not follow its shader.
    EXPECT_EQ(overall->layer(1)->parameter(QStringLiteral("strength")).value<QJsonValue>(), QJsonValue("C"));
    EXPECT_FALSE(overall->remove(-1));

    // Ten at most: the ninth position's handle, then nothing.
    m_delegate.shaders[int(EffectTarget::Overall)] = QStringList(9, QStringLiteral("S"));
    // Nine layers fill positions 0 to 8, so the tenth gets index 9 and the next add finds the
    // group full.
    EXPECT_EQ(overall->add(QStringLiteral("T"))->index(), 9);
    EXPECT_EQ(overall->add(QStringLiteral("T")), nullptr);

    // Positions that no group holds get handles the engine owns.
    const qsizetype handles = overall->findChildren<ScriptEffectLayer*>().size();
    // Reads 190 positions past the end. They answer as disabled and without parameters, and the
    // child count checked below must not grow with them.
    EXPECT_EQ(run(overall,
                  "var all = []; for (var i = 10; i < 200; ++i) all.push(effect.layer(i).enabled);"
                  "[effect.layer(99).enabled, effect.layer(99).parameterIds.length].join()",
                  "effect")
                  .toString(),
              QStringLiteral("false,0"));
    EXPECT_EQ(overall->findChildren<ScriptEffectLayer*>().size(), handles);

    QSignalSpy enabled(third, &ScriptEffectLayer::enabledChanged);
    // The handle of a position that is not held belongs to the caller here, so it is deleted at
    // once. The handles the group does hold, such as the third, must go on working.
    delete overall->layer(50);
    third->setEnabled(true);
    EXPECT_EQ(enabled.count(), 1);

    m_delegate.arguments.clear();
    model->setBlendMode(QStringLiteral("Screen"));
    overall->setBlendMode(QStringLiteral("Add"));
    const QString id = QString::number(scene.id().toInt());
    // Setting the model's blend mode also sets that of the background, which makes two calls. The
    // overall effect, target 0, makes just one.
    EXPECT_EQ(m_delegate.arguments, (QStringList{QStringLiteral("setBlendMode %1 1 Screen").arg(id),
                                                 QStringLiteral("setBackgroundBlendMode %1 Screen").arg(id),
                                                 QStringLiteral("setBlendMode %1 0 Add").arg(id)}));
}

// ---- gone objects

// Every readable property and every invokable method, with value-initialised arguments.
int sweep(QObject* object)
{
    // Uses the meta-object rather than a written list, so a member added later is covered without
    // a change here. Returns how many properties and methods it visited, which the caller uses to
    // bound the warnings.
    const QMetaObject* meta = object->metaObject();
    int members = 0;
    // Starts after the members of QObject itself, which work without a framework object behind the
    // wrapper.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
    {
        meta->property(i).read(object);
        ++members;
    }
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
    {
        const QMetaMethod method = meta->method(i);
        // Signals are methods too in the meta-object; invoking them would emit them and spoil the
        // caller's check that none were sent.
        if (method.methodType() != QMetaMethod::Method)
        {
            continue;
        }
        // The values live outside the inner loop because the generic arguments hold bare pointers
        // to them until the call is made. Three slots are provided, so up to three arguments are
        // passed.
        QVariant arguments[3];
        QGenericArgument generic[3];
        for (int a = 0; a < method.parameterCount() && a < 3; ++a)
        {
            // Gives a default value of the declared type: zero for a number, null for a pointer,
            // empty for a string.
            arguments[a] = QVariant(method.parameterMetaType(a));
            generic[a] = QGenericArgument(method.parameterMetaType(a).name(), arguments[a].constData());
        }
        // The call writes its result into this storage, so it must already have the right type. A
        // void method gets no storage and an empty return argument.
        QVariant result(method.returnMetaType().isValid() && method.returnMetaType().id() != QMetaType::Void
                            ? QVariant(method.returnMetaType())
                            : QVariant());
        QGenericReturnArgument returned(result.isValid() ? method.returnMetaType().name() : nullptr,
                                        result.isValid() ? result.data() : nullptr);
        method.invoke(object, Qt::DirectConnection, returned, generic[0], generic[1], generic[2]);
        ++members;
    }
    return members;
}

TEST_F(ScriptBindingsTest, EveryMemberOfAGoneObjectAnswersNeutrallyWithoutSignals)
{
    auto scene = std::make_unique<Scene>();
    auto* sceneBinding = new ScriptScene(scene.get(), nullptr);
    // The binding is a child of the scene and would die with it. Taken out of the tree and held by
    // keptScene, it outlives the scene, which is the state under test.
    sceneBinding->setParent(nullptr);
    std::unique_ptr<ScriptScene> keptScene(sceneBinding);
    auto* overall = qobject_cast<ScriptSceneEffect*>(sceneBinding->effect());
    ScriptEffectLayer* layer = overall->layer(0);

    Model* model = sample();
    auto binding = std::make_unique<ScriptModel>(model, nullptr);
    // As with the scene, the model would otherwise delete its binding.
    binding->setParent(nullptr);
    auto image = std::make_unique<Image>();
    auto imageBinding = std::make_unique<ScriptImage>(image.get(), nullptr);

    SharedData::delegate = &m_delegate;
    // The delegate is present and willing, so neutral answers below come from the missing objects
    // and not from a missing delegate.
    m_delegate.answer = true;
    QList<QObject*> objects{binding.get(), imageBinding.get(),     sceneBinding,
                            overall,       overall->modelEffect(), layer};
    // The live values hold no framework object: they stay usable.
    for (QObject* child : binding->children())
    {
        if (child != binding->vevoParameters())
        {
            objects.append(child);
        }
    }
    // From here the models, the image and the scene are destroyed while the wrappers in the list
    // live on.
    m_models.clear();
    image.reset();
    scene.reset();

    for (QObject* object : objects)
    {
        const QMetaObject* meta = object->metaObject();
        // QSignalSpy cannot be copied, so the list holds shared pointers to the spies.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
        {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
            {
                spies.append(std::make_shared<QSignalSpy>(object, meta->method(i)));
            }
        }
        LogCapture log;
        const int members = sweep(object);
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        {
            const QMetaProperty property = meta->property(i);
            if (property.isWritable())
            {
                // Writes back the value just read, which has the right type for each property and
                // still runs the setter on the missing object.
                property.write(object, property.read(object));
            }
        }
        // A read, and a write with the read before it.
        EXPECT_LE(countOf(log.warnings(), internalError), 3 * members) << meta->className();
        // The lower bound catches a class that fails without saying so.
        EXPECT_GT(countOf(log.warnings(), internalError), 0) << meta->className();
        for (const auto& spy : spies)
        {
            EXPECT_EQ(spy->count(), 0) << meta->className() << " " << spy->signal().toStdString();
        }
    }
    // One warning per member: a path read, its file name form, and an action.
    for (const auto& member : {"modelJsonPath", "mocFilename", "homeDir"})
    {
        LogCapture log;
        EXPECT_TRUE(binding->property(member).toString().isEmpty());
        // The file name is worked out from a path, yet reading it must not log one error for the
        // path and another for itself.
        EXPECT_EQ(countOf(log.warnings(), internalError), 1) << member;
    }
    LogCapture log;
    EXPECT_FALSE(binding->move(QJSValue()));
    // The parameter wrappers are children of the binding and outlive the model, so the list keeps
    // its full length.
    EXPECT_EQ(binding->parameters().size(), binding->findChildren<ScriptParameter*>().size());
    EXPECT_EQ(layer->parameter(QStringLiteral("x")), QVariant());
    // Three calls on the dead objects, but only two of them count as errors.
    EXPECT_EQ(countOf(log.warnings(), internalError), 2);
}

TEST_F(ScriptBindingsTest, TheDelegateFailingIsAnInternalErrorToo)
{
    Scene scene;
    auto* sceneBinding = new ScriptScene(&scene, nullptr);
    SharedData::delegate = &m_delegate;
    // Makes the delegate throw when it is called. The bindings must catch that, as an exception
    // leaving them would end the test here.
    m_delegate.throwing = true;
    auto* overall = qobject_cast<ScriptSceneEffect*>(sceneBinding->effect());
    QSignalSpy saturation(overall, &AbstractScriptEffect::saturationChanged);
    LogCapture log;
    overall->setSaturation(1.0f);
    EXPECT_FALSE(sceneBinding->addModel(QStringLiteral("/m")));
    EXPECT_TRUE(sceneBinding->currentModelId().isEmpty());
    // The signal may follow only a write that succeeded, otherwise listeners would be told of a
    // change that did not happen.
    EXPECT_EQ(saturation.count(), 0);
    // One warning for each of the three failed calls: the setter, addModel() and currentModelId().
    EXPECT_EQ(countOf(log.warnings(), internalError), 3);
}

} // namespace
