/*
 * Runs the art builder on the shipped content, on a small test picture and on a made-up room of
 * one item, and checks the count, sizes, colours, placement and inner references of what it
 * derives. Functions are called directly where the returned text or a thrown ArtError is examined,
 * and through the command-line tool where the exit status and the files left on disk matter. Tests
 * that write use temporary folders named after the process and emptied before use. The room
 * fixture holds its table as text, so a test can break one spot and build again.
 */
#include "art/ArtBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace tools::art {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A file that cannot be opened gives an empty string and no error, so a missing picture shows up
// as a failed comparison. Binary mode keeps the bytes as they are for the exact comparisons.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes missing parent folders first, since a stream does not. The stream is a temporary, so the
// file is closed and complete when the function returns.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Empties the folder as well as creating it, so two folders used at once in a test need different
// names, or the second call wipes the first.
fs::path TempFolder(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / ("lumo-art-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Every url(#id) of a picture names an id defined in it; composing pieces must keep the two in step.
void ExpectReferencesResolve(const std::string& path, const std::string& svg) {
    // All ids are gathered before any reference is looked up, so a reference may stand ahead of
    // its definition. An id that nothing refers to is not reported.
    std::set<std::string> ids;
    // The space before id keeps the pattern from matching inside a longer attribute name that ends
    // in those letters. Being static, the patterns are compiled once although the function runs
    // for each picture.
    static const std::regex id(R"re( id="([^"]+)")re"), url(R"re(url\(#([^)]+)\))re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), id); it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(ids.insert((*it)[1]).second) << path << " defines " << (*it)[1] << " twice";
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), url); it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(ids.contains((*it)[1])) << path << " refers to the undefined " << (*it)[1];
}

TEST(ArtBuilderTest, TheShippedArtBuildsCompletelyAndAlikeOnEveryRunAndTheBuildInstallsIt) {
    fs::path source = LUMO_SOURCE_CONTENT;
    auto first = DerivedArt(source);
    EXPECT_EQ(first, DerivedArt(source));

    std::map<std::string, int> perFolder;
    for (const auto& [path, svg] : first) {
        // Counts by the name of the nearest folder alone, so the options folders of different
        // rooms add up to one total: 3 * 8 * 3 = 72.
        perFolder[fs::path(path).parent_path().filename().string()]++;
        SvgPicture picture = ParseSvg(path, svg);
        ExpectReferencesResolve(path, svg);
        if (path.starts_with("themes/thumbs/")) {
            EXPECT_EQ(picture.width, 234) << path;
            EXPECT_EQ(picture.height, 506) << path;
        }
        if (path.find("/options/") != std::string::npos) {
            EXPECT_EQ(picture.width, 220) << path;
        }
    }
    EXPECT_EQ(perFolder["thumbs"], 24);
    EXPECT_EQ(perFolder["plants"], 24);  // six plants in four stages
    EXPECT_EQ(perFolder["tiles_gold"], 58);
    EXPECT_EQ(perFolder["options"], 3 * 8 * 3);  // three placement rooms of eight items with three options
    int renders = 0;
    for (const auto& [path, svg] : first)
        renders += path.ends_with("/default_render.svg");
    EXPECT_EQ(renders, 6);

    // The build ran the builder into the content folder the game loads.
    for (const auto& [path, svg] : first)
        ASSERT_EQ(Read(fs::path(LUMO_CONTENT_DIR) / "art" / path), svg) << path;

    // Written twice, byte for byte the same; what an earlier build left in a derived folder goes.
    fs::path out = TempFolder("out");
    // Two leftovers with opposite fates: the picture in tiles_gold must be removed, while the one
    // in art/plants must survive with its text unchanged.
    Write(out / "art/tiles_gold/Plum.svg", "<svg/>");
    Write(out / "art/plants/jade_plant_1.svg", "kept");
    BuildArt(source, out);
    EXPECT_FALSE(fs::exists(out / "art/tiles_gold/Plum.svg"));
    EXPECT_EQ(Read(out / "art/plants/jade_plant_1.svg"), "kept");
    std::string once = Read(out / "art/rooms/room1/default_render.svg");
    // The second run writes over the output of the first, so it also shows that files already in
    // place do not hinder a build.
    BuildArt(source, out);
    EXPECT_EQ(Read(out / "art/rooms/room1/default_render.svg"), once);
    fs::remove_all(out);
}

TEST(ArtBuilderTest, DerivedColoursFollowTheirRules) {
    // Lists colours in document order, but only those written as six lower-case digits. "none" is
    // passed over, and so is a short or upper-case colour, which makes the count come out wrong if
    // the builder leaves one in that form.
    auto colours = [](const std::string& svg) {
        std::vector<std::string> found;
        static const std::regex colour(R"re((?:fill|stroke|stop-color)="(#[0-9a-f]{6})")re");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), colour); it != std::sregex_iterator(); ++it)
            found.push_back((*it)[1]);
        return found;
    };
    // Holds three colours, in this order: white, #111 in short form and #3A2A1A in upper case. The
    // second path's fill of "none" is not a colour, so a repainted copy should list exactly three,
    // at positions 0 to 2.
    SvgPicture picture = ParseSvg(
        "test.svg",
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128"><path d="M0 0" )svg"
        R"svg(fill="#ffffff" stroke="#111" stroke-width="2"/><path d="M1 1" fill="none" stroke="#3A2A1A"/></svg>)svg");

    // Locked: the calendar's blue-grey, light for white and dark for near-black.
    EXPECT_THAT(colours(Locked(picture)), ::testing::ElementsAre("#dee2e9", "#abafb6", "#b0b4bb"));
    // Golden: white highlights stay white, the darkest colours become the ramp's deep brown, and a sparkle
    // is added on top.
    std::string golden = Golden(picture);
    // Only a subset is asked for because the sparkle brings colours of its own.
    EXPECT_THAT(colours(golden), ::testing::IsSupersetOf({"#ffffff", "#4a2800", "#fffbe8"}));
    // The sparkle comes after the drawing, so position 1 is still the first path's stroke, once
    // #111.
    EXPECT_EQ(colours(golden)[1], "#4a2800");
    EXPECT_THAT(golden, HasSubstr("fill=\"none\""));
    // A thumbnail is the same drawing at a fifth of the size.
    EXPECT_THAT(Thumbnail(picture), HasSubstr(R"svg(width="26" height="26" viewBox="0 0 128 128")svg"));

    // The game's modulation: each channel times the option's colour, as bytes.
    struct Case {
        Rgb colour, by, painted;
    };
    // Each channel is colour * option / 255, rounded to the nearest byte. For 238 by 244 that is
    // 227.7, so 228; for 138 by 210 it is 113.6, so 114. White as the option changes nothing and
    // black gives 0.
    for (const auto& c : std::vector<Case>{{{255, 255, 255}, {244, 210, 122}, {244, 210, 122}},
                                           {{238, 238, 238}, {244, 210, 122}, {228, 196, 114}},
                                           {{138, 138, 138}, {244, 210, 122}, {132, 114, 66}},
                                           {{18, 52, 86}, {255, 255, 255}, {18, 52, 86}},
                                           {{200, 100, 0}, {0, 0, 0}, {0, 0, 0}}})
        EXPECT_EQ(Modulate(c.colour, c.by), c.painted) << Hex(c.colour) << " by " << Hex(c.by);
}

// A placement room of one item: a chair drawn in white, a second chair whose picture has its view box at
// its own place on the canvas, far to the right, and a cushion child in its own colours, drawn
// smaller than its rectangle.
class RoomArtTest : public ::testing::Test {
protected:
    // The bad-input test calls this again for each of its cases, so it has to restore everything:
    // the folder is emptied and refilled, and the table text is assigned afresh.
    void SetUp() override {
        root_ = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        Write(art() / "rooms/backdrop.svg",
              R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1170" height="1560" viewBox="0 0 1170 1560">)svg"
              R"svg(<defs><linearGradient id="g1"><stop offset="0" stop-color="#f0e0d0"/></linearGradient></defs>)svg"
              R"svg(<rect width="1170" height="1560" fill="url(#g1)"/></svg>)svg");
        // The gradient is called g1 here as in the backdrop. Both end up in the default render,
        // where the ids must be told apart or the picture would define g1 twice.
        Write(art() / "rooms/chair.svg",
              R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200" viewBox="0 0 100 200"><defs>)svg"
              R"svg(<linearGradient id="g1"><stop offset="0" stop-color="#ffffff"/></linearGradient></defs>)svg"
              R"svg(<rect width="100" height="200" fill="url(#g1)" stroke="#8a8a8a"/></svg>)svg");
        // The view box starts at x = 600 and the drawing is moved by 600 as well, so the chair
        // fills its picture. Composing it has to take those 600 off again.
        Write(art() / "rooms/chair_right.svg",
              R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200" viewBox="600 0 100 200">)svg"
              R"svg(<g transform="translate(600 0)"><rect width="100" height="200" fill="#eeeeee"/></g></svg>)svg");
        // Drawn at 30 by 12 but placed in a rectangle of 50 by 20, so both directions stretch by
        // the same 50 / 30 = 20 / 12 = 1.66667.
        Write(art() / "rooms/cushion.svg",
              R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="12" viewBox="0 0 30 12">)svg"
              R"svg(<rect width="30" height="12" fill="#c03040"/></svg>)svg");
        // The values are indexed by piece, then option, then channel: two pieces with two colours
        // each, in the order of mainColors. The cushion is a child and has no entry, so it is not
        // repainted. Colours are fractions of 255: 0.957, 0.824 and 0.478 give 244, 210 and 122,
        // which is #f4d27a.
        table_ = R"svg({"roomList": [{"RoomId": 1, "isNewRoom": true,
            "RoomDefaultRender": "rooms/room1/default_render.svg",
            "DecorRoomPrefab": {"size": [1170, 1560], "backdrop": "rooms/backdrop.svg",
              "decorRoomData": {"decorObjectList": [{"id": "Room1-01",
                "mainColors": [{"color": [0.957, 0.824, 0.478, 1.0], "sprite": "rooms/room1/options/room1_01_option0.svg"},
                               {"color": [1.0, 1.0, 1.0, 1.0], "sprite": "rooms/room1/options/room1_01_option1.svg"}],
                "decorObjectColorDictionary": {
                  "keys": [{"sprite": "rooms/chair.svg", "rect": [200, 900, 100, 200],
                            "children": [{"sprite": "rooms/cushion.svg", "rect": [225, 1000, 50, 20]}]},
                           {"sprite": "rooms/chair_right.svg", "rect": [800, 900, 100, 200]}],
                  "values": [[[0.957, 0.824, 0.478, 1.0], [1.0, 1.0, 1.0, 1.0]],
                             [[0.957, 0.824, 0.478, 1.0], [1.0, 1.0, 1.0, 1.0]]]}}]}}}]})svg";
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path art() const { return root_ / "art"; }
    // Reads the table text at the time of the call, so changes made to it or to the pictures
    // beforehand take effect.
    std::map<std::string, std::string> Build() const { return RoomPictures(art(), "rooms.json", table_); }

    fs::path root_;
    std::string table_;
};

TEST_F(RoomArtTest, PickerPicturesAndTheDefaultRenderAreComposedAsTheGameDrawsTheRoom) {
    auto pictures = Build();
    // One picture for each of the two options, and the default render.
    ASSERT_EQ(pictures.size(), 3u);
    const std::string& gold = pictures.at("rooms/room1/options/room1_01_option0.svg");
    const std::string& plain = pictures.at("rooms/room1/options/room1_01_option1.svg");
    for (const auto& [path, svg] : pictures)
        ExpectReferencesResolve(path, svg);

    // The piece is painted by the option, its child keeps its own colours; white leaves a piece as drawn.
    EXPECT_THAT(gold, HasSubstr(R"svg(stop-color="#f4d27a")svg"));
    // The chair's #8a8a8a is 138 in each channel; times 244, 210 and 122 over 255 it becomes 132,
    // 114 and 66, in hex 84, 72 and 42.
    EXPECT_THAT(gold, HasSubstr(R"svg(stroke="#847242")svg"));
    EXPECT_THAT(gold, HasSubstr(R"svg(fill="#e4c472")svg"));
    EXPECT_THAT(gold, HasSubstr(R"svg(fill="#c03040")svg"));
    EXPECT_THAT(plain, HasSubstr(R"svg(stop-color="#ffffff")svg"));
    // The far chair is drawn 10 units right of the first, its view box's origin taken off; the square
    // frame is a tenth larger than the pair.
    EXPECT_THAT(gold, HasSubstr(R"svg(<g transform="translate(200 900)">)svg"));
    // A picture drawn smaller than its rectangle is stretched over it, as the game stretches it.
    EXPECT_THAT(gold, HasSubstr(R"svg(<g transform="translate(225 1000) scale(1.66667 1.66667) translate(0 0)">)svg"));
    // The first chair ends at 200 + 100 = 300, the gap of 10 puts the second at 310, and taking
    // off its view box origin of 600 leaves -290.
    EXPECT_THAT(gold, HasSubstr(R"svg(<g transform="translate(-290 900)"><g transform="translate(600 0)">)svg"));
    // The pair spans 200 to 410 across and 900 to 1100 down. The longer side, 210, grows by a
    // tenth to 231, and centring that square on (305, 1000) puts its corner at 305 - 115.5 = 189.5
    // and 1000 - 115.5 = 884.5.
    EXPECT_THAT(gold, HasSubstr(R"svg(width="220" height="220" viewBox="189.5 884.5 231 231")svg"));

    // The default render keeps the room's own layout, over the backdrop, in the snapshot's band.
    const std::string& render = pictures.at("rooms/room1/default_render.svg");
    // The band runs from 361 to 1239 of the room's 1560 units, at its full width, and is drawn at
    // half size: 1170 / 2 = 585 and 878 / 2 = 439.
    EXPECT_THAT(render, HasSubstr(R"svg(width="585" height="439" viewBox="0 361 1170 878")svg"));
    EXPECT_THAT(render, HasSubstr(R"svg(<defs><linearGradient id="p0g1")svg"));
    EXPECT_THAT(render, HasSubstr(R"svg(<g transform="translate(200 900)">)svg"));
    // In the room the second chair stays at 800, and 800 - 600 = 200 happens to equal the first
    // chair's offset. The inner shift by 600 has to be part of the expected text, or the first
    // chair alone would satisfy it.
    EXPECT_THAT(render, HasSubstr(R"svg(<g transform="translate(200 900)"><g transform="translate(600 0)">)svg"));
    // The render shows the room in its first option: #eeeeee painted with the gold colour.
    EXPECT_THAT(render, HasSubstr(R"svg(fill="#e4c472")svg"));
}

// Each case makes one fault, either in the table's text or in one picture, and expects an ArtError
// whose file, key and rule contain the given texts. They are matched as parts, so the full key
// path may be longer.
TEST_F(RoomArtTest, BadInputStopsTheBuildNamingTheFileTheKeyAndTheRule) {
    struct Case {
        const char* what;
        std::string from, to;        // in the table; empty: the table as it is
        std::string picture, drawn;  // a picture written over a piece
        std::string file, key, rule;
    };
    const std::string values = "decorObjectList[0].decorObjectColorDictionary.values";
    const std::vector<Case> cases = {
        {"a missing piece", "rooms/cushion.svg", "rooms/pillow.svg", "", "", "rooms.json", ".children[0].sprite",
         "\"rooms/pillow.svg\" is not in the art folder"},
        {"a colour out of range", "[0.957, 0.824, 0.478, 1.0], [1.0", "[0.957, 1.5, 0.478, 1.0], [1.0", "", "",
         "rooms.json", values + "[0][0][1]", "outside 0 to 1"},
        {"a faded colour", "[1.0, 1.0, 1.0, 1.0]]]", "[1.0, 1.0, 1.0, 0.5]]]", "", "", "rooms.json",
         values + "[1][1][3]", "never faded"},
        {"a colour list short of an option", "[[0.957, 0.824, 0.478, 1.0], [1.0, 1.0, 1.0, 1.0]],",
         "[[0.957, 0.824, 0.478, 1.0]],", "", "", "rooms.json", values + "[0]", "1 colours for 2 options"},
        {"a piece without a rectangle", R"svg("rect": [800, 900, 100, 200])svg", R"svg("rect": [800, 900, 0, 200])svg",
         "", "", "rooms.json", "keys[1].rect", "no width"},
        {"a picture path leaving the art folder", "rooms/room1/options/room1_01_option1.svg", "../option1.svg", "", "",
         "rooms.json", "mainColors[1].sprite", "inside the art folder"},
        {"a colour the builder cannot read", "", "", "rooms/chair.svg",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200"><rect fill="rgb(1,2,3)"/></svg>)svg",
         "chair.svg", "fill=\"rgb(1,2,3)\"", "not a colour the art builder can repaint"},
        {"a colour in a style", "", "", "rooms/chair.svg",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200"><rect style="fill:#fff"/></svg>)svg",
         "chair.svg", "style=", "never in a style"},
        {"a picture without a size", "", "", "rooms/chair.svg",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg"></svg>)svg", "chair.svg", "svg width", "is missing"},
    };
    for (const auto& c : cases) {
        // Undoes the fault of the case before, which would otherwise stay in the table or on disk
        // and could be the one reported.
        SetUp();
        if (!c.from.empty()) {
            auto at = table_.find(c.from);
            // If the table's text changes and a case no longer finds its spot, the test stops here
            // and does not go on to build an unbroken table.
            ASSERT_NE(at, std::string::npos) << c.what;
            // Only the first match is replaced, so the searched text must be long enough to hit
            // the intended place. "[1.0, 1.0, 1.0, 1.0]]]" with its three brackets, for instance,
            // fits only the last colour, values[1][1].
            table_.replace(at, c.from.size(), c.to);
        }
        if (!c.picture.empty()) Write(art() / c.picture, c.drawn);
        try {
            Build();
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ArtError& error) {
            EXPECT_THAT(error.file, HasSubstr(c.file)) << c.what;
            EXPECT_THAT(error.key, HasSubstr(c.key)) << c.what;
            EXPECT_THAT(error.rule, HasSubstr(c.rule)) << c.what;
        }
    }
}

TEST(ArtBuilderTest, TheTablesCheckAgainstTheSourcesAloneCountingTheBuiltPictures) {
    // Only the source folder is passed, so tables naming derived pictures have to pass without a
    // built art folder to look in.
    std::string command = std::string(LUMO_TOOLS) + " check-tables " + LUMO_SOURCE_CONTENT;
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(ArtBuilderTest, ACommittedCopyOfADerivedPictureStopsTheBuildToolAndWritesNothing) {
    fs::path source = TempFolder("committed"), out = TempFolder("committed-out");
    // The macro is joined to "/art" by the compiler, so it has to be a string literal and not a
    // variable.
    fs::copy(LUMO_SOURCE_CONTENT "/art", source / "art", fs::copy_options::recursive);
    fs::copy(LUMO_SOURCE_CONTENT "/tables", source / "tables", fs::copy_options::recursive);
    // Puts a file at the path where the builder would make the thumbnail of bg_3.
    Write(source / "art/themes/thumbs/bg_3.svg", Read(source / "art/themes/bg_3.svg"));
    // The shell opens errors.txt before the tool starts, so the output folder must exist by then;
    // TempFolder has created it. That is also why the last check looks for out/art and not for an
    // empty folder.
    std::string command = std::string(LUMO_TOOLS) + " build-art " + source.string() + " " + out.string() + " 2> " +
                          (out / "errors.txt").string();
    // std::system returns a status whose layout depends on the platform, so the test asks only
    // that it is not zero.
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_THAT(Read(out / "errors.txt"),
                HasSubstr("art/themes/thumbs/bg_3.svg: (file): is made by the art builder; delete it from content/"));
    EXPECT_FALSE(fs::exists(out / "art"));
    fs::remove_all(source);
    fs::remove_all(out);
}

}  // namespace
}  // namespace tools::art
