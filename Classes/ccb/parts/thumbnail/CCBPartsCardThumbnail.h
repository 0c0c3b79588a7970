// @file The card art of a tile: the card's icon in a frame chosen by attribute and rarity, the
// special mark, the bond-burst frame and the beloved-break number.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCNodeLoader.h"

class CCBReader;
class CCSprite;
struct MCard;

class CCBPartsCardThumbnail : public CCNode {
 public:
  static constexpr const char* kDummyImage = "ui_dummy.png";
  static constexpr const char* kSpecialMarkImage = "card_thumb_special.png";
  static constexpr const char* kKizunaBurstImage = "card_thumb_flame_kizunaburst.png";
  // A card kind of this type carries the special mark.
  static constexpr int kSpecialCardType = 2;

  static CCBPartsCardThumbnail* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCardThumbnail* create();
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  // The frame image of a card: "card_thumb_flame_" + rose, lily or sun + "_" + the rarity word
  // of rarity ÷ 10 + 1 (plain) or 2 (awakened) + ".png"; empty for an unknown attribute or rarity.
  static std::string frameImageName(int attribute, int rarityType);
  // The beloved-break number of a card whose bond limit reached `maxBelovedPoint`.
  static int belovedBreakCount(const MCard& card, int maxBelovedPoint);

  // A master card at that evolution stage; `spare` is not read.
  void createCardWithCardIdToDetailCardData(int cardId, int limitBreakCount, int spare, int maxBelovedPoint);
  // A user card at its own stage and beloved-break number; nothing changes for an unknown card.
  void createCardWithUserCardIdToDetailCardData(const char* userCardId);
  void setKizunaBurst(bool on);
  // 1 and more show the number image, anything else hides it.
  void setBelovedPoint(int breakCount);
  void setFrameVisible(bool visible);
  // Shows the frame of that attribute and rarity (`frameImageName`); hidden when there is none.
  void showFrame(int attribute, int rarityType);
  // The empty placeholder.
  void removeCard();
  // Shows that image instead of a card and remembers the path.
  void setCharacterImageTexture(const char* path);
  const std::string& getCharacterImagePath() const { return m_characterImagePath; }
  // The art's content size; zero without art.
  CCSize getImageSize() const;
  // Colours the art and the frame.
  void setColor(const ccColor3B& color) override;

  CCSprite* getArt() const { return m_art; }
  CCSprite* getFrame() const { return m_frame; }
  CCSprite* getSpecialMark() const { return m_special; }
  CCSprite* getBelovedNumber() const { return m_belovedNumber; }
  CCSprite* getKizunaBurstFrame() const { return m_kizunaBurst; }
  const std::string& getArtImageName() const { return m_artImage; }
  const std::string& getFrameImageName() const { return m_frameImage; }
  const std::string& getBelovedNumberImageName() const { return m_belovedImage; }
  int getCardId() const { return m_cardId; }

 private:
  void showCard(int cardId, int limitBreakCount, int maxBelovedPoint);
  void showArt(const char* name);
  void centre(CCSprite* sprite) const;

  // Children of this node, released with it.
  CCSprite* m_art { nullptr };
  CCSprite* m_frame { nullptr };
  CCSprite* m_special { nullptr };
  CCSprite* m_kizunaBurst { nullptr };
  CCSprite* m_belovedNumber { nullptr };
  std::string m_artImage;
  std::string m_frameImage;
  std::string m_belovedImage;
  std::string m_characterImagePath;
  bool m_hasArt { false };
  int m_cardId { 0 };
};

class CCBPartsCardThumbnailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCardThumbnailBuilderLoader, CCBPartsCardThumbnail,
                                                   CCNodeLoader> {};
