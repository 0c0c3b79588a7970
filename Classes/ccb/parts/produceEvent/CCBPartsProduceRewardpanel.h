// @file The produce play's reward panel: the reward got and the next one with the points it
// needs, each coming in and going.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a layout-built panel that shows two rewards and reports the end of its animations. The
// owner fills in images and points, then starts a timeline by number and waits for the delegate
// call, or looks at the tag. The nodes arrive from the layout through the member assigner and are
// retained, while the animation manager and the delegate are plain pointers.
class CCBAnimationManager;
class CCBPartsProduceRewardpanelDelegate;
class CCLabelTTF;
class CCSprite;

// The node's tag tells the owner whether the panel is idle (kIdleTag) or animating (kBusyTag).
class CCBPartsProduceRewardpanel : public CCNode,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate {
 public:
  // The values index the name table in the .cpp file, and `kTimelineCount` is both its size and
  // the first number refused. A new timeline needs its name at the same position there.
  enum Timeline : int { kGetItemIn = 0, kGetItemOut = 1, kNextItemIn = 2, kNextItemOut = 3, kTimelineCount = 4 };
  static constexpr int kIdleTag = 1;
  // Busy is the 0 and idle the 1; `init` sets idle, so a panel that has played nothing counts as
  // idle.
  static constexpr int kBusyTag = 0;

  static CCBPartsProduceRewardpanel* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceRewardpanel() override;
  bool init() override;
  // With a null reader the panel has no manager, and each valid timeline then ends at once.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Not owned; may be null.
  void setDelegate(CCBPartsProduceRewardpanelDelegate* delegate) { m_delegate = delegate; }
  // A `cardId` of 0 means the reward is no card and gives the frame sprite the placeholder.
  void setGetItemImage(const char* file, int cardId);
  void setNextItemImage(const char* file, int cardId);
  // "%dpt".
  void setNextPoint(int points);
  // Takes a `Timeline` value; a number outside 0 to 3 is ignored, with no tag change and no
  // delegate call.
  void playAnimetion(int timeline);

  CCNode* getNextPointNode() const { return m_nextPoint.get(); }
  CCLabelTTF* getNextPointLabel() const { return m_nextPt.get(); }
  CCSprite* getGetItem() const { return m_getItem.get(); }
  CCSprite* getGetItemFrame() const { return m_getItemFrame.get(); }
  CCSprite* getNextItem() const { return m_nextItem.get(); }
  CCSprite* getNextItemFrame() const { return m_nextItemFrame.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  engine::RetainPtr<CCNode> m_nextPoint;
  engine::RetainPtr<CCLabelTTF> m_nextPt;
  engine::RetainPtr<CCSprite> m_nextItem;
  engine::RetainPtr<CCSprite> m_getItem;
  engine::RetainPtr<CCSprite> m_getItemFrame;
  engine::RetainPtr<CCSprite> m_nextItemFrame;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsProduceRewardpanelDelegate* m_delegate { nullptr };
};

class CCBPartsProduceRewardpanelBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceRewardpanelBuilderLoader,
                                                   CCBPartsProduceRewardpanel, CCNodeLoader> {};
