// @file The content of the story's log popup: the lines read so far, each with its speaker, its
// text and a voice mark; a tap on a voiced line plays its voice again.
#pragma once

#include "Classes/ccb/parts/popup/CCBPartsCellQuestStoryLogDeleagate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCTableView.h"

class CCArray;
class CCDictionary;

// The line part of each row comes from the story feature (the panel kind of the quest story
// log cell); rows stay empty until that feature has registered it.
class CCBPartsPopupMessageLogContainer : public CCNode,
                                         public CCTableViewDataSource,
                                         public CCTableViewDelegate,
                                         public CCBPartsPopupMasterDelegate,
                                         public CCBPartsCellQuestStoryLogDeleagate,
                                         public SoundManagerForAdx2Delegate {
 public:
  static constexpr const char* KEY_NAME = "name";
  static constexpr const char* KEY_MSG = "message";
  static constexpr const char* KEY_VOICE = "voice";
  static constexpr int kTableTag = 100;
  static constexpr int kLineTag = 101;
  static constexpr float kViewWidth = 270.0f;
  static constexpr float kViewHeight = 358.0f;
  static constexpr float kCellWidth = 288.0f;
  static constexpr float kCellHeight = 65.0f;
  // No voice has been played.
  static constexpr int kNoVoice = -1;

  static CCBPartsPopupMessageLogContainer* create();
  bool init() override;

  // The lines are not retained: the caller's array outlives the panel. Opens at the last lines
  // when they are taller than the view.
  void setTableData(CCArray* lines);

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize cellSizeForTable(CCTableView* table) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override;
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  // The popup's close button stops the voice played last.
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void storyLogPressedStop(CCNode* sender) override;

  CCTableView* getTable() const;
  int getVoiceId() const { return m_voiceId; }

 private:
  CCDictionary* lineAt(unsigned int idx) const;

  CCArray* m_lines { nullptr };  // not retained
  int m_voiceId { kNoVoice };
  bool m_playing { false };
};
