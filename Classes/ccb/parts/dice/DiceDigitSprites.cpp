// @file Puts a digit row onto sprites.
#include "Classes/ccb/parts/dice/DiceDigitSprites.h"

#include <string>

#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"

namespace DiceDigitSprites {

namespace {
// Turns a number into a row of sprites built out from the layout's ones digit. draw takes the
// digits and offsets from DiceMojiRules, fetches each frame through the shared frame cache and
// adds the further digits to the number node. The plus sprite and the node are shifted relative to
// their current positions, so the shifts of repeated draws add up unless the caller puts both back
// in between.
CCSpriteFrame* sheetFrame(const char* sheet, const std::string& name) {
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  if (sheet) cache->addSpriteFramesWithFile(sheet);
  return cache->spriteFrameByName((name + ".png").c_str());
}

CCSpriteFrame* digitFrame(const Target& target, int digit) {
  return sheetFrame(target.sheet, DiceMojiRules::digitFrame(target.format, digit));
}
}  // namespace

bool showFrame(CCSprite* sprite, const char* sheet, const std::string& name) {
  if (!sprite) return false;
  CCSpriteFrame* frame = sheetFrame(sheet, name);
  if (!frame) return false;
  sprite->setDisplayFrame(frame);
  return true;
}

float digitWidth(const Target& target) {
  if (!target.ones) return 0;
  const float width = target.ones->getContentSize().width;
  // A digit 20 wide at scale 0.5 counts as 10 when scaled is set, and as 20 when it is not.
  return target.scaled ? width * target.ones->getScaleX() : width;
}

DiceMojiRules::DigitRow draw(const Target& target, int value) {
  const DiceMojiRules::DigitRow row = DiceMojiRules::digitRow(value, target.maxDigits);
  // The computed row is returned even when there is nothing to draw on.
  if (!target.ones || !target.format) return row;
  if (target.node && target.tag != 0) {
    // Each call removes one child, so the loop runs once per possible extra digit: three times for
    // maxDigits 4.
    for (int i = 1; i < target.maxDigits; ++i) target.node->removeChildByTag(target.tag);
  }
  // Set before the width is measured, since the content size read by digitWidth follows the frame
  // on show.
  if (CCSpriteFrame* frame = digitFrame(target, row.digits[0])) target.ones->setDisplayFrame(frame);
  const float width = digitWidth(target);
  const CCPoint ones = target.ones->getPosition();
  for (int k = 1; k <= row.extra(); ++k) {
    CCSpriteFrame* frame = digitFrame(target, row.digits[k]);
    CCSprite* digit = frame ? CCSprite::createWithSpriteFrame(frame) : nullptr;
    // A missing frame skips only its own digit; the others keep their places because each x is
    // computed from k.
    if (!digit || !target.node) continue;
    digit->setScale(target.ones->getScaleX());
    digit->setPosition(CCPoint(row.digitX(ones.x, k, width), ones.y));
    if (target.tag != 0) digit->setTag(target.tag);
    target.node->addChild(digit);
  }
  if (target.plus) target.plus->setPositionX(target.plus->getPositionX() + row.plusShift(width));
  if (target.node) target.node->setPositionX(target.node->getPositionX() + row.nodeShift(width));
  return row;
}

}  // namespace DiceDigitSprites
