#include "core/Object.h"

#include <vector>

namespace drov {
namespace {

std::vector<Object*> abandoned;

}

std::shared_ptr<Object> Object::adopt(Object* object)
{
    std::shared_ptr<Object> owner(object, [](Object* gone) { abandoned.push_back(gone); });
    owner->onCreated();
    return owner;
}

void Object::releaseAbandoned()
{
    // Deleting an object may abandon the ones that it owned.
    while (!abandoned.empty()) {
        const Object* last = abandoned.back();
        abandoned.pop_back();
        delete last;
    }
}

}
