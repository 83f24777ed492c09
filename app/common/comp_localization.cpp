/*
 * Property lists are read here by position: dictionaryOf fetches the children of the first element
 * under the root, and the two readers take either key and value pairs or the keys alone.
 * Localization builds its word table and its language list from the pairs, while get_random_cheer
 * uses the keys. The word table stays empty until construct runs, and a change of language shows
 * only after the next construct.
 */
#include "app/common/comp_localization.h"

#include "app/AppContext.h"
#include "engine/core/Trace.h"
#include "engine/data/Xml.h"

namespace app {

namespace {

// The dictionary's children in order, or nothing when the file is absent or
// is no XML (the reader has said so on the console).
std::optional<std::vector<engine::XmlElement>> dictionaryOf(const engine::Files& files,
                                                            engine::Files::Root root,
                                                            std::string_view path) {
  if (!files.exists(root, path)) return std::nullopt;
  auto text = files.read(root, path);
  if (!text) return std::nullopt;
  auto doc = engine::parseXml(*text, path);
  if (!doc) return std::nullopt;
  // A root without children gives an empty list rather than nothing, so readCheerNames can tell an
  // empty list from a file that is absent or unreadable.
  if (doc->children.empty()) {
    engine::console(std::string(path) + ": no dictionary in the list");
    return std::vector<engine::XmlElement>{};
  }
  return std::move(doc->children.front().children);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> readSpeechList(const engine::Files& files,
                                                                engine::Files::Root root,
                                                                std::string_view path) {
  std::vector<std::pair<std::string, std::string>> out;
  auto dict = dictionaryOf(files, root, path);
  if (!dict) return out;
  // Testing i + 1 keeps both reads in range, also for an empty list. Five children give the pairs
  // 0-1 and 2-3, and the fifth is dropped.
  for (size_t i = 0; i + 1 < dict->size(); i += 2)
    out.emplace_back((*dict)[i].text, (*dict)[i + 1].text);
  return out;
}

std::optional<std::vector<std::string>> readCheerNames(const engine::Files& files,
                                                       engine::Files::Root root,
                                                       std::string_view path) {
  auto dict = dictionaryOf(files, root, path);
  if (!dict) return std::nullopt;
  std::vector<std::string> names;
  // Unlike in readSpeechList, a last key without a value counts: five children give the names at
  // 0, 2 and 4.
  for (size_t i = 0; i < dict->size(); i += 2) names.push_back((*dict)[i].text);
  return names;
}

std::optional<std::vector<std::string>> get_random_cheer(const engine::Files& files,
                                                         const std::string& language,
                                                         const std::string& lang_dir,
                                                         std::string& lang_path) {
  // Set before any reading, so the caller's path changes even when no cheer list is found.
  lang_path = std::string(kSpeechFolder) + language + "/";
  const auto root =
      lang_dir == "temp" ? engine::Files::Root::Temporary : engine::Files::Root::Resources;
  return readCheerNames(files, root, lang_path + "cheer/data.plist");
}

std::optional<std::vector<std::string>> get_random_cheer(AppContext& ctx) {
  return get_random_cheer(ctx.platform.files, ctx.settings.language, ctx.settings.lang_dir,
                          ctx.settings.lang_path);
}

void Localization::construct() {
  words_.clear();
  const std::string path = std::string(kSpeechFolder) + language_ + "/data.plist";
  // Checked here because readSpeechList stays silent about a missing file.
  if (!files_.exists(engine::Files::Root::Resources, path)) {
    engine::console("Localization: no word list " + path);
    return;
  }
  // Assignment lets the last of several equal keys win.
  for (auto& [key, word] : readSpeechList(files_, engine::Files::Root::Resources, path))
    words_[key] = word;
}

const std::vector<Localization::Language>& Localization::the_lang_list() {
  if (!languages_) {
    // The list is made before the file is looked for, so a failed read is remembered too: later
    // calls return the empty list without trying again or repeating the message.
    languages_.emplace();
    if (!files_.exists(engine::Files::Root::Resources, kLanguageListFile)) {
      engine::console(std::string("Localization: no language list ") + kLanguageListFile);
      return *languages_;
    }
    for (auto& [name, value] :
         readSpeechList(files_, engine::Files::Root::Resources, kLanguageListFile))
      languages_->push_back({name, value});
    if (languages_->empty())
      engine::console(std::string("Localization: the language list ") + kLanguageListFile +
                      " holds no languages");
  }
  return *languages_;
}

std::string Localization::get(std::string_view item) const {
  // Using find leaves the table unchanged for an unknown word, and a word listed with empty text
  // comes back empty, not as the not-found text.
  auto it = words_.find(item);
  return it == words_.end() ? kWordNotFound : it->second;
}

}  // namespace app
