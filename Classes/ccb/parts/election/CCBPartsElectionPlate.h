// @file The podium's name plate: the plate of the rank, the rank-change badge, the votes, the name and the heart button.
#pragma once

#include <functional>
#include <string>

#include "Classes/Work/ElectionRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsElectionHeart;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// Ranks 1 to 3 carry the heart button (loaded from "CCBPartsElectionHeart" into the layout's
// heart holder) with the rank's image once the result is announced and the vote image before.
class CCBPartsElectionPlate : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kVoteFormat = "現在%d票";
  static constexpr const char* kHeartBeforeResult = "ui_sousenkyo_btn_vote_m_001.png";
  static constexpr const char* kHeartResultFormat = "ui_sousenkyo_btn_ranking_%03d.png";
  static constexpr int kHeartRanks = 3;

  // The plate of a rank: gold, silver, bronze, then white.
  static const char* plateImage(int rank);
  // The badge of a rank against the rank before: stay, up (a smaller number) or down.
  static const char* badgeImage(int rank, int beforeRank);
  // The heart image of ranks 1 to 3; empty above.
  static std::string heartImage(int rank, bool resultAnnounced);

  static CCBPartsElectionPlate* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsElectionPlate".
  static CCBPartsElectionPlate* createFromCCB();
  ~CCBPartsElectionPlate() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setRankPlate(int rank);
  // The plate by rank (white when the rank is not shown), the badge (hidden after the result
  // or when the rank is not shown), the votes and the student's name.
  void setCharacterData(int rank, const Work::CharacterRanking& ranking, bool showRank);
  void setHeartVisible(bool visible);
  void setVoteLabelVisible(bool visible);
  void setEnabled(bool enabled);
  void pressed(CCObject* sender, CCControlEvent event);
  void pressedHeart();

  const std::string& getPlateImage() const { return m_plateImage; }
  const std::string& getBadgeImage() const { return m_badgeImage; }
  CCSprite* getBadge() const { return m_spriteBadge.get(); }
  CCLabelTTF* getVoteLabel() const { return m_labelVote.get(); }
  CCLabelTTF* getNameLabel() const { return m_labelName.get(); }
  CCBPartsElectionHeart* getHeart() const { return m_heart.get(); }

  // Told when the plate or its heart is pressed.
  std::function<void()> onPressed;
  std::function<void()> onPressedHeart;

 private:
  void ensureHeart();

  std::string m_plateImage;
  std::string m_badgeImage;
  engine::RetainPtr<CCSprite> m_spritePlate;
  engine::RetainPtr<CCSprite> m_spriteBadge;
  engine::RetainPtr<CCLabelTTF> m_labelVote;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCNode> m_nodeHeart;
  engine::RetainPtr<CCBPartsElectionHeart> m_heart;
};

class CCBPartsElectionPlateBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsElectionPlateBuilderLoader, CCBPartsElectionPlate,
                                                   CCNodeLoader> {};
