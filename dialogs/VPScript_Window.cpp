#include "dialogs/VPScript_Window.h"

#include "platform/CommandLine.h"

#include <QLabel>
#include <QPlainTextEdit>

VPScript_Window *VPScript_Window::Instance()
{
    return Single<VPScript_Window>();
}

QString VPScript_Window::ScriptText(const QString &typed)
{
    QString lines = typed;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    QString kept;
    kept.reserve(lines.size());
    for (const QChar c : std::as_const(lines)) {
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7f;
        if (!control || c == u'\n' || c == u'\t')
            kept += c;
    }
    return kept.trimmed();
}

QString VPScript_Window::ParameterText(const QString &script)
{
    return CommandLine::Quote(script, false);
}

void VPScript_Window::_CreateControls0()
{
    AddButtonRow();
    AddLabel(QStringLiteral("Script"), 15);
    AddTextArea(15, 333);
}

void VPScript_Window::Trim()
{
    QPlainTextEdit *area = My_TextArea.at(0);
    const QString script = ScriptText(area->toPlainText());
    if (script != area->toPlainText())
        area->setPlainText(script);
}

QString VPScript_Window::Check()
{
    if (My_TextArea.at(0)->toPlainText().isEmpty())
        return ProvideMessage({QStringLiteral("Script")});
    return {};
}

QString VPScript_Window::Answer()
{
    return ParameterText(My_TextArea.at(0)->toPlainText());
}
