/*
 * Times the compositing of one crowded stage. The stage is filled once, before the timed loop, so
 * that only the making of the picture is measured.
 */
#include "Bench.h"
#include "display/Clip.h"
#include "display/TextField.h"
#include "harness/Harness.h"
#include "main/GlobVars.h"

namespace drov::bench {
namespace {

/// A backdrop, a screen full of tiles, forty sprites and a line of text.
void compositeFullStage(benchmark::State& state)
{
    const Harness game(gameAssets());
    Stage& stage = runtime().stage();
    stage.add<Clip>("Background", "orchard");
    for (int y = 0; y < STAGE_HEIGHT; y += TILE_SIZE) {
        for (int x = 0; x < STAGE_WIDTH; x += TILE_SIZE)
            stage.add<Clip>("Ground", "groundOrchard_T")->moveTo(x, y);
    }
    for (int i = 0; i < 40; ++i) {
        const auto sprite = stage.add<Clip>(i % 2 == 0 ? "Carapo" : "Dusko");
        // Runs from (20.5, 100) to (488.5, 451), with x always on a half pixel; sprites 0, 3, 6
        // and so on are mirrored.
        sprite->moveTo(20.5 + i * 12, 100 + i * 9);
        sprite->scaleX = i % 3 == 0 ? -1 : 1;
    }
    stage.add<TextField>("PELKO 012345 x 67 WORLD 8-4 TIME 400")->dropShadow = true;

    // DoNotOptimize keeps the compiler from treating the picture as an unused result.
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(runtime().picture().pixels.data());
}
BENCHMARK(compositeFullStage)->Unit(benchmark::kMillisecond);

}
}
