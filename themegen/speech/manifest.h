// The languages, the word table of every language and the cheers.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace themegen {

struct Language {
  std::string name;       // English name: the value of `language` and the folder
  std::string native;     // native name
  std::string voice;      // espeak-ng voice
  bool fallback = false;  // no voice of its own: spoken with a related one
  std::string title;      // the app's title in this language
};

const std::vector<Language>& languages();
inline constexpr const char* kSpeechRoot = "Assets/Pelmo/sounds/Speech";

// The word table keys: the puzzle ids, the jigsaw picture names, then the
// older puzzles' names.
std::vector<std::string> word_keys();
// Words of one language by key, and the cheers (name, spoken text).
std::string word(const std::string& language, const std::string& key);
std::vector<std::pair<std::string, std::string>> cheers(const std::string& language);
// What the speech voice is given for a shown text (Chinese is spoken from pinyin).
std::string speech_text(const std::string& language, const std::string& text);

}  // namespace themegen
