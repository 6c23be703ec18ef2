#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

// The colours the program draws itself, worked out from the widget's palette so that they read
// on light and dark desktops alike. Hues that carry a meaning of their own (the map's markers
// and track) are fixed, each with enough contrast against a light and a dark ground.
namespace Colours {

// The least contrast ratios (WCAG 2): text; graphics one has to make out (markers, lines,
// frames); quiet lines that only need to be seen, such as the map's grid.
inline constexpr double TextContrast = 4.5;
inline constexpr double GraphicContrast = 3;
inline constexpr double QuietContrast = 1.4;

// Relative luminance, 0 for black to 1 for white.
double luminance(const QColor &colour);
// The contrast ratio of two opaque colours, 1 to 21.
double contrast(const QColor &a, const QColor &b);
// from, with share (0 to 1) of the way to to.
QColor mix(const QColor &from, const QColor &to, double share);
// top, with its alpha, painted over the opaque under.
QColor over(const QColor &top, const QColor &under);
// colour, moved towards toward until it has ratio against every ground; black or white,
// whichever does better, when even toward falls short.
QColor withContrast(const QColor &colour, const QList<QColor> &grounds, double ratio,
                    const QColor &toward);
// Text on a fill: white where it reads, black otherwise.
QColor inkOn(const QColor &fill);

// Quieter text on the window, such as the maker's name.
QColor mutedText(const QPalette &palette);
// A link on the window: the palette's link colour, toned halfway to the text.
QColor linkText(const QPalette &palette);
// The light edge that sets a title off the window: the palette's light or shadow, whichever
// stands apart from the text.
QColor emboss(const QPalette &palette);

// The strip beside the three steps: a shade, held under the numbers, that fades to the button
// face, and a frame.
struct StepStripColours {
    QColor shade;
    QColor face;
    QColor frame;
    QColor number;
};
StepStripColours stepStripColours(const QPalette &palette);

// The map's fixed hues.
namespace MapHue {
inline constexpr QRgb Track = 0xffe13980;
inline constexpr QRgb Write = 0xff3070e0;
inline constexpr QRgb Ask = 0xff9e56bd;
inline constexpr QRgb Skip = 0xff858585;
inline constexpr QRgb Kept = 0xff647587;
inline constexpr QRgb PlacedByHand = 0xff278539;
inline constexpr QRgb HasGps = 0xff08808d;
inline constexpr QRgb Selected = 0xffb57000;
inline constexpr QRgb MixedCluster = 0xff787800;
// The land of the usual light tiles, which the track and the markers are drawn on as well.
inline constexpr QRgb TileLand = 0xfff2efe9;
// The tint of a notice on the map.
inline constexpr QRgb Notice = 0xffffb000;
inline constexpr QRgb All[] = {Write,        Ask,    Skip,     Kept,
                               PlacedByHand, HasGps, Selected, MixedCluster};
}  // namespace MapHue

// The map's colours under a palette, besides its fixed hues.
struct MapColours {
    QColor background;
    QColor gridLine;
    QColor gridLabel;
    QColor rim;  // around each marker, apart from its neighbours
    QColor legendBox;
    QColor legendText;
    QColor noticeBox;
    QColor noticeText;  // and its frame
    QColor scaleBox;
    QColor scaleInk;
    QColor attributionBox;
    QColor attributionText;

    // What the track, the markers and the boxes lie on: the background and the tiles.
    QList<QColor> grounds() const;
};
MapColours mapColours(const QPalette &palette);

// Something drawn on a ground, and the contrast it needs.
struct ColourPair {
    QString what;
    QColor colour;
    QColor ground;
    double ratio = TextContrast;
};
// Every colour the program draws under a palette, on each ground it is drawn on.
QList<ColourPair> colourPairs(const QPalette &palette);

}  // namespace Colours
