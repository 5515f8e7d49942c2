/*
 * Checks how scene and prefab XML becomes live objects, and what is reported when it cannot.
 * SceneDocument::parse reads a text and checks it against a type registry; instantiate then makes
 * the objects, with their references wired before the hooks run. Scene files and prefabs are also
 * loaded by path, from a temporary resource root that the SceneFileTest fixture sets up beside its
 * registry. Errors arrive as SceneFileError with file, line and message, and parse already raises
 * them, so a broken file is refused before anything is built.
 */
#include "TestTypes.h"
#include <algorithm>

#include "../core/EngineFixture.h"

#include "engine/core/Paths.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/BuiltinTypes.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;
using SceneTest::Gauge;

namespace {

// A runtime, a registry of the built-in and test types, and a resource root of its own.
class SceneFileTest : public EngineFixture {
protected:
    SceneFileTest()
    {
        // Both sets are registered before a parse, because element and attribute names are looked
        // up in this registry; without the second, <Gauge> would be an unknown type.
        registerBuiltinSceneTypes(types);
        SceneTest::registerTestTypes(types);
        // The process id keeps parallel processes apart. Tests within one process share the folder
        // name, so the destructor's clean-up is what gives the next test an empty root.
        root = std::filesystem::temp_directory_path() / ("vhf-scene-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        Paths::setResourceRoot(root);
    }
    ~SceneFileTest() override
    {
        Paths::setResourceRoot({});
        std::filesystem::remove_all(root);
    }

    // Takes a path relative to the resource root, the same form that prefab attributes and
    // registerSceneFile use. The parent folders are made first, since an ofstream does not create
    // them, and the stream closes before the function returns.
    void write(std::string const& path, std::string const& text)
    {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    // "test.xml" is just the name that errors will carry; no such file is read. The document is a
    // temporary, gone once the roots are returned, so the objects built from it must stand on
    // their own.
    std::vector<GameObject*> build(std::string const& text)
    {
        return SceneDocument::parse(text, "test.xml", types).instantiate(runtime);
    }

    TypeRegistry types;
    std::filesystem::path root;
};

// Shared by the test of built values and the test of loading by name, so a change here affects
// both: they count two roots and find the Gauge on the first. The XML declaration follows the
// opening delimiter directly because XML allows nothing before it. The Gauge names objects that
// come after it, so its references can be resolved only when the whole tree is known.
char const* const kFullScene = R"(<?xml version="1.0" encoding="utf-8"?>
<Scene>
  <!-- the gauge points forwards at objects further down the file -->
  <GameObject name="Bridge" tag="Panel">
    <Transform position="1 2 3" rotation="0 30 0" scale="2 2 2"/>
    <Gauge lit="true" count="-4" level="0.25" exact="1e-3" band="High" tint="#FF000080"
           size="4, 5" offset="1 2 3" rect="0 0 1 1" gain="-2"
           target="Bridge/Radio/Display" rawTarget="Mast" panel="Bridge/Radio" readout="Bridge/Radio">
      <label>  VHF  </label>
      <colours><item>#000000</item><item>0 1 0</item></colours>
      <targets><item>Mast</item><item></item><item>Bridge/Radio</item></targets>
      <steps><item>3</item><item>1</item></steps>
      <transitions>
        <item to="Pressed" showing="Mast"/>
        <item when="false"><to>Idle</to></item>
      </transitions>
      <home to="Home"/>
    </Gauge>
    <GameObject name="Radio">
      <Readout caption="CH" digits="2" enabled="false"/>
      <GameObject name="Display" active="false"/>
    </GameObject>
  </GameObject>
  <GameObject name="Mast">
    <Camera fieldOfView="45" projection="Orthographic" clearColor="0 0 0 1"/>
    <BoxCollider size="1 10 1" isTrigger="true"/>
  </GameObject>
</Scene>
)";

}

TEST_F(SceneFileTest, BuildsObjectsComponentsValuesAndReferences)
{
    // Builds without stepping a frame, so what is checked below, hooks included, has happened by
    // the time instantiate returns.
    auto roots = build(kFullScene);
    ASSERT_EQ(roots.size(), 2u);
    GameObject& bridge = *roots[0];
    EXPECT_EQ(bridge.tag(), "Panel");
    EXPECT_EQ(bridge.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(bridge.transform().localEulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(bridge.transform().localScale(), glm::vec3(2));

    Gauge* g = bridge.getComponent<Gauge>();
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->lit);
    EXPECT_EQ(g->count, -4);
    // 0.25 has an exact binary form, so plain equality will do; 1e-3 has none, hence the tolerant
    // comparison on the next line.
    EXPECT_EQ(g->level, 0.25f);
    EXPECT_DOUBLE_EQ(g->exact, 0.001);
    // The two blanks on either side are part of the text and must not be trimmed.
    EXPECT_EQ(g->label, "  VHF  ");
    EXPECT_EQ(g->band, SceneTest::Band::High);
    // Written as "4, 5" in the file: a comma may separate numbers as well as a blank.
    EXPECT_EQ(g->size, glm::vec2(4, 5));
    EXPECT_EQ(g->rect, glm::vec4(0, 0, 1, 1));
    // The file says -2 and 0 comes back, so the value passes through code that limits it instead
    // of being stored as read.
    EXPECT_EQ(g->gain(), 0.0f);
    ASSERT_EQ(g->colours.size(), 2u);
    // The two items use different notations, "#000000" and "0 1 0". The second leaves out alpha,
    // which becomes 1.
    EXPECT_EQ(g->colours[1], glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(g->steps, (std::vector<int> { 3, 1 }));

    GameObject* radio = bridge.directChild("Radio");
    GameObject* mast = runtime.find("Mast");
    ASSERT_TRUE(radio && mast);
    EXPECT_EQ(g->target.get(), radio->directChild("Display")) << "references reach inactive objects";
    // rawTarget is a plain pointer and target a handle read with get(); a reference field may be
    // either.
    EXPECT_EQ(g->rawTarget, mast);
    EXPECT_EQ(g->panel.get(), radio->getComponent<SceneTest::Readout>()) << "a reference to a base class finds the subclass";
    EXPECT_EQ(g->readout, radio->getComponent<SceneTest::Readout>());
    // An empty item keeps its place in the list. Were it dropped, Radio would move from index 2 to
    // index 1.
    ASSERT_EQ(g->targets.size(), 3u);
    EXPECT_EQ(g->targets[0].get(), mast);
    EXPECT_FALSE(g->targets[1]) << "an empty item is no object";
    EXPECT_EQ(g->targets[2].get(), radio);

    ASSERT_EQ(g->transitions.size(), 2u);
    EXPECT_EQ(g->transitions[0].to, "Pressed");
    EXPECT_EQ(g->transitions[0].showing.get(), mast) << "references inside nested objects resolve";
    // This field was given as a child element, <to>Idle</to>, while the first transition used an
    // attribute. Both forms fill the same field.
    EXPECT_EQ(g->transitions[1].to, "Idle");
    EXPECT_FALSE(g->transitions[1].when);
    // home is a single nested object rather than a list, so its element carries the fields itself,
    // with no <item> between.
    EXPECT_EQ(g->home.to, "Home");

    EXPECT_EQ(radio->getComponent<SceneTest::Readout>()->caption, "CH");
    EXPECT_FALSE(radio->getComponent<SceneTest::Readout>()->enabled());
    // activeSelf reads the object's own flag. Display's parents are active, so the false can only
    // come from its attribute.
    EXPECT_FALSE(radio->directChild("Display")->activeSelf());
    EXPECT_EQ(mast->getComponent<Camera>()->projection, Camera::Projection::Orthographic);
    EXPECT_EQ(mast->getComponent<Camera>()->fieldOfView, 45.0f);
    EXPECT_TRUE(mast->getComponent<BoxCollider>()->isTrigger);
    EXPECT_EQ(mast->getComponent<BoxCollider>()->size, glm::vec3(1, 10, 1));

    // Hooks ran once, after the wiring.
    EXPECT_EQ(g->creates, 1);
    // The target, Display, stands further down the file than the Gauge, so a hook run as soon as
    // the Gauge was made would have found it unset.
    EXPECT_TRUE(g->targetSetAtCreate);
}

TEST_F(SceneFileTest, SetsFieldsInRegistrationOrderWhateverTheFileOrder)
{
    // The options element comes after the value attribute; the value must still land within them.
    auto roots = build(R"(<Scene>
  <GameObject name="Picker">
    <Dropdown value="2"><options><item>Int</item><item>USA</item><item>CAN</item></options></Dropdown>
  </GameObject>
  <GameObject name="Panel">
    <RectTransform offsetMin="10 20" anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
  </GameObject>
</Scene>)");
    // Three options make 0 to 2 valid. Had the value been set first, there would have been no
    // option for 2 to pick.
    EXPECT_EQ(roots[0]->getComponent<Dropdown>()->value(), 2);
    // The file gives offsetMin first and sizeDelta "0 0" last. Applied in that order, the size
    // would wipe out the offset; applied after it, the offset moves the lower corner to (10, 20)
    // and leaves the upper one at (0, 0).
    RectTransform* rt = roots[1]->getComponent<RectTransform>();
    EXPECT_EQ(rt->offsetMin(), glm::vec2(10, 20)) << "the offset is applied after the size it adjusts";
    EXPECT_EQ(rt->offsetMax(), glm::vec2(0, 0));
}

TEST_F(SceneFileTest, ReportsErrorsWithFileAndLine)
{
    // Rows cover types, fields and values, then references, nested objects, object attributes,
    // roots and required fields, and finally characters and encoding. Character rules matter even
    // where the XML itself would parse: U+0000 ends a C string, so a name "A&#0;B" could otherwise
    // pass for "A".
    struct Case {
        char const* name;
        char const* text;
        int line;
        // A fragment to be found anywhere in the message, so the wording around it may change
        // without touching the table.
        char const* message;
    } const cases[] = {
        { "unknown type", "<Scene>\n<GameObject name=\"A\">\n  <Gaugee/>\n</GameObject>\n</Scene>", 3, "unknown type 'Gaugee'" },
        { "unknown field", "<Scene>\n<GameObject name=\"A\">\n\n  <Gauge lvl=\"1\"/>\n</GameObject>\n</Scene>", 4, "type 'Gauge' has no field 'lvl'" },
        { "unknown field element", "<Scene><GameObject name=\"A\"><Gauge>\n<lvl>1</lvl></Gauge></GameObject></Scene>", 2, "no field 'lvl'" },
        { "bad value", "<Scene>\n<GameObject name=\"A\"><Gauge count=\"many\"/></GameObject></Scene>", 2, "bad value 'many' (a whole number expected) for field 'count'" },
        { "bad list item", "<Scene><GameObject name=\"A\"><Gauge><steps>\n<item>1</item>\n<item>x</item></steps></Gauge></GameObject></Scene>", 3, "bad value 'x'" },
        { "bad value in a long element", "<Scene><GameObject name=\"A\">\n<Gauge count=\"1\"\n       level=\"high\"/></GameObject></Scene>", 3, "bad value 'high'" },
        { "bad enum", "<Scene>\n\n<GameObject name=\"A\"><Gauge band=\"VHF\"/></GameObject></Scene>", 3, "Low, Marine or High expected" },
        { "broken reference", "<Scene>\n<GameObject name=\"A\">\n<Gauge target=\"A/Nope\"/></GameObject></Scene>", 3, "reference 'A/Nope' leads nowhere: no object 'Nope' under 'A'" },
        { "broken list reference", "<Scene><GameObject name=\"A\"><Gauge><targets>\n<item>B</item></targets></Gauge></GameObject></Scene>", 2, "no object 'B' at the top of the file" },
        { "ambiguous reference", "<Scene><GameObject name=\"A\"/><GameObject name=\"A\"/>\n<GameObject name=\"B\"><Gauge target=\"A\"/></GameObject></Scene>", 2, "ambiguous" },
        { "missing component", "<Scene>\n<GameObject name=\"A\"><Gauge panel=\"A\"/></GameObject></Scene>", 2, "'A' has no Panel for field 'panel'" },
        { "abstract type", "<Scene>\n<GameObject name=\"A\"><Collider/></GameObject></Scene>", 2, "abstract" },
        { "not a component", "<Scene>\n<GameObject name=\"A\"><GameObject name=\"B\"/><Transform/><Transform/></GameObject></Scene>", 2, "a second <Transform>" },
        { "duplicate field", "<Scene>\n<GameObject name=\"A\"><Gauge count=\"1\"><count>2</count></Gauge></GameObject></Scene>", 2, "field 'count' is given twice" },
        { "list as attribute", "<Scene>\n<GameObject name=\"A\"><Gauge steps=\"1 2\"/></GameObject></Scene>", 2, "is a list" },
        { "bad field in a nested object", "<Scene><GameObject name=\"A\"><Gauge><transitions><item/>\n<item too=\"x\"/></transitions></Gauge></GameObject></Scene>", 2, "type 'Transition' has no field 'too'" },
        { "broken reference in a nested object", "<Scene><GameObject name=\"A\"><Gauge>\n<home showing=\"Z\"/></Gauge></GameObject></Scene>", 2, "reference 'Z' leads nowhere" },
        { "nested object as attribute", "<Scene><GameObject name=\"A\">\n<Gauge home=\"x\"/></GameObject></Scene>", 2, "is an object" },
        { "unnamed object", "<Scene>\n\n<GameObject/></Scene>", 3, "needs a name" },
        { "slash in a name", "<Scene>\n<GameObject name=\"A/B\"/></Scene>", 2, "contains '/'" },
        { "bad active flag", "<Scene>\n<GameObject name=\"A\" active=\"no\"/></Scene>", 2, "bad value 'no' for 'active'" },
        { "unknown object attribute", "<Scene>\n<GameObject name=\"A\" layer=\"3\"/></Scene>", 2, "no attribute 'layer'" },
        { "unknown transform field", "<Scene>\n<GameObject name=\"A\"><Transform pos=\"1 2 3\"/></GameObject></Scene>", 2, "type 'Transform' has no field 'pos'" },
        { "wrong root", "<Level/>", 1, "root element must be <Scene> or <Prefab>" },
        { "two prefab roots", "<Prefab>\n<GameObject name=\"A\"/><GameObject name=\"B\"/></Prefab>", 1, "exactly one" },
        { "malformed XML", "<Scene>\n<GameObject name=\"A\">\n</Scene>", 3, "not well-formed XML: Start-end tags mismatch" },
        { "empty name", "<Scene>\n<GameObject name=\"\"/></Scene>", 2, "needs a name, not an empty one" },
        { "required reference missing", "<Scene><GameObject name=\"A\">\n<Dial glass=\"A\"/></GameObject></Scene>", 2, "Dial needs its field 'needle'" },
        { "required reference empty", "<Scene><GameObject name=\"A\"><Dial\n needle=\"\"/></GameObject></Scene>", 2, "field 'needle' of Dial may not be empty" },
        { "required reference blank", "<Scene><GameObject name=\"A\"><Dial>\n<needle> </needle></Dial></GameObject></Scene>", 2, "may not be empty" },
        { "NUL character reference", "<Scene>\n<GameObject name=\"A&#0;B\"/></Scene>", 2, "character reference '&#0;' is U+0000" },
        { "NUL reference cutting a required path", "<Scene><GameObject name=\"A\">\n<Dial needle=\"&#x0;\"/></GameObject></Scene>", 2, "'&#x0;'" },
        { "lone surrogate reference", "<Scene>\n<GameObject name=\"A\"><Gauge label=\"&#xD800;\"/></GameObject></Scene>", 2, "a lone surrogate" },
        { "reference beyond Unicode", "<Scene>\n\n<GameObject name=\"&#99999999999999999999;\"/></Scene>", 3, "beyond Unicode" },
        { "control character reference", "<Scene>\n<GameObject name=\"A&#7;\"/></Scene>", 2, "U+0007, which XML does not allow" },
        { "raw control character", "<Scene>\n<GameObject name=\"A\x01\"/></Scene>", 2, "control character U+0001" },
        { "invalid UTF-8", "<Scene>\n<GameObject name=\"A\xC3\"/></Scene>", 2, "not valid UTF-8" },
        { "overlong UTF-8", "<Scene>\n<GameObject name=\"\xC0\xAF\"/></Scene>", 2, "not valid UTF-8" },
        { "encoded surrogate", "<Scene>\n<GameObject name=\"\xED\xA0\x80\"/></Scene>", 2, "an encoded surrogate (U+D800)" },
        { "doctype", "<?xml version=\"1.0\"?>\n<!DOCTYPE Scene [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<Scene><GameObject name=\"&x;\"/></Scene>", 2, "DOCTYPE declarations are not allowed" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Only parse is called. Broken references and missing components must therefore be
            // found from the document alone, before any object exists to look them up on.
            SceneDocument::parse(c.text, "scenes/Bad.xml", types);
            ADD_FAILURE() << "no error";
        } catch (SceneFileError const& e) {
            EXPECT_EQ(e.file(), "scenes/Bad.xml");
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
            // rfind with position 0 can match only at the very start, so this asks for the prefix
            // "scenes/Bad.xml:3: " (with the row's line), the form in which the error is printed.
            EXPECT_EQ(std::string(e.what()).rfind("scenes/Bad.xml:" + std::to_string(c.line) + ": ", 0), 0u) << e.what();
        }
    }
}

TEST_F(SceneFileTest, KeepsWhatTheRulesOnCharactersAllow)
{
    // Character references that are characters, and the same text inside a comment or CDATA
    // section, where it is no reference at all.
    auto made = build("<Scene><!-- &#0; --><GameObject name=\"Ch&#x31;6 \xC3\xB1 \xF0\x9F\x93\xBB\">"
                      "<Gauge><label><![CDATA[&#0;]]></label></Gauge></GameObject></Scene>");
    ASSERT_EQ(made.size(), 1u);
    // &#x31; is the digit 1, so the name reads Ch16. The two-byte and the four-byte UTF-8
    // characters come through unchanged.
    EXPECT_EQ(made[0]->name(), "Ch16 \xC3\xB1 \xF0\x9F\x93\xBB");
    // Inside CDATA the four characters of "&#0;" are plain text and arrive as they are. The one in
    // the comment is dropped with it.
    EXPECT_EQ(made[0]->getComponent<Gauge>()->label, "&#0;");
}

TEST_F(SceneFileTest, RefusesObjectsNestedTooDeep)
{
    // Thousands of levels would overflow the stack of every walk over the tree; the limit is
    // reported at the element that passes it.
    auto nested = [](int levels, char const* rootElement) {
        std::string text = std::string("<") + rootElement + ">\n";
        for (int i = 0; i < levels; ++i)
            text += "<GameObject name=\"L" + std::to_string(i) + "\">\n";
        for (int i = 0; i < levels; ++i)
            text += "</GameObject>";
        return text + "</" + rootElement + ">";
    };
    try {
        // Seventy times the limit, so the reading itself must also cope with such depth if it is
        // to reach the point of reporting it.
        SceneDocument::parse(nested(7000, "Scene"), "scenes/Deep.xml", types);
        ADD_FAILURE() << "no error";
    } catch (SceneFileError const& e) {
        EXPECT_EQ(e.line(), 102) << e.what();
        EXPECT_NE(e.message().find("nested more than 100 deep"), std::string::npos) << e.what();
    }
    // Exactly 100 levels are still accepted: the limit is the last depth allowed, not the first
    // refused.
    EXPECT_NO_THROW(SceneDocument::parse(nested(100, "Scene"), "scenes/Deep.xml", types));

    // Depth counts on through prefab instances: 60 levels under 50 is too deep.
    write("prefabs/Tall.xml", nested(60, "Prefab"));
    std::string scene = "<Scene>\n";
    for (int i = 0; i < 50; ++i)
        scene += "<GameObject name=\"S\">";
    scene += "<PrefabInstance prefab=\"prefabs/Tall.xml\"/>";
    for (int i = 0; i < 50; ++i)
        scene += "</GameObject>";
    scene += "</Scene>";
    try {
        SceneDocument::parse(scene, "scenes/Deep.xml", types);
        ADD_FAILURE() << "no error";
    } catch (SceneFileError const& e) {
        // The error names the prefab and not the scene that included it, because the element that
        // passes the limit stands in the prefab's text.
        EXPECT_EQ(e.file(), "prefabs/Tall.xml") << e.what();
        EXPECT_EQ(e.line(), 52) << e.what();
    }
}

TEST_F(SceneFileTest, AFailedSceneFileLeavesNothingBuilt)
{
    // The last object is broken: nothing before it may survive, and no hook may have run.
    write("scenes/Broken.xml", "<Scene>\n<GameObject name=\"Bridge\"><Gauge target=\"Mast\"/></GameObject>\n"
                               "<GameObject name=\"Mast\"><Gauge count=\"1.5\"/></GameObject>\n</Scene>\n");
    // Registering only ties a scene name to a path; the test expects no exception here although
    // the file is broken.
    registerSceneFile(runtime.scenes(), "Broken", "scenes/Broken.xml", types);
    // The error must not come out of loadSceneNow as an exception, which would end the test. It
    // goes to the log, where it is looked for below.
    runtime.scenes().loadSceneNow("Broken");
    // Bridge is sound by itself and comes first in the file, yet it must not be there either.
    EXPECT_TRUE(runtime.roots().empty());
    EXPECT_TRUE(loggedContaining("scenes/Broken.xml:3: bad value '1.5'")) << "the log names file and line";

    // A file that does not exist is treated like a broken one: no exception, no objects, and a log
    // entry with its path.
    registerSceneFile(runtime.scenes(), "Missing", "scenes/Missing.xml", types);
    runtime.scenes().loadSceneNow("Missing");
    EXPECT_TRUE(runtime.roots().empty());
    EXPECT_TRUE(loggedContaining("scenes/Missing.xml"));
}

TEST_F(SceneFileTest, RegisteredSceneFileLoadsByName)
{
    write("scenes/Bridge.xml", kFullScene);
    // The first name is what loadSceneNow asks for, the second is the file's path under the
    // resource root. The types are passed along because the file is read against them.
    registerSceneFile(runtime.scenes(), "Bridge", "scenes/Bridge.xml", types);
    ASSERT_TRUE(runtime.scenes().loadSceneNow("Bridge"));
    runner.step();
    Gauge* g = runtime.findObjectOfType<Gauge>();
    ASSERT_TRUE(g);
    // Checked after a full frame, so a hook that ran once during loading and again in the first
    // frame would show as 2.
    EXPECT_EQ(g->creates, 1);
    EXPECT_TRUE(g->targetSetAtCreate);
    // The scene's own two roots; the engine keeps its physics world (made for the zone) apart.
    auto roots = runtime.roots();
    EXPECT_EQ(std::count_if(roots.begin(), roots.end(), [](Engine::GameObject* o) { return !o->isPersistent(); }), 2);
}

TEST_F(SceneFileTest, PrefabKeepsItsLocalLayoutUnderAParent)
{
    // The prefab's reference starts from its own root, "Handset/Cord", and says nothing of the
    // parent it will be placed under, so the same text serves for every copy.
    write("prefabs/Handset.xml", R"(<Prefab>
  <GameObject name="Handset">
    <Transform position="1 0 0"/>
    <Gauge target="Handset/Cord"/>
    <GameObject name="Cord"><Transform position="0 -1 0"/></GameObject>
  </GameObject>
</Prefab>)");
    GameObject& console = runtime.createObject("Console");
    console.transform().setLocalPosition({ 10, 5, 0 });
    // Both copies keep the name Handset under one parent. Sharing a name is no obstacle, since
    // neither copy's reference is looked up from Console.
    GameObject& a = instantiatePrefab(runtime, "prefabs/Handset.xml", &console, types);
    GameObject& b = instantiatePrefab(runtime, "prefabs/Handset.xml", &console, types);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.parent(), &console);
    // The prefab's (1, 0, 0) stays a local position. Console is neither turned nor scaled, so the
    // world position is (10, 5, 0) + (1, 0, 0) = (11, 5, 0), and Cord's (0, -1, 0) below that
    // gives (11, 4, 0).
    EXPECT_EQ(a.transform().localPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(a.transform().position(), glm::vec3(11, 5, 0));
    EXPECT_EQ(a.directChild("Cord")->transform().position(), glm::vec3(11, 4, 0));
    // Each copy's references stay inside that copy.
    EXPECT_EQ(b.getComponent<Gauge>()->target.get(), b.directChild("Cord"));
    // Made outside a scene build, the copy's components come alive at once, wired.
    EXPECT_EQ(a.getComponent<Gauge>()->creates, 1);
    EXPECT_TRUE(a.getComponent<Gauge>()->targetSetAtCreate);

    // A bad prefab makes nothing.
    write("prefabs/Bad.xml", "<Prefab><GameObject name=\"X\"><Gauge band=\"FM\"/></GameObject></Prefab>");
    std::size_t before = console.childCount();
    EXPECT_THROW(instantiatePrefab(runtime, "prefabs/Bad.xml", &console, types), SceneFileError);
    // An unchanged count shows that no half-made copy was left hanging under the parent.
    EXPECT_EQ(console.childCount(), before);
    // With the ".." folded away this would name the prefab loaded above, but it is refused for its
    // spelling. The refusal arrives as SceneFileError, so a caller has one type to catch for a bad
    // path and for bad contents.
    EXPECT_THROW(instantiatePrefab(runtime, "scenes/../prefabs/Handset.xml", &console, types), SceneFileError);
}

TEST_F(SceneFileTest, SceneFileHoldsPrefabInstances)
{
    write("prefabs/Handset.xml", R"(<Prefab>
  <GameObject name="Handset" tag="Radio">
    <Transform position="1 0 0" scale="2 2 2"/>
    <Gauge target="Handset/Cord"/>
    <GameObject name="Cord"/>
  </GameObject>
</Prefab>)");
    // Name, active flag and position are overridden on the instances, each in turn or together,
    // while the prefab file stays the same. Wiring stands outside the prefab and reaches into it
    // by path.
    auto roots = build(R"(<Scene>
  <GameObject name="Console">
    <PrefabInstance prefab="prefabs/Handset.xml" name="Left"><Transform position="-1 0 0"/></PrefabInstance>
    <PrefabInstance prefab="prefabs/Handset.xml" name="Right" active="false"/>
  </GameObject>
  <GameObject name="Wiring"><Gauge target="Console/Left/Cord" readout=""/></GameObject>
</Scene>)");
    // Found as "Left", so the instance's name has replaced the prefab's "Handset".
    GameObject* left = runtime.find("Left");
    // Right was made inactive by its instance, hence the second argument, which lets find return
    // inactive objects.
    GameObject* right = runtime.find("Right", true);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->tag(), "Radio");
    EXPECT_EQ(left->transform().localPosition(), glm::vec3(-1, 0, 0)) << "the instance moves the prefab's root";
    EXPECT_EQ(left->transform().localScale(), glm::vec3(2)) << "and keeps what it does not override";
    EXPECT_FALSE(right->activeSelf());
    // The prefab still says "Handset/Cord" although its root is now called Left, so references
    // inside a prefab go by the prefab's own names.
    EXPECT_EQ(left->getComponent<Gauge>()->target.get(), left->directChild("Cord"));
    // From outside, the path uses the name given to the instance: "Console/Left/Cord". The empty
    // readout on the same Gauge is accepted, since only required references may not be empty.
    EXPECT_EQ(runtime.find("Wiring")->getComponent<Gauge>()->target.get(), left->directChild("Cord"));

    // Expanding this prefab would have no natural end, so the repetition must be noticed while
    // reading.
    write("prefabs/Loop.xml", "<Prefab>\n<GameObject name=\"L\">\n<PrefabInstance prefab=\"prefabs/Loop.xml\"/></GameObject></Prefab>");
    try {
        // load takes the text from the resource root, whereas parse is handed it; only a prefab
        // that has a path of its own can include itself.
        SceneDocument::load("prefabs/Loop.xml", types);
        ADD_FAILURE() << "a prefab that includes itself was read";
    } catch (SceneFileError const& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_NE(e.message().find("includes itself"), std::string::npos) << e.what();
    }
    // An error inside a prefab names the prefab's file.
    write("prefabs/Bad.xml", "<Prefab>\n<GameObject name=\"X\"><Gauge band=\"FM\"/></GameObject></Prefab>");
    try {
        build("<Scene>\n<PrefabInstance prefab=\"prefabs/Bad.xml\"/></Scene>");
        ADD_FAILURE() << "a bad prefab instance was read";
    } catch (SceneFileError const& e) {
        EXPECT_EQ(e.file(), "prefabs/Bad.xml");
        EXPECT_EQ(e.line(), 2);
    }
}
