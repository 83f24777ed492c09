#pragma once
// Link helpers: the scheme of a link, percent-encoding and mailto links.

#include <string>
#include <string_view>

#include "engine/native/NativeServices.h"

namespace engine {

// The scheme before the first ':', lower-cased; empty when the link has none
// (or it is not made of letters, digits, '+', '-' and '.' after a letter).
std::string linkScheme(std::string_view url);

// Every byte but the unreserved characters (letters, digits, "-._~") and the
// ones in keep becomes %XX.
std::string percentEncode(std::string_view text, std::string_view keep = {});

// "mailto:a@b.c,d@e.f?subject=...&body=..." with the subject and body
// percent-encoded; empty fields are left out.
std::string mailtoLink(const MailRequest& mail);

// Whether a desktop may hand the link to the system: http, https and mailto
// links without spaces or control characters.
bool desktopMayOpen(std::string_view url);

}  // namespace engine
