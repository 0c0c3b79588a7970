// @file The story select screen (scene 8500): main-story and special-quest chapters, a chapter's
// episodes and mission stories, and the daily stories of a year and month.
#pragma once

#include <vector>

#include "Classes/Work/StoryWorkRecords.h"
#include "Classes/ccb/parts/cell/story/CCBPartsCellStorySelectDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Declares a layout-loaded screen that lists story cells in one of five modes. Cells, tabs,
// popups, the picker and the inner header each report back through a delegate method. What is
// chosen is gathered in m_selection, a record of numbered values that field() opens for writing
// and that getYear(), getMonth() and getSelection() expose. The nodes the screen works with are
// held in RetainPtr members, and the story records behind the rows are kept in vectors beside
// them.
class CCBPartsInnerHeader;
class CCBPartsScrollTemplateView;
class CCControlButton;
class CCLabelTTF;
namespace Zorvik {
namespace CCB {
namespace Parts {
class CCBScenePartsFooter;
class CCBScenePartsHeader;
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik

class CCBSceneStorySelect : public CCLayer,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBPartsCellStorySelectDelegate,
                            public CCBPartsTwoTabsDelegate,
                            public CCBPartsPopupMasterDelegate,
                            public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                            public CCBPartsInnerHeaderDelegate {
 public:
  // The numbers follow the rows of the settings table in StorySelectRules: modes 0 and 1 have the
  // main tab there, 2 and 3 the sub tab, 4 the daily header. A new mode needs a row there and a
  // larger kModeCount, because modeSetting() answers an unknown mode with row 0.
  enum eMODE { kModeMainChapter = 0, kModeSubChapter = 1, kModeQuestStory = 2, kModeMissionStory = 3, kModeDaily = 4 };
  enum ePICKER_TYPE { kPickerYear = 0, kPickerMonth = 1 };
  static constexpr int kSceneId = 8500;
  static constexpr int kSceneIdStoryTop = 8501;
  static constexpr int kSceneIdNovel = 150;
  static constexpr int kSceneIdAllEventStoryTop = 17000;
  static constexpr int kSceneIdAlbum = 3000;
  static constexpr int kPopupTagPlay = 100;
  // Chapter types are numbered apart from eMODE: the special type is 4 while kModeSubChapter is 1.
  // That is why setChapterCell() takes the mode and the type as two arguments, and one must not be
  // passed for the other.
  static constexpr int kChapterTypeMain = 1;
  static constexpr int kChapterTypeSpecial = 4;
  static constexpr const char* kPlayText = "ストーリーを再生します。\nよろしいですか？";
  static constexpr const char* kNoChapterText =
      "現在、見ることの出来るストーリーがありません。\n「クエスト」で「特級クエスト」を進めましょう。";
  static constexpr const char* kNoMissionText = "このクエストにはストーリーがありません。";

  ~CCBSceneStorySelect() override;
  static CCBSceneStorySelect* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setMode(eMODE mode);
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  void pressedCellButton(CCBPartsCellStorySelect* cell) override;
  void pressedTypeButton(CCObject* sender, CCControlEvent event);
  void pressedPicker(CCObject* sender, CCControlEvent event);
  void setDailyPicker(ePICKER_TYPE type);
  // Opening a picker changes nothing in this class; the choice arrives with pickerClose().
  void pickerOpen() override {}
  void pickerClose(CCString* value, int index) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void backButtonClicked(CCObject* sender) override;
  void moveNovel();

  eMODE getMode() const { return m_mode; }
  int getNovelId() const { return m_novelId; }
  // Index 5 is kFieldYear, and the 6 in the next getter is kFieldMonth. The literals do not follow
  // the enum, so reordering Field without changing both getters would make them return other
  // values.
  int getYear() const { return m_selection.values[5]; }
  int getMonth() const { return m_selection.values[6]; }
  // This is a reference to the live record, so it changes with the screen's selection and must not
  // outlive the screen. Copy it to keep a snapshot.
  const Data::StorySelectGameData& getSelection() const { return m_selection; }
  // This getter and the node getters after it hand out a plain pointer without passing on a
  // reference. A caller that keeps a node longer than the screen does has to retain it itself.
  CCNode* getContainer() const { return m_container.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsTwoTabs* getTab() const { return m_tab.get(); }
  CCBPartsTwoTabs* getMainTab() const { return m_mainTab.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCNode* getNodeNonList() const { return m_nodeNonList.get(); }
  CCLabelTTF* getLabelNonList() const { return m_labelNonList.get(); }
  CCLabelTTF* getLabelDailyPicker1() const { return m_labelDailyPicker1.get(); }
  CCLabelTTF* getLabelDailyPicker2() const { return m_labelDailyPicker2.get(); }
  CCNode* getNodePicker() const { return m_nodePicker.get(); }
  // The row of the list with this index; null when there is none.
  CCBPartsCellStorySelect* getRow(int index) const;

 private:
  // These are positions in m_selection.values, counted from 0: the chapter index is 1, the chapter
  // type 4, the novel id 7. The array therefore needs at least eight entries, and code that reads
  // the record by number depends on this order.
  enum Field { kFieldMode = 0, kFieldChapterIndex, kFieldSubTab, kFieldStoryIndex, kFieldChapterType, kFieldYear,
               kFieldMonth, kFieldNovelId };
  // Returns a reference, so the same call reads and writes: after field(kFieldYear) = 2020,
  // getYear() returns 2020.
  int& field(Field which) { return m_selection.values[which]; }

  void setScrollViewSize();
  void showOnly(eMODE mode);
  void setMainChapterCell();
  void setSubChapterCell();
  // The reached chapters of the type; `seek` is the row to bring to the top, or -1.
  void setChapterCell(eMODE mode, int chapterType, int seek);
  void setMainQuestCell();
  void setMainMissionCell();
  void updateDailyNovelList();
  void setDailyCell();
  void setDailyPickerLabel();
  // Makes a new container of these rows (already set up) and the initial offset; `seek` is the
  // index of the row to bring to the top, or -1.
  void placeRows(const std::vector<CCBPartsCellStorySelect*>& rows, float margin, int seek);
  CCBPartsCellStorySelect* makeRow(int index);
  void showNonList(const char* text);
  bool currentChapter(Work::QuestChapterData* out);
  void openPlayPopup();

  engine::RetainPtr<CCNode> m_nodeChapter;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCNode> m_nodePicker;
  engine::RetainPtr<CCNode> m_nodeDailyHeader;
  engine::RetainPtr<CCNode> m_nodeNavi;
  engine::RetainPtr<CCNode> m_nodeNonList;
  engine::RetainPtr<CCControlButton> m_buttonPicker1;
  engine::RetainPtr<CCControlButton> m_buttonPicker2;
  engine::RetainPtr<CCLabelTTF> m_labelChapter;
  engine::RetainPtr<CCLabelTTF> m_labelChapterTitle;
  engine::RetainPtr<CCLabelTTF> m_labelDailyPicker1;
  engine::RetainPtr<CCLabelTTF> m_labelDailyPicker2;
  engine::RetainPtr<CCLabelTTF> m_labelNavi;
  engine::RetainPtr<CCLabelTTF> m_labelNonList;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsHeader> m_header;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsFooter> m_footer;
  engine::RetainPtr<CCBPartsTwoTabs> m_tab;
  engine::RetainPtr<CCBPartsTwoTabs> m_mainTab;
  engine::RetainPtr<CCNode> m_container;

  // Mode, chapter type and novel id each have a member here as well as a slot in m_selection.
  // getMode() and getNovelId() read the members, so a change has to reach both places for them to
  // agree with getSelection().
  eMODE m_mode { kModeMainChapter };
  // pickerClose() receives a value and an index but not which picker they belong to; this member
  // holds that.
  ePICKER_TYPE m_pickerType { kPickerYear };
  int m_chapterType { kChapterTypeMain };
  int m_novelId { 0 };
  Data::StorySelectGameData m_selection;
  std::vector<Work::QuestChapterData> m_chapters;
  std::vector<Work::QuestStoryData> m_questStories;
  std::vector<Work::MissionStoryData> m_missionStories;
  std::vector<Work::DailyStoryData> m_dailyStories;
  std::vector<int> m_years;
  std::vector<int> m_months;
  float m_scrollBaseY { 0 };
  // A separate flag is needed because 0 is also a possible value of m_scrollBaseY.
  bool m_scrollBaseKnown { false };
};

// The third argument is the loader of the screen's own base class, CCLayer; it has to change if
// that base does. StorySelectFeature registers this loader under the name "CCBSceneStorySelect".
class CCBSceneStorySelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneStorySelectBuilderLoader, CCBSceneStorySelect,
                                                   CCLayerLoader> {};
