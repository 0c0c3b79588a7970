// @file The guild entrance's scroll content: the ways to look for, found or learn about a
// guild, the founding condition and the guild banner.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGuildEntranceScrollConetntDelegate;
class CCBReader;
class CCControlButton;
class CCLabelTTF;

// On entering the screen it shows the create node from the configured founding level up and
// the quest node below it, and inserts the first guild banner whose image is downloaded.
// "pressedButton:" reports the button's tag, "guidanceBtnClicked:" the guidance office.
class CCBPartsGuildEntranceScrollConetnt : public CCNode, public CCBMemberVariableAssigner, public CCBSelectorResolver {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildEntranceScrollConetnt";
  static constexpr const char* kConditionFormat = "サークルの設立条件:レベル%d以上";
  // The banner node sits this far above its default place.
  static constexpr float kBannerRaise = 110;

  static CCBPartsGuildEntranceScrollConetnt* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  void onEnter() override;

  void setDelegate(CCBPartsGuildEntranceScrollConetntDelegate* delegate) { m_delegate = delegate; }
  void pressedButton(CCObject* sender, CCControlEvent event);
  void guidanceBtnClicked(CCObject* sender, CCControlEvent event);
  void bannerPressed(CCObject* sender, CCControlEvent event);

  CCNode* getCreateNode() const { return m_createNode.get(); }
  CCNode* getQuestNode() const { return m_questNode.get(); }
  CCNode* getConditionText() const { return m_conditionText.get(); }
  CCLabelTTF* getConditionLabel() const { return m_conditionLabel.get(); }
  CCControlButton* getButton(const char* member) const;
  // The banner node (320 x 80) holding the banner button; null without a banner.
  CCNode* getBannerNode() const { return m_bannerNode.get(); }

 private:
  void showCondition();
  void insertBanner();

  CCBPartsGuildEntranceScrollConetntDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCControlButton> m_searchButton, m_helpButton, m_createButton, m_questButton;
  engine::RetainPtr<CCNode> m_createNode, m_questNode, m_conditionText;
  engine::RetainPtr<CCLabelTTF> m_conditionLabel;
  engine::RetainPtr<CCNode> m_topImageBlock, m_searchBlock, m_helpBlock, m_createBlock;
  engine::RetainPtr<CCNode> m_bannerNode;
};

class CCBPartsGuildEntranceScrollConetntBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildEntranceScrollConetntBuilderLoader,
                                                   CCBPartsGuildEntranceScrollConetnt, CCNodeLoader> {};
