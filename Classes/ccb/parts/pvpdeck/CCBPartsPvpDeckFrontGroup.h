// @file The front group board of a PvP deck page: five group leaders and the second and third
// places of each group.
#pragma once

#include <array>
#include <vector>

#include "Classes/Work/PvpDeckRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvpdeck/CcbThumbnailDeckInfo.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckFrontDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsPvpDeckFrontGroupDelegate;
class CCBPartsThumb;
class CCBPartsThumbnailDeckFront;
class CCBReader;

// Read from "CCBPartsPvpDeckFrontGroup.ccbi". Thumbs 2g−1 and 2g are places 2 and 3 of group g;
// leader g is ccbThumbnailDeck0g_.
class CCBPartsPvpDeckFrontGroup : public CCNode,
                                  public CCBMemberVariableAssigner,
                                  public CCBPartsThumbnailDeckFrontDelegate,
                                  public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpDeckFrontGroup";
  static constexpr int kGroups = 5;

  static CCBPartsPvpDeckFrontGroup* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsPvpDeckFrontGroup() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // Shows the deck's front cards: leaders from place 1, the others from places 2 and 3.
  void setDeckData(const std::vector<Work::PvpDeckCard>& mainCards);
  // Place 2 or 3 of group 1 to 5; other values do nothing.
  void setCard(int lineNo, int dispNo, const IUserCard& card);
  void changeStatusType(int statusType);
  int getStatusType() const { return m_statusType; }
  // Empties all fifteen tiles.
  void removeCard();
  void setDelegate(CCBPartsPvpDeckFrontGroupDelegate* delegate) { m_delegate = delegate; }

  CCBPartsThumbnailDeckFront* getLeader(int group) const;
  CCBPartsThumb* getThumb(int index) const;
  const CcbThumbnailDeckInfo& getLeaderInfo(int group) const { return m_infos[static_cast<size_t>(group - 1)]; }

  void onSingleTap() override;
  void onSingleTap(int group) override;
  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* /*sender*/) override {}

 protected:
  // The leaders drawn from the records.
  virtual void drawLeaders();
  std::array<CcbThumbnailDeckInfo, kGroups> m_infos {};

 private:
  std::array<engine::RetainPtr<CCBPartsThumbnailDeckFront>, kGroups> m_leaders;
  std::array<engine::RetainPtr<CCBPartsThumb>, kGroups * 2> m_thumbs;
  std::string m_partnerId;
  int m_statusType { 0 };
  CCBPartsPvpDeckFrontGroupDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsPvpDeckFrontGroupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpDeckFrontGroupBuilderLoader, CCBPartsPvpDeckFrontGroup,
                                                   CCNodeLoader> {};
