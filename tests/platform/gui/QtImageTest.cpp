// Images shown through Qt: the QImage uses the image's own pixels, in either pixel order.

#include "platform/gui/QtImage.h"

#include "platform/gui/Bitmap.h"
#include "tests/platform/gui/PixelTestUtil.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace PixelTest;

TEST(QtImage, WrapsThePixelsWithoutCopyingInEitherOrder)
{
    for (const TPixelOrder Order : {TPixelOrder::Xrgb32, TPixelOrder::Rgba8}) {
        TBitmap B(5, 3, Order);
        Fill(B, RGBColor(0x12, 0x34, 0x56));
        B.Canvas().SetPixel(4, 2, clBtnShadow);
        const QImage Q = AsQImage(B.Image());
        EXPECT_EQ(Q.constBits(), reinterpret_cast<const uchar*>(B.Image().Bits()));
        EXPECT_EQ(Q.size(), QSize(5, 3));
        EXPECT_EQ(Q.pixel(0, 0), 0xFF123456u);
        EXPECT_EQ(Q.pixel(4, 2), 0xFFA0A0A0u);
        EXPECT_TRUE(AsQImage(TImage()).isNull());
    }
}

// Drawing on the writable wrapper draws on the image; writing to a read-only one detaches it.
TEST(QtImage, WritableAndReadOnlyWrappers)
{
    TBitmap B(4, 4, TPixelOrder::Rgba8);
    Fill(B, clWhite);
    {
        QImage Q = AsQImage(B.Canvas().Image());
        QPainter(&Q).fillRect(1, 1, 2, 2, QColor(0xFF, 0, 0));
    }
    EXPECT_EQ(PixelsOf(B, clRed), (TPixelSet{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
    QImage ReadOnly = AsQImage(B.Image());
    ReadOnly.setPixel(0, 0, 0xFF0000FFu);
    EXPECT_EQ(ReadOnly.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(B.Canvas().Pixel(0, 0), clWhite);
}
