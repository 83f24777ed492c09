// The washing game in its screen: its layout, the four phases and how each
// ends, the finale and "onGameEnd", and what leaving the screen at any
// moment stops.
#include <gtest/gtest.h>

#include "app/Classes/Games/Cleaning/CleaningData.h"
#include "app/Classes/Games/Cleaning/Rain.h"
#include "app/Classes/Games/Cleaning/Sponge.h"
#include "app/Classes/Games/Cleaning/Sun.h"
#include "app/Classes/Games/Cleaning/Wind.h"
#include "app/common/comp_sound-control.h"
#include "cleaning_fixture.h"

using namespace app;
using namespace app::cleaning;
using cleaningtest::WashRig;
using gamestest::near;

TEST(Cleaning, PlaysFourPhasesToTheEnd) {
  WashRig r;
  int ends = 0, score = 0;
  r.game()->on<GameEnd>("onGameEnd", [&](GameEnd& e) {
    ++ends;
    score = e.score;
  });
  const Dirt kinds[] = {Dirt::Leaves, Dirt::Stains, Dirt::Foam, Dirt::Drops};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(r.game()->phase(), n);
    r.playPhase(kinds[n - 1]);
  }
  r.step(9200);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(score, 3);
}
