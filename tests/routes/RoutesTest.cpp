#include "routes/Route.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

class Routes : public testing::TestWithParam<std::string> {};

/// The proof that the game can be played through. `build/drovanta-route` finds a stale route anew.
TEST_P(Routes, PlayToTheirEnd)
{
    for (const route::Route& route : route::Route::all()) {
        if (route.name().starts_with(GetParam())) {
            EXPECT_NO_THROW(route.check(gameAssets())) << route.name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Level, Routes, testing::ValuesIn(route::allLevels()));
INSTANTIATE_TEST_SUITE_P(WholeGame, Routes, testing::Values("campaign"));
