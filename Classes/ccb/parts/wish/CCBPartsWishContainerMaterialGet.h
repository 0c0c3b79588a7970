// @file The drop popup's content for one material found in the quest, with the owned count
// before and after.
#pragma once

#include "Classes/Work/Reward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCSprite;

// The local data already holds the gain when the popup opens: before = held - gained.
class CCBPartsWishContainerMaterialGet : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishContainerMaterialGet";

  static CCBPartsWishContainerMaterialGet* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setLabelInfo(const Work::Reward& reward);

  CCSprite* getThumb() const { return m_thumb.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getGainedLabel() const { return m_gained.get(); }
  CCLabelTTF* getBeforeLabel() const { return m_before.get(); }
  CCLabelTTF* getAfterLabel() const { return m_after.get(); }
  CCNode* getSingleNode() const { return m_single.get(); }
  CCNode* getMultiNode() const { return m_multi.get(); }

 private:
  engine::RetainPtr<CCSprite> m_thumb;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_gained;
  engine::RetainPtr<CCLabelTTF> m_before;
  engine::RetainPtr<CCLabelTTF> m_after;
  engine::RetainPtr<CCLabelTTF> m_freeGet;
  engine::RetainPtr<CCNode> m_single;
  engine::RetainPtr<CCNode> m_multi;
};

class CCBPartsWishContainerMaterialGetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishContainerMaterialGetBuilderLoader,
                                                   CCBPartsWishContainerMaterialGet, CCNodeLoader> {};
