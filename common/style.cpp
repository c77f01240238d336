/*
 * Turns colour numbers and font descriptions into Qt's types and sets the look of the whole
 * application. System colours are read from the application's palette at the moment of the call,
 * so a QColor fetched earlier does not follow a later palette change.
 */
#include "style.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

namespace common {

QColor toQColor(quint32 number)
{
    // The top bit marks a system colour and the low byte is its index: 0x8000000F gives 15, the
    // Button colour.
    if (number & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (number & 0xFF) {
        case 5: return palette.color(QPalette::Base);
        case 8: return palette.color(QPalette::Text);
        case 11: return palette.color(QPalette::Mid);
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        case 15: return palette.color(QPalette::Button);
        case 18: return palette.color(QPalette::ButtonText);
        case 20: return palette.color(QPalette::Light);
        case 24: return palette.color(QPalette::ToolTipBase);
        // colour::none also has the top bit set; its index 255 ends here and gives the window
        // colour, not a transparent one.
        default: return palette.color(QPalette::Window);
        }
    }
    // Red is in the lowest byte, so 0xFF0000 becomes (0, 0, 255), blue.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

quint32 toColourNumber(const QColor &c)
{
    // Alpha is dropped, and a system colour comes back as its plain value, not its index.
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

QFont toQFont(const FontSpec &spec)
{
    QFont f(QString::fromUtf8(spec.face));
    // Points at 96 dpi, so the same pixels on every screen.
    f.setPixelSize(std::max(1, int(std::lround(spec.points * 96.0 / 72.0))));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    // Named outright, so that a control inside a drawing surface does not take the
    // surface's unsmoothed printing from it.
    f.setStyleStrategy(QFont::PreferDefault);
    f.setHintingPreference(QFont::PreferDefaultHinting);
    return f;
}

void setupApplication()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The faces the windows name, mapped onto free fonts with Cyrillic letters.
    const struct { const char *face; const char *free; } substitutions[] = {
        {"Times New Roman", "Liberation Serif"},
        {"Times New Roman CYR", "Liberation Serif"},
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Calibri", "Carlito"},
        {"Cambria", "Caladea"},
        {"Cambria Math", "STIX Math"},
        {"MS Reference Serif", "DejaVu Serif"},
        {"Mistral", "Z003"},
    };
    // Qt turns to a substitute only where the named face is not installed.
    for (const auto &s : substitutions)
        QFont::insertSubstitution(QString::fromUtf8(s.face), QString::fromUtf8(s.free));
    // Follows the style change, because the palette is the one the current style supplies.
    QApplication::setPalette(QApplication::style()->standardPalette());
    // 8.25 points come to 11 pixels: 8.25 * 96 / 72.
    QFont base = toQFont({"MS Sans Serif", 8.25});
    QApplication::setFont(base);
}

} // namespace common
