// @file Popup content: "got N of X", with the value before and after.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;
class CCSprite;

class CCBPartsContainerCommonGet : public CCNode, public CCBMemberVariableAssigner {
 public:
  // What was got: battle points, gacha points, bond points, quest points, coins.
  enum eTYPE : int {
    TYPE_BP = 0,
    TYPE_GACHA_POINT = 1,
    TYPE_KIZUNA = 2,
    TYPE_QUEST_POINT = 3,
    TYPE_COIN = 4,
  };
  static constexpr int kTypeCount = 5;
  // The child moved for the bond points, and how far below the panel it goes.
  static constexpr int kKizunaShiftTag = 100;
  static constexpr float kKizunaShift = 12.0f;
  // The gap between the type word and the number before and the text after it.
  static constexpr float kTypeWordGap = 3.0f;

  ~CCBPartsContainerCommonGet() override;
  static CCBPartsContainerCommonGet* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setData(eTYPE type, int got, int now, int old);
  // The reward kind (16, 13, 14, 15, 11) names the type; the value held now is read from the
  // player's data as the old value. Other kinds are not shown.
  void setData(int rewardKind, int got);
  void hideKizunaLabel();
  void setBeforeAfterVisible(bool visible);

  // The type of a reward kind, -1 for the kinds this panel does not show.
  static int typeOfRewardKind(int rewardKind);
  // The player's current value of a type.
  static int currentValueOf(eTYPE type);

  CCNode* getNodeTitle() const { return m_nodeTitle.get(); }
  CCSprite* getTitleSprite() const { return m_titleSprite; }
  CCLabelTTF* getLabelGetValue() const { return m_labelGetValue.get(); }
  CCLabelTTF* getLabelGetType() const { return m_labelGetType.get(); }
  CCLabelTTF* getLabelGetText() const { return m_labelGetText.get(); }
  CCLabelTTF* getLabelOldValue() const { return m_labelOldValue.get(); }
  CCLabelTTF* getLabelArrow() const { return m_labelArrow.get(); }
  CCLabelTTF* getLabelNowValue() const { return m_labelNowValue.get(); }
  CCLabelTTF* getLabelGetKizunaText() const { return m_labelGetKizunaText.get(); }

 private:
  engine::RetainPtr<CCNode> m_nodeTitle;
  engine::RetainPtr<CCLabelTTF> m_labelGetValue;
  engine::RetainPtr<CCLabelTTF> m_labelGetType;
  engine::RetainPtr<CCLabelTTF> m_labelGetText;
  engine::RetainPtr<CCLabelTTF> m_labelOldValue;
  engine::RetainPtr<CCLabelTTF> m_labelArrow;
  engine::RetainPtr<CCLabelTTF> m_labelNowValue;
  engine::RetainPtr<CCLabelTTF> m_labelGetKizunaText;
  // Created here, a child of the title node.
  CCSprite* m_titleSprite { nullptr };
};

class CCBPartsContainerCommonGetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerCommonGetBuilderLoader, CCBPartsContainerCommonGet,
                                                   CCNodeLoader> {};
