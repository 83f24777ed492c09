#pragma once
// The words of the chosen language and the list of languages the app offers,
// both read from the property lists that come with the recorded speech. The
// same file form lists the cheer recordings of a language.
//
// A speech list is walked by order alone: inside the document's root element,
// the first child element is a dictionary whose children alternate key and
// value (element names are not looked at). A last key without a value is
// dropped.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/Files.h"

namespace app {

class AppContext;

inline constexpr const char* kSpeechFolder = "Assets/Pelmo/sounds/Speech/";
inline constexpr const char* kLanguageListFile = "Assets/Pelmo/sounds/Speech/languages.plist";
inline constexpr const char* kWordNotFound = "***** WORD NOT FOUND *****";

// The key and value texts of a speech list, in file order (a key standing
// twice stands twice). A missing or unreadable file gives an empty list, the
// unreadable one after a console line.
std::vector<std::pair<std::string, std::string>> readSpeechList(const engine::Files& files,
                                                                engine::Files::Root root,
                                                                std::string_view path);

// The key texts only (1st, 3rd, 5th ... child of the dictionary), as the cheer
// list is read; nothing when the file does not exist.
std::optional<std::vector<std::string>> readCheerNames(const engine::Files& files,
                                                       engine::Files::Root root,
                                                       std::string_view path);

// The cheer names of the current language, or nothing. Sets `lang_path` to
// the language's speech folder first (a stored path is overwritten) and reads
// "<lang_path>cheer/data.plist" from `lang_dir` (the temporary folder when it
// is "temp", else the resources).
std::optional<std::vector<std::string>> get_random_cheer(AppContext& ctx);
// The same on its own inputs; `lang_path` is set as above.
std::optional<std::vector<std::string>> get_random_cheer(const engine::Files& files,
                                                         const std::string& language,
                                                         const std::string& lang_dir,
                                                         std::string& lang_path);

class Localization {
 public:
  struct Language {
    std::string name;   // English name; also the speech folder
    std::string value;  // native name
  };

  // `language` is the shared global, read at each construct.
  Localization(const engine::Files& files, const std::string& language)
      : files_(files), language_(language) {}

  // Empties the word table and fills it from the current language's list.
  void construct();
  // The languages, read on the first call and kept for the rest of the run.
  const std::vector<Language>& the_lang_list();
  // The word, or "***** WORD NOT FOUND *****".
  std::string get(std::string_view item) const;
  // Drops the word table.
  void dispose() { words_.clear(); }

  size_t size() const { return words_.size(); }

 private:
  const engine::Files& files_;
  const std::string& language_;
  std::map<std::string, std::string, std::less<>> words_;
  std::optional<std::vector<Language>> languages_;
};

}  // namespace app
