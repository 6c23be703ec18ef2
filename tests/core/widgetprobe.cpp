// Built only by the test core_rejects_widgets, which expects it to fail: the core's flags must
// not find a widget header, even through Qt's shared include root.
#include <QtWidgets/QDialog>
