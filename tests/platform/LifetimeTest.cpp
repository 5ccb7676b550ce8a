/*
 * Pins down how long objects and listeners last when they are removed from inside the event they
 * are handling.
 */
#include "support/BareRuntime.h"

using namespace drov;

using Lifetime = BareRuntime;

TEST_F(Lifetime, AnObjectThatLetsGoOfItselfLastsToTheEndOfTheEvent)
{
    struct Leaver : Container {
        explicit Leaver(std::string& log) : log(log) {}
        ~Leaver() override { log += "deleted"; }

        std::string& log;
        // The connection is a member, so it ends with the object and the second key press no
        // longer reaches this handler.
        Connection onKey = runtime().stage().keyDown.connect([this](int) {
            removeFromParent();
            log += "still here, ";
        });
    };

    std::string log;
    const Weak<Leaver> leaver = running.stage().add<Leaver>(log);
    // Connected after the leaver, this listener runs after it in the same event. The weak
    // reference is already empty by then, although the destructor runs only once the event is
    // over.
    const Connection later =
        running.stage().keyDown.connect([&](int) { log += leaver ? "known, " : "gone, "; });

    running.keyDown('A');
    running.keyDown('A');
    EXPECT_EQ(log, "still here, gone, deletedgone, ");
}

TEST_F(Lifetime, ListenersMayComeAndGoDuringADispatch)
{
    auto signal = std::make_unique<Signal<>>();
    std::string log;
    Connection first;
    Connection second;
    Connection late;
    first = signal->connect([&] {
        // The handler goes on using its captures after disconnecting itself, so its closure must
        // last until it returns. The second listener must be skipped, and the late one waits for
        // the next emit.
        first.disconnect();
        second.disconnect();
        late = signal->connect([&] {
            // Destroys the signal in the middle of its own emit; the connections declared above
            // outlive it.
            signal.reset();
            log += "late ";
        });
        log += "first ";
    });
    second = signal->connect([&] { log += "second "; });

    signal->emit();
    EXPECT_EQ(log, "first ");
    signal->emit();
    EXPECT_EQ(log, "first late ");
}
