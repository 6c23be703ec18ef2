/*
 * Works out the relative luminance and contrast ratio of colours, and from a palette derives
 * colours that stay readable: a starting colour is moved towards a target in even steps until it
 * meets a ratio against every ground it may lie on. Translucent boxes are first laid over each
 * ground they may cover, so text is checked against what is seen. colourPairs lists every derived
 * colour with its grounds and the ratio it needs, for checking them all together.
 */
#include "widgets/colours.h"

#include <algorithm>
#include <cmath>

namespace Colours {

namespace {

// The steps by which a colour moves towards another in search of contrast.
constexpr int MixSteps = 20;
// How much of the translucent boxes' ground shows through.
constexpr int ScaleBoxAlpha = 190;
constexpr int AttributionBoxAlpha = 200;
constexpr int NoticeBoxAlpha = 230;
// How much of the notice's tint goes into its box and its text.
constexpr double NoticeBoxTint = 0.18;
constexpr double NoticeTextTint = 0.35;

double channel(double value)
{
    // Turns an sRGB channel from 0 to 1 into linear light; for instance 0.5 gives about 0.214.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double worstContrast(const QColor &colour, const QList<QColor> &grounds)
{
    // 21 is the highest ratio there is, white on black, so any ground can only lower it; an empty
    // list gives 21 and passes any ratio.
    double worst = 21;
    for (const QColor &ground : grounds)
        worst = std::min(worst, contrast(colour, ground));
    return worst;
}

QList<QColor> overEach(const QColor &box, const QList<QColor> &grounds)
{
    // The opaque colour seen where the box lies on each ground, in the grounds' order.
    QList<QColor> result;
    for (const QColor &ground : grounds)
        result.append(over(box, ground));
    return result;
}

}  // namespace

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // From 1 for equal luminances to 21 for white and black; the order of the two colours does not
    // matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mix(const QColor &from, const QColor &to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    // A share of 0 gives from and 1 gives to; alpha is mixed like the other channels.
    const auto part = [share](double x, double y) { return x + (y - x) * share; };
    return QColor::fromRgbF(float(part(a.redF(), b.redF())), float(part(a.greenF(), b.greenF())),
                            float(part(a.blueF(), b.blueF())), float(part(a.alphaF(), b.alphaF())));
}

QColor over(const QColor &top, const QColor &under)
{
    // The top's alpha is the share of it that shows, so a box at alpha 190 lets about a quarter of
    // the ground through; the result is always opaque.
    QColor result = mix(under, top, top.alphaF());
    result.setAlpha(255);
    return result;
}

QColor withContrast(const QColor &colour, const QList<QColor> &grounds, double ratio,
                    const QColor &toward)
{
    // Step 0 tests the colour unchanged and step 20 is toward itself, so 21 candidates are tried,
    // each 5% further along.
    for (int step = 0; step <= MixSteps; ++step) {
        const QColor candidate = mix(colour, toward, double(step) / MixSteps);
        if (worstContrast(candidate, grounds) >= ratio)
            return candidate;
    }
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    // When even toward falls short, the better of white and black over every ground is used; a tie
    // gives white.
    return worstContrast(white, grounds) >= worstContrast(black, grounds) ? white : black;
}

QColor inkOn(const QColor &fill)
{
    // Every candidate is white, so the result is white when white meets the ratio and otherwise
    // the better of white and black.
    return withContrast(Qt::white, {fill}, TextContrast, Qt::white);
}

QColor mutedText(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window);
    return withContrast(mix(text, window, 0.5), {window}, TextContrast, text);
}

QColor linkText(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    return withContrast(mix(palette.color(QPalette::Link), text, 0.5),
                        {palette.color(QPalette::Window)}, TextContrast, text);
}

QColor emboss(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Shadow);
    // Whichever of Light and Shadow stands out more from the text; a tie gives Light.
    return contrast(light, text) >= contrast(shadow, text) ? light : shadow;
}

StepStripColours stepStripColours(const QPalette &palette)
{
    StepStripColours colours;
    colours.shade = palette.color(QPalette::Shadow);
    colours.face = palette.color(QPalette::Button);
    colours.frame =
        withContrast(palette.color(QPalette::WindowText), {palette.color(QPalette::Window)},
                     GraphicContrast, palette.color(QPalette::WindowText));
    const QColor light = palette.color(QPalette::Light);
    colours.number = contrast(light, colours.shade) >= TextContrast ? light : inkOn(colours.shade);
    return colours;
}

QList<QColor> MapColours::grounds() const
{
    return {background, QColor::fromRgb(MapHue::TileLand)};
}

MapColours mapColours(const QPalette &palette)
{
    MapColours colours;
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    colours.background = base;
    // A fifth of the way from the base to the text, needing only the quiet ratio.
    colours.gridLine = withContrast(mix(base, text, 0.2), {base}, QuietContrast, text);
    colours.gridLabel = withContrast(mix(base, text, 0.55), {base}, TextContrast, text);
    colours.rim = base;
    const QList<QColor> grounds = colours.grounds();
    // The legend's swatches must read on it as on the map: it hides what is below.
    colours.legendBox = base;
    colours.legendText = withContrast(text, {base}, TextContrast, text);
    colours.noticeBox = mix(base, QColor::fromRgb(MapHue::Notice), NoticeBoxTint);
    colours.noticeBox.setAlpha(NoticeBoxAlpha);
    colours.noticeText = withContrast(mix(text, QColor::fromRgb(MapHue::Notice), NoticeTextTint),
                                      overEach(colours.noticeBox, grounds), TextContrast, text);
    colours.scaleBox = base;
    colours.scaleBox.setAlpha(ScaleBoxAlpha);
    colours.scaleInk = withContrast(text, overEach(colours.scaleBox, grounds), TextContrast, text);
    colours.attributionBox = base;
    colours.attributionBox.setAlpha(AttributionBoxAlpha);
    colours.attributionText =
        withContrast(text, overEach(colours.attributionBox, grounds), TextContrast, text);
    return colours;
}

QList<ColourPair> colourPairs(const QPalette &palette)
{
    QList<ColourPair> pairs;
    const auto add = [&pairs](const QString &what, const QColor &colour,
                              const QList<QColor> &grounds, double ratio) {
        for (const QColor &ground : grounds)
            pairs.append({what + QStringLiteral(" on ") + ground.name(), colour, ground, ratio});
    };
    const QColor window = palette.color(QPalette::Window);

    const StepStripColours strip = stepStripColours(palette);
    add(QStringLiteral("step number"), strip.number, {strip.shade}, TextContrast);
    add(QStringLiteral("step strip frame"), strip.frame, {window}, GraphicContrast);
    add(QStringLiteral("maker name"), mutedText(palette), {window}, TextContrast);
    add(QStringLiteral("link"), linkText(palette), {window}, TextContrast);

    const MapColours map = mapColours(palette);
    const QList<QColor> grounds = map.grounds();
    add(QStringLiteral("grid line"), map.gridLine, {map.background}, QuietContrast);
    add(QStringLiteral("grid label"), map.gridLabel, {map.background}, TextContrast);
    add(QStringLiteral("track"), QColor::fromRgb(MapHue::Track), grounds, GraphicContrast);
    // Every hue is checked three ways: as a marker on the map's grounds, as a swatch on the legend
    // box, and under its own cluster count's ink.
    for (QRgb hue : MapHue::All) {
        const QColor colour = QColor::fromRgb(hue);
        const QString name = colour.name();
        add(QStringLiteral("marker ") + name, colour, grounds, GraphicContrast);
        add(QStringLiteral("legend swatch ") + name, colour, {map.legendBox}, GraphicContrast);
        add(QStringLiteral("cluster count on ") + name, inkOn(colour), {colour}, TextContrast);
    }
    add(QStringLiteral("legend text"), map.legendText, {map.legendBox}, TextContrast);
    add(QStringLiteral("notice"), map.noticeText, overEach(map.noticeBox, grounds), TextContrast);
    add(QStringLiteral("scale bar"), map.scaleInk, overEach(map.scaleBox, grounds), TextContrast);
    add(QStringLiteral("attribution"), map.attributionText, overEach(map.attributionBox, grounds),
        TextContrast);
    return pairs;
}

}  // namespace Colours
