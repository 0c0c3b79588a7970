// @file The election's banner strip: the enabled banners of group 14 side by side with a circle pager, turning every 5 seconds or by a swipe, and the daily prediction's banner.
#pragma once

#include <functional>
#include <vector>

#include "Classes/ccb/parts/election/ElectionBannerCycle.h"
#include "data/master/common/MBanner.h"
#include "engine/scene/CCLayer.h"

class CCBPartsCommonBanner;
class CCBPartsPagerCircle;

// A banner of kind 5 tells `onDailyBanner` (the top screen's pressedDailyBanner); the others run
// the common banner action. A touch that moves more than a few points counts as a scroll: no
// tap, and no turn while it lasts; released after a horizontal move of kSwipeDistance or more it
// turns to the next or the previous page (no wrap). With more than one banner a circle pager
// follows the page.
class CCBPartsElectionBannerList : public CCLayer {
 public:
  static constexpr int kBannerGroup = 14;
  static constexpr int kKindDaily = 5;
  static constexpr float kWidth = 320.0f;
  static constexpr float kHeight = 80.0f;
  static constexpr float kTapSlop = 10.0f;
  static constexpr float kSwipeDistance = 40.0f;
  static constexpr float kPagerY = 6.0f;

  static CCBPartsElectionBannerList* create();

  bool init() override;
  void onEnter() override;
  void onExit() override;
  void registerWithTouchDispatcher() override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

  // Runs the banner of that page.
  void pressBanner(int page);
  void step(float dt);

  std::function<void()> onDailyBanner;

  int getPage() const { return m_cycle.page(); }
  size_t getBannerCount() const { return m_banners.size(); }
  bool isScrolling() const { return m_scrolling; }
  CCNode* getStrip() const { return m_strip; }
  // Null with one banner or none.
  CCBPartsPagerCircle* getPager() const { return m_pager; }

 private:
  void showPage(int page);

  std::vector<MBanner> m_banners;
  std::vector<CCBPartsCommonBanner*> m_parts;  // children of the strip
  CCNode* m_strip { nullptr };                 // a child
  CCBPartsPagerCircle* m_pager { nullptr };    // a child
  ElectionBannerCycle m_cycle;
  CCPoint m_touchStart;
  bool m_touching { false };
  bool m_scrolling { false };
};
