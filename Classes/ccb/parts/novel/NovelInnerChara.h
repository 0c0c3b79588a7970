// @file The sprite-sheet character that a story motion part holds inside itself.
#pragma once

class CCBAnimationManager;
class CCBPartsSSCharaBase;
class CCNode;

namespace NovelInnerChara {

// Reads "CCBPartsSSCharaBase.ccbi" and adds the character to `holder`; null when it cannot be read.
CCBPartsSSCharaBase* load(CCNode* holder);
// True when `manager` has a timeline called `name` (false for a null manager or name).
bool hasTimeline(const CCBAnimationManager* manager, const char* name);

}  // namespace NovelInnerChara
