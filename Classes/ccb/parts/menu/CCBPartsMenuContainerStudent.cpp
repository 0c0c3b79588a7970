// @file The menu of card, album and talk entries.
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerStudent.h"

#include <algorithm>
#include <cstdio>

#include "Classes/Work/TalkWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds the card, album and talk menu from one of two layouts, depending on the screen height,
// and turns its tags into scene changes. On entering, it sums the new talks of the room types into
// a capped badge and hides some entries in review mode. Several entries share game data with the
// scene they open, so pressedTag writes that data before it calls changeScene.
const char* const kSource = "Classes/ccb/parts/menu/CCBPartsMenuContainerStudent";
constexpr int kSceneAlbum = 3000;
constexpr int kRoomTypes[] = { 1, 2 };
constexpr float kCampaignImageY = 25;

// Reads the stored album record, changes value1 alone and writes the record back, so the other
// fields keep what they held.
void openAlbum(int viewMode) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::AlbumGameData album;
  data->getAlbumGameData(&album);
  album.value1 = viewMode;
  data->setAlbumGameData(&album);
}

}  // namespace

CCBPartsMenuContainerStudent* CCBPartsMenuContainerStudent::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMenuContainerStudent>(parent, reader);
}

CCBPartsMenuContainerStudent* CCBPartsMenuContainerStudent::createFromCCB() {
  const bool tall = ScreenConst::isTallScreen();
  auto* menu = dynamic_cast<CCBPartsMenuContainerStudent*>(readContainer(
      kLayout, tall ? kTallLayout : kLayout, CCBPartsMenuContainerStudentBuilderLoader::loader(), kSource));
  // The trim applies to the normal layout alone; the tall layout keeps the content size it was
  // read with. A null menu, from a failed read or a node of another type, is passed on to the
  // caller.
  if (menu && !tall) {
    CCSize size = menu->getContentSize();
    size.height -= kNormalHeightTrim;
    menu->setContentSize(size);
  }
  return menu;
}

bool CCBPartsMenuContainerStudent::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbGalaryButton_")) return bindMember(ccbGalaryButton_, node, kSource);
  if (isMemberName(name, "ccbAlbumButton_")) return bindMember(ccbAlbumButton_, node, kSource);
  if (isMemberName(name, "ccbTalkBadgeNode_")) return bindMember(ccbTalkBadgeNode_, node, kSource);
  if (isMemberName(name, "ccbMultiCharaButton_")) return bindMember(ccbMultiCharaButton_, node, kSource);
  if (isMemberName(name, "ccbTalkBadgeLabel_")) return bindMember(ccbTalkBadgeLabel_, node, kSource);
  if (isMemberName(name, "ccbEnhanceButton_")) return bindMember(ccbEnhanceButton_, node, kSource);
  return false;
}

void CCBPartsMenuContainerStudent::onEnter() {
  CCBPartsMenuContainer::onEnter();
  updateTalkBadge();
  if (isReviewMode() && ccbAlbumButton_ && ccbGalaryButton_ && ccbMultiCharaButton_) {
    ccbAlbumButton_->setVisible(false);
    ccbGalaryButton_->setVisible(false);
    ccbMultiCharaButton_->setVisible(false);
  }
}

// Just the returned counts are used; the record is a throwaway output, fresh for each room type.
// With 3 new talks in type 1 and 4 in type 2 the badge reads "7"; with 60 and 50 the sum of 110
// reads "99".
void CCBPartsMenuContainerStudent::updateTalkBadge() {
  Work::TalkWork* talks = Work::TalkWork::sharedWork();
  int count = 0;
  for (int roomType : kRoomTypes) {
    OUserTalkCache record;
    count += talks->getNewTalkAllRoomOUserTalk(&record, roomType);
  }
  const std::string text = talkBadgeText(count);
  // Without new talks neither the badge node nor its label is touched.
  if (text.empty()) return;
  if (ccbTalkBadgeNode_) ccbTalkBadgeNode_->setVisible(true);
  if (ccbTalkBadgeLabel_) ccbTalkBadgeLabel_->setString(text.c_str());
}

std::string CCBPartsMenuContainerStudent::talkBadgeText(int count) {
  if (count <= 0) return std::string();
  // The cap keeps the text to two digits and the terminator, well inside the buffer. Raising
  // kBadgeMax stays within it too, as an int needs at most 11 characters and the terminator.
  char text[16];
  std::snprintf(text, sizeof(text), "%d", std::min(count, kBadgeMax));
  return text;
}

void CCBPartsMenuContainerStudent::setCampainImage(const std::string& name) {
  CCSprite* sprite = CCSprite::create(name.c_str());
  // The image becomes a sibling of the enhance entry, so its height of 25 is measured in the
  // parent's coordinates and not from the button.
  CCNode* parent = ccbEnhanceButton_ ? ccbEnhanceButton_->getParent() : nullptr;
  if (!sprite || !parent) return;
  sprite->setPositionY(kCampaignImageY);
  parent->addChild(sprite);
}

void CCBPartsMenuContainerStudent::pressedTag(int tag) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  switch (tag) {
    // Tags 100 and 101 open the same scene; the view mode stored beforehand, 1 or 2, is what tells
    // them apart.
    case 100: openAlbum(1); changeScene(kSceneAlbum); return;
    case 101: openAlbum(2); changeScene(kSceneAlbum); return;
    case 102: changeScene(20000); return;
    case 103: changeScene(22000); return;
    case 200:
      data->setPvpGameDataKeepCount(1);
      changeScene(2200);
      return;
    case 201: changeScene(2000); return;
    case 202: changeScene(2100); return;
    case 203: changeScene(18000); return;
    case 204: changeScene(2400); return;
    case 205: changeScene(19000); return;
    case 206: changeScene(2301); return;
    case 207: changeScene(2302); return;
    case 208:
      // Cleared before the scene change, so a selection left from an earlier visit is not carried
      // into scene 31000.
      data->clearCardGameDataWarehouseSelection();
      changeScene(31000);
      return;
    // An unlisted tag is reported as a failed assertion and no scene change is requested.
    default: engine::assertFailed("type error"); return;
  }
}
