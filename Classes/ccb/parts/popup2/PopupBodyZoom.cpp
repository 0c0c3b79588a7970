// @file The zooms of the light popups' bodies.
#include "Classes/ccb/parts/popup2/PopupBodyZoom.h"

#include "engine/actions/CCActionInterval.h"
#include "engine/scene/CCNode.h"

namespace PopupBodyZoom {

// Each zoom sets its start scale at once and runs the caller's end action last in the sequence;
// the body must not be null.
void show(CCNode* body, CCFiniteTimeAction* end) {
  body->setScale(0);
  body->runAction(CCSequence::create(CCScaleTo::create(kShowStepTime, kOvershootScale),
                                     CCScaleTo::create(kShowStepTime, 1.0f), end, nullptr));
}

void close(CCNode* body, CCFiniteTimeAction* end) {
  // A resting body jumps from 1.0 to 1.025 before it shrinks.
  body->setScale(kOvershootScale);
  body->runAction(CCSequence::create(CCScaleTo::create(kCloseTime, 0), end, nullptr));
}

}  // namespace PopupBodyZoom
