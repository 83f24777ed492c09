// The words of every language: one row per language with the thirty puzzle
// subjects in puzzle order ("01" .. "30"), and three cheers.
#include <map>
#include <stdexcept>

#include "themegen/manifest.h"

namespace themegen {

namespace {

// One language's texts. The members hold pointers to string literals, which live as long as the
// program, so copying a Row copies no text.
struct Row {
  // Position is the only link between a word and its subject: index 0 is puzzle "01" and index 29
  // is puzzle "30". The compiler rejects a thirty-first entry but accepts a short list and fills
  // the rest with null pointers, so count the words when editing a row.
  std::array<const char*, 30> words;
  // The order decides the key that cheers() gives each text, so swapping two entries swaps what
  // "cheer1" and "cheer2" say. As with the words, a row with fewer than three would compile and
  // leave null pointers.
  std::array<const char*, 3> cheers;
};

// Subject order: lion, teddy bear, elephant, fish, giraffe, apple, train,
// butterfly, caterpillar, turtle, rocket, horse, pig, sheep, car, crocodile,
// bus, cat, duck, ice cream, frog, robot, owl, tractor, rabbit, sailboat, dog,
// cow, fire truck, penguin.
const std::map<std::string, Row>& rows() {
  // Built on the first call and kept until the program ends. The language standard makes this
  // happen once even if several threads arrive together. Names are matched exactly, so "English"
  // and "English(UK)" are separate rows, and neither falls back to the other. The checker expects
  // 31 languages in languages.plist, and the table has the same number of rows, so a new language
  // means changing both.
  static const std::map<std::string, Row> table = {
      {"English",
       {{"Lion", "Teddy bear", "Elephant", "Fish", "Giraffe", "Apple", "Train", "Butterfly",
         "Caterpillar", "Turtle", "Rocket", "Horse", "Pig", "Sheep", "Car", "Crocodile", "Bus", "Cat",
         "Duck", "Ice cream", "Frog", "Robot", "Owl", "Tractor", "Rabbit", "Sailboat", "Dog", "Cow",
         "Fire truck", "Penguin"},
        {"Well done!", "Great job!", "Hooray!"}}},
      {"English(UK)",
       {{"Lion", "Teddy bear", "Elephant", "Fish", "Giraffe", "Apple", "Train", "Butterfly",
         "Caterpillar", "Tortoise", "Rocket", "Horse", "Pig", "Sheep", "Car", "Crocodile", "Bus", "Cat",
         "Duck", "Ice cream", "Frog", "Robot", "Owl", "Tractor", "Rabbit", "Sailing boat", "Dog", "Cow",
         "Fire engine", "Penguin"},
        {"Well done!", "Brilliant!", "Hooray!"}}},
      {"Afrikaans",
       {{"Leeu", "Teddiebeer", "Olifant", "Vis", "Kameelperd", "Appel", "Trein", "Skoenlapper", "Ruspe",
         "Skilpad", "Vuurpyl", "Perd", "Vark", "Skaap", "Motor", "Krokodil", "Bus", "Kat", "Eend",
         "Roomys", "Padda", "Robot", "Uil", "Trekker", "Konyn", "Seilboot", "Hond", "Koei",
         "Brandweerwa", "Pikkewyn"},
        {"Mooi so!", "Baie goed!", "Hoera!"}}},
      {"Arabic",
       {{"أسد", "دبدوب", "فيل", "سمكة", "زرافة", "تفاحة", "قطار", "فراشة", "يرقة", "سلحفاة", "صاروخ",
         "حصان", "خنزير", "خروف", "سيارة", "تمساح", "حافلة", "قطة", "بطة", "آيس كريم", "ضفدع", "روبوت",
         "بومة", "جرار", "أرنب", "قارب شراعي", "كلب", "بقرة", "سيارة إطفاء", "بطريق"},
        {"أحسنت!", "رائع!", "هيا!"}}},
      {"Bengali",
       {{"সিংহ", "টেডি বিয়ার", "হাতি", "মাছ", "জিরাফ", "আপেল", "ট্রেন", "প্রজাপতি", "শুঁয়োপোকা", "কচ্ছপ",
         "রকেট", "ঘোড়া", "শূকর", "ভেড়া", "গাড়ি", "কুমির", "বাস", "বিড়াল", "হাঁস", "আইসক্রিম", "ব্যাঙ",
         "রোবট", "পেঁচা", "ট্রাক্টর", "খরগোশ", "পালতোলা নৌকা", "কুকুর", "গরু", "দমকলের গাড়ি", "পেঙ্গুইন"},
        {"খুব ভালো!", "দারুণ!", "শাবাশ!"}}},
      {"Chinese",
       {{"狮子", "泰迪熊", "大象", "鱼", "长颈鹿", "苹果", "火车", "蝴蝶", "毛毛虫", "乌龟", "火箭", "马",
         "猪", "绵羊", "汽车", "鳄鱼", "公共汽车", "猫", "鸭子", "冰淇淋", "青蛙", "机器人", "猫头鹰",
         "拖拉机", "兔子", "帆船", "狗", "奶牛", "消防车", "企鹅"},
        {"太棒了!", "做得好!", "真厉害!"}}},
      {"Danish",
       {{"Løve", "Bamse", "Elefant", "Fisk", "Giraf", "Æble", "Tog", "Sommerfugl", "Larve",
         "Skildpadde", "Raket", "Hest", "Gris", "Får", "Bil", "Krokodille", "Bus", "Kat", "And", "Is",
         "Frø", "Robot", "Ugle", "Traktor", "Kanin", "Sejlbåd", "Hund", "Ko", "Brandbil", "Pingvin"},
        {"Godt klaret!", "Super!", "Hurra!"}}},
      {"Dutch",
       {{"Leeuw", "Teddybeer", "Olifant", "Vis", "Giraf", "Appel", "Trein", "Vlinder", "Rups",
         "Schildpad", "Raket", "Paard", "Varken", "Schaap", "Auto", "Krokodil", "Bus", "Kat", "Eend",
         "IJsje", "Kikker", "Robot", "Uil", "Tractor", "Konijn", "Zeilboot", "Hond", "Koe",
         "Brandweerauto", "Pinguïn"},
        {"Goed zo!", "Super!", "Hoera!"}}},
      {"Filipino",
       {{"Leon", "Teddy bear", "Elepante", "Isda", "Dyirap", "Mansanas", "Tren", "Paru-paro", "Higad",
         "Pagong", "Rocket", "Kabayo", "Baboy", "Tupa", "Kotse", "Buwaya", "Bus", "Pusa", "Pato",
         "Sorbetes", "Palaka", "Robot", "Kuwago", "Traktora", "Kuneho", "Bangkang may layag", "Aso",
         "Baka", "Trak ng bumbero", "Penguin"},
        {"Magaling!", "Ang galing mo!", "Yehey!"}}},
      {"Finnish",
       {{"Leijona", "Nalle", "Norsu", "Kala", "Kirahvi", "Omena", "Juna", "Perhonen", "Toukka",
         "Kilpikonna", "Raketti", "Hevonen", "Possu", "Lammas", "Auto", "Krokotiili", "Bussi", "Kissa",
         "Ankka", "Jäätelö", "Sammakko", "Robotti", "Pöllö", "Traktori", "Pupu", "Purjevene", "Koira",
         "Lehmä", "Paloauto", "Pingviini"},
        {"Hienoa!", "Hyvin tehty!", "Hurraa!"}}},
      {"French",
       {{"Lion", "Ours en peluche", "Éléphant", "Poisson", "Girafe", "Pomme", "Train", "Papillon",
         "Chenille", "Tortue", "Fusée", "Cheval", "Cochon", "Mouton", "Voiture", "Crocodile", "Bus",
         "Chat", "Canard", "Glace", "Grenouille", "Robot", "Hibou", "Tracteur", "Lapin", "Voilier",
         "Chien", "Vache", "Camion de pompiers", "Pingouin"},
        {"Bravo !", "Super !", "Hourra !"}}},
      {"German",
       {{"Löwe", "Teddybär", "Elefant", "Fisch", "Giraffe", "Apfel", "Zug", "Schmetterling", "Raupe",
         "Schildkröte", "Rakete", "Pferd", "Schwein", "Schaf", "Auto", "Krokodil", "Bus", "Katze",
         "Ente", "Eis", "Frosch", "Roboter", "Eule", "Traktor", "Hase", "Segelboot", "Hund", "Kuh",
         "Feuerwehrauto", "Pinguin"},
        {"Toll gemacht!", "Super!", "Hurra!"}}},
      {"Greek",
       {{"Λιοντάρι", "Αρκουδάκι", "Ελέφαντας", "Ψάρι", "Καμηλοπάρδαλη", "Μήλο", "Τρένο", "Πεταλούδα",
         "Κάμπια", "Χελώνα", "Πύραυλος", "Άλογο", "Γουρούνι", "Πρόβατο", "Αυτοκίνητο", "Κροκόδειλος",
         "Λεωφορείο", "Γάτα", "Πάπια", "Παγωτό", "Βάτραχος", "Ρομπότ", "Κουκουβάγια", "Τρακτέρ",
         "Κουνέλι", "Ιστιοφόρο", "Σκύλος", "Αγελάδα", "Πυροσβεστικό", "Πιγκουίνος"},
        {"Μπράβο!", "Τέλεια!", "Ζήτω!"}}},
      {"Hindi",
       {{"शेर", "टेडी बियर", "हाथी", "मछली", "जिराफ़", "सेब", "रेलगाड़ी", "तितली", "इल्ली", "कछुआ",
         "रॉकेट", "घोड़ा", "सूअर", "भेड़", "कार", "मगरमच्छ", "बस", "बिल्ली", "बत्तख", "आइसक्रीम",
         "मेंढक", "रोबोट", "उल्लू", "ट्रैक्टर", "खरगोश", "पाल नाव", "कुत्ता", "गाय", "दमकल", "पेंगुइन"},
        {"शाबाश!", "बहुत बढ़िया!", "वाह!"}}},
      {"Indonesian",
       {{"Singa", "Boneka beruang", "Gajah", "Ikan", "Jerapah", "Apel", "Kereta api", "Kupu-kupu",
         "Ulat", "Kura-kura", "Roket", "Kuda", "Babi", "Domba", "Mobil", "Buaya", "Bus", "Kucing",
         "Bebek", "Es krim", "Katak", "Robot", "Burung hantu", "Traktor", "Kelinci", "Perahu layar",
         "Anjing", "Sapi", "Mobil pemadam kebakaran", "Penguin"},
        {"Hebat!", "Bagus sekali!", "Hore!"}}},
      {"Italian",
       {{"Leone", "Orsacchiotto", "Elefante", "Pesce", "Giraffa", "Mela", "Treno", "Farfalla", "Bruco",
         "Tartaruga", "Razzo", "Cavallo", "Maiale", "Pecora", "Macchina", "Coccodrillo", "Autobus",
         "Gatto", "Anatra", "Gelato", "Rana", "Robot", "Gufo", "Trattore", "Coniglio", "Barca a vela",
         "Cane", "Mucca", "Camion dei pompieri", "Pinguino"},
        {"Bravo!", "Ottimo lavoro!", "Evviva!"}}},
      {"Japanese",
       {{"らいおん", "くまのぬいぐるみ", "ぞう", "さかな", "きりん", "りんご", "でんしゃ", "ちょうちょ",
         "いもむし", "かめ", "ろけっと", "うま", "ぶた", "ひつじ", "くるま", "わに", "ばす", "ねこ",
         "あひる", "あいすくりーむ", "かえる", "ろぼっと", "ふくろう", "とらくたー", "うさぎ", "よっと",
         "いぬ", "うし", "しょうぼうしゃ", "ぺんぎん"},
        {"すごい!", "よくできました!", "やったね!"}}},
      {"Korean",
       {{"사자", "곰인형", "코끼리", "물고기", "기린", "사과", "기차", "나비", "애벌레", "거북이", "로켓",
         "말", "돼지", "양", "자동차", "악어", "버스", "고양이", "오리", "아이스크림", "개구리", "로봇",
         "부엉이", "트랙터", "토끼", "돛단배", "강아지", "소", "소방차", "펭귄"},
        {"잘했어요!", "최고예요!", "만세!"}}},
      {"Macedonian",
       {{"Лав", "Плишано мече", "Слон", "Риба", "Жирафа", "Јаболко", "Воз", "Пеперутка", "Гасеница",
         "Желка", "Ракета", "Коњ", "Свиња", "Овца", "Автомобил", "Крокодил", "Автобус", "Мачка",
         "Патка", "Сладолед", "Жаба", "Робот", "Був", "Трактор", "Зајак", "Едрилица", "Куче", "Крава",
         "Пожарникарско возило", "Пингвин"},
        {"Браво!", "Одлично!", "Ура!"}}},
      {"Malay",
       {{"Singa", "Beruang teddy", "Gajah", "Ikan", "Zirafah", "Epal", "Kereta api", "Rama-rama",
         "Ulat", "Kura-kura", "Roket", "Kuda", "Babi", "Biri-biri", "Kereta", "Buaya", "Bas", "Kucing",
         "Itik", "Aiskrim", "Katak", "Robot", "Burung hantu", "Traktor", "Arnab", "Perahu layar",
         "Anjing", "Lembu", "Kereta bomba", "Penguin"},
        {"Bagus!", "Syabas!", "Hore!"}}},
      {"Norwegian",
       {{"Løve", "Bamse", "Elefant", "Fisk", "Sjiraff", "Eple", "Tog", "Sommerfugl", "Larve",
         "Skilpadde", "Rakett", "Hest", "Gris", "Sau", "Bil", "Krokodille", "Buss", "Katt", "And",
         "Iskrem", "Frosk", "Robot", "Ugle", "Traktor", "Kanin", "Seilbåt", "Hund", "Ku", "Brannbil",
         "Pingvin"},
        {"Bra jobbet!", "Supert!", "Hurra!"}}},
      {"Polish",
       {{"Lew", "Miś", "Słoń", "Ryba", "Żyrafa", "Jabłko", "Pociąg", "Motyl", "Gąsienica", "Żółw",
         "Rakieta", "Koń", "Świnka", "Owca", "Samochód", "Krokodyl", "Autobus", "Kot", "Kaczka", "Lody",
         "Żaba", "Robot", "Sowa", "Traktor", "Królik", "Żaglówka", "Pies", "Krowa", "Wóz strażacki",
         "Pingwin"},
        {"Brawo!", "Świetnie!", "Hura!"}}},
      {"Portuguese",
       {{"Leão", "Ursinho de pelúcia", "Elefante", "Peixe", "Girafa", "Maçã", "Trem", "Borboleta",
         "Lagarta", "Tartaruga", "Foguete", "Cavalo", "Porco", "Ovelha", "Carro", "Crocodilo", "Ônibus",
         "Gato", "Pato", "Sorvete", "Sapo", "Robô", "Coruja", "Trator", "Coelho", "Veleiro", "Cachorro",
         "Vaca", "Caminhão de bombeiros", "Pinguim"},
        {"Muito bem!", "Parabéns!", "Viva!"}}},
      {"Russian",
       {{"Лев", "Плюшевый мишка", "Слон", "Рыба", "Жираф", "Яблоко", "Поезд", "Бабочка", "Гусеница",
         "Черепаха", "Ракета", "Лошадь", "Свинья", "Овца", "Машина", "Крокодил", "Автобус", "Кошка",
         "Утка", "Мороженое", "Лягушка", "Робот", "Сова", "Трактор", "Кролик", "Парусник", "Собака",
         "Корова", "Пожарная машина", "Пингвин"},
        {"Молодец!", "Отлично!", "Ура!"}}},
      {"Serbian",
       {{"Лав", "Плишани меда", "Слон", "Риба", "Жирафа", "Јабука", "Воз", "Лептир", "Гусеница",
         "Корњача", "Ракета", "Коњ", "Свиња", "Овца", "Аутомобил", "Крокодил", "Аутобус", "Мачка",
         "Патка", "Сладолед", "Жаба", "Робот", "Сова", "Трактор", "Зец", "Једрилица", "Пас", "Крава",
         "Ватрогасно возило", "Пингвин"},
        {"Браво!", "Одлично!", "Ура!"}}},
      {"Spanish",
       {{"León", "Osito de peluche", "Elefante", "Pez", "Jirafa", "Manzana", "Tren", "Mariposa",
         "Oruga", "Tortuga", "Cohete", "Caballo", "Cerdo", "Oveja", "Coche", "Cocodrilo", "Autobús",
         "Gato", "Pato", "Helado", "Rana", "Robot", "Búho", "Tractor", "Conejo", "Velero", "Perro",
         "Vaca", "Camión de bomberos", "Pingüino"},
        {"¡Muy bien!", "¡Genial!", "¡Hurra!"}}},
      {"Swedish",
       {{"Lejon", "Nallebjörn", "Elefant", "Fisk", "Giraff", "Äpple", "Tåg", "Fjäril", "Larv",
         "Sköldpadda", "Raket", "Häst", "Gris", "Får", "Bil", "Krokodil", "Buss", "Katt", "Anka",
         "Glass", "Groda", "Robot", "Uggla", "Traktor", "Kanin", "Segelbåt", "Hund", "Ko", "Brandbil",
         "Pingvin"},
        {"Bra gjort!", "Jättebra!", "Hurra!"}}},
      {"Thai",
       {{"สิงโต", "ตุ๊กตาหมี", "ช้าง", "ปลา", "ยีราฟ", "แอปเปิ้ล", "รถไฟ", "ผีเสื้อ", "หนอนผีเสื้อ", "เต่า",
         "จรวด", "ม้า", "หมู", "แกะ", "รถยนต์", "จระเข้", "รถบัส", "แมว", "เป็ด", "ไอศกรีม", "กบ",
         "หุ่นยนต์", "นกฮูก", "รถแทรกเตอร์", "กระต่าย", "เรือใบ", "สุนัข", "วัว", "รถดับเพลิง", "เพนกวิน"},
        {"เก่งมาก!", "ยอดเยี่ยม!", "เย้!"}}},
      {"Turkish",
       {{"Aslan", "Oyuncak ayı", "Fil", "Balık", "Zürafa", "Elma", "Tren", "Kelebek", "Tırtıl",
         "Kaplumbağa", "Roket", "At", "Domuz", "Koyun", "Araba", "Timsah", "Otobüs", "Kedi", "Ördek",
         "Dondurma", "Kurbağa", "Robot", "Baykuş", "Traktör", "Tavşan", "Yelkenli", "Köpek", "İnek",
         "İtfaiye arabası", "Penguen"},
        {"Aferin!", "Harika!", "Yaşasın!"}}},
      {"Ukrainian",
       {{"Лев", "Плюшевий ведмедик", "Слон", "Риба", "Жирафа", "Яблуко", "Потяг", "Метелик",
         "Гусениця", "Черепаха", "Ракета", "Кінь", "Свиня", "Вівця", "Машина", "Крокодил", "Автобус",
         "Кіт", "Качка", "Морозиво", "Жаба", "Робот", "Сова", "Трактор", "Кролик", "Вітрильник",
         "Собака", "Корова", "Пожежна машина", "Пінгвін"},
        {"Молодець!", "Чудово!", "Ура!"}}},
      {"Vietnamese",
       {{"Sư tử", "Gấu bông", "Con voi", "Con cá", "Hươu cao cổ", "Quả táo", "Tàu hỏa", "Con bướm",
         "Sâu bướm", "Con rùa", "Tên lửa", "Con ngựa", "Con lợn", "Con cừu", "Ô tô", "Cá sấu",
         "Xe buýt", "Con mèo", "Con vịt", "Kem", "Con ếch", "Người máy", "Con cú", "Máy kéo", "Con thỏ",
         "Thuyền buồm", "Con chó", "Con bò", "Xe cứu hỏa", "Chim cánh cụt"},
        {"Giỏi lắm!", "Tuyệt vời!", "Hoan hô!"}}},
  };
  return table;
}

// Shared lookup for word() and cheers(). The returned reference points into the static table and
// stays valid after the call.
const Row& row(const std::string& language) {
  const auto it = rows().find(language);
  // An unknown language is an error and not an empty result. The message carries the name, which
  // the map's own at() would not include.
  if (it == rows().end()) throw std::out_of_range("no words for " + language);
  return it->second;
}

// Turns a subject into its position in puzzles(), which is also its position in Row::words. This
// holds only while the rows follow the order of puzzles(): a subject found fourth gives 3, and
// index 3 of the English row is "Fish". Reordering the puzzles without reordering each row would
// attach wrong words to the jigsaw pictures.
int subject_index(const std::string& subject) {
  for (size_t i = 0; i < puzzles().size(); ++i) {
    if (puzzles()[i].subject == subject) return static_cast<int>(i);
  }
  // Reached when a jigsaw entry names a subject that no puzzle has. The comparison is exact, so a
  // difference in letter case is enough to end up here.
  throw std::out_of_range("no subject " + subject);
}

// espeak-ng reads Mandarin reliably from pinyin with tone numbers, so the
// Chinese words and cheers are spoken from these spellings.
const std::map<std::string, std::string>& pinyin() {
  // Keys repeat the texts of the Chinese row character for character, punctuation included. The 33
  // entries cover its thirty words and three cheers. Changing a Chinese text in rows() therefore
  // needs the same change here, or speech_text throws for it. A digit closes each syllable and
  // gives its tone, with 5 for the neutral one: "狮子" is "shi1zi5".
  static const std::map<std::string, std::string> m = {
      {"狮子", "shi1zi5"},        {"泰迪熊", "tai4di2xiong2"}, {"大象", "da4xiang4"},
      {"鱼", "yu2"},              {"长颈鹿", "chang2jing3lu4"}, {"苹果", "ping2guo3"},
      {"火车", "huo3che1"},       {"蝴蝶", "hu2die2"},         {"毛毛虫", "mao2mao2chong2"},
      {"乌龟", "wu1gui1"},        {"火箭", "huo3jian4"},       {"马", "ma3"},
      {"猪", "zhu1"},             {"绵羊", "mian2yang2"},      {"汽车", "qi4che1"},
      {"鳄鱼", "e4yu2"},          {"公共汽车", "gong1gong4qi4che1"}, {"猫", "mao1"},
      {"鸭子", "ya1zi5"},         {"冰淇淋", "bing1qi2lin2"},  {"青蛙", "qing1wa1"},
      {"机器人", "ji1qi4ren2"},   {"猫头鹰", "mao1tou2ying1"}, {"拖拉机", "tuo1la1ji1"},
      {"兔子", "tu4zi5"},         {"帆船", "fan1chuan2"},      {"狗", "gou3"},
      {"奶牛", "nai3niu2"},       {"消防车", "xiao1fang2che1"}, {"企鹅", "qi3e2"},
      {"太棒了!", "tai4bang4le5!"}, {"做得好!", "zuo4de5hao3!"}, {"真厉害!", "zhen1li4hai4!"},
  };
  return m;
}

}  // namespace

// Gives the spelling to be spoken, as opposed to the one word() and cheers() return for display.
// For Chinese, "马" becomes "ma3"; for the other languages the text comes back unchanged.
std::string speech_text(const std::string& language, const std::string& text) {
  if (language != "Chinese") return text;
  // The whole text is looked up at once and not character by character, so a phrase joined from
  // two known words is not found.
  const auto it = pinyin().find(text);
  // Throws rather than passing the characters through, so a Chinese text without a pinyin entry is
  // noticed at once and not spoken from the wrong spelling.
  if (it == pinyin().end()) throw std::out_of_range("no pinyin for " + text);
  return it->second;
}

// The keys of one language's word list: puzzle ids first, in puzzle order, then j1 to j8. The
// order matters, because the checker compares this list with the keys of each data.plist entry by
// entry. With thirty puzzles the result has 38 keys.
std::vector<std::string> word_keys() {
  std::vector<std::string> keys;
  for (const auto& p : puzzles()) keys.push_back(p.id);
  // These keys run in number order, unlike the jigsaw list in the theme configuration, where j6
  // comes third. That does no harm to word(), which finds a picture by its name and not by its
  // place.
  for (int i = 1; i <= 8; ++i) keys.push_back("j" + std::to_string(i));
  return keys;
}

// Finds the text for a key from word_keys(). There are two kinds of key: a puzzle number leads
// straight to a position in the row, while a jigsaw name is first translated into a subject. Both
// end in the same thirty words, so a jigsaw picture has no text of its own and always matches the
// puzzle with its subject.
std::string word(const std::string& language, const std::string& key) {
  const Row& r = row(language);
  // The test for an empty key has to come before the look at its first character. An empty key
  // then falls through to std::stoi, which throws std::invalid_argument.
  if (!key.empty() && key[0] == 'j') {
    for (const auto& j : jigsaw_entries()) {
      // Goes from picture name to subject to puzzle position to word. If the entry's subject is
      // the one at position 11, the English result is "Horse".
      if (j.name == key) return r.words[subject_index(j.subject)];
    }
    // A key that starts with j but matches no entry stops here, and so never reaches the number
    // conversion below, which could not read it.
    throw std::out_of_range("no jigsaw picture " + key);
  }
  // std::stoi reads in base ten by default, so the leading zero does not make "08" octal. It gives
  // 8, and index 7 is "Butterfly" in English. Subtracting one is needed because ids start at 01
  // and the array at 0, so the key must lie between "01" and "30".
  return r.words[std::stoi(key) - 1];
}

// Pairs each cheer with a generated key, in row order. The texts are the written ones, so for
// Chinese they still have to go through speech_text to get their pinyin.
std::vector<std::pair<std::string, std::string>> cheers(const std::string& language) {
  const Row& r = row(language);
  std::vector<std::pair<std::string, std::string>> out;
  // The bound comes from the array in Row, so enlarging that array is enough to get further keys
  // from here.
  for (size_t i = 0; i < r.cheers.size(); ++i) {
    // Numbering starts at 1: index 0 becomes "cheer1", which for English(UK) is paired with "Well
    // done!", and index 1 becomes "cheer2" with "Brilliant!".
    out.emplace_back("cheer" + std::to_string(i + 1), r.cheers[i]);
  }
  return out;
}

}  // namespace themegen
