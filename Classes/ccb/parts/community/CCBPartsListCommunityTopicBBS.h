// @file The board list: a board's responses as balloons, the player's own on the right with a
// delete button, a pull to update, older posts loaded at the end, and taps on the posters' cards.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCTableView.h"

class CCArray;
class CCBPartsCellCommunityTopicBBSRightDelegate;
class CCBPartsListCommunityTopicBBSDelegate;
class CCDictionary;

namespace Work {
struct ApiGuildBbs;
}  // namespace Work

// Rows are dictionaries of texts under the board's row keys ("allBbsResponseId", "userId",
// "comment", "updateDate", "cellHeight", ...). Each row is as high as its "cellHeight".
class CCBPartsListCommunityTopicBBS : public CCNode,
                                      public CCTableViewDataSource,
                                      public CCTableViewDelegate,
                                      public CCBPartsThumbDelegate {
 public:
  static constexpr int kTableTag = 100;
  static constexpr int kBalloonTag = 101;
  static constexpr int kThumbTag = 102;
  static constexpr int kNameTag = 103;
  static constexpr int kCommentTag = 104;
  static constexpr int kDateTag = 105;
  static constexpr int kDeleteTag = 106;
  // How far the list must be pulled past its top for an update.
  static constexpr float kPullToUpdate = 40.0f;
  static constexpr float kCommentFontSize = 12.0f;
  static constexpr float kCommentWidth = 208.0f;

  static CCBPartsListCommunityTopicBBS* create(CCNode* parent, CCBReader* reader);
  // Reads the list's layout; null when it cannot be read.
  static CCBPartsListCommunityTopicBBS* createFromCCB();
  // A row's height for a comment of that laid-out height: 72 below 40, else the height + 35.
  static float cellHeightForLaidOutHeight(float laidOutHeight);
  // A row's height for the comment, laid out as the balloon lays it out.
  static float cellHeightFor(const std::string& comment);
  // One row per response of a board answer, joined with its poster (the lists' common length).
  static CCArray* rowsOf(const Work::ApiGuildBbs& board);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // Makes the table in the part's content size, filled from the top.
  void createTableView();
  // Keeps the rows (retained) and allows one more request for older posts.
  void setTableList(CCArray* rows);
  void reloadTableView();
  // The first rows, the last rows, or the content offset (0, y) at once.
  void setOffsetMin();
  void setOffsetMax();
  void setOffset(float y);
  // Stops the deceleration and the bounce where the content stands.
  void stopScrollBounuce();
  // The next reload puts the content at the kept offset.
  void setNextPageLoad(bool nextPage, float offset);
  // The next reload shows the first rows.
  void setReloadedAfterChange(bool changed);
  void setMoreLoadEnabled(bool enabled) { m_moreLoadEnabled = enabled; }

  // Neither is retained.
  void setDelegate(CCBPartsListCommunityTopicBBSDelegate* delegate) { m_delegate = delegate; }
  void setCellDelegate(CCBPartsCellCommunityTopicBBSRightDelegate* delegate) { m_cellDelegate = delegate; }
  CCTableView* getTableView() const { return m_table.get(); }
  CCArray* getTableList() const { return m_rows.get(); }

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(CCScrollView* view) override;
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* /*sender*/) override {}
  void pressedDeleteButton(CCObject* sender, CCControlEvent event);

 private:
  CCDictionary* rowAt(unsigned int idx) const;
  float offsetY() const;
  void fillBalloon(CCNode* balloon, CCDictionary* row, unsigned int idx, float height);

  engine::RetainPtr<CCTableView> m_table;
  engine::RetainPtr<CCArray> m_rows;
  CCBPartsListCommunityTopicBBSDelegate* m_delegate { nullptr };
  CCBPartsCellCommunityTopicBBSRightDelegate* m_cellDelegate { nullptr };
  bool m_moreLoadEnabled { true };
  bool m_moreLoadTold { false };
  bool m_nextPageLoad { false };
  float m_keptOffset { 0 };
  bool m_reloadedAfterChange { false };
  bool m_wasDragging { false };
  float m_pull { 0 };
};

class CCBPartsListCommunityTopicBBSBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsListCommunityTopicBBSBuilderLoader,
                                                   CCBPartsListCommunityTopicBBS, CCNodeLoader> {};
