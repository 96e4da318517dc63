/*
 * Draws the button pictures and the window icon with QPainter. Each function hands a drawing
 * routine to Paint, which prepares a transparent pixmap and runs the routine on it. Pens come from
 * Outline, so the strokes share their round ends and corners. As pixmaps are involved, the
 * functions may be called only once the Qt application object exists.
 */
#include "app/Glyphs.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

// The coordinates in the button pictures are written for a 16 by 16 grid and do not scale, so
// another size here needs the shapes redrawn.
constexpr int GlyphSize = 16;

QPixmap Paint(int Size, const std::function<void(QPainter&)>& Draw)
{
    QPixmap Pixmap(Size, Size);
    // A new QPixmap has undefined contents, so it is cleared before anything is drawn.
    // Transparency lets the button's own background show around the shape.
    Pixmap.fill(Qt::transparent);
    QPainter P(&Pixmap);
    P.setRenderHint(QPainter::Antialiasing);
    Draw(P);
    return Pixmap;
}

QPen Outline(const QColor& Color, qreal Width = 1.2)
{
    return QPen(Color, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

QPixmap ExitGlyph()
{
    // An open door with an arrow leaving through it.
    return Paint(GlyphSize, [](QPainter& P) {
        P.setPen(Outline(QColor(90, 60, 30)));
        P.setBrush(QColor(205, 150, 90));
        P.drawRect(QRectF(2.5, 1.5, 7, 13));
        P.setBrush(QColor(120, 80, 40));
        P.drawEllipse(QPointF(8, 8.5), 0.8, 0.8);
        // The arrow comes after the door and its knob so that it lies on top of them.
        P.setPen(Outline(QColor(180, 20, 20), 2));
        P.drawLine(QPointF(7, 8), QPointF(14, 8));
        P.drawLine(QPointF(11.5, 5), QPointF(14.5, 8));
        P.drawLine(QPointF(11.5, 11), QPointF(14.5, 8));
    });
}

QPixmap NextGlyph()
{
    // A green arrow pointing right.
    return Paint(GlyphSize, [](QPainter& P) {
        // The outline is symmetrical about y = 8: the shaft runs from 5.5 to 10.5 and the head
        // from 2 to 14.
        QPainterPath Arrow;
        Arrow.moveTo(1.5, 5.5);
        Arrow.lineTo(8.5, 5.5);
        Arrow.lineTo(8.5, 2);
        Arrow.lineTo(14.5, 8);
        Arrow.lineTo(8.5, 14);
        Arrow.lineTo(8.5, 10.5);
        Arrow.lineTo(1.5, 10.5);
        Arrow.closeSubpath();
        P.setPen(Outline(QColor(20, 100, 20)));
        P.setBrush(QColor(70, 180, 70));
        P.drawPath(Arrow);
    });
}

QPixmap ResetGlyph()
{
    // A circular arrow turning back to its start.
    return Paint(GlyphSize, [](QPainter& P) {
        P.setPen(Outline(QColor(30, 70, 160), 2.2));
        P.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The arc starts at 110 degrees and runs 290, ending at 400, that is 40, which leaves a
        // gap of 70 degrees at the top. The arrowhead sits near the starting end.
        P.drawArc(QRectF(2.5, 2.5, 11, 11), 110 * 16, 290 * 16);
        QPainterPath Head;
        Head.moveTo(1.5, 1.5);
        Head.lineTo(7.5, 1.0);
        Head.lineTo(4.0, 6.5);
        Head.closeSubpath();
        P.setPen(Outline(QColor(30, 70, 160), 1));
        P.setBrush(QColor(30, 70, 160));
        P.drawPath(Head);
    });
}

QPixmap AboutGlyph()
{
    // A lower-case i in a blue disc.
    return Paint(GlyphSize, [](QPainter& P) {
        P.setPen(Outline(QColor(20, 50, 140)));
        P.setBrush(QColor(60, 110, 210));
        P.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        // Without a pen the dot and the stem keep exactly the sizes given; an outline would
        // thicken them.
        P.setPen(Qt::NoPen);
        P.setBrush(Qt::white);
        P.drawEllipse(QPointF(8, 4.8), 1.3, 1.3);
        P.drawRect(QRectF(6.9, 7, 2.2, 5.5));
    });
}

QPixmap OkGlyph()
{
    // A green check mark.
    return Paint(GlyphSize, [](QPainter& P) {
        P.setPen(Outline(QColor(20, 130, 20), 2.6));
        // Both strokes meet at (6.5, 12.5), where the pen's round ends close the corner.
        P.drawLine(QPointF(2.5, 8.5), QPointF(6.5, 12.5));
        P.drawLine(QPointF(6.5, 12.5), QPointF(13.5, 3.5));
    });
}

const QIcon& AppIcon()
{
    static const QIcon Icon(Paint(64, [](QPainter& P) {
        // Three faces of a cube seen from above and the front.
        const QPointF Top[] = {{32, 6}, {58, 19}, {32, 32}, {6, 19}};
        // The three faces share the corner (32, 32) and meet along common edges, so moving one
        // corner means changing it in each face that uses it.
        const QPointF Left[] = {{6, 19}, {32, 32}, {32, 60}, {6, 46}};
        const QPointF Right[] = {{32, 32}, {58, 19}, {58, 46}, {32, 60}};
        P.setPen(Outline(QColor(64, 64, 64), 1.5));
        P.setBrush(QColor(238, 238, 238));
        P.drawPolygon(Top, 4);
        P.setBrush(QColor(208, 208, 208));
        P.drawPolygon(Left, 4);
        P.setBrush(QColor(222, 222, 222));
        P.drawPolygon(Right, 4);
        // A crescent of points and the first principal axis through it.
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(0, 0, 255));
        const QPointF Cloud[] = {{14, 40}, {18, 36}, {22, 37}, {24, 32}, {29, 31}, {31, 27},
                                 {36, 28}, {39, 24}, {43, 25}, {46, 21}, {50, 22}, {27, 35},
                                 {34, 31}, {41, 28}, {20, 41}, {47, 26}};
        for (const QPointF& Point : Cloud)
            P.drawEllipse(Point, 1.8, 1.8);
        // The axis is drawn last so that it crosses over the points.
        P.setPen(Outline(QColor(255, 0, 0), 2.5));
        P.drawLine(QPointF(10, 44), QPointF(54, 18));
    }));
    return Icon;
}
