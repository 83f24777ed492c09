// What the racing files are: names, sizes, shapes, sheets, pictures, sounds
// and the levels, shared by the painters, the tasks, the checks and the
// overview sheet.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "themegen/common/assets.h"
#include "themegen/common/canvas.h"
#include "themegen/common/checker.h"
#include "themegen/common/synth.h"

namespace themegen::racing {

inline constexpr const char* kFolder = "Assets/Pelmo/Games/Racing/";
inline constexpr const char* kScenery = "Assets/Pelmo/Games/Racing/Scenes/River/";
inline constexpr const char* kAllCars = "Assets/Pelmo/Games/Racing/Cars/AllCars.json";
inline constexpr const char* kObstacles = "Assets/Pelmo/Games/Racing/Physics/o-farm.json";
inline constexpr const char* kParallax = "Assets/Pelmo/Games/Racing/Levels/paralax.json";
inline constexpr const char* kEngineLoop =
    "Assets/Pelmo/Games/Racing/Sounds/engine-disel-large.wav";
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
// The car's sheet: four faces of one size on a two-by-two grid with a margin
// and gap of 2, and the face sequences.
const SheetSpec& car_sheet(const CarArt& car);
// Paints one face (0 to 3) in frame pixels, the wheel at its side, the legs.
void paint_car(cairo_t* cr, const CarArt& car, int face);
void paint_wheel(cairo_t* cr, const CarArt& car, double side);
void paint_legs(cairo_t* cr, const CarArt& car);
void write_car(const fs::path& root, const CarArt& car);
std::string car_folder(const CarArt& car);  // ".../Cars/<name>"
std::vector<ImageSpec> car_images();        // the wheels and the legs

// ---- Pictures ----------------------------------------------------------------

struct Picture {
  std::string path;           // in the resource folder
  int width = 0, height = 0;  // plain pixels; the "-hd" twin has twice
  std::function<void(cairo_t*, double w, double h)> paint;
};
// Every single racing picture but the cars' (the track's, the pedals, the counter).
const std::vector<Picture>& pictures();
const Picture& picture(const std::string& path);
// Every single picture with the cars' wheels and legs, for the checks.
std::vector<ImageSpec> racing_images();

// ---- Sounds ------------------------------------------------------------------

const std::vector<SoundSpec>& racing_sounds();  // the MP3 effects
Samples synth_racing(const std::string& recipe);
Samples synth_engine_loop();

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

// ---- The folder's checks and overview sheet ----------------------------------

// The rules beyond files and sizes: the sheets' grids, the shapes, the
// sounds, the font, and what makes every level drivable to its end flag.
void check_racing(Checker& c);
// "racing.png": the cars with their faces, wheels, legs and body polygons,
// every picture, and the levels' profiles.
std::vector<std::string> draw_racing_sheets(const fs::path& dir);

}  // namespace themegen::racing
