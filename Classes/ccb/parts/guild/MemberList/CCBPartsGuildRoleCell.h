// @file A role row of the role popup: the role's title, picture, effect and free places.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

// Declares a list row that is loaded from a layout, filled with one role and pressed through its
// button. Fill it with setRoleData and give it a delegate and a touch priority before it is used
// in a popup; the nodes bound from the layout are retained for the life of the row.
class CCBPartsGuildRoleCellDelegate;
class CCBReader;
class CCControlButton;
class CCLabelTTF;

// Read from "CCBPartsGuildRoleCell.ccbi".
class CCBPartsGuildRoleCell : public CCNode, public CCBMemberVariableAssigner, public CCBSelectorResolver {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildRoleCell";

  static CCBPartsGuildRoleCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildRoleCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;

  // An unknown role id leaves the row blank.
  void setRoleData(int roleId, const std::string& effect, int remaining);
  // Applies to the button alone and does nothing if the layout bound none.
  void setTouchPriority(int priority);
  void setDelegate(CCBPartsGuildRoleCellDelegate* delegate) { m_delegate = delegate; }
  int getRoleId() const { return m_roleId; }
  void pressed(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getLabel(const char* member) const;

 private:
  // Not owned; it has to stay valid for as long as the row can be pressed.
  CCBPartsGuildRoleCellDelegate* m_delegate { nullptr };
  // Stays 0 until setRoleData is called.
  int m_roleId { 0 };
  engine::RetainPtr<CCControlButton> m_button;
  // Slots rather than sprites: the pictures are added as their children and replaced on each fill.
  engine::RetainPtr<CCNode> m_picture, m_background;
  engine::RetainPtr<CCLabelTTF> m_effect, m_title, m_remain;
};

class CCBPartsGuildRoleCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildRoleCellBuilderLoader, CCBPartsGuildRoleCell,
                                                   CCNodeLoader> {};
