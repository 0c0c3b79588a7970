// @file Puts a digit row onto sprites: the layout's ones digit, new sprites for the further
// digits beside it, and the plus sprite and number node moved so that the row stays centred.
#pragma once

#include <string>

#include "Classes/ccb/parts/dice/DiceMojiRules.h"

class CCNode;
class CCSprite;

namespace DiceDigitSprites {

struct Target {
  CCSprite* ones { nullptr };      // the layout's digit; its frame family, y and scale serve the row
  CCNode* node { nullptr };        // gets the extra digits and moves right by half of them
  CCSprite* plus { nullptr };      // optional; moves left by the extra digits
  const char* sheet { nullptr };   // the sheet of the frames ("<name>.plist")
  const char* format { nullptr };  // one digit's frame name without ".png"
  int maxDigits { 1 };
  int tag { 0 };         // the extra digits' tag; with a tag, earlier ones are removed first
  bool scaled { true };  // the digit width times the ones digit's scale, else unscaled
};

// Puts the frame "<name>.png" of the sheet on the sprite; false, the sprite unchanged, when the
// sprite or the frame is missing.
bool showFrame(CCSprite* sprite, const char* sheet, const std::string& name);

// The width of one digit on the row.
float digitWidth(const Target& target);
// Draws `value` (its lower maxDigits digits) and answers the row drawn. Earlier extra digits of
// the tag (maxDigits - 1 of them) are removed first; the plus sprite and the node move from where
// they stand now.
DiceMojiRules::DigitRow draw(const Target& target, int value);

}  // namespace DiceDigitSprites
