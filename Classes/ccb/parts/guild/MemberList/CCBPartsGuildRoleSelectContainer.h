// @file The role popup's body: the member's name and current role, and a scrolling list of the
// offered roles (or a notice when none is offered).
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/GuildRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleCellDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsGuildRoleSelectContainerDelegate;
class CCBReader;
class CCLabelTTF;
class CCScrollView;

// Read from "CCBPartsGuildRoleSelectContainer.ccbi".
class CCBPartsGuildRoleSelectContainer : public CCNode,
                                         public CCBMemberVariableAssigner,
                                         public CCBPartsGuildRoleCellDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildRoleSelectContainer";
  static constexpr float kCellGap = 5;

  static CCBPartsGuildRoleSelectContainer* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildRoleSelectContainer* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setData(const std::string& userName, const std::string& currentRoleTitle,
               const std::vector<Work::GuildRole>& roles);
  void setDelegate(CCBPartsGuildRoleSelectContainerDelegate* delegate) { m_delegate = delegate; }
  void pressedRoleCellSelect(CCBPartsGuildRoleCell* cell, int roleId) override;

  CCLabelTTF* getLabel(const char* member) const;
  CCNode* getNode(const char* member) const;
  // The role rows, first role first.
  const std::vector<CCBPartsGuildRoleCell*>& getCells() const { return m_cells; }

 private:
  CCBPartsGuildRoleSelectContainerDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCLabelTTF> m_userName, m_currentRole;
  engine::RetainPtr<CCNode> m_scroll, m_notRoleList, m_guard, m_guard2;
  std::vector<CCBPartsGuildRoleCell*> m_cells;
};

class CCBPartsGuildRoleSelectContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildRoleSelectContainerBuilderLoader,
                                                   CCBPartsGuildRoleSelectContainer, CCNodeLoader> {};
