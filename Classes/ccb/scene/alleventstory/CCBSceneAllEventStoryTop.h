// @file The event-story archive's top (scene 17000): the events with archive stories, five to a
// page, sorted by start and filtered by character.
#pragma once

#include <vector>

#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryTopDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "Classes/ccb/scene/alleventstory/AllEventStoryRules.h"
#include "data/master/event/MEventCharacter.h"
#include "data/master/event/MEventStory.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Declares the archive's top layer, which is at once the target of its layout's controls and the
// delegate of its header, list part and picker. The full event list, the filtered and sorted
// working list and the three saved choices live here as members. Each input changes a choice, and
// updateView then shows the working list again from those members.
class CCBPartsAllEventStoryTop;
class CCBPartsInnerHeader;
class CCBPartsScrollTemplateView;
class CCControlButton;
class CCLabelTTF;

class CCBSceneAllEventStoryTop : public CCLayer,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBPartsInnerHeaderDelegate,
                                 public CCBPartsAllEventStoryTopDelegate,
                                 public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate {
 public:
  // Names the picker that was opened last, because both report through pickerClose with nothing
  // but a value and a row.
  enum PickerKind { kPickerNone = 0, kPickerSort = 1, kPickerChara = 2 };
  static constexpr int kSceneIdStoryTop = 8501;
  // Indexed by the sort type: entry 0 reads "newest first", entry 1 "oldest first". The order also
  // gives the rows of the sort picker, so it must agree with the sort types of
  // ScopedEventStorySort.
  static constexpr const char* kSortNames[2] = { "新しい順", "古い順" };

  ~CCBSceneAllEventStoryTop() override;
  static CCBSceneAllEventStoryTop* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void backButtonClicked(CCObject* sender) override;
  void pressedPager(int page) override;
  void pickerOpen() override {}
  // A cancel changes nothing, so the sort, filter and page stay as they were. The picker kind also
  // stays set until the next picker opens or one closes with a choice.
  void pickerPressedCancel(CCObject* /*picker*/) override {}
  void pickerClose(CCString* value, int index) override;
  void pressedEventSort(CCObject* sender, CCControlEvent event);
  void pressedCharaSort(CCObject* sender, CCControlEvent event);

  // Leaves m_list filtered but unsorted and does not redraw; call setSortType and then updateView
  // after it.
  void setCharaChangeFilter(int index);
  void setSortType(int type);
  void updateView();

  // Hands out the live list, whose contents change with each filter or sort; copy it if it must be
  // kept.
  const std::vector<MEventStory>& getList() const { return m_list; }
  int getPage() const { return m_page; }
  CCBPartsAllEventStoryTop* getTopPart() const { return m_top.get(); }
  CCLabelTTF* getCharaLabel() const { return m_charaLabel.get(); }
  const std::vector<AllEventStoryRules::CharaFilterEntry>& getFilterEntries() const { return m_filters; }

 private:
  void writeTopRecord();

  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCControlButton> m_sortButton;
  engine::RetainPtr<CCControlButton> m_charaButton;
  engine::RetainPtr<CCLabelTTF> m_sortLabel;
  engine::RetainPtr<CCLabelTTF> m_charaLabel;
  // Parent for the pickers. While it is unbound, the sort and character buttons do nothing.
  engine::RetainPtr<CCNode> m_pickerNode;
  engine::RetainPtr<CCBPartsAllEventStoryTop> m_top;

  // Every displayed event as loaded on entry. It stays untouched by filter and sort, so each new
  // filter can start from it.
  std::vector<MEventStory> m_all;
  // The events that pass the filter, in the order of the sort; pages are counted and cut from this
  // list.
  std::vector<MEventStory> m_list;
  std::vector<MEventCharacter> m_characters;
  std::vector<AllEventStoryRules::CharaFilterEntry> m_filters;
  int m_sortType { 0 };
  // Index into m_filters, not a character's id.
  int m_charaFilterIndex { 0 };
  // Counted from 1; updateView treats anything below 1 as out of range.
  int m_page { 1 };
  PickerKind m_picker { kPickerNone };
};

class CCBSceneAllEventStoryTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneAllEventStoryTopBuilderLoader, CCBSceneAllEventStoryTop,
                                                   CCLayerLoader> {};
