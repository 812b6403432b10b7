#include "main_window/Help_Window.h"

#include "main_window/Brastonwick_Window.h"
#include "main_window/Canvas.h"
#include "platform/Pictures.h"
#include "main_window/WebPages.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {
QPointer<Help_Window> openWindow;

const QString MakerLogoFile = QStringLiteral("makerLogo.png");
const QString VendorLogoFile = QStringLiteral("VMwareLogo.png");
} // namespace

Help_Window::Help_Window(QWidget *parent) : Dismissable_Window(parent)
{
    openWindow = this;
    Layout();
    CreateControls();
    for (int i = 0; i < LabelCount; ++i)
        My_Label_Open(i);
    for (int i = 0; i < CanvasCount; ++i)
        My_Canvas_Open(i);
}

Help_Window *Help_Window::Instance()
{
    // A sheet of the main window from the start.
    if (!openWindow)
        new Help_Window(Brastonwick_Window::Existing());
    return openWindow;
}

Help_Window *Help_Window::Existing() { return openWindow; }

void Help_Window::Layout()
{
    setObjectName(QStringLiteral("Help_Window"));
    ApplyFrame(QSize(600, 278), true);
}

void Help_Window::CreateControls() { _CreateControls0(); }

void Help_Window::_CreateControls0()
{
    for (int i = 0; i < CanvasCount; ++i) {
        auto *canvas = new Canvas(this, i);
        canvas->setObjectName(QStringLiteral("My_Canvas"));
        canvas->setGeometry(DesignedCanvasFrame(i));
        canvas->MouseDown = [this, i](int x, int y) { return My_Canvas_MouseDown(i, x, y); };
        canvas->Paint = [this, i](QPainter &g) { My_Canvas_Paint(i, g); };
        Canvases.append(canvas);
    }
    for (int i = 0; i < LabelCount; ++i) {
        auto *label = new QLabel(Caption(i), this);
        label->setObjectName(QStringLiteral("My_Label"));
        label->setGeometry(DesignedLabelFrame(i));
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setFocusPolicy(Qt::NoFocus);
        QFont font = label->font();
        font.setBold(true);
        font.setUnderline(true);
        font.setItalic(false);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->installEventFilter(this);
        Labels.append(label);
    }
}

QLabel *Help_Window::My_Label(int index) const { return Labels.value(index); }
Canvas *Help_Window::My_Canvas(int index) const { return Canvases.value(index); }

QRect Help_Window::DesignedLabelFrame(int index)
{
    static const int tops[LabelCount] = {62, 142, 174, 206, 238};
    return QRect(306, tops[qBound(0, index, LabelCount - 1)], 274, 20);
}

QRect Help_Window::DesignedCanvasFrame(int index) { return QRect(20, index == 0 ? 14 : 142, 274, 116); }

QString Help_Window::Caption(int index)
{
    switch (index) {
    case 0: return QStringLiteral("Support");
    case 1: return QStringLiteral("VIX API");
    case 2: return QStringLiteral("Virtual Disk Development Kit");
    case 3: return QStringLiteral("Open Virtualization Format Tool");
    case 4: return QStringLiteral("vSphere Command-Line Interface");
    }
    return {};
}

QRect Help_Window::FitLabel(const QRect &designed, double captionWidth)
{
    const int w = int(std::ceil(captionWidth * 1.2));
    return QRect(designed.left() + (designed.width() - w) / 2, designed.top(), w, designed.height());
}

QRect Help_Window::FitCanvas(const QRect &designed, QSize makerLogo, QSize vendorLogo, int index)
{
    if (makerLogo.isEmpty() || vendorLogo.isEmpty())
        return designed;
    const double r0 = double(makerLogo.height()) / double(makerLogo.width());
    const double r1 = double(vendorLogo.height()) / double(vendorLogo.width());
    const double r = std::min(r0, r1);
    const int n = int(std::floor(r * double(designed.width())));
    const QSize own = index == 0 ? makerLogo : vendorLogo;
    const int q = int(std::floor((double(n) / own.height()) * own.width()));
    return QRect(designed.left() + (designed.width() - q) / 2, designed.top() + (designed.height() - n) / 2,
                 q, n);
}

void Help_Window::My_Label_Open(int index)
{
    QLabel *label = My_Label(index);
    // Measured with the window's own text settings, not the label's bold face.
    const double width = QFontMetricsF(font()).horizontalAdvance(label->text());
    label->setGeometry(FitLabel(DesignedLabelFrame(index), width));
    label->setCursor(Qt::PointingHandCursor);
}

void Help_Window::My_Canvas_Open(int index)
{
    Canvas *canvas = My_Canvas(index);
    const QSize maker = Pictures::Picture(MakerLogoFile).size();
    const QSize vendor = Pictures::Picture(VendorLogoFile).size();
    canvas->setGeometry(FitCanvas(DesignedCanvasFrame(index), maker, vendor, index));
    canvas->setCursor(Qt::PointingHandCursor);
}

void Help_Window::My_Canvas_Paint(int index, QPainter &g)
{
    const QPixmap picture = Pictures::Picture(index == 0 ? MakerLogoFile : VendorLogoFile);
    if (picture.isNull())
        return;
    g.drawPixmap(QRect(QPoint(0, 0), My_Canvas(index)->size()), picture, picture.rect());
}

bool Help_Window::My_Label_MouseDown(int index, int, int)
{
    switch (index) {
    case 0: WebPages::Open(WebPages::Page::MakerSupport); break;
    case 1: WebPages::Open(WebPages::Page::VMwareVIXAPI); break;
    case 2: WebPages::Open(WebPages::Page::VMwareVirtualDiskDevelopmentKit); break;
    case 3: WebPages::Open(WebPages::Page::VMwareOpenVirtualizationFormatTool); break;
    case 4: WebPages::Open(WebPages::Page::VMwarevSphereCommandLineInterface); break;
    default: break;
    }
    return true;
}

bool Help_Window::My_Canvas_MouseDown(int index, int, int)
{
    WebPages::Open(index == 0 ? WebPages::Page::MakerHome : WebPages::Page::VMwareHome);
    return true;
}

bool Help_Window::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const int index = Labels.indexOf(qobject_cast<QLabel *>(watched));
        if (index >= 0) {
            const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
            return My_Label_MouseDown(index, p.x(), p.y());
        }
    }
    return Dismissable_Window::eventFilter(watched, event);
}
