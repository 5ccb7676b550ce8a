#pragma once

#include <string>

namespace drov {

/// The game's addresses in the outside world. Where one is empty, nothing leaves the machine.
struct Settings {
    /// As the CMake options of the same names give them.
    static Settings ofBuild();

    std::string gamePadInfoUrl;  ///< a web address, or the name of a page that ships with the game
    std::string newVersionUrl;   ///< likewise
    std::string mailScriptUrl;
    std::string bugRecipient;
    std::string feedbackRecipient;
    std::string beaconUrl;
    std::string beaconSiteId;
    std::string makerUrl;  ///< only shown, at the end of the credits
};

}
