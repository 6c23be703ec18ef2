#pragma once

#include <QFile>
#include <QTemporaryDir>

// A settings folder of its own for one test case: the program's settings go here while the
// object lives, so no case sees what another wrote. So do the run journals (in "data").
class IsolatedConfig : public QTemporaryDir {
public:
    IsolatedConfig()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataPath()));
    }
    QString dataPath() const { return path() + QStringLiteral("/data"); }
};
