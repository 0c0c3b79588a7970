// @file One row of the badge setting.
#include "Classes/ccb/parts/mypage/CCBPartsBadgeSettingCell.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/mypage/CCBPartsBadgeSettingCellDelegate.h"
#include "Classes/ccb/parts/mypage/ProfileTextures.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills one badge row and reports presses of its button. The layout reader first binds the sprite,
// labels and button by member name and resolves the button's selector; setBadgeData then stores
// the badge and draws the row as current or not. A press hands the stored badge id to the
// delegate, and the row itself stays as drawn until setBadgeData is called again.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsBadgeSettingCell";
}  // namespace

CCBPartsBadgeSettingCell* CCBPartsBadgeSettingCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsBadgeSettingCell>(parent, reader);
}

CCBPartsBadgeSettingCell* CCBPartsBadgeSettingCell::createFromCCB() {
  // Gives null when the loaded root is not a badge row, so callers need to check the result.
  return dynamic_cast<CCBPartsBadgeSettingCell*>(
      Util::loadCustomParts(kLayoutName, CCBPartsBadgeSettingCellBuilderLoader::loader()));
}

bool CCBPartsBadgeSettingCell::init() { return CCNode::init(); }

void CCBPartsBadgeSettingCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsBadgeSettingCell::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsBadgeSettingCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedBadgeSetting:")) return cccontrol_selector(&CCBPartsBadgeSettingCell::pressedBadgeSetting);
  return nullptr;
}

bool CCBPartsBadgeSettingCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsBadgeImage")) return bindMember(ccbPartsBadgeImage, node, kSource);
  if (isMemberName(name, "ccbPartsSubText")) return bindMember(ccbPartsSubText, node, kSource);
  if (isMemberName(name, "ccbPartsBadgeButton")) return bindMember(ccbPartsBadgeButton, node, kSource);
  if (isMemberName(name, "ccbPartsBadgeButtonText")) return bindMember(ccbPartsBadgeButtonText, node, kSource);
  return false;
}

void CCBPartsBadgeSettingCell::setBadgeData(const Work::MyUserWork::MyUserDataBadge& badge, bool selected) {
  // The copy lets a later press report the id without the caller's data.
  m_badge = badge;
  CCTextureCache* textures = CCTextureCache::sharedTextureCache();
  if (!badge.imagePath.empty()) {
    ProfileTextures::showWholeTexture(ccbPartsBadgeImage.get(), textures->addImage(badge.imagePath.c_str()));
  }
  if (ccbPartsSubText) {
    // Text and visibility are set for both cases, so a row that stops being the current one loses
    // its note when it is filled again.
    ccbPartsSubText->setString(selected ? "現在設定中の称号です" : "");
    ccbPartsSubText->setVisible(selected);
  }
  if (ccbPartsBadgeButtonText) ccbPartsBadgeButtonText->setString(selected ? "解除する" : "設定する");
  // Keep this check after the label updates: a row without a button still gets its texts.
  if (!ccbPartsBadgeButton) return;
  // The button's present size goes along with the new image, so the swap asks for the dimensions
  // the button already has.
  const CCSize size = ccbPartsBadgeButton->getContentSize();
  ProfileTextures::setButtonBackground(ccbPartsBadgeButton.get(),
                                       textures->addImage(selected ? kSelectedButtonImage : kButtonImage), size.width,
                                       size.height);
}

void CCBPartsBadgeSettingCell::pressedBadgeSetting(CCObject*, CCControlEvent) {
  // Setting and removing make the same call; the delegate gets only the id and has to tell the two
  // apart itself.
  if (m_delegate) m_delegate->pressedBadgeSetting(m_badge.badge.badgeId);
}
