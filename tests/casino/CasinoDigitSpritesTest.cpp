// @file The casino's number displays over small fixture sheets: digits from the right, the sheet of each colour, unused digits hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/casino/CasinoDigitSprites.h"
#include "engine/layout/RetainPtr.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/SpriteSheetFixture.h"

namespace {

// Checks how a count is spread over a row of digit sprites, using two fixture sheets and six
// sprites. The sprites are handed over ones first, and shown() turns the result back into text in
// that same order, so expected strings read backwards: 1205 is "5021--". The sprites are kept from
// case to case, which makes each count also prove that the one before it was cleared.
class CasinoDigitSpritesTest : public apitest::ApiTest {
 protected:
  // Writes one sheet for each colour, with the digits side by side and 16 wide; digit 7 starts at
  // x = 112. The sheets must exist before the first number is shown.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    for (bool gold : { false, true }) {
      std::vector<testsupport::SheetFrame> frames;
      for (char digit = '0'; digit <= '9'; ++digit) {
        testsupport::SheetFrame frame;
        frame.x = 16 * (digit - '0');
        frame.w = 16;
        frame.h = 20;
        frame.name = CasinoDigitSprites::frameName(digit, gold);
        frames.push_back(frame);
      }
      ASSERT_TRUE(testsupport::writeSpriteSheet(m_sandbox.bundle(),
                                                gold ? "ui_casino_number_gold" : "ui_casino_number_silver", frames));
    }
    for (int index = 0; index < 6; ++index) m_sprites.emplace_back(CCSprite::create());
  }

  // Hands out plain pointers for the call; the sprites remain owned by m_sprites, whose first
  // entry is the ones digit.
  std::vector<CCSprite*> onesFirst() const {
    std::vector<CCSprite*> sprites;
    for (const auto& sprite : m_sprites) sprites.push_back(sprite.get());
    return sprites;
  }
  // The digits shown, ones first: the digit of each shown sprite's frame, "-" for a hidden one.
  std::string shown(bool gold) const {
    std::string text;
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const auto& sprite : m_sprites) {
      if (!sprite->isVisible()) {
        text += '-';
        continue;
      }
      // Stays "?" when a visible sprite shows no digit of the asked colour, so a number drawn from
      // the other sheet fails the comparison.
      char found = '?';
      for (char digit = '0'; digit <= '9'; ++digit) {
        CCSpriteFrame* frame = cache->spriteFrameByName(CasinoDigitSprites::frameName(digit, gold).c_str());
        if (frame && sprite->isFrameDisplayed(frame)) found = digit;
      }
      text += found;
    }
    return text;
  }

  std::vector<engine::RetainPtr<CCSprite>> m_sprites;
};

TEST_F(CasinoDigitSpritesTest, DigitsFillFromTheRightAndTheRestHide) {
  EXPECT_EQ("ui_casino_number_silver_7.png", CasinoDigitSprites::frameName('7', false));
  EXPECT_EQ("ui_casino_number_gold_0.png", CasinoDigitSprites::frameName('0', true));
  struct Case {
    int count;
    bool gold;
    const char* shown;
  };
  const Case cases[] = {
    { 1205, false, "5021--" }, { 0, false, "0-----" }, { 987654, true, "456789" }, { 30, true, "03----" },
  };
  // The order is deliberate in effect: 0 after 1205 must hide three sprites again, yet still show
  // one digit, and 30 after a full row must hide four.
  for (const Case& c : cases) {
    CasinoDigitSprites::show(onesFirst(), c.count, c.gold);
    EXPECT_EQ(c.shown, shown(c.gold)) << c.count;
  }
}

}  // namespace
