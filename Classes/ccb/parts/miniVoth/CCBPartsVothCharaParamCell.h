// @file One slot of the room deck: the character's portrait, attribute, name, level, experience, its three parameters and their sum, the leader badge, and the normal buttons or the communication row.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaParamCellDelegate.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"

// Read from "CCBPartsVothCharaParamCell". The shown parameters are always the calculator's for
// the deck entry. Button tags: 10 set character (not during a communication), 20 set leader,
// 30 release, 40 stop the communication, or show the room once it is clear.
class CCBPartsVothCharaParamCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothCharaParamCell";
  enum eButtonTag { kTagSetCharacter = 10, kTagSetLeader = 20, kTagRelease = 30, kTagCommunication = 40 };
  static constexpr int kInCommunication = 1;

  static CCBPartsVothCharaParamCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothCharaParamCell* createFromCCB();
  ~CCBPartsVothCharaParamCell() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not owned.
  void setDelegate(CCBPartsVothCharaParamCellDelegate* delegate) { m_delegate = delegate; }
  // Fills the cell from a deck entry; a null entry changes nothing.
  void setParameter(const Data::TVothDeckInfo* deck);
  // The empty slot: no character, the normal row, the gauge at 0 of 0.
  void setNoCharacter();
  // The badge shown exactly when true; leader and release buttons enabled exactly when false.
  void setLearder(bool leader);
  void pressed(CCObject* sender, CCControlEvent event);

  int getDeckNo() const { return m_deckNo; }
  int getMinivothCharacterId() const { return m_minivothCharacterId; }
  int getCommunicationStatus() const { return m_communicationStatus; }
  bool isCommunicationClear() const { return m_communicationClear; }
  CCLabelTTF* getLabel(const char* member) const;
  CCLabelBMFont* getComButtonLabel() const { return m_comButtonLabel.get(); }
  CCBPartsGaugeBarSprite* getGauge() const { return m_gauge.get(); }
  CCNode* getNormalRow() const { return m_normalRow.get(); }
  CCNode* getCommunicationRow() const { return m_commuRow.get(); }
  CCSprite* getLeaderBadge() const { return m_leaderBadge.get(); }
  CCSprite* getCharaSprite() const { return m_charaSprite.get(); }
  CCSprite* getSelectSprite() const { return m_selectSprite.get(); }
  CCControlButton* getLeaderButton() const { return m_leaderButton.get(); }
  CCControlButton* getReleaseButton() const { return m_releaseButton.get(); }
  CCControlButton* getChangeButton() const { return m_changeButton.get(); }

 private:
  void setLabel(CCLabelTTF* label, const std::string& text);
  void setShown(bool shown);

  int m_deckNo { 0 };
  int m_minivothCharacterId { 0 };
  int m_communicationStatus { 0 };
  bool m_communicationClear { false };
  CCBPartsVothCharaParamCellDelegate* m_delegate { nullptr };

  engine::RetainPtr<CCSprite> m_attributeSprite;
  engine::RetainPtr<CCSprite> m_charaSprite;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_level;
  engine::RetainPtr<CCLabelTTF> m_attributeLabel;
  engine::RetainPtr<CCLabelTTF> m_exp;
  engine::RetainPtr<CCLabelTTF> m_love;
  engine::RetainPtr<CCLabelTTF> m_trust;
  engine::RetainPtr<CCLabelTTF> m_friendship;
  engine::RetainPtr<CCLabelTTF> m_all;
  engine::RetainPtr<CCSprite> m_leaderBadge;
  engine::RetainPtr<CCNode> m_normalRow;
  engine::RetainPtr<CCNode> m_commuRow;
  engine::RetainPtr<CCSprite> m_selectSprite;
  engine::RetainPtr<CCControlButton> m_leaderButton;
  engine::RetainPtr<CCControlButton> m_releaseButton;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_gauge;
  engine::RetainPtr<CCLabelTTF> m_comLabel;
  engine::RetainPtr<CCLabelBMFont> m_comButtonLabel;
  engine::RetainPtr<CCControlButton> m_changeButton;
};

class CCBPartsVothCharaParamCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothCharaParamCellBuilderLoader, CCBPartsVothCharaParamCell,
                                                   CCNodeLoader> {};
