// @file The PvP event's story list (scene 6009): the public event's banner and period, and its
// opening and ending stories, each chosen once its time has come; a story plays in scene 150
// and comes back here.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/parts/cell/story/CCBPartsAllEventStoryOPEDCellDelegate.h"

class CCBPartsAllEventStoryOPEDCell;
class CCLabelTTF;

class CCBScenePvpEventStory : public CCBSceneLayoutOnly, public CCBPartsAllEventStoryOPEDCellDelegate {
 public:
  static constexpr int kSceneId = 6009;
  static constexpr int kTopScene = 6000;
  static constexpr int kNovelScene = 150;
  static constexpr const char* kTitle = "イベントストーリー";

  static CCBScenePvpEventStory* create(CCNode* parent, CCBReader* reader);
  // "開催期間 %s〜%s" with both times in the clock's year format.
  static std::string periodText(long start, long end);
  ~CCBScenePvpEventStory() override;

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void backButtonClicked(CCObject* sender) override;
  void pressedOpening() override;
  void pressedEnding() override;

  CCNode* getBanner() const { return m_banner.get(); }
  CCLabelTTF* getDateLabel() const { return m_date.get(); }
  CCBPartsAllEventStoryOPEDCell* getCell() const { return m_cell.get(); }
  int getOpeningNovelId() const { return m_openingNovelId; }
  int getEndingNovelId() const { return m_endingNovelId; }

 private:
  void play(int novelId);

  engine::RetainPtr<CCNode> m_banner;
  engine::RetainPtr<CCNode> m_up;
  engine::RetainPtr<CCBPartsAllEventStoryOPEDCell> m_cell;
  engine::RetainPtr<CCLabelTTF> m_date;
  int m_openingNovelId { 0 };
  int m_endingNovelId { 0 };
};

class CCBScenePvpEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpEventStoryBuilderLoader, CCBScenePvpEventStory,
                                                   CCLayerLoader> {};
