#include "Program.h"

#include "Drovanta.h"
#include "host/Runtime.h"

namespace drov {

void Program::addedLsr()
{
    enterFrame = runtime().stage().enterFrame.connect([this] { startWhenLoaded(); });
    startWhenLoaded();
}

void Program::startWhenLoaded()
{
    if (!runtime().loading.complete())
        return;
    enterFrame.disconnect();
    add<Drovanta>();
}

}
