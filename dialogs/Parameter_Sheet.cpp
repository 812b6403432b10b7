#include "dialogs/Parameter_Sheet.h"

#include "app/Brastonwick_Application.h"
#include "platform/Separators.h"
#include "platform/MessageText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

constexpr int InputLeft = 132;
constexpr int InputWidth = 448;
constexpr int LabelLeft = 20;
constexpr int LabelWidth = 100;
constexpr int RowHeight = 20;
constexpr int FieldHeight = 22;

bool IsControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

QString WithoutControls(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (!IsControl(c))
            kept += c;
    return kept;
}

// Keeps the user's edits of one field within its limit. Tracks the field's text after every
// change, so that an edit can be measured against the text it started from.
class TypingLimit : public QObject
{
public:
    TypingLimit(QLineEdit *field, int limit) : QObject(field), Field(field), Limit(limit)
    {
        Accepted = field->text();
        // The line edit reports a user's edit before the change; programmatic texts only change.
        connect(field, &QLineEdit::textEdited, this, [this](const QString &text) { Edited(text); });
        connect(field, &QLineEdit::textChanged, this, [this] { Accepted = Field->text(); });
    }

private:
    // An edit replaced a middle part of the accepted text by what was typed or pasted. What it
    // put in loses its control characters and is cut where the text would pass the limit (or,
    // for a longer text the program set, its length), so a paste that is too long is cut, never
    // dropped.
    void Edited(const QString &text)
    {
        const int size = int(text.size());
        const int before = int(Accepted.size());
        // The unchanged end: what follows the cursor, when the accepted text ends with it.
        int suffix = size - Field->cursorPosition();
        if (suffix < 0 || suffix > before || !QStringView(Accepted).endsWith(QStringView(text).right(suffix))) {
            suffix = 0;
            while (suffix < before && suffix < size && Accepted.at(before - 1 - suffix) == text.at(size - 1 - suffix))
                ++suffix;
        }
        int prefix = 0;
        const int prefixLimit = std::min(before, size) - suffix;
        while (prefix < prefixLimit && Accepted.at(prefix) == text.at(prefix))
            ++prefix;

        const QString head = WithoutControls(text.left(prefix));
        const QString tail = WithoutControls(text.right(suffix));
        QString inserted = WithoutControls(text.mid(prefix, size - suffix - prefix));
        const int length = int(head.size() + inserted.size() + tail.size());
        if (length > Limit && length > before)
            inserted.truncate(std::max(0, std::max(Limit, before) - int(head.size() + tail.size())));
        const QString result = head + inserted + tail;
        if (result != text)
            Restore(result, int(head.size() + inserted.size()));
    }

    void Restore(const QString &text, int cursor)
    {
        Field->setText(text);
        Field->setCursorPosition(std::clamp(cursor, 0, int(text.size())));
        Accepted = text;
    }

    QLineEdit *Field;
    int Limit;
    QString Accepted;
};

bool StartsWithVowel(const QString &name)
{
    return !name.isEmpty() && QStringLiteral("AEIOUaeiou").contains(name.at(0));
}

} // namespace

Parameter_Sheet::Parameter_Sheet(int height) : Sheet(nullptr), Height_Integer(height) {}

void Parameter_Sheet::Create()
{
    if (Created_Boolean)
        return;
    Created_Boolean = true;
    Layout();
    CreateControls();
    ApplyTabOrder();
    Event_Open();
}

void Parameter_Sheet::ApplyTabOrder()
{
    const QList<QWidget *> order = TabOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void Parameter_Sheet::ExchangeRows(const QList<QWidget *> &first, const QList<QWidget *> &second)
{
    for (qsizetype i = 0; i < qMin(first.size(), second.size()); ++i) {
        QWidget *a = first.at(i);
        QWidget *b = second.at(i);
        const int top = a->y();
        a->move(a->x(), b->y());
        b->move(b->x(), top);
    }
    ApplyTabOrder();
}

int Parameter_Sheet::TabIndex(const QWidget *control) const
{
    return int(TabOrder().indexOf(const_cast<QWidget *>(control)));
}

void Parameter_Sheet::Layout()
{
    setWindowTitle(QStringLiteral("Brastonwick"));
    // A title bar without close, minimise, maximise or full-screen buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(DesignedWidth, Height_Integer);
    setSizeGripEnabled(false);
    setVisible(false);
}

void Parameter_Sheet::CreateControls()
{
    _CreateControls0();
}

void Parameter_Sheet::PushButton_Action(int index)
{
    My_PushButton_Action(index);
}

void Parameter_Sheet::My_PushButton_Action(int index)
{
    Brastonwick_Application *app = App();
    if (index == 0) {
        Trim();
        QString problem = UncarriedInput();
        if (problem.isEmpty())
            problem = Check();
        if (!problem.isEmpty()) {
            app->MessageBox(problem, false);
            return;
        }
        app->Parameters_String = Answer();
        app->Action_Integer = 0;
        hide();
    } else if (index >= 2 && index < My_PushButton.size()) {
        Browse(index);
    } else {
        app->Action_Integer = 1;
        hide();
    }
}

void Parameter_Sheet::My_RadioButton_Action(int) {}

void Parameter_Sheet::Trim()
{
    for (QLineEdit *field : std::as_const(My_TextField))
        TrimBack(field);
}

void Parameter_Sheet::Browse(int)
{
    App()->Action_Integer = 1;
    hide();
}

bool Parameter_Sheet::IsOn(const QWidget *member) const
{
    return member && member->isEnabledTo(this);
}

QString Parameter_Sheet::TrimBack(QLineEdit *field)
{
    const QString trimmed = field->text().trimmed();
    if (trimmed != field->text())
        field->setText(trimmed);
    return trimmed;
}

QString Parameter_Sheet::TrimBack(QPlainTextEdit *area)
{
    const QString trimmed = area->toPlainText().trimmed();
    if (trimmed != area->toPlainText())
        area->setPlainText(trimmed);
    return trimmed;
}

void Parameter_Sheet::BrowseInto(QLineEdit *field, bool folder, const QString &defaultFolder)
{
    QString start = field->text().trimmed();
    if (start.isEmpty())
        start = defaultFolder;
    const QString chosen = folder ? App()->GetPath(start) : App()->GetFile(start);
    if (!chosen.isEmpty())
        field->setText(chosen);
}

QString Parameter_Sheet::Quoted(const QString &text)
{
    return App()->Quote(text, false);
}

QString Parameter_Sheet::QuotedPassword(const QString &text)
{
    return App()->Quote(text, true);
}

QString Parameter_Sheet::ProvideMessage(const QStringList &names)
{
    QString list;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            list += i == names.size() - 1 ? QStringLiteral(" and ") : QStringLiteral(", ");
        list += u'\'' + names.at(i) + u'\'';
    }
    const QString article = names.isEmpty() || !StartsWithVowel(names.first()) ? QStringLiteral("a")
                                                                               : QStringLiteral("an");
    return QStringLiteral("Please provide ") + article + u' ' + list + u'.';
}

QString Parameter_Sheet::SelectMessage(const QString &name)
{
    return QStringLiteral("Please select ") + (StartsWithVowel(name) ? QStringLiteral("an") : QStringLiteral("a")) +
           QStringLiteral(" '") + name + QStringLiteral("'.");
}

QString Parameter_Sheet::InvalidFileMessage(const QString &text)
{
    return MessageText::Fill(QStringLiteral("'^1' is not a valid file."), {text});
}

QString Parameter_Sheet::InvalidPathMessage(const QString &text)
{
    return MessageText::Fill(QStringLiteral("'^1' is not a valid path."), {text});
}

QString Parameter_Sheet::UncarriedMessage(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("A field holds a control character that a Command cannot carry.  "
                              "Please type or choose it again.");
    return MessageText::Fill(QStringLiteral("The '^1' holds a control character that a Command cannot carry.  "
                                            "Please type or choose it again."),
                             {name});
}

QString Parameter_Sheet::UncarriedInput() const
{
    // Typing drops control characters; a text the program put in (a default folder, a chosen
    // item) can still hold one.
    QList<const QWidget *> inputs;
    for (const QLineEdit *field : My_TextField)
        if (IsOn(field) && Separators::AnyIn(field->text()))
            inputs << field;
    for (const QPlainTextEdit *area : My_TextArea)
        if (IsOn(area) && Separators::AnyIn(area->toPlainText()))
            inputs << area;
    if (inputs.isEmpty())
        return {};
    return UncarriedMessage(RowCaption(inputs.first()));
}

QString Parameter_Sheet::RowCaption(const QWidget *input) const
{
    QList<const QWidget *> captions;
    for (const QLabel *label : My_Label)
        captions << label;
    for (qsizetype i = 2; i < My_PushButton.size(); ++i)
        captions << My_PushButton.at(i);
    for (const QWidget *caption : std::as_const(captions)) {
        if (caption->x() >= input->x() || qAbs(caption->y() - input->y()) > 4)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(caption))
            return label->text();
        return static_cast<const QPushButton *>(caption)->text();
    }
    return {};
}

QString Parameter_Sheet::JoinFragments(const QStringList &fragments)
{
    return fragments.join(Separators::Unit);
}

void Parameter_Sheet::SetTypingLimit(QLineEdit *field, int limit)
{
    new TypingLimit(field, limit);
}

void Parameter_Sheet::AddButtonRow()
{
    AddButtonRow(Height_Integer - 40);
}

void Parameter_Sheet::AddButtonRow(int top)
{
    // Button 0 first, so that it is the array's default button.
    QPushButton *ok = AddPushButton(QString());
    ok->setGeometry(244, top, 336, RowHeight);
    QPushButton *cancel = AddPushButton(QStringLiteral("Cancel"));
    cancel->setGeometry(InputLeft, top, 100, RowHeight);
}

QPushButton *Parameter_Sheet::AddBrowseButton(const QString &caption, int top)
{
    QPushButton *button = AddPushButton(caption);
    button->setGeometry(LabelLeft, top, LabelWidth, RowHeight);
    return button;
}

QLabel *Parameter_Sheet::AddLabel(const QString &caption, int top)
{
    auto *label = new QLabel(caption, this);
    label->setGeometry(LabelLeft, top, LabelWidth, RowHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setTextFormat(Qt::PlainText);
    My_Label.append(label);
    return label;
}

QLineEdit *Parameter_Sheet::AddTextField(int top, int limit, bool password, int left, int width)
{
    auto *field = new QLineEdit(this);
    field->setGeometry(left, top, width, FieldHeight);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (password)
        field->setEchoMode(QLineEdit::Password);
    if (limit > 0)
        SetTypingLimit(field, limit);
    My_TextField.append(field);
    return field;
}

QCheckBox *Parameter_Sheet::AddCheckBox(const QString &caption, int top, bool checked)
{
    auto *box = new QCheckBox(caption, this);
    box->setGeometry(InputLeft, top, InputWidth, RowHeight);
    box->setChecked(checked);
    My_CheckBox.append(box);
    return box;
}

QRadioButton *Parameter_Sheet::AddRadioButton(const QString &caption, int top, bool checked)
{
    // Siblings on one sheet: Qt's auto-exclusivity makes them one group.
    auto *button = new QRadioButton(caption, this);
    button->setGeometry(InputLeft, top, InputWidth, RowHeight);
    button->setChecked(checked);
    const int index = int(My_RadioButton.size());
    My_RadioButton.append(button);
    // Bound after the designed selection, which therefore runs no action.
    connect(button, &QRadioButton::clicked, this, [this, index] { My_RadioButton_Action(index); });
    return button;
}

QComboBox *Parameter_Sheet::AddPopupMenu(int top, int left, int width)
{
    auto *menu = new QComboBox(this);
    menu->setGeometry(left, top, width, RowHeight);
    menu->setEditable(false);
    My_PopupMenu.append(menu);
    return menu;
}

QPlainTextEdit *Parameter_Sheet::AddTextArea(int top, int height)
{
    auto *area = new QPlainTextEdit(this);
    area->setGeometry(InputLeft, top, InputWidth, height);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setTabChangesFocus(true);
    My_TextArea.append(area);
    return area;
}

QList<QWidget *> Parameter_Sheet::TabOrder() const
{
    QList<QWidget *> inputs;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->focusPolicy() == Qt::NoFocus || child->isWindow())
            continue;
        if (My_PushButton.size() > 1 && (child == My_PushButton.at(0) || child == My_PushButton.at(1)))
            continue;
        inputs.append(child);
    }
    // Rows from the top; a label or browse button stands a pixel or two lower than its field.
    std::stable_sort(inputs.begin(), inputs.end(), [](const QWidget *a, const QWidget *b) {
        if (qAbs(a->y() - b->y()) > 4)
            return a->y() < b->y();
        return a->x() < b->x();
    });
    if (My_PushButton.size() > 1) {
        inputs.append(My_PushButton.at(1));
        inputs.append(My_PushButton.at(0));
    }
    return inputs;
}
