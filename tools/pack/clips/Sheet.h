#pragma once

#include "assets/Assets.h"

#include <functional>

namespace drov::pack {

/// What a contact sheet needs besides its clip.
struct SheetContext {
    std::function<const ClipDef&(const std::string&)> clip;  ///< finds a child
    const Font& labelFont;
    const Font& textFont;  ///< of text fields
};

/// Every frame of the clip, enlarged, with its label, origin, regions and children.
Image drawSheet(const ClipDef& clip, const SheetContext& context);

/// Every glyph of the font, and some lines of text.
Image drawSheet(const Font& font);

}
