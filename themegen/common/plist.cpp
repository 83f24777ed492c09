/*
 * Builds the property list as a pugixml tree and returns it as indented UTF-8 text.
 */
#include "themegen/common/plist.h"

#include <pugixml.hpp>
#include <sstream>

namespace themegen {

std::string plist(const std::vector<std::pair<std::string, std::string>>& entries) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  auto root = doc.append_child("plist");
  root.append_attribute("version") = "1.0";
  auto dict = root.append_child("dict");
  // A key and its value are told apart by order, so they must stay adjacent. Repeated keys are
  // kept, and pugixml escapes characters such as & when saving.
  for (const auto& [k, v] : entries) {
    dict.append_child("key").text() = k.c_str();
    dict.append_child("string").text() = v.c_str();
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace themegen
