// The atlas and skeleton readers: what they read, and the files they refuse.
#include "SkeletonFixture.h"
#include "engine/skeleton/SkeletonFiles.h"

namespace engine::testing {
namespace {

// The text mixes what the reader must take: blank lines before pages, keys with and without indent
// or spaces, and the harmless "format" and "rotate: false".
TEST(AtlasReader, ReadsPagesAndRegionsAsFractionsOfTheirPage) {
  std::string error;
  auto atlas = Atlas::parse(
      "\na.png\nsize: 100, 50\nformat: RGBA8888\none\n  rotate: false\n  xy: 10, 5\n  size: 20, "
      "10\n"
      "\nb.png\nsize: 10,10\ntwo\nxy:0,0\nsize:10,10\n",
      &error);
  ASSERT_TRUE(atlas) << error;
  ASSERT_EQ(atlas->pages().size(), 2u);
  EXPECT_EQ(atlas->pages()[1].name, "b.png");
  const AtlasRegion& two = atlas->regions()[static_cast<size_t>(atlas->find("two"))];
  // A region belongs to the page header last read before it, and page is the index of that page,
  // counted from 0.
  EXPECT_EQ(two.page, 1);
  const Bounds uv = atlas->uv(atlas->regions()[static_cast<size_t>(atlas->find("one"))]);
  // On the 100 x 50 page, left is 10/100 and top 5/50, both 0.1; right is (10 + 20)/100 and bottom
  // (5 + 10)/50, both 0.3.
  EXPECT_EQ(uv, (Bounds{0.1f, 0.1f, 0.3f, 0.3f}));
  // An unknown name gives -1, so a result must be known to be found before it is cast to an index,
  // as above.
  EXPECT_EQ(atlas->find("three"), -1);
}

TEST(AtlasReader, RefusesWhatItCannotDraw) {
  struct Case {
    const char* text;
    // A piece of the expected message, not all of it.
    const char* why;
  };
  // Each text is meant to break one rule, so that the message shows which check refused it. In the
  // third, the region starts at x 4 and is 8 wide, so it ends at 12 on a page of 8.
  const Case cases[] = {
      {"", "no page"},
      {"a.png\nr\n  xy: 0, 0\n  size: 1, 1\n", "page without a size"},
      {"a.png\nsize: 8, 8\nr\n  xy: 4, 4\n  size: 8, 1\n", "outside its page"},
      {"a.png\nsize: 8, 8\nr\n  size: 1, 1\n", "needs xy and size"},
      {"a.png\nsize: 8, 8\nr\n  rotate: true\n  xy: 0, 0\n  size: 1, 1\n", "rotated"},
      {"a.png\nsize: 8, 8\nr\n  xy: 0, 0\n  size: 1, 1\nr\n  xy: 0, 0\n  size: 1, 1\n", "twice"},
      {"a.png\nsize: 8, 8\nr\n  xy: 0, x\n  size: 1, 1\n", "bad xy"},
      {"a.png\nsize: 8, 8\nr\n  xy: -1, 0\n  size: 1, 1\n", "bad xy"},
      {"a.png\nsize: 8, 8\nr\n  xy: 0, 0\n  size: 1, 1\n  offset: 2, 2\n", "unknown key"},
      {"../a.png\nsize: 8, 8\n", "not a file name"},
      {"x/a.png\nsize: 8, 8\n", "not a file name"},
      {"size: 8, 8\n", "must start with"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Atlas::parse(c.text, &error)) << c.text;
    // Checking the reason as well as the refusal keeps a case from passing because some other
    // check turned the text down first.
    EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
  }
}

// At scale 0.5 positions and sizes halve, while angles, scale factors and times stay as written.
// Scaling those too would change the motion and not just its size.
TEST(SkeletonReader, ScalesLengthsButNotAnglesOrScales) {
  auto data = fixtureData(0.5f);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->bones[1].x, 5);
  const RegionAttachment& box =
      data->attachments[static_cast<size_t>(data->findAttachment(nullptr, 0, "box"))];
  EXPECT_EQ(box.width, 2);
  EXPECT_EQ(box.height, 1);
  // The centre is at 5 * 0.5 = 2.5 and the half sizes are 1 and 0.5, so the left edge is 2.5 - 1 =
  // 1.5 and the top 0.5. Corner 2 is the opposite one, at 3.5 and -0.5.
  EXPECT_TRUE(near(box.corners[0], {1.5f, 0.5f}));  // top-left, y up
  EXPECT_TRUE(near(box.corners[2], {3.5f, -0.5f}));
  const Animation* turn = data->findAnimation("turn");
  ASSERT_TRUE(turn);
  EXPECT_EQ(turn->duration, 1);
  EXPECT_EQ(turn->bones[0].translate[1].x, 5);    // a length
  EXPECT_EQ(turn->bones[1].rotate[1].value, 90);  // an angle
  EXPECT_EQ(turn->bones[1].scale[1].x, 2);        // a factor
  // The alpha digits "80" are hexadecimal, 128 of 255, so the value is slightly over one half.
  EXPECT_EQ(data->slots[1].color, (Color{1, 0, 0, 128 / 255.0f}));
  // The duration matches the time of the last key, 2 here and 1 for turn, and the scale leaves it
  // alone.
  EXPECT_EQ(data->findAnimation("lift")->duration, 2);
}

TEST(SkeletonReader, RefusesFilesThatNameWhatIsNotThere) {
  struct Case {
    const char* json;
    const char* why;
  };
  // The order goes from text that is not JSON, through JSON of the wrong shape, to names that lead
  // nowhere and features the reader refuses. A wrong type and a bad range are separate cases: "1"
  // is a string, while 1e30 is a number but too large.
  const Case cases[] = {
      {"{", "parse error"},
      {"[]", "not a skeleton"},
      {R"({"bones": []})", "at least one bone"},
      {R"({"bones": [{"name": "a", "parent": "b"}]})", "no parent bone"},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "named twice"},
      {R"({"bones": [{"name": "a", "x": "1"}]})", "wrong type"},
      {R"({"bones": [{"name": "a", "x": 1e30}]})", "out of range"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "no bone"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
       "no attachment"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
       "rrggbbaa"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "skins": {"default": {"s": {"x": {"width": 1, "height": 1}}}}})",
       "no region"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "skins": {"default": {"s": {"box": {"type": "mesh", "width": 1, "height": 1}}}}})",
       "not supported"},
      {R"({"bones": [{"name": "a"}], "skins": {"default": {"t": {}}}})", "no slot"},
      {R"({"bones": [{"name": "a"}], "ik": []})", "not supported"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"b": {}}}}})", "no bone"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"slots": {"s": {}}}}})", "no slot"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"shear": []}}}}})",
       "not supported"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"name": "e"}]}}})",
       "no event"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate":
           [{"time": 1}, {"time": 0.5}]}}}}})",
       "out of time order"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate":
           [{"time": 0, "curve": [0.25, 0, 0.75, 1]}]}}}}})",
       "linear and stepped"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "animations": {"x": {"slots":
           {"s": {"attachment": [{"name": "nothing"}]}}}}})",
       "no attachment"},
      {R"({"bones": [{"name": "a", "x": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}]})",
       "too deep"},
  };
  // One atlas serves all cases. It holds only the regions box and dot, so the attachment x fails
  // for want of a region, while the mesh case uses box and gets as far as its type.
  auto atlas = fixtureAtlas();
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SkeletonData::parse(c.json, 1, atlas.get(), &error)) << c.json;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.json << " -> " << error;
  }
}

// Runs readSkeleton on an in-memory source and takes away one file at a time. The first case
// removes nothing and shows that the source is complete, without which the failures below would
// prove little.
TEST(SkeletonFiles, GivesNothingAndOneConsoleLineWhenAFileIsMissingOrBad) {
  struct Case {
    const char* missing;  // the file that is not there, or "" for a broken skeleton
    const char* line;
  };
  const Case cases[] = {
      {"", ""},
      {"f/a.atlas", "skeleton: f/a.atlas: cannot be read"},
      {"f/fixture.png", "skeleton: f/a.atlas: page image \"fixture.png\" is missing"},
      {"f/s.json", "skeleton: f/s.json: cannot be read"},
      {"broken", "skeleton: f/s.json: slot \"hand\": no bone \"arm\""}};
  for (const Case& c : cases) {
    const std::string missing = c.missing;
    // The first callback reads text and answers nullopt for a file that is not there; the second
    // loads images and answers a null pointer. Both see the current case through missing, captured
    // by reference, so the source must not outlive this pass of the loop.
    SkeletonSource source{
        [&](const std::string& path) -> std::optional<std::string> {
          if (path == missing) return std::nullopt;
          if (path == "f/a.atlas") return std::string(kAtlasText);
          // "broken" equals no path, so the atlas and its image load as usual and only the
          // skeleton text changes: its slot hangs on a bone that is not declared.
          if (missing == "broken")
            return std::string(
                R"({"bones": [{"name": "root"}], "slots": [{"name": "hand", "bone": "arm"}]})");
          return std::string(kSkeletonJson);
        },
        [&](const std::string& path) -> std::shared_ptr<Texture> {
          if (path == missing || path != "f/fixture.png") return nullptr;
          return std::make_shared<FakeTexture>();
        }};
    ConsoleLines console;
    auto group = readSkeleton(source, "f", "a.atlas", "s.json", 1);
    // An empty line marks the case that must succeed. It leaves the pass here, since the checks
    // below are for failures.
    if (!*c.line) {
      ASSERT_TRUE(group);
      EXPECT_TRUE(console.lines.empty());
      continue;
    }
    EXPECT_FALSE(group) << c.missing;
    // Exactly one line is wanted, so a failure is not reported again on its way out. ASSERT stops
    // the test before lines[0] is read from an empty list.
    ASSERT_EQ(console.lines.size(), 1u) << c.missing;
    EXPECT_EQ(console.lines[0], c.line);
  }
}

}  // namespace
}  // namespace engine::testing
