/*
 * Cuts source and description separately, each to kDetailBytes, so a long source name cannot crowd
 * the description out of the console line.
 */
#include "engine/data/ReadError.h"

#include <string>

#include "engine/core/Printable.h"
#include "engine/core/Trace.h"

namespace engine {

std::string excerpt(std::string_view text) {
  return printable(text, kExcerptBytes);
}

void readError(std::string_view format, std::string_view source, std::string_view what) {
  console(std::string(format) + " error in " + printable(source, kDetailBytes) + ": " +
          printable(what, kDetailBytes));
}

}  // namespace engine
