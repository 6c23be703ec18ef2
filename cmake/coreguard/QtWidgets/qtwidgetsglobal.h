// Stands in front of Qt's own header for the core and the command line: they link QtCore
// only, so any QtWidgets header there is a build error.
#error "wayfixcore and wayfixcli link QtCore only: no QtWidgets header here"
