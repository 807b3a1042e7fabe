/*
 * Decodes one phone message at a time and passes it on as a typed signal chosen by the message's
 * address. Arguments 0 and 1 hold the protocol version and are stored first; the payload starts at
 * argument 2, and each branch checks the types it reads before it emits. A failed check throws, so
 * the caller has to catch. Version, user name and face identifier are kept between messages, for
 * slots that ask for them while a signal is delivered.
 */
#include "input/mobile_connection.hpp"

#include <QFileInfo>

#include "input/phone_wire/osc_message.hpp"

#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{

// baseName() drops the folder and everything from the first dot on: for a path ending in
// "hana.v2.zip" the phone gets "hana".
Mobile::OSC::Message modelDataMessage(const MobileModelData& model)
{
    return {QString::fromLatin1(Mobile::OSC::Address::ModelTransferData),
            {model.name, QFileInfo(model.modelPath).baseName(), model.data}};
}

namespace
{

namespace Address = Mobile::OSC::Address;

bool isInt(const QVariant& value)
{
    return value.typeId() == QMetaType::Int;
}

// The type has to match exactly: a double or an int is refused here, not converted.
bool isFloat(const QVariant& value)
{
    return value.typeId() == QMetaType::Float;
}

bool isString(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

bool is(const QString& address, const char* constant)
{
    return address == QLatin1StringView(constant);
}

// Argument checks throw the text of the address being read.
class Arguments
{
public:
    // Holds a reference to the list, so an instance must not outlive the message it reads.
    Arguments(const QVariantList& arguments, const char* error) : m_arguments(arguments), m_error(error) {}

    void require(bool condition) const
    {
        if (!condition)
        {
            throw std::logic_error(m_error);
        }
    }
    qsizetype size() const { return m_arguments.size(); }
    // The index is not checked against the size here; callers settle the argument count before
    // they read.
    float floatAt(qsizetype i) const
    {
        require(isFloat(m_arguments[i]));
        return m_arguments[i].toFloat();
    }
    int intAt(qsizetype i) const
    {
        require(isInt(m_arguments[i]));
        return m_arguments[i].toInt();
    }
    QString stringAt(qsizetype i) const
    {
        require(isString(m_arguments[i]));
        return m_arguments[i].toString();
    }
    // 16 floats from `first` on, in the column-major order of QMatrix4x4's storage.
    QMatrix4x4 matrixAt(qsizetype first) const
    {
        QMatrix4x4 matrix;
        float* data = matrix.data();
        for (int k = 0; k < 16; ++k)
        {
            data[k] = floatAt(first + k);
        }
        return matrix;
    }
    template <std::size_t N> std::array<float, N> floatsAt(qsizetype first) const
    {
        std::array<float, N> values{};
        for (std::size_t i = 0; i < N; ++i)
        {
            values[i] = floatAt(first + static_cast<qsizetype>(i));
        }
        return values;
    }
    // Pairs of a name and a value from argument 2 on; a repeated name keeps its last value.
    template <typename Value, typename ValueAt> QHash<QString, Value> namedFrom2(ValueAt valueAt) const
    {
        // The two version arguments and complete pairs make an even count: 6 arguments give the
        // pairs (2, 3) and (4, 5). With an odd count, the read at i + 1 would pass the end of the
        // list.
        require(size() % 2 == 0);
        QHash<QString, Value> values;
        for (qsizetype i = 2; i < size(); i += 2)
        {
            const QString name = stringAt(i);
            values.insert(name, valueAt(i + 1));
        }
        return values;
    }
    QStringList stringsFrom(qsizetype first) const
    {
        QStringList texts;
        // With first = 2 this cannot be negative, as processOSC has already required two
        // arguments; a message of exactly two gives an empty list.
        texts.reserve(size() - first);
        for (qsizetype i = first; i < size(); ++i)
        {
            texts.append(stringAt(i));
        }
        return texts;
    }

private:
    const QVariantList& m_arguments;
    const char* m_error;
};

} // namespace

MobileConnection::MobileConnection(QObject* parent) : QObject(parent) {}

QString MobileConnection::name() const
{
    return m_name;
}

QString MobileConnection::uuid() const
{
    return m_uuid;
}

int MobileConnection::majorVersion() const
{
    return m_majorVersion;
}

int MobileConnection::minorVersion() const
{
    return m_minorVersion;
}

void MobileConnection::processOSC(QByteArrayView bytes)
{
    if (bytes.isEmpty())
    {
        return;
    }
    const Mobile::OSC::Message message = Mobile::OSC::Message::fromBytes(bytes);
    const QVariantList& arguments = message.arguments;
    const QString& address = message.address;

    const Arguments version(arguments, "invalid arguments");
    // The size test comes first, so that argument 0 exists when its type is read. The version is
    // stored before the address is looked at, so a message with an unknown address updates it too.
    version.require(arguments.size() >= 2 && isInt(arguments[0]));
    m_majorVersion = arguments[0].toInt();
    version.require(isInt(arguments[1]));
    m_minorVersion = arguments[1].toInt();

    if (is(address, Address::ARKit::Camera))
    {
        const Arguments args(arguments, "invalid arguments: Camera");
        // The version pair and two matrices of 16 floats: 2 + 16 + 16 = 34.
        args.require(args.size() == 34);
        // Both matrices are read before either signal goes out, so a bad value in the second holds
        // back the first as well.
        const QMatrix4x4 projection = args.matrixAt(2);
        const QMatrix4x4 view = args.matrixAt(18);
        Q_EMIT projectionMatrixReceived(projection);
        Q_EMIT viewMatrixReceived(view);
    }
    else if (is(address, Address::ARKit::FaceTracking::Pose))
    {
        const Arguments args(arguments, "invalid arguments: Pose");
        // The version pair, the face identifier and one matrix: 2 + 1 + 16 = 19.
        args.require(args.size() == 19);
        // Set before the signal, so that a slot asking for uuid() gets the face this record
        // belongs to.
        m_uuid = args.stringAt(2);
        Q_EMIT poseMatrixReceived(args.matrixAt(3));
    }
    else if (is(address, Address::ARKit::FaceTracking::BlendShapeLocations))
    {
        const Arguments args(arguments, "invalid arguments: BlendShape");
        args.require(args.size() == 3 + Mobile::Index::blendShapes);
        m_uuid = args.stringAt(2);
        Q_EMIT blendShapesReceived(args.floatsAt<Mobile::Index::blendShapes>(3));
    }
    else if (is(address, Address::ARKit::FaceTracking::CalculatedParameters))
    {
        const Arguments args(arguments, "invalid arguments: Parameters");
        args.require(args.size() == 3 + Mobile::Index::parameters);
        m_uuid = args.stringAt(2);
        Q_EMIT parametersReceived(args.floatsAt<Mobile::Index::parameters>(3));
    }
    else if (is(address, Address::Actions::Pushed))
    {
        // The whole list is built before the signal is emitted: one argument that is no string
        // drops all keys of the message.
        Q_EMIT pushed(Arguments(arguments, "invalid arguments: Pushed").stringsFrom(2));
    }
    else if (is(address, Address::Actions::Released))
    {
        Q_EMIT released(Arguments(arguments, "invalid arguments: Released").stringsFrom(2));
    }
    else if (is(address, Address::Actions::Clicked))
    {
        Q_EMIT clicked(Arguments(arguments, "invalid arguments: Clicked").stringsFrom(2));
    }
    else if (is(address, Address::Actions::Checked))
    {
        // A state travels as an int, as the codec carries no booleans: 0 is unchecked.
        const Arguments args(arguments, "invalid arguments: Checked");
        Q_EMIT checked(args.namedFrom2<bool>([&args](qsizetype i) { return args.intAt(i) != 0; }));
    }
    else if (is(address, Address::Actions::ValueChanged))
    {
        const Arguments args(arguments, "invalid arguments: ValueChanged");
        Q_EMIT valueChanged(args.namedFrom2<float>([&args](qsizetype i) { return args.floatAt(i); }));
    }
    else if (is(address, Address::UserName))
    {
        const Arguments args(arguments, "invalid arguments: UserName");
        args.require(args.size() >= 3);
        const QString name = args.stringAt(2);
        // m_name changes before the signals, so a slot calling name() sees the new one. It starts
        // empty, so a first message with an empty name emits userNameReceived alone.
        if (name != m_name)
        {
            m_name = name;
            Q_EMIT nameChanged(name);
        }
        Q_EMIT userNameReceived(name);
    }
    else
    {
        throw std::logic_error(QStringLiteral("unknown address pattern: %1").arg(address).toStdString());
    }
}

} // namespace Tavrin::Selvo::Vevo
