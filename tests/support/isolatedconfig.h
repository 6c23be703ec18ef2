#pragma once

#include <QFile>
#include <QTemporaryDir>

// A settings folder of its own for one test case: the program's settings go here while the
// object lives, so no case sees what another wrote. So do the run journals, in a data folder of
// their own beside it.
class IsolatedConfig : public QTemporaryDir {
public:
    IsolatedConfig()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    }
    QString dataPath() const { return m_data.path(); }

private:
    QTemporaryDir m_data;
};
