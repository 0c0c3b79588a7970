// @file What the wish parts share: timelines, sound effects, downloaded pictures on sprites and the
// fever's effect.
#pragma once

#include <string>

class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCNode;
class CCSprite;

class WishPartsSupport {
 public:
  static constexpr const char* kFeverLayout = "CCBPartsWishFeverEffect";

  // Runs the timeline when there is a player; the player logs a name it does not have.
  static void runTimeline(CCBAnimationManager* manager, const char* name);
  static void playSe(const char* file);
  // The picture through the resource manager (downloaded first; a refused name or a missing file
  // gives its placeholder); nothing for a null sprite or an empty name.
  static void setTexture(CCSprite* sprite, const std::string& name);
  // Adds the popup with the tag to the running scene; nothing without one.
  static void addToRunningScene(CCNode* popup, int tag);
  static bool sameName(const char* name, const char* expected);
  // The first node with that tag in the tree under `root`, depth first; null when none.
  static CCNode* findTagged(CCNode* root, int tag);
  // The fever's effect, "CCBPartsWishFeverEffect" read as a basic animation (not yet added); null
  // when it cannot be read.
  static CCBPartsBasicAnim* loadFeverEffect();
  // The index of the name among the timeline names; -1 when it is none of them.
  static int timelineIndex(const char* name, const char* const* names, int count);
};
