// Speech: the language list, each language's word table and cheer list as
// property lists, and their recordings spoken with espeak-ng.
#pragma once

#include <string>

#include "themegen/common/synth.h"
#include "themegen/common/util.h"
#include "themegen/speech/manifest.h"

namespace themegen {

// What espeak-ng says for a text with a voice, speed and pitch (0 to 99),
// at its own *rate; the speech runs from *first to *last, silence around it.
Samples espeak(const std::string& voice, int speed, int pitch, const std::string& text,
               ScratchDir& scratch, int* rate, size_t* first, size_t* last);

void write_language_list(const fs::path& root);
void write_language(const fs::path& root, const Language& language, ScratchDir& scratch);

}  // namespace themegen
