/*
 * Generates a GPX track that is the same on every run. A seeded generator moves a Walker, whose
 * integer state is formatted point by point into an output that either buffers to a file or only
 * counts bytes. provideGpxFile runs writeGpx twice: first without a file to learn the size, then
 * with one when the file on disk differs. Both passes must produce identical text for that size
 * comparison to hold.
 */
#include "gpxgenerator.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {

constexpr int64_t FirstPointTime = 1686722400;  // 2023-06-14T06:00:00Z
// Buffered text is handed to fwrite once it reaches 1 MiB, so the file is written in pieces of
// about that size.
constexpr size_t FlushSize = 1 << 20;

// splitmix64: fixed, so every machine and every run writes the same file.
class Random {
public:
    int64_t step(int64_t range)
    {
        uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        // Maps the mixed value onto [-range, range]: with range 150 the modulus is 301, and a
        // remainder r gives r - 150.
        return int64_t(z % uint64_t(2 * range + 1)) - range;
    }

private:
    uint64_t m_state = 20230614;
};

// A walker's track: positions in units of 1e-7 degree, the precision GPS loggers write.
struct Walker {
    int64_t lat = 473769000;
    int64_t lon = 85417000;
    int64_t eleDecimetres = 4083;
    int64_t heartRate = 120;
    int64_t cadence = 85;
    int64_t speedCentimetres = 140;

    // Each step moves the position by at most 150 and 220 units of 1e-7 degree, and clamps
    // elevation, heart rate, cadence and speed to fixed bounds.
    void advance(Random &random)
    {
        lat += random.step(150);
        lon += random.step(220);
        eleDecimetres = std::clamp<int64_t>(eleDecimetres + random.step(3), 0, 48000);
        heartRate = std::clamp<int64_t>(heartRate + random.step(2), 60, 190);
        cadence = std::clamp<int64_t>(cadence + random.step(2), 0, 120);
        speedCentimetres = std::clamp<int64_t>(speedCentimetres + random.step(10), 0, 600);
    }
};

// Formats a scaled integer as a decimal: fixed(473769000, 7) gives 47.3769000 and fixed(-5, 1)
// gives -0.5. The sign is written on its own so that a value between -1 and 0 keeps it.
std::string fixed(int64_t value, int decimals)
{
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const int64_t magnitude = value < 0 ? -value : value;
    char text[64];  // room for any two 64-bit numbers
    std::snprintf(text, sizeof text, "%s%lld.%0*lld", value < 0 ? "-" : "",
                  static_cast<long long>(magnitude / scale), decimals,
                  static_cast<long long>(magnitude % scale));
    return text;
}

// gmtime_r converts to UTC without depending on the local zone, so 60 always gives
// 1970-01-01T00:01:00Z.
std::string isoTime(int64_t seconds)
{
    const std::time_t t = std::time_t(seconds);
    std::tm parts {};
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// Collects the text and hands it to the file in large pieces; counts it either way.
class output {
public:
    explicit output(std::FILE *file) : m_file(file) { }

    void append(const char *text, size_t length)
    {
        // The size is counted before the file check, so the count-only pass with a null file
        // reports exactly what the writing pass would write.
        m_size += int64_t(length);
        if (!m_file)
            return;
        m_buffer.append(text, length);
        if (m_buffer.size() >= FlushSize)
            flush();
    }
    void append(const std::string &text) { append(text.data(), text.size()); }

    int64_t finish()
    {
        flush();
        // Any short fwrite turns the result into -1, which never equals a counted size.
        return m_ok ? m_size : -1;
    }

private:
    void flush()
    {
        if (m_file && !m_buffer.empty()) {
            const size_t written = std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file);
            m_ok = m_ok && written == m_buffer.size();
        }
        m_buffer.clear();
    }

    std::FILE *m_file;
    std::string m_buffer;
    int64_t m_size = 0;
    bool m_ok = true;
};

void appendPoint(output &out, const Walker &w, int64_t seconds, GpxStyle style)
{
    const std::string lat = fixed(w.lat, 7), lon = fixed(w.lon, 7);
    const std::string ele = fixed(w.eleDecimetres, 1), time = isoTime(seconds);
    char text[640];
    int length;
    if (style == GpxStyle::Compact) {
        length = std::snprintf(text, sizeof text,
                               "<trkpt lat=\"%s\" lon=\"%s\"><ele>%s</ele><time>%s</time>"
                               "<extensions><osmand:speed>%s</osmand:speed></extensions>"
                               "</trkpt>\n",
                               lat.c_str(), lon.c_str(), ele.c_str(), time.c_str(),
                               fixed(w.speedCentimetres, 2).c_str());
    } else {
        length =
            std::snprintf(text, sizeof text,
                          "      <trkpt lat=\"%s\" lon=\"%s\">\n"
                          "        <ele>%s</ele>\n"
                          "        <time>%s</time>\n"
                          "        <extensions>\n"
                          "          <gpxtpx:TrackPointExtension>\n"
                          "            <gpxtpx:hr>%lld</gpxtpx:hr>\n"
                          "            <gpxtpx:cad>%lld</gpxtpx:cad>\n"
                          "          </gpxtpx:TrackPointExtension>\n"
                          "        </extensions>\n"
                          "      </trkpt>\n",
                          lat.c_str(), lon.c_str(), ele.c_str(), time.c_str(),
                          static_cast<long long>(w.heartRate), static_cast<long long>(w.cadence));
    }
    out.append(text, size_t(length));
}

}  // namespace

int64_t writeGpx(std::FILE *file, int64_t points, GpxStyle style)
{
    output out(file);
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<gpx version=\"1.1\" creator=\"bench_gpxload\"\n"
               "  xmlns=\"http://www.topografix.com/GPX/1/1\"\n");
    if (style == GpxStyle::Compact)
        out.append("  xmlns:osmand=\"https://osmand.net\"\n");
    else
        out.append("  xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\"\n");
    out.append("  xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
               "  xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
               "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n"
               "  <metadata><time>" +
               isoTime(FirstPointTime) +
               "</time></metadata>\n"
               "  <trk>\n"
               "    <name>Benchmark track</name>\n"
               "    <trkseg>\n");
    Random random;
    Walker walker;
    for (int64_t i = 0; i < points; ++i) {
        // Point i is stamped FirstPointTime + i, as gpxPointTime gives. The walker advances after
        // each point, so the first point sits at the start position.
        appendPoint(out, walker, FirstPointTime + i, style);
        walker.advance(random);
    }
    out.append("    </trkseg>\n"
               "  </trk>\n"
               "</gpx>\n");
    return out.finish();
}

int64_t gpxPointTime(int64_t index)
{
    return FirstPointTime + index;
}

int64_t provideGpxFile(const std::string &path, int64_t points, GpxStyle style, bool &reused)
{
    // With a null file writeGpx only adds up lengths, giving the size the finished file must have.
    const int64_t size = writeGpx(nullptr, points, style);
    std::error_code error;
    const auto existing = std::filesystem::file_size(path, error);
    // A file of matching size is reused without its content being read; a missing file leaves
    // error set and forces a write.
    reused = !error && int64_t(existing) == size;
    if (reused)
        return size;
    // Written aside and renamed, so a run cut short never leaves a file that looks reusable.
    const std::string partPath = path + ".part";
    std::FILE *file = std::fopen(partPath.c_str(), "wb");
    if (!file)
        return -1;
    const bool written = writeGpx(file, points, style) == size;
    if (std::fclose(file) != 0 || !written) {
        std::filesystem::remove(partPath, error);
        return -1;
    }
    // rename puts the finished file in place of any earlier file of the wrong size at path.
    std::filesystem::rename(partPath, path, error);
    return error ? -1 : size;
}
