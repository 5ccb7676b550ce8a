/*
 * Both helpers start from the shared text format: one returns an adjusted copy, the other rebuilds
 * a layout's text with its wording kept.
 */
#include "main/GlobalFunctions.h"

#include "display/Clip.h"

namespace drov::GlobalFunctions {

TextFormat centredFormat(double leading)
{
    TextFormat format = TF_MAIN;
    format.align = TextFormat::Align::Center;
    format.leading = leading;
    return format;
}

TextField& replaceTextField(Clip& layout, std::string_view name)
{
    auto& field = layout.replaceChild(name, create<TextField>(layout.child<TextField>(name).text(), TF_MAIN));
    field.y -= 1;
    return field;
}

}
