// What the racing files are: names, sizes, shapes and the levels, shared by
// the painters, the writers, the validator and the contact sheet.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "themegen/canvas.h"

namespace themegen::racing {

inline constexpr const char* kFolder = "Assets/Pelmo/Games/Racing/";
inline constexpr const char* kScenery = "Assets/Pelmo/Games/Racing/Scenes/River/";
inline constexpr const char* kAllCars = "Assets/Pelmo/Games/Racing/Cars/AllCars.json";
inline constexpr const char* kObstacles = "Assets/Pelmo/Games/Racing/Physics/o-farm.json";
inline constexpr const char* kParallax = "Assets/Pelmo/Games/Racing/Levels/paralax.json";
inline constexpr const char* kFontPath = "Doctor Soos Light 1.1.ttf";
inline constexpr const char* kFontSource =
    "/usr/share/fonts/truetype/noto/NotoSansDisplay-Bold.ttf";
inline constexpr int kLevels = 9;
std::string level_path(int n);  // "Assets/Pelmo/Games/Racing/Levels/<n>.json"

// ---- Shapes ------------------------------------------------------------------

// A physics shape: convex polygons, corners relative to the body's origin
// (the picture's centre), clockwise on the screen.
struct Shape {
  std::string name;
  std::vector<std::vector<double>> polygons;  // flat x1, y1, x2, y2, ...
  double density = 2, friction = 0, bounce = 0;
};
const std::vector<Shape>& car_shapes();
const std::vector<Shape>& obstacle_shapes();
const Shape& obstacle_shape(const std::string& name);
// The shape module's JSON.
nlohmann::ordered_json shape_module(const std::vector<Shape>& shapes);
// Twice the signed area of a polygon in y-down coordinates: positive when clockwise on screen.
double signed_area2(const std::vector<double>& xy);
bool is_convex(const std::vector<double>& xy);

// ---- Cars --------------------------------------------------------------------

struct CarArt {
  std::string name;
  int frame_w, frame_h;
  double wheel;  // the wheel's side
  double legs_w, legs_h, legs_x, legs_y;
  double rwdist, fwdist, wheel_y;
  Color paint, trim;
};
const std::vector<CarArt>& cars();
inline const char* const kFaces[] = {"normal", "ooo", "smile", "speed"};
std::string car_folder(const CarArt& c);  // ".../Cars/<name>"
// Paints one face frame of a car (in frame pixels), its wheel and its legs.
void paint_car(cairo_t* cr, const CarArt& car, int face);
void paint_wheel(cairo_t* cr, const CarArt& car, double side);
void paint_legs(cairo_t* cr, const CarArt& car);
// The car sheet's descriptor: four frames on the two-by-two grid (factor 2: the twin).
nlohmann::ordered_json car_descriptor(const CarArt& car, int factor);

// ---- Pictures ----------------------------------------------------------------

struct Picture {
  std::string path;           // in the resource folder
  int width = 0, height = 0;  // plain pixels; the "-hd" twin has twice
  std::function<void(cairo_t*, double w, double h)> paint;
};
// Every single racing picture (not the car sheets).
const std::vector<Picture>& pictures();
const Picture& picture(const std::string& path);

// ---- Sounds ------------------------------------------------------------------

struct Sound {
  std::string path;
  std::string recipe;
};
const std::vector<Sound>& sounds();  // MP3 effects
inline constexpr const char* kEngineLoop =
    "Assets/Pelmo/Games/Racing/Sounds/engine-disel-large.wav";
// Mono samples, -1 .. 1, at 22 050 Hz.
std::vector<float> synth_racing(const std::string& recipe);
std::vector<float> synth_engine_loop();
std::string wav_bytes(const std::vector<float>& samples, int rate);

// ---- Levels ------------------------------------------------------------------

struct Element {
  std::string name, src;
  double width = 0, height = 0, x = 0, y = 0, rotation = 0;
};
struct Layer {
  std::string name;
  std::vector<Element> elements;
};
struct Level {
  int number = 0;
  double height = 0;
  std::vector<Layer> layers;
  std::vector<std::pair<double, double>> polygon;  // the first point is the bottom-left corner
  double length() const { return polygon.back().first; }
};
Level make_level(int n);
std::vector<Layer> make_parallax();
nlohmann::ordered_json level_json(const Level& level);
nlohmann::ordered_json parallax_json(const std::vector<Layer>& layers);
// The element of a picture of the scenery folder, at its drawn size.
Element element(const std::string& file, double x, double y);

}  // namespace themegen::racing
