// @file The information panel of a slideshow character, with its seven stars.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLAnimatedPart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

class CCBPartsDLStar;

// Runs the slot's info timeline and "star_move" on every star; each end of a timeline runs it
// again with the stars, for as long as the panel is shown.
class CCBPartsDLEnhanceBaseInfo : public CCBPartsDLAnimatedPart {
 public:
  static constexpr int kStarCount = 7;
  static constexpr const char* kStarTimeline = "star_move";

  static CCBPartsDLEnhanceBaseInfo* create(CCNode* parent, CCBReader* reader);

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setAnimetion(int slot);
  CCBPartsDLStar* getStar(int index) const { return index >= 0 && index < kStarCount ? m_stars[index].get() : nullptr; }

 private:
  void runWithStars(const std::string& timeline);

  engine::RetainPtr<CCBPartsDLStar> m_stars[kStarCount];
};

class CCBPartsDLEnhanceBaseInfoBuilderLoader
    : public PartBuilderLoader<CCBPartsDLEnhanceBaseInfoBuilderLoader, CCBPartsDLEnhanceBaseInfo, CCNodeLoader> {};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
