// @file The chapter row of the quest area list: title, progress, cost, experience, clear count, four reward cards and the advance button.
#pragma once

#include <array>

#include "Classes/Work/tagChaperInfo.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/quest/QuestRizerCardSlots.h"
#include "Classes/core/RoundedNumber.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares the chapter row, which joins a layout's nodes, the chapter's numbers and a delegate.
// The layout load binds the nodes, setDataInfo fills them from a record, and setMode may then
// change the look. A press is answered with the stored chapter id, so the row has to be filled
// before its taps mean anything to the delegate. The mode value doubles as the index of the
// advance button, which ties the enum to the button array.
class CCBPartsCardThumbnail;
class CCBPartsGaugeBarSprite;
class CCBPartsQuestRizerAreaListCellDelegate;
class CCControl;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBPartsQuestRizerAreaListCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // The values index m_advanceButtons and have to stay 0 to 2 without gaps; a new mode needs a
  // larger array and a longer loop in setMode.
  enum Mode { kModeNormal = 0, kModeCurrent = 1, kModeHighTension = 2 };
  // A button must carry this tag for its tap to be reported as one on a locked row.
  static constexpr int kLockedRowTag = 777;
  // Upper bound given to all five counters in setDataInfo.
  static constexpr int kCounterMax = 999;
  static constexpr int kSlotCount = QuestRizerCardSlots::kSlotCount;

  using CardSlot = QuestRizerCardSlots::Slot;

  static CCBPartsQuestRizerAreaListCell* create(CCNode* parent, CCBReader* reader);
  // Registers the loaders of the row and the parts inside it and reads "CCBPartsQuestRizerAreaListCell".
  static CCBPartsQuestRizerAreaListCell* createFromCCB();
  ~CCBPartsQuestRizerAreaListCell() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDataInfo(const Work::tagChaperInfo& info);
  // Any other value acts as normal.
  void setMode(int mode);
  // Shows the balloon and swaps which buttons accept taps, without changing the mode.
  void setLock(bool locked);
  void setChapterTitle(const char* title);
  void setAreaInfo(int position, int count);
  // The caller decides on the boosted color; the method does not compare the cost with anything.
  void setQuepCost(int cost, bool boosted);
  void setObtainableExp(int exp, bool boosted);
  void setClearCount(int count);
  // The maximum comes first, then the progress made. Does nothing while no gauge is bound.
  void setAdvance(int max, int value);
  void setCardStatus(int slot, int cardId, bool obtained, bool notYetDroppable);
  // The slot of index 0 to 3; a larger index is logged and answers an empty slot.
  CardSlot getCardStatus(int slot) const;
  void onPressedButton(CCObject* sender, CCControlEvent event);

  // Not retained.
  void setDelegate(CCBPartsQuestRizerAreaListCellDelegate* delegate) { m_delegate = delegate; }
  int getChapterId() const { return m_chapterId; }
  CCLabelTTF* label(const char* member) const;
  CCBPartsGaugeBarSprite* getAdvance() const { return m_advance.get(); }
  CCSprite* getBalloon() const { return m_balloon.get(); }
  // The mode is used as an index without a check, so pass only a Mode value; the answer is null if
  // that button was not bound.
  CCControl* getAdvanceButton(int mode) const { return m_advanceButtons[static_cast<size_t>(mode)].get(); }
  CCControlButton* getDummyButton() const { return m_dummyButton.get(); }

 private:
  static void setBoostedLook(CCLabelTTF* label, bool boosted);

  CCBPartsQuestRizerAreaListCellDelegate* m_delegate { nullptr };
  // Stays -1 until setDataInfo stores a chapter, and is the id sent with each tap.
  int m_chapterId { -1 };
  QuestRizerCardSlots m_slots;
  // This and the four counters below receive their range in setDataInfo, so call that before using
  // the single number setters.
  RoundedNumber<int> m_areaPosition;
  RoundedNumber<int> m_areaCount;
  RoundedNumber<int> m_quepCost;
  RoundedNumber<int> m_exp;
  RoundedNumber<int> m_clearCount;

  engine::RetainPtr<CCSprite> m_bgNormal;
  engine::RetainPtr<CCSprite> m_bgCurrent;
  engine::RetainPtr<CCSprite> m_bgHighTension;
  engine::RetainPtr<CCLabelTTF> m_chapterTitle;
  engine::RetainPtr<CCLabelTTF> m_areaNo;
  engine::RetainPtr<CCLabelTTF> m_quep;
  // The high tension twin of m_quep; both hold the same number and at most one is shown after
  // setMode.
  engine::RetainPtr<CCLabelTTF> m_quepHt;
  engine::RetainPtr<CCLabelTTF> m_expLabel;
  engine::RetainPtr<CCLabelTTF> m_expHt;
  engine::RetainPtr<CCLabelTTF> m_clearCountLabel;
  engine::RetainPtr<CCLabelTTF> m_highTensionTime;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_advance;
  // Indexed by Mode: normal, current, high tension.
  std::array<engine::RetainPtr<CCControl>, 3> m_advanceButtons;
  engine::RetainPtr<CCSprite> m_balloon;
  engine::RetainPtr<CCControlButton> m_dummyButton;
};

class CCBPartsQuestRizerAreaListCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerAreaListCellBuilderLoader,
                                                   CCBPartsQuestRizerAreaListCell, CCNodeLoader> {};
