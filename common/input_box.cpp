/*
 * Builds a dialog, shows it and returns at once; the answer comes later through the dialog's
 * finished signal. Accepting and rejecting both end in that signal, whose handler takes the
 * callback out of a shared holder, hides the dialog and calls the callback with the text or with
 * nothing.
 */
#include "input_box.h"
#include "controls.h"
#include "text_box.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

void askInput(QWidget *owner, const InputBoxText &box,
              std::function<void(std::optional<QString>)> answered)
{
    auto *dialog = new QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setObjectName(QStringLiteral("InputBox"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(box.title);

    auto *prompt = new QLabel(box.prompt, dialog);
    prompt->setObjectName(QStringLiteral("Prompt"));
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *text = new TextBox(box.defaultText, dialog);
    text->selectAll();
    auto *ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setDefault(true);   // Return in the line answers the box through it
    auto *cancel = new QPushButton(QStringLiteral("Отмена"), dialog);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto *layout = new QGridLayout(dialog);
    layout->addWidget(prompt, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addWidget(text, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    const int width = 400;
    // The wrapped prompt needs more height the narrower it is, so the height is asked for at the
    // chosen width; the plain size hint assumes a width of its own.
    dialog->resize(width, layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                      : layout->sizeHint().height());

    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // The handler below is a lambda whose captures are const, so the callback sits behind a shared
    // pointer, where the handler can still empty it.
    auto pending = std::make_shared<std::function<void(std::optional<QString>)>>(std::move(answered));
    QObject::connect(dialog, &QDialog::finished, owner, [dialog, text, pending](int result) {
        if (!*pending)
            return;   // answered already
        // Emptying the holder before the call keeps the answer single: another finished signal,
        // even one raised while the callback runs, finds nothing to call. The text can still be
        // read because deletion on close waits for the event loop.
        auto answer = std::move(*pending);
        *pending = nullptr;
        dialog->hide();
        answer(result == QDialog::Accepted ? std::optional<QString>(text->text()) : std::nullopt);
    });
    dialog->move(twipsToPixels(box.place.x()), twipsToPixels(box.place.y()));
    dialog->show();
    text->setFocus(Qt::OtherFocusReason);
}

} // namespace common
