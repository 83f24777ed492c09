/*
 * Builds the character's animations as key lists written in code, and gives the times its sounds
 * are matched to. An animation function fills a local Move, whose chained calls append keys to one
 * RigAnimation, and returns a copy of the result; pelmo_animations gathers them. Nothing sorts the
 * keys, so times must rise within the list of a bone or slot, even when several calls add to it.
 * voice_cues shares the clap, beat and note times with the animations but repeats the event times
 * as literals, so a change to a say call must be made there too.
 */
#include "themegen/character/pelmo_moves.h"

#include <array>
#include <map>

namespace themegen::character {

namespace {

// The arms hang a little outward in the setup pose; Move::rot takes the
// angles every bone ends up at and keys their difference from the setup.
const std::map<std::string, double> kSetupRotation = {{"arm_l", -kArmSetup}, {"arm_r", kArmSetup}};

// A builder around one RigAnimation. The methods return *this so calls can be chained, and they
// append to the existing lists, so a second call for the same bone or slot continues its timeline.
struct Move {
  RigAnimation a;
  explicit Move(std::string name) { a.name = std::move(name); }

  // Takes final angles in degrees and stores offsets from the setup pose. For arm_l the setup is
  // -20, so a wanted 80 is stored as 100 and a wanted -20 as 0, which is rest. Bones missing from
  // kSetupRotation count as 0, so their angles pass through unchanged.
  Move& rot(const std::string& bone, std::vector<std::pair<double, double>> keys) {
    const auto it = kSetupRotation.find(bone);
    const double setup = it == kSetupRotation.end() ? 0 : it->second;
    for (auto [t, v] : keys) a.rotate[bone].push_back({t, v - setup, 0});
    return *this;
  }
  // Offsets from the setup position, y up. The stepped flag goes on all the keys of the call;
  // singing needs it on some keys alone and so writes to a.translate itself.
  Move& pos(const std::string& bone, std::vector<std::array<double, 3>> keys,
            bool stepped = false) {
    for (auto [t, x, y] : keys) a.translate[bone].push_back({t, x, y, stepped});
    return *this;
  }
  // Factors of the setup size, so 1, 1 is rest and 1.06, 0.9 is a squash: wider and lower.
  Move& size(const std::string& bone, std::vector<std::array<double, 3>> keys) {
    for (auto [t, x, y] : keys) a.scale[bone].push_back({t, x, y});
    return *this;
  }
  Move& show(const std::string& slot, std::vector<std::pair<double, std::string>> keys) {
    for (auto& k : keys) a.attachment[slot].push_back(k);
    return *this;
  }
  Move& fade(const std::string& slot, std::vector<std::pair<double, double>> keys) {
    for (auto [t, alpha] : keys) {
      char c[16];
      // White with the alpha as two hex digits, rounded to nearest: 0.5 gives 128 and so
      // "ffffff80". Alpha must stay within 0 to 1, since a larger value can need a third digit and
      // break the eight-digit colour.
      std::snprintf(c, sizeof c, "ffffff%02x", static_cast<int>(alpha * 255 + 0.5));
      a.color[slot].push_back({t, c});
    }
    return *this;
  }
  Move& say(double t, const std::string& event) {
    a.events.push_back({t, event});
    return *this;
  }
};

// Keys that swing between two values every `step` from t0 to t1, starting with `first`.
std::vector<std::pair<double, double>> swing(double t0, double t1, double step, double first,
                                             double second) {
  std::vector<std::pair<double, double>> out;
  int i = 0;
  // The small tolerance keeps the key at t1 when repeated adding of step overshoots it by a
  // rounding error. From 0.3 to 2.1 by 0.3 there are seven keys, so the run ends on `first` again;
  // an even number of keys ends on `second`.
  for (double t = t0; t <= t1 + 1e-9; t += step, ++i) out.push_back({t, i % 2 ? second : first});
  return out;
}

// Takes `a` by value, so the caller's list is left as it was. The times in b must follow the last
// one in a.
std::vector<std::pair<double, double>> concat(std::vector<std::pair<double, double>> a,
                                              const std::vector<std::pair<double, double>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Times of the claps, the dance's beats, the song's notes.
std::vector<double> clap_times() {
  // Six claps, at 0.45, 0.75 and so on up to 1.95. clapping and voice_cues both call this, which
  // keeps the hands and the sound together.
  std::vector<double> t;
  for (int i = 0; i < 6; ++i) t.push_back(0.45 + i * 0.3);
  return t;
}
constexpr double kDanceBeat = 0.35;
// Spaced 0.5 apart; singing holds the mouth open for 0.32 after each, so the gap must stay longer
// than that for the mouth to close between notes.
const std::vector<double> kNotes = {0.3, 0.8, 1.3, 1.8, 2.3};

RigAnimation clapping() {
  Move m("clapping");
  std::vector<std::pair<double, double>> left = {{0, -20}, {0.3, 30}};
  // The hands meet at the clap time and open again 0.15 later, halfway to the next clap. The last
  // opening falls at 2.1, before the return to rest at 2.4.
  for (double t : clap_times()) {
    left.push_back({t, 80});
    left.push_back({t + 0.15, 30});
  }
  left.push_back({2.4, -20});
  std::vector<std::pair<double, double>> right;
  // The right arm mirrors the left by negating the angles. This works because the two setup angles
  // are also opposite: 80 is stored as 100 on the left and -80 as -100 on the right.
  for (auto [t, v] : left) right.push_back({t, -v});
  m.rot("arm_l", left).rot("arm_r", right);
  std::vector<std::array<double, 3>> bob = {{0, 0, 0}};
  for (double t : clap_times()) {
    bob.push_back({t, 0, -5});
    bob.push_back({t + 0.15, 0, 0});
  }
  m.pos("hip", bob);
  // The second rot call appends to the crest's list, adding the return to 0 after the swing's last
  // key at 2.1.
  m.rot("crest", swing(0.3, 2.1, 0.3, 6, -6)).rot("crest", {{2.4, 0}});
  m.show("eyes", {{0, "eyes"}, {0.3, "eyes-happy"}, {2.2, "eyes"}});
  m.show("mouth", {{0, "mouth-smile"}, {0.3, "mouth-grin"}});
  return m.say(0.3, "snd_clap").a;
}

RigAnimation dancing() {
  Move m("dancing");
  // Eight beats of 0.35 make 2.8 seconds. The loop keys beats 1 to 7, and the eighth brings the
  // body, arms, crest and hip back to rest.
  const double b = kDanceBeat, end = 8 * b;
  std::vector<std::pair<double, double>> sway = {{0, 0}}, armL = {{0, -20}}, armR = {{0, 20}},
                                         crest = {{0, 0}};
  std::vector<std::array<double, 3>> hip = {{0, 0, 0}}, footL = {{0, 0, 0}}, footR = {{0, 0, 0}};
  for (int i = 1; i <= 7; ++i) {
    // The sign s is 1 on odd beats and -1 on even ones, and picks the side for the sway, the hip
    // shift, the raised arm and the stepping foot.
    const double t = i * b, s = i % 2 ? 1 : -1;
    sway.push_back({t, -10 * s});
    armL.push_back({t, s > 0 ? -150 : -40});
    armR.push_back({t, s > 0 ? 40 : 150});
    // The crest trails the beat by 0.1 so that it seems to follow the body. Its last swing is at
    // 2.55, still ahead of the closing key at 2.8.
    crest.push_back({t + 0.1, 12 * s});
    // The step before a beat peaks half a beat early and lands on the beat. For beat 1 the hip is
    // at 8 and the left foot at 16 at 0.175, then the hip dips to -4 and the foot is back at 0 at
    // 0.35.
    hip.push_back({t - b / 2, 12 * s, 8});
    hip.push_back({t, 12 * s, -4});
    (s > 0 ? footL : footR).push_back({t - b / 2, 0, 16});
    (s > 0 ? footL : footR).push_back({t, 0, 0});
  }
  sway.push_back({end, 0});
  armL.push_back({end, -20});
  armR.push_back({end, 20});
  crest.push_back({end, 0});
  hip.push_back({end, 0, 0});
  m.rot("body", sway).rot("arm_l", armL).rot("arm_r", armR).rot("crest", crest);
  m.pos("hip", hip).pos("foot_l", footL).pos("foot_r", footR);
  m.show("eyes", {{0, "eyes"}, {0.2, "eyes-happy"}});
  std::vector<std::pair<double, std::string>> mouth = {{0, "mouth-smile"}};
  for (int i = 1; i <= 7; ++i) mouth.push_back({i * b, i % 2 ? "mouth-open" : "mouth-grin"});
  m.show("mouth", mouth);
  return m.say(0, "snd_dance").a;
}

RigAnimation hooray() {
  Move m("hooray");
  // Crouch at 0.3, top of the leap at 0.6, landing at 0.9 and a short dip at 0.95. The body's
  // squash and stretch below use the same moments, so a shift in one list needs the same shift in
  // the other.
  m.pos("hip", {{0, 0, 0}, {0.3, 0, -14}, {0.6, 0, 62}, {0.9, 0, 0}, {0.95, 0, -8}, {1.1, 0, 0}});
  m.size("body", {{0, 1, 1},
                  {0.3, 1.06, 0.9},
                  {0.45, 0.95, 1.06},
                  {0.6, 1, 1},
                  {0.95, 1.06, 0.92},
                  {1.15, 1, 1}});
  // The arms stay raised at the last key instead of returning to rest, so the animation ends in
  // the cheering pose.
  m.rot("arm_l", {{0, -20}, {0.3, 10}, {0.5, -165}, {1.8, -160}});
  m.rot("arm_r", {{0, 20}, {0.3, -10}, {0.5, 165}, {1.8, 160}});
  // Six keys from 1.0 to 1.75 wave the raised hands, the right with opposite signs to the left.
  m.rot("hand_l", concat({{0, 0}}, swing(1.0, 1.75, 0.15, 20, -20)));
  m.rot("hand_r", concat({{0, 0}}, swing(1.0, 1.75, 0.15, -20, 20)));
  m.pos("foot_l", {{0.3, 0, 0}, {0.5, -6, 10}, {0.85, 0, 0}});
  m.pos("foot_r", {{0.3, 0, 0}, {0.5, 6, 10}, {0.85, 0, 0}});
  m.rot("crest", {{0.3, 0}, {0.6, -10}, {0.95, 10}, {1.2, 0}});
  m.show("eyes", {{0, "eyes"}, {0.3, "eyes-happy"}});
  m.show("mouth", {{0, "mouth-smile"}, {0.3, "mouth-open"}, {1.0, "mouth-grin"}});
  return m.say(0.3, "snd_hooray").a;
}

// A jump: a crouch, the flight and a landing; `star` spreads arms and feet.
RigAnimation jump(const std::string& name, bool star) {
  Move m(name);
  // The keys below are placed relative to these four times, some by small offsets. Keep up + 0.12
  // before top and land + 0.06 before end - 0.1, or the body's keys fall out of order. voice_cues
  // holds the values of up and land as literals: 0.15 and 0.75 for the plain jump, 0.2 and 0.8 for
  // the star.
  const double up = star ? 0.2 : 0.15, top = star ? 0.5 : 0.45, land = star ? 0.8 : 0.75,
               end = star ? 1.1 : 1.0;
  m.pos("hip", {{0, 0, 0},
                {up, 0, -12},
                {top, 0, star ? 55.0 : 70.0},
                {land, 0, 0},
                {land + 0.06, 0, -8},
                {end, 0, 0}});
  m.size("body", {{0, 1, 1},
                  {up, 1.06, 0.9},
                  {up + 0.12, 0.95, 1.06},
                  {top, 1, 1},
                  {land, 1, 1},
                  {land + 0.06, 1.06, 0.92},
                  {end - 0.1, 1, 1}});
  // The arms reach their full height 0.1 before the top of the flight, together with the feet.
  const double armUp = star ? 115 : 135;
  m.rot("arm_l", {{0, -20}, {up, -40}, {top - 0.1, -armUp}, {land, -40}, {end, -20}});
  m.rot("arm_r", {{0, 20}, {up, 40}, {top - 0.1, armUp}, {land, 40}, {end, 20}});
  if (star) {
    m.pos("foot_l", {{up, 0, 0}, {top - 0.1, -18, 6}, {land - 0.05, 0, 0}});
    m.pos("foot_r", {{up, 0, 0}, {top - 0.1, 18, 6}, {land - 0.05, 0, 0}});
    m.rot("foot_l", {{up, 0}, {top - 0.1, -25}, {land - 0.05, 0}});
    m.rot("foot_r", {{up, 0}, {top - 0.1, 25}, {land - 0.05, 0}});
  } else {
    m.pos("foot_l", {{up, 0, 0}, {top - 0.1, 4, 12}, {land - 0.05, 0, 0}});
    m.pos("foot_r", {{up, 0, 0}, {top - 0.1, -4, 12}, {land - 0.05, 0, 0}});
  }
  m.rot("crest", {{up, 0}, {top, -8}, {land + 0.06, 8}, {end, 0}});
  // In the plain jump the middle key names the same eyes again and so changes nothing; the star
  // jump has happy eyes from take-off to landing.
  m.show("eyes", {{0, "eyes"}, {up, star ? "eyes-happy" : "eyes"}, {land, "eyes"}});
  m.show(
      "mouth",
      {{0, "mouth-smile"}, {up, star ? "mouth-grin" : "mouth-open"}, {land + 0.1, "mouth-grin"}});
  return m.say(up, star ? "snd_star" : "snd_jump").a;
}

RigAnimation singing() {
  Move m("singing");
  m.rot("face", {{0, 0}, {0.5, 8}, {1.0, -8}, {1.5, 8}, {2.0, -8}, {2.5, 8}, {3.0, 0}});
  m.rot("body", {{0, 0}, {0.5, -3}, {1.0, 3}, {1.5, -3}, {2.0, 3}, {2.5, -3}, {3.0, 0}});
  // The right arm stays turned inward through the song while the left one gestures on the half
  // seconds.
  m.rot("arm_r", {{0, 20}, {0.3, -58}, {2.7, -58}, {3.0, 20}});
  m.rot("arm_l",
        {{0, -20}, {0.5, -110}, {1.0, -95}, {1.5, -125}, {2.0, -95}, {2.5, -120}, {3.0, -20}});
  std::vector<std::pair<double, std::string>> mouth = {{0, "mouth-smile"}};
  for (double t : kNotes) {
    mouth.push_back({t, "mouth-open"});
    mouth.push_back({t + 0.32, "mouth-smile"});
  }
  m.show("mouth", mouth);
  m.show("eyes", {{0, "eyes"}, {0.25, "eyes-happy"}, {2.8, "eyes"}});
  // Two notes float up from beside him and fade.
  m.show("fx", {{0, ""}, {0.4, "note"}, {1.25, ""}, {1.4, "note"}, {2.25, ""}});
  // Written directly because the steps belong on just two of the keys. The one at 1.2 holds the
  // first note's end position until 1.4, when the second note starts on the other side; without it
  // the slot would slide across the character in between.
  m.a.translate["fx"] = {{0, 100, 185, true},
                         {0.4, 100, 185},
                         {1.2, 135, 262, true},
                         {1.4, -100, 185},
                         {2.2, -135, 262}};
  // Alpha reaches 0 at 1.2 and is back at 1 by 1.4, ready for the second note. The attachment keys
  // above empty the slot from 1.25 to 1.4, during that climb.
  m.fade("fx", {{0.4, 1}, {0.8, 1}, {1.2, 0}, {1.4, 1}, {1.8, 1}, {2.2, 0}});
  return m.say(0.3, "snd_sing").a;
}

RigAnimation smiling() {
  // Keep this spelling: the character's list of animation names and voice_cues both use it.
  Move m("smilling");
  m.rot("body",
        {{0, 0}, {0.15, 5}, {0.3, -5}, {0.45, 5}, {0.6, -5}, {0.75, 5}, {0.9, -5}, {1.1, 0}});
  m.pos(
      "hip",
      {{0, 0, 0}, {0.15, 0, 6}, {0.3, 0, 0}, {0.45, 0, 6}, {0.6, 0, 0}, {0.75, 0, 6}, {0.9, 0, 0}});
  m.rot("arm_l", {{0, -20}, {0.2, -60}, {0.5, -45}, {0.8, -60}, {1.2, -20}});
  m.rot("arm_r", {{0, 20}, {0.2, 60}, {0.5, 45}, {0.8, 60}, {1.2, 20}});
  m.rot("crest", {{0, 0}, {0.2, 10}, {0.45, -10}, {0.7, 10}, {0.95, -6}, {1.2, 0}});
  m.size("face", {{0, 1, 1}, {0.2, 1.06, 1.06}, {1.0, 1.06, 1.06}, {1.2, 1, 1}});
  m.show("eyes", {{0, "eyes"}, {0.1, "eyes-happy"}, {1.15, "eyes"}});
  m.show("mouth", {{0, "mouth-smile"}, {0.1, "mouth-grin"}});
  return m.say(0.05, "snd_smile").a;
}

RigAnimation thank_you() {
  Move m("thank you");
  m.rot("arm_l", {{0, -20}, {0.45, 80}, {1.7, 80}, {2.2, -20}});
  m.rot("arm_r", {{0, 20}, {0.45, -80}, {1.7, -80}, {2.2, 20}});
  // The bow runs from 0.5 to 0.9, holds until 1.3 and ends at 1.7. Face, body and hip share these
  // times so that they sink and rise as one, and the arms stay folded inward until the bow is
  // over.
  m.pos("face", {{0, 0, 0}, {0.5, 0, 0}, {0.9, 0, -26}, {1.3, 0, -26}, {1.7, 0, 0}});
  m.size("body", {{0, 1, 1}, {0.5, 1, 1}, {0.9, 1.03, 0.9}, {1.3, 1.03, 0.9}, {1.7, 1, 1}});
  m.pos("hip", {{0, 0, 0}, {0.5, 0, 0}, {0.9, 0, -6}, {1.3, 0, -6}, {1.7, 0, 0}});
  m.rot("crest", {{0.5, 0}, {0.9, -8}, {1.3, -8}, {1.7, 4}, {2.0, 0}});
  m.show("eyes", {{0, "eyes"}, {0.5, "eyes-happy"}, {1.8, "eyes"}});
  m.show("mouth",
         {{0, "mouth-smile"}, {0.45, "mouth-open"}, {0.9, "mouth-smile"}, {1.6, "mouth-grin"}});
  // The heart appears at 1.0, rises from 235 to 292 and has faded to nothing at 1.95, just before
  // the slot is emptied at 2.0, so it doesn't vanish abruptly.
  m.show("fx", {{0, ""}, {1.0, "heart"}, {2.0, ""}});
  m.pos("fx", {{0, 0, 235}, {1.0, 0, 235}, {1.9, 0, 292}});
  m.fade("fx", {{1.0, 1}, {1.5, 1}, {1.95, 0}});
  return m.say(0.45, "snd_thanks").a;
}

RigAnimation yes_one() {
  Move m("yes1");
  m.rot("arm_r", {{0, 20}, {0.2, 150}, {0.45, 95}, {0.7, 110}, {1.0, 20}});
  m.rot("hand_r", {{0, 0}, {0.2, 20}, {0.45, -10}, {0.8, 0}});
  m.rot("arm_l", {{0, -20}, {0.45, -35}, {1.0, -20}});
  // Two nods, 12 down at 0.45 and a lighter 9 at 0.75. The hip dips with the first one.
  m.pos("face", {{0, 0, 0}, {0.45, 0, -12}, {0.6, 0, 0}, {0.75, 0, -9}, {0.9, 0, 0}});
  m.pos("hip", {{0, 0, 0}, {0.45, 0, -6}, {0.6, 0, 0}});
  m.show("eyes", {{0, "eyes"}, {0.4, "eyes-happy"}, {0.9, "eyes"}});
  m.show("mouth", {{0, "mouth-smile"}, {0.3, "mouth-grin"}, {0.95, "mouth-smile"}});
  return m.say(0.35, "snd_yes").a;
}

RigAnimation yes_two() {
  Move m("yes 2");
  // Two pumps of the arms, up at 0.2 and 0.6 and down at 0.45 and 0.8. The hip lands and the body
  // squashes at the two low points.
  m.rot("arm_l", {{0, -20}, {0.2, -125}, {0.45, -45}, {0.6, -120}, {0.8, -45}, {1.0, -20}});
  m.rot("arm_r", {{0, 20}, {0.2, 125}, {0.45, 45}, {0.6, 120}, {0.8, 45}, {1.0, 20}});
  m.pos("hip", {{0, 0, 0}, {0.3, 0, 18}, {0.45, 0, 0}, {0.65, 0, 12}, {0.8, 0, 0}});
  m.size("body", {{0, 1, 1}, {0.45, 1.05, 0.94}, {0.55, 1, 1}, {0.8, 1.05, 0.94}, {0.9, 1, 1}});
  m.show("eyes", {{0, "eyes"}, {0.2, "eyes-happy"}, {0.95, "eyes"}});
  m.show("mouth", {{0, "mouth-smile"}, {0.2, "mouth-open"}, {0.5, "mouth-grin"}});
  return m.say(0.2, "snd_yes2").a;
}

RigAnimation hello() {
  Move m("hello");
  m.rot("arm_r",
        concat({{0, 20}, {0.3, 150}}, concat(swing(0.5, 1.7, 0.2, 138, 162), {{2.0, 20}})));
  // The hand starts its swing 0.1 before the arm and turns on the same 0.2 step, so it stays ahead
  // of the arm throughout the wave.
  m.rot("hand_r", concat({{0, 0}, {0.3, 0}}, concat(swing(0.4, 1.8, 0.2, 25, -25), {{2.0, 0}})));
  m.rot("body", {{0, 0}, {0.3, -5}, {1.7, -5}, {2.0, 0}});
  m.rot("face", {{0, 0}, {0.3, 6}, {1.7, 6}, {2.0, 0}});
  m.show("eyes", {{0, "eyes"}, {1.2, "eyes-closed"}, {1.3, "eyes"}});
  m.show("mouth",
         {{0, "mouth-smile"}, {0.25, "mouth-open"}, {0.65, "mouth-grin"}, {1.9, "mouth-smile"}});
  return m.say(0.25, "snd_hello").a;
}

RigAnimation hmm() {
  Move m("hmm");
  m.rot("arm_r", {{0, 20}, {0.4, -82}, {1.7, -82}, {2.0, 20}});
  m.rot("hand_r", {{0, 0}, {0.4, 30}, {1.7, 30}, {2.0, 0}});
  m.rot("arm_l", {{0, -20}, {0.4, 62}, {1.7, 62}, {2.0, -20}});
  m.rot("face", {{0, 0}, {0.4, 8}, {1.0, 10}, {1.7, 8}, {2.0, 0}});
  m.rot("body", {{0, 0}, {0.4, 4}, {1.7, 4}, {2.0, 0}});
  m.rot("crest", {{0, 0}, {0.5, -16}, {0.9, -10}, {1.3, -16}, {1.8, 0}});
  m.show("eyes", {{0, "eyes"}, {0.3, "eyes-up"}, {1.8, "eyes"}});
  // The brows slot is empty at the start and the end, so the brows show just while the thinking
  // face is on, from 0.3 to 1.8.
  m.show("brows", {{0, ""}, {0.3, "brows"}, {1.8, ""}});
  m.show("mouth", {{0, "mouth-smile"}, {0.3, "mouth-hmm"}, {1.8, "mouth-smile"}});
  return m.say(0.3, "snd_hmm").a;
}

}  // namespace

// Same order as kCharacterAnimations. The list is built anew on every call, so a caller that needs
// it repeatedly should keep it.
std::vector<RigAnimation> pelmo_animations() {
  return {clapping(),
          dancing(),
          hooray(),
          jump("jumping 1", false),
          jump("jumping 2", true),
          singing(),
          smiling(),
          thank_you(),
          yes_one(),
          yes_two(),
          hello(),
          hmm()};
}

// The table is built once, on the first call, and the reference stays valid afterwards. It copies
// kNotes, a global of this file, so it must not be called while another file's globals are being
// initialised. An empty beats list means the voice has just its event time to follow.
const std::vector<VoiceCue>& voice_cues() {
  static const std::vector<VoiceCue> cues = [] {
    std::vector<double> steps;
    // Eight steps from 0 to 2.45. Beat 0 is the event itself, and the closing key at 2.8 is not a
    // step.
    for (int i = 0; i <= 7; ++i) steps.push_back(i * kDanceBeat);
    return std::vector<VoiceCue>{{"clapping", 0.3, clap_times()},
                                 {"dancing", 0, steps},
                                 {"hooray", 0.3, {0.3}},
                                 {"jumping 1", 0.15, {0.15, 0.75}},
                                 {"jumping 2", 0.2, {0.2, 0.8}},
                                 {"singing", 0.3, kNotes},
                                 {"smilling", 0.05, {}},
                                 {"thank you", 0.45, {}},
                                 {"yes1", 0.35, {}},
                                 {"yes 2", 0.2, {}},
                                 {"hello", 0.25, {}},
                                 {"hmm", 0.3, {}}};
  }();
  return cues;
}

}  // namespace themegen::character
