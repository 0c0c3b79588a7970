// @file A guild cell of the search, ranking and invitation lists: the owner's card, the guild's
// texts, its rank and average power, and the buttons of its kind.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/GuildRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/input/CCTouchDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGuildSearchListCellDelegate;
class CCBReader;
class CCControlButton;
class CCLabelTTF;
class CCScale9Sprite;

// Read from "CCBPartsGuildSearchListCell.ccbi". A touch that ends more than 1 point from where it
// began marks the cell as moved, and its buttons are ignored until the next touch begins.
class CCBPartsGuildSearchListCell : public CCNode,
                                    public CCBMemberVariableAssigner,
                                    public CCBPartsThumbDelegate,
                                    public CCTouchDelegate {
 public:
  enum eTYPE { kTypeSearch = 0, kTypeRanking = 1, kTypeApplication = 2, kTypeInvitation = 3 };
  static constexpr const char* kLayout = "CCBPartsGuildSearchListCell";
  static constexpr int kTagCentre = 2;
  static constexpr int kTagRefuse = 3;
  static constexpr int kTagApprove = 4;
  static constexpr float kMoveTolerance = 1;

  static CCBPartsGuildSearchListCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildSearchListCell* createFromCCB();
  // 285 x 168 for every kind.
  static CCSize calcContentSize(eTYPE type);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void onExit() override;

  void setDataGuild(eTYPE type, const Work::GuildInfo& guild, int rank, int avgPower);
  void setDelegate(CCBPartsGuildSearchListCellDelegate* delegate) { m_delegate = delegate; }

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override { ccTouchEnded(touch, event); }
  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* sender) override;
  void pressedButton(CCObject* sender, CCControlEvent event);

  const Work::GuildInfo& getGuild() const { return m_guild; }
  bool isTouchMoved() const { return m_touchMoved; }
  CCLabelTTF* getLabel(const char* member) const;
  CCNode* getNode(const char* member) const;
  // The buttons made for the kind, with their titles.
  const std::vector<std::pair<CCControlButton*, std::string>>& getButtons() const { return m_buttons; }

 private:
  void layout(eTYPE type);
  void addButton(CCNode* parent, const char* title, bool approveImages, int tag);

  CCBPartsGuildSearchListCellDelegate* m_delegate { nullptr };
  Work::GuildInfo m_guild;
  int m_avgPower { 0 };
  int m_rank { -1 };
  bool m_touchMoved { false };
  bool m_listening { false };
  CCPoint m_touchStart;
  engine::RetainPtr<CCNode> m_chara;
  engine::RetainPtr<CCLabelTTF> m_name, m_owner, m_members, m_policy, m_comment, m_level, m_rankLabel, m_power;
  engine::RetainPtr<CCNode> m_cellButton;
  engine::RetainPtr<CCNode> m_title, m_rankNode, m_powerNode, m_commentNode, m_buttonNode;
  engine::RetainPtr<CCNode> m_buttonCentre, m_buttonLeft, m_buttonRight;
  engine::RetainPtr<CCScale9Sprite> m_background;
  std::vector<std::pair<CCControlButton*, std::string>> m_buttons;
};

class CCBPartsGuildSearchListCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildSearchListCellBuilderLoader,
                                                   CCBPartsGuildSearchListCell, CCNodeLoader> {};
