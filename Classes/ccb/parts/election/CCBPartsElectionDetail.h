// @file A student's top voters on the detail screen: the title with the student's name, one row per voter and, when the player is not among them, the player's own row.
#pragma once

#include <vector>

#include "Classes/Work/ElectionRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsCellVotedUser;
class CCBPartsElectionDetailMyData;
class CCLabelTTF;

// Loaded from the layout "CCBPartsElectionDetail": the title "ccbLabelTitle_", the list holder
// "ccbNodeList_" (rows go downwards from its top), the empty-list node "ccbNodeNone_" and the
// holder of the player's row "ccbNodeMyData_" (a `CCBPartsElectionDetailMyData`).
class CCBPartsElectionDetail : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsElectionDetail";
  static constexpr const char* kTitleFormat = "%s 推しTOP5";
  static constexpr float kRowHeight = 75.0f;

  static CCBPartsElectionDetail* create(CCNode* parent, CCBReader* reader);
  static CCBPartsElectionDetail* createFromCCB();
  ~CCBPartsElectionDetail() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // `showVotes`: false while counting, while rankings are hidden or when votes are hidden.
  void createVotedUserList(const Work::ApiElectionVotingTop& votingTop, bool showVotes);

  CCLabelTTF* getTitleLabel() const { return m_labelTitle.get(); }
  const std::vector<CCBPartsCellVotedUser*>& getRows() const { return m_rows; }
  // The player's own row and its voter cell; null when the player is among the voters.
  CCBPartsElectionDetailMyData* getMyData() const { return m_myData; }
  CCBPartsCellVotedUser* getMyRow() const;
  CCNode* getNoneNode() const { return m_nodeNone.get(); }

 private:
  std::vector<CCBPartsCellVotedUser*> m_rows;  // children of the list holder
  CCBPartsElectionDetailMyData* m_myData { nullptr };  // a child of its holder
  engine::RetainPtr<CCLabelTTF> m_labelTitle;
  engine::RetainPtr<CCNode> m_nodeList;
  engine::RetainPtr<CCNode> m_nodeNone;
  engine::RetainPtr<CCNode> m_nodeMyData;
};

class CCBPartsElectionDetailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsElectionDetailBuilderLoader, CCBPartsElectionDetail,
                                                   CCNodeLoader> {};
