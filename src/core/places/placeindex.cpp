#include "places/placeindex.h"

#include "util/messages.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

constexpr double EarthRadiusKm = 6371.0088;
constexpr double Radians = M_PI / 180;
// The tables are a few megabytes; anything far larger is not them.
constexpr qint64 MaxTableBytes = 64 * 1024 * 1024;

void toVector(double latitude, double longitude, double *v)
{
    const double phi = latitude * Radians, lambda = longitude * Radians;
    v[0] = std::cos(phi) * std::cos(lambda);
    v[1] = std::cos(phi) * std::sin(lambda);
    v[2] = std::sin(phi);
}

bool readTable(const QString &path, QByteArray *contents, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = file.errorString();
        return false;
    }
    if (file.size() > MaxTableBytes) {
        *problem = message(MsgPlaceTableTooLarge);
        return false;
    }
    *contents = file.readAll();
    return true;
}

// Calls row(fields) for every line that is not a comment, split at tabs.
template <typename Row>
void forEachRow(const QByteArray &contents, Row row)
{
    qsizetype start = 0;
    std::vector<QByteArrayView> fields;
    while (start < contents.size()) {
        qsizetype end = contents.indexOf('\n', start);
        if (end < 0)
            end = contents.size();
        QByteArrayView line(contents.constData() + start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        fields.clear();
        qsizetype from = 0;
        for (;;) {
            const qsizetype tab = line.indexOf('\t', from);
            fields.push_back(line.sliced(from, (tab < 0 ? line.size() : tab) - from));
            if (tab < 0)
                break;
            from = tab + 1;
        }
        row(fields);
    }
}

QString text(QByteArrayView field)
{
    return QString::fromUtf8(field).trimmed();
}

}  // namespace

QString PlaceIndex::defaultFolder()
{
    return QStringLiteral("/usr/share/libtimezonemap/ui");
}

std::shared_ptr<const PlaceIndex> PlaceIndex::load(QString *problem, const QString &folder)
{
    const QDir dir(folder.isEmpty() ? defaultFolder() : folder);
    QByteArray tables[3];
    const char *names[3] = {"countryInfo.txt", "admin1Codes.txt", "cities15000.txt"};
    const auto fail = [&](const QString &path, const QString &reason) {
        if (problem)
            *problem = message(MsgPlaceTablesMissing).arg(QDir::toNativeSeparators(path), reason);
        return nullptr;
    };
    for (int i = 0; i < 3; ++i) {
        const QString path = dir.filePath(QString::fromLatin1(names[i]));
        QString reason;
        if (!readTable(path, &tables[i], &reason))
            return fail(path, reason);
    }

    QHash<QByteArray, QString> countries;
    forEachRow(tables[0], [&](const std::vector<QByteArrayView> &f) {
        if (f.size() > 4 && f[0].size() == 2)
            countries.insert(f[0].toByteArray(), text(f[4]));
    });
    QHash<QByteArray, QString> regions;
    forEachRow(tables[1], [&](const std::vector<QByteArrayView> &f) {
        if (f.size() > 1)
            regions.insert(f[0].toByteArray(), text(f[1]));
    });

    std::vector<Place> places;
    places.reserve(tables[2].count('\n') + 1);
    forEachRow(tables[2], [&](const std::vector<QByteArrayView> &f) {
        if (f.size() < 18)
            return;
        bool latOk = false, lngOk = false;
        Place place;
        place.latitude = f[4].toDouble(&latOk);
        place.longitude = f[5].toDouble(&lngOk);
        // A row with a broken position would win lookups it has no business in.
        if (!latOk || !lngOk || !std::isfinite(place.latitude) || !std::isfinite(place.longitude) ||
            std::abs(place.latitude) > 90 || std::abs(place.longitude) > 180)
            return;
        place.city = text(f[1]);
        const QByteArray code = f[8].toByteArray().trimmed();
        place.countryCode = QString::fromLatin1(code);
        place.country = countries.value(code);
        if (!f[10].isEmpty())
            place.region = regions.value(code + '.' + f[10].toByteArray());
        place.zone = f[17].toByteArray().trimmed();
        places.push_back(std::move(place));
    });
    if (places.empty())
        return fail(dir.filePath(QString::fromLatin1(names[2])), message(MsgPlaceTableEmpty));
    return std::make_shared<const PlaceIndex>(std::move(places));
}

PlaceIndex::PlaceIndex(std::vector<Place> places) : m_places(std::move(places))
{
    m_nodes.reserve(m_places.size());
    for (size_t i = 0; i < m_places.size(); ++i) {
        double v[3];
        toVector(m_places[i].latitude, m_places[i].longitude, v);
        m_nodes.push_back({v[0], v[1], v[2], int(i)});
    }
    build(0, m_nodes.size(), 0);
}

namespace {

double axisValue(const auto &node, int axis)
{
    return axis == 0 ? node.x : axis == 1 ? node.y : node.z;
}

}  // namespace

void PlaceIndex::build(size_t begin, size_t end, int depth)
{
    if (end - begin < 2)
        return;
    const size_t middle = begin + (end - begin) / 2;
    const int axis = depth % 3;
    std::nth_element(
        m_nodes.begin() + begin, m_nodes.begin() + middle, m_nodes.begin() + end,
        [axis](const Node &a, const Node &b) { return axisValue(a, axis) < axisValue(b, axis); });
    build(begin, middle, depth + 1);
    build(middle + 1, end, depth + 1);
}

void PlaceIndex::search(size_t begin, size_t end, int depth, const double *target,
                        double *bestSquare, int *best) const
{
    if (begin >= end)
        return;
    const size_t middle = begin + (end - begin) / 2;
    const Node &node = m_nodes[middle];
    const double dx = node.x - target[0], dy = node.y - target[1], dz = node.z - target[2];
    const double square = dx * dx + dy * dy + dz * dz;
    if (square < *bestSquare) {
        *bestSquare = square;
        *best = node.place;
    }
    const int axis = depth % 3;
    const double along = target[axis] - axisValue(node, axis);
    const bool lowFirst = along < 0;
    if (lowFirst)
        search(begin, middle, depth + 1, target, bestSquare, best);
    else
        search(middle + 1, end, depth + 1, target, bestSquare, best);
    if (along * along < *bestSquare) {
        if (lowFirst)
            search(middle + 1, end, depth + 1, target, bestSquare, best);
        else
            search(begin, middle, depth + 1, target, bestSquare, best);
    }
}

const Place *PlaceIndex::nearest(double latitude, double longitude, double *km) const
{
    if (m_nodes.empty() || !std::isfinite(latitude) || !std::isfinite(longitude))
        return nullptr;
    double target[3];
    toVector(latitude, longitude, target);
    double bestSquare = INFINITY;
    int best = -1;
    search(0, m_nodes.size(), 0, target, &bestSquare, &best);
    const Place &place = m_places[size_t(best)];
    if (km) {
        // The haversine form keeps short distances exact.
        const double dPhi = (place.latitude - latitude) * Radians;
        const double dLambda = (place.longitude - longitude) * Radians;
        const double h = std::sin(dPhi / 2) * std::sin(dPhi / 2) +
                         std::cos(latitude * Radians) * std::cos(place.latitude * Radians) *
                             std::sin(dLambda / 2) * std::sin(dLambda / 2);
        *km = 2 * EarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
    }
    return &place;
}
