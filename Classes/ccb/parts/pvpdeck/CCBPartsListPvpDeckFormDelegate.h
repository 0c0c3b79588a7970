// @file What the paged deck list tells the party screen.
#pragma once

#include <string>

class CCControlButton;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

class CCBPartsListPvpDeckFormDelegate {
 public:
  virtual ~CCBPartsListPvpDeckFormDelegate() = default;
  virtual void onDeckAutoFormPicker(CCControlButton* /*button*/) {}
  virtual void updateDeckName(int /*deckNo*/, const std::string& /*name*/) {}
  virtual void pressedThumbnailTap(int /*formation*/, int /*deckNo*/, int /*group*/) {}
  virtual void pressedThumbnailLongTag(int /*formation*/, const std::string& /*userCardId*/) {}
};

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
