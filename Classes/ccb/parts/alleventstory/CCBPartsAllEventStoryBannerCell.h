// @file The banner of an event's archive view with its period.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;

class CCBPartsAllEventStoryBannerCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsAllEventStoryBannerCell() override;
  static CCBPartsAllEventStoryBannerCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsAllEventStoryBannerCell* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The banner image in the banner holder; nothing for an empty path or one that does not load.
  void setBannerSprite(const char* path);
  void setLabel(const char* text);

  CCLabelTTF* getLabel() const { return m_label.get(); }

 private:
  engine::RetainPtr<CCNode> m_banner;
  engine::RetainPtr<CCLabelTTF> m_label;
};

class CCBPartsAllEventStoryBannerCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsAllEventStoryBannerCellBuilderLoader,
                                                   CCBPartsAllEventStoryBannerCell, CCNodeLoader> {};
