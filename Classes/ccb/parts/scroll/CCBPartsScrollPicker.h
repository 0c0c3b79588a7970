// @file The modal drum-roll chooser: a drum of strings or of nodes with decide and cancel.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/list/CCBPartsListNodePickerDeleagate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCArray;
class CCBAnimationManager;
class CCControlButton;
class CCLabelTTF;
class CCScrollView;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {
class CCBPartsListPicker;
class CCBPartsListNodePicker;
}  // namespace List

namespace Scroll {

class CCBPartsScrollPickerDelegate;

// While shown it swallows every touch that its drums and buttons (one step in front) leave.
class CCBPartsScrollPicker : public CCLayer,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBAnimationManagerDelegate,
                             public List::CCBPartsListNodePickerDeleagate {
 public:
  static constexpr int kModeString = 100;
  static constexpr int kModeNode = 101;
  static constexpr int kCancelTag = 100;
  static constexpr int kDecideTag = 101;
  static constexpr int kRaisedZOrder = 101;
  static constexpr float kNodeRowHeight = 48;

  static CCBPartsScrollPicker* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsScrollPicker" with the picker's own loader.
  static CCBPartsScrollPicker* createFromCCB();
  ~CCBPartsScrollPicker() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void nodePikerDidValueChanged(List::CCBPartsListNodePicker* picker, int index) override;

  // String mode: one row per CCString.
  void createList(CCArray* texts, float rowHeight, float fontSize);
  // Node mode: one row per node, 48 points high.
  void createNodeList(CCArray* nodes);
  // Focuses row `index` of the current drum, without animation.
  void setContentIndexOffset(int index);
  void setDecideButtonImage(const char* imageName);
  void setCancelButtonImage(const char* imageName);
  void setDecideButtonLabelName(const char* text);
  void setCancelButtonLabelName(const char* text);
  // "pressedButton:": cancel (100) or decide (101) closes through "SceneOut".
  void pressedButton(CCObject* sender, CCControlEvent event);
  void closePickerAnim();
  // Reads the focused row, tells the delegate and leaves the parent.
  void closePicker();

  int getMode() const { return m_mode; }
  bool isCancelled() const { return m_cancelled; }
  bool isEntered() const { return m_entered; }
  void setRaiseParent(bool raise) { m_raiseParent = raise; }
  List::CCBPartsListPicker* getStringDrum() const;
  List::CCBPartsListNodePicker* getNodeDrum() const;
  CCScrollView* getDrumRollScroll() const { return m_drumRollScroll.get(); }
  CCScrollView* getDrumRollNodeScroll() const { return m_drumRollNodeScroll.get(); }
  CCControlButton* getDecideButton() const { return m_decideButton.get(); }
  CCControlButton* getCancelButton() const { return m_cancelButton.get(); }

  // Assigned by the owner after creation; may be null.
  CCBPartsScrollPickerDelegate* delegate { nullptr };

 private:
  static void setButtonImage(CCControlButton* button, const char* imageName);
  static void setButtonLabel(CCControlButton* button, const char* text);

  engine::RetainPtr<CCScrollView> m_drumRollScroll;
  engine::RetainPtr<CCScrollView> m_drumRollNodeScroll;
  engine::RetainPtr<CCControlButton> m_cancelButton;
  engine::RetainPtr<CCControlButton> m_decideButton;
  engine::RetainPtr<CCLabelTTF> m_titleLabel;
  engine::RetainPtr<CCNode> m_animationNode;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, kept for the timelines
  bool m_entered { false };
  int m_mode { kModeString };
  bool m_cancelled { false };
  bool m_raiseParent { true };
};

class CCBPartsScrollPickerBuilderLoader
    : public PartBuilderLoader<CCBPartsScrollPickerBuilderLoader, CCBPartsScrollPicker, CCLayerLoader> {};

}  // namespace Scroll
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
