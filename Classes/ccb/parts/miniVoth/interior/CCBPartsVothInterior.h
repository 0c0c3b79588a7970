// @file One piece of furniture in the room: a holder that loads the interior's own layout as its base and forwards use, animations, blur and the wall mirror.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsInteriorBase.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Read from "CCBPartsVothInterior" (floor) or "CCBPartsVothInteriorWall" (wall).
class CCBPartsVothInterior : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFloorLayout = "CCBPartsVothInterior";
  static constexpr const char* kWallLayout = "CCBPartsVothInteriorWall";

  static CCBPartsVothInterior* create(CCNode* parent, CCBReader* reader);
  // The holder of that layout; null when it cannot be read.
  static CCBPartsVothInterior* createFromCCB(const char* layoutName);
  ~CCBPartsVothInterior() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Loads "CCBPartsVothInteriorWall%d" (position type 2) or "CCBPartsVothInterior%d" of the id
  // as the base; false, with an assertion, when the layout is missing.
  bool createInteriorBase(int minivothInteriorId, int positionType);
  CCBPartsInteriorBase* getInteriorBase() const { return m_base.get(); }
  void setInteriorBaseDelegate(CCBPartsInteriorBaseDelegate* delegate);
  // The holder takes the base's content size.
  void updateContentSize();
  void useInterior();
  void endUseInterior();
  std::vector<TInteriorGimmick> getGimikDataList() const;
  // The base's "in" (forward) or "out" timeline.
  void playInteriorAnimation(bool forward);
  // The base's "out2" timeline; blur requests are ignored until it ends.
  void endInteriorAnimation();
  bool isOutAnimation() const { return m_outAnimation; }
  void setInteriorBaseBlur(bool on);
  void setInteriorBaseBlurOff();
  // On the left wall the skew node mirrors and the base shows its mirrored art.
  void setWallInteriorParent(bool leftWall);
  CCNode* getSkewNode() const { return m_skew.get(); }

 private:
  void stopListening();

  engine::RetainPtr<CCNode> m_skew;
  engine::RetainPtr<CCNode> m_parent;
  engine::RetainPtr<CCBPartsInteriorBase> m_base;
  bool m_outAnimation { false };
};

class CCBPartsVothInteriorBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorBuilderLoader, CCBPartsVothInterior,
                                                   CCNodeLoader> {};
