// Sound lengths from arbitrary bytes (a WAV's header, an MP3's frames): no
// crash, and a length that is known is a finite number of ms, never negative.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/audio/Mp3Frames.h"
#include "engine/audio/SoundLength.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (const auto ms = engine::soundLengthMs(bytes, error); ms && !(std::isfinite(*ms) && *ms >= 0))
    std::abort();
  if (const auto ms = engine::mp3LengthMs(bytes); ms && !(std::isfinite(*ms) && *ms >= 0))
    std::abort();
  (void)engine::mp3CutShort(bytes);
  return 0;
}
