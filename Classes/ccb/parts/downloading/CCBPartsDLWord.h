// @file The flying words of the download slideshow: twelve sprites showing the slot's word image.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLAnimatedPart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCSprite;

namespace Zorvik {
namespace CCB {
namespace Parts {

class CCBPartsDLWord : public CCBPartsDLAnimatedPart {
 public:
  static constexpr int kWordCount = 6;
  static constexpr const char* kIdleTimeline = "resource_idle";

  static CCBPartsDLWord* create(CCNode* parent, CCBReader* reader);

  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Runs the idle timeline, then puts the slot's word image (downloaded first, packaged else) on
  // every sprite at its size in pixels.
  void playAnimetion(int slot);

  CCSprite* getUpSprite(int index) const { return index >= 0 && index < kWordCount ? m_up[index].get() : nullptr; }
  CCSprite* getSideSprite(int index) const { return index >= 0 && index < kWordCount ? m_side[index].get() : nullptr; }

 private:
  engine::RetainPtr<CCSprite> m_up[kWordCount];
  engine::RetainPtr<CCSprite> m_side[kWordCount];
};

class CCBPartsDLWordBuilderLoader : public PartBuilderLoader<CCBPartsDLWordBuilderLoader, CCBPartsDLWord, CCNodeLoader> {};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
