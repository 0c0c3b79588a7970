// @file A reward's picture with the frame of its card on the produce play's panels.
#pragma once

class CCSprite;

namespace ProduceItemImage {

// The item's image on `item`; on `frame` the card's frame image for a card (cardId not 0),
// else, or when the card has no frame, the placeholder "ui_dummy.png".
void show(CCSprite* item, CCSprite* frame, const char* file, int cardId);

}  // namespace ProduceItemImage
