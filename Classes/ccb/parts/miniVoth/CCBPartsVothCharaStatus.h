// @file One mini character's status panel: level, attribute, name, experience, the three parameters and their sum, and a floating rise number over each number that rose.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

// Read from its container's layout (the character choice popup, the communication panel). Outside
// a deck (deck number -1) the parameters are the character's own points, inside one the
// calculator's for the deck entry. The player is Work::MyUserWork::getUserId at construction.
class CCBPartsVothCharaStatus : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kRiseLayout = "CCBPartsVothParamUpAnim";
  static constexpr float kRiseOffsetY = 5;

  static CCBPartsVothCharaStatus* create(CCNode* parent, CCBReader* reader);
  CCBPartsVothCharaStatus();
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setCharacterInfo(const Data::TVothCharaInfo* info, int deckNo);
  // Looks the player's character up and shows it, then the growth mark of its deck.
  void setCharacterInfo(int minivothCharacterId, int deckNo);
  // Reads the shown character again and plays a rise over each number that rose; the rises go
  // to `out` (zero where nothing rose) when given. True when the level rose.
  bool updateCharacterInfo(Data::TVothParameter* out);
  void setExpBar(const Data::TVothCharaInfo* info);
  // A rise of `amount` at the label's x and y + 5, under the info node.
  void playAndAddParamAnim(CCNode* label, int amount);

  const Data::TVothCharaInfo& getCharaInfo() const { return m_info; }
  int getDeckNo() const { return m_deckNo; }
  void setUserId(int userId) { m_userId = userId; }
  CCLabelTTF* getLabel(const char* member) const;
  CCBPartsGaugeBarSprite* getGauge() const { return m_gauge.get(); }
  CCSprite* getGrowthSprite() const { return m_growth.get(); }
  CCNode* getInfoNode() const { return m_infoNode.get(); }

 private:
  Data::TVothParameter shownParameter(const Data::TVothCharaInfo& info) const;
  void setLabel(CCLabelTTF* label, const std::string& text);
  void setGrowthMark();

  Data::TVothCharaInfo m_info;
  bool m_hasInfo { false };
  int m_deckNo { -1 };
  int m_userId { 0 };

  engine::RetainPtr<CCLabelTTF> m_level;
  engine::RetainPtr<CCLabelTTF> m_attributeLabel;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_sum;
  engine::RetainPtr<CCLabelTTF> m_friendship;
  engine::RetainPtr<CCLabelTTF> m_love;
  engine::RetainPtr<CCLabelTTF> m_trust;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_gauge;
  engine::RetainPtr<CCSprite> m_classBadge;
  engine::RetainPtr<CCSprite> m_charaSprite;
  engine::RetainPtr<CCSprite> m_growth;
  engine::RetainPtr<CCNode> m_infoNode;
  engine::RetainPtr<CCLabelTTF> m_exp;
};

class CCBPartsVothCharaStatusBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothCharaStatusBuilderLoader, CCBPartsVothCharaStatus,
                                                   CCNodeLoader> {};
