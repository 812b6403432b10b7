// Draws the program's own toolbar icons and logos into this folder. It is not part of the build:
// the PNG files it writes are kept in the repository. To draw them again:
//
//   g++ -std=c++20 -fPIC resources/make_icons.cpp -o /tmp/make_icons \
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/make_icons resources
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>

namespace {

constexpr int IconSize = 48;

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void Save(const QImage &image, const QString &folder, const char *name)
{
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    if (!image.save(path, "PNG"))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void Prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A shaded disc filling most of an icon.
void Disc(QPainter &p, const QColor &light, const QColor &dark, const QColor &rim)
{
    QRadialGradient fill(QPointF(18, 16), 30);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setPen(QPen(rim, 2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(4, 4, 40, 40));
}

// A green disc with a white plus.
QImage Add()
{
    QImage image = Blank(IconSize, IconSize);
    QPainter p(&image);
    Prepare(p);
    Disc(p, QColor(120, 210, 110), QColor(40, 140, 40), QColor(30, 100, 30));
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 13), QPointF(24, 35));
    p.drawLine(QPointF(13, 24), QPointF(35, 24));
    return image;
}

// A yellow pencil lying from the lower left to the upper right.
QImage Pencil()
{
    QImage image = Blank(IconSize, IconSize);
    QPainter p(&image);
    Prepare(p);
    p.translate(24, 24);
    p.rotate(-45);
    // Body.
    p.setPen(QPen(QColor(120, 90, 0), 1.5));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(-12, -6, 26, 12));
    // Eraser and its band.
    p.setBrush(QColor(235, 120, 140));
    p.drawRoundedRect(QRectF(14, -6, 7, 12), 2, 2);
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(12, -6, 3, 12));
    // Wooden tip and lead.
    QPainterPath tip;
    tip.moveTo(-12, -6);
    tip.lineTo(-22, 0);
    tip.lineTo(-12, 6);
    tip.closeSubpath();
    p.setBrush(QColor(240, 215, 170));
    p.drawPath(tip);
    QPainterPath lead;
    lead.moveTo(-18.5, -2.1);
    lead.lineTo(-22, 0);
    lead.lineTo(-18.5, 2.1);
    lead.closeSubpath();
    p.setBrush(QColor(60, 60, 60));
    p.drawPath(lead);
    return image;
}

// A grey cog wheel.
QImage Cog()
{
    QImage image = Blank(IconSize, IconSize);
    QPainter p(&image);
    Prepare(p);
    p.translate(24, 24);
    QPainterPath wheel;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double radius = (i % 2 == 0) ? 21.0 : 15.5;
        const double a0 = (i - 0.5) * M_PI / teeth;
        const double a1 = (i + 0.5) * M_PI / teeth;
        const QPointF from(radius * qCos(a0), radius * qSin(a0));
        const QPointF to(radius * qCos(a1), radius * qSin(a1));
        if (i == 0)
            wheel.moveTo(from);
        else
            wheel.lineTo(from);
        wheel.lineTo(to);
    }
    wheel.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 6.5, 6.5);
    wheel = wheel.subtracted(hole);
    QLinearGradient fill(QPointF(-20, -20), QPointF(20, 20));
    fill.setColorAt(0, QColor(200, 205, 212));
    fill.setColorAt(1, QColor(100, 108, 120));
    p.setPen(QPen(QColor(60, 65, 75), 1.5));
    p.setBrush(fill);
    p.drawPath(wheel);
    return image;
}

// A window with a title bar and a detailed list in it.
QImage ApplicationViewDetail()
{
    QImage image = Blank(IconSize, IconSize);
    QPainter p(&image);
    Prepare(p);
    p.setPen(QPen(QColor(50, 80, 130), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 6, 40, 36), 3, 3);
    p.setBrush(QColor(80, 130, 200));
    p.drawRoundedRect(QRectF(4, 6, 40, 8), 3, 3);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        const double y = 18 + row * 6;
        p.setBrush(row % 2 == 0 ? QColor(220, 230, 245) : QColor(245, 248, 252));
        p.drawRect(QRectF(6, y, 36, 5));
        p.setBrush(QColor(90, 100, 115));
        p.drawRect(QRectF(8, y + 1.5, 8, 2));
        p.drawRect(QRectF(19, y + 1.5, 12, 2));
        p.drawRect(QRectF(34, y + 1.5, 6, 2));
    }
    return image;
}

// A blue disc with a white question mark.
QImage Help()
{
    QImage image = Blank(IconSize, IconSize);
    QPainter p(&image);
    Prepare(p);
    Disc(p, QColor(110, 170, 240), QColor(30, 90, 180), QColor(20, 60, 130));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(4, 4, 40, 40), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

// The program's logo: a mark of three stacked slabs and the program's name.
QImage MakerLogo()
{
    QImage image = Blank(512, 128);
    QPainter p(&image);
    Prepare(p);
    const QColor colours[] = {QColor(30, 90, 160), QColor(50, 130, 200), QColor(90, 170, 230)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawRoundedRect(QRectF(12 + i * 10, 20 + i * 26, 80, 32), 8, 8);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(52);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(30, 60, 110));
    p.drawText(QRectF(118, 0, 394, 128), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Brastonwick"));
    return image;
}

// A neutral picture for the virtualisation vendor's side of the help window: a host box
// carrying three small machine screens. No brand is drawn.
QImage VendorLogo()
{
    QImage image = Blank(480, 128);
    QPainter p(&image);
    Prepare(p);
    p.setPen(QPen(QColor(90, 95, 105), 3));
    p.setBrush(QColor(235, 237, 240));
    p.drawRoundedRect(QRectF(60, 14, 360, 100), 14, 14);
    for (int i = 0; i < 3; ++i) {
        const QRectF screen(88 + i * 110, 30, 84, 56);
        p.setPen(QPen(QColor(70, 75, 85), 2.5));
        p.setBrush(QColor(120, 125, 135));
        p.drawRoundedRect(screen, 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 200, 210));
        p.drawRect(screen.adjusted(8, 8, -8, -8));
        p.setBrush(QColor(90, 95, 105));
        p.drawRect(QRectF(screen.center().x() - 10, screen.bottom() + 4, 20, 6));
    }
    return image;
}

// A blue navigation arrow: one or two triangles pointing left or right, with a bar at the end
// for the first and the last entry.
QImage Navigation(bool right, bool toEnd)
{
    QImage image = Blank(IconSize, IconSize);
    QPainter p(&image);
    Prepare(p);
    if (!right) {
        p.translate(IconSize, 0);
        p.scale(-1, 1);
    }
    QLinearGradient fill(QPointF(0, 8), QPointF(0, 40));
    fill.setColorAt(0, QColor(110, 170, 240));
    fill.setColorAt(1, QColor(30, 90, 180));
    p.setPen(QPen(QColor(20, 60, 130), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    const qreal tip = toEnd ? 34 : 38;
    QPainterPath arrow;
    arrow.moveTo(tip - 22, 8);
    arrow.lineTo(tip, 24);
    arrow.lineTo(tip - 22, 40);
    arrow.closeSubpath();
    p.drawPath(arrow);
    if (toEnd)
        p.drawRoundedRect(QRectF(36, 8, 6, 32), 2, 2);
    return image;
}

// An empty clipboard: a brown board with a silver clip and a white sheet.
QImage Clipboard()
{
    QImage image = Blank(IconSize, IconSize);
    QPainter p(&image);
    Prepare(p);
    p.setPen(QPen(QColor(100, 60, 25), 2));
    p.setBrush(QColor(190, 130, 70));
    p.drawRoundedRect(QRectF(8, 6, 32, 38), 4, 4);
    p.setPen(QPen(QColor(150, 150, 150), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12, 12, 24, 28));
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(QColor(210, 210, 215));
    p.drawRoundedRect(QRectF(17, 3, 14, 8), 2, 2);
    return image;
}

// A blue disc with a white triangle: run.
QImage Play()
{
    QImage image = Blank(IconSize, IconSize);
    QPainter p(&image);
    Prepare(p);
    Disc(p, QColor(110, 170, 240), QColor(30, 90, 180), QColor(20, 60, 130));
    QPainterPath triangle;
    triangle.moveTo(19, 14);
    triangle.lineTo(35, 24);
    triangle.lineTo(19, 34);
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(triangle);
    return image;
}

// A red disc with a white cross: stop.
QImage Cancel()
{
    QImage image = Blank(IconSize, IconSize);
    QPainter p(&image);
    Prepare(p);
    Disc(p, QColor(240, 120, 110), QColor(180, 30, 30), QColor(130, 20, 20));
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(32, 32));
    p.drawLine(QPointF(32, 16), QPointF(16, 32));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    Save(Add(), folder, "add.png");
    Save(Pencil(), folder, "pencil.png");
    Save(Cog(), folder, "cog.png");
    Save(ApplicationViewDetail(), folder, "application_view_detail.png");
    Save(Help(), folder, "help.png");
    Save(MakerLogo(), folder, "makerLogo.png");
    Save(VendorLogo(), folder, "VMwareLogo.png");
    Save(Navigation(false, true), folder, "resultset_first.png");
    Save(Navigation(false, false), folder, "resultset_previous.png");
    Save(Navigation(true, false), folder, "resultset_next.png");
    Save(Navigation(true, true), folder, "resultset_last.png");
    Save(Clipboard(), folder, "clipboard_empty.png");
    Save(Play(), folder, "control_play_blue.png");
    Save(Cancel(), folder, "cancel.png");
    return 0;
}
