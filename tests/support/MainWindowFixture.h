#pragma once

#include <QStringList>

class Brastonwick_Window;

// The start most window tests need: alerts, choosers and web pages in test mode, the
// application's open handler run (vmrun looked for only among the given candidates), and a new
// main window shown and exposed on the screen. Returns null when the window did not come up, so
// that a test writes QVERIFY(Window = OpenMainWindow()).
Brastonwick_Window *OpenMainWindow(const QStringList &vmrunCandidates = {});
