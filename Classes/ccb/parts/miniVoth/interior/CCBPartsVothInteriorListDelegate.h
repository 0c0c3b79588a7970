// @file What the interior shop or owned list reports to the interior menu.
#pragma once

class CCBPartsVothInteriorListDelegate {
 public:
  virtual ~CCBPartsVothInteriorListDelegate() = default;
  // A purchase succeeded; `placed`: the interior did not go to the present box.
  virtual void buyShopInterior(bool placed) = 0;
  // A stored copy is to be placed (the hand-over record holds it).
  virtual void selectAddInterior() = 0;
  // An article is to be tried in the room (the hand-over record holds it).
  virtual void selectShopInteriorSetting() = 0;
  virtual void cancelInterior() = 0;
};
