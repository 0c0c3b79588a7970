// @file The strip at the top of the wish scenes: the circle's current bingo sheet (with a hidden
// copy that slides in the next one), the featured cell's task with arrows, the roulette badge,
// the member-message ticker and, during fever time, a belt with a count-down.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/WishRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/CCBPartsWishFeverTimeDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderBingoDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderRouletteGaugeDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderSheetProgressDelegate.h"
#include "data/master/wish/MWishBingoMass.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCBPartsWishFeverTime;
class CCBPartsWishHeaderBingo;
class CCBPartsWishHeaderDelegate;
class CCBPartsWishHeaderMessageArea;
class CCBPartsWishHeaderRouletteGauge;
class CCBPartsWishHeaderSheetProgress;
class CCSprite;

// Decides nothing about the event: the scene hands it the server's records, and it reports every
// press and the end of its own timelines back through its delegate.
class CCBPartsWishHeader : public CCNode,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBAnimationManagerDelegate,
                           public CCBPartsWishHeaderSheetProgressDelegate,
                           public CCBPartsWishHeaderRouletteGaugeDelegate,
                           public CCBPartsWishHeaderBingoDelegate,
                           public CCBPartsWishFeverTimeDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishHeader";
  static constexpr const char* kFeverShownKey = "wishFeverShowedEndDateTime";
  enum eAnimType { kDefault = 0, kIn = 1, kOut = 2 };
  static constexpr const char* kAnimName[] = { "Default Timeline", "In", "Out" };

  static CCBPartsWishHeader* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishHeader() override;
  bool init() override { return CCNode::init(); }
  // Registers the loaders of the sub-parts.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // Becomes the delegate of its sub-parts and listens to its own timelines.
  void onEnter() override;
  void completedAnimationSequenceNamed(const char* name) override;

  void initHeader(const Work::BingoInfo& info);
  // The same sheet animates its new progress; another sheet count slides in the new sheet.
  void updateHeader(const Work::BingoInfo& info);
  void changeHeaderBingo(const Work::BingoInfo& info);
  void setRouletteInfo(Work::RouletteInfo info, bool animate);
  // `endDate` is the server's date-time text; `remember` stores it as the fever already shown.
  void updateFever(const std::string& endDate, bool remember);
  void setMessageAreaLogList(std::vector<std::string> messages);
  void setNoticeIcon(bool visible);
  void hideRouletteBadgeForNon4Inch();
  void loadBingoLineData();
  void playAnimation(eAnimType type);
  void setDelegate(CCBPartsWishHeaderDelegate* delegate) { m_delegate = delegate; }

  virtual void pressedMenu(CCObject* sender, CCControlEvent event);
  virtual void messaseAreaBtnClicked(CCObject* sender, CCControlEvent event);
  void pressedArrow(bool left) override;
  virtual void pressedBingo(CCObject* sender, CCControlEvent event);
  void pressedRoulette(Work::RouletteInfo info) override;
  void endWishFeverTime() override;
  void switchedHeaderBingo() override;

  int getFeaturedCell() const { return m_featured; }
  const Work::BingoInfo& getBingoInfo() const { return m_info; }
  CCBPartsWishHeaderSheetProgress* getSheetProgress() const { return m_sheetProgress.get(); }
  CCBPartsWishHeaderBingo* getCurrentBingo() const { return m_currentBingo.get(); }
  CCBPartsWishHeaderBingo* getNextBingo() const { return m_nextBingo.get(); }
  CCBPartsWishHeaderMessageArea* getMessageArea() const { return m_messageArea.get(); }
  CCBPartsWishHeaderRouletteGauge* getRouletteGauge() const { return m_rouletteGauge.get(); }
  CCNode* getFeverNode() const { return m_feverNode.get(); }
  CCBPartsBasicAnim* getFeverBelt() const { return m_feverBelt.get(); }
  CCBPartsWishFeverTime* getFeverTime() const { return m_feverTime.get(); }
  CCSprite* getNoticeIcon() const { return m_noticeIcon.get(); }

 private:
  void updateProgress();
  // Shows the cell's task and gives it the featured look (`steady`: the loop, else the step-in);
  // every other cell is unfeatured.
  void feature(int massNo, bool steady);
  void unfeatureAllBut(int massNo);
  bool findCell(int massNo, MWishBingoMass* out) const;
  void showFever(bool visible);

  CCBPartsWishHeaderDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCBPartsWishHeaderSheetProgress> m_sheetProgress;
  engine::RetainPtr<CCBPartsWishHeaderBingo> m_currentBingo;
  engine::RetainPtr<CCBPartsWishHeaderBingo> m_nextBingo;
  engine::RetainPtr<CCBPartsWishHeaderMessageArea> m_messageArea;
  engine::RetainPtr<CCBPartsWishHeaderRouletteGauge> m_rouletteGauge;
  engine::RetainPtr<CCNode> m_feverNode;
  engine::RetainPtr<CCBPartsBasicAnim> m_feverBelt;
  engine::RetainPtr<CCBPartsWishFeverTime> m_feverTime;
  engine::RetainPtr<CCSprite> m_noticeIcon;
  int m_featured { 1 };
  Work::BingoInfo m_info;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
};

class CCBPartsWishHeaderBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishHeaderBuilderLoader, CCBPartsWishHeader, CCNodeLoader> {};
