/*
 * Draws push and radio buttons whose captions wrap: each paintEvent fills a style option from its
 * button and hands it to one shared helper, with the control, contents area and alignment that
 * suit its kind.
 */
#include "wrapped_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace common {

namespace {

// The bevel or indicator by the style, without its caption; then the caption, wrapped.
void paintWrapped(QAbstractButton *button, QStyleOptionButton &option,
                  QStyle::ControlElement control, QStyle::SubElement contents,
                  Qt::Alignment alignment)
{
    QStylePainter p(button);
    // Copied before the option's text is cleared; left there, the style would draw the caption as
    // well, beneath the wrapped one.
    const QString caption = option.text;
    option.text.clear();
    p.drawControl(control, option);
    // Two pixels are kept free at each side, so the text wraps at the contents width less 4.
    const QRect area = button->style()->subElementRect(contents, &option, button).adjusted(2, 0, -2, 0);
    button->style()->drawItemText(&p, area, alignment | Qt::TextWordWrap, button->palette(),
                                  button->isEnabled(), caption, QPalette::ButtonText);
}

} // namespace

void WrappedButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintWrapped(this, option, QStyle::CE_PushButton, QStyle::SE_PushButtonContents, Qt::AlignCenter);
}

void WrappedOption::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintWrapped(this, option, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents,
                 Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace common
