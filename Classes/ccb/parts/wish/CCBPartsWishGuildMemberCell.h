// @file One line of the circle's activity log: the actor's partner card, "name が" in the actor's
// colour, what was done, and the hour and minute.
#pragma once

#include "Classes/Work/WishRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsThumb;
class CCLabelTTF;

class CCBPartsWishGuildMemberCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishGuildMemberCell";
  static constexpr int kTag = 10000;

  static CCBPartsWishGuildMemberCell* create(CCNode* parent, CCBReader* reader);
  // Read from its layout file; null when it cannot be read.
  static CCBPartsWishGuildMemberCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setData(const Work::WishGuildMemberHistory& row);

  CCLabelTTF* getUserNameLabel() const { return m_userName.get(); }
  CCLabelTTF* getActionLabel() const { return m_action.get(); }
  CCLabelTTF* getTimeLabel() const { return m_time.get(); }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }

 private:
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCLabelTTF> m_userName;
  engine::RetainPtr<CCLabelTTF> m_action;
  engine::RetainPtr<CCLabelTTF> m_time;
};

class CCBPartsWishGuildMemberCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishGuildMemberCellBuilderLoader,
                                                   CCBPartsWishGuildMemberCell, CCNodeLoader> {};
