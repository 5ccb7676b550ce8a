#include "main/GlobalFunctions.h"

#include "display/Clip.h"

namespace drov::GlobalFunctions {

TextField& replaceTextField(Clip& layout, std::string_view name)
{
    auto& field = layout.replaceChild(name, create<TextField>(layout.child<TextField>(name).text(), TF_MAIN));
    field.y -= 1;
    return field;
}

}
