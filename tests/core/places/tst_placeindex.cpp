/*
 * Checks PlaceIndex, which loads city, region and country tables from a folder and answers
 * nearest-place lookups with the distance in kilometres. Lookups are checked against the installed
 * tables where they are present. They are also checked against a brute-force walk over random
 * places that uses its own distance formula. Small hand-written tables in a temporary folder pin
 * which rows are kept and how region and country names reach a city. Missing or empty tables must
 * make load fail with a message naming the file, and empty indexes or non-finite positions must
 * give no place.
 */
#include "places/placeindex.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Great-circle distance by the spherical law of cosines, apart from the index's own formula.
double kmBetween(double lat1, double lng1, double lat2, double lng2)
{
    const double r = M_PI / 180;
    const double c = std::sin(lat1 * r) * std::sin(lat2 * r) +
                     std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lng2 - lng1) * r);
    // Rounding can push c just past 1 for two equal points, where acos would give NaN; the clamp
    // turns that into 0 km. The factor is the mean Earth radius in kilometres.
    return 6371.0088 * std::acos(std::clamp(c, -1.0, 1.0));
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // QVERIFY in this void helper returns only from the helper on failure, so the calling test
    // goes on but is already marked failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// A cities row: the columns the index reads and empty ones between.
QByteArray cityRow(const char *name, const char *lat, const char *lng, const char *country,
                   const char *admin1, const char *zone)
{
    // Nineteen fields joined by tabs give 18 tabs, so each row has every column up to the zone
    // even where the test leaves them blank.
    QByteArrayList fields(19);
    fields[0] = "1";
    fields[1] = name;
    fields[2] = name;
    fields[3] = "Other,Names";
    fields[4] = lat;
    fields[5] = lng;
    fields[8] = country;
    fields[10] = admin1;
    fields[17] = zone;
    return fields.join('\t');
}

}  // namespace

class PlaceIndexTest : public QObject {
    Q_OBJECT

private slots:
    void installedTables_data();
    void installedTables();
    void treeFindsWhatAWalkFinds();
    void readsSmallTables();
    void missingTable_data();
    void missingTable();
    void emptyOrNoNumber();
};

void PlaceIndexTest::installedTables_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lng");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("zone");

    QTest::newRow("Berlin") << 52.5244 << 13.4105 << "Berlin"
                            << "Berlin"
                            << "Germany"
                            << "DE" << QByteArray("Europe/Berlin");
    QTest::newRow("Lisbon") << 38.717 << -9.135 << "Lisbon"
                            << "Lisbon"
                            << "Portugal"
                            << "PT" << QByteArray("Europe/Lisbon");
    QTest::newRow("Badajoz") << 38.878 << -6.971 << "Badajoz"
                             << "Extremadura"
                             << "Spain"
                             << "ES" << QByteArray("Europe/Madrid");
    QTest::newRow("Kolkata") << 22.5626 << 88.3630 << "Kolkata"
                             << "West Bengal"
                             << "India"
                             << "IN" << QByteArray("Asia/Kolkata");
    QTest::newRow("Sydney, southern") << -33.868 << 151.207 << "Sydney"
                                      << "New South Wales"
                                      << "Australia"
                                      << "AU" << QByteArray("Australia/Sydney");
    // East of the date line; Suva lies 1.7 degrees west of it.
    QTest::newRow("across the date line") << -18.14 << -179.9 << "Suva"
                                          << "Central"
                                          << "Fiji"
                                          << "FJ" << QByteArray("Pacific/Fiji");
}

void PlaceIndexTest::installedTables()
{
    // Skips rather than fails where the data package is absent, since load without a folder
    // argument reads from defaultFolder.
    if (!QFile::exists(PlaceIndex::defaultFolder() + "/cities15000.txt"))
        QSKIP("libtimezonemap-data is not installed");
    QString problem;
    const auto index = PlaceIndex::load(&problem);
    QVERIFY2(index, qPrintable(problem));
    // A lower bound, so an index that read only part of the cities table fails here.
    QVERIFY(index->size() > 20000);

    QFETCH(double, lat);
    QFETCH(double, lng);
    // Starts at -1 so that a lookup which never writes km fails the last check below.
    double km = -1;
    const Place *place = index->nearest(lat, lng, &km);
    QVERIFY(place);
    QTEST(place->city, "city");
    QTEST(place->region, "region");
    QTEST(place->country, "country");
    QTEST(place->countryCode, "code");
    QTEST(place->zone, "zone");
    // Each row's position lies near its expected city, so 250 km bounds the answer; the next check
    // matches km against the independent formula to within 10 m.
    QCOMPARE_LT(km, 250.0);
    QCOMPARE_LT(std::abs(km - kmBetween(lat, lng, place->latitude, place->longitude)), 0.01);
}

void PlaceIndexTest::treeFindsWhatAWalkFinds()
{
    // Clustered places and positions all over the globe, poles and the date line included.
    QRandomGenerator random(27);
    std::vector<Place> places;
    // One place in three is clustered in latitude 47 to 48 and longitude 179.5 to 180.5, so the
    // cluster straddles the date line; the rest are spread over the globe. The fixed seed makes
    // every run use the same places.
    for (int i = 0; i < 1500; ++i) {
        Place place;
        const bool clustered = i % 3 == 0;
        place.latitude = clustered ? 47 + random.generateDouble() : random.bounded(180.0) - 90;
        place.longitude = clustered ? 179.5 + random.generateDouble() : random.bounded(360.0) - 180;
        // A clustered longitude of 180.3, for example, becomes -179.7.
        if (place.longitude > 180)
            place.longitude -= 360;
        place.city = QString::number(i);
        places.push_back(place);
    }
    const PlaceIndex index(places);
    for (int i = 0; i < 800; ++i) {
        // The first ten queries sit on a pole, odd i at 90 and even i at -90, and every fourth
        // query sits on the date line, at 180 unless i is a multiple of 8, then at -180: i = 4
        // gives (-90, 180), i = 8 gives (-90, -180).
        const double lat = i < 10 ? (i % 2 ? 90.0 : -90.0) : random.bounded(180.0) - 90;
        const double lng = i % 4 == 0 ? (i % 8 ? 180.0 : -180.0) : random.bounded(360.0) - 180;
        // The walk measures every place, so it finds the true least distance whatever the index's
        // search skips.
        double walkKm = INFINITY;
        for (const Place &p : places)
            walkKm = std::min(walkKm, kmBetween(lat, lng, p.latitude, p.longitude));
        double km = -1;
        const Place *found = index.nearest(lat, lng, &km);
        QVERIFY(found);
        // Distances rather than places are compared, since two places at the same distance are
        // both right answers; 1e-3 km allows for the two formulas' rounding.
        QVERIFY2(
            std::abs(km - walkKm) < 1e-3,
            qPrintable(
                QString("%1,%2: %3 km, a walk finds %4 km").arg(lat).arg(lng).arg(km).arg(walkKm)));
    }
}

void PlaceIndexTest::readsSmallTables()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The countries table has a comment header and CRLF line ends; rows are keyed by the code in
    // the first column and give the name in the fifth.
    writeFile(dir.filePath("countryInfo.txt"), "#ISO\tISO3\tISO-Numeric\tfips\tCountry\n"
                                               "PT\tPRT\t620\tPO\tPortugal\tLisbon\r\n"
                                               "ES\tESP\t724\tSP\tSpain\tMadrid\r\n");
    // Region rows are keyed by country code and region code joined with a dot, so Badajoz's ES and
    // 57 find Extremadura.
    writeFile(dir.filePath("admin1Codes.txt"), "PT.14\tLisbon\tLisbon\t1\n"
                                               "ES.57\tExtremadura\tExtremadura\t2\n");
    // Elvas has no region code and NoCountry's XX has no country row; among the broken rows,
    // NoNumber's latitude is no number, BeyondPole's is past 90 and the last line has too few
    // columns.
    writeFile(dir.filePath("cities15000.txt"),
              cityRow("Elvas", "38.88", "-7.16", "PT", "", "Europe/Lisbon") + "\r\n" +
                  cityRow("Badajoz", "38.87789", "-6.97061", "ES", "57", "Europe/Madrid") +
                  "\r\n"
                  // Broken rows must not win lookups.
                  + cityRow("NoNumber", "abc", "-7.0", "ES", "57", "Europe/Madrid") + "\n" +
                  cityRow("BeyondPole", "91", "-7.0", "ES", "57", "Europe/Madrid") + "\n" +
                  cityRow("NoCountry", "38.7", "-9.1", "XX", "14", "Europe/Lisbon") + "\n" +
                  "too\tfew\tcolumns\n");
    QString problem;
    const auto index = PlaceIndex::load(&problem, dir.path());
    QVERIFY2(index, qPrintable(problem));
    // Three rows stay: Elvas, Badajoz and NoCountry; the broken ones are dropped at load rather
    // than kept with bad positions.
    QCOMPARE(index->size(), size_t(3));

    const Place *badajoz = index->nearest(38.9, -6.98);
    QVERIFY(badajoz);
    QCOMPARE(badajoz->city, "Badajoz");
    QCOMPARE(badajoz->region, "Extremadura");
    QCOMPARE(badajoz->country, "Spain");
    QCOMPARE(badajoz->countryCode, "ES");
    QCOMPARE(badajoz->zone, "Europe/Madrid");

    // At longitude -7.2, Elvas at -7.16 is far nearer than Badajoz at about -6.97.
    const Place *elvas = index->nearest(38.88, -7.2);
    QVERIFY(elvas);
    QCOMPARE(elvas->city, "Elvas");
    QCOMPARE(elvas->region, QString());
    QCOMPARE(elvas->country, "Portugal");

    // The query is NoCountry's own position; its row is kept though XX and XX.14 match no table
    // row, leaving country and region empty.
    const Place *unknown = index->nearest(38.7, -9.1);
    QVERIFY(unknown);
    QCOMPARE(unknown->city, "NoCountry");
    QCOMPARE(unknown->country, QString());
    QCOMPARE(unknown->region, QString());
}

void PlaceIndexTest::missingTable_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("cities") << "cities15000.txt";
    QTest::newRow("regions") << "admin1Codes.txt";
    QTest::newRow("countries") << "countryInfo.txt";
}

void PlaceIndexTest::missingTable()
{
    QFETCH(QString, missing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Every table but the missing one is written, each holding the same city row whatever its
    // kind; load must still fail and name both the absent file and the data package.
    for (const char *name : {"cities15000.txt", "admin1Codes.txt", "countryInfo.txt"}) {
        if (missing != name)
            writeFile(dir.filePath(name),
                      cityRow("Elvas", "38.88", "-7.16", "PT", "", "Europe/Lisbon") + "\n");
    }
    QString problem;
    QVERIFY(!PlaceIndex::load(&problem, dir.path()));
    QVERIFY2(problem.contains(missing), qPrintable(problem));
    QVERIFY2(problem.contains("libtimezonemap-data"), qPrintable(problem));

    // A cities table without one usable row is as good as none.
    writeFile(dir.filePath(missing), "# nothing\n");
    writeFile(dir.filePath("cities15000.txt"), "# nothing\n");
    // For the regions and countries rows, the once absent table now exists and the cities table
    // holds only a comment, so load fails on the cities table alone; for the cities row both
    // writes hit one file.
    problem.clear();
    QVERIFY(!PlaceIndex::load(&problem, dir.path()));
    QVERIFY2(problem.contains("cities15000.txt"), qPrintable(problem));
}

void PlaceIndexTest::emptyOrNoNumber()
{
    double km = -1;
    // An empty index finds nothing and leaves km as it was.
    QVERIFY(!PlaceIndex({}).nearest(10, 10, &km));
    QCOMPARE(km, -1.0);
    Place place;
    place.latitude = 0;
    place.longitude = 0;
    const PlaceIndex index({place});
    // A NaN or infinite coordinate finds nothing, even though the index holds a place.
    QVERIFY(!index.nearest(NAN, 0));
    QVERIFY(!index.nearest(0, INFINITY));
    QVERIFY(index.nearest(0, 1, &km));
    // One degree of longitude on the equator is 6371.0088 × π / 180 ≈ 111.195 km.
    QCOMPARE_LT(std::abs(km - 111.195), 0.01);
}

QTEST_GUILESS_MAIN(PlaceIndexTest)
#include "tst_placeindex.moc"
