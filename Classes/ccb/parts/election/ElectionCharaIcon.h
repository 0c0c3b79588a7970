// @file The election's student icon: the attribute frame, the face and the election frame over it.
#pragma once

class CCBPartsSSCharaIcon;
class CCNode;

namespace ElectionCharaIcon {

constexpr const char* kFrameOverlay = "ui_sousenkyo_charaframe_001.png";
constexpr int kDefaultFace = 1;
constexpr int kDefaultCostume = 1;
// The tag of the frame overlay among the icon's children.
constexpr int kOverlayTag = 31;

// "ui_common_chara_bg_rose.png", "…_lily.png" and "…_sun.png" for attributes 1 to 3; null otherwise.
const char* attributeFrame(int attribute);

// The student's icon with the face; the student's attribute picks the frame behind it. A
// student without a master row gets an empty icon (logged).
CCBPartsSSCharaIcon* create(int characterId, int faceType = kDefaultFace);

// Replaces the children of `holder` by the student's icon, centred; answers the icon.
CCBPartsSSCharaIcon* placeIn(CCNode* holder, int characterId, int faceType = kDefaultFace);

}  // namespace ElectionCharaIcon
