// @file What the battle replay's parts share: running their timelines, side-prefixed names,
// sound effects, digit frames of sprite sheets and effect layouts loaded by a name from data.
#pragma once

#include <string>

class CCBAnimationManager;
class CCNode;
class CCSprite;

namespace PvpParts {

// Timeline names are compared over at most this many characters.
constexpr size_t kNameCompareLength = 64;

bool sameName(const char* name, const char* expected);
// "Enemy_<name>" or "Player_<name>".
std::string sidePrefixed(bool enemy, const char* name);
// Runs the timeline when there is a manager; a missing timeline is logged by the manager.
void runTimeline(CCBAnimationManager* manager, const std::string& name);
bool hasTimeline(CCBAnimationManager* manager, const std::string& name);
// A sound effect by file name.
void playEffect(const char* file);
// The frame "<sheet>_<digit>.png" of the sprite sheet "<sheet>.plist" on the sprite, shown; the
// sprite stays hidden when the frame is missing.
void showDigit(CCSprite* sprite, const std::string& sheet, int digit);
// The layout of that name, a resource named by data: refused (one logged error, null) unless it
// is a safe relative file name; null when it cannot be read.
CCNode* loadNamedPart(const std::string& name);
// The animation manager a loaded layout's root keeps as its user object; null for none.
CCBAnimationManager* animationManagerOf(CCNode* root);
// Empties the holder, then adds the part at its origin; false (holder unchanged) without a part.
bool replaceChild(CCNode* holder, CCNode* part);

// The effect part of a skill effect: its effect row, the animation row of the same effect,
// strength and category types, and its layout `animationPath` when "<animationPath>.ccbi" is
// among the downloaded resources; null otherwise.
CCNode* loadSkillEffectAnimation(int skillEffectId);
// The card image (`cardImagePath` of the card's evolution row) on the sprite, whole; false
// (sprite untouched) without a row.
bool showCardImage(CCSprite* sprite, int cardId, int limitBreakCount);

// Whether "<name>.ccbi" is among the downloaded resources (false for an unsafe name).
bool hasLayoutResource(const std::string& name);

}  // namespace PvpParts
