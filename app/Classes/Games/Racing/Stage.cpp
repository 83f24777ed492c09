/*
 * Builds the track from two JSON documents, one for the shared backgrounds and one for the level,
 * and shifts its layers as the camera moves. The layers come first as groups of plain images, then
 * the ground, and only then do the coins, flags, obstacles and sensors get their bodies, because
 * the start flag also places the ground's start wall. Layers are found by name in one map that the
 * later steps and the camera share. An unreadable file or unknown image is reported and left out,
 * so the build goes on with what it has.
 */
#include "app/Classes/Games/Racing/Stage.h"

#include "app/AppContext.h"
#include "app/Classes/Games/Racing/LevelUtils.h"
#include "engine/core/Trace.h"
#include "engine/data/Json.h"

namespace app {

namespace {

using engine::Value;

// Turns "coin.png" into "coin" and returns a name without that ending unchanged. The result
// decides the coin size, the obstacle's shape and how initCoins treats the image.
std::string kindOf(const std::string& fileName) {
  static const std::string png = ".png";
  if (fileName.size() >= png.size() &&
      fileName.compare(fileName.size() - png.size(), png.size(), png) == 0)
    return fileName.substr(0, fileName.size() - png.size());
  return fileName;
}

float number(const Value& v, float fallback = 0) {
  return static_cast<float>(v.asNumber(fallback));
}

// Both a file that cannot be read and one that does not parse give an empty value, so callers need
// no error path.
Value readJson(AppContext& ctx, const std::string& path) {
  const auto text = LevelUtils::jsonFile(ctx.platform.files, path);
  if (!text) {
    engine::console("racing track: cannot read " + path);
    return {};
  }
  auto doc = engine::parseJson(*text, path);
  return doc ? std::move(*doc) : Value();
}

// The body has the object's own box and, as a sensor, reports contact without stopping the car.
void staticSensor(AppContext& ctx, const engine::ObjectPtr& obj) {
  engine::FixtureDef f = engine::FixtureDef::objectBox();
  f.isSensor = true;
  ctx.physics.addBody(obj, {engine::BodyType::Static, {f}});
}

}  // namespace

Stage::Stage(AppContext& ctx) : ctx_(ctx) {}

std::string Stage::levelFile(int level) {
  return std::string(kFolder) + "Levels/" + std::to_string(level) + ".json";
}

std::shared_ptr<Stage> Stage::construct(AppContext& ctx, int level) {
  return build(ctx, readJson(ctx, kParallaxFile), readJson(ctx, levelFile(level)));
}

std::shared_ptr<Stage> Stage::build(AppContext& ctx, const Value& parallax, const Value& level) {
  auto stage = std::make_shared<Stage>(ctx);
  stage->anchorX = stage->anchorY = 0;
  // The obstacle shapes are loaded before any layer, since makeLayer leaves out obstacles that
  // have no shape here.
  stage->obstacles_ = o_farm(ctx.platform.files).physicsData(1);

  // The layers, back to front: the front obstacle layer (brought forward
  // later), the background layers, the level's own.
  stage->makeLayer("fobsticles", Value());
  for (const Value& l : parallax["level"].items())
    stage->makeLayer(l["name"].asString(), l["elements"]);
  for (const Value& l : level["level"].items())
    stage->makeLayer(l["name"].asString(), l["elements"]);
  stage->fobsticles = stage->layers_["fobsticles"];

  // The ground, in front of every layer.
  if (!level["config"]["height"].isNumber())
    engine::console("racing track: the level gives no height");
  // Two passes of 3n - 1 points and five of n + 1: an outline of 100 points grows to 299, 896 and
  // finally 901.
  const auto points =
      LevelUtils::smooth_vertices_pow(LevelUtils::pointsOf(level["polygon"].asString()), 2, 5);
  stage->poly_layer =
      LevelPolygon::construct(ctx, kFolder, points, level["config"]["height"].asNumber(0));
  // Pieces built during the race bring the front obstacles forward again. The listener holds them
  // weakly and skips a layer that has been removed.
  std::weak_ptr<engine::Group> front = stage->fobsticles;
  stage->poly_layer->on<PolygonGenerated>([front](engine::Event&) {
    if (auto f = front.lock(); f && !f->isRemoved()) f->toFront();
    return false;
  });
  stage->insert(stage->poly_layer);

  stage->initCoins();
  // The first piece was built before anyone listened.
  stage->fobsticles->toFront();

  // These resting positions are taken once everything is placed; moveTo measures its vertical
  // shift from them.
  stage->initialY_ = stage->y;
  for (const Parallax& p : kParallax)
    if (auto* g = stage->layer(p.layer)) stage->initial_[p.layer] = {g->x, g->y};
  return stage;
}

void Stage::makeLayer(const std::string& name, const Value& elements) {
  auto group = std::make_shared<engine::Group>();
  group->anchorX = group->anchorY = 0;
  group->name = name;
  insert(group);
  // The map keeps the last group of a name. An earlier one with the same name stays on the stage
  // but can no longer be looked up.
  layers_[name] = group;
  auto& res = ctx_.platform.resources;

  // The hills ignore their element list and are one wide band filled with a repeated texture.
  if (name == "hills") {
    const float bottom = kHillsY + kHillsHeight;
    auto band = std::make_shared<TiledFill>(
        std::vector<engine::Vec2>{
            {0, bottom}, {0, kHillsY}, {kHillsWidth, kHillsY}, {kHillsWidth, bottom}},
        &ctx_.runtime.display());
    band->anchorX = band->anchorY = 0;
    band->x = 0;
    band->y = kHillsY;
    band->name = "hills";
    band->fill.texture = res.texture(kHillsImage);
    band->fill.tileWidth = band->fill.tileHeight = kHillsTile;
    group->insert(band);
    return;
  }
  const bool isObstacle = name == "obsticles";
  for (const Value& el : elements.items()) {
    // Elements without a width are passed over silently, unlike those whose image or shape is
    // missing.
    if (!el.has("width")) continue;
    const std::string kind = kindOf(el["name"].asString());
    const std::string src = el["src"].asString();
    if (src.empty() || !res.exists(src)) {
      engine::console("racing track: layer " + name + ": no image " + src + "; " + kind +
                      " left out");
      continue;
    }
    if (isObstacle && !obstacles_.has(kind)) {
      engine::console("racing track: no obstacle shape " + kind + "; left out");
      continue;
    }
    // Coins are drawn at twice their listed size. A missing height falls back to the width, so a
    // coin of width 12 alone becomes 24 by 24.
    const float k = kind == "coin" ? 2 : 1;
    const float w = number(el["width"]) * k, h = number(el["height"], number(el["width"])) * k;
    // Obstacles get their own type, which is how initCoins later recognises them and gives them
    // bodies.
    std::shared_ptr<engine::Image> image;
    if (isObstacle)
      image = std::make_shared<Obsticle>(res.texture(src), w, h);
    else
      image = std::make_shared<engine::Image>(res.texture(src), w, h);
    image->anchorX = image->anchorY = 0;
    image->x = number(el["x"]);
    image->y = number(el["y"]);
    image->rotation = number(el["rotation"]);
    image->name = kind;
    group->insert(image);
  }
}

void Stage::initCoins() {
  if (auto* coins = layer("coins")) {
    // The cast comes before the subtraction, so a layer with two children gives -1 and does not
    // wrap round.
    coins_ = static_cast<int>(coins->numChildren()) - 3;
    const std::vector<engine::ObjectPtr> images = coins->children();
    for (const auto& img : images) {
      const std::string kind = img->name;
      if (kind == "coin") {
        // It stands on its point by its bottom centre.
        img->x -= img->width() / 2;
        img->y -= img->height();
      }
      // A coin has to be moved to its final place first, so that its body is made where it is
      // seen.
      staticSensor(ctx_, img);
      const float fx = img->x, fy = img->y, fw = img->width(), fh = img->height();
      if (kind == "endflag") {
        img->isVisible = false;
        // The sensor ends at the flag's left edge and shares its bottom: a flag at x 1000, y 300
        // and 100 high gives a box whose right side is 1000 and bottom 400. A car coming from the
        // left meets it before the flag.
        endSensor = std::make_shared<engine::Rect>(fx - kEndSensorWidth, fy + fh - kEndSensorHeight,
                                                   kEndSensorWidth, kEndSensorHeight);
        endSensor->anchorX = endSensor->anchorY = 0;
        endSensor->isVisible = false;
        endSensor->name = "endflag";
        insert(endSensor);
        staticSensor(ctx_, endSensor);
        ending =
            engine::Image::load(ctx_.platform.resources, kEndingImage, kEndingWidth, kEndingHeight);
        ending->anchorX = ending->anchorY = 0;
        ending->x = fx + fw / 2;
        ending->y = fy + fh - kEndingHeight;
        ending->name = "ending";
        insert(ending);
      } else if (kind == "startflag") {
        // The car starts a little inside the flag's right edge, level with its top. The flag
        // itself is only a marker and is hidden.
        start_ = {fx + fw - kStartInset, fy};
        img->isVisible = false;
        poly_layer->ajust_start(fx + fw, fy);
      }
    }
  }
  if (auto* layerGroup = layer("obsticles")) {
    for (const auto& img : layerGroup->children()) {
      auto* o = dynamic_cast<Obsticle*>(img.get());
      if (!o) continue;
      // The kind is saved before the name is replaced by the common one, because the shape is
      // looked up by kind on the next line.
      o->oname = o->name;
      o->name = "obsticle";
      ctx_.physics.addBody(img, {engine::BodyType::Static, obstacles_.get(o->oname)});
    }
    layerGroup->toFront();
    // The list is copied because inserting a child elsewhere takes it out of this group during the
    // walk. Both groups still stand at the origin here, so the obstacles keep their places.
    const std::vector<engine::ObjectPtr> moved = layerGroup->children();
    for (const auto& img : moved) fobsticles->insert(img);
  }
  if (auto* sensors = layer("sensors")) {
    for (const auto& img : sensors->children()) {
      staticSensor(ctx_, img);
      img->name = "s" + img->name;
    }
  }
}

// Returns null for a layer the level does not have, so callers must test the result.
engine::Group* Stage::layer(const std::string& name) const {
  auto it = layers_.find(name);
  return it == layers_.end() ? nullptr : it->second.get();
}

void Stage::moveTo(float nx, float ny) {
  x = nx;
  y = ny;
  for (const Parallax& p : kParallax) {
    auto* g = layer(p.layer);
    if (!g) continue;
    const engine::Vec2 at = initial_[p.layer];
    // The layer sits inside the track, so moving it against nx makes it lag behind. With nx -850
    // and an xRate of 2 it shifts 425 to the right in the track and appears to move only 425 to
    // the left.
    g->x = -nx / p.xRate;
    // The rise is subtracted on every move, even with ny at its initial value, so the layers stand
    // that much above their recorded y from the first move on.
    g->y = at.y - (ny - initialY_) * p.yRate - kBackgroundRise;
  }
  if (poly_layer) poly_layer->update(nx);
}

std::pair<float, float> Stage::getBounds() const {
  return poly_layer ? poly_layer->getBounds() : std::pair<float, float>{0, 0};
}

}  // namespace app
