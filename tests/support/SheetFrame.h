#pragma once

class Sheet;

// The frame every sheet of the program has.
namespace SheetFrame {
constexpr int Width = 600;

// Checks that the sheet is fixed at the width and the given height, is titled "Brastonwick" and
// has no close box; fails the test (the caller returns when QTest::currentTestFailed()) otherwise.
void Verify(const Sheet *sheet, int height);
} // namespace SheetFrame
