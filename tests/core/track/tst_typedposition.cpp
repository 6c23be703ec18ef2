// Positions typed or pasted by hand: the forms users copy from maps and cameras, and texts that
// are no position, which say why and change nothing.

#include "track/typedposition.h"

#include <QTest>

class TstTypedPosition : public QObject {
    Q_OBJECT
private slots:
    void readsPosition_data();
    void readsPosition();
    void rejectsText_data();
    void rejectsText();
    void distances_data();
    void distances();
    void texts();
};

void TstTypedPosition::readsPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    // Most rows give 47.1, 11.2. In degrees, minutes and seconds, 47°6'0" is 47 + 6/60 = 47.1 and
    // 11°12'0" is 11 + 12/60 = 11.2.
    const double lat = 47.1, lng = 11.2;
    QTest::newRow("comma") << "47.1, 11.2" << lat << lng;
    QTest::newRow("space") << "47.1 11.2" << lat << lng;
    QTest::newRow("semicolon, spaces around") << "  47.1 ;11.2 " << lat << lng;
    QTest::newRow("signs") << "-33.9, +151.2" << -33.9 << 151.2;
    QTest::newRow("sign after space") << "47.1 -11.2" << lat << -lng;
    // U+2212, the typographic minus, is read as a minus sign.
    QTest::newRow("unicode minus") << "\u22123.5 \u221262" << -3.5 << -62.0;
    QTest::newRow("dms with letters after") << "47°6'0\"N 11°12'0\"E" << lat << lng;
    QTest::newRow("typographic dms") << "47°6′0″N, 11°12′0″E" << lat << lng;
    QTest::newRow("letters before, decimal minutes") << "N 47° 6.000' E 11° 12.000'" << lat << lng;
    // S and W make the values negative: 33°54' is -(33 + 0.9) = -33.9, and 70°40.2' is -(70 +
    // 0.67) = -70.67.
    QTest::newRow("south and west")
        << "S 33° 54' W 70° 40.2'" << -(33 + 54 / 60.0) << -(70 + 40.2 / 60.0);
    QTest::newRow("letters after decimals") << "47.1S 11.2W" << -lat << -lng;
    QTest::newRow("lower-case letters") << "47.1 n, 11.2 w" << lat << -lng;
    // The letters fix the axes, so written order does not matter: E marks 11.2 as the longitude
    // even though it comes first.
    QTest::newRow("longitude first by letters") << "11.2E 47.1N" << lat << lng;
    QTest::newRow("degrees only") << "47.1° 11.2°" << lat << lng;
    QTest::newRow("seconds without letters") << "47°6'0\" 11°12'0\"" << lat << lng;
    // The range limits are inclusive. The rejection rows show that 91 and 180.5 fail.
    QTest::newRow("poles and antimeridian") << "-90, 180" << -90.0 << 180.0;
}

void TstTypedPosition::readsPosition()
{
    QFETCH(QString, text);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    TypedPosition position;
    // The problem text is filled in beforehand, so the check below proves that a successful parse
    // clears it.
    QString problem = QStringLiteral("left from before");
    QVERIFY2(parseTypedPosition(text, position, problem), qPrintable(problem));
    QVERIFY(problem.isEmpty());
    // The tolerance allows for minutes divided by 60, which are not exact in binary.
    QVERIFY2(qAbs(position.latitude - latitude) < 1e-9,
             qPrintable(QString::number(position.latitude)));
    QVERIFY2(qAbs(position.longitude - longitude) < 1e-9,
             qPrintable(QString::number(position.longitude)));
}

void TstTypedPosition::rejectsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("says");  // a part of the problem's text
    // Matching is a case-insensitive substring test, so the rest of each message may be reworded
    // freely.
    QTest::newRow("empty") << ""
                           << "latitude and a longitude";
    QTest::newRow("one number") << "47.1"
                                << "longitude is needed";
    QTest::newRow("three numbers") << "47.1 11.2 5"
                                   << "more numbers";
    QTest::newRow("decimal commas") << "47,1 11,2"
                                    << "point, not a comma";
    QTest::newRow("two commas") << "47.1, 11.2,"
                                << "one comma";
    QTest::newRow("word") << "Munich"
                          << "does not belong";
    QTest::newRow("latitude too big") << "91, 11"
                                      << "between -90 and 90";
    QTest::newRow("longitude too big") << "47, 180.5"
                                       << "between -180 and 180";
    QTest::newRow("minutes of 60") << "47°60' 11°"
                                   << "below 60";
    QTest::newRow("same axis twice") << "47 N 11 N"
                                     << "same axis";
    QTest::newRow("letter and sign") << "N -47 E 11"
                                     << "twice";
    QTest::newRow("unit before number") << "° 47 11"
                                        << "follows no number";
    QTest::newRow("seconds for minutes") << "47°6\" 11"
                                         << "minutes";
    QTest::newRow("fraction before minutes") << "47.5°6', 11"
                                             << "fraction";
    QTest::newRow("two points") << "47..1, 11"
                                << "no number";
    QTest::newRow("three letters") << "N 47 E 11 W"
                                   << "more than two";
}

void TstTypedPosition::rejectsText()
{
    QFETCH(QString, text);
    QFETCH(QString, says);
    // The position starts out with values no row produces, so any write made by a failed parse
    // would show.
    TypedPosition position {12.5, -7.25};
    QString problem;
    QVERIFY(!parseTypedPosition(text, position, problem));
    QVERIFY2(problem.contains(says, Qt::CaseInsensitive), qPrintable(problem));
    QCOMPARE(position.latitude, 12.5);
    QCOMPARE(position.longitude, -7.25);
}

void TstTypedPosition::distances_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lng1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lng2");
    QTest::addColumn<double>("km");
    QTest::newRow("same place") << 48.137 << 11.575 << 48.137 << 11.575 << 0.0;
    // Pole to pole is half a great circle, and one degree is 1/180 of that: 20015.11444 / 180 =
    // 111.19508.
    QTest::newRow("a degree on the equator") << 0.0 << 0.0 << 0.0 << 1.0 << 111.19508;
    // 179.5 and -179.5 are one degree apart across the antimeridian, not 359 degrees.
    QTest::newRow("across the antimeridian") << 0.0 << 179.5 << 0.0 << -179.5 << 111.19508;
    QTest::newRow("pole to pole") << 90.0 << 0.0 << -90.0 << 0.0 << 20015.11444;
    QTest::newRow("Munich to the Inn valley") << 48.137 << 11.575 << 47.1 << 11.2 << 118.68508;
}

void TstTypedPosition::distances()
{
    QFETCH(double, lat1);
    QFETCH(double, lng1);
    QFETCH(double, lat2);
    QFETCH(double, lng2);
    QFETCH(double, km);
    // The tolerance is 1e-3 km, one metre. The following check requires the same distance with the
    // two points swapped.
    QVERIFY2(qAbs(distanceKm(lat1, lng1, lat2, lng2) - km) < 1e-3,
             qPrintable(QString::number(distanceKm(lat1, lng1, lat2, lng2), 'f', 6)));
    QVERIFY(qAbs(distanceKm(lat2, lng2, lat1, lng1) - km) < 1e-3);
}

void TstTypedPosition::texts()
{
    // Under one kilometre the text is in whole metres, so 0.85 km gives 850 m and 0.0004 km (0.4
    // m) gives 0 m. The rows above it show one decimal at 1.24 km and none at 130.4 km.
    QCOMPARE(distanceText(0.85), QStringLiteral("850 m"));
    QCOMPARE(distanceText(0.0004), QStringLiteral("0 m"));
    QCOMPARE(distanceText(1.24), QStringLiteral("1.2 km"));
    QCOMPARE(distanceText(130.4), QStringLiteral("130 km"));
    QCOMPARE(positionText(48.137, 11.575), QStringLiteral("48.137, 11.575"));
    QCOMPARE(positionText(-33.9, -70), QStringLiteral("-33.9, -70"));
    // A tiny negative value prints as 0 rather than -0, and the longitude is cut to six decimals:
    // 1.23456789 becomes 1.234568.
    QCOMPARE(positionText(-0.0000001, 1.23456789), QStringLiteral("0, 1.234568"));
}

// No application object is created, because these functions need none.
QTEST_APPLESS_MAIN(TstTypedPosition)
#include "tst_typedposition.moc"
