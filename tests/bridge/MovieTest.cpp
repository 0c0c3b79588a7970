// @file Movie sprites over the movie middleware: texture planes, playback to the end, seeking,
// flip-books from a frame cache, batch nodes, and the drawn picture.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Classes/core/movie/CCMana.h"
#include "Classes/core/movie/CCManaAnimator.h"
#include "Classes/core/movie/CCManaFrameCache.h"
#include "Classes/core/movie/CCManaSprite.h"
#include "Classes/core/movie/CCManaSpriteBatchNode.h"
#include "Classes/core/movie/CCManaTexture.h"
#include "Classes/core/movie/CriGL.h"
#include "Classes/core/movie/MovieView.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/render/GLContext.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"
#include "platform/OSPluginManager.h"
#include "tests/bridge/GLFixture.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MovieRecorder.h"
#include "tests/support/SceneTest.h"

namespace {

using bridge_test::BridgeTest;
using bridge_test::GLBridgeTest;
using bridge_test::kBridge;

// Plays movies of a chosen shape through the sprite, batch node, flip-book and frame cache classes
// and checks statuses, frame numbers, geometry and pixels. movieFile registers a shape with the
// recorder; a sprite or batch node created from the returned path joins the scene, and step then
// moves the middleware and the director forward until a status or a texture is ready. The fixture
// is a template over its base, so the same set-up serves the plain bridge tests and those that
// read pixels back from a GL context.
engine::MovieSettings movie(unsigned int width, unsigned int height, unsigned int frames, bool alpha = false) {
  engine::MovieSettings settings;
  settings.width = width;
  settings.height = height;
  settings.framesPerSecond = 30;
  settings.totalFrames = frames;
  settings.alpha = alpha;
  return settings;
}

// The movie manager started and kept by the running scene, a manual clock, and movie files in the
// app's private movie folder.
template <class Base>
class MovieFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    // GTEST_SKIP in the base's SetUp returns from that function only, so the skip has to be asked
    // for here; otherwise the manager would be initialised without a context.
    if (this->IsSkipped()) return;
    m_clock = std::make_unique<testsupport::ManualClock>();
    m_movies = std::make_unique<testsupport::MovieRecorder>();
    CCMana* mana = CCMana::sharedMana();
    mana->init();
    // From here the scene holds the manager, so removing the scene's children in TearDown also
    // lets go of it.
    this->scene()->addChild(mana);
  }
  void TearDown() override {
    // Undoes SetUp from the inside out: the scene's nodes go while the recorder and the clock
    // still exist, and the base is torn down last. googletest runs this after a skipped SetUp too,
    // when both pointers are still null and their resets do nothing.
    this->scene()->removeAllChildrenWithCleanup(true);
    testsupport::resetScene();
    m_movies.reset();
    m_clock.reset();
    Base::TearDown();
  }
  // A movie file of the given shape; its full path.
  std::string movieFile(const std::string& name, const engine::MovieSettings& settings) {
    char path[256];
    cri_get_resource_path(path, sizeof path, name.c_str());
    // Movies live in the app's private folder.
    EXPECT_EQ(0u, std::string(path).find(this->m_files->writablePath() + "crimana/"));
    // These bytes say nothing about the movie. Its size, frame count and alpha come from the
    // recorder, which is keyed by the bare name and not by the full path.
    this->m_files->writable().write("crimana/" + name, "USM");
    m_movies->setMovie(name, settings);
    return path;
  }
  // One frame of the base scene: the middleware's step, then the director's frame.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The middleware goes first, so that the nodes updated in the director's frame see the
      // player state of this step and not of the one before.
      CCMana::sharedMana()->execute();
      testsupport::advanceFrames(1);
    }
  }
  // Tests done before each step, so a condition that already holds costs no step. Running out of
  // steps is not reported here: the caller has to check the condition again afterwards.
  void stepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) step();
  }

  std::unique_ptr<testsupport::ManualClock> m_clock;
  std::unique_ptr<testsupport::MovieRecorder> m_movies;
};

using MovieTest = MovieFixture<BridgeTest>;
using MovieDrawTest = MovieFixture<GLBridgeTest>;

TEST_F(MovieTest, PlanesArePowersOfTwoAndCoordinatesStopAtTheLastTexel) {
  CCManaSprite* sprite = CCManaSprite::create(movieFile("card.usm", movie(300, 200, 30)).c_str());
  scene()->addChild(sprite);
  stepUntil([sprite] { return sprite->isDrawable(); });
  ASSERT_TRUE(sprite->isDrawable());
  CCManaTexture* texture = sprite->getManaTexture();
  EXPECT_TRUE(texture->getMovieSize().equals(CCSize(300, 200)));
  // Each side is rounded up to a power of two: 300 becomes 512 and 200 becomes 256.
  EXPECT_TRUE(texture->getTextureSize().equals(CCSize(512, 256)));
  EXPECT_TRUE(sprite->getTextureSize().equals(CCSize(512, 256)));
  ManaVertex vertices[4];
  sprite->getDisplayVertices(vertices);
  // The picture fills only part of the plane, so the coordinates end at the last movie texel: (300
  // - 1) / 512 across and (200 - 1) / 256 down. Going further would let the padding show at the
  // edge.
  EXPECT_FLOAT_EQ(299.0f / 512.0f, vertices[1].u);
  EXPECT_FLOAT_EQ(199.0f / 256.0f, vertices[0].v);
  EXPECT_FLOAT_EQ(0.0f, vertices[2].v);
  // The movie was declared without alpha, so there is no A plane.
  EXPECT_EQ(nullptr, texture->getTextureA());
  EXPECT_NE(nullptr, texture->getTextureY());
}

TEST_F(MovieTest, ASpritePlaysAStandInMovieToItsEnd) {
  CCManaSprite* sprite = CCManaSprite::create(movieFile("intro.usm", movie(64, 32, 12)).c_str());
  scene()->addChild(sprite);
  // No frame has arrived yet, so the flag still has its initial value.
  EXPECT_TRUE(sprite->hasAlpha());
  stepUntil([sprite] { return sprite->getStatus() == CRIMANAPLAYER_STATUS_PLAYEND; });
  EXPECT_EQ(CRIMANAPLAYER_STATUS_PLAYEND, sprite->getStatus());
  EXPECT_TRUE(sprite->isDrawable());
  // A movie without alpha lowers the sprite's flag when its first frame arrives.
  EXPECT_FALSE(sprite->hasAlpha());
  // Frame numbers start at 0, so the last of 12 frames is 11.
  EXPECT_EQ(11u, sprite->getFrameNum());
  auto statuses = m_movies->statuses("intro.usm");
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ(CRIMANAPLAYER_STATUS_PLAYING, statuses[statuses.size() - 2]);
  EXPECT_EQ(0u, logsContaining("APP ERROR"));

  // The screen that played it learns the end through the engine notification.
  struct Listener : CCObject {
    void heard(CCObject*) { ++count; }
    int count{ 0 };
  } listener;
  // The listener lives on the stack, so it has to be removed again before the test returns.
  CCNotificationCenter::sharedNotificationCenter()->addObserver(&listener, callfuncO_selector(&Listener::heard),
                                                                "endMovie", nullptr);
  // No step runs between this call and the count, so the notification has to be posted within
  // playMovie itself.
  OSPluginManager::playMovie("intro.usm");
  CCNotificationCenter::sharedNotificationCenter()->removeObserver(&listener, "endMovie");
  EXPECT_EQ(1, listener.count);
  sprite->stopAndWaitCompletion();
}

TEST_F(MovieTest, ABrokenMovieIsRestartedAndReported) {
  CCManaSprite* sprite = CCManaSprite::create(movieFile("loop.usm", movie(32, 32, 60)).c_str());
  scene()->addChild(sprite);
  sprite->setLoop(true);
  EXPECT_TRUE(sprite->isLoop());
  stepUntil([sprite] { return sprite->isDrawable(); });
  // The error is raised only once the sprite is drawable, so that it strikes a running movie and
  // not the start-up.
  m_movies->fireError("loop.usm");
  step(2);
  // Exactly one report after two steps: the failure is logged once and not again on each update.
  EXPECT_EQ(1u, logsContaining("APP ERROR: Fail in main loop"));
  // Nothing here calls start, so reaching PLAYING again is the work of the sprite's own restart.
  stepUntil([sprite] { return sprite->getStatus() == CRIMANAPLAYER_STATUS_PLAYING; });
  EXPECT_EQ(CRIMANAPLAYER_STATUS_PLAYING, sprite->getStatus());
}

TEST_F(MovieTest, SeekingStopsNowAndRestartsOnTheNextUpdate) {
  CCManaSprite* sprite = CCManaSprite::create(movieFile("seek.usm", movie(32, 32, 90)).c_str());
  scene()->addChild(sprite);
  stepUntil([sprite] { return sprite->getStatus() == CRIMANAPLAYER_STATUS_PLAYING; });
  // Forgets the calls of the first start, so the counts below cover the seek alone.
  m_movies->clear();
  sprite->setSeekPosition(40);
  EXPECT_EQ(CRIMANAPLAYER_STATUS_STOP, sprite->getStatus());
  // The stop takes effect at once, but the position is not yet handed to the player; that and the
  // new start wait for the next step.
  EXPECT_EQ(0u, m_movies->calls().count("criManaPlayer_SetSeekPosition"));
  step();
  ASSERT_EQ(1u, m_movies->calls().count("criManaPlayer_SetSeekPosition"));
  // The recorder keeps arguments as texts; the position is the second one of the call.
  EXPECT_EQ("40", m_movies->calls().last("criManaPlayer_SetSeekPosition")->args.at(1));
  EXPECT_EQ(1u, m_movies->calls().count("criManaPlayer_Start"));
  stepUntil([sprite] { return sprite->getStatus() == CRIMANAPLAYER_STATUS_PLAYING; });
  EXPECT_EQ(CRIMANAPLAYER_STATUS_PLAYING, sprite->getStatus());
}

TEST_F(MovieTest, ASpriteWithNothingToShow) {
  CCManaSprite* sprite = CCManaSprite::create();
  EXPECT_EQ(7, sprite->getStatus());
  EXPECT_FALSE(sprite->isPaused());
  EXPECT_EQ(0u, sprite->getFrameNum());
  sprite->setShader(0);
  EXPECT_EQ(0u, sprite->getShader());
  CCManaSprite::createWithManaTexture(nullptr);
  EXPECT_EQ(1u, assertionsContaining("Create ManaSprite without Texture"));
  CCManaSpriteBatchNode::createWithManaTexture(nullptr);
  // The gap before NULL is an ideographic space. Typing an ordinary space here would make the
  // search find nothing.
  EXPECT_EQ(1u, assertionsContaining("Create ManaSpriteBatchNode with　NULL Texture"));
  // A texture without a file is not ready: its player calls are skipped and its planes are null.
  CCManaTexture* texture = CCManaTexture::create();
  EXPECT_FALSE(texture->isReady());
  EXPECT_EQ(nullptr, texture->getTextureY());
  EXPECT_FALSE(texture->updateManaTexture());
  texture->start();
  // The test holds a reference of its own to what create returned and has to give it back, ready
  // or not.
  texture->release();
  // A name of 300 characters is refused, yet create still returns an object, which is merely not
  // ready.
  std::string tooLong(300, 'm');
  CCManaTexture* refused = CCManaTexture::create(tooLong.c_str());
  EXPECT_FALSE(refused->isReady());
  refused->release();
}

TEST_F(MovieTest, AFrameCacheStopsAtTheEndOfAShortMovie) {
  CCManaFrameCache* cache = CCManaFrameCache::create(movieFile("short.usm", movie(16, 16, 5)).c_str(), 20);
  // 20 frames are asked for but the movie has 5, so the cache ends with 5, numbered 0 to 4.
  EXPECT_EQ(5u, cache->getTotalFrameCount());
  for (unsigned int i = 0; i < 5; ++i) EXPECT_EQ(static_cast<int>(i), cache->getFrame(i).frame_no_per_file);
  cache->release();

  // Set before the cache is created, because create already reads the header. The failure gives an
  // empty cache, not a null pointer.
  m_movies->failHeader("broken.usm");
  CCManaFrameCache* broken = CCManaFrameCache::create(movieFile("broken.usm", movie(16, 16, 5)).c_str(), 8);
  EXPECT_EQ(0u, broken->getTotalFrameCount());
  broken->release();

  CCManaFrameCache* none = CCManaFrameCache::create(nullptr, 4);
  EXPECT_EQ(0u, none->getTotalFrameCount());
  EXPECT_EQ(1u, assertionsContaining("Initialize CCManaFrameCache with File Path"));
  none->release();
}

TEST_F(MovieTest, AReversedFlipBookShowsItsFirstFramePastTheEnd) {
  CCManaFrameCache* cache = CCManaFrameCache::create(movieFile("book.usm", movie(32, 16, 8)).c_str(), 8);
  ASSERT_EQ(8u, cache->getTotalFrameCount());
  // A first frame above the last one plays backwards with both ends included: 5 to 2 gives the 4
  // frames 5, 4, 3, 2.
  CCManaAnimator* animator = CCManaAnimator::createWithFrameCache(cache, 5, 2, 0.1f, false);
  ASSERT_NE(nullptr, animator);
  ASSERT_EQ(4u, animator->getFrameCount());
  for (unsigned int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<int>(5 - i), animator->getFrame(i).frame_no_per_file);
  // The cache holds frames 0 to 7, so an end at 8 is out of range and no animator is made.
  EXPECT_EQ(nullptr, CCManaAnimator::createWithFrameCache(cache, 2, 8, 0.1f, false));
  cache->release();  // the animator keeps it

  CCManaSprite* sprite = CCManaSprite::create();
  scene()->addChild(sprite);
  sprite->runAnimation(animator);
  EXPECT_EQ(CCManaSprite::kModeAnimator, sprite->getMode());
  EXPECT_TRUE(sprite->isDrawable());
  EXPECT_TRUE(sprite->getMovieSize().equals(CCSize(32, 16)));
  // At 0.1 seconds a frame, 0.25 falls in the middle of index 2. Stopping halfway keeps float
  // rounding from choosing the neighbouring frame.
  testsupport::advanceSeconds(0.25f);
  EXPECT_EQ(2u, sprite->getAnimationFrame());
  // The total is now 0.45 seconds, past the 0.4 that four frames last, so the index is 0 again,
  // which is movie frame 5.
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(0u, sprite->getAnimationFrame());
  sprite->pause(true);
  EXPECT_TRUE(sprite->isPaused());
  // start rewinds: the 0.45 seconds already played are dropped.
  sprite->start();
  EXPECT_FLOAT_EQ(0.0f, sprite->getAnimationTime());
}

TEST_F(MovieTest, ABatchNodeWritesItsVisibleSprites) {
  CCManaSpriteBatchNode* batch = CCManaSpriteBatchNode::create(movieFile("batch.usm", movie(32, 32, 30)).c_str());
  CCManaSprite* first = CCManaSprite::create();
  CCManaSprite* second = CCManaSprite::create();
  // Adding a sprite that has no movie of its own switches it to batch mode; its size and status
  // then come from the batch node.
  batch->addManaSprite(first);
  batch->addManaSprite(second);
  scene()->addChild(batch);
  EXPECT_EQ(CCManaSprite::kModeBatch, first->getMode());
  stepUntil([batch] { return batch->areTexturesBuilt(); });
  ASSERT_TRUE(batch->areTexturesBuilt());
  EXPECT_TRUE(first->getMovieSize().equals(CCSize(32, 32)));
  EXPECT_FALSE(batch->hasAlpha());
  step();
  EXPECT_EQ(2u, batch->getDrawnSpriteCount());
  // A hidden sprite stays in the batch but is left out of the vertices, so the count falls from 2
  // to 1.
  second->setVisible(false);
  step();
  EXPECT_EQ(1u, batch->getDrawnSpriteCount());
  EXPECT_EQ(batch->getStatus(), first->getStatus());
  batch->setLoop(true);
  EXPECT_TRUE(batch->isLoop());
}

TEST_F(MovieTest, TheMovieViewCallsTheActivity) {
  // The view first asks the bridge class for the activity, then calls showMovieView on the object
  // it got, so both methods have to be registered.
  m_java->onStatic(kBridge, "getJavaActivity", "()Ljava/lang/Object;",
                   engine::JavaValue::object("org/zelvoth/app/Main"));
  m_java->onInstance("org/zelvoth/app/Main", "showMovieView", "(Ljava/lang/String;Ljava/lang/String;)V");
  MovieView view;
  EXPECT_TRUE(view.init());
  view.showMovieView("/movies/op.mp4", "skip");
  auto calls = argumentsOf("showMovieView");
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ("/movies/op.mp4", calls[0][0].asString());
  // This method is left unregistered on the activity: the call is skipped and leaves one log line.
  view.removeMovieView();
  EXPECT_EQ(1u, logsContaining("jni:removeMovieViewが存在しない"));
}

TEST_F(MovieDrawTest, ASpriteDrawsItsMovieInTheGLContext) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  // Frame and design size are equal, so one scene point is one pixel and positions can be used
  // directly in readPixels.
  view->setFrameSize(64, 64);
  view->setDesignResolutionSize(64, 64, kResolutionShowAll);
  ASSERT_NE(0u, CCMana::sharedMana()->getDefaultShaderRGB());
  CCManaSprite* sprite = CCManaSprite::create(movieFile("draw.usm", movie(32, 32, 60)).c_str());
  sprite->setPosition(CCPoint(32, 32));
  scene()->addChild(sprite);
  stepUntil([sprite] { return sprite->isDrawable(); });
  step(2);
  // The stand-in's frames are grey (a luminance ramp, neutral chroma) over the black clear colour.
  std::vector<unsigned char> centre = engine::GLContext::readPixels(32, 32, 1, 1);
  ASSERT_EQ(4u, centre.size());
  EXPECT_GT(centre[0], 10);
  // Neutral chroma makes red, green and blue equal; the margin of 3 leaves room for rounding in
  // the colour conversion.
  EXPECT_NEAR(centre[0], centre[1], 3);
  EXPECT_NEAR(centre[0], centre[2], 3);
  std::vector<unsigned char> corner = engine::GLContext::readPixels(2, 2, 1, 1);
  EXPECT_EQ(0, corner[0]);
  EXPECT_EQ(GL_NO_ERROR, glGetError());
}

TEST_F(MovieDrawTest, ABatchNodeDrawsOnlyItsVisibleSprites) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  view->setFrameSize(64, 64);
  view->setDesignResolutionSize(64, 64, kResolutionShowAll);
  CCManaSpriteBatchNode* batch = CCManaSpriteBatchNode::create(movieFile("pair.usm", movie(32, 32, 60)).c_str());
  CCManaSprite* shown = CCManaSprite::create();
  CCManaSprite* hidden = CCManaSprite::create();
  // The positions are 32 apart on both axes, so two 32 pixel pictures do not overlap and each
  // pixel read below belongs to one sprite.
  shown->setPosition(CCPoint(16, 16));
  hidden->setPosition(CCPoint(48, 48));
  hidden->setVisible(false);
  batch->addManaSprite(shown);
  batch->addManaSprite(hidden);
  scene()->addChild(batch);
  stepUntil([batch] { return batch->areTexturesBuilt(); });
  step(2);
  ASSERT_EQ(1u, batch->getDrawnSpriteCount());
  std::vector<unsigned char> drawn = engine::GLContext::readPixels(16, 16, 1, 1);
  ASSERT_EQ(4u, drawn.size());
  EXPECT_GT(drawn[0], 10);
  // Still the clear colour, where the hidden sprite would have been.
  EXPECT_EQ(0, engine::GLContext::readPixels(48, 48, 1, 1)[0]);
  EXPECT_EQ(GL_NO_ERROR, glGetError());
}

TEST_F(MovieDrawTest, ABatchNodeOutlivingTheManagerLeavesTheDefaultShaderAlone) {
  CCManaSpriteBatchNode* batch = CCManaSpriteBatchNode::create(movieFile("late.usm", movie(32, 32, 60)).c_str());
  // Keeps the node alive after the scene has dropped it.
  batch->retain();
  scene()->addChild(batch);
  ASSERT_EQ(GL_NO_ERROR, glGetError());
  // The scene goes with the manager first; the batch node is released after it.
  CCAutoreleasePool::getInstance()->clear();
  scene()->removeAllChildrenWithCleanup(true);
  ASSERT_EQ(nullptr, CCMana::currentMana());
  // glDeleteProgram on a name that no longer exists raises GL_INVALID_VALUE, so deleting the
  // manager's program again would show in glGetError.
  batch->release();
  EXPECT_EQ(GL_NO_ERROR, glGetError()) << "the manager's default program is not deleted a second time";
}

}  // namespace
