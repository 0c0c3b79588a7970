// @file The raid preparation's relief row: ask everyone (left) or the circle (right) for help
// with the boss, as the server's flags allow; each press confirms first, and the answer's flags
// set the buttons again.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/RaidWork.h"
#include "Classes/Work/RaidWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCControlButton;

class CCBPartsRaidCellPreparationReliefTwoButtons : public CCNode,
                                                    public CCBSelectorResolver,
                                                    public CCBMemberVariableAssigner,
                                                    public CCBPartsPopupMasterDelegate,
                                                    public Work::RaidWorkDelegate {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidCellPreparationReliefTwoButtons";
  static constexpr const char* kNobodyText = "対象となる人が見つかりませんでした。";

  static CCBPartsRaidCellPreparationReliefTwoButtons* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidCellPreparationReliefTwoButtons* createFromCCB();
  ~CCBPartsRaidCellPreparationReliefTwoButtons() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Both buttons take touches before the scroll list.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Everyone.
  void pressedButtonLeft(CCObject* sender, CCControlEvent event);
  // The circle members.
  void pressedButtonRight(CCObject* sender, CCControlEvent event);
  // Stores the flags and shows them on the buttons' images; the buttons stay touchable.
  void setButtonEnable(bool reliefPossible, bool guildReliefPossible);

  // CCBPartsPopupMasterDelegate: "OK" of a confirmation sends the request.
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  // Work::RaidWorkDelegate
  void getRaidReliefrequestSendApiCallback(bool accepted, bool reliefPossible, bool reliefPossibleGuild) override;
  void RaidWorkRequestErrorCallback(int status, std::string errorMessage) override;

  bool isReliefPossible() const { return m_reliefPossible; }
  bool isGuildReliefPossible() const { return m_guildReliefPossible; }
  int getReliefType() const { return m_reliefType; }
  const std::string& getSentMessage() const { return m_sentMessage; }
  Work::RaidWork* getRaidWork() const { return m_raidWork.get(); }
  CCControlButton* getLeftButton() const { return ccbButtonLeft_.get(); }
  CCControlButton* getRightButton() const { return ccbButtonRight_.get(); }

 private:
  void press(bool circle);

  std::unique_ptr<Work::RaidWork> m_raidWork;
  int m_reliefType { 0 };
  std::string m_sentMessage;
  bool m_reliefPossible { false };
  bool m_guildReliefPossible { false };
  engine::RetainPtr<CCControlButton> ccbButtonLeft_;
  engine::RetainPtr<CCControlButton> ccbButtonRight_;
};

class CCBPartsRaidCellPreparationReliefTwoButtonsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellPreparationReliefTwoButtonsBuilderLoader,
                                                   CCBPartsRaidCellPreparationReliefTwoButtons, CCNodeLoader> {};
