#include "main_window/Window_Opening.h"

#include "app/Brastonwick_Application.h"
#include "app/Configuration_Database.h"
#include "execution/List_Shell.h"
#include "inventory/Inventory.h"
#include "log/Log_Viewer.h"
#include "main_window/About_Window.h"
#include "main_window/Brastonwick_MenuBar.h"
#include "main_window/Brastonwick_Window.h"
#include "main_window/Download_Offer.h"
#include "main_window/ProgramVersion.h"
#include "main_window/UpdateCheck.h"
#include "main_window/WebPages.h"
#include "platform/ListBox.h"

#include <QAction>
#include <QEvent>
#include <QTimer>
#include <QWindow>

Window_Opening::Window_Opening(Brastonwick_Window &window) : QObject(&window), Window(window) {}

// Every wait of the opening (the splash, an alert, the update request) lets the user quit; a
// quit during a wait ends the opening there.
void Window_Opening::Event_Open(const QStringList &vDiskManagerCandidates)
{
    Brastonwick_Application *app = App();
    if (app->Quiting_Boolean)
        return;

    // Where the platform has an application menu, Quit lives there and File stays empty.
    if (Brastonwick_MenuBar::PlatformHasApplicationMenu())
        Window.FileMenu()->setVisible(false);
    Window.setWindowTitle(ProgramVersion::ShortText());

    const QList<ScreenArea> screens = FrameFitting::Screens();
    ApplyOpeningFrameRules(screens);
    OpeningFrame_Rect = Window.geometry();
    OpeningStates = Window.windowState();
    if (!app->Shift_Boolean) {
        FrameRestored_Boolean = RestoreSavedFrame(screens);
        if (app->Quiting_Boolean)
            return;
    }
    Window.show();

    // The splash blocks the window while the log is restored behind it, once the window shows.
    About_Window *splash = About_Window::Instance();
    splash->Splash();
    if (Window.My_LogViewer->RestorePending())
        RestoreLogWhenExposed();
    splash->ShowModalWithin(&Window);
    WaitingForExposure_Boolean = false;
    FinishLogRestore();
    if (app->Quiting_Boolean)
        return;

    if (app->vmRun_String.isEmpty()) {
        if (QAction *remoteHosts = Window.DropDownItem(Window.Add_MenuItem(), QStringLiteral("Remote Hosts")))
            remoteHosts->setEnabled(false);
        if (OfferDownload(Download_Offer::Question(Download_Offer::Tool::vmRun, Download_Offer::Current(),
                                                   app->vmRunCandidates_List)))
            return;
    } else {
        Window.vDiskManager_String.clear();
        for (const QString &candidate : vDiskManagerCandidates) {
            if (app->IsFile(candidate)) {
                Window.vDiskManager_String = candidate;
                break;
            }
        }
        if (Window.vDiskManager_String.isEmpty()) {
            if (OfferDownload(Download_Offer::Question(Download_Offer::Tool::vDiskManager,
                                                       Download_Offer::Current(), vDiskManagerCandidates)))
                return;
        }
        // The empty text stays empty (the shell-safe quote would make it "").
        if (!Window.vDiskManager_String.isEmpty())
            Window.vDiskManager_String = app->Quote(Window.vDiskManager_String, false);

        if (Window.VM_Listbox->ListCount() == 0) {
            app->MessageBox(QStringLiteral("No Virtual Machines were found.\n\nTo add Virtual Machines, "
                                           "click the Add button in the toolbar."));
            if (app->Quiting_Boolean)
                return;
        } else if (app->My_ListShell) {
            app->My_ListShell->Run();
        }
    }

    if (Window.VM_Listbox->ListCount() == 0)
        Window.SetToolButtonEnabled(QStringLiteral("Edit"), false);
    if (Window.Log_Listbox->ListCount() > 0)
        Window.SetToolButtonEnabled(QStringLiteral("View"), true);
    Window.Event_EnableMenuItems();

    CheckForUpdate();
}

bool Window_Opening::OfferDownload(const QString &question)
{
    const bool download = App()->MessageBoxQuestion(question, true);
    if (App()->Quiting_Boolean)
        return true;
    if (!download)
        return false;
    AcceptDownloadOffer();
    return true;
}

void Window_Opening::AcceptDownloadOffer()
{
    WebPages::Open(QUrl(Download_Offer::PageAddress(Download_Offer::Current())));
    App()->MessageBox(Download_Offer::AfterDownload(Download_Offer::Current()));
    if (!App()->Quiting_Boolean)
        Window.close();
}

void Window_Opening::CheckForUpdate()
{
    Brastonwick_Application *app = App();
    if (UpdateCheck::Check(ProgramVersion::Number()) != UpdateCheck::Result::NewerVersion)
        return;
    if (app->Quiting_Boolean)
        return;
    const bool download = app->MessageBoxQuestion(
        QStringLiteral("A new version of Brastonwick is available.  Would you like to download it?"), false);
    if (!download || app->Quiting_Boolean)
        return;
    WebPages::Open(WebPages::Page::MakerDownload);
    Window.close();
}

void Window_Opening::ApplyOpeningFrameRules(const QList<ScreenArea> &screens)
{
    const QSize maximum = FrameFitting::MaximumSize(Window.maximumSize(), screens);
    if (maximum != Window.maximumSize()) {
        // The content area grows with the window from now on.
        Window.Content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        Window.setMaximumSize(maximum);
    }
    if (screens.isEmpty())
        return;
    const QRect g = Window.geometry();
    const WindowFrame frame{g.x(), g.y(), g.width(), g.height()};
    const WindowFrame fitted = FrameFitting::OpeningFrame(frame, screens.first());
    if (!(fitted == frame))
        Window.setGeometry(fitted.Left, fitted.Top, fitted.Width, fitted.Height);
}

void Window_Opening::CannotOpenAlert()
{
    App()->MessageBox(QStringLiteral("Unable to open 'Brastonwick.db'.  Restore functionality is not available."), true);
}

void Window_Opening::RestoreLogWhenExposed()
{
    QWindow *handle = Window.windowHandle();
    if (handle && handle->isExposed()) {
        QTimer::singleShot(0, this, &Window_Opening::StartLogRestore);
        return;
    }
    if (!handle)
        return;                 // restored when the splash closes
    WaitingForExposure_Boolean = true;
    handle->installEventFilter(this);
}

bool Window_Opening::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && WaitingForExposure_Boolean && watched == Window.windowHandle() &&
        Window.windowHandle()->isExposed()) {
        WaitingForExposure_Boolean = false;
        watched->removeEventFilter(this);
        // After the exposure has been handled, so the window is drawn first.
        QTimer::singleShot(0, this, &Window_Opening::StartLogRestore);
    }
    return QObject::eventFilter(watched, event);
}

// The log fills in steps while the window answers; anything that needs it whole finishes it.
void Window_Opening::StartLogRestore()
{
    if (Window.My_LogViewer)
        Window.My_LogViewer->RestoreInSteps([this](bool restored) { LogRestoreEnded(restored); });
}

void Window_Opening::FinishLogRestore()
{
    if (!Window.My_LogViewer || !Window.My_LogViewer->RestorePending())
        return;
    LogRestoreEnded(Window.My_LogViewer->FinishRestore());
}

void Window_Opening::LogRestoreEnded(bool restored)
{
    if (!restored) {
        // Exactly as a store that cannot be opened at all: nothing of it stays restored.
        Window.My_Inventory->ForgetRestored();
        if (FrameRestored_Boolean) {
            FrameRestored_Boolean = false;
            Window.setWindowState(OpeningStates);
            if (!(OpeningStates & Qt::WindowFullScreen))
                Window.setGeometry(OpeningFrame_Rect);
        }
        CannotOpenAlert();
    }
    emit Window.LogRestored();
}

bool Window_Opening::RestoreSavedFrame(const QList<ScreenArea> &screens)
{
    using Status = Configuration_Database::ReadStatus;
    Status status = Status::NothingToRead;
    const Configuration_Database::Contents &contents = Configuration_Database::SavedBeforeLog(&status);
    if (status == Status::CannotOpen || status == Status::LinkRefused) {
        Window.show();
        if (status == Status::CannotOpen)
            CannotOpenAlert();
        else
            App()->MessageBox(Configuration_Database::LinkedFolderAlert(), true);
        return false;
    }
    const std::optional<Configuration_Database::Frame> found = contents.Window(QStringLiteral("Brastonwick"));
    if (!found)
        return true;
    const WindowFrame saved{found->Left, found->Top, found->Width, found->Height};
    if (FrameFitting::IsFullScreenMarker(saved))
        Window.setWindowState(Window.windowState() | Qt::WindowFullScreen);
    else if (FrameFitting::ScreenForSavedFrame(saved, screens) >= 0)
        Window.setGeometry(saved.Left, saved.Top, saved.Width, saved.Height);
    return true;
}
