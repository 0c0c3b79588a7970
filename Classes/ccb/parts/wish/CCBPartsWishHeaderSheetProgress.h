// @file The header's task strip: the featured cell's task text, the circle's count against the
// task's target, the cell number, and arrows to step through the cells.
#pragma once

#include <array>
#include <string>

#include "Classes/Work/WishRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/wish/MWishBingoMass.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsWishHeaderSheetProgressDelegate;
class CCLabelTTF;
class CCSprite;

// The five task texts are custom properties of the layout, filled as checked formats: kinds 1, 2
// and 5 take the task's count; kinds 3 and 4 the challenge's or the material's name, then the count.
class CCBPartsWishHeaderSheetProgress : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishHeaderSheetProgress";
  static constexpr const char* kFree = "FREE";
  static constexpr int kKinds = 5;
  // The custom property of each task kind, 1 to 5.
  static constexpr const char* kFormatProperties[kKinds] = {
      "ccbPropProgressTextPvpWin_", "ccbPropProgressTextPvpExecute_", "ccbPropProgressTextChallenge_",
      "ccbPropProgressTextMaterial_", "ccbPropProgressTextTreasureHunt_" };

  static CCBPartsWishHeaderSheetProgress* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  // Registers the arrow buttons' loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;

  void setProgress(const MWishBingoMass& cell, const Work::BingoInfo& info);
  void setDelegate(CCBPartsWishHeaderSheetProgressDelegate* delegate) { m_delegate = delegate; }
  void pressedLeft(CCObject* sender, CCControlEvent event);
  void pressedRight(CCObject* sender, CCControlEvent event);

  // The layout's text of a task kind (1 to 5); empty for another kind.
  const std::string& getFormat(int kind) const;
  CCLabelTTF* getConditionLabel() const { return m_condition.get(); }
  CCLabelTTF* getProgressLabel() const { return m_progress.get(); }
  CCSprite* getNumberSprite() const { return m_number.get(); }

 private:
  std::string conditionText(int kind, int targetValue, int value) const;

  CCBPartsWishHeaderSheetProgressDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCLabelTTF> m_condition;
  engine::RetainPtr<CCLabelTTF> m_progress;
  engine::RetainPtr<CCSprite> m_number;
  std::array<std::string, kKinds> m_formats;
};

class CCBPartsWishHeaderSheetProgressBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishHeaderSheetProgressBuilderLoader,
                                                   CCBPartsWishHeaderSheetProgress, CCNodeLoader> {};
