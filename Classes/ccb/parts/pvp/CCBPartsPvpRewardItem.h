// @file One reward row of the PvP and raid reward lists: a title, the reward's picture, name and
// count, and a comment; the result look hides the card node and shows the comment, the raid look
// moves the comment into the place of the PvP-only nodes and hides them.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsThumb;
class CCLabelTTF;
class CCSprite;

// Loaded from "CCBPartsPvpRewardItem" or its "Top", "Center" and "Bottom" forms.
class CCBPartsPvpRewardItem : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsPvpRewardItem";

  static CCBPartsPvpRewardItem* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsPvpRewardItem* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  // Registers the card tile's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setTitle(const char* title);
  // A card shows on the card tile; any other kind its picture, both with the reward's name and
  // "×%d" with the count (empty name and picture for an unknown kind).
  void setItemInfo(int rewardType, int rewardId, int count);
  // The result look: the card node hidden and the comment node shown (and the reverse).
  void setForPvpResult(bool result);
  // The raid look: the comment node takes the place of the PvP-only node, which is hidden.
  void setRaidMode();
  void setRewardComment(const char* comment);

  int getRewardType() const { return m_rewardType; }
  int getRewardId() const { return m_rewardId; }
  int getCount() const { return m_count; }
  bool isRaidMode() const { return m_raidMode; }
  CCLabelTTF* getTitleLabel() const { return ccbLabelTitle_.get(); }
  CCLabelTTF* getNameLabel() const { return ccbLabelName_.get(); }
  CCLabelTTF* getCountLabel() const { return ccbLabelCount_.get(); }
  CCLabelTTF* getCommentLabel() const { return ccbLabelComment_.get(); }
  CCNode* getCardNode() const { return ccbNodeCard_.get(); }
  CCNode* getCommentNode() const { return ccbNodeComment_.get(); }
  CCNode* getPvpOnlyNode() const { return ccbNodePvpOnly_.get(); }
  CCSprite* getItemSprite() const { return ccbSpriteItem_.get(); }
  CCBPartsThumb* getThumb() const { return ccbPartsThumb_.get(); }

 private:
  int m_rewardType { 0 };
  int m_rewardId { 0 };
  int m_count { 0 };
  bool m_raidMode { false };
  engine::RetainPtr<CCLabelTTF> ccbLabelTitle_;
  engine::RetainPtr<CCLabelTTF> ccbLabelName_;
  engine::RetainPtr<CCLabelTTF> ccbLabelCount_;
  engine::RetainPtr<CCLabelTTF> ccbLabelComment_;
  engine::RetainPtr<CCNode> ccbNodeCard_;
  engine::RetainPtr<CCNode> ccbNodeComment_;
  engine::RetainPtr<CCNode> ccbNodePvpOnly_;
  engine::RetainPtr<CCSprite> ccbSpriteItem_;
  engine::RetainPtr<CCBPartsThumb> ccbPartsThumb_;
};

class CCBPartsPvpRewardItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpRewardItemBuilderLoader, CCBPartsPvpRewardItem,
                                                   CCNodeLoader> {};
