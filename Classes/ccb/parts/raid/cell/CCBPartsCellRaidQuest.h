// @file One row of the raid quest list: title, cost, experience, boss count and rank image, with a
// quest button for an open quest and a check button for a locked one.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsButtonSoundTap;
class CCBPartsCellRaidQuestDelegate;
class CCLabelTTF;
class CCSprite;

// Loaded from "CCBPartsCellRaidQuest" (the rescue list's rows from "CCBPartsCellRaidReverseQuest").
// Its tag is its index in the quest list.
class CCBPartsCellRaidQuest : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsCellRaidQuest";
  static constexpr const char* kReverseLayoutName = "CCBPartsCellRaidReverseQuest";

  static CCBPartsCellRaidQuest* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsCellRaidQuest* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The title and the three numbers ("%d").
  void setLabel(const char* title, int vital, int exp, int bossCount);
  // The rank image from the downloaded textures, the whole texture shown.
  void setRankSprite(const std::string& file);
  // The check button and its icon show and hide together.
  void setVisibleCheckButton(bool visible);
  void setQuestButtonEnabled(bool enabled);

  // Not retained; nothing is told without one.
  void setDelegate(CCBPartsCellRaidQuestDelegate* delegate) { m_delegate = delegate; }
  void pressedButtonQuest(CCObject* sender, CCControlEvent event);
  void pressedButtonCheck(CCObject* sender, CCControlEvent event);

  CCBPartsButtonSoundTap* getQuestButton() const { return ccbControlButtonQuest.get(); }
  CCBPartsButtonSoundTap* getCheckButton() const { return ccbControlButtonCheck.get(); }
  CCLabelTTF* getTitleLabel() const { return ccbLabelTitle.get(); }
  CCLabelTTF* getQuestPointLabel() const { return ccbLabelQuestP.get(); }
  CCLabelTTF* getExpLabel() const { return ccbLabelExp.get(); }
  CCLabelTTF* getBossLabel() const { return ccbLabelBoss.get(); }
  CCSprite* getRankSprite() const { return ccbSpriteQuestRank.get(); }
  CCSprite* getCheckIcon() const { return ccbSpriteCheckIcon.get(); }

 private:
  CCBPartsCellRaidQuestDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCBPartsButtonSoundTap> ccbControlButtonQuest;
  engine::RetainPtr<CCBPartsButtonSoundTap> ccbControlButtonCheck;
  engine::RetainPtr<CCNode> ccbNodeQuestButton;
  engine::RetainPtr<CCLabelTTF> ccbLabelTitle;
  engine::RetainPtr<CCLabelTTF> ccbLabelQuestP;
  engine::RetainPtr<CCLabelTTF> ccbLabelExp;
  engine::RetainPtr<CCLabelTTF> ccbLabelBoss;
  engine::RetainPtr<CCSprite> ccbSpriteQuestRank;
  engine::RetainPtr<CCSprite> ccbSpriteCheckIcon;
};

class CCBPartsCellRaidQuestBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellRaidQuestBuilderLoader, CCBPartsCellRaidQuest,
                                                   CCNodeLoader> {};
