#pragma once

#include "platform/Sheet.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The frame of every parameter sheet: a fixed-size sheet 600 wide, titled "Brastonwick", without
// close, minimise, maximise or full-screen buttons, made once per run by its class's accessor and
// hidden (never closed) between uses, so its inputs keep their last values.
//
// Controls are named by kind, and the controls of one kind form one array whose members are
// created in index order: My_PushButton (0 the default button, 1 Cancel, 2.. browse buttons),
// My_TextField, My_Label, My_CheckBox, My_RadioButton, My_PopupMenu, My_TextArea. A kind that
// occurs once on a sheet is the array's member 0. All radio buttons of a sheet form one group.
//
// A sheet that serves several commands tells them apart only by what the caller prepared: which
// of its members it enabled (IsOn), a property of the sheet, or the order of two rows
// (ExchangeRows, TabIndex). A sheet adds its own controls (_CreateControls0) and its own answer: the
// checks (Check) and the parameter text (Answer); the frame does the rest of the one action
// handler: trimming written back before any check, the refusal of an enabled input that holds a
// separator (which no command text can carry), the alert of a failed check (the sheet stays),
// Parameters_String and Action_Integer, Cancel and hiding.
class Parameter_Sheet : public Sheet
{
    Q_OBJECT

public:
    static constexpr int DesignedWidth = 600;
    static constexpr int ShortLimit = 64;       // names, logins, passwords, identifiers...
    static constexpr int LongLimit = 128;       // files, paths, programs, arguments, values

    QList<QLineEdit *> My_TextField;
    QList<QLabel *> My_Label;
    QList<QCheckBox *> My_CheckBox;
    QList<QRadioButton *> My_RadioButton;
    QList<QComboBox *> My_PopupMenu;
    QList<QPlainTextEdit *> My_TextArea;

    // The one action handler of the push-button array (also run by Escape and closing).
    virtual void My_PushButton_Action(int index);
    // The one action handler of the radio-button array: run when the user selects a member (a
    // click, Space or the arrow keys), never when the program sets one. Does nothing unless a
    // sheet needs it.
    virtual void My_RadioButton_Action(int index);

    // The missing-input message: "Please provide a 'A', 'B' and 'C'." ("an" before a vowel).
    static QString ProvideMessage(const QStringList &names);
    // "Please select a 'Name'." ("an" before a vowel).
    static QString SelectMessage(const QString &name);
    static QString InvalidFileMessage(const QString &text);     // "'^1' is not a valid file."
    static QString InvalidPathMessage(const QString &text);     // "'^1' is not a valid path."
    // An input holding the record or unit separator, named by the caption of its row (when it
    // has one).
    static QString UncarriedMessage(const QString &name);
    // Fragments of a parameter text, joined by the unit separator.
    static QString JoinFragments(const QStringList &fragments);

    // A typing limit: edits by the user cannot make the text longer than the limit, and tabs and
    // other control characters typed or pasted are dropped. Texts the program sets are never cut.
    static void SetTypingLimit(QLineEdit *field, int limit);

    // Exchanges two rows of the sheet: each control of one row takes the top of its counterpart
    // in the other (left edges and sizes stay), and the tab order follows the rows as they now
    // stand. Exchanging the same rows again restores them.
    void ExchangeRows(const QList<QWidget *> &first, const QList<QWidget *> &second);
    // A control's position in the tab order (0 first), -1 for a control Tab never stops at.
    int TabIndex(const QWidget *control) const;

protected:
    explicit Parameter_Sheet(int height);

    // The one instance of a sheet class, made hidden with its designed controls on first use.
    template <class T>
    static T *Single()
    {
        static QPointer<T> instance;
        if (!instance) {
            instance = new T;
            instance->Create();
        }
        return instance;
    }

    // Creation, once per instance: Layout, CreateControls, the tab order, then Event_Open.
    void Create();
    virtual void Layout();
    virtual void CreateControls();
    virtual void _CreateControls0() = 0;
    virtual void Event_Open() {}

    void PushButton_Action(int index) final;

    // The sheet's own answer. Trim writes the trimmed texts back (default: every text field);
    // Check returns the message of the first failing check, or nothing; Answer is the parameter
    // text that replaces Parameters_String; Browse serves buttons from index 2 (by default the
    // sheet has none, and such an index is Cancel).
    virtual void Trim();
    virtual QString Check() { return {}; }
    virtual QString Answer() = 0;
    virtual void Browse(int index);

    // Whether the caller enabled a member for the command being asked.
    bool IsOn(const QWidget *member) const;

    // Trims a field's text, writes it back and returns it.
    static QString TrimBack(QLineEdit *field);
    static QString TrimBack(QPlainTextEdit *area);

    // A browse button's work: starts the chooser at the field's trimmed text, or at the default
    // folder when that is empty; a chosen item replaces the field's text, a cancel changes nothing.
    void BrowseInto(QLineEdit *field, bool folder, const QString &defaultFolder);

    // Quoting of what the user typed: names, files and paths quoted when needed, passwords always.
    static QString Quoted(const QString &text);
    static QString QuotedPassword(const QString &text);

    // Designed controls on the sheet's grid (heights: buttons, labels, boxes 20, fields 22).
    void AddButtonRow();                                    // buttons 0 and 1, 40 above the bottom
    void AddButtonRow(int top);
    QPushButton *AddBrowseButton(const QString &caption, int top);  // buttons 2.., left column
    QLabel *AddLabel(const QString &caption, int top);
    QLineEdit *AddTextField(int top, int limit, bool password = false, int left = 132, int width = 448);
    QCheckBox *AddCheckBox(const QString &caption, int top, bool checked);
    QRadioButton *AddRadioButton(const QString &caption, int top, bool checked);
    QComboBox *AddPopupMenu(int top, int left = 132, int width = 448);
    QPlainTextEdit *AddTextArea(int top, int height);

    // The focus order: inputs row by row from the top (left to right within a row), then Cancel,
    // then the default button.
    virtual QList<QWidget *> TabOrder() const;

private:
    void ApplyTabOrder();
    // The refusal of the first enabled input that holds a separator; nothing when none does.
    QString UncarriedInput() const;
    // The caption of an input's row: the label or browse button beside it; empty when none.
    QString RowCaption(const QWidget *input) const;

    int Height_Integer;
    bool Created_Boolean = false;
};
