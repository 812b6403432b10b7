#pragma once

#include <functional>

class Sheet;
class Sheet_Presenter;

// Shows a sheet through a presenter (the main window, as the command builder shows it) and runs
// the steps once it is on screen. Whatever the steps leave, the presenter returns: a sheet that
// was already open, that did not show, that the steps leave open, or that nobody answers within a
// few seconds, is hidden and fails the test instead of hanging it.
namespace SheetShowing {
constexpr int ShowMilliseconds = 2000;     // how long the sheet may take to come up
constexpr int AnswerMilliseconds = 5000;   // how long it may stay up in all

void Present(Sheet_Presenter &presenter, Sheet *sheet, const std::function<void()> &steps);
} // namespace SheetShowing
