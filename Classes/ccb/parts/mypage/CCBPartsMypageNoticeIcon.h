// @file One notice icon of the home menu (news, announcements or shop) with its count badge.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsMypageNoticeIconDelegate;
class CCControlButton;
class CCLabelTTF;

class CCBPartsMypageNoticeIcon : public CCNode,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBAnimationManagerDelegate {
 public:
  enum MypageNoticeIconType : int { kIconNone = 0, kIconNews = 1, kIconInfo = 2, kIconShop = 3 };
  static constexpr int kLogTypeInfo = 1;
  static constexpr int kBadgeMax = 99;
  static constexpr const char* kNewText = "new";

  static CCBPartsMypageNoticeIcon* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsMypageNoticeIcon() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // Stores the type, shows its image, refreshes the badge, runs "in" and tells the delegate.
  void setIconType(int type);
  void setBadge();
  void setTouchPriority(int priority);
  // The news badge: the number of notices with a count, "+" after it above 99, "" for none.
  static std::string newsBadgeText(int count);
  int getNewsCount() const;
  // Whether an announcement was issued after the announcements were last read.
  bool isInfoNewIcon() const;
  void pressed(CCObject* sender, CCControlEvent event);

  void setDelegate(CCBPartsMypageNoticeIconDelegate* delegate) { m_delegate = delegate; }
  int getIconType() const { return m_type; }
  CCNode* getBadgeNode() const { return m_badgeNode.get(); }
  CCLabelTTF* getBadgeLabel() const { return m_badgeNum.get(); }
  CCControlButton* getNoticeButton() const { return m_noticeButton.get(); }

 private:
  std::string badgeText() const;

  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCNode> m_badgeNode;
  engine::RetainPtr<CCLabelTTF> m_badgeNum;
  engine::RetainPtr<CCNode> m_mainNode;
  engine::RetainPtr<CCControlButton> m_noticeButton;
  int m_type { kIconNone };
  CCBPartsMypageNoticeIconDelegate* m_delegate { nullptr };
};

class CCBPartsMypageNoticeIconBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMypageNoticeIconBuilderLoader, CCBPartsMypageNoticeIcon,
                                                   CCNodeLoader> {};
