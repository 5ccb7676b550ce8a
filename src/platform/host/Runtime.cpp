/*
 * Delivers the host's input and frames to the stage. Each goes through dispatch(), which runs the
 * event and only then releases what it abandoned. A static pointer to the one instance serves
 * runtime().
 */
#include "host/Runtime.h"

#include "display/Compositor.h"

namespace drov {

Runtime* Runtime::current = nullptr;

Runtime::Runtime(Host& host, int width, int height, AssetLibrary assets)
    : host(host), assets(std::move(assets)), screen(width, height)
{
    if (current)
        throw std::logic_error("a runtime exists already");
    // Set before the stage is created, so that runtime() already works while it is built.
    current = this;
    root = create<Stage>();
}

Runtime::~Runtime()
{
    // The pointer is cleared last, so destructors that run here can still call runtime().
    root.reset();
    Object::releaseAbandoned();
    audio.stopAll();
    Object::releaseAbandoned();
    current = nullptr;
}

void Runtime::dispatch(const std::function<void()>& event)
{
    event();
    Object::releaseAbandoned();
}

void Runtime::keyDown(int keyCode)
{
    dispatch([&] { root->pressKey(keyCode); });
}

void Runtime::keyUp(int keyCode)
{
    dispatch([&] { root->keyUp.emit(keyCode); });
}

void Runtime::typeText(std::string_view text)
{
    dispatch([&] { root->typeText(text); });
}

void Runtime::mouseMove(Point position)
{
    dispatch([&] { root->movePointer(position); });
}

void Runtime::click(Point position)
{
    // pressPointer() acts on the field that this move stores.
    mouseMove(position);
    dispatch([&] { root->pressPointer(position); });
}

void Runtime::displayFrame()
{
    dispatch([&] { root->enterFrame.emit(); });
    dispatch([&] { root->renderIfAsked(); });
}

const Image& Runtime::picture()
{
    std::ranges::fill(screen.pixels, OPAQUE_BLACK);
    root->drawInto(screen, Matrix{});
    return screen;
}

}
