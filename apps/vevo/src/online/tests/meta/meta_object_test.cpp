// The meta-object interfaces of the online-service objects that QML and signal connections bind
// to: each class's own signals, invokables, slots and properties are walked in index order
// against its table, so a member missing, added, renamed, retyped or reordered fails; read-only
// properties refuse writes, from C++ and from script.

#include "online/maintenance_tool.hpp"
#include "online/upload_manager.hpp"
#include "qml/common/service_contexts.hpp"
#include "qml/marketplace/selvo_api_context.hpp"
#include "qml/plugin/api_plugin_context.hpp"
#include "qml/update/updater_context.hpp"

#include <QAbstractListModel>
#include <QJSEngine>
#include <QMetaMethod>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// The order counts: the stream operator for Method uses the value as an index into its list of
// names, so a new kind needs a name at the same position there.
enum class Kind
{
    Signal,
    Invokable,
    PrivateSlot,
};

// One row of the table, or one member found in a class. Rows are plain brace lists, so the field
// order is part of the table's format and the defaults fill what a row leaves out: {Signal,
// "uploaded(UploadId)"} stands for a void, non-const signal whose parameter names are left open.
struct Method
{
    Kind kind;
    // Qt's normalized form, without spaces, parameter names or const references: a parameter
    // declared as const QString& has to be written as QString here.
    std::string signature;
    std::string returnType = "void";
    bool isConst = false;
    // Checked only where the interface names them.
    std::vector<std::string> parameterNames = {};

    // Compares parameterNames too, so names that a row leaves open must be filled in before the
    // found and expected lists are compared.
    bool operator==(const Method&) const = default;
};

// The type is the name as propertiesOf() reports it. The notify signal is given with its full
// signature, so savePasswordEnabledChanged(bool) and savePasswordEnabledChanged() count as
// different.
struct Property
{
    std::string name;
    std::string type;
    bool writable;
    // Empty for a constant property.
    std::string notify;

    bool operator==(const Property&) const = default;
};

// GoogleTest finds this operator through the namespace of Method, so the two have to stay
// together. A mismatch then reads like "signal void errorOccurred(QString) error", with the
// parameter names last.
std::ostream& operator<<(std::ostream& out, const Method& m)
{
    const char* kinds[] = {"signal", "invokable", "private slot"};
    out << kinds[static_cast<int>(m.kind)] << ' ' << m.returnType << ' ' << m.signature
        << (m.isConst ? " const" : "");
    for (const auto& name : m.parameterNames)
        out << ' ' << name;
    return out;
}

// An empty notify prints as CONSTANT; a writable property reads like "bool savePasswordEnabled RW
// savePasswordEnabledChanged(bool)".
std::ostream& operator<<(std::ostream& out, const Property& p)
{
    return out << p.type << ' ' << p.name << (p.writable ? " RW" : " R") << ' '
               << (p.notify.empty() ? "CONSTANT" : p.notify);
}

// What one class is expected to offer. The meta pointer refers to the class's static meta-object
// and owns nothing, so copying an Interface as a test parameter is harmless.
struct Interface
{
    const char* className;
    const QMetaObject* meta;
    std::vector<Method> methods;
    std::vector<Property> properties;
};

// GoogleTest prefers this to its generic printing, so a failing case shows the class name instead
// of the raw bytes of the struct.
void PrintTo(const Interface& i, std::ostream* out)
{
    *out << i.className;
}

// Lists the members a class declares itself, in index order, in the same form as the rows of the
// table. Unexpected access is written into the signature, where it makes the comparison fail with
// a readable reason.
std::vector<Method> methodsOf(const QMetaObject& meta)
{
    std::vector<Method> found;
    // Starting at the offset leaves out what QObject brings, such as destroyed() and
    // deleteLater(). moc gives a method with default arguments one index per callable form, so
    // each form needs a row of its own.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
    {
        const QMetaMethod m = meta.method(i);
        Kind kind = Kind::Invokable;
        if (m.methodType() == QMetaMethod::Signal)
            kind = Kind::Signal;
        else if (m.methodType() == QMetaMethod::Slot && m.access() == QMetaMethod::Private)
            kind = Kind::PrivateSlot;
        // Anything but a public invokable or a private slot is shown as itself so that it fails.
        std::string signature = m.methodSignature().toStdString();
        // A public slot, for example, keeps Kind::Invokable from above, and without this prefix it
        // would pass for a Q_INVOKABLE method with the same signature.
        if ((m.methodType() == QMetaMethod::Method && m.access() != QMetaMethod::Public) ||
            (m.methodType() == QMetaMethod::Slot && m.access() != QMetaMethod::Private))
            signature = "unexpected access or kind: " + signature;
        std::vector<std::string> names;
        for (const QByteArray& name : m.parameterNames())
            names.push_back(name.toStdString());
        found.push_back({kind, signature, m.typeName(), m.isConst(), names});
    }
    return found;
}

// Counterpart of methodsOf() for properties: skips the inherited ones such as objectName and folds
// wrong flags into the notify text.
std::vector<Property> propertiesOf(const QMetaObject& meta)
{
    std::vector<Property> found;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
    {
        const QMetaProperty p = meta.property(i);
        std::string notify;
        if (p.hasNotifySignal())
            notify = p.notifySignal().methodSignature().toStdString();
        // Exactly one of CONSTANT and NOTIFY has to hold. With neither, false == false marks the
        // property, and with both, true == true does. The prefix also keeps a marked property from
        // matching an empty notify in the table.
        if (p.isConstant() == p.hasNotifySignal() || !p.isReadable() || !p.isDesignable() ||
            !p.isScriptable() || !p.isStored())
            notify = "unexpected flags: " + notify;
        // The meta-type system names the 64-bit size type by its underlying type.
        const std::string type =
            p.metaType() == QMetaType::fromType<qsizetype>() ? "qsizetype" : p.typeName();
        found.push_back({p.name(), type, p.isWritable(), notify});
    }
    return found;
}

// The table is built once, on the first call, and shared by the parameterised test and the
// list-model test. Rows must follow the index order of the meta-object; an empty property list
// states that the class declares none.
const std::vector<Interface>& interfaces()
{
    using enum Kind;
    static const std::vector<Interface> all = {
        {"AccountManagementContext",
         &Qml::AccountManagementContext::staticMetaObject,
         {
             {Signal, "accountUpdateBusyChanged()"},
             {Signal, "userNameChanged()"},
             {Signal, "userIdChanged()"},
             {Signal, "savePasswordEnabledChanged(bool)"},
             {Invokable, "logOut()"},
             {Invokable, "updateAccount()"},
             {Invokable, "openAccountSettings()"},
             {Invokable, "savePasswordDialogVisible()", "bool", true},
         },
         {
             {"accountUpdateBusy", "bool", false, "accountUpdateBusyChanged()"},
             {"userName", "QString", false, "userNameChanged()"},
             {"userId", "QString", false, "userIdChanged()"},
             {"savePasswordEnabled", "bool", true, "savePasswordEnabledChanged(bool)"},
         }},
        {"ApiPluginContext",
         &Qml::ApiPluginContext::staticMetaObject,
         {
             {Signal, "portChanged(int)"},
             {Signal, "listeningChanged(bool)"},
             {Invokable, "launchPlugin(qsizetype)"},
             {Invokable, "openParentDirectory(qsizetype)"},
             {Invokable, "downloadPlugin(qsizetype)"},
             {Invokable, "openDownloadDirectory(qsizetype)"},
             {Invokable, "removePlugin(qsizetype)"},
         },
         {
             {"port", "int", true, "portChanged(int)"},
             {"listening", "bool", true, "listeningChanged(bool)"},
             {"list", "QAbstractListModel*", false, ""},
             {"downloadList", "QAbstractListModel*", false, ""},
         }},
        {"SelvoApiContext",
         &Qml::SelvoApiContext::staticMetaObject,
         {
             {Signal, "modelBusyChanged()"},
             {Signal, "itemBusyChanged()"},
             {Signal, "modelCurrentPageChanged()"},
             {Signal, "itemCurrentPageChanged()"},
             {Signal, "modelTotalPagesChanged()"},
             {Signal, "itemTotalPagesChanged()"},
             {Signal, "errorChanged()"},
             {Signal, "errorOccurred(QString)", "void", false, {"error"}},
             {Invokable, "requestCustom()", "void", true},
             {Invokable, "requestSearch(QString,int)", "void", false, {"keyword", "page"}},
             {Invokable, "requestSearch(QString)", "void", false, {"keyword"}},
         },
         {
             {"modelList", "QAbstractListModel*", false, ""},
             {"itemList", "QAbstractListModel*", false, ""},
             {"modelKeyword", "QString", false, ""},
             {"itemKeyword", "QString", false, ""},
             {"modelBusy", "bool", false, "modelBusyChanged()"},
             {"itemBusy", "bool", false, "itemBusyChanged()"},
             {"modelCurrentPage", "qsizetype", false, "modelCurrentPageChanged()"},
             {"itemCurrentPage", "qsizetype", false, "itemCurrentPageChanged()"},
             {"modelTotalPages", "qsizetype", false, "modelTotalPagesChanged()"},
             {"itemTotalPages", "qsizetype", false, "itemTotalPagesChanged()"},
             {"error", "QString", false, "errorChanged()"},
         }},
        {"UpdaterContext",
         &Qml::UpdaterContext::staticMetaObject,
         {
             {Signal, "latestVersionChanged()"},
             {Signal, "latestChangeHistoryChanged()"},
             {Signal, "latestVersionAvailableChanged()"},
             {PrivateSlot, "fetchLatestChangeHistory()"},
             {PrivateSlot, "updateLatestChangeHistory(QNetworkReply*)", "void", false, {"response"}},
         },
         {
             {"latestVersion", "QString", false, "latestVersionChanged()"},
             {"latestChangeHistory", "QString", false, "latestChangeHistoryChanged()"},
             {"latestVersionAvailable", "bool", false, "latestVersionAvailableChanged()"},
         }},
        {"MaintenanceTool",
         &MaintenanceTool::staticMetaObject,
         {
             {Signal, "latestVersionChanged()"},
             {Signal, "latestVersionAvailableChanged(bool)"},
             {Invokable, "reset()"},
             {Invokable, "setupUpdate()"},
         },
         {}},
        {"UploadManager",
         &UploadManager::staticMetaObject,
         {
             {Signal, "uploaded(UploadId)"},
             {Signal, "uploadFailed(UploadId)"},
         },
         {}},
    };
    return all;
}

// The parameter names the table leaves open are taken from what the class declares.
std::vector<Method> expectedMethods(const Interface& i, const std::vector<Method>& found)
{
    // Works on a copy, because the table is const and shared between tests.
    std::vector<Method> expected = i.methods;
    // Stops at the shorter list. A missing or extra member is not handled here; the differing
    // lengths make the later comparison fail.
    for (std::size_t k = 0; k < expected.size() && k < found.size(); ++k)
    {
        // An open row takes over the found names and so compares equal on them, while a row such
        // as errorOccurred(QString) with "error" keeps its own and is checked.
        if (expected[k].parameterNames.empty())
            expected[k].parameterNames = found[k].parameterNames;
    }
    return expected;
}

// Carries no state. Its parameterised test runs as OnlineServices/MetaObjectInterface, while the
// plain tests below run as MetaObjectInterface, so their different fixture classes do not clash
// and a test filter has to name both.
class MetaObjectInterface : public testing::TestWithParam<Interface>
{
};

TEST_P(MetaObjectInterface, MembersStandInTheirOrderWithTheirTypesAndAccess)
{
    const Interface& i = GetParam();
    const QMetaObject& meta = *i.meta;
    // The walks cover a class's own members, not those of a base in between. Requiring QObject as
    // the direct base makes sure that no such layer hides members from the table.
    EXPECT_EQ(meta.superClass(), &QObject::staticMetaObject);
    // moc records the qualified name. The leading "::" makes the whole last part match, so a class
    // whose name merely ends in the same letters is refused.
    EXPECT_TRUE(QByteArray(meta.className()).endsWith(QByteArray("::") + i.className)) << meta.className();
    EXPECT_EQ(meta.classInfoCount(), 0);
    // The offset counts inherited enumerators and the count includes the class's own, so equality
    // means that the class adds none.
    EXPECT_EQ(meta.enumeratorOffset(), meta.enumeratorCount());
    // Counts constructors marked Q_INVOKABLE, not the ordinary C++ ones.
    EXPECT_EQ(meta.constructorCount(), 0);

    // Fetched first, because expectedMethods() needs the found list to fill in the open parameter
    // names.
    const auto methods = methodsOf(meta);
    EXPECT_EQ(methods, expectedMethods(i, methods));
    EXPECT_EQ(propertiesOf(meta), i.properties);
}

// GoogleTest accepts letters, digits and underscores in these names and wants them unique, so
// className has to stay a bare class name without "::".
INSTANTIATE_TEST_SUITE_P(OnlineServices, MetaObjectInterface, testing::ValuesIn(interfaces()),
                         [](const auto& info) { return std::string(info.param.className); });

// The table compares type names as text. This checks the resolved meta-type as well, and that the
// pointer read through the property system is the one the getter returns.
TEST(MetaObjectInterface, ListPropertiesCarryTheListModelType)
{
    for (const Interface& i : interfaces())
    {
        for (const Property& p : i.properties)
        {
            if (p.type != "QAbstractListModel*")
                continue;
            // A name the class lacks gives index -1 and an invalid property, whose meta-type then
            // fails the comparison.
            const QMetaProperty property = i.meta->property(i.meta->indexOfProperty(p.name.c_str()));
            EXPECT_EQ(property.metaType(), QMetaType::fromType<QAbstractListModel*>()) << p.name;
        }
    }
    // The cast gives the null argument a type for choosing the constructor. The context has to
    // offer its model list without a manager behind it.
    Qml::SelvoApiContext marketplace(static_cast<SelvoApiManager*>(nullptr));
    const QVariant models = marketplace.property("modelList");
    // Stops the test on a wrong type, since value() would otherwise yield a null pointer and blur
    // the cause of the failure.
    ASSERT_EQ(models.metaType(), QMetaType::fromType<QAbstractListModel*>());
    EXPECT_EQ(models.value<QAbstractListModel*>(), marketplace.modelList());
}

// Tries to write each read-only property of the four context classes, once through QMetaProperty
// and once from script. MaintenanceTool and UploadManager are left out because the table gives
// them no properties.
TEST(MetaObjectInterface, ReadOnlyPropertiesRefuseWritesFromCodeAndScript)
{
    std::vector<std::unique_ptr<QObject>> objects;
    objects.push_back(
        std::make_unique<Qml::AccountManagementContext>(static_cast<VevoCore*>(nullptr), nullptr));
    objects.push_back(std::make_unique<Qml::ApiPluginContext>(nullptr));
    objects.push_back(std::make_unique<Qml::SelvoApiContext>(static_cast<SelvoApiManager*>(nullptr)));
    objects.push_back(std::make_unique<Qml::UpdaterContext>(static_cast<Settings*>(nullptr), nullptr));
    // Declared after the objects, so it is destroyed before them and its wrappers do not outlive
    // what they wrap.
    QJSEngine engine;
    int readOnly = 0;
    for (const auto& object : objects)
    {
        // An object without a parent would otherwise belong to the script engine, whose garbage
        // collector could delete what the unique_ptr still owns.
        QJSEngine::setObjectOwnership(object.get(), QJSEngine::CppOwnership);
        QJSValue wrapped = engine.newQObject(object.get());
        engine.globalObject().setProperty(QStringLiteral("target"), wrapped);
        const QMetaObject* meta = object->metaObject();
        for (int p = meta->propertyOffset(); p < meta->propertyCount(); ++p)
        {
            const QMetaProperty property = meta->property(p);
            if (property.isWritable())
                continue;
            ++readOnly;
            const QVariant before = property.read(object.get());
            // Writes back the value just read, so the returned false is what shows the refusal;
            // the value alone would look the same after a successful write.
            EXPECT_FALSE(property.write(object.get(), before)) << property.name();
            // arg() replaces both %1 marks with the property name. In strict mode a refused
            // assignment has to raise an error, which evaluate() returns as its result; a run
            // without one ends in the plain 0.
            const QJSValue result = engine.evaluate(
                QStringLiteral("'use strict'; target.%1 = target.%1; 0").arg(property.name()));
            EXPECT_TRUE(result.isError()) << property.name();
            EXPECT_EQ(property.read(object.get()), before) << property.name();
        }
        engine.globalObject().deleteProperty(QStringLiteral("target"));
    }
    // One term per object in the order created: account 3, plug-ins 2, marketplace 11, updater 3,
    // so 19. A loop that skipped everything would pass its own checks but fail here.
    EXPECT_EQ(readOnly, 3 + 2 + 11 + 3);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
