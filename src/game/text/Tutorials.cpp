/*
 * Builds the list of tutorials, each a key for the moment it applies and one text for each box.
 * The texts name buttons by placeholders, which `KeyCodeToString::withKeyNames` replaces with the
 * player's keys; a placeholder spelled differently would stay in the text as it is.
 */
#include "text/Tutorials.h"

namespace drov {

std::vector<Tutorial> allTutorials()
{
    // Neighbouring literals without a comma join into one text, hence the space before a closing
    // quote, while a comma begins the next box. Zintar has a second entry, for a power-up, and
    // Jurok has none, so a lookup by character can come up empty.
    return {
        {"characterSelect",
         {"Character Select:\nUse the arrow keys to move the cursor, and press JMP_BTN to select a "
          "character."}},
        {"firstTimeStart",
         {"Each character controls in a way of their own. With the default button settings, use the arrow "
          "keys to move.",
          "Press JMP_BTN to jump and ATK_BTN to attack or run. For some characters, you can press SPC_BTN "
          "for an alternate attack. Have fun!"}},
        {"duskoStart",
         {"Dusko:\nDusko can shoot in different directions if you hold UP_BTN and DWN_BTN while moving."}},
        {"tavrinStart",
         {"Tavrin:\nWhile in the air, Tavrin can perform an upward thrust or downward thrust by pressing "
          "UP_BTN or DWN_BTN.",
          "He can throw his boomerang to stun enemies and grab items by pressing SPC_BTN."}},
        {"pelkoStart",
         {"Pelko:\nIf you don't know how to control Pelko, then you might as well stop playing... just "
          "kidding!",
          "Pelko can run if you hold ATK_BTN while moving. If he has firepower, press ATK_BTN to shoot "
          "fireballs."}},
        {"zintarStart", {"Zintar:\nZintar can slide by pressing DWN_BTN and JMP_BTN while on the ground."}},
        {"zintarPowerUp",
         {"When Zintar has a mushroom or firepower, hold ATK_BTN to charge up his Tide Caster."}},
        {"orvaneStart",
         {"Orvane:\nOrvane can turn into a ball by pressing DWN_BTN.",
          "While in ball form, Orvane can set bombs by pressing ATK_BTN."}},
        {"morlacStart",
         {"Morlac:\nMorlac can double jump if you press JMP_BTN while in the air.",
          "Morlac can throw axes by pressing SPC_BTN. He can throw more axes at a time by getting a mushroom "
          "or firepower."}},
    };
}

}
