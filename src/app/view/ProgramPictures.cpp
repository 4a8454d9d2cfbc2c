/*
 * Draws pictures with QPainter on a new QImage of the size asked for, keeping no state between
 * calls. For a service entrance the tag is looked up in kFigures, which gives the kind of supply
 * and the caption. The ground line, the building and the heights of poles and wires are derived
 * from the size, and the kind of supply then selects the poles, wires or equipment boxes, drawn
 * through the helpers Pole and BoxFedUnderground. The program's own picture is a rounded gradient
 * plate with its name on it.
 */
#include "app/view/ProgramPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Kinds of drawing, kept apart from the tags because several tags share one: 531 and 512 are both
// LowWall. PadMount and HighUnderground have the same figure and differ only in the caption.
enum class Supply {
    LowWall,
    LowPole,
    PadMount,
    LeasedRoom,
    SeparateRoom,
    PoleTransformer,
    HighPole,
    HighUnderground
};

struct Figure {
    int tag;
    Supply supply;
    const char* caption;
};

// What each picture shows; its caption names the way of the service entrance it stands for.
constexpr Figure kFigures[] = {
    {511, Supply::LowPole, "低圧 / ﾎﾟｰﾙ受"},
    {521, Supply::PadMount, "ﾊﾟｯﾄﾏｳﾝﾄ"},
    {531, Supply::LowWall, "低圧 / 壁受"},
    {541, Supply::LeasedRoom, "借室 / 地中受"},
    {551, Supply::SeparateRoom, "別棟借室"},
    {561, Supply::PoleTransformer, "柱上変台"},
    {512, Supply::LowWall, "低圧 / 壁受"},
    {522, Supply::LowPole, "低圧 / ﾎﾟｰﾙ受"},
    {532, Supply::HighPole, "高圧引込 / 電柱受"},
    {542, Supply::HighUnderground, "高圧引込 / 地中受"},
    {552, Supply::LeasedRoom, "借室"},
    {562, Supply::PoleTransformer, "柱上変台"},
};

const QColor kInk(40, 52, 72);
const QColor kBuilding(222, 230, 240);
const QColor kEquipment(90, 140, 200);
const QColor kGround(120, 100, 70);

// Draws from top down to ground, with y growing downwards. The crossarm lies 4 below the top, so a
// wire has to end at top + 4: the pole with its top at wireY + 10 gets its wire at wireY + 14. The
// pen is left at width 2, so callers set their own before drawing on.
void Pole(QPainter& p, int x, int top, int ground, bool transformer) {
    p.setPen(QPen(kInk, 2));
    p.drawLine(x, top, x, ground);
    p.drawLine(x - 8, top + 4, x + 8, top + 4);
    if (transformer) {
        p.setBrush(kEquipment);
        p.drawRoundedRect(x + 3, top + 14, 10, 14, 3, 3);
        p.setBrush(Qt::NoBrush);
    }
}

// An equipment box fed by a buried line from the left edge, and a buried line on from the box to
// the point where the supply enters.
void BoxFedUnderground(QPainter& p, const QRect& box, int ground, QPoint entry) {
    p.setBrush(kEquipment);
    p.setPen(QPen(kInk, 1));
    p.drawRect(box);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.5, Qt::DashLine));
    const int depth = ground + 5;
    p.drawLine(6, depth, box.left(), depth);
    // An entry at the depth of the line gets a level run from the box's right edge. Any other
    // entry is reached from below the middle of the box: with ground at 100 the line lies at 105,
    // and the leased room passes its own bottom, 97, which gives a short upright line into the
    // room.
    if (entry.y() == depth)
        p.drawLine(box.right(), depth, entry.x(), depth);
    else
        p.drawLine(box.center().x(), depth, entry.x(), entry.y());
}

} // namespace

namespace programpictures {

// The size must not be empty, since a QPainter cannot paint on a null image.
QImage ProgramPicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, size.height());
    face.setColorAt(0, QColor(70, 110, 170));
    face.setColorAt(1, QColor(30, 60, 110));
    p.setBrush(face);
    p.setPen(Qt::NoPen);
    // The inset of half a pixel keeps the smoothed edge inside the image: a width of 100 is drawn
    // from 0.5 to 99.5.
    p.drawRoundedRect(QRectF(QPointF(0.5, 0.5), QSizeF(size) - QSizeF(1, 1)), 5, 5);
    QFont font = p.font();
    font.setBold(true);
    // Half the height, but at least 8 pixels: a height of 32 gives 16, a height of 10 gives 8.
    font.setPixelSize(std::max(8, size.height() / 2));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("QX_vam"));
    return image;
}

QImage ServiceEntrancePicture(int tag, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const Figure* figure = nullptr;
    for (const Figure& f : kFigures)
        if (f.tag == tag) figure = &f;
    // A tag that is not in the table gives a plain white picture, not a null one.
    if (!figure) return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width();
    const int h = size.height();
    // For a picture of 160 x 120 the caption takes 20 and the ground lies at 92. The building is
    // then 55 high with its top at 37 and its left edge at 80, the first pole stands at x = 26 and
    // the wires start from wireY = 19.
    const int captionHeight = std::max(14, h / 6);
    const int ground = h - captionHeight - 8;
    // The ground and the building on it.
    p.setPen(QPen(kGround, 2));
    p.drawLine(4, ground, w - 4, ground);
    const QRect building(w / 2, ground - (ground * 3) / 5, w / 2 - 10, (ground * 3) / 5);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBuilding);
    p.drawRect(building);
    p.setBrush(Qt::NoBrush);
    const int poleX = w / 6;
    const int wireY = ground - (ground * 4) / 5;
    QPen wire(kInk, 1.5);
    QPen buried(kInk, 1.5, Qt::DashLine);
    // The helpers leave their own pen set, so a case that draws lines after calling them must
    // choose wire or buried first. Equipment is placed by fixed distances from the building's left
    // edge and so moves with it when the size changes.
    switch (figure->supply) {
    case Supply::LowWall:
        Pole(p, poleX, wireY, ground, false);
        p.setPen(wire);
        p.drawLine(poleX, wireY + 4, building.left(), building.top() + 10);
        break;
    case Supply::LowPole:
        Pole(p, poleX, wireY, ground, false);
        Pole(p, building.left() - 12, wireY + 10, ground, false);
        p.setPen(wire);
        p.drawLine(poleX, wireY + 4, building.left() - 12, wireY + 14);
        p.setPen(buried);
        // From the second pole the supply goes on underground, 4 below the ground line, and ends 6
        // inside the wall.
        p.drawLine(building.left() - 12, ground + 4, building.left() + 6, ground + 4);
        break;
    case Supply::PadMount:
    case Supply::HighUnderground:
        // The transformer on its pad, fed underground and feeding the building underground.
        BoxFedUnderground(p, QRect(building.left() - 26, ground - 16, 18, 16), ground,
                          QPoint(building.left() + 8, ground + 5));
        break;
    case Supply::LeasedRoom: {
        // This box stands inside the building, 4 in from the wall. The separate room below stands
        // outside: it starts 30 to the left of the wall and ends 8 short of it.
        const QRect room(building.left() + 4, ground - 18, 20, 16);
        BoxFedUnderground(p, room, ground, QPoint(room.center().x(), room.bottom()));
        break;
    }
    case Supply::SeparateRoom:
        BoxFedUnderground(p, QRect(building.left() - 30, ground - 20, 22, 20), ground,
                          QPoint(building.left() + 8, ground + 5));
        break;
    case Supply::PoleTransformer:
        Pole(p, poleX, wireY, ground, false);
        Pole(p, building.left() - 14, wireY + 6, ground, true);
        p.setPen(wire);
        p.drawLine(poleX, wireY + 4, building.left() - 14, wireY + 10);
        p.drawLine(building.left() - 14, wireY + 10, building.left(), building.top() + 10);
        break;
    case Supply::HighPole:
        Pole(p, poleX, wireY, ground, false);
        Pole(p, building.left() - 12, wireY + 6, ground, false);
        p.setPen(wire);
        p.drawLine(poleX, wireY + 4, building.left() - 12, wireY + 10);
        p.setBrush(kEquipment);
        p.setPen(QPen(kInk, 1));
        p.drawRect(building.left() + 6, ground - 16, 16, 16);
        break;
    }
    // The caption under the figure.
    p.setPen(kInk);
    QFont font = p.font();
    // The letters are 4 pixels lower than the caption's strip, with a floor of 9: a strip of 20
    // gives 16, the smallest strip of 14 gives 10.
    font.setPixelSize(std::max(9, captionHeight - 4));
    p.setFont(font);
    p.drawText(QRect(0, h - captionHeight - 2, w, captionHeight), Qt::AlignCenter,
               QString::fromUtf8(figure->caption));
    p.setPen(QPen(QColor(180, 180, 180), 1));
    p.drawRect(0, 0, w - 1, h - 1);
    return image;
}

} // namespace programpictures
