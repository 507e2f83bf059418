/*
 * Checks that PaintResource draws each resource at the size asked with a good share of it covered.
 * It also checks that the two trefoils differ, that an unhandled id or an empty size gives a null
 * pixmap, and that ProgramIcon holds several sizes. Each test first makes sure a Qt application
 * exists.
 */
#include "platform/qt/resource_painter.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/window_probe.h"
#include "platform/resources.h"

namespace platform {
namespace {

// Share of the pixels that are not transparent.
double CoveredShare(const QPixmap& pixmap) {
  QImage image = pixmap.toImage();
  int covered = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) covered += qAlpha(image.pixel(x, y)) > 0;
  // Counts pixels with any alpha. In a 60 by 40 pixmap, a square drawing can cover at most 1600 of
  // the 2400 pixels, or 0.67, so the 0.2 threshold asks for more than 480 covered pixels.
  return static_cast<double>(covered) / (image.width() * image.height());
}

TEST(ResourcePainterTest, EveryResourceIsDrawnAtTheSizeAsked) {
  EnsureQtApplication();
  for (int id : {kProgramIcon, kDecorationBitmap, kBannerBitmap, kStopSignBitmap, kPadlockBitmap,
                 kTrefoilBitmap, kCrossedTrefoilBitmap}) {
    SCOPED_TRACE(id);
    QPixmap pixmap = PaintResource(id, QSize(60, 40));
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.size(), QSize(60, 40));
    EXPECT_GT(CoveredShare(pixmap), 0.2);
  }
}

TEST(ResourcePainterTest, TheTwoTrefoilsDiffer) {
  EnsureQtApplication();
  EXPECT_NE(PaintResource(kTrefoilBitmap, QSize(32, 32)).toImage(),
            PaintResource(kCrossedTrefoilBitmap, QSize(32, 32)).toImage());
}

TEST(ResourcePainterTest, AnUnknownIdOrAnEmptySizeDrawsNothing) {
  EnsureQtApplication();
  EXPECT_TRUE(PaintResource(999, QSize(32, 32)).isNull());
  EXPECT_TRUE(PaintResource(kTrefoilBitmap, QSize(0, 0)).isNull());
}

TEST(ResourcePainterTest, TheProgramIconComesInTheDesktopsSizes) {
  EnsureQtApplication();
  QIcon icon = ProgramIcon();
  EXPECT_FALSE(icon.isNull());
  EXPECT_GE(icon.availableSizes().size(), 4);
}

}  // namespace
}  // namespace platform
