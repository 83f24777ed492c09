#include "themegen/common/plist.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "themegen/speech/manifest.h"

namespace themegen {
namespace {

// Reads a list the way the app does: the root's first element's children,
// two at a time, by order and text only.
std::vector<std::pair<std::string, std::string>> walk(const std::string& text) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(text.c_str()));
  std::vector<std::pair<std::string, std::string>> out;
  auto n = doc.document_element().first_child().first_child();
  while (n && n.next_sibling()) {
    out.emplace_back(n.text().get(), n.next_sibling().text().get());
    n = n.next_sibling().next_sibling();
  }
  return out;
}

TEST(ThemePropertyList, ReadsBackInOrderWithTextEscaped) {
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"02", "Teddy & Co <3"}, {"01", "Löwe"}, {"j1", "狮子"}};
  EXPECT_EQ(walk(plist(entries)), entries);
}

TEST(ThemeWords, EveryLanguageHasEveryWordAndCheers) {
  for (const auto& l : languages()) {
    for (const auto& key : word_keys())
      EXPECT_FALSE(word(l.name, key).empty()) << l.name << " " << key;
    EXPECT_FALSE(cheers(l.name).empty()) << l.name;
    EXPECT_NO_THROW(speech_text(l.name, word(l.name, "01"))) << l.name;
  }
  EXPECT_EQ(languages().size(), 31u);
  // A jigsaw picture's word is the word of the subject it shows.
  EXPECT_EQ(word("German", "j1"), word("German", "27"));
}

}  // namespace
}  // namespace themegen
