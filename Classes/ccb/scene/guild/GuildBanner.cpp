// @file The guild screens' banner.
#include "Classes/ccb/scene/guild/GuildBanner.h"

#include <string>

#include "Classes/Work/BannerWork.h"
#include "data/master/common/MBanner.h"
#include "data/work/CommonDataWork.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/ui/CCScale9Sprite.h"

namespace GuildBanner {

// Turns the first usable banner into a button and later runs the action behind it. The banner id
// travels in the button's tag: firstButton stores it and pressed reads it back, so nothing may
// retag the button in between.
CCControlButton* firstButton(CCObject* target, SEL_CCControlHandler handler) {
  for (const MBanner& banner : Data::CommonDataWork::getMBannerEnableList(kInstallationType)) {
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(banner.bannerImagePath);
    // A banner without its file is passed over, so the next enabled one takes its place.
    if (!CCFileUtils::sharedFileUtils()->isFileExist(path)) continue;
    CCControlButton* button = CCControlButton::create(CCScale9Sprite::create(banner.bannerImagePath));
    if (!button) continue;
    button->setTag(banner.bannerId);
    button->addTargetWithActionForControlEvents(target, handler, CCControlEventTouchUpInside);
    return button;
  }
  return nullptr;
}

void pressed(CCNode* button) {
  if (button) Work::BannerWork::bannerPressedAction(button->getTag(), true);
}

}  // namespace GuildBanner
