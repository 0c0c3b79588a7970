// @file The create-challenge result panel: total, gained and special points, and up to two medals.
#pragma once

#include <array>
#include <vector>

#include "Classes/Work/Reward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares the result panel, which binds its own layout nodes, fills them from point values and a
// reward list, and reports button presses. An owner loads it, sets a delegate and calls setData;
// entering the scene raises the root on tall screens, separately from the data. The medal slots
// are three parallel arrays in which one index means the same medal.
class CCBPartsWishChallengeResultDelegate;
class CCLabelTTF;
class CCSprite;

class CCBPartsWishChallengeResult : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishChallengeResult";
  // Sizes the medal arrays and bounds both the binding and the display. A larger value also needs
  // matching numbered nodes in the layout and a new placement rule, since showMedals knows just a
  // left and a right position.
  static constexpr int kMedalSlots = 2;
  // Distance added to the root's y on a tall screen.
  static constexpr float kTallRootRise = 32;
  // Added to the gained label's width to place the text that follows it.
  static constexpr float kPointTextX = 204;
  // Distance of each medal from x 0 when two are shown, to the left for the first and to the right
  // for the second.
  static constexpr float kMedalX = 30;

  static CCBPartsWishChallengeResult* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishChallengeResult* createFromCCB();
  ~CCBPartsWishChallengeResult() override;
  bool init() override { return CCNode::init(); }
  // Empty: this panel registers no loaders for nested parts.
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Null turns off press reports. The panel does not keep the delegate alive, so it has to be
  // reset if the delegate goes first.
  void setDelegate(CCBPartsWishChallengeResultDelegate* delegate) { m_delegate = delegate; }
  // A third medal and those after it are not shown: the panel has two slots.
  void setData(int totalPoint, int gainedPoint, int specialPoint, const std::vector<Work::Reward>* rewards);
  // "pressedButton:": tags 100, 101 and 102 go to the delegate.
  void pressedButton(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getAllPointLabel() const { return m_allPoint.get(); }
  CCLabelTTF* getGetPointLabel() const { return m_getPoint.get(); }
  CCLabelTTF* getSpecialLabel() const { return m_special.get(); }
  CCLabelTTF* getSpecialTitle() const { return m_specialTitle.get(); }
  CCLabelTTF* getPointText() const { return m_pointText.get(); }
  CCLabelTTF* getMedalGetText() const { return m_medalGetText.get(); }
  // The slot has to be 0 or 1, here and in the two getters below, because the array access does
  // not check its range. An unbound node comes back as null.
  CCNode* getMedalNode(int slot) const { return m_medalNodes[slot].get(); }
  CCLabelTTF* getMedalCount(int slot) const { return m_medalCounts[slot].get(); }
  CCSprite* getMedalSprite(int slot) const { return m_medalSprites[slot].get(); }
  CCNode* getRoot() const { return m_root.get(); }

 private:
  // Called at the end of setData; it hides both slots and then fills as many as there are medals,
  // up to two.
  void showMedals(const std::vector<Work::Reward>* rewards);

  CCBPartsWishChallengeResultDelegate* m_delegate { nullptr };  // not retained
  engine::RetainPtr<CCLabelTTF> m_allPoint;
  engine::RetainPtr<CCLabelTTF> m_special;
  engine::RetainPtr<CCLabelTTF> m_getPoint;
  engine::RetainPtr<CCLabelTTF> m_pointText;
  engine::RetainPtr<CCLabelTTF> m_specialTitle;
  engine::RetainPtr<CCLabelTTF> m_medalGetText;
  // The three arrays share one index: slot 0 holds the nodes whose layout names carry the number
  // 1.
  std::array<engine::RetainPtr<CCNode>, kMedalSlots> m_medalNodes;
  std::array<engine::RetainPtr<CCLabelTTF>, kMedalSlots> m_medalCounts;
  std::array<engine::RetainPtr<CCSprite>, kMedalSlots> m_medalSprites;
  engine::RetainPtr<CCNode> m_root;
};

// Inherits the loader() that createFromCCB passes on when it loads the panel.
class CCBPartsWishChallengeResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishChallengeResultBuilderLoader,
                                                   CCBPartsWishChallengeResult, CCNodeLoader> {};
