#pragma once

class QString;
class QWidget;
class Sheet;

// The ways out of a sheet as a user takes them, and the Tab key's order.
namespace SheetKeys {
// Where Return and Escape are typed: at the control that has the focus (the sheet itself when
// none has), or at the sheet itself.
enum class KeysAt { Focus, Sheet };

// Presses one way out: "button 0" (or "OK", the default button clicked), "Return", "Return in
// field" (typed in the first enabled text field, given the focus; at the sheet when none is
// enabled), "Return on Cancel" (typed at the Cancel button), "Cancel" (clicked), "Escape" or
// "close" (the close box). Any other way fails the test.
void Press(Sheet *sheet, const QString &how, KeysAt keysAt = KeysAt::Focus);

// The control that Tab moves to from the given one.
QWidget *NextTab(QWidget *from);
} // namespace SheetKeys
