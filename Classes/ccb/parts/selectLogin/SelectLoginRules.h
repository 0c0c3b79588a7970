// @file The student choice's rules without a scene: page building, paging, the random jumps and delays, image names.
#pragma once

#include <array>
#include <string>

// Pure functions of the selection and detail pages; the random draws come from the seeded
// random source.
class SelectLoginRules {
 public:
  static constexpr int kFramesPerPage = 4;
  static constexpr float kFaceDelayStep = 0.35f;
  static constexpr float kActionWaitBase = 4.5f;
  static constexpr int kActionWaitSpread = 150;
  static constexpr int kSwipePrevious = 0;
  static constexpr int kSwipeNext = 1;

  // The last page of `count` choices, four a page (0 for one to four choices, and for none).
  static int lastPage(int count);
  static int pageOf(int index) { return index < 0 ? 0 : index / kFramesPerPage; }
  // The frames a page shows: four, except the last page, which shows the rest (four when even).
  static int framesOnPage(int count, int page);
  // The page or index after a swipe of `type`: next wraps to 0 after `last`, previous wraps to `last`.
  static int steppedIndex(int current, int last, int type);
  // A gesture's direction 0 (the finger moved right) is "previous", any other "next".
  static int swipeTypeOfDirection(int direction) { return direction == 0 ? kSwipePrevious : kSwipeNext; }
  // The left arrow (tag 1) is "previous", every other tag "next".
  static int swipeTypeOfArrowTag(int tag) { return tag == 1 ? kSwipePrevious : kSwipeNext; }

  // The numbers 1 to 4 shuffled: for each position j of the first three and each later position
  // k, the two are swapped when a random draw is odd.
  static std::array<int, kFramesPerPage> frameDelayOrder();
  // The face delay of a frame's shuffled number: d × 0.35 s, none (0) for 1.
  static float faceDelay(int shuffled) { return shuffled > 1 ? shuffled * kFaceDelayStep : 0.0f; }
  // The wait before the next random jump: 4.5 to 5.99 s.
  static float randomActionWait();
  // The frame of a random jump, 0 to 3.
  static int randomActionFrame();

  // The frame background of a student's attribute: 1 rose, 2 lily, any other sunflower.
  static const char* frameBackground(int attribute);
  static std::string frameImage(int characterId);
  static std::string nameImage(int characterId);
  static std::string castNameImage(int characterId);
};
