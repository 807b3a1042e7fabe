/*
 * Renames the phone's numbers to the application's source ids and turns its key texts into key
 * combinations. Both record conversions are table-driven: the position of a value in the phone's
 * array selects its id, so the id list and the index enums have to agree. Registration uses the
 * same id list as the conversion, which keeps the declared sources and the delivered ones
 * identical. Apart from the lists and the once flag, which are set up a single time, no state is
 * kept between calls.
 */
#include "input/mobile_conversion.hpp"

#include "framework/pipeline/source_attributes.hpp"

#include <QDebug>
#include <QKeySequence>
#include <mutex>

namespace Tavrin::Selvo::Vevo::MobileConversion
{
namespace
{

using BlendShape = Mobile::Index::BlendShape;
using Parameter = Mobile::Index::Parameter;

constexpr int at(BlendShape shape)
{
    return static_cast<int>(shape);
}

constexpr int at(Parameter parameter)
{
    return static_cast<int>(parameter);
}

// Built once: the conversion runs for every record the phone sends.
const QList<QString>& blendShapeIds()
{
    // The list position equals the blend-shape index, which fromBlendShapes and blendShapeSourceId
    // rely on. Initialisation of a function-local static is thread-safe.
    static const QList<QString> ids = []
    {
        QList<QString> list;
        for (int i = 0; i < Mobile::Index::blendShapes; ++i)
            list.append(QStringLiteral("ARKit%1").arg(Mobile::Index::blendShapeName(i)));
        return list;
    }();
    return ids;
}

// Pairs a source id with the place of its value in the phone's parameter array.
struct FaceValue
{
    const char* id;
    Parameter index;
};

// In the order the values are inserted.
constexpr std::array<FaceValue, 17> faceValues = {{
    {"Yaw", Parameter::AngleX},
    {"Pitch", Parameter::AngleY},
    {"Roll", Parameter::AngleZ},
    {"PositionX", Parameter::NormalizedX},
    {"PositionY", Parameter::NormalizedY},
    {"PositionZ", Parameter::NormalizedZ},
    {"BrowYLeft", Parameter::BrowLForm},
    {"BrowYRight", Parameter::BrowRForm},
    {"EyeOpenLeft", Parameter::EyeLOpen},
    {"EyeOpenRight", Parameter::EyeROpen},
    {"EyeLookX", Parameter::EyeBallX},
    {"EyeLookY", Parameter::EyeBallY},
    {"MouthOpen", Parameter::MouthOpenY},
    {"MouthSpread", Parameter::MouthForm},
    {"EyeSmileLeft", Parameter::EyeLSmile},
    {"EyeSmileRight", Parameter::EyeRSmile},
    {"EyeWide", Parameter::EyeBallForm},
}};

} // namespace

QString blendShapeSourceId(int index)
{
    // value() gives an empty string for an index outside the list, where at() would assert.
    return blendShapeIds().value(index);
}

void registerBlendShapeSources()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       static const std::array<const char*, 7> groups = {"Eye",   "Jaw",  "Mouth", "Brow",
                                                                         "Cheek", "Nose", "Tongue"};
                       for (int i = 0; i < Mobile::Index::blendShapes; ++i)
                       {
                           const QString key = Mobile::Index::blendShapeName(i);
                           QString group;
                           // The first prefix that matches, case included, names the group: a key
                           // that starts with "Mouth" goes to "Mouth". A key that matches none
                           // keeps an empty group and is still registered.
                           for (const char* candidate : groups)
                           {
                               if (key.startsWith(QLatin1String(candidate)))
                               {
                                   group = QLatin1String(candidate);
                                   break;
                               }
                           }
                           Framework::SourceAttributes::append({blendShapeSourceId(i),
                                                                QStringLiteral("ARKit"), group, 1.0f, 0.0f,
                                                                0.0f, false});
                       }
                   });
}

Framework::SourceParameters fromBlendShapes(const std::array<float, Mobile::Index::blendShapes>& weights)
{
    Framework::SourceParameters parameters;
    const QList<QString>& ids = blendShapeIds();
    for (int i = 0; i < Mobile::Index::blendShapes; ++i)
        parameters.insert(ids.at(i), weights[i]);
    // Left minus right gives a signed value that fades as the tongue comes out: left 0.6, right
    // 0.1 and tongue 0.2 give 0.5 * 0.8 = 0.4, and a tongue weight of 1 gives 0 whatever the mouth
    // does.
    const float mouthX = (weights[at(BlendShape::MouthLeft)] - weights[at(BlendShape::MouthRight)]) *
                         (1.0f - weights[at(BlendShape::TongueOut)]);
    parameters.insert(QStringLiteral("MouthX"), mouthX);
    return parameters;
}

Framework::SourceParameters fromParameters(const std::array<float, Mobile::Index::parameters>& values)
{
    Framework::SourceParameters parameters;
    // Goes through the table, not the array, so a phone value without a table row is left out.
    for (const FaceValue& face : faceValues)
        parameters.insert(QLatin1String(face.id), values[at(face.index)]);
    return parameters;
}

void forEachKey(const QStringList& texts, const std::function<void(QKeyCombination)>& hand)
{
    for (const QString& text : texts)
    {
        // A text may hold several combinations, as in "Ctrl+A, Ctrl+B"; sequence[0] below then
        // hands on Ctrl+A alone. NativeText means that key names are read in the form the platform
        // shows to its users.
        const QKeySequence sequence(text, QKeySequence::NativeText);
        if (sequence.isEmpty())
        {
            qWarning() << "Invalid hotkey received from mobile:" << text;
            continue;
        }
        hand(sequence[0]);
    }
}

} // namespace Tavrin::Selvo::Vevo::MobileConversion
