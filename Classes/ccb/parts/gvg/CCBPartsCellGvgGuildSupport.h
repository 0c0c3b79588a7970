// @file One row of the guild-battle member list: the member's card, name, status, life, BP and
// points, and on the own circle's list the support button.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/GvgRecords.h"
#include "Classes/Work/GvgWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsGaugeBarSprite;
class CCBPartsGaugePvp;
class CCBPartsPopupGvgGuildSupport;
class CCBPartsThumb;
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;
namespace Work {
class GvgWork;
}

// Read from "CCBPartsCellGvgGuildSupport.ccbi". A support sends the request from the row's own
// work; its answer rewrites BP and has the list reload the own circle. The row finds the list on
// the running scene by its tag each time, so a closed list is never called.
class CCBPartsCellGvgGuildSupport : public CCNode,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBAnimationManagerDelegate,
                                    public CCBPartsPopupMasterDelegate,
                                    public Work::GvgWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsCellGvgGuildSupport";
  static constexpr int kRowTag = 101;

  CCBPartsCellGvgGuildSupport();
  ~CCBPartsCellGvgGuildSupport() override;
  static CCBPartsCellGvgGuildSupport* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read. A missing member is logged.
  static CCBPartsCellGvgGuildSupport* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setGuildMemberData(const Work::GuildMemberSupportDetail* member);
  void setCurrentUserStatus(int status);
  void pressed(CCObject* sender, CCControlEvent event);
  void callbackGvgSupport(Work::APIGvgSupportParam param) override;
  void callbackGvgError(int resultCode, std::string message) override;

  CCControlButton* getSupportButton() const { return m_supportButton.get(); }
  CCLabelBMFont* getSupportLabel() const { return m_supportLabel.get(); }
  CCLabelTTF* getStatusLabel() const { return m_statusLabel.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getPointLabel() const { return m_points.get(); }
  CCSprite* getCheckMark() const { return m_checkMark.get(); }
  CCBPartsGaugeBarSprite* getLifeGauge() const { return m_lifeGauge.get(); }
  CCBPartsGaugePvp* getBpGauge() const { return m_bpGauge.get(); }
  CCNode* getPlusAnimation() const { return m_plus.get(); }

 private:
  void reportMissingMembers() const;
  static CCBPartsPopupGvgGuildSupport* listPopup();
  void showSupportButton(bool shown, bool enabled);

  std::unique_ptr<Work::GvgWork> m_work;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_points;
  engine::RetainPtr<CCLabelTTF> m_statusLabel;
  engine::RetainPtr<CCControlButton> m_supportButton;
  engine::RetainPtr<CCLabelBMFont> m_supportLabel;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_lifeGauge;
  engine::RetainPtr<CCBPartsGaugePvp> m_bpGauge;
  engine::RetainPtr<CCSprite> m_checkMark;
  engine::RetainPtr<CCNode> m_plus;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  unsigned int m_userId { 0 };
  bool m_enemyList { false };
};

class CCBPartsCellGvgGuildSupportBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellGvgGuildSupportBuilderLoader,
                                                   CCBPartsCellGvgGuildSupport, CCNodeLoader> {};
