// @file The header's task strip.
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderSheetProgress.h"

#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderSheetProgressDelegate.h"
#include "Classes/ccb/parts/wish/WishBingoProgress.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/LayoutFormat.h"
#include "data/master/item/MConsumeItem.h"
#include "data/work/ItemDataWork.h"
#include "data/work/WishDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one bingo cell's task as text, a count against its target and a number picture. The layout
// supplies one format text for each task kind, which onAssignCCBCustomProperty stores while the
// layout loads; setProgress must come after that, as it builds the condition from those formats.
// It looks up the cell's clear condition, finds the matching progress entry in the bingo info and
// writes both labels. Arrow presses change nothing here and are only passed to the delegate.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishHeaderSheetProgress";
// These two kinds put a name in front of the count, and their targetValue is the id of the row
// holding that name.
constexpr int kKindChallenge = 3;
constexpr int kKindMaterial = 4;

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

}  // namespace

CCBPartsWishHeaderSheetProgress* CCBPartsWishHeaderSheetProgress::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishHeaderSheetProgress>(parent, reader);
}

void CCBPartsWishHeaderSheetProgress::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsWishHeaderSheetProgress::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedLeft:")) return cccontrol_selector(&CCBPartsWishHeaderSheetProgress::pressedLeft);
  if (isMemberName(name, "pressedRight:")) return cccontrol_selector(&CCBPartsWishHeaderSheetProgress::pressedRight);
  return nullptr;
}

bool CCBPartsWishHeaderSheetProgress::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelCondition_")) return bindMember(m_condition, node, kSource);
  if (isMemberName(name, "ccbLabelProgress_")) return bindMember(m_progress, node, kSource);
  if (isMemberName(name, "ccbSpriteProgressNum_")) return bindMember(m_number, node, kSource);
  return false;
}

bool CCBPartsWishHeaderSheetProgress::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value) return false;
  // The index counts from 0 while task kinds count from 1, so the property for kind 3 is stored at
  // index 2 and getFormat(3) reads it back from there.
  for (int kind = 0; kind < kKinds; ++kind) {
    if (!isMemberName(name, kFormatProperties[kind])) continue;
    const char* text = value->getStringValue();
    m_formats[static_cast<size_t>(kind)] = text ? text : "";
    return true;
  }
  return false;
}

const std::string& CCBPartsWishHeaderSheetProgress::getFormat(int kind) const {
  // The result is a reference, so the empty text for an unknown kind needs storage that outlives
  // the call.
  static const std::string none;
  if (kind < 1 || kind > kKinds) return none;
  return m_formats[static_cast<size_t>(kind - 1)];
}

void CCBPartsWishHeaderSheetProgress::setProgress(const MWishBingoMass& cell, const Work::BingoInfo& info) {
  // The row starts zeroed, so a lookup that leaves it untouched gives kind 0, for which
  // conditionText returns an empty text.
  MWishBingoMassClearCondition task {};
  Data::WishDataWork().getMWishBingoMassClearCondition(cell.clearConditionId, &task);
  std::string condition = conditionText(task.bingoChallengeType, task.targetValue, task.value);
  // This text, with a count of 0, stays in place when the progress list holds no entry for the
  // task.
  std::string progress = WishBingoProgress::text(0, task.value);
  if (const Work::WishGuildBingoProgress* entry =
          WishBingoProgress::find(info.wishGuildBingoProgressList, task, WishBingoProgress::Pick::First)) {
    // The entry's value is limited by the target before the two are joined; a limited value of 3
    // with a target of 5 reads "3/5".
    progress = std::to_string(WishBingoProgress::cappedUnsigned(entry->value, task.value)) + "/" +
               std::to_string(task.value);
  }
  // A cell that is cleared by default shows the same word in both labels, replacing whatever was
  // worked out above.
  if (cell.defaultClearFlg) condition = progress = kFree;
  setText(m_progress.get(), progress);
  // The cell number is part of the file name: massNo 4 asks for
  // "ui_wish_event_header_requirement_number4.png".
  WishPartsSupport::setTexture(m_number.get(),
                               "ui_wish_event_header_requirement_number" + std::to_string(cell.massNo) + ".png");
  setText(m_condition.get(), condition);
}

// A missing challenge or item row is logged and its empty name used.
std::string CCBPartsWishHeaderSheetProgress::conditionText(int kind, int targetValue, int value) const {
  const std::string& format = getFormat(kind);
  if (kind == kKindChallenge) {
    MWishChallenge challenge {};
    // The challenge is looked up by the current event's id together with targetValue, so the name
    // depends on which event is running.
    if (!Data::WishDataWork().getMWishChallenge(Work::WishWork::getWishEventId(), targetValue, &challenge)) {
      CCLog("Assert failed: MWishChallengeが無い wishChallengeId:%d", targetValue);
    }
    // The name goes in before the count, and the layout's format has to take its values in that
    // order.
    return LayoutFormat::fill(format, { LayoutFormat::text(challenge.name), LayoutFormat::number(value) });
  }
  if (kind == kKindMaterial) {
    MConsumeItem item {};
    if (!Data::ItemDataWork().getMConsumeItem(&item, targetValue)) {
      CCLog("Assert failed: MConsumeItemが無い itemId:%d", targetValue);
    }
    return LayoutFormat::fill(format, { LayoutFormat::text(item.name), LayoutFormat::number(value) });
  }
  // A kind outside 1 to 5, or one whose property the layout leaves out, gives a blank condition
  // without reaching the formatter.
  if (format.empty()) return std::string();
  return LayoutFormat::fill(format, { LayoutFormat::number(value) });
}

void CCBPartsWishHeaderSheetProgress::pressedLeft(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // True stands for the left arrow; the delegate decides which cell comes next and has to call
  // setProgress for the strip to change.
  if (m_delegate) m_delegate->pressedArrow(true);
}

void CCBPartsWishHeaderSheetProgress::pressedRight(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedArrow(false);
}
