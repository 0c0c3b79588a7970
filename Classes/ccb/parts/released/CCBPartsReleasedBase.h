// @file The released notice: what a gift, a draw, an evolution or a bond has unlocked (an
// episode, a student's voice, new students), shown inside a popup.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;
class CCSprite;

class CCBPartsReleasedBase : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kNewStudentTitleImage = "ui_quest_popup_text_012.png";
  static constexpr const char* kVoiceTitleImage = "ui_popup_text_001.png";

  ~CCBPartsReleasedBase() override;
  static CCBPartsReleasedBase* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The first part of a student's episode, of `others` more students besides when above 0.
  void setReleasedEpisodeForGift(const char* name, int others);
  // The second part of the episode of the player's card, named after its evolution stage.
  void setReleasedEpisodeForEvolution(const char* userCardId);
  // New students (to receive from the present box) or a student's voice.
  void setCharacerNameAndType(const char* name, bool newStudent, int others);
  void setCharacerNameAndTypeForGacha(const char* name, int others);

  // The info texts, with "others" filled in by fixed formats.
  static std::string episodeInfo(int others);
  static std::string newStudentInfo(int others);
  static std::string voiceInfo(int others);

  CCSprite* getTitleImage() const { return m_titleImage.get(); }
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
  CCLabelTTF* getInfoLabel() const { return m_infoLabel.get(); }
  CCLabelTTF* getDetailLabel() const { return m_detailLabel.get(); }

 private:
  void setTitleImage(const char* file);
  void setTexts(const char* name, const std::string& info, const char* detail);

  engine::RetainPtr<CCSprite> m_titleImage;
  engine::RetainPtr<CCLabelTTF> m_nameLabel;
  engine::RetainPtr<CCLabelTTF> m_infoLabel;
  engine::RetainPtr<CCLabelTTF> m_detailLabel;
};

class CCBPartsReleasedBaseBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsReleasedBaseBuilderLoader, CCBPartsReleasedBase, CCNodeLoader> {
};
