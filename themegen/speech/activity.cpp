// Speech: the language list, and every language's words and cheers.
#include "themegen/common/activity.h"
#include "themegen/speech/speech.h"

namespace themegen {

namespace {

void check_speech(Checker& c) {
  const auto list = c.plist(std::string(kSpeechRoot) + "/languages.plist");
  // The count is written out instead of taken from languages(), so adding or dropping a language
  // there means changing it here as well.
  if (list.size() != 31)
    c.fail("languages.plist: " + std::to_string(list.size()) + " languages, expected 31");
  const auto keys = word_keys();
  for (const auto& [name, native] : list) {
    if (native.empty()) c.fail("languages.plist: " + name + " has no native name");
    const std::string folder = std::string(kSpeechRoot) + "/" + name;
    const auto words = c.plist(folder + "/data.plist");
    std::vector<std::string> got;
    for (const auto& [k, v] : words) {
      got.push_back(k);
      if (v.empty()) c.fail(folder + "/data.plist: no word for " + k);
      c.mp3(folder + "/" + k + ".mp3");
    }
    // Comparing the vectors catches a missing, extra or misplaced key, so data.plist must keep the
    // order of word_keys().
    if (got != keys)
      c.fail(folder + "/data.plist: keys are not 01..30, j1..j8 and the older puzzles in order");
    const auto cheer = c.plist(folder + "/cheer/data.plist");
    if (cheer.empty()) c.fail(folder + ": no cheers");
    for (const auto& [k, v] : cheer) c.mp3(folder + "/cheer/" + k + ".mp3");
  }
}

void add_tasks(Plan& plan) {
  for (const auto& l : languages()) {
    // One task per language lets a failure be reported by language name. The lambda keeps its own
    // copy of the entry because the plan runs it later.
    plan.add("speech " + l.name,
             [l](const Output& out) { write_language(out.root, l, out.scratch); });
  }
  plan.add("language list", [](const Output& out) { write_language_list(out.root); });
}

}  // namespace

// Only these members are set; the theme code tests the optional hooks of an activity before
// calling them.
Activity speech_activity() {
  return {.name = "speech", .tasks = add_tasks, .checks = check_speech};
}

}  // namespace themegen
