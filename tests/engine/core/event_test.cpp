// Listening by event type: the name comes from the type, so a listener cannot
// wait for a name its type does not carry, and one that names a string beside
// the type, or a type without a name of its own, does not compile.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scope.h"
#include "engine/core/Shapes.h"

using namespace engine;

namespace {

struct Ping : Event {
  static constexpr const char* kName = "ping";
  Ping() : Event(kName) {}
  int n = 0;
};
// Another type dispatched under the same name.
struct OtherPing : Event {
  static constexpr const char* kName = "ping";
  OtherPing() : Event(kName) {}
};
struct Unnamed : Event {
  Unnamed() : Event("unnamed") {}
};

template <class Target, class E, class... Before>
concept Listens = requires(Target& t, Before... before) {
  t.template on<E>(before..., [](E&) {});
};

static_assert(Listens<DisplayObject, Ping> && Listens<EventDispatcher, Ping> &&
              Listens<Scope, Ping> && Listens<Scope, Ping, ObjectPtr>);
static_assert(!Listens<DisplayObject, Ping, const char*> &&
                  !Listens<EventDispatcher, Ping, const char*> &&
                  !Listens<Scope, Ping, ObjectPtr, const char*>,
              "a name beside the type");
static_assert(!Listens<DisplayObject, Unnamed> && !Listens<DisplayObject, Event> &&
                  !Listens<Scope, Unnamed, ObjectPtr>,
              "a type without a name of its own");

}  // namespace

TEST(TypedEvents, AListenerHearsItsTypeOnlyAndClaimsByItsAnswer) {
  Runtime rt;
  auto r = rt.stage().add<Rect>(0, 0, 10, 10);
  std::vector<int> heard;
  r->on<Ping>([&](Ping& e) { heard.push_back(e.n); });
  Ping ping;
  ping.n = 7;
  EXPECT_FALSE(r->dispatchEvent(ping)) << "a listener that answers nothing never claims";
  OtherPing other;
  EXPECT_FALSE(r->dispatchEvent(other));
  EXPECT_EQ(heard, std::vector<int>{7}) << "another type under the same name passes it by";

  r->on<Ping>([](Ping& e) { return e.n > 5; });
  EXPECT_TRUE(r->dispatchEvent(ping));
  ping.n = 1;
  EXPECT_FALSE(r->dispatchEvent(ping));
}

TEST(TypedEvents, AScopesTypedListenersEndWithIt) {
  Runtime rt;
  auto r = rt.stage().add<Rect>(0, 0, 10, 10);
  int onObject = 0, runtimeWide = 0;
  {
    Scope scope(rt);
    scope.on<Ping>(r, [&](Ping&) { ++onObject; });
    scope.on<Ping>([&](Ping&) { ++runtimeWide; });
    Ping ping;
    r->dispatchEvent(ping);
    rt.events().dispatch(ping);
    EXPECT_EQ(onObject, 1);
    EXPECT_EQ(runtimeWide, 1);
  }
  Ping ping;
  r->dispatchEvent(ping);
  rt.events().dispatch(ping);
  EXPECT_EQ(onObject, 1);
  EXPECT_EQ(runtimeWide, 1);
  EXPECT_FALSE(r->hasEventListener(Ping::kName));
}
