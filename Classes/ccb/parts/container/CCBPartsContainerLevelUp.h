// @file Popup content after a level rise: the new level, and the full-restore line when the points were refilled.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;

class CCBPartsContainerLevelUp : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kRestoreText = "クエPとBPとRPが全回復！";

  ~CCBPartsContainerLevelUp() override;
  static CCBPartsContainerLevelUp* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsContainerLevelUp"; null when it cannot be read.
  static CCBPartsContainerLevelUp* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // "Lv.<level>"; with restored the restore line shows.
  void setLevel(int level, bool restored);
  static std::string levelText(int level);

  CCLabelTTF* getLabelLevel() const { return m_labelLevel.get(); }
  CCLabelTTF* getLabelRestore() const { return m_labelRestore.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelLevel;
  engine::RetainPtr<CCLabelTTF> m_labelRestore;
};

class CCBPartsContainerLevelUpBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerLevelUpBuilderLoader, CCBPartsContainerLevelUp,
                                                   CCNodeLoader> {};
