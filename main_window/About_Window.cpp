#include "main_window/About_Window.h"

#include "main_window/Brastonwick_Window.h"
#include "main_window/Canvas.h"
#include "platform/Pictures.h"
#include "main_window/ProgramVersion.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace {
QPointer<About_Window> openWindow;
int splashOverride = 0;

// A label that shows "&&" as one ampersand, the way menu and button captions do.
class NoticeLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         text());
    }
};
} // namespace

About_Window::About_Window(QWidget *parent) : Dismissable_Window(parent)
{
    openWindow = this;
    Layout();
    CreateControls();
    My_Label_Open();
}

About_Window *About_Window::Instance()
{
    // A sheet of the main window from the start.
    if (!openWindow)
        new About_Window(Brastonwick_Window::Existing());
    return openWindow;
}

About_Window *About_Window::Existing() { return openWindow; }

void About_Window::Layout()
{
    setObjectName(QStringLiteral("About_Window"));
    ApplyFrame(QSize(600, 238), false);
}

void About_Window::CreateControls() { _CreateControls0(); }

void About_Window::_CreateControls0()
{
    My_Canvas = new Canvas(this);
    My_Canvas->setObjectName(QStringLiteral("My_Canvas"));
    My_Canvas->setGeometry(20, 14, 560, 64);
    My_Canvas->Paint = [this](QPainter &g) { My_Canvas_Paint(g); };

    My_Label = new NoticeLabel(this);
    My_Label->setObjectName(QStringLiteral("My_Label"));
    My_Label->setGeometry(20, 90, 560, 128);
    My_Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    My_Label->setWordWrap(true);
    My_Label->setTextFormat(Qt::PlainText);
    My_Label->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont bold = My_Label->font();
    bold.setBold(true);
    My_Label->setFont(bold);
    QPalette palette = My_Label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    My_Label->setPalette(palette);
    // Presses on the controls reach the window, which closes on any click.
    My_Label->setAttribute(Qt::WA_TransparentForMouseEvents);
    My_Canvas->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString About_Window::NoticeLine()
{
    return QStringLiteral("Copyright \u00A9 2025 Brastonwick Tools & Software. All rights reserved.");
}

QString About_Window::ComposeText(const QString &shortVersion, const QString &notice)
{
    QString line = notice;
    const qsizetype ampersand = line.indexOf(QLatin1Char('&'));
    if (ampersand >= 0)
        line.replace(ampersand, 1, QStringLiteral("&&"));
    return QStringLiteral("\n") + shortVersion + QStringLiteral("\n") + line;
}

QRect About_Window::LogoRect(QSize canvas, QSize picture)
{
    if (picture.isEmpty())
        return {};
    const double ratio = double(picture.width()) / double(picture.height());
    const double width = ratio * canvas.height();
    const int left = int(canvas.width() - width) / 2;
    return QRect(left, 0, int(std::floor(width)), canvas.height());
}

void About_Window::My_Canvas_Paint(QPainter &g)
{
    const QPixmap logo = Pictures::Picture(QStringLiteral("makerLogo.png"));
    if (logo.isNull())
        return;
    g.drawPixmap(LogoRect(My_Canvas->size(), logo.size()), logo, logo.rect());
}

void About_Window::My_Label_Open() { My_Label->setText(ComposeText(ProgramVersion::ShortText(), NoticeLine())); }

void About_Window::Splash()
{
    My_Timer = new QTimer(this);
    connect(My_Timer, &QTimer::timeout, this, &About_Window::TimerAction);
    My_Timer->setTimerType(Qt::PreciseTimer);
    My_Timer->setInterval(SplashDelay());
    My_Timer->setSingleShot(true);
    My_Timer->start();
}

void About_Window::TimerAction() { close(); }

void About_Window::SetSplashMilliseconds(int milliseconds) { splashOverride = milliseconds; }
int About_Window::SplashDelay() { return splashOverride > 0 ? splashOverride : SplashMilliseconds; }
