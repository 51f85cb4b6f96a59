/*
 * Draws the program's tree and button icons with QPainter onto transparent 16-pixel pixmaps. Draw
 * paints one tree picture chosen by index, and Pict draws all eleven once into a static cache. The
 * add buttons paint a green plus over a tree picture, while delete and save draw their own marks.
 */
#include "gui/qt/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace icons {
namespace {

// The side of every pixmap in pixels; all drawing coordinates below assume it.
constexpr int kSize = 16;

QPixmap Blank() {
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap's contents are undefined, so this fill gives the transparent background.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// An open folder draws a taller back from y 4 and a slanted lid over it in the full colour; a
// closed one draws one body in the full colour under the darker tab.
void DrawFolder(QPainter &p, QColor body, bool open) {
    p.setPen(body.darker(160));
    p.setBrush(body.darker(115));
    p.drawRect(1, 3, 6, 2);  // tab
    if (open) {
        p.drawRect(1, 4, 12, 9);
        p.setBrush(body);
        QPainterPath lid;
        lid.moveTo(3.5, 7.5);
        lid.lineTo(15.5, 7.5);
        lid.lineTo(13.5, 13.5);
        lid.lineTo(1.5, 13.5);
        lid.closeSubpath();
        p.drawPath(lid);
    } else {
        p.setBrush(body);
        p.drawRect(1, 5, 14, 8);
    }
}

void DrawPerson(QPainter &p, QPointF at, QColor color) {
    p.setPen(color.darker(170));
    p.setBrush(color);
    // The head's box starts 2.5 left of at, so at is the top centre of a 5-wide head; the 10-wide
    // body is centred on the same x, 6 lower.
    p.drawEllipse(at + QPointF(-2.5, 0), 5, 5);
    p.drawRoundedRect(QRectF(at.x() - 5, at.y() + 6, 10, 7), 3, 3);
}

void DrawObject(QPainter &p) {
    p.setPen(QColor(0x50, 0x50, 0x50));
    p.setBrush(QColor(0xD8, 0xD8, 0xD8));
    p.drawRect(2, 2, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xB0, 0x00));
    QPainterPath bolt;  // a lightning bolt on the cabinet
    bolt.moveTo(9, 3);
    bolt.lineTo(5, 9);
    bolt.lineTo(8, 9);
    bolt.lineTo(6, 13);
    bolt.lineTo(11, 7);
    bolt.lineTo(8, 7);
    bolt.closeSubpath();
    p.drawPath(bolt);
}

QPixmap Draw(int index) {
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor yellow(0xF5, 0xD0, 0x60);
    const QColor blue(0x7F, 0xB2, 0xE8);
    // Indices 2, 3, 5 and 6, and any outside 0..10, match no case and leave the pixmap blank.
    switch (index) {
        case 0:
            DrawFolder(p, yellow, false);
            break;
        case 1:
            DrawFolder(p, yellow, true);
            break;
        case 4:
            DrawPerson(p, {8, 1.5}, QColor(0x6C, 0xA0, 0x5A));
            break;
        case 7:
            DrawObject(p);
            break;
        case 8:
            DrawFolder(p, blue, false);
            break;
        case 9:
            DrawFolder(p, blue, true);
            break;
        case 10:
            DrawPerson(p, {5, 1.5}, QColor(0xC0, 0x80, 0x40));
            // The right person sits one pixel lower and is drawn second, so it overlaps the left
            // one.
            DrawPerson(p, {11, 2.5}, QColor(0xE0, 0xA0, 0x50));
            break;
        default:
            break;
    }
    return pixmap;
}

// A base picture with a small green plus in its lower right corner.
QIcon WithPlus(int baseIndex) {
    QPixmap pixmap = Draw(baseIndex);
    QPainter p(&pixmap);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x90, 0x20));
    // The bars cross at 11..13 in the lower right. This painter has no antialiasing hint, so the
    // bars keep sharp edges.
    p.drawRect(11, 8, 2, 8);
    p.drawRect(8, 11, 8, 2);
    return QIcon(pixmap);
}

}  // namespace

QIcon Pict(int index) {
    // Drawn once, on the first call; later calls return the cached icons.
    static const std::array<QIcon, 11> cache = [] {
        std::array<QIcon, 11> all;
        for (int i = 0; i < 11; ++i)
            all[static_cast<std::size_t>(i)] = QIcon(Draw(i));
        return all;
    }();
    // A negative or too large index gives a null QIcon instead of reading outside the array.
    return index >= 0 && index < 11 ? cache[static_cast<std::size_t>(index)] : QIcon();
}

QIcon AddFolder() {
    return WithPlus(0);
}
QIcon AddPerson() {
    return WithPlus(4);
}
QIcon AddBrigade() {
    return WithPlus(10);
}
QIcon AddObject() {
    return WithPlus(7);
}

QIcon DeleteSelected() {
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(4, 4, 12, 12);
    p.drawLine(12, 4, 4, 12);
    return QIcon(pixmap);
}

QIcon SaveChanges() {
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x80, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{3, 8.5}, {6.5, 12}, {13, 4}}));
    return QIcon(pixmap);
}

}  // namespace icons
