// @file The rescue raid's boss cell: the raid's boss cell with the rescue progress (helped HP,
// progress icons, success star), a balloon and the party hint instead of the damage.
#pragma once

#include "Classes/ccb/parts/raid/reverse/ECharaAttributeType.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBoss.h"

class CCBPartsRaidReverseCellBoss : public CCBPartsRaidCellBoss {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidReverseCellBoss";
  static constexpr int kIconCount = 3;

  static CCBPartsRaidReverseCellBoss* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidReverseCellBoss* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The flag is not used.
  void loadBossPreparation(bool showPoint) override;
  // Complete progress: the HP text full, the star and every icon.
  void loadBossResult() override;
  // "ui_rescue_event_fukidashi_word_<event>_<boss>_<1 in preparation, 2 in the result>.png".
  void setBalloonMessage(int eventId, int bossId, bool preparation);
  // The hint shown; attributes 1 to 3 give the rose, lily or sunflower image.
  void showHintImage(ZelvothCommon::eCHARA_ATTRIBUTE_TYPE attribute);
  // The progress icons for 1 - remaining / maximum.
  void updateIconBtn(int maximum, int remaining);

  bool isResultMode() const { return m_resultMode; }
  CCSprite* getIcon(int index) const;
  CCSprite* getSuccessSprite() const { return ccbSpriteSuccess_.get(); }
  CCSprite* getBalloonBackground() const { return ccbSpriteHukidashiBG_.get(); }
  CCSprite* getBalloonMessage() const { return ccbSpriteHukidashiMessage_.get(); }
  CCSprite* getHintSprite() const { return ccbSpriteClassHint_.get(); }

 protected:
  EscapePopup escapePopup() const override;
  // Not in result mode: the helped HP, the star when nothing remains, and the icons.
  void fillGauge() override;

 private:
  void showRareBalloon(int bossId);

  bool m_resultMode { false };
  engine::RetainPtr<CCSprite> ccbSpriteIconTop_;
  engine::RetainPtr<CCSprite> ccbSpriteIconCenter_;
  engine::RetainPtr<CCSprite> ccbSpriteIconBottom_;
  engine::RetainPtr<CCSprite> ccbSpriteSuccess_;
  engine::RetainPtr<CCSprite> ccbSpriteHukidashiBG_;
  engine::RetainPtr<CCSprite> ccbSpriteHukidashiMessage_;
  engine::RetainPtr<CCSprite> ccbSpriteClassHint_;
};

class CCBPartsRaidReverseCellBossBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidReverseCellBossBuilderLoader,
                                                   CCBPartsRaidReverseCellBoss, CCNodeLoader> {};
