// Telling an MP3 file that was cut short from a whole one, and how long it plays.
#include "engine/audio/Mp3Frames.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "tests/engine/audio/ToneFile.h"
#include "tests/engine/data/ConsoleCapture.h"
#include "tests/engine/storage/TempFolder.h"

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

// Frames of MPEG 2 Layer III at 48 kbit/s and 22.05 kHz, mono: 156 bytes, 576 samples.
std::string framesMpeg2(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    std::string f(156, '\0');
    f[0] = '\xFF';
    f[1] = '\xF3';
    f[2] = '\x60';
    f[3] = '\xC4';
    out += f;
  }
  return out;
}

// An information frame as an encoder writes it before the sound's frames: a
// frame of the same kind as frames() with "Info", the count of frames (when
// given), a seek table, and the encoder's tag with its delay and padding.
std::string infoFrame(std::optional<uint32_t> count, int delay, int padding) {
  std::string f = frames(1);
  size_t i = 4 + 32;  // header and stereo side information
  auto put32 = [&](uint32_t v) {
    for (int shift : {24, 16, 8, 0}) f[i++] = static_cast<char>((v >> shift) & 0xFF);
  };
  f.replace(i, 4, "Info");
  i += 4;
  put32(count ? 0x0F : 0x0E);  // frames, bytes, seek table, quality
  if (count) put32(*count);
  put32(12345);
  i += 100 + 4;
  f.replace(i, 9, "LAME3.100");
  f[i + 21] = static_cast<char>(delay >> 4);
  f[i + 22] = static_cast<char>((delay & 0x0F) << 4 | padding >> 8);
  f[i + 23] = static_cast<char>(padding & 0xFF);
  return f;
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

TEST(Mp3Frames, TheLengthIsTheSamplesOfTheSoundsFrames) {
  constexpr double kFrame1 = 1152 * 1000.0 / 44100, kFrame2 = 576 * 1000.0 / 22050;
  const std::string body = frames(20);
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<double> ms;
  } cases[] = {
      {"plain frames", body, 20 * kFrame1},
      {"tags before and after", id3(300) + body + "TAG" + std::string(125, ' '), 20 * kFrame1},
      {"cut inside the last frame", body.substr(0, body.size() - 100), 19 * kFrame1},
      {"MPEG 2 frames", framesMpeg2(13), 13 * kFrame2},
      {"an information frame and the encoder's delay and padding", infoFrame(20, 576, 1000) + body,
       (20 * 1152 - 576 - 1000) * 1000.0 / 44100},
      {"an information frame that counts no frames", infoFrame(std::nullopt, 576, 1000) + body,
       20 * kFrame1},
      {"cut before the padding ends", infoFrame(20, 576, 100) + frames(19),
       (19 * 1152 - 576) * 1000.0 / 44100},
      {"only an information frame", infoFrame(0, 576, 0), 0.0},
      {"not a sound", "not a sound at all", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto ms = mp3LengthMs(c.bytes);
    ASSERT_EQ(ms.has_value(), c.ms.has_value()) << c.what;
    if (ms) {
      EXPECT_NEAR(*ms, *c.ms, 1e-9) << c.what;
    }
  }
}

TEST(Mp3Frames, AnEncodedToneLastsAsLongAsItsRecording) {
  if (!std::filesystem::exists("/usr/bin/lame")) GTEST_SKIP() << "no /usr/bin/lame";
  testing::TempFolder dir;
  struct Case {
    double seconds;
    int rate, channels;
    const char* options;
    double slackMs;  // what the encoder may add without its tag
  } cases[] = {
      {0.15, 44100, 1, "", 0},
      {1.337, 22050, 2, "-V 4", 0},
      {0.5, 44100, 2, "-b 128", 0},
      {1.337, 22050, 2, "-t", 4 * 576 * 1000.0 / 22050},  // no information frame
  };
  for (const auto& c : cases) {
    const auto wav = dir.path / "tone.wav", mp3 = dir.path / "tone.mp3";
    testing::writeWav(wav, c.seconds, c.rate, 440, c.channels);
    const std::string cmd = std::string("/usr/bin/lame --quiet ") + c.options + " \"" +
                            wav.string() + "\" \"" + mp3.string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(mp3, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto ms = mp3LengthMs(bytes);
    ASSERT_TRUE(ms) << c.options;
    EXPECT_GE(*ms, c.seconds * 1000 - 0.1) << c.options;
    EXPECT_LE(*ms, c.seconds * 1000 + 0.1 + c.slackMs) << c.options;
  }
}

}  // namespace
}  // namespace engine
