/*
 * Builds the running app: startWith makes the context, settles its Settings field by field, wires
 * the services and opens the first scene, while start only describes the current variant in a
 * StartupScript. The steps lean on each other through Settings: the grids precede the chosen grid,
 * the language precedes the speech path, and all of it precedes the first scene. Hooks and
 * listeners set on the way keep references to the context and the platform's native services.
 */
#include "app/main.h"

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Ads.h"
#include "app/Classes/Analytics.h"
#include "app/Classes/Jigsaw/JigsawLayout.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/SceneRegistry.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_device.h"
#include "app/common/comp_download_manager.h"
#include "app/common/comp_localization.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Trace.h"

namespace app {

// The order matters as well as the keys: startWith registers a prefix of this table, so a count of
// 13 ends at "circle-come". An entry inserted before that one shifts what such a script registers.
const std::array<StartupSound, 17> StartupSoundKeys = {{
    {"break", "Assets/sounds/effects/elements-break.mp3"},
    {"click", "Assets/sounds/effects/wood-click.mp3"},
    {"aplause", "Assets/sounds/effects/applause/aplauz-2sec.mp3"},
    {"baloon_pop", "Assets/sounds/effects/baloon_pop.mp3"},
    {"slide", "Assets/sounds/effects/slide.mp3"},
    {"swipe", "Assets/sounds/effects/swipe.mp3"},
    {"wrong", "Assets/sounds/effects/wrong.mp3"},
    {"button", "Assets/sounds/effects/button.mp3"},
    {"piece_place", "Assets/sounds/effects/piece-put-right.mp3"},
    {"piece_missplace", "Assets/sounds/effects/piece-back.mp3"},
    {"coverbox-open", "Assets/sounds/effects/coverbox-open.mp3"},
    {"bubble-pop", "Assets/sounds/effects/bubble-pop.mp3"},
    {"circle-come", "Assets/sounds/effects/circle-come.mp3"},
    {"ending", "Assets/Pelmo/Games/Sounds/ending.mp3"},
    {"fireworks-pop", "Assets/Pelmo/Games/Sounds/fireworks-pop.mp3"},
    {"star", "Assets/Pelmo/Games/Sounds/star.mp3"},
    {"button-appearing", "Assets/Pelmo/Games/Sounds/slide.mp3"},
}};

namespace {

struct LocaleEntry {
  std::string_view code, language, language_name;
};

// Searched from the top for an exact code. The declared size must equal the rows: with too few,
// the spare entries would hold empty codes, and an empty locale would match one and give empty
// names.
constexpr std::array<LocaleEntry, 28> kLocales = {{
    {"en", "English", "English"},
    {"af", "Afrikaans", "Afrikaans"},
    {"ar", "Arabic", "العربية"},
    {"zh", "Chinese", "中国的"},
    {"da", "Danish", "Dansk"},
    {"nl", "Dutch", "Nederlands"},
    {"fil", "Filipino", "Filipino"},
    {"fi", "Finnish", "Suomi"},
    {"fr", "French", "Français"},
    {"de", "German", "Deutsch"},
    {"el", "Greek", "ελληνικά"},
    {"hi", "Hindi", "हिन्दी"},
    {"id", "Indonesian", "Bahasa Indonesia"},
    {"it", "Italian", "Italiano"},
    {"ja", "Japanese", "にほんご"},
    {"ko", "Korean", "한국의"},
    {"mk", "Macedonian", "Македонски"},
    {"ms", "Malay", "هاس ملايو"},
    {"no", "Norwegian", "Norsk"},
    {"pl", "Polish", "Polski"},
    {"pt", "Portuguese", "Português"},
    {"ru", "Russian", "Русский"},
    {"sr", "Serbian", "Српски"},
    {"es", "Spanish", "Español"},
    {"th", "Thai", "ไทย"},
    {"tr", "Turkish", "Türk"},
    {"uk", "Ukrainian", "Український"},
    {"vi", "Vietnamese", "Việtnam"},
}};

bool isVolumeKey(const std::string& name) {
  return name == "volumeUp" || name == "volumeDown";
}

}  // namespace

// Each label stands twice because start passes on the values alone and startWith builds its map
// again from their own labels, so key and label must agree.
std::map<std::string, GridSize> possibleSizes() {
  return {
      {"3x3", {"3x3", 3, 3, 30, 0.35f}},
      {"4x3", {"4x3", 4, 3, 30, 0.45f}},
      {"4x4", {"4x4", 4, 4, 25, 0.45f}},
      {"5x4", {"5x4", 5, 4, 25, 0.5f}},
  };
}

GridSize selectedSize(const std::map<std::string, GridSize>& sizes,
                      const std::optional<std::string>& label) {
  if (label)
    if (auto it = sizes.find(*label); it != sizes.end()) return it->second;
  // Also reached by a label missing from the map. The literal serves a map without "3x3", where
  // at() would throw, so a grid always comes back.
  return sizes.count("3x3") ? sizes.at("3x3") : GridSize{"3x3", 3, 3, 30, 0.35f};
}

LanguageNames languageForLocale(std::string_view code) {
  // "de" gives German and Deutsch; a code with a region, such as "de-DE", equals no row and falls
  // through to English.
  for (const LocaleEntry& e : kLocales)
    if (e.code == code) return {std::string(e.language), std::string(e.language_name)};
  return {"English", "English"};
}

std::unique_ptr<AppContext> start(Platform& platform) {
  StartupScript script;
  for (const auto& [label, grid] : possibleSizes()) script.sizes.push_back(grid);
  script.defaultSize = "3x3";
  return startWith(platform, script);
}

std::unique_ptr<AppContext> startWith(Platform& platform, const StartupScript& script) {
  // The canvas comes first: every later step lays out against it.
  const ContentConfig content = computeContent(platform.pixelWidth, platform.pixelHeight);
  if (platform.setCanvas) platform.setCanvas(content.contentWidth, content.contentHeight);

  engine::NativeServices& native = platform.native;
  native.hideStatusBar();

  std::unique_ptr<AppContext> owned = AppContext::make(platform, content);
  // Moving the unique_ptr out at the end leaves the object where it is, so the lambdas below may
  // keep this reference.
  AppContext& ctx = *owned;
  Settings& settings = ctx.settings;

  settings.config = settings.storedConfig();
  ctx.modules.of<JigsawLayout>();
  // Filled before the stored label is read, since a label counts only when it names one of these
  // grids. Of two grids with one label, the later stays.
  settings.possible_sizes.clear();
  for (const GridSize& grid : script.sizes) settings.possible_sizes[grid.label] = grid;
  settings.selected_size =
      selectedSize(settings.possible_sizes, settings.storedGridSize().value_or(script.defaultSize));

  // The system bars stay hidden for the whole run: again at every system
  // event and at every press or release of a volume key.
  native.hideSystemBars();
  ctx.startupScope = std::make_unique<engine::Scope>(ctx.runtime);
  // What the store has not yet written goes to the disk before the app is
  // suspended (it may never come back) or ends.
  ctx.startupScope->on<engine::SystemEvent>([&native, &ctx](engine::Event& e) {
    native.hideSystemBars();
    if (auto* s = e.as<engine::SystemEvent>();
        s && (s->type == "applicationSuspend" || s->type == "applicationExit"))
      ctx.preference.flush();
    return false;
  });
  ctx.startupScope->on<engine::KeyEvent>([&native](engine::Event& e) {
    if (auto* key = e.as<engine::KeyEvent>(); key && isVolumeKey(key->keyName))
      native.hideSystemBars();
    return false;
  });

  if (script.initAds)
    setupAdvertising(ctx);
  else
    ctx.analytics->ainit();

  ctx.sound_controls->construct();
  std::map<std::string, std::string> effects;
  // Stops at the shorter of the script's count and the table, so a count above 17 registers all
  // 17.
  for (size_t i = 0; i < script.sounds && i < StartupSoundKeys.size(); ++i)
    effects[std::string(StartupSoundKeys[i].key)] = std::string(StartupSoundKeys[i].file);
  ctx.sound_controls->prepare_effect(effects);

  settings.music = settings.storedMusic();
  // Only a language of the list counts as chosen: anything else stored is
  // taken as no choice (the locale's language, else English).
  std::vector<std::string> languages;
  for (const auto& l : ctx.localization->the_lang_list()) languages.push_back(l.name);
  const std::optional<std::string> storedLanguage = settings.storedLanguage(languages);
  const std::optional<std::string> storedLangDir = settings.storedLangDir();
  const std::optional<std::string> storedLangPath = settings.storedLangPath();
  settings.dificulty = settings.storedDifficulty();
  // An empty stored string counts as no choice too. When a stored language has no stored native
  // name, the name stays empty; the locale table is not asked.
  const bool languageStored = storedLanguage && !storedLanguage->empty();
  if (languageStored) {
    settings.language = *storedLanguage;
    settings.language_name = settings.storedLanguageName().value_or("");
  }

  if (settings.music == "off")
    ctx.sound_controls->stop_music();
  else
    ctx.sound_controls->play_music(std::string(kMusicFile));

  settings.sound = "on";

  if (!languageStored) {
    LanguageNames names = languageForLocale(native.language());
    settings.language = std::move(names.language);
    settings.language_name = std::move(names.language_name);
  }

  // An absent value compares unequal to "temp", so it gives "resource", as does any other text.
  settings.lang_dir = storedLangDir == "temp" ? "temp" : "resource";
  // Needs the settled language: with no stored path and German chosen, this is kSpeechFolder
  // followed by "German/". The closing slash matters, as the cheer file's name is appended
  // directly.
  settings.lang_path =
      storedLangPath.value_or(std::string(kSpeechFolder) + settings.language + "/");

  ctx.localization->construct();
  ctx.download_manager->download_language(settings.language);

  ctx.analytics->selectContent(usage::kAppLevel, usage::kStart);

  // Later starts find the day and leave it alone. Without a clock nothing is written, so the next
  // start tries again.
  if (!settings.hasDayOfInstall()) {
    if (platform.now)
      settings.setDayOfInstall(static_cast<double>(platform.now()));
    else
      engine::console("main: no calendar time, the day of installation is not stored");
  }

  if (script.cheersFromSettledPath)
    ctx.get_random_cheer = [&ctx]() -> std::optional<std::vector<std::string>> {
      // Read at each call, not copied when the lambda is made, so a later change of lang_dir or
      // lang_path moves the cheers too.
      const Settings& s = ctx.settings;
      const auto root =
          s.lang_dir == "temp" ? engine::Files::Root::Temporary : engine::Files::Root::Resources;
      auto names = readCheerNames(ctx.platform.files, root, s.lang_path + "cheer/data.plist");
      // Callers thus get either a list with at least one name or nothing.
      if (names && names->empty()) return std::nullopt;
      return names;
    };

  // Must precede isRegistered below, which looks the platform's scene up among the registered
  // ones.
  registerScenes(ctx);
  if (platform.setSceneName)
    platform.setSceneName([&ctx] { return ctx.scenes.currentSceneName(); });
  std::string first = scene::landing;
  if (!platform.firstScene.empty()) {
    if (ctx.scenes.isRegistered(platform.firstScene))
      first = platform.firstScene;
    else
      engine::console("main: no scene " + platform.firstScene + ", opening the home screen");
  }
  ctx.scenes.gotoScene(first);
  return owned;
}

}  // namespace app
