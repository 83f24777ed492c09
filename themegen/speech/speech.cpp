/*
 * Turns each language's words and cheers into MP3 files and the property lists that index them.
 * For one text, espeak-ng writes a WAV file, which is read back, trimmed, levelled and encoded. A
 * failed or silent recording throws, which ends the work on that language.
 */
#include "themegen/speech/speech.h"

#include <cmath>
#include <stdexcept>

#include "themegen/common/plist.h"
#include "themegen/common/sound_files.h"

namespace themegen {

void write_language_list(const fs::path& root) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& l : languages()) entries.emplace_back(l.name, l.native);
  write_file(root, std::string(kSpeechRoot) + "/languages.plist", plist(entries));
}

Samples espeak(const std::string& voice, int speed, int pitch, const std::string& text,
               ScratchDir& scratch, int* rate, size_t* first, size_t* last) {
  const fs::path wav = scratch.file("speech.wav");
  const int rc = run_process({"espeak-ng", "-v", voice, "-s", std::to_string(speed), "-p",
                              std::to_string(pitch), "-a", "160", "-w", wav.string(), text});
  if (rc != 0) throw std::runtime_error("espeak-ng failed for \"" + text + "\"");
  Samples s = read_wav(wav, rate);
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing, since the samples are already in
  // memory.
  fs::remove(wav, ec);
  *first = 0;
  *last = s.size();
  while (*first < s.size() && std::fabs(s[*first]) < 0.01f) ++*first;
  while (*last > *first && std::fabs(s[*last - 1]) < 0.01f) --*last;
  // Samples below 0.01 count as silence, so this also catches a recording that has length but no
  // audible speech.
  if (*first >= *last) throw std::runtime_error("espeak-ng said nothing for \"" + text + "\"");
  return s;
}

namespace {

// Speaks a text with espeak-ng: trimmed, evened out and encoded as MP3.
std::string speak(const Language& language, const std::string& text, bool cheer,
                  ScratchDir& scratch) {
  int rate = 0;
  size_t first = 0, last = 0;
  const Samples s = espeak(language.voice, cheer ? 150 : 135, cheer ? 78 : 62,
                           speech_text(language.name, text), scratch, &rate, &first, &last);
  // Keeps 20 ms before the speech and 50 ms after it, so soft edges below the threshold aren't
  // cut. At 22050 Hz that is 441 and 1102 samples. The comparison comes first because the unsigned
  // subtraction would wrap.
  first = first > static_cast<size_t>(rate / 50) ? first - rate / 50 : 0;
  last = std::min(s.size(), last + rate / 20);
  Samples trimmed(s.begin() + static_cast<long>(first), s.begin() + static_cast<long>(last));
  finish(trimmed, rate, 0.9f, 6.0);
  return encode_mp3(trimmed, rate, 48, scratch);
}

}  // namespace

void write_language(const fs::path& root, const Language& language, ScratchDir& scratch) {
  const std::string folder = std::string(kSpeechRoot) + "/" + language.name;
  std::vector<std::pair<std::string, std::string>> words;
  for (const auto& key : word_keys()) {
    const std::string w = word(language.name, key);
    words.emplace_back(key, w);
    write_file(root, folder + "/" + key + ".mp3", speak(language, w, false, scratch));
  }
  // Written after the recordings, so a word that fails to be spoken leaves no new list behind.
  write_file(root, folder + "/data.plist", plist(words));
  const auto list = cheers(language.name);
  for (const auto& [name, text] : list) {
    write_file(root, folder + "/cheer/" + name + ".mp3", speak(language, text, true, scratch));
  }
  write_file(root, folder + "/cheer/data.plist", plist(list));
}

}  // namespace themegen
