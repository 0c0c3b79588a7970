// @file The choosing panel of the daily ranking prediction: the prediction banner, the notice and one row per place, whose button opens the student picker.
#pragma once

#include <vector>

#include "Classes/Work/ElectionRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "data/master/character/MCharacter.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsPopupMaster;
class CCControlButton;

// Built in code below the layout's root (whose width the banner fills). A row's button opens the
// scroll picker on the frame node with the candidates' names; picking a student other than the
// row's fills the row, lays the panel out again and, once every row has a student, enables the
// popup's first button.
class CCBPartsElectionDailyPrefigureContainer : public CCNode, public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate {
 public:
  static constexpr const char* kNotice = "※一度確定した予想は変更できません";
  static constexpr const char* kRowTitleFormat = "%d位予想";
  static constexpr const char* kSelectText = "選択してください";
  static constexpr const char* kBelt = "ui_popup_belt_001.png";
  static constexpr const char* kSelectButton = "ui_common_btn_select_sort_001.png";
  static constexpr const char* kFontName = "Helvetica-Bold";
  static constexpr float kNoticeFontSize = 11.0f;
  static constexpr float kNoticeHeight = 24.0f;
  static constexpr float kRowHeight = 90.0f;
  static constexpr float kPickerRowHeight = 48.0f;
  static constexpr float kPickerFontSize = 20.0f;
  static constexpr int kBannerGroup = 14;
  static constexpr int kBannerKindDaily = 5;

  static CCBPartsElectionDailyPrefigureContainer* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsElectionDailyPrefigureContainer".
  static CCBPartsElectionDailyPrefigureContainer* createFromCCB();
  ~CCBPartsElectionDailyPrefigureContainer() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  void setData(const std::vector<Work::DailyRankingPrefigure>* predictions);
  // The candidates, sorted by phonetic name.
  void setCharacterList(const std::vector<int>* characterIds);
  // Not retained: the popup whose first button waits for a full prediction (disabled here until
  // every row has a student), and the node the picker opens on (above the popup).
  void setPopup(CCBPartsPopupMaster* popup);
  void setFrameNode(CCNode* frame) { m_frameNode = frame; }

  void pressedButton(CCObject* sender, CCControlEvent event);
  void pickerClose(CCString* value, int index) override;
  // The row takes the candidate (an index of getCandidates()); the same student again changes nothing.
  void choose(int row, int candidate);

  std::vector<Work::DailyRankingPrefigure> getPrefigureList() const { return m_predictions; }
  const std::vector<MCharacter>& getCandidates() const { return m_candidates; }
  int getLayoutCount() const { return m_layoutCount; }
  CCControlButton* getRowButton(size_t row) const;
  CCNode* getRowIconHolder(size_t row) const;
  int getPickingRow() const { return m_pickingRow; }

 private:
  struct Row {
    engine::RetainPtr<CCNode> node;
    engine::RetainPtr<CCControlButton> button;
    engine::RetainPtr<CCNode> iconHolder;
  };
  void build();
  void layoutRows();
  void updateFirstButton();
  int candidateIndexOf(int characterId) const;

  std::vector<Work::DailyRankingPrefigure> m_predictions;
  std::vector<MCharacter> m_candidates;
  std::vector<Row> m_rows;
  engine::RetainPtr<CCNode> m_banner;
  engine::RetainPtr<CCNode> m_notice;
  CCBPartsPopupMaster* m_popup { nullptr };
  CCNode* m_frameNode { nullptr };
  int m_pickingRow { -1 };
  int m_layoutCount { 0 };
};

class CCBPartsElectionDailyPrefigureContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsElectionDailyPrefigureContainerBuilderLoader,
                                                   CCBPartsElectionDailyPrefigureContainer, CCNodeLoader> {};
