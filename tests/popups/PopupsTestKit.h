// @file The popup-parts test fixture: a running scene, layouts and images in a sandbox, sounds and player data.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/db/DBTypes.h"
#include "data/master/TableLayout.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TempDir.h"

class CCNode;
class CCScene;

namespace popupstest {

// Layouts of the parts, as their layout files hold them (members to the document root).
namespace layouts {
testsupport::LayoutNode label(const std::string& member, float x = 0, float y = 0);
testsupport::LayoutNode sprite(const std::string& member, float x = 0, float y = 0);
testsupport::LayoutNode node(const std::string& member, float x = 0, float y = 0);
// A 40 × 40 control button calling "pressed:" on touch-up.
testsupport::LayoutNode controlButton(const std::string& member, int tag, float x, float y);

// `nameClass` is the class of "ccbNameLabel" (a label; another class to provoke a binding error).
testsupport::LayoutNode popupCell(const std::string& nameClass = "CCLabelTTF");
// A wrapping label of the given width.
testsupport::LayoutNode popupContainer(float labelWidth);
testsupport::LayoutNode popupButton(bool secondLabel);
testsupport::LayoutNode confirm(const std::string& checkBoxClass = "CCControlButton");
testsupport::LayoutNode commonGet();
// The card tile "CCBPartsThumb" with its card art.
testsupport::LayoutNode partsThumb();
// A card tile of the class (60 × 60) with every mark: plate, art, leader, position, special,
// protect, status line, selection number, add plate and grey-out (and the party number of
// "CCBPartsDeckThumb").
testsupport::LayoutNode markedTile(const std::string& className = "CCBPartsThumb");
testsupport::LayoutNode rewardGet();
}  // namespace layouts

// Writes "<name>.ccbi" into the folder.
void writeLayoutTo(const testsupport::TempDir& folder, const std::string& name, const testsupport::LayoutNode& root);
// A plain PNG picture of the size in the folder.
void writeImageTo(const testsupport::TempDir& folder, const std::string& name, int width, int height);

class PopupsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  CCScene* scene() const { return m_scene; }

  // Writes "<name>.ccbi" into the packaged files.
  void writeLayout(const std::string& name, const testsupport::LayoutNode& root) const;
  // A plain PNG picture of the size in the packaged files.
  void writeImage(const std::string& name, int width = 20, int height = 10) const;

  // Sound effect file names played so far.
  std::vector<std::string> effects() const;
  void clearEffects() { m_sound->clear(); }
  static size_t logLinesContaining(const std::string& text);
  static size_t bindingErrors();

  // The master-database table of a row layout (every column untyped), and a row of it.
  static void createTable(const Data::TableLayout& layout);
  static void insertRow(const std::string& table, const Data::STRMAP& values);

  testsupport::ScopedFileSandbox m_files;
  std::unique_ptr<testsupport::SoundRecorder> m_sound;

 private:
  testsupport::TempDir m_databases { "popups-db" };
  CCScene* m_scene { nullptr };
};

}  // namespace popupstest
