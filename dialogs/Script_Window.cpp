#include "dialogs/Script_Window.h"

#include "dialogs/Program_Window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

Script_Window *Script_Window::Instance()
{
    return Single<Script_Window>();
}

QString Script_Window::ScriptText(const QString &script)
{
    QString kept;
    kept.reserve(script.size());
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (c == u'\r') {
            // CR LF and a lone CR end a line as a line feed does.
            if (i + 1 >= script.size() || script.at(i + 1) != u'\n')
                kept += u'\n';
        } else if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            kept += u'\n';
        } else if (c == u'\n' || c == u'\t' || (c.unicode() >= 0x20 && c.unicode() != 0x7f)) {
            kept += c;
        }
    }
    return kept.trimmed();
}

QString Script_Window::Problem(const QString &interpreter, const QString &script)
{
    if (interpreter.trimmed().isEmpty() || ScriptText(script).isEmpty())
        return ProvideMessage({QStringLiteral("Interpreter"), QStringLiteral("Script")});
    return {};
}

QString Script_Window::ParameterText(bool noWait, bool activeWindow, bool interactive, const QString &interpreter,
                                     const QString &script)
{
    QStringList fragments = Program_Window::RunOptions(noWait, activeWindow, interactive);
    fragments << Quoted(interpreter.trimmed()) << Quoted(ScriptText(script));
    return JoinFragments(fragments);
}

void Script_Window::_CreateControls0()
{
    AddButtonRow();
    AddCheckBox(QStringLiteral("No Wait"), 14, false);
    AddCheckBox(QStringLiteral("Active Window"), 46, false);
    AddCheckBox(QStringLiteral("Interactive"), 78, false);
    AddLabel(QStringLiteral("Interpreter"), 111);
    AddTextField(110, LongLimit);
    AddLabel(QStringLiteral("Script"), 145);
    QPlainTextEdit *area = AddTextArea(145, 203);
    // The selection shows only while the area has the focus.
    QPalette palette = area->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    area->setPalette(palette);
}

void Script_Window::Trim()
{
    TrimBack(My_TextField.at(0));
    QPlainTextEdit *area = My_TextArea.at(0);
    const QString script = ScriptText(area->toPlainText());
    if (script != area->toPlainText())
        area->setPlainText(script);
}

QString Script_Window::Check()
{
    return Problem(My_TextField.at(0)->text(), My_TextArea.at(0)->toPlainText());
}

QString Script_Window::Answer()
{
    return ParameterText(My_CheckBox.at(0)->isChecked(), My_CheckBox.at(1)->isChecked(),
                         My_CheckBox.at(2)->isChecked(), My_TextField.at(0)->text(),
                         My_TextArea.at(0)->toPlainText());
}
