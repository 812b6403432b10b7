#pragma once

#include <QDialog>
#include <QList>

class QPushButton;

// The base of every sheet: a window-modal dialog of the main window, made once and hidden (never
// destroyed) between uses. Its push buttons form one array: button 0 is the one default button,
// button 1 is Cancel, further buttons (browse buttons) are never default buttons. Every button
// reaches the one action handler with its index; Escape, the title-bar close and the window
// manager's close run exactly what button 1 runs.
//
// Its frame has a title and no close, minimise, maximise or full-screen box. A window manager
// that offers them anyway (some ignore the hints) finds the close box cancelling and the
// minimise box bringing the sheet and its window straight back.
class Sheet : public QDialog
{
    Q_OBJECT

public:
    explicit Sheet(QWidget *parent = nullptr);

    QList<QPushButton *> My_PushButton;

    QPushButton *DefaultButton() const;

    // The window flags of every sheet: a dialog with a title and nothing else on its frame.
    static constexpr Qt::WindowFlags FrameFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

    // Shows the sheet window-modal over its parent, gives focus to the given control, and
    // returns when the sheet hides.
    void ShowAndWait(QWidget *focus = nullptr);

signals:
    void Hidden();

protected:
    // Appends a push button to the array; the first one becomes the default button.
    QPushButton *AddPushButton(const QString &caption);
    // The one action handler of the button array.
    virtual void PushButton_Action(int index) = 0;

    void reject() override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
};
