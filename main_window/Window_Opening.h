#pragma once

#include "platform/FrameFitting.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QStringList>

class Brastonwick_Window;

// The main window's opening: its title, frame rules and saved frame, the splash with the log
// restored behind it, the checks for the tools with their download offers, the first status
// listing, the toolbar's opening states and the update check. Made by the window it opens.
class Window_Opening : public QObject
{
    Q_OBJECT

public:
    explicit Window_Opening(Brastonwick_Window &window);

    void Event_Open(const QStringList &vDiskManagerCandidates);
    // Fills the log from the store now when that is still to be done; an unreadable log drops
    // what was restored, puts the opening frame back and says so.
    void FinishLogRestore();
    void ApplyOpeningFrameRules(const QList<ScreenArea> &screens);
    // False when the saved frame could not be read because the database could not be opened.
    bool RestoreSavedFrame(const QList<ScreenArea> &screens);
    void CheckForUpdate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Asks whether to download VMware Fusion for a missing tool and, when the user agrees, takes
    // the offer up; true when the opening ends here (the offer taken, or a quit meanwhile).
    bool OfferDownload(const QString &question);
    // Opens VMware Fusion's download page, asks for a rerun and closes the window.
    void AcceptDownloadOffer();
    // Restores the log once the window has been exposed (drawn), or at once when it is.
    void RestoreLogWhenExposed();
    // The log's filling in steps once the window is shown, and what its end brings.
    void StartLogRestore();
    void LogRestoreEnded(bool restored);
    void CannotOpenAlert();

    Brastonwick_Window &Window;
    bool WaitingForExposure_Boolean = false;
    // The frame the opening had before it restored the saved one, for a store found unreadable
    // afterwards.
    bool FrameRestored_Boolean = false;
    QRect OpeningFrame_Rect;
    Qt::WindowStates OpeningStates;
};
