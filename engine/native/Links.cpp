/*
 * Reads the scheme of a link, escapes text for use inside one, and on these two steps builds
 * mailto links and decides what a desktop may open. mailtoLink sends each address, the subject and
 * the body through percentEncode, while desktopMayOpen judges by the lower-cased result of
 * linkScheme. No state is kept between calls.
 */
#include "engine/native/Links.h"

#include <cctype>

namespace engine {

namespace {
bool isAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

std::string linkScheme(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !isAlpha(url[0])) return {};
  std::string out;
  for (size_t i = 0; i < colon; ++i) {
    const char c = url[i];
    if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return {};
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string percentEncode(std::string_view text, std::string_view keep) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    if (isAlpha(ch) || isDigit(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~' ||
        keep.find(ch) != std::string_view::npos) {
      out += ch;
      continue;
    }
    // Where char is signed, a byte above 0x7F would be negative and the shift would index before
    // the table. As unsigned, 0xC3 gives digits 12 and 3, so "%C3".
    const auto b = static_cast<unsigned char>(ch);
    out += '%';
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

std::string mailtoLink(const MailRequest& mail) {
  std::string link = "mailto:";
  bool first = true;
  for (const auto& to : mail.to) {
    if (to.empty()) continue;
    if (!first) link += ',';
    link += percentEncode(to, "@+!$'*");
    first = false;
  }
  // The first field present takes the '?', so a mail with only a body ends in "?body=...".
  char sep = '?';
  if (!mail.subject.empty()) {
    link += sep;
    link += "subject=" + percentEncode(mail.subject);
    sep = '&';
  }
  if (!mail.body.empty()) {
    link += sep;
    link += "body=" + percentEncode(mail.body);
  }
  return link;
}

bool desktopMayOpen(std::string_view url) {
  for (const char c : url) {
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  }
  const std::string scheme = linkScheme(url);
  if (scheme == "mailto") return url.size() > 7;
  if (scheme != "http" && scheme != "https") return false;
  // Something after "scheme://".
  const std::string_view rest = url.substr(scheme.size() + 1);
  return rest.size() > 2 && rest.substr(0, 2) == "//";
}

}  // namespace engine
