/*
 * Changes how radio buttons look: one routine recolours the indicators through each button's
 * palette, the other gives a button's painting to an event filter. The filter reads the button's
 * state afresh at each paint, so checking, pressing and focus stay with the button itself.
 * Recolouring reaches only the buttons that exist when it is called.
 */
#include "option_look.h"
#include "style.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace common {

void standardIndicators(QWidget *window)
{
    for (QRadioButton *option : window->findChildren<QRadioButton *>()) {
        QPalette p = option->palette();
        // The number has index 5, which toQColor takes from the application's palette, so a Base
        // colour set on the button itself is replaced.
        p.setColor(QPalette::Base, toQColor(colour::windowBackground));
        option->setPalette(p);
    }
}

namespace {

// Paints the button in place of its own paint: indicator, then the wrapped caption.
class WrappedCaption : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // The cast holds because wrapCaption, which takes a QRadioButton, is the one place that
        // installs this filter.
        auto *button = static_cast<QRadioButton *>(watched);
        QStyle *style = button->style();
        QStyleOptionButton option;
        option.initFrom(button);
        option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
        if (button->isDown())
            option.state |= QStyle::State_Sunken;
        QPainter p(button);
        QRect indicator = style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        indicator.moveTop((button->height() - indicator.height()) / 2);
        QStyleOptionButton mark = option;
        mark.rect = indicator;
        style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &mark, &p, button);
        const int spacing = style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, button);
        // QRect::right() is the last pixel inside, hence the 1: an indicator 14 wide at 0 with
        // spacing 6 puts the text at 20.
        const QRect text(indicator.right() + 1 + spacing, 0,
                         button->width() - indicator.right() - 1 - spacing, button->height());
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        p.setPen(button->palette().color(QPalette::WindowText));
        p.setFont(button->font());
        QRect used;
        p.drawText(text, flags, button->text(), &used);
        if (button->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(button);
            focus.rect = used.adjusted(-1, 0, 1, 0);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, button);
        }
        // True stops the event here; otherwise the button would paint its own caption over this
        // one.
        return true;
    }
};

} // namespace

void wrapCaption(QRadioButton *option)
{
    // The button is the filter's parent, so both are deleted together.
    option->installEventFilter(new WrappedCaption(option));
    option->update();
}

} // namespace common
