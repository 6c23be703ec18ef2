#pragma once

#include <QByteArray>

#include <fcntl.h>
#include <unistd.h>

// A file under a name that need not be valid UTF-8 ("caf\xe9.jpg"), which no QString path can
// name: made with POSIX calls, and removed with the object, since QDir does not see it to clean
// up its folder.
class RawNamedFile {
public:
    explicit RawNamedFile(const QByteArray &path, const QByteArray &content = {}) : m_path(path)
    {
        const int fd = ::open(path.constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        if (fd < 0)
            return;
        m_created = true;
        m_made = ::write(fd, content.constData(), size_t(content.size())) == content.size();
        m_made = ::close(fd) == 0 && m_made;
    }
    ~RawNamedFile()
    {
        if (m_created)
            ::unlink(m_path.constData());
    }
    RawNamedFile(const RawNamedFile &) = delete;
    RawNamedFile &operator=(const RawNamedFile &) = delete;

    bool made() const { return m_made; }
    const QByteArray &path() const { return m_path; }

    // The file's content now; "<unreadable>" when it cannot be read.
    QByteArray content() const
    {
        const int fd = ::open(m_path.constData(), O_RDONLY);
        if (fd < 0)
            return "<unreadable>";
        QByteArray bytes;
        char buffer[4096];
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, got);
        ::close(fd);
        return bytes;
    }

private:
    QByteArray m_path;
    bool m_created = false;
    bool m_made = false;
};
