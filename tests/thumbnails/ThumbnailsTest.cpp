// @file The card tiles, the card art, the item and card icons and the character thumbnail:
// rarity frames, levels, marks and their touches for fixture cards, items and characters.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaIcon.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCharaThumb.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsDeckThumb.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsDeckThumbDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnail.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailEnhance.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailEnhanceDelegate.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterThumbnail.h"
#include "data/master/common/MConfig.h"
#include "data/user/IUserCard.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace thumbnailstest {
namespace {

using popupstest::PopupsTest;
using testsupport::LayoutNode;
using testsupport::TouchSimulator;

LayoutNode member(const std::string& className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

// The tile's layout with every mark, of the class.
LayoutNode tileLayout(const std::string& className) { return popupstest::layouts::markedTile(className); }

// One log stands in for four delegate interfaces, whose overloads differ by argument type. Each
// writes its own text, so an event also tells which interface was called, and the shared list
// keeps the order of a tap and a long press within one touch.
class TapLog : public CCBPartsThumbDelegate, public CCBPartsDeckThumbDelegate,
               public CCBPartsThumbnailEnhanceDelegate, public CCBPartsThumbnailDelegate {
 public:
  void singleTapFromThumb(CCObject*) override { events.push_back("tap"); }
  void longTapFromThumb(CCObject*) override { events.push_back("long"); }
  void singleTapFromThumb(std::string id) override { events.push_back("tap:" + id); }
  void longTapFromThumb(std::string id) override { events.push_back("long:" + id); }
  void singleTapFromThumbnail(CCBPartsThumbnailEnhance*) override { events.push_back("item-tap"); }
  void longTapFromThumbnail(CCBPartsThumbnailEnhance*) override { events.push_back("item-long"); }
  void singleTapFromThumbnail(CCBPartsThumbnail*) override { events.push_back("icon-tap"); }
  void longTapFromThumbnail(CCBPartsThumbnail*) override { events.push_back("icon-long"); }
  std::vector<std::string> events;
};

class ThumbnailsTest : public PopupsTest {
 protected:
  // The rows depend on each other: a card's rarity and pictures come from the MCardEvolution row
  // with its cardId and limitBreakCount. Card 77 has stage 0 (rarity 21) and stage 1 (rarity 22),
  // card 78 has stage 0 alone, and changing a number here changes the frame names expected further
  // down.
  void SetUp() override {
    PopupsTest::SetUp();
    createTable(Data::MasterRowLayout<MCard>::get());
    createTable(Data::MasterRowLayout<MCardEvolution>::get());
    createTable(Data::MasterRowLayout<IUserCard>::get());
    createTable(Data::MasterRowLayout<MConfig>::get());
    // A lily card of rarity SR (21) that awakens to SR+ (22), of the special kind.
    insertRow("MCard", { { "cardId", "77" }, { "attribute", "2" }, { "cardType", "2" },
                         { "initialMaxCardBelovedPoint", "100" }, { "convergeAddMaxCardBelovedPoint", "50" } });
    insertRow("MCard", { { "cardId", "78" }, { "attribute", "1" }, { "cardType", "1" } });
    insertRow("MCardEvolution", { { "cardId", "77" }, { "limitBreakCount", "0" }, { "rarityType", "21" },
                                  { "iconImagePath", "card_77_icon.png" }, { "cardImagePath", "card_77.png" } });
    insertRow("MCardEvolution", { { "cardId", "77" }, { "limitBreakCount", "1" }, { "rarityType", "22" },
                                  { "iconImagePath", "card_77_icon.png" }, { "cardImagePath", "card_77.png" } });
    insertRow("MCardEvolution", { { "cardId", "78" }, { "limitBreakCount", "0" }, { "rarityType", "1" },
                                  { "iconImagePath", "card_78_icon.png" } });
    // The limitBreakCount of 1 selects the rarity 22 stage. The maximum of 200 against card 77's
    // start of 100 and step of 50 gives (200 - 100) / 50 = 2 beloved breaks.
    insertRow("IUserCard", { { "userCardId", "501" }, { "cardId", "77" }, { "limitBreakCount", "1" },
                             { "offense", "300" }, { "defense", "250" }, { "level", "30" }, { "skillLevel", "0" },
                             { "protectionFlg", "1" }, { "maxCardBelovedPoint", "200" }, { "cardBelovedPoint", "80" } });
    // The counterpart to 501: an unprotected card of the lowest rarity here, for the cases where
    // marks must stay hidden.
    insertRow("IUserCard", { { "userCardId", "502" }, { "cardId", "78" }, { "protectionFlg", "0" } });
    // The side of 40 matters: the card icon test expects a scale worked out from it.
    writeImage("card_77_icon.png", 40, 40);
    writeImage("card_78_icon.png", 40, 40);
    writeImage("ui_dummy.png", 40, 40);
  }

  // The layout has to be written before the load, which finds it by the same class name. If the
  // loader yields another type the cast gives null; this is noted with EXPECT and the caller's
  // ASSERT ends the test.
  template <class Tile, class Loader>
  Tile* addTile(const std::string& className, const CCPoint& at = CCPoint(100, 100)) {
    writeLayout(className, tileLayout(className));
    auto* tile = dynamic_cast<Tile*>(Util::loadCustomParts(className.c_str(), className.c_str(), Loader::loader()));
    EXPECT_NE(nullptr, tile);
    if (!tile) return nullptr;
    tile->setPosition(at);
    scene()->addChild(tile);
    return tile;
  }
  CCBPartsThumb* addThumb() { return addTile<CCBPartsThumb, CCBPartsThumbBuilderLoader>("CCBPartsThumb"); }

  // Returned as std::string, so that comparisons go by content and not by pointer.
  static std::string statusLine(CCBPartsThumbBase* tile) { return tile->getLabelThumbStatus()->getString(); }

  TapLog m_log;
  TouchSimulator m_finger;
};

// These are static functions, so a plain TEST without scene, tables or layouts is enough.
TEST(CardThumbnailRules, FramesByAttributeAndRarityAndBelovedBreaks) {
  // The attribute picks rose, lily or sun, the tens of the rarity pick the kind and its units the
  // stage: 32 with attribute 2 gives lily, ssr and 2. Attribute 4 and rarity 51 have no frame and
  // give an empty name.
  struct Case {
    int attribute;
    int rarity;
    std::string frame;
  } cases[] = {
      { 1, 21, "card_thumb_flame_rose_sr1.png" }, { 2, 32, "card_thumb_flame_lily_ssr2.png" },
      { 3, 1, "card_thumb_flame_sun_n1.png" },    { 1, 42, "card_thumb_flame_rose_lg2.png" },
      { 4, 21, "" },                              { 1, 51, "" },
  };
  for (const Case& c : cases) EXPECT_EQ(c.frame, CCBPartsCardThumbnail::frameImageName(c.attribute, c.rarity));
  MCard card;
  // With a start of 100 and a step of 50, a maximum of 100 is (100 - 100) / 50 = 0 breaks and one
  // of 200 is (200 - 100) / 50 = 2.
  card.initialMaxCardBelovedPoint = 100;
  card.convergeAddMaxCardBelovedPoint = 50;
  EXPECT_EQ(0, CCBPartsCardThumbnail::belovedBreakCount(card, 100));
  EXPECT_EQ(2, CCBPartsCardThumbnail::belovedBreakCount(card, 200));
  // A step of zero must give 0 breaks and not a division by zero.
  card.convergeAddMaxCardBelovedPoint = 0;
  EXPECT_EQ(0, CCBPartsCardThumbnail::belovedBreakCount(card, 200));
}

TEST_F(ThumbnailsTest, AUserCardTileShowsItsRarityFrameMarksAndStatusTexts) {
  CCBPartsThumb* tile = addThumb();
  ASSERT_NE(nullptr, tile);
  // The struct leaves limitBreakCount and maxCardBelovedPoint at zero. The second-stage frame and
  // the 002 badge expected below therefore come from the IUserCard row 501, found through
  // userCardId.
  IUserCard card {};
  // userCardId is a fixed char array; snprintf cuts the text to its size and ends it with a null.
  std::snprintf(card.userCardId, sizeof card.userCardId, "%s", "501");
  card.cardId = 77;
  card.offense = 300;
  card.defense = 250;
  card.level = 30;
  card.skillLevel = 0;
  card.cardBelovedPoint = 80;
  // The 12 is the card's cost, which the tile shows as コスト12 for status type 3.
  tile->setIUserCard(card, 12);
  EXPECT_EQ(77u, tile->getCardId());
  CCBPartsCardThumbnail* art = tile->getCardThumbnail();
  EXPECT_EQ("card_thumb_flame_lily_sr2.png", art->getFrameImageName()) << "the awakened stage of the user card";
  EXPECT_EQ("card_77_icon.png", art->getArtImageName());
  EXPECT_TRUE(art->getSpecialMark()->isVisible());
  EXPECT_EQ("ui_common_shinaidotoppa_s_number_002.png", art->getBelovedNumberImageName());
  // The total is offense plus defense: 300 + 250 = 550.
  EXPECT_EQ("総550", tile->getTotalText());
  EXPECT_EQ("攻300", tile->getAttackText());
  EXPECT_EQ("防250", tile->getDefenceText());

  // Each type picks one text for the same line. A skill level of 0 reads なし and not a number, and
  // type 0 means no status, so the bottom node is hidden with it.
  struct Case {
    int type;
    std::string text;
  } cases[] = { { 1, "Lv.30" }, { 2, "なし" }, { 3, "コスト12" }, { 4, "総550" }, { 5, "攻300" },
                { 6, "防250" }, { 7, "親愛度80" }, { 0, "" } };
  for (const Case& c : cases) {
    tile->setStatusType(c.type);
    EXPECT_EQ(c.text, statusLine(tile)) << c.type;
    EXPECT_EQ(c.type != 0, tile->getNodeBottom()->isVisible()) << c.type;
  }
  // An unknown type ends up like type 0, with an empty text and a hidden node, and adds one log
  // line. The tile showed no status before, so the log line is what tells the two apart.
  tile->setStatusType(9);
  EXPECT_EQ("", statusLine(tile));
  EXPECT_FALSE(tile->getNodeBottom()->isVisible());
  EXPECT_EQ(1u, logLinesContaining("Illegal statusType."));

  // The mark shows because card 501 is protected; the next test makes the same call for the
  // unprotected 502 and the mark stays off.
  tile->setProtectVisible(true);
  EXPECT_TRUE(tile->isProtectVisible());
  tile->setReader(true);
  EXPECT_TRUE(tile->getSpriteReader()->isVisible());
  tile->setDisplayType(CCBPartsThumbBase::kDisplayBackward);
  EXPECT_EQ("ui_enhance_label_backward.png", tile->getPositionImage());
  EXPECT_TRUE(tile->getSpriteFrontBack()->isVisible());
  // A number above zero greys the tile out and shows the number; zero takes back both the grey and
  // the number's background.
  tile->setNumberSprite(3u);
  EXPECT_TRUE(tile->getGrayOut()->isVisible());
  EXPECT_STREQ("3", tile->getLabelSelectedNumber()->getString());
  tile->setNumberSprite(0u);
  EXPECT_FALSE(tile->getGrayOut()->isVisible());
  EXPECT_FALSE(tile->getSpriteNumberBG()->isVisible());
}

TEST_F(ThumbnailsTest, APlainCardHasNoSpecialMarkAndTheSwitchHidesIt) {
  CCBPartsThumb* tile = addThumb();
  ASSERT_NE(nullptr, tile);
  tile->setUserCardId("502");
  // A request to show the mark is not enough: the card's protectionFlg of 0 keeps it hidden.
  tile->setProtectVisible(true);
  EXPECT_FALSE(tile->isProtectVisible());
  EXPECT_EQ("card_thumb_flame_rose_n1.png", tile->getCardThumbnail()->getFrameImageName());
  EXPECT_FALSE(tile->getCardThumbnail()->getSpecialMark()->isVisible());

  // The switch is inserted before card 77 is set, as the mark is decided when a card is set. The
  // previous test shows the mark for this same card, so its absence below is due to this row.
  insertRow("MConfig", { { "configKeyType", "DISENABLE_NATIVE_SPECIAL_MARK" }, { "value", "1" } });
  // Set by card id, without a user card, so the frame is that of stage 0 (sr1) and there is no
  // beloved number, where user card 501 gives sr2 and 002.
  tile->setCardId(77, 0, 0, 0);
  EXPECT_EQ("card_thumb_flame_lily_sr1.png", tile->getCardThumbnail()->getFrameImageName());
  EXPECT_FALSE(tile->getCardThumbnail()->getSpecialMark()->isVisible());
  EXPECT_FALSE(tile->getCardThumbnail()->getBelovedNumber()->isVisible());

  // Taking the card away puts the placeholder picture in place of the art.
  tile->removeCard();
  EXPECT_EQ("ui_dummy.png", tile->getCardThumbnail()->getArtImageName());
  // Shows a picture without a card behind it: the path is kept while the card id is 0.
  tile->createCharacterImageTexture("card_78_icon.png");
  EXPECT_EQ(0u, tile->getCardId());
  EXPECT_EQ("card_78_icon.png", tile->getCharacterImagePath());
  // Level and type 1 would give a level text for a card; with card id 0 the line has to stay
  // hidden.
  tile->setLevel(5);
  tile->setStatusType(1);
  EXPECT_FALSE(tile->getNodeBottom()->isVisible()) << "no status line without a card";
}

TEST_F(ThumbnailsTest, TileTouchesTapHoldAndTheirMargins) {
  CCBPartsThumb* tile = addThumb();
  ASSERT_NE(nullptr, tile);
  tile->setUserCardId("501");
  tile->setDelegate(&m_log);
  // Switched off so that a hold is judged by its delegate report alone. The detail test further
  // down leaves it as it is and creates a SceneManager first.
  tile->openDetail = false;
  // The plate covers (100, 100) to (160, 160); the tile is hit 4 points around it.
  m_finger.tap(CCPoint(97, 130));
  // x = 97 is 3 points left of the plate and within the margin of 4, while 95 is 5 points away and
  // misses. Hence one tap out of two.
  m_finger.tap(CCPoint(95, 130));
  EXPECT_EQ((std::vector<std::string> { "tap" }), m_log.events);

  m_log.events.clear();
  // The finger may move up to 10 points and still tap: 130 to 140 counts, 130 to 140.5 does not.
  m_finger.drag(CCPoint(130, 130), CCPoint(140, 130), 1);
  m_finger.drag(CCPoint(130, 130), CCPoint(140.5f, 130), 1);
  EXPECT_EQ((std::vector<std::string> { "tap" }), m_log.events);

  m_log.events.clear();
  // Held just past the threshold. The release adds no tap after the long press, unlike on the item
  // and card icons.
  m_finger.longPress(CCPoint(130, 130), TouchSimulator::kLongPressShort + 0.05f);
  EXPECT_EQ((std::vector<std::string> { "long" }), m_log.events);

  m_log.events.clear();
  tile->createCcbCard("", 0);
  m_finger.longPress(CCPoint(130, 130), 1.0f);
  EXPECT_EQ((std::vector<std::string> { "tap" }), m_log.events) << "no card: no long press, still a tap";
}

TEST_F(ThumbnailsTest, AHeldTileOpensTheCardDetailWhenNoSceneChangeIsUnderWay) {
  // Opening the detail depends on the scene manager, so it is created before the hold and
  // destroyed at the end, to leave no instance for later tests.
  SceneManager::createInstance();
  CCBPartsThumb* tile = addThumb();
  ASSERT_NE(nullptr, tile);
  tile->setUserCardId("501");
  tile->setDelegate(&m_log);
  m_finger.longPress(CCPoint(130, 130), TouchSimulator::kLongPressShort + 0.05f);
  EXPECT_EQ((std::vector<std::string> { "long" }), m_log.events);
  Data::CardDetailData detail;
  // The hold leaves the ids of the card in the data manager, which is where the test reads them
  // back.
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getCardDetailData(&detail));
  EXPECT_EQ("501", detail.userCardId);
  EXPECT_EQ(77u, detail.cardId);

  // Cleared first, or the data of the first hold would still be there and hide what the second one
  // does.
  Data::GameDataManager::sharedManager()->clearCardDetailData();
  // The finger moves 15 points, over the limit of 10, before the time runs. A hold of 0.75 seconds
  // that would otherwise be long enough then leaves no detail data.
  m_finger.down(CCPoint(130, 130));
  m_finger.move(CCPoint(145, 130));
  testsupport::advanceSeconds(0.75f);
  m_finger.up(CCPoint(145, 130));
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->getCardDetailData(&detail)) << "a moved hold opens nothing";
  SceneManager::destroyInstance();
}

TEST_F(ThumbnailsTest, TheDeckTileTapsAtTouchStartAndIgnoresTouchesWhenGreyedOut) {
  auto* tile = addTile<CCBPartsDeckThumb, CCBPartsDeckThumbBuilderLoader>("CCBPartsDeckThumb");
  ASSERT_NE(nullptr, tile);
  tile->setUserCardId("501");
  tile->setDelegate(&m_log);
  // The tap is reported on the way down with the user card id. Holding on adds the long press, and
  // the release adds nothing, so one touch gives exactly these two events.
  m_finger.down(CCPoint(130, 130));
  EXPECT_EQ((std::vector<std::string> { "tap:501" }), m_log.events);
  testsupport::advanceSeconds(0.75f);
  m_finger.up(CCPoint(130, 130));
  EXPECT_EQ((std::vector<std::string> { "tap:501", "long:501" }), m_log.events);

  m_log.events.clear();
  // Greying out blocks the touch itself: not even the tap at touch start is reported.
  tile->setGrayOut(true);
  m_finger.tap(CCPoint(130, 130));
  EXPECT_TRUE(m_log.events.empty());

  tile->setDeckSlotNumber(3);
  tile->setDispNoVisible(true);
  EXPECT_TRUE(tile->getPartyNum()->isVisible());
  tile->setStatusType(4);
  EXPECT_TRUE(tile->getNodeBottom()->isVisible()) << "the deck tile shows the line whatever the card";
}

// With its anchor at (0, 0) and a size of 60 by 60, the plate reaches up and right from the icon's
// position: placed at (20, 20) it covers up to (80, 80), so a touch at (40, 40) lies inside. The
// picture and the select count hang under the plate, the owned count under the root.
LayoutNode itemIconLayout() {
  LayoutNode plate = member("CCSprite", "ccbThumbnailSprite");
  plate.anchorPoint(0, 0).contentSize(60, 60);
  LayoutNode root("CCBPartsThumbnailEnhance");
  root.contentSize(60, 60)
      .child(plate.child(member("CCSprite", "ccbIconSprite")).child(member("CCLabelTTF", "ccbIconCountLabel")))
      .child(member("CCLabelTTF", "ccbMaterialCountLabel"));
  return root;
}

TEST_F(ThumbnailsTest, AnItemIconShowsItsPictureBadgeAndOwnedCount) {
  writeLayout("CCBPartsThumbnailEnhance", itemIconLayout());
  // Item pictures lie in the download folder.
  writeImage("item_potion.png", 30, 30);
  // The picture was written into the bundle folder and is moved, not copied, so the icon can find
  // it only in the writable folder.
  const std::string downloaded = m_files.writable().file("item_potion.png");
  std::rename(m_files.bundle().file("item_potion.png").c_str(), downloaded.c_str());
  CCDictionary* item = CCDictionary::create();
  item->setObject(CCString::create("item_potion.png"), "imagePath");
  // The count is given as text and shown with at least two digits: 5 becomes 05, while 123 stays
  // as it is.
  item->setObject(CCString::create("5"), "count");
  CCBPartsThumbnailEnhance* icon = Util::createItemThumbnail(item, CCPoint(20, 20), 0, &m_log);
  ASSERT_NE(nullptr, icon);
  scene()->addChild(icon);
  EXPECT_STREQ("所持数05", icon->getMaterialCountLabel()->getString());
  ASSERT_NE(nullptr, icon->getIcon());
  EXPECT_FLOAT_EQ(CCBPartsThumbnailEnhance::kSmallScale, icon->getIcon()->getScale());
  icon->setItemCount(123);
  EXPECT_STREQ("所持数123", icon->getMaterialCountLabel()->getString());
  // A negative count is held at 0, and at 0 the select badge is hidden; 1 brings it back with its
  // number.
  icon->setSelectCount(-3);
  EXPECT_EQ(0, icon->getSelectCount());
  EXPECT_FALSE(icon->getIconSprite()->isVisible());
  icon->setSelectCount(1);
  EXPECT_TRUE(icon->getIconCountLabel()->isVisible());
  EXPECT_STREQ("1", icon->getIconCountLabel()->getString());

  // Touches need the owner's clip rectangle as well as the plate.
  m_finger.tap(CCPoint(40, 40));
  EXPECT_TRUE(m_log.events.empty());
  // The tap before this call hit the plate and was still dropped, because no clip rectangle had
  // been set. The same tap counts from here on.
  icon->setTouchClipRect(CCRect(0, 0, 320, 544));
  m_finger.tap(CCPoint(40, 40));
  m_finger.longPress(CCPoint(40, 40), 0.75f);
  EXPECT_EQ((std::vector<std::string> { "item-tap", "item-long", "item-tap" }), m_log.events)
      << "a release after a long press is a tap too";

  // A picture that cannot be found removes the old icon and does not keep it, so getIcon gives
  // null afterwards; one log line names the picture.
  icon->setCardIcon("missing.png", 0);
  EXPECT_EQ(nullptr, icon->getIcon());
  EXPECT_EQ(1u, logLinesContaining("not card image = missing.png"));
}

TEST_F(ThumbnailsTest, ACardIconShowsTheCardArtScaledToItsSize) {
  LayoutNode plate = member("CCSprite", "ccbThumbnailSprite");
  plate.anchorPoint(0, 0).contentSize(60, 60);
  LayoutNode root("CCBPartsThumbnail");
  root.contentSize(60, 60).child(plate);
  writeLayout("CCBPartsThumbnail", root);
  Data::DetailCardData card {};
  card.mCardEvolution.cardId = 77;
  // Together with the card id this selects the rarity 21 stage, hence the sr1 frame below. The
  // rest of the struct stays zero.
  card.mCardEvolution.limitBreakCount = 0;
  CCBPartsThumbnail* icon = CCBPartsThumbnail::createUtil(&card, CCPoint(200, 200), 1, &m_log);
  ASSERT_NE(nullptr, icon);
  scene()->addChild(icon);
  auto* art = dynamic_cast<CCBPartsCardThumbnail*>(icon->getIcon());
  ASSERT_NE(nullptr, art);
  EXPECT_TRUE(icon->hasIcon());
  // The art is scaled so that its side becomes 65 points: 65 / 40 = 1.625 for the 40 pixel fixture
  // picture.
  EXPECT_FLOAT_EQ(65.0f / 40.0f, art->getScale());
  EXPECT_EQ("card_thumb_flame_lily_sr1.png", art->getFrameImageName());
  // The middle of the plate, which covers (200, 200) to (260, 260). As on the item icon, the
  // release after a long press is reported as a tap, but no clip rectangle had to be set here.
  m_finger.longPress(CCPoint(230, 230), 0.75f);
  EXPECT_EQ((std::vector<std::string> { "icon-long", "icon-tap" }), m_log.events);
  // The icon was made from detail data without a user card, so there is no id to give: the result
  // is null and one line is logged.
  EXPECT_EQ(nullptr, icon->getUserCardId());
  EXPECT_EQ(1u, logLinesContaining("getUserCardId:not cardDetail"));
}

TEST_F(ThumbnailsTest, TheCharacterThumbnailTakesTheLookOfItsAttribute) {
  // SetUp does not create these two tables, and they have to exist before the rows go in.
  createTable(Data::MasterRowLayout<MCharacter>::get());
  createTable(Data::MasterRowLayout<MCharacterThumbnail>::get());
  insertRow("MCharacter", { { "characterId", "5" }, { "attribute", "2" } });
  insertRow("MCharacterThumbnail", { { "characterId", "5" }, { "faceType", "1" }, { "costumeType", "1" },
                                     { "thumbnailPath", "chara_5_face.png" } });
  // The face is drawn by a nested part, which must be bound as a member like the sprites, since
  // the checks read both pictures through getCharaIcon.
  LayoutNode root("CCBPartsCharaThumb");
  root.child(member("CCSprite", "ccbSpriteBG_"))
      .child(member("CCNode", "ccbNodeMask_"))
      .child(member("CCSprite", "ccbSpriteIconFrame_"))
      .child(member("CCBPartsSSCharaIcon", "ccbPartsSSCharaIcon_"));
  writeLayout("CCBPartsCharaThumb", root);
  auto* thumb = dynamic_cast<CCBPartsCharaThumb*>(
      Util::loadCustomParts("CCBPartsCharaThumb", CCBPartsCharaThumbBuilderLoader::loader()));
  ASSERT_NE(nullptr, thumb);
  // Attribute 2 of the character row selects the lily background, and the thumbnail row supplies
  // the face.
  thumb->setCharacterId(5);
  EXPECT_EQ("ui_common_chara_bg_lily.png", thumb->getCharaIcon()->getBackgroundImage());
  EXPECT_EQ("chara_5_face.png", thumb->getCharaIcon()->getFaceImage());
  // No thumbnail row fits these arguments. The lookup logs one line and the face set before stays.
  thumb->getCharaIcon()->setIcon(5, 2, "", 1, false);
  EXPECT_EQ(1u, logLinesContaining("mCharacterThumbnailがない"));
  EXPECT_EQ("chara_5_face.png", thumb->getCharaIcon()->getFaceImage());
}

}  // namespace
}  // namespace thumbnailstest
