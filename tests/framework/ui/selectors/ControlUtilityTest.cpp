/*
 * Checks how selector paths are resolved against a small tree of controls, with and without
 * conditions, and how a condition on properties compares values. A path is followed step by step,
 * each step selecting from the controls found by the one before. Results are compared through
 * addresses made of child indices, which show both the choice and its order. Conditions are not
 * evaluated during selection but returned with the controls, so they can be asked again later.
 */
#include "framework/ui/selectors/ControlUtility.h"

#include "framework/ui/selectors/PropertiesSelectorCondition.h"
#include "platform/display/Sprite.h"
#include "platform/object/PropertyTable.h"
#include "platform/text/TextField.h"
#include "support/Testing.h"

using namespace framework;

namespace {

// Offers its title twice, as a field and through a getter, so that the two kinds of property can
// be told apart. The footer stays null.
class Panel : public Sprite {
public:
    const PropertyTable& propertyTable() const override
    {
        static const PropertyTable table{
            Sprite::propertyTable(),
            {field<&Panel::title>("title"), field<&Panel::footer>("footer"), property<&Panel::heading>("heading")}};
        return table;
    }

    TextField* heading() const { return title; }

    TextField* title = nullptr;
    TextField* footer = nullptr;
};

// Takes the control as an Object so that it can be created from its class alone. The cast throws
// for anything that is not a DisplayObject, and the control must outlive the condition.
class IsVisible : public virtual IControlSelectorCondition {
public:
    explicit IsVisible(Object& control) : _control(dynamic_cast<DisplayObject&>(control)) {}
    bool conditionPassed() const override { return _control.visible(); }

private:
    DisplayObject& _control;
};

/// root: a (a Panel: t, b: t), t, t
class Selectors : public testing::Test {
protected:
    Selectors()
    {
        // The panel was placed by its member initializer and is child 0 of the root. This gives
        // title 00, b 01, the field in b 010, and the two outer fields 1 and 2.
        panel.title = &panel.place("t", make<TextField>());
        panel.place("b", make<Container>()).place("t", make<TextField>());
        root->place("t", make<TextField>());
        root->place("t", make<TextField>());
    }

    /// Each control as the child indices that lead to it.
    static std::string addressesOf(const ControlUtility::Controls& controls)
    {
        std::string addresses;
        for (Object* control : controls) {
            std::string address;
            // Climbs to the root and puts each index in front. One digit per level is enough while
            // no container here has ten children; the root itself would give an empty address.
            for (auto* object = dynamic_cast<DisplayObject*>(control); object->parent(); object = object->parent())
                address.insert(0, std::to_string(object->parent()->getChildIndex(*object)));
            addresses += (addresses.empty() ? "" : " ") + address;
        }
        return addresses;
    }

    Ref<Container> root = make<Container>();
    Panel& panel = root->place("a", make<Panel>());
};

} // namespace

TEST_F(Selectors, PickControlsAlongAPath)
{
    // A name finds the first direct child only. A null step stands for all descendants, nearest
    // level first, yet a step after it also searches the starting container, which is how {null,
    // "t"} reaches 1. A class matches subclasses too, and numbers that are no valid index find
    // nothing. A step with a dot follows a field but not a getter, so ".heading" is empty. The
    // entries of an array keep their order, and a control may occur twice.
    const std::pair<Array, const char*> cases[]{
        {{}, ""},
        {{"t"}, "1"},
        {{"b"}, ""},
        {{"a", "b"}, "01"},
        {{"t", "*"}, ""},
        {{"*"}, "0 1 2"},
        {{nullptr}, "0 1 2 00 01 010"},
        {{nullptr, "*"}, "0 1 2 00 01 010"},
        {{"a", nullptr}, "00 01 010"},
        {{nullptr, "t"}, "1 00 010"},
        {{nullptr, "a", "t"}, "00"},
        {{classOf<TextField>()}, "1 2"},
        {{classOf<Container>()}, "0"},
        {{2}, "2"},
        {{3}, ""},
        {{-1}, ""},
        {{0.5}, ""},
        {{true}, ""},
        {{"a", ".title"}, "00"},
        {{"a", Array{".footer", ".heading", ".missing"}}, ""},
        {{"a", Array{"b", 0}}, "01 00"},
        {{nullptr, Array{"b", "none"}}, "01 01"},
    };
    for (const auto& [path, addresses] : cases)
        EXPECT_EQ(addressesOf(ControlUtility::getControlsBySelectorPath(path, *root)), addresses)
            << Value(path).toString();
    // The search starts at the panel, but the addresses still count from the root.
    EXPECT_EQ(addressesOf(ControlUtility::getControlsBySelector(nullptr, panel)), "00 01 010");
    EXPECT_EQ(addressesOf(ControlUtility::getControlsBySelector("t", panel)), "00");
}

TEST_F(Selectors, FindEveryControlOfATypeWithTheContainerFirst)
{
    EXPECT_EQ(ControlUtility::getChildControlsByType<Container>(*root),
              (std::vector<Container*>{root.get(), &panel, &panel.child<Container>("b")}));
}

TEST_F(Selectors, PassAConditionOnToTheControlsBelowTheOneItTests)
{
    const Record aliases{{"shown", classOf<IsVisible>()}};
    // The same condition in its three forms: a record of properties, a class, and an alias looked
    // up in the record above.
    for (const Value& condition : Array{Record{{"visible", true}}, classOf<IsVisible>(), ":shown"}) {
        const auto selected = ControlUtility::getConditionalControlsBySelectorPath(
            {"a", nullptr, condition, Array{"t", "t"}}, *root, aliases);

        // Naming "t" twice in the path still gives each field once. The check aborts the test, as
        // the lines below index the result.
        ASSERT_EQ(selected.size(), 2U);
        EXPECT_EQ(addressesOf({selected[0].control, selected[1].control}), "00 010");
        ASSERT_EQ(selected[1].conditions.size(), 1U);
        for (const bool visible : {false, true}) {
            panel.setVisible(visible);
            // The second field lies inside b, yet its condition tests the panel. It is evaluated
            // on each call, so it follows the panel's visibility after the selection.
            EXPECT_EQ(selected[1].conditions[0]->conditionPassed(), visible);
        }
    }
}

TEST_F(Selectors, PutALoneConditionOnTheRootAndRefuseAnUnknownAlias)
{
    // With no step before it, the condition applies to the root, which is selected even though it
    // is visible and the condition does not hold.
    const auto selected = ControlUtility::getConditionalControlsBySelectorPath({Record{{"visible", false}}}, *root);
    ASSERT_EQ(selected.size(), 1U);
    EXPECT_EQ(selected[0].control, root.get());
    EXPECT_EQ(selected[0].conditions.size(), 1U);

    EXPECT_TRUE(ControlUtility::getConditionalControlsBySelectorPath({}, *root).empty());
    EXPECT_EQ(errorMessageOf([&] { ControlUtility::getConditionalControlsBySelectorPath({":hover"}, *root); }),
              "Condition alias not found: hover");
}

TEST(PropertiesSelectorCondition, ComparesLooselyAndPassesOnceDisposed)
{
    const auto field = make<TextField>(TextFormat{}, "7");
    field->setX(1.5);
    // Number and numeric text are equal, but "1.5cm" is not a number. All properties must match,
    // so an empty record passes, while a property that does not exist fails even against null.
    const std::pair<Record, bool> cases[]{
        {{}, true},
        {{{"x", "1.5"}, {"text", 7}, {"styleSheet", nullptr}}, true},
        {{{"x", 1.5}, {"visible", false}}, false},
        {{{"x", "1.5cm"}}, false},
        {{{"missing", nullptr}}, false},
    };
    for (const auto& [properties, passes] : cases) {
        PropertiesSelectorCondition condition(*field, properties);
        EXPECT_EQ(condition.conditionPassed(), passes) << Value(properties).toString();
        condition.dispose();
        // After disposal the condition passes in every case, including those that failed before.
        EXPECT_TRUE(condition.conditionPassed());
    }
}
