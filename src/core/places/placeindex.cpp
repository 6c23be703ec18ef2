/*
 * Loads three tab-separated tables of countries, first-level regions and cities into Place
 * records, and answers nearest-place queries with a k-d tree over unit vectors on the sphere. load
 * reads all three tables and builds maps from code to name. It keeps only city rows with a valid
 * position and hands them to the constructor. The constructor turns each place into a 3D point and
 * builds the tree recursively. nearest searches the tree by squared chord length and converts the
 * best chord into a great-circle distance in kilometres.
 */
#include "places/placeindex.h"

#include "util/messages.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double EarthRadiusKm = 6371.0088;
// Multiplying degrees by this gives radians.
constexpr double Radians = M_PI / 180;
// The tables are a few megabytes; anything far larger is not them.
constexpr qint64 MaxTableBytes = 64 * 1024 * 1024;
// Points a leaf of the tree scans in a row.
constexpr int LeafPoints = 8;

// Gives a point on the unit sphere: latitude 0, longitude 90 becomes (0, 1, 0). The straight-line
// chord between two such vectors grows with the angle between them, so the nearest by chord is the
// nearest on the globe.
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
    // The size is checked after opening, so a file that cannot be opened reports the system's
    // reason instead.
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
        // A last line without a newline runs to the end of the contents; start then passes the
        // size and the loop ends.
        qsizetype end = contents.indexOf('\n', start);
        if (end < 0)
            end = contents.size();
        QByteArrayView line(contents.constData() + start, end - start);
        start = end + 1;
        // Lines ending in CRLF are accepted as well as LF.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        fields.clear();
        qsizetype from = 0;
        // Every tab starts a new field: "a\t\tb" gives three fields with an empty middle one, and
        // a trailing tab gives an empty last field.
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

QString placeText(const Place &place)
{
    QStringList parts;
    // Empty parts and repeats are skipped: city "X", region "" and country "X" give just "X".
    for (const QString &part : {place.city, place.region, place.country}) {
        if (!part.isEmpty() && !parts.contains(part))
            parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

QString PlaceIndex::defaultFolder()
{
    return QStringLiteral("/usr/share/libtimezonemap/ui");
}

std::shared_ptr<const PlaceIndex> PlaceIndex::load(QString *problem, const QString &folder)
{
    // An empty folder argument means the default folder.
    const QDir dir(folder.isEmpty() ? defaultFolder() : folder);
    QByteArray tables[3];
    const char *names[3] = {"countryInfo.txt", "admin1Codes.txt", "cities15000.txt"};
    // fail fills in the problem only when the caller asked for one, and returns nullptr so that
    // each failure is a single return.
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
        // Column 0 must be a two-letter code; the name it maps to comes from column 4.
        if (f.size() > 4 && f[0].size() == 2)
            countries.insert(f[0].toByteArray(), text(f[4]));
    });
    QHash<QByteArray, QString> regions;
    forEachRow(tables[1], [&](const std::vector<QByteArrayView> &f) {
        // Regions are keyed by column 0 as it stands, to match the code + '.' + column 10 key
        // built for cities below.
        if (f.size() > 1)
            regions.insert(f[0].toByteArray(), text(f[1]));
    });

    std::vector<Place> places;
    // Reserves one slot per line; comments and rejected rows just leave some slots unused.
    places.reserve(tables[2].count('\n') + 1);
    forEachRow(tables[2], [&](const std::vector<QByteArrayView> &f) {
        // Rows with fewer than 18 fields are skipped, since column 17 holds the zone.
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
        // The trimmed code keys both maps: code "DE" with column 10 "02" looks up region "DE.02".
        const QByteArray code = f[8].toByteArray().trimmed();
        place.countryCode = QString::fromLatin1(code);
        place.country = countries.value(code);
        if (!f[10].isEmpty())
            place.region = regions.value(code + '.' + f[10].toByteArray());
        place.zone = f[17].toByteArray().trimmed();
        places.push_back(std::move(place));
    });
    // A table that reads but yields no usable city is a failure too, so load never returns an
    // empty index.
    if (places.empty())
        return fail(dir.filePath(QString::fromLatin1(names[2])), message(MsgPlaceTableEmpty));
    return std::make_shared<const PlaceIndex>(std::move(places));
}

PlaceIndex::PlaceIndex(std::vector<Place> places) : m_places(std::move(places))
{
    m_points.reserve(m_places.size());
    for (size_t i = 0; i < m_places.size(); ++i) {
        Point point;
        toVector(m_places[i].latitude, m_places[i].longitude, point.v);
        // Each point keeps the index of its place, because build reorders m_points but never
        // m_places.
        point.place = int(i);
        m_points.push_back(point);
    }
    // The reserve is only an estimate; m_nodes grows past it when needed.
    m_nodes.reserve(m_points.size() / 4 + 1);
    if (!m_points.empty())
        build(0, int(m_points.size()));
}

// Builds the subtree over m_points[begin, end) and returns its node index. Each node is pushed
// before its children, so the root is node 0 and every parent's index comes before its children's.
int PlaceIndex::build(int begin, int end)
{
    Node node;
    // The box starts inverted so that the first point sets both bounds.
    for (int axis = 0; axis < 3; ++axis) {
        node.low[axis] = INFINITY;
        node.high[axis] = -INFINITY;
    }
    for (int i = begin; i < end; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            node.low[axis] = std::min(node.low[axis], m_points[size_t(i)].v[axis]);
            node.high[axis] = std::max(node.high[axis], m_points[size_t(i)].v[axis]);
        }
    }
    node.begin = begin;
    node.end = end;
    const int index = int(m_nodes.size());
    m_nodes.push_back(node);
    // A range of at most LeafPoints points becomes a leaf with no children; search tells leaves
    // apart by a negative left index.
    if (end - begin <= LeafPoints)
        return index;

    int axis = 0;
    // The split runs along the axis where the box is widest.
    for (int a = 1; a < 3; ++a) {
        if (node.high[a] - node.low[a] > node.high[axis] - node.low[axis])
            axis = a;
    }
    // nth_element puts the median at middle, with no larger coordinate before it and no smaller
    // one after. For example, 20 points split into 10 and 10, and each half splits again into
    // leaves of 5 and 5.
    const int middle = begin + (end - begin) / 2;
    std::nth_element(m_points.begin() + begin, m_points.begin() + middle, m_points.begin() + end,
                     [axis](const Point &a, const Point &b) { return a.v[axis] < b.v[axis]; });
    const int left = build(begin, middle);
    const int right = build(middle, end);
    // The node is indexed again rather than held by reference, since the recursive calls push
    // nodes and may reallocate m_nodes.
    m_nodes[size_t(index)].left = left;
    m_nodes[size_t(index)].right = right;
    return index;
}

namespace {

// Squared distance from the target to the nearest point of a box, zero when the target is inside.
// On each axis only the amount outside the box's range counts.
double boxSquare(const double *low, const double *high, const double *target)
{
    double sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const double outside = std::max({low[axis] - target[axis], 0.0, target[axis] - high[axis]});
        sum += outside * outside;
    }
    return sum;
}

}  // namespace

void PlaceIndex::search(int index, const double *target, double *bestSquare, int *best) const
{
    const Node &node = m_nodes[size_t(index)];
    if (node.left < 0) {
        for (int i = node.begin; i < node.end; ++i) {
            const double *v = m_points[size_t(i)].v;
            const double dx = v[0] - target[0], dy = v[1] - target[1], dz = v[2] - target[2];
            const double square = dx * dx + dy * dy + dz * dz;
            // Strict less: among equally near points, the first one scanned wins.
            if (square < *bestSquare) {
                *bestSquare = square;
                *best = m_points[size_t(i)].place;
            }
        }
        return;
    }
    const Node &left = m_nodes[size_t(node.left)], &right = m_nodes[size_t(node.right)];
    const double leftSquare = boxSquare(left.low, left.high, target);
    const double rightSquare = boxSquare(right.low, right.high, target);
    // The nearer child is searched first so that bestSquare shrinks sooner and the far child is
    // pruned more often. A child whose box is no closer than the best so far cannot hold a better
    // point.
    const bool leftFirst = leftSquare <= rightSquare;
    const double nearSquare = leftFirst ? leftSquare : rightSquare;
    const double farSquare = leftFirst ? rightSquare : leftSquare;
    if (nearSquare < *bestSquare)
        search(leftFirst ? node.left : node.right, target, bestSquare, best);
    if (farSquare < *bestSquare)
        search(leftFirst ? node.right : node.left, target, bestSquare, best);
}

const Place *PlaceIndex::nearest(double latitude, double longitude, double *km) const
{
    // With a finite target and at least one point, the search always sets best, so the index below
    // is valid.
    if (m_points.empty() || !std::isfinite(latitude) || !std::isfinite(longitude))
        return nullptr;
    double target[3];
    toVector(latitude, longitude, target);
    double bestSquare = INFINITY;
    int best = -1;
    search(0, target, &bestSquare, &best);
    const Place &place = m_places[size_t(best)];
    if (km)
        *km = 2 * EarthRadiusKm * std::asin(std::min(1.0, std::sqrt(bestSquare) / 2));
    return &place;
}
