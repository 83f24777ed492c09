#include "themegen/common/sound_files.h"

#include <gtest/gtest.h>

#include <cstring>

namespace themegen {
namespace {

// A WAV loop holds exactly its samples: no encoder delay or padding, so it
// plays without a gap; what it holds reads back as written, clipped to -1..1.
TEST(ThemeWav, HoldsExactlyItsSamplesAndReadsBack) {
  const Samples in = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f, 0.25f, -0.001f};
  const std::string wav = encode_wav(in, 22050);
  ASSERT_EQ(wav.size(), 44 + 2 * in.size());
  uint32_t riff = 0, data = 0;
  std::memcpy(&riff, wav.data() + 4, 4);
  std::memcpy(&data, wav.data() + 40, 4);
  EXPECT_EQ(riff, wav.size() - 8);
  EXPECT_EQ(data, 2 * in.size());
  int rate = 0;
  const Samples out = parse_wav(wav, &rate);
  EXPECT_EQ(rate, 22050);
  ASSERT_EQ(out.size(), in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    const float expected = std::max(-1.0f, std::min(1.0f, in[i]));
    EXPECT_NEAR(out[i], expected, 1.0 / 32767) << i;
  }
}

TEST(ThemeWav, RefusesWhatIsNotAWholePcmFile) {
  const std::string good = encode_wav({0.1f, 0.2f}, 44100);
  std::string eight_bit = good;
  eight_bit[34] = 8;
  std::string no_channels = good;
  no_channels[22] = 0;
  const std::string cases[] = {"",        "RIFF",      good.substr(0, 30),
                               eight_bit, no_channels, "RIFF\x04\x00\x00\x00WAVE"};
  for (const std::string& c : cases) {
    int rate = 0;
    EXPECT_THROW(parse_wav(c, &rate), std::runtime_error) << c.size() << " bytes";
  }
}

}  // namespace
}  // namespace themegen
