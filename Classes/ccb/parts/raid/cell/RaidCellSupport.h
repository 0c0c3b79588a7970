// @file What the raid cells share: database images on sprites and buttons (every name goes
// through the resource manager's lookup, which refuses absolute names and "..": the placeholder
// then), and popups on the running scene.
#pragma once

#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class CCNode;
class CCScale9Sprite;
class CCSprite;

namespace RaidCellSupport {

// A stretchable sprite of the whole database image (the placeholder for a refused or missing name).
CCScale9Sprite* stretchable(const char* path);
// Stretchable sprites of the image for the normal, highlighted and `third` states of the button.
void setButtonImage(CCControlButton* button, const char* path, CCControlState third);
// The sprite shows the whole database image.
void setSpriteImage(CCSprite* sprite, const char* path);
// Adds the node (a popup) to the running scene; nothing without either.
void addToRunningScene(CCNode* node);

// To the raid quest (14005) when the raid quest hand-over names a quest, else to the quest
// select (14004); the rescue raid's (+500) with `reverse`.
void openRaidQuest(bool reverse);
// To the appeared-boss list (14006, or 14506 with `reverse`).
void openAppearedBosses(bool reverse);

}  // namespace RaidCellSupport
