/*
 * Checks that resources and data files are found by name, decoded and shared, and that names
 * leading out of their folder are refused. The ResourcesTest fixture points the process-wide paths
 * at a temporary tree of its own, and each test puts real files there before asking Resources for
 * them. Refusals arrive as ResourceError, with a message that tests match by fragment. Paths,
 * cache and log level outlast a single test, so the constructor sets them and the destructor
 * resets them.
 */
#include "engine/resources/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/resources/ConfinedPath.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/StrictXml.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Makes the parent folders first, since an ofstream does not create them. Binary mode keeps the
// bytes as given, and the temporary stream closes at the end of its statement, so the file is
// complete when a test reads it.
void writeFile(fs::path const& file, std::string const& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A 16-bit mono 8 kHz WAV of the given samples.
std::string wavFile(std::vector<std::int16_t> const& samples)
{
    // Writes the lowest byte first, as RIFF files store numbers: 8000 is 0x1F40 and becomes 40 1F
    // 00 00.
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    std::string data;
    // Negative samples go out in two's complement: -16384 is 0xC000, stored as 00 C0.
    for (auto s : samples)
        data += le(static_cast<std::uint16_t>(s), 2);
    // In order: format 1 (PCM), one channel, 8000 samples a second, 16000 bytes a second (8000 *
    // 2), 2 bytes a frame, 16 bits a sample. That makes the 16 bytes announced before it.
    std::string fmt = le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2);
    std::string body = "WAVEfmt " + le(16, 4) + fmt + "data" + le(static_cast<std::uint32_t>(data.size()), 4) + data;
    // The RIFF size counts what follows it and not the first eight bytes. Five samples give 8 + 4
    // + 16 + 4 + 4 + 10 = 46.
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

}

// A resource root and a data folder of their own under the temporary folder, with a folder
// beside the root that no resource name may reach.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest()
    {
        // Process id and test name keep the folders of parallel runs apart. Whatever a broken-off
        // run with the same id left behind is removed before the tree is built.
        base = fs::temp_directory_path() / ("vhf-resources-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
        root = base / "resources";
        outside = base / "outside";
        fs::create_directories(root);
        // A real, readable file, so that a refusal in a test cannot be mistaken for a file that
        // was simply not there.
        writeFile(outside / "secret.txt", "not for the trainer");
        Paths::setResourceRoot(root);
        Paths::setDataFolder(base / "data");
        // Cleared after the paths change, so that nothing loaded from another test's root can
        // answer for a name in this one.
        Resources::clearCache();
        Log::setConsoleLevel(LogLevel::Error);
    }
    // Drops the cache and the paths before the tree goes, so that later tests in the process do
    // not start out pointing at a deleted folder.
    ~ResourcesTest() override
    {
        Resources::clearCache();
        Paths::setResourceRoot({});
        Paths::setDataFolder({});
        Log::setConsoleLevel(LogLevel::Info);
        fs::remove_all(base);
    }

    // The whole tree below this is deleted at the end, so whatever a test makes belongs under it.
    fs::path base;
    fs::path root;
    fs::path outside;
};

TEST_F(ResourcesTest, NamesNeverLeaveTheRoot)
{
    writeFile(root / "Common" / "Querys.xml", "<Querys/>");
    // The names of these links look harmless. Only following them on disk shows that they lead out
    // of the root, so a check of the spelling alone would let them pass.
    fs::create_symlink(outside, root / "linkedFolder");
    fs::create_symlink(outside / "secret.txt", root / "linkedFile.txt");
    fs::create_directories(root / "Audio");
    fs::create_symlink(root / "Common", root / "Audio" / "inside");

    struct Case {
        char const* name;
        char const* reason;
    };
    // The spelling is enough to refuse the first eight; the rest depend on what is on disk.
    // "Common/../Common/Querys.xml" would end inside the root and is refused all the same, so ".."
    // is barred outright and not resolved.
    Case const refused[] = {
        { "../outside/secret.txt", "\"..\"" },
        { "Common/../../outside/secret.txt", "\"..\"" },
        { "Common/../Common/Querys.xml", "\"..\"" },
        { "..", "\"..\"" },
        { "/etc/passwd", "absolute" },
        { "", "empty" },
        { "Common\\Querys.xml", "invalid character" },
        { "Common/Querys.xml\n", "invalid character" },
        { "linkedFolder/secret.txt", "outside its root" },
        { "linkedFile.txt", "outside its root" },
        { "linkedFile", "outside its root" }, // found through the .txt extension
        { "Common/Missing", "no such resource" },
    };
    for (auto const& c : refused) {
        SCOPED_TRACE(c.name);
        try {
            Resources::loadText(c.name);
            // Reached only when the name was read. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "read";
        } catch (ResourceError const& e) {
            std::string message = e.what();
            // The message must quote the name exactly as the caller gave it, even the one ending
            // in a line break.
            EXPECT_NE(message.find(std::string("\"") + c.name + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            EXPECT_EQ(e.path(), c.name);
        }
    }
    // A link that stays inside the root is an ordinary path.
    EXPECT_EQ(Resources::loadText("Audio/inside/Querys"), "<Querys/>");
    // For a name that loadText refuses by throwing, exists simply answers no.
    EXPECT_FALSE(Resources::exists("linkedFolder/secret.txt"));
}

TEST_F(ResourcesTest, FindsNamesWithOrWithoutTheirExtension)
{
    writeFile(root / "Common" / "Querys.xml", "\xEF\xBB\xBF<Querys><Query id=\"QueryLanguage\"/></Querys>");
    writeFile(root / "Scenarios.xml", "<Scenarios/>");
    writeFile(root / "Prefabs" / "Panel.prefab", "<Prefab/>");

    EXPECT_EQ(Resources::loadText("Common/Querys"), "\xEF\xBB\xBF<Querys><Query id=\"QueryLanguage\"/></Querys>");
    EXPECT_EQ(Resources::loadText("Scenarios.xml"), "<Scenarios/>");
    EXPECT_EQ(Resources::loadPrefab("Prefabs/Panel"), "<Prefab/>");
    // locate gives the resolved path, so the expected one is made canonical too; the temporary
    // folder may itself lie behind a link.
    EXPECT_EQ(Resources::locate("Scenarios", ResourceKind::Text), fs::canonical(root / "Scenarios.xml"));
    EXPECT_TRUE(Resources::exists("Scenarios", ResourceKind::Text));
    EXPECT_FALSE(Resources::exists("Scenarios")); // exact name only
}

// A text reads as stored, so the XML loader judges a resource as it judges the file itself
// (--check-scenarios reads the file): one byte-order mark is taken, a second refused.
TEST_F(ResourcesTest, AByteOrderMarkIsLeftToTheXmlLoader)
{
    std::string const bom = "\xEF\xBB\xBF";
    for (int marks : { 0, 1, 2 }) {
        SCOPED_TRACE(marks);
        std::string text;
        for (int i = 0; i < marks; ++i)
            text += bom;
        text += "<Scenarios/>";
        // Each round overwrites the same file, so the round with two marks would fail if loadText
        // still answered with an earlier round's text.
        writeFile(root / "Marked.xml", text);
        pugi::xml_document fromFile, fromResource;
        // loadStrictXml returns an error or nothing, so has_value() means refused: nothing for no
        // mark or one, an error for two.
        auto const asFile = loadStrictXml(fromFile, std::string_view(text));
        auto const asResource = loadStrictXml(fromResource, std::string_view(Resources::loadText("Marked")));
        EXPECT_EQ(asFile.has_value(), marks == 2);
        ASSERT_EQ(asResource.has_value(), asFile.has_value());
        if (asFile) {
            EXPECT_EQ(asResource->message, asFile->message);
        }
        pugi::xml_document prefab;
        EXPECT_EQ(loadStrictXml(prefab, std::string_view(Resources::loadPrefab("Marked"))).has_value(), marks == 2);
    }
}

TEST_F(ResourcesTest, ReadsAShippedFileWholeInOneCall)
{
    // The length is passed because the literal holds a zero byte: 15 characters, the zero and
    // three more bytes make 19. Without it the string would end after the 15.
    std::string bytes("SQLite format 3\0\x01\x02\xff", 19);
    // Brings the file to 100019 bytes, so a read that stopped at a zero byte or after one small
    // buffer would come back short.
    bytes += std::string(100000, 'x');
    writeFile(root / "BRIMDATA", bytes);
    auto read = Resources::readBytes("BRIMDATA");
    EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
}

TEST_F(ResourcesTest, LoadsWavClipsOnceAndRefusesBrokenOnes)
{
    writeFile(root / "Audio" / "FX" / "05 - Simulation" / "CommunicationsEN" / "call01.wav", wavFile({ 0, 16384, -16384, 0, 8192 }));
    writeFile(root / "Audio" / "broken.wav", "RIFF\x04\0\0\0WAVE");

    auto clip = Resources::loadClip("Audio/FX/05 - Simulation/CommunicationsEN/call01");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->loaded());
    // The clip is called after the last part of its path, without the extension.
    EXPECT_EQ(clip->name(), "call01");
    EXPECT_EQ(clip->samples(), 5);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 8000);
    std::vector<float> data(5);
    clip->getData(data);
    // Samples are scaled by 32768: 16384 / 32768 = 0.5.
    EXPECT_FLOAT_EQ(data[1], 0.5f);
    // Compares pointers: the name with its extension leads to the very clip already loaded without
    // it.
    EXPECT_EQ(Resources::loadClip("Audio/FX/05 - Simulation/CommunicationsEN/call01.wav"), clip);

    try {
        Resources::loadClip("Audio/broken");
        ADD_FAILURE() << "loaded";
    } catch (ResourceError const& e) {
        EXPECT_NE(std::string(e.what()).find("\"Audio/broken\": not a usable WAV clip"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Resources::loadClip("Audio/none"), ResourceError);
}

TEST_F(ResourcesTest, DecodesPngSprites)
{
    // Two pixels: opaque red, half-transparent blue.
    unsigned char pixels[] = { 255, 0, 0, 255, 0, 0, 255, 128 };
    fs::create_directories(root / "Sprites");
    // Two pixels wide, one high, four channels, with 8 bytes to a row (2 * 4). The call returns 0
    // on failure and does not make folders, hence the create_directories above.
    ASSERT_NE(stbi_write_png((root / "Sprites" / "Tuto02_en.png").c_str(), 2, 1, 4, pixels, 8), 0);
    writeFile(root / "Sprites" / "bad.png", "not a picture");

    auto sprite = Resources::loadSprite("Sprites/Tuto02_en");
    EXPECT_EQ(sprite->name(), "Tuto02_en");
    EXPECT_EQ(sprite->width(), 2);
    EXPECT_EQ(sprite->height(), 1);
    // PNG loses nothing, so the bytes must match exactly. The blue pixel keeps its 255 beside an
    // alpha of 128, which shows that colours are not multiplied by alpha on loading.
    EXPECT_EQ(sprite->pixels(), (std::vector<std::uint8_t>(pixels, pixels + 8)));
    EXPECT_EQ(Resources::loadSprite("Sprites/Tuto02_en"), sprite);
    EXPECT_THROW(Resources::loadSprite("Sprites/bad"), ResourceError);
}

TEST_F(ResourcesTest, DataFilesAreConfinedAndReplacedWhole)
{
    std::string text = "first";
    Resources::writeDataFile("progress/state", std::span(reinterpret_cast<std::uint8_t const*>(text.data()), text.size()));
    text = "second";
    Resources::writeDataFile("progress/state", std::span(reinterpret_cast<std::uint8_t const*>(text.data()), text.size()));
    auto back = Resources::readDataFile("progress/state");
    EXPECT_EQ(std::string(back.begin(), back.end()), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(base / "data" / "progress"), fs::directory_iterator {}), 1); // no temporary left

    EXPECT_THROW(Resources::dataPath("../resources/x"), ResourceError);
    EXPECT_THROW(Resources::dataPath("/tmp/x"), ResourceError);
    EXPECT_THROW(Resources::readDataFile("missing"), ResourceError);
    // This file does not exist yet, and canonical throws on a missing path, so only its folder is
    // resolved here.
    EXPECT_EQ(Resources::dataPath("BRIMDATA"), fs::canonical(base / "data") / "BRIMDATA");

    // A link to a file not made yet is followed when the file is opened for writing (the
    // analytics log is appended that way), so it would create the file wherever it points.
    fs::create_symlink(outside / "planted.txt", base / "data" / "analytics.jsonl");
    // Here the broken link is a folder in the middle of the name, where it could pass for a folder
    // yet to be made.
    fs::create_symlink(outside / "nowhere", base / "data" / "progress" / "folder");
    for (char const* name : { "analytics.jsonl", "progress/folder/state" }) {
        SCOPED_TRACE(name);
        try {
            Resources::dataPath(name);
            ADD_FAILURE() << "accepted";
        } catch (ResourceError const& e) {
            EXPECT_NE(std::string(e.what()).find("broken link"), std::string::npos) << e.what();
        }
    }
}
