#include "glyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QPen pen(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintGlyph(QPainter& p, Glyph glyph, qreal s)
{
    const qreal u = s / 24.0;  // drawn on a 24-unit grid
    p.scale(u, u);
    switch (glyph) {
    case Glyph::Enter:  // a green tick
        p.setPen(pen(QColor(0x1e, 0x8e, 0x3e), 3.5));
        p.drawPolyline(QPolygonF({QPointF(4, 13), QPointF(10, 19), QPointF(20, 5)}));
        break;
    case Glyph::Exit:  // a door with an arrow leaving it
        p.setPen(pen(QColor(0x60, 0x60, 0x60), 2));
        p.drawRect(QRectF(3, 3, 11, 18));
        p.setPen(pen(QColor(0xc6, 0x28, 0x28), 2.5));
        p.drawLine(QPointF(9, 12), QPointF(21, 12));
        p.drawPolyline(QPolygonF({QPointF(17, 8), QPointF(21, 12), QPointF(17, 16)}));
        break;
    case Glyph::Print:  // a printer with a sheet
        p.setPen(pen(QColor(0x33, 0x33, 0x33), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.setBrush(QColor(0x5b, 0x6b, 0x7d));
        p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 15, 10, 7));
        p.drawLine(QPointF(9, 18), QPointF(15, 18));
        break;
    case Glyph::Clock:
        p.setPen(pen(QColor(0x1f, 0x4e, 0x8c), 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawLine(QPointF(12, 12), QPointF(12, 6.5));
        p.drawLine(QPointF(12, 12), QPointF(16, 14));
        break;
    case Glyph::Sheet:  // a green grid
        p.setPen(pen(QColor(0x1d, 0x6f, 0x42), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 4, 18, 16));
        p.fillRect(QRectF(3, 4, 18, 4), QColor(0x1d, 0x6f, 0x42));
        for (qreal y : {12.0, 16.0})
            p.drawLine(QPointF(3, y), QPointF(21, y));
        for (qreal x : {9.0, 15.0})
            p.drawLine(QPointF(x, 8), QPointF(x, 20));
        break;
    case Glyph::Money:  // two coins
        p.setPen(pen(QColor(0x8a, 0x6d, 0x00), 1.5));
        p.setBrush(QColor(0xf2, 0xc2, 0x2e));
        p.drawEllipse(QRectF(2, 8, 13, 13));
        p.drawEllipse(QRectF(9, 3, 13, 13));
        p.drawLine(QPointF(15.5, 6.5), QPointF(15.5, 12.5));
        break;
    case Glyph::Receipt:  // a slip with lines and a torn bottom
        p.setPen(pen(QColor(0x33, 0x33, 0x33), 1.5));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(19, 2), QPointF(19, 21), QPointF(16.5, 19), QPointF(14, 21),
                                 QPointF(11.5, 19), QPointF(9, 21), QPointF(7, 19), QPointF(5, 21)}));
        for (qreal y : {6.0, 10.0, 14.0})
            p.drawLine(QPointF(8, y), QPointF(16, y));
        break;
    }
}

}  // namespace

QIcon DrawGlyph(Glyph glyph, int size)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(size * scale, size * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        paintGlyph(p, glyph, size * scale);
        p.end();
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap DrawExitPicture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, size - 4, size - 4);
    QRadialGradient fill(r.center() - QPointF(size / 6.0, size / 6.0), size * 0.7);
    fill.setColorAt(0, QColor(0xf2, 0x6b, 0x5b));
    fill.setColorAt(1, QColor(0xa3, 0x1d, 0x1d));
    p.setPen(QPen(QColor(0xe0, 0xe0, 0xe0), 2));
    p.setBrush(fill);
    p.drawEllipse(r);
    // the power sign
    const qreal c = size / 2.0, rad = size * 0.22;
    p.setPen(pen(Qt::white, size / 12.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c - rad, c - rad + 2, 2 * rad, 2 * rad), 120 * 16, 300 * 16);
    p.drawLine(QPointF(c, c - rad - 2), QPointF(c, c));
    return pixmap;
}

QIcon DrawAppIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        paintGlyph(p, Glyph::Receipt, size);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
