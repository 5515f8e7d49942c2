/*
 * Registers C++ classes with a type registry and checks that fields can be described, set and
 * parsed from text through it. Each test fills a fresh TypeRegistry, looks up TypeInfo records by
 * registered name and reads FieldInfo records from them. Values then travel one way: text goes
 * through parseValueText into a Value, setField puts the Value into an object made by create(),
 * and a static_cast back to the C++ class reads the plain member for comparison. The last test
 * runs over the engine's own registrations instead of the test types.
 */
#include "TestTypes.h"

#include "engine/scene/BuiltinTypes.h"
#include "engine/scene/ValueText.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;
using SceneTest::Gauge;

TEST(TypeRegistry, DeducesFieldKindsFromMemberTypes)
{
    TypeRegistry r;
    r.add<Component>("Component").abstract();
    SceneTest::registerTestTypes(r);
    TypeInfo const* gauge = r.find("Gauge");
    ASSERT_TRUE(gauge);
    // The item column counts only for List rows, where it is compared with itemKind. The Int in
    // the other rows is a filler and claims nothing about those fields.
    struct Case {
        char const* field;
        FieldKind kind;
        FieldKind item;
    } const cases[] = {
        { "lit", FieldKind::Bool, FieldKind::Int },
        { "count", FieldKind::Int, FieldKind::Int },
        { "level", FieldKind::Float, FieldKind::Int },
        { "exact", FieldKind::Double, FieldKind::Int },
        { "label", FieldKind::String, FieldKind::Int },
        { "offset", FieldKind::Vec3, FieldKind::Int },
        { "tint", FieldKind::Colour, FieldKind::Int },
        { "band", FieldKind::Enum, FieldKind::Int },
        { "target", FieldKind::ObjectRef, FieldKind::Int },
        { "rawTarget", FieldKind::ObjectRef, FieldKind::Int },
        { "panel", FieldKind::ComponentRef, FieldKind::Int },
        { "readout", FieldKind::ComponentRef, FieldKind::Int },
        { "colours", FieldKind::List, FieldKind::Colour },
        { "targets", FieldKind::List, FieldKind::ObjectRef },
        { "gain", FieldKind::Float, FieldKind::Int },
        { "home", FieldKind::Object, FieldKind::Int },
        { "transitions", FieldKind::List, FieldKind::Object },
        { "sweep", FieldKind::Float, FieldKind::Int },
        { "marks", FieldKind::List, FieldKind::ObjectRef },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.field);
        FieldInfo const* f = gauge->findField(c.field);
        // ASSERT rather than EXPECT, because f is dereferenced next. A misspelt or unregistered
        // field ends the test here, with its name shown by the trace.
        ASSERT_TRUE(f);
        EXPECT_EQ(f->kind, c.kind);
        if (c.kind == FieldKind::List) {
            EXPECT_EQ(f->itemKind, c.item);
        }
    }
    // A reference field also records which class it may point to, and an enum field carries its
    // names, joined here as they would read in a sentence.
    EXPECT_EQ(gauge->findField("panel")->target, std::type_index(typeid(SceneTest::Panel)));
    EXPECT_EQ(gauge->findField("band")->enumeration->allowedNames(), "Low, Marine or High");
    // Fields of a base are found through the derived class and set on it.
    TypeInfo const* readout = r.find("Readout");
    ASSERT_TRUE(readout->findField("caption"));
    // isA runs from derived to base and not back: a Readout is a Panel, but a Panel is no Readout.
    EXPECT_TRUE(readout->isA(*r.find("Panel")));
    EXPECT_FALSE(r.find("Panel")->isA(*readout));
}

TEST(TypeRegistry, SetsFieldsThroughTheRegisteredClass)
{
    TypeRegistry r;
    r.add<Component>("Component").abstract();
    SceneTest::registerTestTypes(r);
    TypeInfo const* gauge = r.find("Gauge");
    OwnedObject made = gauge->create();
    // Gauge's component part does not start at the object's address.
    Component* asComponent = gauge->asComponent(made.get());
    // The static_cast through Gauge* is the reference result, since there the language applies the
    // base offset. made.get() is an untyped pointer, so asComponent has to apply the same offset
    // from what was registered.
    EXPECT_EQ(asComponent, static_cast<Component*>(static_cast<Gauge*>(made.get())));

    // The -3 put in differs from the 0 expected below, so a registry that stored the number
    // directly, past the setter, would fail.
    gauge->setField(made.get(), *gauge->findField("gain"), Value { -3.0f });
    // An enum value travels as its int and is turned back into a Band when it is set.
    gauge->setField(made.get(), *gauge->findField("band"), Value { static_cast<int>(SceneTest::Band::High) });
    Value::List steps;
    steps.push_back(Value { 1 });
    steps.push_back(Value { 2 });
    // A list is a sequence of Values, one for each item, converted to the vector's int on setting.
    // steps is moved from here and holds nothing to rely on afterwards.
    gauge->setField(made.get(), *gauge->findField("steps"), Value { std::move(steps) });
    gauge->setField(made.get(), *gauge->findField("sweep"), Value { 180.0f });
    auto& g = *static_cast<Gauge*>(made.get());
    EXPECT_EQ(g.face().sweep, 180.0f) << "a member of a part is set in the gauge's own part";
    EXPECT_EQ(g.gain(), 0.0f) << "a property goes through its setter";
    EXPECT_EQ(g.band, SceneTest::Band::High);
    EXPECT_EQ(g.steps, (std::vector<int> { 1, 2 }));
    EXPECT_FALSE(r.find("Panel")->isCreatable() && r.find("Component")->isCreatable());
}

// The shape a document of plain classes needs: owned members declared with an abstract base and
// filled with a registered subclass picked by name, and value types with their own text form.
namespace {

// A whole count of millionths, so 43 is held as 43000000 and can be compared exactly.
struct Decimal {
    long long units { 0 }; // millionths
};

struct Action {
    // Owners hold subclasses through Action pointers and delete them that way, which is defined
    // behaviour only with a virtual destructor.
    virtual ~Action() = default;
    virtual char const* kind() const = 0;
};

// Action is the second base, so its part need not start at the object's address. Handing a new
// SetChannel to an owner of Action therefore takes a real base conversion; reusing the raw address
// could make kind() run on the wrong bytes.
struct SetChannel final : SceneTest::Padding, Action {
    char const* kind() const override { return "SetChannel"; }
    std::string channelNumber;
    Decimal latitude;
};

// Covers the forms of ownership a field can take here: a single unique owner, a list of unique
// owners and a shared owner, beside a plain int.
struct Step {
    std::unique_ptr<Action> first;
    std::vector<std::unique_ptr<Action>> _actions;
    std::shared_ptr<Action> shared;
    int helpIndex { -1 };
};

}

TEST(TypeRegistry, ServesOwnedPolymorphicMembersAndValueTypes)
{
    TypeRegistry r;
    // The converter reports bad text by returning nullopt, which parseValueText turns into a
    // result that is not ok().
    r.addValueType<Decimal>("decimal", [](std::string_view text) -> std::optional<Decimal> {
        // Both checks come before stoll. It would read "4x" as 4 and stop at the x, and the empty
        // text has no wrong character to find, so it needs a test of its own.
        if (text.empty() || text.find_first_not_of("-0123456789") != std::string_view::npos)
            return std::nullopt;
        return Decimal { std::stoll(std::string(text)) * 1000000 };
    });
    r.add<Action>("Action").abstract();
    // The second template argument names the base class. It is what lets isA lead from SetChannel
    // to Action further down.
    r.add<SetChannel, Action>("SetChannel").field("channelNumber", &SetChannel::channelNumber).field("latitude", &SetChannel::latitude);
    // The registered name is free of the C++ one: Step is found as "ScenarioStep" and under that
    // name alone in this test.
    r.add<Step>("ScenarioStep").field("first", &Step::first).field("_actions", &Step::_actions).field("shared", &Step::shared).field("helpIndex", &Step::helpIndex);

    TypeInfo const* step = r.find("ScenarioStep");
    TypeInfo const* setChannel = r.find("SetChannel");
    EXPECT_FALSE(r.find("Action")->isCreatable());
    EXPECT_EQ(step->findField("_actions")->itemKind, FieldKind::Object);
    // The target is the declared class, Action, which cannot be created itself. Whoever fills the
    // list has to pick a registered subclass.
    EXPECT_EQ(step->findField("_actions")->target, std::type_index(typeid(Action)));
    // The question to ask before handing an object to a field: is its class the field's target or
    // derived from it?
    EXPECT_TRUE(setChannel->isA(step->findField("first")->target));

    FieldInfo const& latitude = *setChannel->findField("latitude");
    EXPECT_EQ(latitude.kind, FieldKind::Custom);
    EXPECT_FALSE(parseValueText(latitude.kind, "4x", latitude).ok());

    // Makes a complete SetChannel through the registry and passes ownership to the caller. The
    // latitude takes the whole text path: "43" becomes 43 * 1000000 = 43000000 units.
    auto item = [&](char const* channel) {
        OwnedObject o = setChannel->create();
        setChannel->setField(o.get(), *setChannel->findField("channelNumber"), Value { std::string(channel) });
        setChannel->setField(o.get(), latitude, parseValueText(latitude.kind, "43", latitude).value);
        return o;
    };
    OwnedObject s = step->create();
    // The new object goes into the Value, and the setter hands it on to the member's own smart
    // pointer, converted to Action.
    step->setField(s.get(), *step->findField("first"), Value { item("16") });
    Value::List list;
    list.push_back(Value { item("09") });
    list.push_back(Value { item("72") });
    step->setField(s.get(), *step->findField("_actions"), Value { std::move(list) });
    step->setField(s.get(), *step->findField("shared"), Value { item("06") });
    OwnedObject dropped = item("unused"); // freed by its owner when never handed to a setter

    auto& st = *static_cast<Step*>(s.get());
    // The lines below dereference first, so an unset pointer has to end the test here.
    ASSERT_TRUE(st.first);
    EXPECT_STREQ(st.first->kind(), "SetChannel");
    EXPECT_EQ(static_cast<SetChannel&>(*st.first).channelNumber, "16");
    EXPECT_EQ(static_cast<SetChannel&>(*st.first).latitude.units, 43000000);
    ASSERT_EQ(st._actions.size(), 2u);
    // Index 1 holds "72", the second item pushed, so the order of the list is kept as well as its
    // contents.
    EXPECT_EQ(static_cast<SetChannel&>(*st._actions[1]).channelNumber, "72");
    EXPECT_EQ(static_cast<SetChannel&>(*st.shared).channelNumber, "06");
}

TEST(ValueText, ReadsTheSharedLexicalForms)
{
    TypeRegistry r;
    r.add<Component>("Component").abstract();
    SceneTest::registerTestTypes(r);
    TypeInfo const* gauge = r.find("Gauge");
    // ok says whether the text is accepted, not what it becomes. Several rows sit at an edge:
    // 2147483648 is one more than a 32-bit int holds, and 1e999 is beyond any float. Blanks around
    // a bool are ignored, enum names must match in case, and a colour takes six or eight hex
    // digits but not four.
    struct Case {
        char const* field;
        char const* text;
        bool ok;
    } const cases[] = {
        { "lit", "true", true },
        { "lit", " 0 ", true },
        { "lit", "yes", false },
        { "lit", "True", false },
        { "count", "-12", true },
        { "count", "+5", true },
        { "count", "2147483648", false },
        { "count", "1.5", false },
        { "count", "", false },
        { "count", "12abc", false },
        { "level", "1.5e2", true },
        { "level", "-.25", true },
        { "level", "nan", false },
        { "level", "inf", false },
        { "level", "1,5", false },
        { "level", "0x1p3", false },
        { "level", "1e999", false },
        { "label", "  as written ", true },
        { "label", "", true },
        { "offset", "1 2 3", true },
        { "offset", "1,2,3", true },
        { "offset", "1 2", false },
        { "offset", "1 2 3 4", false },
        { "tint", "#FF8000", true },
        { "tint", "#ff800080", true },
        { "tint", "#FF80", false },
        { "tint", "#GG0000", false },
        { "tint", "1 0.5 0", true },
        { "tint", "1 0.5 0 2", false },
        { "band", "High", true },
        { "band", "high", false },
        { "band", "2", false },
    };
    for (auto const& c : cases) {
        // The quotes make leading and trailing blanks, and the empty text, visible in a failure
        // message.
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        FieldInfo const* f = gauge->findField(c.field);
        // The field goes along with its kind because the kind alone is not enough: an enum's names
        // are held by the field.
        ParsedValue p = parseValueText(f->kind, c.text, *f);
        EXPECT_EQ(p.ok(), c.ok) << p.error;
    }
    FieldInfo const& tint = *gauge->findField("tint");
    // std::get throws when the Value holds another alternative, so this also checks that a colour
    // is stored as a vec4.
    glm::vec4 c = std::get<glm::vec4>(parseValueText(tint.kind, "#FF000080", tint).value.data);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    // The alpha digits 80 are 128 of 255, about 0.502, hence a tolerance instead of an exact 0.5.
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
    // Six digits leave the alpha out, and it is then fully opaque.
    EXPECT_EQ(std::get<glm::vec4>(parseValueText(tint.kind, "#00FF00", tint).value.data).a, 1.0f);
    // Text for a string keeps its outer blanks, unlike a bool's. The kind decides how the text is
    // read; tint is passed just to fill the parameter.
    EXPECT_EQ(std::get<std::string>(parseValueText(FieldKind::String, " a b ", tint).value.data), " a b ");
}

TEST(BuiltinTypes, ComponentsAreRegisteredUnderTheirOwnTypeNames)
{
    // Scene files and `inspect` name a component the same way.
    TypeRegistry r;
    registerBuiltinSceneTypes(r);
    int components = 0;
    for (std::string const& name : r.typeNames()) {
        SCOPED_TRACE(name);
        TypeInfo const* type = r.find(name);
        // typeName() is asked of a live object, so types that cannot be created, or are no
        // components, are passed over.
        if (!type->isComponent() || !type->isCreatable())
            continue;
        OwnedObject made = type->create();
        EXPECT_EQ(type->asComponent(made.get())->typeName(), name);
        ++components;
    }
    // A lower bound keeps the loop from passing with nothing checked, while further components can
    // be registered without touching this test.
    EXPECT_GE(components, 15);
}
