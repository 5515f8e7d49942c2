/*
 * Runs the pointer script commands line by line against a small scene and checks what the handlers
 * heard, what was printed and which error was raised. A line goes through run() or failure() to
 * the ScriptDriver; the handlers it reaches append to heard and overwrite last. Presses stay held
 * from one line to the next, so the order of lines within a test matters.
 */
#include "tests/engine/input/PointerFixture.h"

#include "engine/input/PointerCommands.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/Button.h"

#include <sstream>

using namespace Engine;
using Heard = std::vector<std::string>;

namespace {

// A radio panel: an on-screen 3D key, a key behind the camera, and a screen overlay with a button
// and a few texts.
class PointerCommands : public PointerFixture {
protected:
    PointerCommands()
        : driver(runner, out)
    {
        addPointerCommands(driver);
        listen(worldKey("Ch16Key", { 0, 0, 10 }));
        // On the same line through the camera as Ch16Key. Projected without regard to depth it
        // would fall on the screen centre, and a press sent there would land on Ch16Key.
        listen(worldKey("BehindKey", { 0, 0, -10 }));
        GameObject& panel = element("Overlay", nullptr, { 0, 600, 1280, 200 });
        GameObject& ok = imageElement("OkButton", &panel, { 100, 50, 200, 100 });
        ok.addComponent<Button>().onClick.addListener([this] { heard.push_back("OkButton clicked"); });
        textElement("OkLabel", &ok, "<b>OK</b>");
        textElement("Status", &panel, "line one\nline two");
        textElement("Hint", &panel, "hidden").gameObject().setActive(false);
        textElement("Path", &panel, "C:\\radio");
        listen(imageElement("Knob", &panel, { 900, 50, 100, 100 }));
    }

    std::string run(std::string const& line)
    {
        out.str("");
        driver.runLine(line);
        return out.str();
    }
    // Gives "no error" when the line ran, so a mistake that is wrongly accepted fails the
    // comparison with a readable text.
    std::string failure(std::string const& line)
    {
        try {
            driver.runLine(line);
        } catch (ScriptError const& e) {
            return e.what();
        }
        return "no error";
    }

    // Must stay declared before driver: members are built in this order, and the driver's
    // constructor is handed this stream.
    std::ostringstream out;
    ScriptDriver driver;
};

}

TEST_F(PointerCommands, PressAndReleaseReachUiAndSceneObjects)
{
    run("press Ch16Key");
    EXPECT_EQ(heard, (Heard { "Ch16Key down" }));
    EXPECT_TRUE(last.hitWorld);
    run("press Knob"); // a second finger while the first is held
    run("release Ch16Key");
    run("release Knob");
    EXPECT_EQ(heard, (Heard { "Ch16Key down", "Knob down", "Ch16Key up", "Ch16Key click", "Knob up", "Knob click" }));

    heard.clear();
    run("click OkLabel");
    EXPECT_EQ(heard, (Heard { "OkButton clicked" }));
}

TEST_F(PointerCommands, ObjectsOffTheScreenGetTheirEventsDirectly)
{
    run("click BehindKey");
    EXPECT_EQ(heard, (Heard { "BehindKey down", "BehindKey up", "BehindKey click" }));
}

TEST_F(PointerCommands, DragMovesByReferenceCanvasPixels)
{
    run("drag Knob 30 -40");
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(heard[1], "Knob begin");
    EXPECT_EQ(heard.back(), "Knob end");
    EXPECT_EQ(last.position - last.pressPosition, glm::vec2(30, -40));

    // On a screen twice the reference size the same command moves twice the screen points.
    Canvas::setScreenSize({ 2560, 1600 });
    run("drag Knob 30 -40");
    EXPECT_EQ(last.position - last.pressPosition, glm::vec2(60, -80));
}

// Row 100 from the top of an 800 high window is y = 700 from the bottom. OkButton spans x 100 to
// 300 and y 650 to 750, so the press meets its centre.
TEST_F(PointerCommands, PointerGoesByWindowPixelThroughTheRouting)
{
    // Window pixels count y down from the top: the overlay's button is near the top.
    EXPECT_EQ(run("pointer down 200 100"), "pointer down on OkButton\n");
    run("pointer up 200 100");
    EXPECT_EQ(heard, (Heard { "OkButton clicked" }));

    heard.clear();
    EXPECT_EQ(run("pointer down 640 400"), "pointer down on Ch16Key\n");
    // 60 pixels is past the drag threshold, so begin and drag both come from this one move. The
    // release is still over the key, which therefore clicks as well: its own drag does not cancel
    // its click.
    run("pointer move 700 400");
    run("pointer up 700 400");
    EXPECT_EQ(heard, (Heard { "Ch16Key down", "Ch16Key begin", "Ch16Key drag", "Ch16Key up", "Ch16Key click", "Ch16Key end" }));
    EXPECT_TRUE(last.hitWorld);
    EXPECT_EQ(run("pointer down 5 700"), "pointer down on nothing\n");
    run("pointer up 5 700");
}

TEST_F(PointerCommands, PrintListsActiveTextsDepthFirst)
{
    // Tags are dropped, a newline is written as \n and a backslash is doubled, so each text keeps
    // to one line and stays unambiguous.
    EXPECT_EQ(run("print Overlay"), "OkLabel: OK\nStatus: line one\\nline two\nPath: C:\\\\radio\n");
    EXPECT_EQ(run("print OkLabel"), "OkLabel: OK\n");
    EXPECT_EQ(run("print Ch16Key"), "");
}

TEST_F(PointerCommands, MistakesAreScriptErrors)
{
    // The cases share one scene, so none may leave a pointer down. For drag, AX and AY come as a
    // pair; pointer wheel takes three or four numbers, so two and five are refused.
    struct Case {
        char const* line;
        char const* error;
    } const cases[] = {
        { "press Nowhere", "no active object named 'Nowhere'" },
        { "print Hint", "no active object named 'Hint'" },
        { "release Knob", "'Knob' is not pressed" },
        { "press", "usage: press NAME" },
        { "drag Knob 10", "usage: drag NAME DX DY [AX AY]" },
        { "drag Knob 10 0 5", "usage: drag NAME DX DY [AX AY]" },
        { "pointer up 10 10", "pointer: the pointer is not down" },
        { "pointer move 10 10", "pointer: the pointer is not down" },
        { "pointer tap 10 10", "usage: pointer down|move|up X Y, or pointer wheel X Y DY [DX]" },
        { "pointer down 10", "usage: pointer down|move|up X Y, or pointer wheel X Y DY [DX]" },
        { "pointer wheel 10 10", "usage: pointer down|move|up X Y, or pointer wheel X Y DY [DX]" },
        { "pointer wheel 10 10 1 2 3", "usage: pointer down|move|up X Y, or pointer wheel X Y DY [DX]" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(failure(c.line), c.error);
    }
    run("press Knob");
    EXPECT_EQ(failure("press Knob"), "'Knob' is already pressed");
    // Accepted although Knob is still held: the pointer command keeps its own pointer, apart from
    // the named presses.
    run("pointer down 10 10");
    EXPECT_EQ(failure("pointer down 10 10"), "pointer: the pointer is already down");

    // A panel over the key: a trainee could not press it, neither can the script.
    imageElement("Cover", nullptr, { 540, 300, 200, 200 });
    EXPECT_EQ(failure("press Ch16Key"), "'Ch16Key' is covered by 'Cover' at 640,400");
}
