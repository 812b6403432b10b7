// Built with the usage requirements of one layer by the layer probe (see Probe.cmake): with
// BRASTONWICK_PROBE_WIDGETS a widget header must not be found; without it the file compiles.
#include <QObject>
#ifdef BRASTONWICK_PROBE_WIDGETS
#include <QPlainTextEdit>
#endif

int BrastonwickLayerProbe() { return 0; }
