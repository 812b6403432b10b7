#pragma once

#include <QString>

// Texts from outside (names, paths, hosts, results) as the windows show them, so that what a
// text holds can never change how it is shown.
class VisibleText
{
public:
    // A cell's text on one line: control characters (line breaks and tabs too) become their
    // visible pictures, and the characters that embed, override or isolate a writing direction
    // become U+FFFD, so no text can reverse or spill over what a cell shows.
    static QString Cell(const QString &text);
    // The text of a text area or an alert: line feeds and tabs stay as they are and carriage
    // returns go (a CR LF ends a line once), other control characters become their visible
    // pictures and direction controls U+FFFD, as in a cell. It works character by character, so
    // a text shown in pieces shows as the whole would.
    static QString Area(const QString &text);
    // A button, check box or menu caption: one line, as a cell shows it, and every "&" shows as
    // itself, never as a shortcut mark.
    static QString Caption(const QString &text);
    // A tool tip or help tag as rich text that shows the text, never its markup: a line feed
    // ends a line, and each line shows as a cell shows it (its own paragraph, so that no line
    // can change the direction of another).
    static QString ToolTip(const QString &text);
};
