/*
 * Checks the older puzzle layouts on their way from XML document to database. readLayoutDocument()
 * turns a document into a plan of layers, the converter scene shows it and lets pieces be dragged,
 * and its export writes the shown places as JSON that parseStoredLayout() can read back. The first
 * tests call the readers directly; the converter tests start the whole app and go through the
 * scene. A further test compares the lines the puzzle board prints with the layout it was built
 * from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "app/Assets/PuzzleLayout.h"
#include "app/Classes/Puzzle/Puzzle_e.h"
#include "app/Classes/Text.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Puzzle/old/LayoutDocument.h"
#include "app/Scenes/Puzzle/old/StoredLayout.h"
#include "app/Scenes/Puzzle/old/scene-puzzle-pieces_bkp.h"
#include "app/common/comp_db.h"
#include "engine/core/Trace.h"
#include "engine/data/Xml.h"
#include "tests/app/components_fixture.h"
#include "tests/app/main_test_platform.h"
#include "tests/app/puzzle_fixture.h"
#include "tests/engine/data/ConsoleCapture.h"

namespace {

using namespace app::puzzle::old;
using Role = DocumentLayer::Role;

using Console = engine::testing::ConsoleCapture;

// The defaults, an offset o of 10 and a height Hc of 486, are the numbers in the expected places
// below. XML that does not parse gives an empty plan, so the caller's check of the layer count
// fails before any layer is read.
DocumentPlan plan(const std::string& xml, float o = 10, float Hc = 486) {
  auto root = engine::parseXml(xml, "test.xml");
  EXPECT_TRUE(root) << xml;
  return root ? readLayoutDocument(*root, o, Hc, "test.xml") : DocumentPlan{};
}

TEST(LayoutDocument, EachKindPlacesItsLayersByItsOwnRule) {
  // Plain: centres, y up from the bottom; blanks or commas alone separate.
  const auto plain = plan(
      "<p><l name='Background' source='b.png'/>"
      "<l name='a' source='a.png' interactive='true' position='100 50' sposition='7,,8'/>"
      "<l name='f1' source='f1.png' position='1, 2'/><l name='f2' source='f2.png' position='3,4'/>"
      "</p>");
  // Four layers go in and three come out: the Background takes no place in the plan, so the
  // indexes below start at layer a.
  ASSERT_EQ(plain.layers.size(), 3u);
  EXPECT_EQ(plain.layers[0].role, Role::Piece);
  EXPECT_FLOAT_EQ(plain.layers[0].at.x, 100);
  // The y axis is turned over and the offset taken off: 50 becomes 486 - 50 - 10 = 426, and the
  // start's 8 becomes 468.
  EXPECT_FLOAT_EQ(plain.layers[0].at.y, 486 - 50 - 10);
  EXPECT_FLOAT_EQ(plain.layers[0].start.y, 486 - 8 - 10);
  EXPECT_EQ(plain.outline, 2u) << "the later fixed layer is the outline";
  EXPECT_FALSE(plain.layers[0].topLeft);

  // Version 3: half points, every layer but the solution and the outline a piece.
  const auto v3 = plan(
      "<p v3='1'><l name='sol' solution='1'/><l name='Shadow' shadow='1' x='20' y='40'/>"
      "<l name='1' interactive='false' tx='300' ty='200' x='10' y='30'/></p>");
  ASSERT_EQ(v3.layers.size(), 3u);
  EXPECT_EQ(v3.layers[0].role, Role::Solution);
  EXPECT_EQ(v3.outline, 1u);
  EXPECT_EQ(v3.layers[2].role, Role::Piece);
  EXPECT_EQ(v3.layers[2].file, "1.png");
  // Half points are halved and y is not turned over: tx 300 gives 150, and ty 200 gives 100 - 10 =
  // 90. The layer is a piece although it says interactive='false', and its file comes from its
  // name because it has no source.
  EXPECT_FLOAT_EQ(v3.layers[2].at.x, 150);
  EXPECT_FLOAT_EQ(v3.layers[2].at.y, 100 - 10);
  EXPECT_FALSE(v3.layers[1].blended);

  // Version 2 (and both): the second child is blended, a skipped Background counting.
  for (const char* attrs : {"v2='1'", "v2='1' v3='1'"}) {
    const auto v2 = plan(std::string("<p ") + attrs +
                         "><l name='Background'/><l name='sol' solution='1' source='s.png' "
                         "position='1,1' x='1' y='1'/></p>");
    // The Background is dropped from the plan yet still counts as the first child, which makes the
    // solution the second and so the blended one. With both version marks set, the version 2 rule
    // holds.
    ASSERT_EQ(v2.layers.size(), 1u) << attrs;
    EXPECT_TRUE(v2.layers[0].blended) << attrs;
    EXPECT_TRUE(v2.layers[0].topLeft) << attrs;
  }
}

TEST(LayoutDocument, ALayerWithBadNumbersOrAPathForAFileIsSkippedWithALine) {
  Console console;
  const auto p = plan(
      "<p><l name='a' source='../../etc/x.png' interactive='true' position='1,2' "
      "sposition='3,4'/>"
      "<l name='b' source='b.png' interactive='true' position='1' sposition='3,4'/>"
      "<l name='c' source='c.png' position='nan, 4'/>"
      "<l name='e' source='e.png' interactive='true' position='1e60,2' sposition='3,4'/>"
      "<l name='d' source='d.png' interactive='true' position='1,2' sposition='3,4'/></p>");
  // Only d is whole. The others have a path that climbs out of the folder, a single number, a nan
  // and a number too large; each is named in brackets on the console, and none stops the layers
  // after it.
  ASSERT_EQ(p.layers.size(), 1u);
  EXPECT_EQ(p.layers[0].name, "d");
  for (const char* n : {"(a)", "(b)", "(c)", "(e)"}) EXPECT_TRUE(console.contains(n)) << n;
  // A version-3 place too large to show is as bad as none.
  const auto v3 = plan(
      "<p v3='1'><l name='Shadow' shadow='1' x='60' y='424'/>"
      "<l name='1' x='480' y='194' tx='1.2e86' ty='424'/><l name='2' x='1' y='2' tx='3' "
      "ty='4'/></p>");
  // Layer 1 goes because of its tx alone, although its other numbers are usable. The shadow stays
  // at index 0, so the remaining piece is at index 1.
  ASSERT_EQ(v3.layers.size(), 2u);
  EXPECT_EQ(v3.layers[1].name, "2");
}

TEST(StoredLayout, ReadsNumbersOrDecimalTextAndSkipsBadPieces) {
  Console console;
  const auto layout = parseStoredLayout(
      R"({"shadow":{"source":"Assets/a/S.png","x":"240.5","y":250},"pieces":[
           {"source":"Assets/a/1.png","tx":1,"ty":2,"x":" 3 ","y":4},
           {"source":"/etc/passwd","tx":1,"ty":2,"x":3,"y":4},
           {"source":"Assets/a/3.png","tx":"1e999","ty":2,"x":3,"y":4},
           {"source":"Assets/a/4.png","tx":1,"ty":2,"x":3}]})",
      "apple");
  ASSERT_TRUE(layout);
  EXPECT_DOUBLE_EQ(layout->shadow.x, 240.5);
  // A bad piece is left out without failing the layout. Here those are an absolute path, a number
  // that overflows and a missing y; the first piece stays, the blanks around its \" 3 \" being
  // ignored.
  ASSERT_EQ(layout->pieces.size(), 1u);
  EXPECT_DOUBLE_EQ(layout->pieces[0].x, 3);
  EXPECT_TRUE(console.contains("apple"));
  const auto again = parseStoredLayout(storedLayoutJson(*layout), "apple");
  ASSERT_TRUE(again);
  EXPECT_EQ(storedLayoutJson(*again), storedLayoutJson(*layout)) << "a round trip";
  // Without a usable shadow there is no layout at all, unlike a bad piece, which costs only
  // itself.
  for (const char* bad : {"", "[]", "{\"pieces\":[]}", "{\"shadow\":{\"source\":\"a.txt\"}}"})
    EXPECT_FALSE(parseStoredLayout(bad, "apple")) << bad;
}

TEST(LayoutEditor, PrintingTheBoardAsOpenedGivesBackItsLayout) {
  comptest::Components c;
  auto board = app::Puzzle_e::construct(*c.ctx, "07");
  ASSERT_TRUE(board);
  // layoutLines() prints where the pieces are now, so they are first put on their starting places
  // to match the sx and sy of the layout.
  for (auto& p : board->pieces()) {  // every piece as it waits
    p->x = p->start_x;
    p->y = p->start_y;
  }
  const std::string lines = board->layoutLines();
  const auto layout = app::completePuzzle(c.p.files, c.p.resources, "30");
  ASSERT_TRUE(layout);
  for (const app::LayoutEntry& e : layout->entries) {
    // An entry without a start is not a waiting piece and has no line to look for.
    if (!e.sx) continue;
    // The expected numbers go through the app's own number formatting, because the lines are
    // compared as text.
    auto t = [](double v) { return app::Text::textOf(v); };
    const std::string line = "name=\"" + e.name + "\", sx=\"" + t(*e.sx) + "\", sy=\"" + t(*e.sy) +
                             "\", x=\"" + t(e.x) + "\", y=\"" + t(e.y) + "\", w=\"" + t(e.w) +
                             "\", h=\"" + t(e.h) + "\"";
    EXPECT_NE(lines.find(line), std::string::npos) << line << "\nin\n" << lines;
  }
}

// The converter opened on a fresh data folder.
struct Converter {
  // The platform is declared before the context so that it is destroyed after it; the app runs on
  // it until then.
  apptest::TestPlatform tp;
  std::unique_ptr<app::AppContext> ctx;
  explicit Converter(const std::string& document = {}) {
    tp.platform.firstScene = app::scene::puzzle::old::pieces_bkp;
    ctx = app::start(tp.platform);
    if (!document.empty()) {
      // The scene has already opened with its default document, so the choice is put into the
      // module's memory and the scene is left and entered again to read it. An empty name keeps
      // the default.
      ctx->modules.of<LayoutConverterMemory>().document = document;
      ctx->director->jumpToScene(app::scene::landing);
      ctx->director->jumpToScene(app::scene::puzzle::old::pieces_bkp);
    }
    tp.runtime.step(1900);
  }
  ScenePuzzlePiecesBkp& scene() {
    // Needs the converter scene to exist: the cast gives null for anything else, and the result is
    // dereferenced unchecked.
    return *dynamic_cast<ScenePuzzlePiecesBkp*>(
        ctx->scenes.scene(app::scene::puzzle::old::pieces_bkp));
  }
};

TEST(LayoutConverter, TheExportWritesTheNewStartsAndKeepsThePlaces) {
  // The default document, a plain one and a version 2 one: the export must keep its promise
  // whichever rule placed the layers.
  for (const char* doc : {"", "Assets/Pelmo/images/armchair/armchair-plain.xml",
                          "Assets/Pelmo/images/armchair/armchair-v2.xml"}) {
    Converter c(doc);
    auto& s = c.scene();
    ASSERT_EQ(s.pieces().size(), 5u) << doc;
    // Taken before the drag, as the measure for what moved and what did not.
    const StoredLayout before = s.layoutNow();
    auto& p = *s.pieces()[1];
    const engine::Vec2 at = puzzletest::grabPoint(c.tp.runtime, p);
    apptest::drag(c.tp.runtime, at.x, at.y, at.x + 40, at.y - 30);
    apptest::tap(c.tp.runtime, 10, 10);  // the export square's corner
    const auto stored = c.ctx->modules.of<app::Db>().get_value("armchair");
    ASSERT_TRUE(stored) << doc;
    const auto after = parseStoredLayout(*stored, "armchair");
    ASSERT_TRUE(after && after->pieces.size() == 5u) << doc;
    // The drag of (40, -30) must appear unchanged in the stored start, while the piece's target
    // and the starts of the other pieces stay as they were.
    EXPECT_NEAR(after->pieces[1].x, before.pieces[1].x + 40, 0.01) << doc;
    EXPECT_NEAR(after->pieces[1].y, before.pieces[1].y - 30, 0.01) << doc;
    EXPECT_NEAR(after->pieces[1].tx, before.pieces[1].tx, 0.01) << doc;
    EXPECT_NEAR(after->pieces[0].x, before.pieces[0].x, 0.01) << doc;
    EXPECT_EQ(after->shadow.source, "Assets/Pelmo/images/armchair/Shadow.png") << doc;
  }
}

TEST(LayoutConverter, WritesThePuzzlesLayoutModuleToTheConsole) {
  Console console;
  Converter c;
  const auto& l = console.lines;
  const auto head = std::find(l.begin(), l.end(), "Assets/Pelmo/Puzzles/armchair/armchair.json:");
  ASSERT_NE(head, l.end());
  // The module as it is: its records in their order, their values as text.
  const std::vector<std::string> first(head + 1, head + 9);
  // The eight lines after the heading are the start of the list and its whole first record.
  // Numbers are in quotes because the module holds them as text.
  EXPECT_EQ(first,
            (std::vector<std::string>{"list: {", "  [1] => table: {", "    [name] => \"Solution\"",
                                      "    [x] => \"672\"", "    [y] => \"448\"",
                                      "    [w] => \"704\"", "    [h] => \"640\"", "  }"}));
  EXPECT_NE(std::find(head, l.end(), "    [name] => \"5\""), l.end());
}

TEST(LayoutConverter, NumbersAreWrittenAsTheyAreShown) {
  // The armchair's outline stands at (60, 424) half points, 47 up: its centre
  // is (118, 245), and the text says so, without a rounding error's digits.
  Converter c;
  ASSERT_TRUE(c.scene().exportLayout());
  const std::string stored = *c.ctx->modules.of<app::Db>().get_value("armchair");
  EXPECT_NE(stored.find("\"x\":118,\"y\":245}"), std::string::npos) << stored;
  // Six or more decimals would betray a float widened to double, as 10.1f becomes 10.10000038.
  EXPECT_FALSE(std::regex_search(stored, std::regex("[0-9]\\.[0-9]{6,}"))) << stored;
  // A float of the scene is written by its shortest text.
  ShownItem piece{"a.png", 10.1f, 0.3f, 1, 1, 7.7f, 2.9f};
  // The first two numbers of an item come out as x and y and its last two as tx and ty; the pair
  // between them is not written.
  const std::string json = storedLayoutJson(
      exportLayout(DocumentKind::Plain, {"s.png", 1.1f, 2.2f, 0, 0, 0, 0}, {piece}));
  EXPECT_EQ(json,
            "{\"shadow\":{\"source\":\"s.png\",\"x\":1.1,\"y\":2.2},"
            "\"pieces\":[{\"source\":\"a.png\",\"tx\":7.7,\"ty\":2.9,\"x\":10.1,\"y\":0.3}]}");
}

TEST(LayoutConverter, WhenTheDatabaseCannotBeWrittenTheLayoutIsPrinted) {
  Converter c;
  // A folder where the copy of the database should go: nothing can be written.
  std::filesystem::create_directories(c.tp.data.path / app::Db::kCopy);
  Console console;
  // The export reports the failed store through its result, and the JSON goes to the console
  // instead, so the arranged layout can still be copied from there.
  EXPECT_FALSE(c.scene().exportLayout());
  EXPECT_TRUE(console.contains("write error!"));
  EXPECT_TRUE(console.contains("\"pieces\":[{\"source\":\"Assets/Pelmo/images/armchair/1.png\""));
}

}  // namespace
