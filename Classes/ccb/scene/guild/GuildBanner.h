// @file The guild screens' banner: the first enabled banner of the guild's installation type
// whose image has been downloaded, as a button.
#pragma once

#include "engine/ui/CCControlButton.h"

namespace GuildBanner {

constexpr int kInstallationType = 12;
constexpr float kWidth = 320;
constexpr float kHeight = 80;

// A button with the banner image as its nine-slice background at the image's own size, tagged
// with the banner id, calling `handler` of `target` on touch-up-inside; null when no enabled
// banner of the type has its image.
CCControlButton* firstButton(CCObject* target, SEL_CCControlHandler handler);

// Runs the banner's action for the pressed button's tag.
void pressed(CCNode* button);

}  // namespace GuildBanner
