#include "platform/filecontents.h"

#include <QFile>

#include <cstdint>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace {

// Below this the buffer is too small for huge pages to matter.
constexpr qint64 LargeFile = qint64(8) << 20;

// Asks for huge pages for the whole ones within the range; only advice, nothing fails for it.
void adviseHugePages(char *data, qint64 size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t HugePage = uintptr_t(2) << 20;
    const uintptr_t begin = (uintptr_t(data) + HugePage - 1) & ~(HugePage - 1);
    const uintptr_t end = (uintptr_t(data) + uintptr_t(size)) & ~(HugePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

}  // namespace

QByteArray readWholeFile(QFile &file)
{
    const qint64 size = file.isSequential() ? 0 : file.size() - file.pos();
    if (size < LargeFile)
        return file.readAll();
    QByteArray data(size, Qt::Uninitialized);
    adviseHugePages(data.data(), size);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(data.data() + got, size - got);
        if (n <= 0)
            break;
        got += n;
    }
    data.truncate(got);
    // A file that grew since its size was taken is read to its end, as readAll would.
    if (got == size)
        data += file.readAll();
    return data;
}
