// A picture drawn ahead on another thread is the picture Draw would
// have drawn, and one drawn ahead at another size or density is not used.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/pictures.h"

TEST(Pictures, APictureDrawnAheadIsTheOneDrawnWhenShown) {
  const QImage fresh = pictures::Draw("splash.inset", {121, 101}, 1).toImage();
  pictures::DrawAhead("splash.inset", {121, 101}, 1);
  EXPECT_EQ(pictures::Draw("splash.inset", {121, 101}, 1).toImage(), fresh);

  // Drawn ahead for another density: the one shown is drawn for its own.
  pictures::DrawAhead("splash.inset", {121, 101}, 2);
  const QPixmap shown = pictures::Draw("splash.inset", {121, 101}, 1);
  EXPECT_EQ(shown.size(), QSize(121, 101));
  EXPECT_EQ(shown.toImage(), fresh);

  // Photographs and animations are drawn when shown only; asking is harmless.
  pictures::DrawAhead("about.photo", {100, 100}, 1);
  pictures::DrawAhead("scan.search", {32, 32}, 1);
  EXPECT_EQ(pictures::Draw("scan.search", {32, 32}, 1, 3).size(), QSize(32, 32));
}

// A small picture asked for again at a finer density comes from the cache
// with its density, the pixels shared rather than copied for each control.
TEST(Pictures, ACachedPictureAtAFinerDensityIsSharedNotCopied) {
  const QPixmap first = pictures::Draw("glyph.bank", {40, 40}, 2);
  const QPixmap second = pictures::Draw("glyph.bank", {40, 40}, 2);
  EXPECT_EQ(first.size(), QSize(80, 80));
  EXPECT_EQ(first.devicePixelRatio(), 2.0);
  EXPECT_EQ(second.devicePixelRatio(), 2.0);
  EXPECT_EQ(first.toImage().constBits(), second.toImage().constBits());
}
