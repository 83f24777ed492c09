/*
 * Drives the jigsaw's settings dialog by touch and checks what it shows, what it stores and what
 * the running app then uses. The fixture starts the app, builds the dialog on its context and puts
 * it on the stage, so touches sent through the runtime's input reach its rows. Visible state is
 * boiled down to short strings, which the tests compare with the preferences and the context's
 * settings.
 */
#include <gtest/gtest.h>

#include "app/Classes/Jigsaw/Settings.h"
#include "jigsaw_fixture.h"

using namespace jigsawtest;

namespace {

const char* kOptionKeys[] = {"overlay", "border", "autosnap", "hint"};

// The base is complete before the dialog is built, so values stored by `before` are already there
// when the dialog reads its state.
struct Dialog : Play {
  std::shared_ptr<jigsaw::Settings> dialog;
  explicit Dialog(std::function<void(apptest::TestPlatform&)> before = {})
      : Play(std::move(before)) {
    dialog = jigsaw::Settings::construct(*ctx);
    tp.runtime.stage().insert(dialog);
  }
  // Joins the values of all lit rows, so two lit at once would give "4x45x4" and fail a comparison
  // with "5x4".
  std::string highlighted() const {
    std::string out;
    for (const auto& r : dialog->sizeRows)
      if (r->highlight->isVisible) out += r->value;
    return out;
  }
  std::string boxes() const {  // "1010": overlay, border, autosnap, hint
    std::string out;
    // A row showing both pictures, or neither, counts as 0.
    for (const auto& r : dialog->optionRows)
      out += r->boxOn->isVisible && !r->boxOff->isVisible ? "1" : "0";
    return out;
  }
  // The centre is taken once, so the release lands exactly where the press did even if the press
  // changes the row's bounds.
  void tapOn(const engine::DisplayObject& o) {
    const engine::Vec2 c = centre(o.contentBounds());
    touch(engine::TouchPhase::Began, c);
    touch(engine::TouchPhase::Ended, c);
  }
  SizeRow& size(const std::string& v) {
    for (auto& r : dialog->sizeRows)
      if (r->value == v) return *r;
    throw std::runtime_error("no row " + v);
  }
  OptionRow& option(const std::string& o) {
    for (auto& r : dialog->optionRows)
      if (r->option == o) return *r;
    throw std::runtime_error("no row " + o);
  }
};

}  // namespace

TEST(JigsawSettings, OpensOnTheStoredGridAndOptions) {
  Dialog fresh;
  EXPECT_EQ(fresh.highlighted(), "3x3");
  EXPECT_EQ(fresh.boxes(), "1111") << "all on when nothing is stored";
  // Overlay and autosnap are left unstored and stay on, which gives "1010" in row order.
  Dialog stored([](apptest::TestPlatform& tp) {
    tp.store("selected_size", engine::Value("5x4"));
    tp.store("border", engine::Value(false));
    tp.store("hint", engine::Value(false));
  });
  EXPECT_EQ(stored.highlighted(), "5x4");
  EXPECT_EQ(stored.boxes(), "1010");
  EXPECT_EQ(stored.ctx->settings.selected_size.label, "5x4");
}

// Every change is stored at once and applied to the globals; only the row
// released last is highlighted; after a restart the app reads them back.
TEST(JigsawSettings, ChoicesAreStoredAtOnceAndReadBackAfterARestart) {
  Dialog d;
  d.tapOn(d.size("4x4"));
  d.tapOn(d.size("5x4"));
  EXPECT_EQ(d.highlighted(), "5x4");
  EXPECT_EQ(d.tp.preferences.get("selected_size").asString(), "5x4");
  EXPECT_EQ(d.ctx->settings.selected_size.x, 5);
  EXPECT_EQ(d.ctx->settings.selected_size.y, 4);
  // One tap turns overlay and autosnap off, two bring hint back on, and border is untouched:
  // "0101".
  d.tapOn(d.option("overlay"));
  d.tapOn(d.option("hint"));
  d.tapOn(d.option("hint"));
  d.tapOn(d.option("autosnap"));
  EXPECT_EQ(d.boxes(), "0101");
  EXPECT_FALSE(d.ctx->settings.config.overlay);
  EXPECT_TRUE(d.ctx->settings.config.hint);
  EXPECT_FALSE(d.ctx->settings.config.autosnap);
  EXPECT_TRUE(d.tp.preferences.get("overlay").isBool());
  EXPECT_FALSE(d.tp.preferences.get("overlay").asBool());

  // The second Preferences object reads the file, so the values must be written out first.
  ASSERT_TRUE(d.tp.preferences.flush());
  engine::Preferences disk(d.tp.preferences.file());
  // The restarted app has a test platform of its own, so the saved values are carried over by
  // hand.
  Play restarted([&](apptest::TestPlatform& tp) {
    tp.store("selected_size", disk.get("selected_size"));
    for (const char* k : kOptionKeys) tp.store(k, disk.get(k));
  });
  EXPECT_EQ(restarted.ctx->settings.selected_size.label, "5x4");
  EXPECT_FALSE(restarted.ctx->settings.config.overlay);
  EXPECT_TRUE(restarted.ctx->settings.config.border);
  EXPECT_FALSE(restarted.ctx->settings.config.autosnap);
  EXPECT_TRUE(restarted.ctx->settings.config.hint);
}

// Only a release over a row counts; a touch released outside every row
// changes nothing, and nothing behind the dialog hears any of it.
TEST(JigsawSettings, OnlyAReleaseOnARowCountsAndTheBackdropTakesTheRest) {
  Dialog d;
  int behind = 0;
  d.tp.runtime.events().add("touch", [&](engine::Event&) {
    ++behind;
    return false;
  });
  const engine::Vec2 row = centre(d.size("4x3").contentBounds());
  d.touch(engine::TouchPhase::Began, row);
  d.touch(engine::TouchPhase::Ended, {row.x, row.y + 200});
  d.touch(engine::TouchPhase::Began, {5, 5});
  d.touch(engine::TouchPhase::Ended, {5, 5});
  // Pressed on the row but released 300 units left and 150 down, so border must stay on.
  const engine::Vec2 box = centre(d.option("border").contentBounds());
  d.touch(engine::TouchPhase::Began, box);
  d.touch(engine::TouchPhase::Moved, {box.x, box.y + 150});
  d.touch(engine::TouchPhase::Ended, {box.x - 300, box.y + 150});
  EXPECT_EQ(d.highlighted(), "3x3");
  EXPECT_EQ(d.boxes(), "1111");
  EXPECT_FALSE(d.tp.preferences.has("selected_size"));
  // Compared before the close button is tapped, so it covers just the seven touches above.
  EXPECT_EQ(behind, 0);
  int closed = 0;
  d.dialog->addEventListener("onClose", [&](engine::Event&) {
    ++closed;
    return true;
  });
  d.tapOn(*d.dialog->closeButton);
  EXPECT_EQ(closed, 1);
}
