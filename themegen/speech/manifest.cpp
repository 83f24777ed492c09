/*
 * Supplies the table of languages that drives the speech output. Its order is the order of the
 * entries in languages.plist. The English name does double duty as the plist key and the folder of
 * the recordings, so renaming a language moves its files. The table is built once and handed out
 * by reference.
 */
#include "themegen/speech/manifest.h"

namespace themegen {

const std::vector<Language>& languages() {
  // Fields follow the Language struct: name, native name, voice, fallback, title. Filipino is the
  // one entry with fallback set: it borrows the "id" voice that Indonesian uses. The Chinese voice
  // reads pinyin, so it depends on speech_text() converting the shown text first.
  static const std::vector<Language> list = {
      {"Afrikaans", "Afrikaans", "af", false, "Pelmo se Legkaarte"},
      {"Arabic", "العربية", "ar", false, "Pelmo"},
      {"Bengali", "বাংলা", "bn", false, "Pelmo"},
      {"Chinese", "中国的", "cmn-latn-pinyin", false, "Pelmo"},
      {"Danish", "Dansk", "da", false, "Pelmos Puslespil"},
      {"Dutch", "Nederlands", "nl", false, "Pelmo's Puzzels"},
      {"English", "English", "en-us", false, "Pelmo's Puzzles"},
      {"English(UK)", "English(UK)", "en-gb", false, "Pelmo's Puzzles"},
      {"Filipino", "Filipino", "id", true, "Mga Palaisipan ni Pelmo"},
      {"Finnish", "Suomi", "fi", false, "Pelmon Palapelit"},
      {"French", "Français", "fr-fr", false, "Les Puzzles de Pelmo"},
      {"German", "Deutsch", "de", false, "Pelmos Puzzles"},
      {"Greek", "ελληνικά", "el", false, "Τα παζλ του Pelmo"},
      {"Hindi", "हिन्दी", "hi", false, "Pelmo"},
      {"Indonesian", "Bahasa Indonesia", "id", false, "Puzzle Pelmo"},
      {"Italian", "Italiano", "it", false, "I Puzzle di Pelmo"},
      {"Japanese", "にほんご", "ja", false, "Pelmo"},
      {"Korean", "한국의", "ko", false, "Pelmo"},
      {"Macedonian", "Македонски", "mk", false, "Сложувалки со Pelmo"},
      {"Malay", "هاس ملايو", "ms", false, "Teka-teki Pelmo"},
      {"Norwegian", "Norsk", "nb", false, "Pelmos Puslespill"},
      {"Polish", "Polski", "pl", false, "Układanki Pelmo"},
      {"Portuguese", "Português", "pt-br", false, "Quebra-cabeças do Pelmo"},
      {"Russian", "Русский", "ru", false, "Пазлы Pelmo"},
      {"Serbian", "Српски", "sr", false, "Слагалице са Pelmo"},
      {"Spanish", "Español", "es", false, "Los Puzles de Pelmo"},
      {"Swedish", "Svenska", "sv", false, "Pelmos Pussel"},
      {"Thai", "ไทย", "th", false, "Pelmo"},
      {"Turkish", "Türk", "tr", false, "Pelmo'nun Yapbozları"},
      {"Ukrainian", "Український", "uk", false, "Пазли Pelmo"},
      {"Vietnamese", "Việtnam", "vi", false, "Xếp hình Pelmo"},
  };
  return list;
}

}  // namespace themegen
