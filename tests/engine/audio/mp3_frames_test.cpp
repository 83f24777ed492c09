// Telling an MP3 file that was cut short from a whole one.
#include "engine/audio/Mp3Frames.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "tests/engine/data/ConsoleCapture.h"

namespace engine {
namespace {

// Frames of MPEG 1 Layer III at 128 kbit/s and 44.1 kHz: 417 bytes, 418 padded.
std::string frames(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    const bool padded = i % 3 == 1;
    std::string f(padded ? 418 : 417, '\0');
    f[0] = '\xFF';
    f[1] = '\xFB';
    f[2] = static_cast<char>(0x90 | (padded ? 0x02 : 0));
    out += f;
  }
  return out;
}

std::string id3(size_t body) {
  std::string tag = "ID3\x04";
  tag += '\0';
  tag += '\0';
  for (int shift : {21, 14, 7, 0}) tag += static_cast<char>((body >> shift) & 0x7F);
  return tag + std::string(body, 'x');
}

TEST(Mp3Frames, AFileCutShortIsToldFromAWholeOne) {
  const std::string body = id3(300) + frames(20);
  struct Case {
    std::string bytes;
    bool cut;
  } cases[] = {
      {body, false},
      {body + "TAG" + std::string(125, ' '), false},  // an ID3v1 tag at the end
      {body.substr(0, body.size() - 100), true},      // inside the last frame
      {body.substr(0, body.size() - 417 - 2), true},  // inside a header
      {body.substr(0, 200), true},                    // inside the tag
      {std::string("not a sound at all"), false},     // not for this walk to judge
      {std::string(), false},
  };
  for (const auto& c : cases) {
    const auto why = mp3CutShort(c.bytes);
    EXPECT_EQ(why.has_value(), c.cut) << c.bytes.size() << " bytes: " << why.value_or("whole");
  }
  EXPECT_EQ(mp3CutShort(body.substr(0, body.size() - 100)),
            "its last frame ends at byte " + std::to_string(body.size()) + " of " +
                std::to_string(body.size() - 100));
}

TEST(Mp3Frames, ASoundOrMusicCutShortIsNamedWhenItLoads) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("pelmo-mp3-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string whole = (dir / "whole.mp3").string(), cut = (dir / "cut.mp3").string();
  std::ofstream(whole, std::ios::binary) << frames(10);
  std::ofstream(cut, std::ios::binary) << frames(10).substr(0, 3000);
  Runtime rt;
  Audio audio(rt, std::make_unique<RecordingAudioBackend>());
  testing::ConsoleCapture console;
  EXPECT_TRUE(audio.loadSound(whole));
  EXPECT_TRUE(console.lines.empty());
  EXPECT_TRUE(audio.loadSound(cut)) << "it still plays";
  EXPECT_TRUE(audio.loadStream(cut));
  ASSERT_EQ(console.lines.size(), 2u);
  for (const auto& l : console.lines) {
    EXPECT_NE(l.find(cut), std::string::npos) << l;
    EXPECT_NE(l.find("cut short"), std::string::npos) << l;
  }
  std::filesystem::remove_all(dir);
}

TEST(Mp3Frames, EveryRecordingOfTheThemeIsWholeAndFoundWhenCut) {
  const char* root = std::getenv("PELMO_RESOURCES");
  if (!root || !std::filesystem::is_directory(root)) GTEST_SKIP() << "no generated theme";
  int checked = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (e.path().extension() != ".mp3") continue;
    std::ifstream in(e.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(mp3CutShort(bytes)) << e.path();
    // One byte short ends inside the last frame. (A cut that falls between
    // two frames leaves a whole, shorter recording.)
    EXPECT_TRUE(mp3CutShort(bytes.substr(0, bytes.size() - 1))) << e.path() << ", cut";
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace engine
