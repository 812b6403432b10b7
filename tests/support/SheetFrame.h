#pragma once

class Sheet;

// The frame every sheet of the program has.
namespace SheetFrame {
constexpr int Width = 600;

// Checks that the sheet is fixed at the width and the given height, is titled "Brastonwick" and
// has a title and no close, minimise, maximise or full-screen box; fails the test (the caller
// returns when QTest::currentTestFailed()) otherwise.
void Verify(const Sheet *sheet, int height);

// Shows the sheet through the open main window, as the program shows it, and checks that its
// window on screen has the same frame, that it is a window-modal sheet of the main window, and
// that Escape cancels it.
void VerifyOnScreen(Sheet *sheet);
} // namespace SheetFrame
