// @file The PvP battle-start button: battle-point balls, the promotion tooltip and the promotion look.
#pragma once

#include <string>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleButtonBase.h"
#include "data/master/pvp/MPvpRank.h"

class CCBPartsPvpBtnBattleStartDelegate;

// On entering it reads the PvP hand-over record: the status of the battle answer in the result
// scene (6002), else of the top answer; the battle points always from the top answer.
class CCBPartsPvpBtnBattleStart : public CCBPartsPvpBattleButtonBase {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpBtnBattleStart";
  static constexpr int kResultScene = 6002;
  static constexpr const char* kPromotionImage = "ui_pvp_btn_battle_002.png";
  static constexpr const char* kPromotionLongImage = "ui_pvp_btn_battle_long_002.png";
  static constexpr const char* kPromotionLongHoverImage = "ui_pvp_btn_battle_long_hover_002.png";

  static CCBPartsPvpBtnBattleStart* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpBtnBattleStart* createFromCCB();

  // Whether the battle type is an ordinary (1) or season (5) battle rather than a promotion battle.
  static bool isRankedType(int battleType) { return battleType == 1 || battleType == 5; }
  // The tooltip for the status: in a ranked battle the wins still needed ("あと%d勝で昇格戦突入!!"
  // when a promotion battle follows, else "あと%d勝で昇格!!"; empty when none are needed); in a
  // promotion battle the wins of the next rank's row, its full counts while the status has no
  // count of its own (-1).
  static std::string tooltipText(const Work::PvpUser& status, int battleType, const MPvpRank& nextRank);

  void onEnter() override;
  void setDelegate(CCBPartsPvpBtnBattleStartDelegate* delegate) { m_delegate = delegate; }
  void InitializeData();
  // Stores the points in the record's top answer and draws again from it.
  void updatePvpPoint(int bp);
  // The promotion battle's images on the button.
  void setIsPromotionBattle();
  bool isPromotionLook() const { return m_promotionLook; }

 protected:
  void onPressed() override;
  // The battle-start button shows the balloon with a text and leaves it as it is without one.
  virtual void applyTooltip(const Work::PvpUser& status, int battleType, const std::string& text);
  void draw(const Work::PvpUser& status, int battleType, int bp);

 private:
  CCBPartsPvpBtnBattleStartDelegate* m_delegate { nullptr };
  bool m_promotionLook { false };
};

class CCBPartsPvpBtnBattleStartBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpBtnBattleStartBuilderLoader, CCBPartsPvpBtnBattleStart,
                                                   CCNodeLoader> {};
