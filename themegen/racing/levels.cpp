// The nine race tracks and the parallax file. A track is a gentle run of
// hills between two high rises: a cliff with a hollow at its foot behind the
// start, which a reversing car backs into and stays in (its wheels grip any
// slope, so only a roof over them holds it), a flat start with the start flag, hills and
// plateaus that grow longer, higher and steeper from level to level, coins in
// trails just above the road, obstacles and mud on the plateaus from the
// second and third levels on, and a long flat finish with the end flag, so
// that every car drives it to the end with the forward pedal alone.
#include <cmath>
#include <cstdio>

#include "themegen/common/util.h"
#include "themegen/racing/manifest.h"

namespace themegen::racing {

namespace {

constexpr double kStep = 6;           // between the polygon's points
constexpr double kBase = 400;         // the start's flat ground
constexpr double kRise = 520;         // the high rises at both ends
constexpr double kDepth = 1200;       // the bottom line below the lowest ground
constexpr double kCrestRadius = 800;  // the tightest bend of a hill
constexpr double kCoinLift = 22;      // a coin's foot above the road
constexpr double kStartFlagX = 700, kEndFlagFromEnd = 2000;
// The cliff behind the start: its face at kCliffX, and the hollow at its foot
// kHollowDepth deep, kHollowMouth high at the face and kHollowInner at its end.
constexpr double kCliffX = 468, kHollowDepth = 150, kHollowMouth = 120, kHollowInner = 30;

// The cliff and the hollow, from the track's left end to the cliff's foot:
// the outline folds back under itself along the hollow's roof.
void add_cliff(std::vector<std::pair<double, double>>& polygon) {
  const double top = kBase - kRise, mouth = kBase - kHollowMouth, inner = kBase - kHollowInner;
  const double back = kCliffX - kHollowDepth;
  for (double x = kStep; x <= kCliffX; x += kStep) polygon.push_back({x, top});
  for (double y = top + kStep; y < mouth; y += kStep) polygon.push_back({kCliffX, y});
  for (double x = kCliffX; x > back; x -= kStep)
    polygon.push_back(
        {x, std::round((mouth + (inner - mouth) * (kCliffX - x) / kHollowDepth) * 100) / 100});
  for (double y = inner; y < kBase; y += kStep) polygon.push_back({back, y});
  for (double x = back; x <= kCliffX; x += kStep) polygon.push_back({x, kBase});
}

// The surface: cosine easing between knots, flat where two knots are level.
struct Surface {
  std::vector<std::pair<double, double>> knots;
  double at(double x) const {
    if (x <= knots.front().first) return knots.front().second;
    for (size_t i = 0; i + 1 < knots.size(); ++i) {
      const auto [x0, y0] = knots[i];
      const auto [x1, y1] = knots[i + 1];
      if (x <= x1) {
        const double t = x1 > x0 ? (x - x0) / (x1 - x0) : 1;
        return y0 + (y1 - y0) * (1 - std::cos(M_PI * t)) / 2;
      }
    }
    return knots.back().second;
  }
  // The lowest ground (largest y) across [x0, x1].
  double lowest(double x0, double x1) const {
    double y = at(x0);
    for (double x = x0; x <= x1; x += 2) y = std::max(y, at(x));
    return std::max(y, at(x1));
  }
};

struct Plateau {
  double x0, x1, y;
};

double level_length(int n) {
  return 6 * std::round((6400 + (n - 1) * 2000) / 6.0);
}

}  // namespace

std::string level_path(int n) {
  return std::string(kFolder) + "Levels/" + std::to_string(n) + ".json";
}

Level make_level(int n) {
  Rng rng("racing level " + std::to_string(n));
  const double L = level_length(n);
  const double slopeMax = 0.2 + 0.03 * (n - 1);
  const double ampMax = 70 + 22 * (n - 1);
  const double courseEnd = L - kEndFlagFromEnd - 300;
  const double endFlagX = L - kEndFlagFromEnd;

  Surface s;
  s.knots = {{0, kBase}, {1000, kBase}};
  std::vector<Plateau> plateaus;
  double x = 1000, y = kBase;
  bool plateauNext = false;
  while (x < courseEnd - 500) {
    if (plateauNext) {
      const double len = std::round(rng.range(320, 480));
      s.knots.push_back({x + len, y});
      plateaus.push_back({x, x + len, y});
      x += len;
      plateauNext = false;
      continue;
    }
    double d = rng.range(40, ampMax) * (rng.uniform() < 0.5 ? -1 : 1);
    if (y + d < kBase - 320 || y + d > kBase + 260) d = -d;
    // Long enough for its slope and for a gentle crest at either end.
    const double len = std::max({M_PI * std::fabs(d) / (2 * slopeMax),
                                 M_PI * std::sqrt(std::fabs(d) * kCrestRadius / 2), 300.0});
    const double l = std::round(len * rng.range(1.0, 1.25));
    if (l > courseEnd - x) break;  // no room left for a gentle hill
    y += d;
    x += l;
    s.knots.push_back({x, y});
    plateauNext = rng.uniform() < 0.75;
  }
  // Down or up to the finish's flat ground, long enough for its bends.
  const double endY = y;
  s.knots.push_back({L - 300, endY});
  s.knots.push_back({L - 60, endY - kRise});
  s.knots.push_back({L, endY - kRise});

  Level level;
  level.number = n;
  double lowestGround = 0;
  for (double px = kStep; px <= L + 1e-6; px += kStep)
    lowestGround = std::max(lowestGround, s.at(px));
  const double bottom = std::round(lowestGround + kDepth);
  level.height = bottom;
  level.polygon.push_back({0, bottom});
  add_cliff(level.polygon);
  for (double px = kCliffX + kStep; px <= L + 1e-6; px += kStep)
    level.polygon.push_back({px, std::round(s.at(px) * 100) / 100});

  // Obstacles from the second level on, every other level one more, and
  // from the third level on puddles of mud, each on a plateau of its own,
  // the plateaus spread along the course. The kinds take turns from level
  // to level, so that each stands somewhere; they are those that every car
  // rolls over with the forward pedal alone (the stone pile "o1" and the
  // tall hay bale "o10" turn a car over).
  const int obstacles = n / 2;
  const int mud = n >= 3 ? 1 + (n - 3) / 3 : 0;
  static const char* const kinds[] = {"o2", "o3", "o4", "o5", "o6", "o7", "o8", "o9"};
  constexpr int kKinds = sizeof kinds / sizeof *kinds;
  Layer obst{"obsticles", {}}, sensors{"sensors", {}};
  std::vector<double> busy;  // the middles of obstacles, where no coin goes
  const int wanted = std::min<int>(obstacles + mud, static_cast<int>(plateaus.size()));
  for (int j = 0; j < wanted; ++j) {
    const Plateau& p = plateaus[static_cast<size_t>((j + 0.5) * plateaus.size() / wanted)];
    const double mid = std::round((p.x0 + p.x1) / 2);
    const int mudLeft = mud - static_cast<int>(sensors.elements.size());
    const int obstaclesLeft = obstacles - static_cast<int>(obst.elements.size());
    if (mudLeft > 0 && (j % 2 == 1 || obstaclesLeft == 0)) {
      Element e = element("sinkhole.png", 0, 0);
      e.x = mid - e.width / 2;
      e.y = p.y - 20;
      sensors.elements.push_back(e);
      continue;
    }
    const std::string kind = kinds[(3 * n + static_cast<int>(obst.elements.size())) % kKinds];
    Element e = element(kind + ".png", 0, 0);
    double maxY = 0;
    for (const auto& poly : obstacle_shape(kind).polygons)
      for (size_t k = 1; k < poly.size(); k += 2) maxY = std::max(maxY, poly[k]);
    e.x = mid - e.width / 2;
    e.y = p.y - (e.height / 2 + maxY);
    obst.elements.push_back(e);
    busy.push_back(mid);
  }

  // Coins in trails of twelve along the course, a big one half way.
  Layer coins{"coins", {}};
  Element start = element("startflag.png", kStartFlagX, 0);
  start.y = kBase - start.height;
  coins.elements.push_back(start);
  // Trails of ten, 40 apart, the gaps between them sized for the level's count.
  const int wantedCoins = 75 + 12 * (n - 1);
  const double trail = 40, first = 1100, last = endFlagX - 150;
  const double gap = std::max(trail, (last - first) / (wantedCoins / 10.0) - 9 * trail);
  int inTrail = 0;
  for (double cx = first; cx < last; cx += (++inTrail % 10 == 0) ? gap : trail) {
    bool clear = true;
    for (double b : busy) clear = clear && std::fabs(cx - b) > 130;
    if (!clear) continue;
    Element c = element("coin.png", 0, 0);
    c.width /= 2;  // the track draws a coin at twice its size
    c.height /= 2;
    c.x = std::round(cx);
    c.y = std::round((s.at(cx) - kCoinLift) * 100) / 100;
    coins.elements.push_back(c);
  }
  {
    const double bx = std::round((1000 + courseEnd) / 2);
    Element b = element("bcoin.png", 0, 0);
    b.width = 40;
    b.height = 50;
    b.x = bx - b.width / 2;
    b.y = std::round(s.at(bx) - kCoinLift - b.height - 40);
    coins.elements.push_back(b);
  }
  Element endFlag = element("endflag.png", endFlagX, 0);
  endFlag.y = endY - endFlag.height;
  coins.elements.push_back(endFlag);

  // The scenery behind the road: trees, bushes, flowers, fences, a barn by the finish.
  Layer back{"back", {}};
  static const char* const scenery[] = {"tree1.png", "bush1.png", "flowers.png",   "tree2.png",
                                        "fence.png", "bush2.png", "sunflower.png", "flowers.png",
                                        "tree1.png", "bush1.png"};
  int k = 0;
  for (double sx = 520; sx < L - 200; sx += std::round(rng.range(170, 380))) {
    Element e = element(scenery[k++ % 10], 0, 0);
    e.x = std::round(sx);
    e.y = std::round(s.lowest(e.x, e.x + e.width) + 8 - e.height);
    back.elements.push_back(e);
  }
  Element barn = element("barn.png", endFlagX + 420, 0);
  barn.y = endY + 8 - barn.height;
  back.elements.push_back(barn);

  level.layers = {back, sensors, coins, obst};
  return level;
}

std::vector<Layer> make_parallax() {
  Rng rng("racing parallax");
  Layer clouds{"clouds", {}}, hills{"hills", {}}, pattern{"pattern", {}};
  static const char* const sky[] = {"cloud1.png", "cloud2.png", "cloud3.png"};
  int i = 0;
  for (double x = 40; x < 4200; x += std::round(rng.range(260, 420)))
    clouds.elements.push_back(
        element(sky[i++ % 3], std::round(x), std::round(rng.range(150, 290))));
  for (double x = -40; x < 7600; x += std::round(rng.range(240, 340))) {
    const bool mill = rng.uniform() < 0.2;
    Element e = element(mill ? "windmill.png" : "hedge.png", std::round(x), 0);
    e.y = 440 - e.height;
    pattern.elements.push_back(e);
  }
  return {clouds, hills, pattern};
}

namespace {

nlohmann::ordered_json layers_json(const std::vector<Layer>& layers) {
  auto out = nlohmann::ordered_json::array();
  for (const auto& l : layers) {
    auto els = nlohmann::ordered_json::array();
    for (const auto& e : l.elements)
      els.push_back({{"name", e.name},
                     {"src", e.src},
                     {"width", e.width},
                     {"height", e.height},
                     {"x", e.x},
                     {"y", e.y},
                     {"rotation", e.rotation}});
    out.push_back({{"name", l.name}, {"elements", els}});
  }
  return out;
}

std::string number_text(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

nlohmann::ordered_json level_json(const Level& level) {
  std::string text;
  for (const auto& [x, y] : level.polygon) {
    if (!text.empty()) text += ",";
    text += number_text(x) + "," + number_text(y);
  }
  nlohmann::ordered_json j;
  j["config"] = {{"height", level.height}};
  j["level"] = layers_json(level.layers);
  j["polygon"] = text;
  return j;
}

nlohmann::ordered_json parallax_json(const std::vector<Layer>& layers) {
  nlohmann::ordered_json j;
  j["config"] = {{"height", 576}};
  j["level"] = layers_json(layers);
  return j;
}

}  // namespace themegen::racing
