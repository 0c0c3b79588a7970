// @file One member of the circle's current round: name, points of the round and in all, beside the
// member's partner card.
#pragma once

#include "Classes/Work/WishRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsThumb;
class CCLabelTTF;

class CCBPartsWishRoundMemberCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishRoundMemberCell";

  static CCBPartsWishRoundMemberCell* create(CCNode* parent, CCBReader* reader);
  // Read from its layout file; null when it cannot be read.
  static CCBPartsWishRoundMemberCell* createFromCCB();
  static CCSize getBaseSize() { return CCSize(320.0f, 77.0f); }

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setData(const Work::RoundMemberHistory* data);

  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getNowPointLabel() const { return m_nowPoint.get(); }
  CCLabelTTF* getAllPointLabel() const { return m_allPoint.get(); }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_nowPoint;
  engine::RetainPtr<CCLabelTTF> m_allPoint;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
};

class CCBPartsWishRoundMemberCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishRoundMemberCellBuilderLoader,
                                                   CCBPartsWishRoundMemberCell, CCNodeLoader> {};
