// The movement tabs' source trees: categories by creator and group in a fixed order, numbered on
// from one category to the next when they are made, following ids registered later, with one
// category per unknown creator in the user tree.

#include "parameter_fixture.hpp"
#include "qml/parameter/source_parameter_tree.hpp"

#include <framework/pipeline/source_attributes.hpp>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using Qml::SourceParameterList;
using Qml::SourceParameterTree;
using Tester = QAbstractItemModelTester;
using Attribute = Framework::SourceAttributes::Attribute;

class SourceParameterTreeTest : public ParameterEditorTest
{
protected:
    void SetUp() override
    {
        openGrid(3);
        if (HasFatalFailure())
            return;
    }

    static SourceParameterTree* tree(QAbstractListModel* model)
    {
        return qobject_cast<SourceParameterTree*>(model);
    }

    static QStringList categories(const SourceParameterTree* tree) { return idsOf(*tree); }

    static QStringList sourceIds(const SourceParameterList* list) { return idsOf(*list); }

    // The registered ids of the built-in creator in one group, in registration order.
    static QStringList registered(const QString& creator, const QString& group)
    {
        QStringList ids;
        for (const Attribute& a : Framework::SourceAttributes::attributes())
        {
            if (a.createdBy == creator && (group.isEmpty() || a.group == group))
                ids.append(a.id);
        }
        return ids;
    }
};

TEST_F(SourceParameterTreeTest, TheTabsHoldTheirCategoriesInOrderNumberedOnFromEachOther)
{
    const struct
    {
        QAbstractListModel* tree;
        QStringList categories;
    } tabs[] = {
        {editor->generalSourceTree(), {"Face", "Eye", "Mouth", "LipSync", "iOS", "Desktop"}},
        {editor->handsSourceTree(), {"HandLeft", "HandRight", "HandBoth"}},
        {editor->arkitSourceTree(),
         {"ARKitEye", "ARKitJaw", "ARKitMouth", "ARKitBrow", "ARKitCheek", "ARKitNose", "ARKitTongue"}},
        {editor->mocopiSourceTree(),
         {"mocopiFace", "mocopiBody", "mocopiArmLeft", "mocopiArmRight", "mocopiHandLeft", "mocopiHandRight",
          "mocopiLegLeft", "mocopiLegRight", "mocopiFootLeft", "mocopiFootRight"}},
    };
    for (const auto& tab : tabs)
    {
        const Tester tester(tab.tree, Tester::FailureReportingMode::Fatal);
        EXPECT_EQ(categories(tree(tab.tree)), tab.categories);
        int next = 1;
        for (int row = 0; row < tab.tree->rowCount(); ++row)
        {
            auto* list = qobject_cast<SourceParameterList*>(
                tab.tree->data(tab.tree->index(row), SourceParameterTree::sourceListRole).value<QObject*>());
            ASSERT_NE(list, nullptr);
            const Tester listTester(list, Tester::FailureReportingMode::Fatal);
            EXPECT_EQ(tab.tree->data(tab.tree->index(row), SourceParameterTree::beginIndexRole).toInt(),
                      next);
            EXPECT_EQ(list->beginIndex(), next);
            EXPECT_EQ(list->length(), list->rowCount());
            next += list->rowCount();
        }
    }

    const QString vevo = QString::fromLatin1(Framework::SourceAttributes::Vevo);
    SourceParameterTree* general = tree(editor->generalSourceTree());
    EXPECT_EQ(sourceIds(general->findFirst(QStringLiteral("Face"))),
              registered(vevo, QStringLiteral("Face")));
    SourceParameterTree* hands = tree(editor->handsSourceTree());
    EXPECT_EQ(sourceIds(hands->findFirst(QStringLiteral("HandLeft"))),
              registered(vevo, QStringLiteral("HandLeft")));
    // Each row's control list shows the connections of its source id.
    const SourceParameterList* face = general->findFirst(QStringLiteral("Face"));
    auto* first = face->data(face->index(0), SourceParameterList::controlListRole).value<QObject*>();
    ASSERT_NE(qobject_cast<Qml::ControlParameterList*>(first), nullptr);
    EXPECT_EQ(qobject_cast<Qml::ControlParameterList*>(first)->sourceId(), sourceIds(face).value(0));

    // The motion-capture head rows are the head ids, whoever registered them; the hand rows the
    // seven ids of each hand.
    SourceParameterTree* mocopi = tree(editor->mocopiSourceTree());
    EXPECT_EQ(sourceIds(mocopi->findFirst(QStringLiteral("mocopiFace"))),
              QStringList({"Yaw", "Pitch", "Roll", "RollRelative", "PositionX", "PositionY", "PositionZ"}));
    EXPECT_EQ(sourceIds(mocopi->findFirst(QStringLiteral("mocopiHandLeft"))),
              QStringList({"HandLeftFound", "HandLeftAngleX", "HandLeftAngleY", "HandLeftAngleZ",
                           "HandLeftPositionX", "HandLeftPositionY", "HandLeftPositionZ"}));

    EXPECT_EQ(general->findFirst(QStringLiteral("Nope")), nullptr);
    EXPECT_EQ(general->at(-1), nullptr);
    EXPECT_EQ(general->at(general->rowCount()), nullptr);
    EXPECT_FALSE(general->data(general->index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(face->data(face->index(0), Qt::DisplayRole).isValid());
}

TEST_F(SourceParameterTreeTest, IdsRegisteredLaterJoinTheirCategoriesAndNewCreatorsGetOneEach)
{
    SourceParameterTree* general = tree(editor->generalSourceTree());
    SourceParameterTree* user = tree(editor->userSourceTree());
    SourceParameterTree* mocopi = tree(editor->mocopiSourceTree());
    const Tester generalTester(general, Tester::FailureReportingMode::Fatal);
    const Tester userTester(user, Tester::FailureReportingMode::Fatal);
    SourceParameterList* face = general->findFirst(QStringLiteral("Face"));
    const Tester faceTester(face, Tester::FailureReportingMode::Fatal);
    const int eyeBegin = general->findFirst(QStringLiteral("Eye"))->beginIndex();
    const int faceRows = face->rowCount();
    const int userCategories = user->rowCount();
    const int mocopiFaceRows = mocopi->findFirst(QStringLiteral("mocopiFace"))->rowCount();

    ASSERT_TRUE(
        Framework::SourceAttributes::append({"LateFaceValue", Framework::SourceAttributes::Vevo, "Face"}));
    EXPECT_EQ(face->rowCount(), faceRows + 1);
    EXPECT_EQ(sourceIds(face).last(), QStringLiteral("LateFaceValue"));
    // The categories after it keep their numbers, so two rows may show the same one.
    EXPECT_EQ(general->findFirst(QStringLiteral("Eye"))->beginIndex(), eyeBegin);

    ASSERT_TRUE(Framework::SourceAttributes::append({"PluginValueA", "Some Plugin", "Any"}));
    ASSERT_TRUE(Framework::SourceAttributes::append({"PluginValueB", "Some Plugin", "Other"}));
    ASSERT_TRUE(Framework::SourceAttributes::append({"MocopiLate", "mocopi", "Body"}));
    ASSERT_EQ(user->rowCount(), userCategories + 1);
    SourceParameterList* plugin = user->at(user->rowCount() - 1);
    EXPECT_EQ(plugin->name(), QStringLiteral("Some Plugin"));
    EXPECT_EQ(plugin->beginIndex(), 1);
    EXPECT_EQ(sourceIds(plugin), QStringList({"PluginValueA", "PluginValueB"}));
    // The head rows were taken once; the body rows follow the registry.
    EXPECT_EQ(mocopi->findFirst(QStringLiteral("mocopiFace"))->rowCount(), mocopiFaceRows);
    EXPECT_EQ(sourceIds(mocopi->findFirst(QStringLiteral("mocopiBody"))).last(),
              QStringLiteral("MocopiLate"));

    // An entry without id is never listed.
    face->append(Attribute{});
    EXPECT_EQ(face->rowCount(), faceRows + 1);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
