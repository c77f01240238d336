#pragma once
// Colour numbers, fonts and the look every program of the suite starts with.
#include <QColor>
#include <QFont>
#include <QPalette>

namespace common {

// Colour numbers are 00BBGGRR; 800000xx names the system colour with index xx.
namespace colour {
constexpr quint32 black = 0x000000;
constexpr quint32 red = 0x0000FF;
constexpr quint32 green = 0x00FF00;
constexpr quint32 blue = 0xFF0000;
constexpr quint32 cyan = 0xFFFF00;
constexpr quint32 magenta = 0xFF00FF;
constexpr quint32 white = 0xFFFFFF;
constexpr quint32 windowBackground = 0x80000005;
constexpr quint32 windowText = 0x80000008;
constexpr quint32 inactiveBorder = 0x8000000B;
constexpr quint32 highlight = 0x8000000D;
constexpr quint32 highlightText = 0x8000000E;
constexpr quint32 buttonFace = 0x8000000F;
constexpr quint32 light = 0x80000014;
constexpr quint32 tooltipBackground = 0x80000018;
constexpr quint32 none = 0xFFFFFFFF;   // "no colour given" in the control tables
} // namespace colour

QColor toQColor(quint32 number);
// The inverse, for the operation record and tests: 00BBGGRR of an opaque colour.
quint32 toColourNumber(const QColor &c);

// A font as the windows name it: face, size in points at 96 dpi, bold, italic.
struct FontSpec {
    const char *face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};
QFont toQFont(const FontSpec &spec);

// Style, palette and font substitutions; every program's start() calls it first.
void setupApplication();

} // namespace common
