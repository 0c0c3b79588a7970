// @file Popup content telling that a raise level has handed out a copy of the raise card.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;

// Loaded from the layout "CCBPartsDiceContainerCardGetNotice" (`createFromCCB`).
class CCBPartsDiceContainerCardGetNotice : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsDiceContainerCardGetNotice";
  static constexpr const char* kLevelFormat = "育成Lvが%dに達したので";

  ~CCBPartsDiceContainerCardGetNotice() override;
  static CCBPartsDiceContainerCardGetNotice* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsDiceContainerCardGetNotice* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The level line, and the card's name (of its first form) when the card has a row.
  void setData(unsigned level, unsigned cardId);
  static std::string levelText(unsigned level);

  CCLabelTTF* getLabelLevel() const { return m_labelLevel.get(); }
  CCLabelTTF* getLabelCard() const { return m_labelCard.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelLevel;
  engine::RetainPtr<CCLabelTTF> m_labelCard;
};

class CCBPartsDiceContainerCardGetNoticeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceContainerCardGetNoticeBuilderLoader,
                                                   CCBPartsDiceContainerCardGetNotice, CCNodeLoader> {};
