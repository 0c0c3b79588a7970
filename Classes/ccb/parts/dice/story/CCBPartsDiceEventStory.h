// @file The dice story list's content: banner, the two tabs, a balloon, then the opening and ending cell (main story) or one list per student.
#pragma once

#include <vector>

#include "Classes/ccb/parts/cell/story/CCBPartsAllEventStoryOPEDCellDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryCharaListDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "data/user/IUserDicegameCharacterNovel.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBPartsAllEventStoryOPEDCell;
class CCBPartsDiceEventStoryBaloon;
class CCBPartsDiceEventStoryCharaList;
class CCBPartsDiceEventStoryDelegate;

// Built in code. On creation it takes the story select record: the students' tab (2100) when
// its flag is set, else the main story (2101), and the stored scroll position.
class CCBPartsDiceEventStory : public CCNode,
                               public CCBPartsTwoTabsDelegate,
                               public CCBPartsDiceEventStoryCharaListDelegate,
                               public CCBPartsAllEventStoryOPEDCellDelegate,
                               public CCBPartsPopupMasterDelegate {
 public:
  static constexpr float kGap = 10;
  static constexpr float kWidth = 320;
  static constexpr int kSceneIdHome = 1000;
  static constexpr int kOutOfPeriodPopupTag = 26021;
  static constexpr const char* kOutOfPeriodText = "イベントの開催期間外です";

  static CCBPartsDiceEventStory* create();
  bool init() override;

  void setDelegate(CCBPartsDiceEventStoryDelegate* delegate) { m_delegate = delegate; }
  // Keeps the list and builds the current tab; with no dice event running a popup leads home.
  void setIUserDicegameCharacterNovelList(const std::vector<IUserDicegameCharacterNovel>& list);
  int getEventId() const { return m_eventId; }
  int getCurrentTab() const { return m_tab; }
  float getStoredY() const { return m_storedY; }
  std::vector<CCBPartsDiceEventStoryCharaList*> charaLists() const { return m_charaLists; }
  CCBPartsAllEventStoryOPEDCell* getOpedCell() const { return m_oped.get(); }
  CCBPartsDiceEventStoryBaloon* getBaloon() const { return m_baloon.get(); }

  // CCBPartsTwoTabsDelegate
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  // CCBPartsDiceEventStoryCharaListDelegate
  void pressedNovel(int novelId) override;
  // CCBPartsAllEventStoryOPEDCellDelegate: the opening or ending novel when its row exists.
  void pressedOpening() override;
  void pressedEnding() override;
  // CCBPartsPopupMasterDelegate: the out-of-period popup's button goes home.
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

 private:
  void updateView();
  void addHead(int baloonType, const char* message);
  void addMainStory();
  void addCharaLists();
  void place();
  void writeSelection();
  void playMain(int storyType);

  CCBPartsDiceEventStoryDelegate* m_delegate { nullptr };
  int m_eventId { -1 };
  int m_tab { CCBPartsTwoTabs::kTabFirst };
  float m_storedY { -9999.0f };
  std::vector<IUserDicegameCharacterNovel> m_userNovels;
  std::vector<CCNode*> m_elements;  // children, top to bottom
  std::vector<float> m_gapsAfter;
  std::vector<CCBPartsDiceEventStoryCharaList*> m_charaLists;
  engine::RetainPtr<CCBPartsTwoTabs> m_tabs;
  engine::RetainPtr<CCBPartsDiceEventStoryBaloon> m_baloon;
  engine::RetainPtr<CCBPartsAllEventStoryOPEDCell> m_oped;
};
