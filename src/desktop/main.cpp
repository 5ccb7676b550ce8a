#include "Program.h"
#include "data/ScreenSize.h"
#include "host/Quoting.h"
#include "sdl/Application.h"
#include "sdl/EndingSignals.h"
#include "services/Process.h"
#include "services/StandardDescriptors.h"

#include <iostream>
#include <malloc.h>

int main()
{
    using namespace drov;
    // First of all, so that the display's connection cannot become the standard error. None of the game's
    // static objects opens anything before.
    fillClosedStandardDescriptors();
    // A save past the file-size limit, or a message to a terminal that nobody reads any more, fails as a
    // write, and the play goes on.
    ignoreSignalsOfFailedWrites();
    // One heap for every thread: each more would take 64 MiB of address space, which a player who limits it
    // may not have to spare, for the few blocks that the pack's reader and the speakers ask for.
    mallopt(M_ARENA_MAX, 1);
    // Before SDL starts, and so before the window: a signal that comes while it opens ends the game at its
    // first frame.
    endOnSignals();
    try {
        Application application(ScreenSize::SCREEN_WIDTH, ScreenSize::SCREEN_HEIGHT);
        application.stage().add<Program>(Settings::ofBuild());
        application.run();
    } catch (const NoDisplay& error) {
        // Nor is there one for a box: SDL would try other programs in its place, which add complaints of
        // their own. The game's line is all.
        std::cerr << "drovanta: " << oneLine(error.what()) << '\n';
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "drovanta: " << oneLine(error.what()) << '\n';
        // Nothing is under way that a signal should wait for, and the box waits for nothing else.
        resetSignalsToEnd();
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Window::TITLE, error.what(), nullptr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
