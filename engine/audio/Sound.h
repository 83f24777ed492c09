#pragma once
// A loaded sound as the audio backends hand it out: a short sound held whole
// in memory, or a stream (the music) read as it plays. Shared: whoever plays
// it or keeps it in a registry holds it, and it is freed when the last one lets go.

#include <memory>
#include <string>

namespace engine {

class Sound {
 public:
  Sound(std::string path, bool stream) : path_(std::move(path)), stream_(stream) {}
  virtual ~Sound() = default;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  const std::string& path() const { return path_; }
  bool isStream() const { return stream_; }

 private:
  std::string path_;
  bool stream_;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace engine
