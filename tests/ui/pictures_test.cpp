// A picture drawn ahead on a thread of its own is the picture Draw would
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
